#pragma once
// Qt's own texts (the standard buttons, the file and folder dialogs) in Dutch.
#include <QString>

namespace zelvo::ui {

// Loads Qt's Dutch translations from Qt's translations folder into the running
// application; false (and Qt's English stays) when they are not installed.
bool installQtDutch();

}  // namespace zelvo::ui

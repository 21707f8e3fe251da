#pragma once
// The client list's debug-mode menu item that writes, for the makers of
// bookkeeping packages, an example import file and its schema for a
// corporate-tax and for a partnership variant, each after a save dialog.
#include <QString>
#include <functional>

class QWidget;

namespace zelvo::oltra {

// Asks where to save: the folder to start in and the proposed name; the
// chosen path, or empty when the user cancels.
using TOpslaanKiezer = std::function<QString(QWidget* parent, const QString& map, const QString& naam)>;
// Tests replace the save dialog; nothing given: the desktop's own.
void ZetVoorbeeldBestandKiezer(TOpslaanKiezer kiezer);

// "Lijst van importeerbare boekhoudprogrammagegevens (debugmode)": the two
// save dialogs, the first in the data folder, the second in the folder of
// the first choice; a file that cannot be written raises Fout.
void LijstVanImporteerbareBoekhoudprogrammaGegevens(QWidget* parent);

}  // namespace zelvo::oltra

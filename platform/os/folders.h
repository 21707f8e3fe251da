#pragma once
// Folders the program finds its own files in.
#include <QString>

namespace zelvo::os {

// The folder of the running executable (help file, libraries, form files).
QString programFolder();

}  // namespace zelvo::os

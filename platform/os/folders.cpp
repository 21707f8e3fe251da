#include "platform/os/folders.h"

#include <QCoreApplication>

namespace zelvo::os {

QString programFolder() { return QCoreApplication::applicationDirPath(); }

}  // namespace zelvo::os

#pragma once
#include <QString>

namespace zelvo::test {
// The temporary folder that this test process uses as its settings folder.
QString configDir();
// A fresh empty folder below the process's temporary folder.
QString freshDir(const QString& name);
}  // namespace zelvo::test

#include "mainprogram/engine/datamodule/lockfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zelvo {

QStringList OldLockFileNames() {
  return {QStringLiteral("Paradox.lck"), QStringLiteral("Pdoxusrs.lck"), QStringLiteral("Pdoxusrs.net")};
}

QStringList RemoveOldLockFiles(const QStringList& folders) {
  QStringList removed;
  const QStringList names = OldLockFileNames();
  for (const QString& folder : folders) {
    if (folder.isEmpty()) continue;
    const QDir dir(folder);
    if (!dir.exists()) continue;
    // Compare the folder's entries with the three names ourselves: no
    // wildcard of a name filter can then ever match another file.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& wanted : names) {
      for (const QString& entry : entries) {
        if (entry.compare(wanted, Qt::CaseInsensitive) != 0) continue;
        const QString path = dir.filePath(entry);
        if (QFileInfo(path).isFile() && QFile::remove(path)) removed << path;
      }
    }
  }
  return removed;
}

}  // namespace zelvo

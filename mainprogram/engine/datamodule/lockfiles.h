#pragma once
// The lock files of the old database engine. A folder that once held the old
// program's tables may still carry them; when the tables cannot be opened the
// program removes them, as it always did. SQLite's own files (the database
// and its journal) have other names and are never touched here.
#include <QString>
#include <QStringList>

namespace zelvo {

// "Paradox.lck", "Pdoxusrs.lck", "Pdoxusrs.net".
QStringList OldLockFileNames();

// Removes the lock files that exist in each folder, in the order given; the
// names match without regard to case (files copied from another system may
// be spelled in capitals). Folders that do not exist are passed over. Returns
// the paths removed.
QStringList RemoveOldLockFiles(const QStringList& folders);

}  // namespace zelvo

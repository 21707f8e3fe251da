#include "mainprogram/engine/datamodule/newdatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "mainprogram/engine/tables/initialrows.h"
#include "mainprogram/engine/tables/tabledefs.h"
#include "platform/core/filelock.h"
#include "platform/db/database.h"
#include "platform/db/schema.h"
#include "platform/db/session.h"
#include "platform/db/transaction.h"

namespace zelvo {

namespace {

// How long a start waits for another workstation that is creating the database.
constexpr int CreationWaitMs = 120000;

QString lockName(const QString& file) { return file + QStringLiteral(".aanmaak"); }
QString temporaryPrefix(const QString& file) { return QFileInfo(file).fileName() + QStringLiteral(".nieuw-"); }

bool hasJournal(const QString& file) { return QFileInfo::exists(file + QStringLiteral("-journal")); }

// A file that holds no data of anybody's: empty, or ours without a single
// table. Opening it first lets SQLite roll back a journal a killed start left.
bool isUnfinished(const QString& file) {
  if (QFileInfo(file).size() == 0 && !hasJournal(file)) return true;
  try {
    db::Database probe(file, db::Database::OpenMode::Existing);
    return probe.tableNames().isEmpty();
  } catch (const db::DbError&) {
    // Not ours, damaged or in use: left alone, opening reports it.
  }
  return QFileInfo(file).size() == 0 && !hasJournal(file);
}

// Temporary files of starts that were killed while they created; under the
// lock nobody else is creating, so every one of them is stale.
void removeStaleTemporaries(const QString& folder, const QString& file) {
  const QDir dir(folder);
  for (const QString& name : dir.entryList({temporaryPrefix(file) + QLatin1Char('*')}, QDir::Files | QDir::Hidden))
    QFile::remove(dir.filePath(name));
}

void syncFolder(const QString& folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

void build(const QString& path) {
  db::Database database(path, db::Database::OpenMode::Create);
  db::Transaction tx(database, QStringLiteral("Database aanmaken"));
  database.createTables(tables::tableDefinitions());
  FillInitialRows(database);
  tx.commit();
}

// Puts the finished file in place without ever replacing one that is there.
bool publish(const QString& temporary, const QString& file) {
  const QByteArray from = QFile::encodeName(temporary), to = QFile::encodeName(file);
  if (::link(from.constData(), to.constData()) == 0) {
    ::unlink(from.constData());
    return true;
  }
  if (errno == EEXIST) return false;
  // A file system without hard links: under the lock a rename is as safe.
  if (errno == EPERM || errno == ENOTSUP || errno == EOPNOTSUPP || errno == EXDEV || errno == EMLINK) {
    if (QFileInfo::exists(file)) return false;
    return ::rename(from.constData(), to.constData()) == 0;
  }
  throw db::DbError(QStringLiteral("De nieuwe database kan niet op zijn plaats worden gezet: %1 (%2)")
                        .arg(QDir::toNativeSeparators(file), QString::fromLocal8Bit(std::strerror(errno))),
                    db::DbError::Kind::Unreachable);
}

}  // namespace

void FillInitialRows(db::Database& database, const QStringList& onlyTables) {
  for (const tables::InitialTable& t : tables::initialTables()) {
    if (!onlyTables.isEmpty() && !onlyTables.contains(db::physicalTableName(t.table), Qt::CaseInsensitive)) continue;
    const QString physical = database.resolveTable(t.table);
    if (physical.isEmpty()) continue;
    QStringList columns, marks;
    for (const QString& f : t.fields) {
      columns << db::quoteIdentifier(f);
      marks << QStringLiteral("?");
    }
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(db::quoteIdentifier(physical), columns.join(QLatin1String(", ")),
                                 marks.join(QLatin1String(", ")));
    for (const QVariantList& row : t.rows) database.execute(sql, row);
  }
}

bool EnsureDatabase(const QString& alias) {
  db::Session& session = db::Session::instance();
  if (session.isOpen(alias)) return false;
  const QString folder = session.aliasPath(alias);
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return false;
  const QString file = db::Database::fileInFolder(folder);
  if (QFileInfo::exists(file) && !isUnfinished(file)) return false;

  FileLock lock(lockName(file));
  switch (lock.lock(CreationWaitMs)) {
    case FileLock::Result::Locked: break;
    case FileLock::Result::ReadOnly:
      throw db::DbError(QStringLiteral("In de map %1 kan geen database worden aangemaakt: de map is alleen-lezen (%2)")
                            .arg(QDir::toNativeSeparators(folder), lock.errorString()),
                        db::DbError::Kind::Unreachable);
    case FileLock::Result::Busy:
      throw db::DbError(QStringLiteral("De database in %1 wordt door een andere werkplek aangemaakt. Probeer het over "
                                       "enkele ogenblikken opnieuw.")
                            .arg(QDir::toNativeSeparators(folder)),
                        db::DbError::Kind::Busy);
    case FileLock::Result::Failed:
      throw db::DbError(QStringLiteral("In de map %1 kan geen database worden aangemaakt (%2)")
                            .arg(QDir::toNativeSeparators(folder), lock.errorString()),
                        db::DbError::Kind::Unreachable);
  }
  // Inside the lock: look again, another start may have finished meanwhile.
  removeStaleTemporaries(folder, file);
  if (QFileInfo::exists(file)) {
    if (!isUnfinished(file)) return false;
    QFile::remove(file);
  }
  const QString temporary = QDir(folder).filePath(temporaryPrefix(file) + QString::number(::getpid()));
  try {
    build(temporary);
    if (!publish(temporary, file)) {
      QFile::remove(temporary);
      return false;
    }
  } catch (...) {
    // Only our own temporary file goes; the database's place was never touched.
    QFile::remove(temporary);
    QFile::remove(temporary + QStringLiteral("-journal"));
    throw;
  }
  syncFolder(folder);
  return true;
}

}  // namespace zelvo

#include "platform/db/database.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <functional>

#include <sys/stat.h>

#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>

#include "platform/db/dataset.h"
#include "platform/db/openmarker.h"
#include "platform/db/transaction.h"

namespace zelvo::db {

namespace {

// Statements kept prepared per database: enough for every table's own
// statements and the variants of its searches and updates.
constexpr int CachedStatements = 256;

QString busyMessage() {
  return QStringLiteral(
      "De database is bezet door een andere gebruiker. Probeer het over enkele ogenblikken opnieuw.");
}

}  // namespace

QString Database::fileInFolder(const QString& folder) {
  return QDir(folder).filePath(QString::fromLatin1(FileName));
}

Database::Database(const QString& filePath, OpenMode mode, int busyTimeoutMs) {
  const QFileInfo fi(filePath);
  m_path = fi.absoluteFilePath();
  const QDir dir = fi.absoluteDir();
  if (!dir.exists())
    throw DbError(QStringLiteral("De map van de database is niet bereikbaar: %1").arg(QDir::toNativeSeparators(dir.path())),
                  DbError::Kind::Unreachable);
  if (mode != OpenMode::Create && !fi.exists())
    throw DbError(QStringLiteral("De database is niet gevonden: %1").arg(QDir::toNativeSeparators(m_path)),
                  DbError::Kind::NotFound);
  if (mode == OpenMode::Create && fi.exists())
    throw DbError(QStringLiteral("Op de plaats van de nieuwe database staat al een bestand: %1")
                      .arg(QDir::toNativeSeparators(m_path)));

  // Without CREATE, SQLite never makes a file that is to exist already.
  const int flags = mode == OpenMode::ReadOnly ? SQLITE_OPEN_READONLY
                                               : SQLITE_OPEN_READWRITE | (mode == OpenMode::Create ? SQLITE_OPEN_CREATE : 0);
  const int rc = sqlite3_open_v2(QFile::encodeName(m_path).constData(), &m_handle, flags, nullptr);
  if (rc != SQLITE_OK) {
    const QString text = m_handle ? QString::fromUtf8(sqlite3_errmsg(m_handle)) : QString::fromUtf8(sqlite3_errstr(rc));
    sqlite3_close_v2(m_handle);
    m_handle = nullptr;
    throw DbError(QStringLiteral("De database kan niet geopend worden: %1 (%2)").arg(QDir::toNativeSeparators(m_path), text),
                  DbError::Kind::Unreachable);
  }
  // The database holds clients' personal data and the office's mailbox
  // password: the owner and the office's group share it, nobody else may read
  // it. Set before anything is written; SQLite gives its journal the same mode.
  if (mode == OpenMode::Create && ::chmod(QFile::encodeName(m_path).constData(), 0660) != 0) {
    const QString text = QString::fromLocal8Bit(std::strerror(errno));
    sqlite3_close_v2(m_handle);
    m_handle = nullptr;
    throw DbError(QStringLiteral("De rechten van de nieuwe database kunnen niet gezet worden: %1 (%2)")
                      .arg(QDir::toNativeSeparators(m_path), text),
                  DbError::Kind::Unreachable);
  }
  sqlite3_extended_result_codes(m_handle, 0);
  sqlite3_busy_timeout(m_handle, busyTimeoutMs);
  sqlite3_update_hook(m_handle, &Database::rowChanged, this);
  try {
    if (mode == OpenMode::Create)
      configureNew();
    else
      checkExisting(mode == OpenMode::ReadOnly);
    m_marker.place(m_path);
  } catch (...) {
    m_dataVersion = Statement();
    m_counterRead = Statement();
    m_schemaVersion = Statement();
    sqlite3_close_v2(m_handle);
    m_handle = nullptr;
    throw;
  }
}

Database::~Database() {
  m_marker.remove();
  for (DataSet* ds : m_dataSets) ds->databaseGone();
  m_cacheIndex.clear();
  m_cache.clear();
  m_dataVersion = Statement();
  m_counterRead = Statement();
  m_schemaVersion = Statement();
  // A transaction still running rolls back as the connection closes.
  sqlite3_close_v2(m_handle);
}

void Database::rawExec(const char* sql) {
  char* error = nullptr;
  const int rc = sqlite3_exec(m_handle, sql, nullptr, nullptr, &error);
  if (rc != SQLITE_OK) {
    const QString text = error ? QString::fromUtf8(error) : QString::fromUtf8(sqlite3_errstr(rc));
    sqlite3_free(error);
    throw errorFrom(rc, text);
  }
}

void Database::configureNew() {
  rawExec("PRAGMA journal_mode=DELETE");
  rawExec("PRAGMA synchronous=FULL");
  rawExec(QStringLiteral("PRAGMA application_id=%1").arg(ApplicationId).toLatin1().constData());
  rawExec("PRAGMA user_version=1");
  createCounterTable();
  readChangeCounters(true);
}

// Only reads until the file has proven to be ours, so that a foreign or damaged
// file is left exactly as it was. (A hot journal left by a crashed writer of
// our own is rolled back by SQLite on the first read, as it must be.)
void Database::checkExisting(bool readOnly) {
  int id = 0;
  try {
    Statement q = prepare(QStringLiteral("PRAGMA application_id"));
    q.exec();
    if (!q.next()) throw DbError(QStringLiteral("file is not a database"), DbError::Kind::NotADatabase);
    id = static_cast<int>(q.int64(0));
    q.finish();
  } catch (const DbError& e) {
    if (e.kind() == DbError::Kind::Busy) throw inUse(e);
    throw DbError(QStringLiteral("%1 is geen database van dit programma: %2").arg(QDir::toNativeSeparators(m_path), e.message()),
                  DbError::Kind::NotADatabase);
  }
  if (id != ApplicationId)
    throw DbError(QStringLiteral("%1 is geen database van dit programma: file is not a database of this program")
                      .arg(QDir::toNativeSeparators(m_path)),
                  DbError::Kind::NotADatabase);
  // A damaged file whose header looks sound is refused before anything is
  // written to it. The rollback journal with full syncs keeps the file sound
  // through a crash, so an open only looks at what is cheap to look at: the
  // pages the header counts against the file's size, and the schema. Pages
  // are checked as they are read (cell_size_check), so a damaged page is
  // refused when it is first read, before anything is written to it. The
  // whole file is checked only after this workstation did not close it.
  const QStringList leftBehind = OpenMarker::leftBehind(m_path);
  QString findings;
  try {
    rawExec("PRAGMA cell_size_check=ON");
    findings = cheapFindings();
    if (findings.isEmpty() && !leftBehind.isEmpty()) findings = quickCheck();
  } catch (const DbError& e) {
    if (e.kind() == DbError::Kind::Busy) throw inUse(e);
    findings = e.message();
  }
  if (!findings.isEmpty())
    throw DbError(QStringLiteral("De database %1 is beschadigd en wordt niet geopend. Zet een reservekopie terug of "
                                 "laat de database herstellen.\n%2")
                      .arg(QDir::toNativeSeparators(m_path), findings.left(500)),
                  DbError::Kind::NotADatabase);
  // A database that is only read may be a read-only file in a read-only folder.
  if (readOnly) return;
  // Only now, on a sound file of ours: a file or folder that cannot be
  // written is said at once, not at the first save.
  const QFileInfo folder(QFileInfo(m_path).absolutePath());
  if (sqlite3_db_readonly(m_handle, "main") == 1 || !QFileInfo(m_path).isWritable() || !folder.isWritable())
    throw DbError(QStringLiteral("De database %1 kan alleen gelezen worden: Zelvo moet in het bestand en in de map %2 "
                                 "kunnen schrijven. Vraag de beheerder om schrijfrechten.")
                      .arg(QDir::toNativeSeparators(m_path), QDir::toNativeSeparators(folder.filePath())),
                  DbError::Kind::ReadOnly);
  rawExec("PRAGMA journal_mode=DELETE");
  rawExec("PRAGMA synchronous=FULL");
  OpenMarker::clear(leftBehind);
  readChangeCounters(true);
}

// What the open looks at, in one read transaction so that no other
// workstation's commit falls between the count of pages and the file's size.
// Empty when all is well.
QString Database::cheapFindings() {
  rawExec("BEGIN");
  struct End {
    sqlite3* handle;
    ~End() { sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr); }
  } end{m_handle};
  auto number = [this](const char* sql) {
    Statement q = prepare(QString::fromLatin1(sql));
    q.exec();
    const qint64 n = q.next() ? q.int64(0) : -1;
    q.finish();
    return n;
  };
  const qint64 pages = number("PRAGMA page_count");
  const qint64 pageSize = number("PRAGMA page_size");
  const qint64 size = QFileInfo(m_path).size();
  if (pages <= 0 || pageSize <= 0 || size < pages * pageSize)
    return QStringLiteral("het bestand is korter dan de %1 pagina's die het volgens de kop heeft").arg(pages);
  // Reading the schema reads every page of it; then the root page of each
  // table and index (with the path to its first row).
  QList<std::pair<QString, QString>> trees;  // (table, index or empty)
  {
    Statement q = prepare(QStringLiteral("SELECT type, name, tbl_name FROM sqlite_master "
                                         "WHERE type IN ('table', 'index') AND rootpage > 0"));
    q.exec();
    while (q.next())
      trees.append({q.value(2).toString(), q.value(0).toString() == QLatin1String("index") ? q.value(1).toString() : QString()});
  }
  for (const auto& [table, index] : trees) {
    const QString how = index.isEmpty() ? QStringLiteral("NOT INDEXED") : QStringLiteral("INDEXED BY ") + quoteIdentifier(index);
    Statement q = prepare(QStringLiteral("SELECT 1 FROM %1 %2 LIMIT 1").arg(quoteIdentifier(table), how));
    q.exec();
    q.next();
  }
  return {};
}

QString Database::quickCheck() {
  Statement q = prepare(QStringLiteral("PRAGMA quick_check"));
  q.exec();
  QStringList lines;
  while (q.next()) lines << q.value(0).toString();
  const QString findings = lines.join(QLatin1Char('\n'));
  return findings == QLatin1String("ok") ? QString() : findings;
}

// A lock that another program keeps while this one opens: the file is in use,
// which says nothing about whether it is one of ours.
DbError Database::inUse(const DbError& cause) const {
  return DbError(QStringLiteral("De database %1 is in gebruik door een ander programma of een andere gebruiker en kan nu "
                                "niet geopend worden. Probeer het over enkele ogenblikken opnieuw. (%2)")
                     .arg(QDir::toNativeSeparators(m_path), cause.message()),
                 DbError::Kind::Busy);
}

DbError Database::errorFrom(int code, const QString& text) {
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return DbError(busyMessage() + QStringLiteral(" (") + text + QLatin1Char(')'), DbError::Kind::Busy);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return DbError(text, DbError::Kind::NotADatabase);
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN: return DbError(text, DbError::Kind::Unreachable);
    default: return DbError(text);
  }
}

Statement Database::prepare(const QString& sql) {
  const QByteArray text = sql.toUtf8();
  sqlite3_stmt* stmt = nullptr;
  const int rc = sqlite3_prepare_v3(m_handle, text.constData(), static_cast<int>(text.size()), SQLITE_PREPARE_PERSISTENT,
                                    &stmt, nullptr);
  if (rc != SQLITE_OK) {
    const QString message = QString::fromUtf8(sqlite3_errmsg(m_handle));
    sqlite3_finalize(stmt);
    throw errorFrom(rc, message);
  }
  if (!stmt) throw DbError(QStringLiteral("Lege opdracht: %1").arg(sql));
  return Statement(this, stmt);
}

Statement& Database::cached(const QString& sql) {
  auto it = m_cacheIndex.find(sql);
  if (it != m_cacheIndex.end()) {
    m_cache.splice(m_cache.begin(), m_cache, it.value());
    return m_cache.front().statement;
  }
  Statement s = prepare(sql);
  m_cache.push_front(CachedStatement{sql, std::move(s)});
  m_cacheIndex.insert(sql, m_cache.begin());
  while (m_cache.size() > static_cast<std::size_t>(CachedStatements)) {
    m_cacheIndex.remove(m_cache.back().sql);
    m_cache.pop_back();
  }
  return m_cache.front().statement;
}

int Database::execute(const QString& sql, const QVariantList& values) {
  Statement q = prepare(sql);
  for (const QVariant& v : values) q.addBindValue(v);
  q.exec();
  const int n = q.numRowsAffected();
  q.finish();
  return n;
}

// ---- reading and writing ------------------------------------------------------

void Database::checkDataVersion() {
  if (!m_dataVersion.isValid()) m_dataVersion = prepare(QStringLiteral("PRAGMA data_version"));
  sqlite3_stmt* s = m_dataVersion.m_stmt;
  sqlite3_reset(s);
  const int rc = sqlite3_step(s);
  if (rc != SQLITE_ROW) {
    const QString text = QString::fromUtf8(sqlite3_errmsg(m_handle));
    sqlite3_reset(s);
    throw errorFrom(rc, text);
  }
  const qint64 version = sqlite3_column_int64(s, 0);
  sqlite3_reset(s);
  const bool changed = m_lastDataVersion >= 0 && version != m_lastDataVersion;
  m_lastDataVersion = version;
  if (changed) {
    ++m_generation;
    ++m_foreignChanges;
    takeForeignCounts();
  }
}

void Database::rowChanged(void* self, int op, const char*, const char* table, long long) {
  auto* db = static_cast<Database*>(self);
  ++db->m_rowChangesReported;
  // The counters' own rows, changed by the triggers, are nobody's data.
  if (std::strcmp(table, ChangeCounterTable) == 0) return;
  // Statements change many rows of one table in a row: remember the last one.
  if (!db->m_lastChanged || db->m_lastChangedTable != table) {
    db->m_lastChangedTable = QByteArray(table);
    db->m_lastChanged = &db->changesOf(QString::fromUtf8(table).toLower());
  }
  TableChanges& t = *db->m_lastChanged;
  ++t.own;
  // Counted for the counters' check at the commit (or at the statement's
  // end, for a write outside a transaction).
  if (t.txRows == 0) db->m_txTables.append(&t);
  ++t.txRows;
  if (op != SQLITE_UPDATE) ++t.txKeys;
}

// ---- change counters -----------------------------------------------------------

namespace {

QString counterTriggerName(qint64 id, const char* what) {
  return QStringLiteral("zelvo_wijziging_%1_%2").arg(id).arg(QLatin1String(what));
}

// The triggers of a table's counter exactly as they are made; a trigger whose
// text differs is not trusted. Rows added or removed (or given another key)
// count as key changes, every changed row as a row change.
QStringList counterTriggerSql(qint64 id, const QString& storedName) {
  const QString table = quoteIdentifier(storedName);
  const QString counters = QString::fromLatin1(Database::ChangeCounterTable);
  auto trigger = [&](const char* what, const char* event, const char* keys) {
    return QStringLiteral("CREATE TRIGGER %1 AFTER %2 ON %3 BEGIN UPDATE %4 SET sleutels = sleutels + %5, rijen = rijen + 1 "
                          "WHERE id = %6; END")
        .arg(quoteIdentifier(counterTriggerName(id, what)), QLatin1String(event), table, counters, QLatin1String(keys))
        .arg(id);
  };
  return {trigger("ins", "INSERT", "1"), trigger("del", "DELETE", "1"),
          trigger("upd", "UPDATE", "(OLD.rowid IS NOT NEW.rowid)")};
}

}  // namespace

qint64 Database::schemaVersion() {
  if (!m_schemaVersion.isValid()) m_schemaVersion = prepare(QStringLiteral("PRAGMA schema_version"));
  sqlite3_stmt* s = m_schemaVersion.m_stmt;
  sqlite3_reset(s);
  const int rc = sqlite3_step(s);
  const qint64 version = rc == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
  sqlite3_reset(s);
  if (rc != SQLITE_ROW) throw errorFrom(rc, QString::fromUtf8(sqlite3_errmsg(m_handle)));
  return version;
}

void Database::createCounterTable() {
  execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (id INTEGER PRIMARY KEY, tabel TEXT NOT NULL UNIQUE COLLATE NOCASE, "
                         "sleutels INTEGER NOT NULL DEFAULT 0, rijen INTEGER NOT NULL DEFAULT 0)")
              .arg(QLatin1String(ChangeCounterTable)));
}

void Database::addChangeCounter(const QString& storedName) {
  const QString counters = QString::fromLatin1(ChangeCounterTable);
  qint64 id = 0;
  {
    Statement q = prepare(QStringLiteral("SELECT id FROM %1 WHERE tabel = ?").arg(counters));
    q.addBindValue(storedName);
    q.exec();
    if (q.next()) id = q.int64(0);
  }
  if (id == 0) {
    Statement q = prepare(QStringLiteral("INSERT INTO %1 (tabel) VALUES (?)").arg(counters));
    q.addBindValue(storedName);
    q.exec();
    id = q.lastInsertId();
  }
  for (const char* what : {"ins", "del", "upd"})
    execute(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(quoteIdentifier(counterTriggerName(id, what))));
  for (const QString& sql : counterTriggerSql(id, storedName)) execute(sql);
}

void Database::installChangeCounters() {
  Transaction tx(*this, QStringLiteral("Wijzigingstellers"));
  createCounterTable();
  invalidateSchema();
  readChangeCounters(false);
  QStringList missing;  // looked up before the first new trigger changes the schema
  for (const QString& table : tableNames())
    if (!changesCounted(table)) missing << table;
  for (const QString& table : std::as_const(missing)) addChangeCounter(table);
  tx.commit();
  invalidateSchema();
  readChangeCounters(false);
}

bool Database::countersCurrent() {
  if (schemaVersion() != m_countersSchema) readChangeCounters(false);  // a table recreated, a trigger dropped
  return m_counters;
}

bool Database::changesCounted(const QString& physicalTable) {
  countersCurrent();
  const auto it = m_changes.find(physicalTable.toLower());
  return it != m_changes.end() && it->second.counterId != 0;
}

// Which tables are counted: those whose counter row and three triggers stand
// as this program makes them. A table that starts being counted is taken as
// changed once (its counter is unknown until the next look); `seen` takes the
// counters' values as they are now, for a database of which nothing has been
// read yet.
void Database::readChangeCounters(bool seen) {
  m_counterRead = Statement();
  m_byCounterId.clear();
  QHash<QString, qint64> before;  // the tables counted so far, by their counter
  for (auto& [name, t] : m_changes) {
    if (t.counterId != 0) before.insert(name, t.counterId);
    t.counterId = 0;
  }
  m_countersSchema = schemaVersion();
  {
    Statement q = prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"));
    q.addBindValue(QString::fromLatin1(ChangeCounterTable));
    q.exec();
    m_counters = q.next();
  }
  if (!m_counters) return;
  QHash<QString, QString> triggers;  // sql by name
  {
    Statement q = prepare(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'trigger' AND "
                                         "name LIKE 'zelvo\\_wijziging\\_%' ESCAPE '\\'"));
    q.exec();
    while (q.next()) triggers.insert(q.value(0).toString(), q.value(1).toString());
  }
  Statement q = prepare(QStringLiteral("SELECT id, tabel, sleutels, rijen FROM %1").arg(QLatin1String(ChangeCounterTable)));
  q.exec();
  while (q.next()) {
    const qint64 id = q.int64(0);
    const QString table = q.value(1).toString();
    const QStringList sql = counterTriggerSql(id, table);
    if (triggers.value(counterTriggerName(id, "ins")) != sql[0] || triggers.value(counterTriggerName(id, "del")) != sql[1] ||
        triggers.value(counterTriggerName(id, "upd")) != sql[2])
      continue;
    const QString key = table.toLower();
    TableChanges& t = changesOf(key);
    t.counterId = id;
    m_byCounterId.insert(id, &t);
    if (seen) {
      t.seenKeys = q.int64(2);
      t.seenRows = q.int64(3);
    } else if (before.value(key) != id) {
      t.seenKeys = t.seenRows = -1;
    }
  }
}

// Reads every counter of a counted table; false when the read failed.
bool Database::readCounters(const std::function<void(TableChanges&, qint64 keys, qint64 rows)>& take) {
  if (!m_counterRead.isValid())
    m_counterRead = prepare(QStringLiteral("SELECT id, sleutels, rijen FROM %1").arg(QLatin1String(ChangeCounterTable)));
  sqlite3_stmt* s = m_counterRead.m_stmt;
  sqlite3_reset(s);
  int rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW)
    if (TableChanges* t = m_byCounterId.value(sqlite3_column_int64(s, 0)))
      take(*t, sqlite3_column_int64(s, 1), sqlite3_column_int64(s, 2));
  sqlite3_reset(s);
  return rc == SQLITE_DONE;
}

// After another connection's commit: the counted tables it left alone keep
// what was read of them.
void Database::takeForeignCounts() {
  if (!m_counters || !countersCurrent()) return;
  const bool read = readCounters([](TableChanges& t, qint64 keys, qint64 rows) {
    if (keys == t.seenKeys) {
      ++t.keysUntouched;
      if (rows == t.seenRows) ++t.untouched;
    }
    t.seenKeys = keys;
    t.seenRows = rows;
  });
  if (!read) {
    // Unknown what changed: every counted table is read again.
    for (TableChanges* t : std::as_const(m_byCounterId)) t->seenKeys = t->seenRows = -1;
  }
}

// Before this connection's commit, under its write lock: the counters move by
// its own changes only, unless another connection committed before the lock
// was taken; that table is then read again.
void Database::takeCountsBeforeCommit() {
  m_seenAtCommit.clear();
  if (!m_counters || !m_writeBegun) return;
  bool read = false;
  try {
    if (!countersCurrent()) return;
    read = readCounters([this](TableChanges& t, qint64 keys, qint64 rows) {
      if (t.seenKeys < 0 || keys != t.seenKeys + t.txKeys)
        ++t.own;
      else if (rows != t.seenRows + t.txRows)
        ++t.rowsOnly;
      m_seenAtCommit.append({&t, keys, rows});
    });
  } catch (const DbError&) {
  }
  if (!read) {
    // The commit goes on; what was read of every counted table is read again.
    m_seenAtCommit.clear();
    for (TableChanges* t : std::as_const(m_byCounterId)) {
      ++t->own;
      t->seenKeys = t->seenRows = -1;
    }
  }
}

// A write outside a transaction commits with its statement: the counters
// moved by its own changes (and by whatever other connections committed
// before, which the next look still finds).
void Database::statementEnded(bool done) {
  if (m_writeBegun || m_txTables.isEmpty()) return;
  if (done)
    for (TableChanges* t : std::as_const(m_txTables))
      if (t->counterId != 0 && t->seenKeys >= 0) {
        t->seenKeys += t->txKeys;
        t->seenRows += t->txRows;
      }
  forgetTransactionCounts();
}

void Database::forgetTransactionCounts() {
  for (TableChanges* t : std::as_const(m_txTables)) t->txKeys = t->txRows = 0;
  m_txTables.clear();
}

void Database::touchRead() {
  if (m_writeBegun || m_readBegun) return;  // the running transaction is the moment
  if (m_readDepth > 0) {
    rawExec("BEGIN");
    m_readBegun = true;
    try {
      checkDataVersion();  // takes the read lock: the snapshot begins here
    } catch (...) {
      endSnapshot();
      throw;
    }
  } else {
    checkDataVersion();
  }
}

void Database::endSnapshot() {
  if (!m_readBegun) return;
  m_readBegun = false;
  // A read transaction ends without writing; a failure here leaves nothing.
  sqlite3_exec(m_handle, "COMMIT", nullptr, nullptr, nullptr);
  if (sqlite3_get_autocommit(m_handle) == 0) sqlite3_exec(m_handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::endRead() {
  if (m_readDepth > 0 && --m_readDepth == 0) endSnapshot();
}

void Database::pauseRead() { endSnapshot(); }

void Database::aboutToRun(bool readOnly) {
  if (readOnly) {
    if (m_readDepth > 0 && !m_readBegun && !m_writeBegun) touchRead();
    return;
  }
  // A write: the snapshot ends first (a read lock is never upgraded, so two
  // workstations never wait on each other), then the action takes the write
  // lock, waiting up to the busy timeout.
  if (m_rereading)
    throw DbError(QStringLiteral("Er wordt niets geschreven terwijl de gegevens na een mislukte opslag opnieuw gelezen worden"),
                  DbError::Kind::State);
  endSnapshot();
  if (m_depth > 0 && !m_writeBegun) {
    // IMMEDIATE takes the write lock at once, so two writers never deadlock
    // half-way through a user's action.
    rawExec("BEGIN IMMEDIATE");
    m_writeBegun = true;
  }
}

QStringList Database::tableNames() {
  if (!m_tableNamesKnown) {
    Statement q = prepare(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' AND name <> ? ORDER BY name"));
    q.addBindValue(QString::fromLatin1(ChangeCounterTable));  // the program's own bookkeeping, nobody's data
    q.exec();
    m_tableNames.clear();
    m_tableByFolded.clear();
    while (q.next()) m_tableNames << q.value(0).toString();
    for (const QString& t : m_tableNames)
      if (!m_tableByFolded.contains(t.toCaseFolded())) m_tableByFolded.insert(t.toCaseFolded(), t);  // the first
    m_tableNamesKnown = true;
  }
  return m_tableNames;
}

QString Database::resolveTable(const QString& name) {
  tableNames();
  return m_tableByFolded.value(physicalTableName(name).toCaseFolded());
}

void Database::invalidateSchema() {
  m_tables.clear();
  m_tableNamesKnown = false;
}

const TableInfo& Database::tableInfo(const QString& name) {
  const QString key = physicalTableName(name).toLower();
  auto it = m_tables.find(key);
  if (it == m_tables.end()) {
    const QString actual = resolveTable(name);
    if (actual.isEmpty())
      throw DbError(QStringLiteral("Table '%1' not found").arg(physicalTableName(name)), DbError::Kind::General);
    it = m_tables.insert(key, readTableInfo(actual));
  }
  return it.value();
}

TableInfo Database::readTableInfo(const QString& name) {
  TableInfo info;
  info.name = name;
  Statement q = prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type='table' AND name=?"));
  q.addBindValue(name);
  q.exec();
  const bool hasAutoInc = q.next() && q.value(0).toString().contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive);
  q.finish();

  Statement c = prepare(QStringLiteral("PRAGMA table_info(%1)").arg(quoteIdentifier(name)));
  c.exec();
  while (c.next()) {
    ColumnInfo col;
    col.name = c.value(1).toString();
    col.declaredType = c.value(2).toString();
    const int pk = c.value(5).toInt();
    if (!fieldTypeFromSql(col.declaredType, col.type, col.size)) {
      col.type = FieldType::Memo;  // a column of unknown type reads as text
      col.size = 0;
    }
    if (hasAutoInc && pk == 1 && col.declaredType.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0) {
      col.type = FieldType::AutoInc;
      col.autoIncrement = true;
      info.autoIncColumn = col.name;
    }
    info.columns << col;
  }
  c.finish();

  QStringList indexNames;
  QList<bool> unique;
  c = prepare(QStringLiteral("PRAGMA index_list(%1)").arg(quoteIdentifier(name)));
  c.exec();
  const QString prefix = name + QLatin1String("__");
  while (c.next()) {
    const QString ix = c.value(1).toString();
    if (!ix.startsWith(prefix, Qt::CaseInsensitive)) continue;
    indexNames << ix;
    unique << (c.value(2).toInt() != 0);
  }
  c.finish();
  for (int i = 0; i < indexNames.size(); ++i) {
    IndexInfo ix;
    ix.name = indexNames[i].mid(prefix.size());
    ix.unique = unique[i];
    c = prepare(QStringLiteral("PRAGMA index_xinfo(%1)").arg(quoteIdentifier(indexNames[i])));
    c.exec();
    while (c.next()) {
      if (c.value(5).toInt() != 1) continue;  // key columns only
      ix.fields << c.value(2).toString();
      if (c.value(4).toString().compare(QLatin1String("NOCASE"), Qt::CaseInsensitive) == 0) ix.caseInsensitive = true;
    }
    c.finish();
    info.indexes << ix;
  }
  return info;
}

void Database::createTable(const TableDef& table) {
  Transaction tx(*this, QStringLiteral("Tabel aanmaken"));
  execute(createTableSql(table));
  for (const QString& s : createIndexSql(table)) execute(s);
  if (m_counters) addChangeCounter(physicalTableName(table.name));
  tx.commit();
  invalidateSchema();
}

void Database::createTables(const QList<TableDef>& tables) {
  beginTransaction(QStringLiteral("Tabellen aanmaken"));
  try {
    for (const TableDef& t : tables)
      if (!hasTable(t.name)) createTable(t);
    commitTransaction();
  } catch (...) {
    if (inTransaction()) rollbackTransaction();
    invalidateSchema();
    throw;
  }
}

QList<FieldDef> Database::missingColumns(const TableDef& table) {
  const TableInfo& info = tableInfo(table.name);
  QList<FieldDef> out;
  for (const FieldDef& f : table.fields)
    if (!f.calculated && !info.column(f.name)) out << f;
  return out;
}

void Database::addColumn(const QString& table, const FieldDef& field) {
  if (field.calculated) return;
  if (field.type == FieldType::AutoInc)
    throw DbError(QStringLiteral("Een autonummerveld kan niet aan een bestaande tabel toegevoegd worden: %1").arg(field.name));
  const TableInfo& info = tableInfo(table);  // throws for an unknown table
  const QString actual = info.name;
  execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
              .arg(quoteIdentifier(actual), quoteIdentifier(field.name), storageType(field)));
  invalidateSchema();
}

void Database::addColumn(const QString& table, const QString& column, const QString& sqlType) {
  FieldDef f;
  f.name = column;
  if (!fieldTypeFromSql(sqlType, f.type, f.size))
    throw DbError(QStringLiteral("Onbekend veldtype '%1' voor veld '%2'").arg(sqlType, column));
  addColumn(table, f);
}

QString Database::integrityCheck() {
  Statement q = prepare(QStringLiteral("PRAGMA integrity_check"));
  q.exec();
  QStringList lines;
  while (q.next()) lines << q.value(0).toString();
  return lines.join(QLatin1Char('\n'));
}

void Database::beginTransaction(const QString& name) {
  if (m_depth == 0) {
    // The write lock waits for the first write (see aboutToRun).
    m_rollbackOnly = false;
    m_wrote = false;
    m_writeBegun = false;
    m_txName = name;
  }
  ++m_depth;
}

void Database::commitTransaction() {
  if (m_depth == 0) throw DbError(QStringLiteral("Er is geen transactie actief"), DbError::Kind::State);
  if (m_depth > 1) {
    --m_depth;
    return;
  }
  if (m_rollbackOnly) {
    const QString name = m_txName;
    rollbackTransaction();
    throw DbError(QStringLiteral("De actie '%1' is teruggedraaid omdat een deel ervan mislukte").arg(name));
  }
  if (m_writeBegun) {
    takeCountsBeforeCommit();
    const int rc = sqlite3_exec(m_handle, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      const DbError e = errorFrom(rc, QString::fromUtf8(sqlite3_errmsg(m_handle)));
      m_seenAtCommit.clear();
      rollbackTransaction();
      throw e;
    }
    m_writeBegun = false;
    for (const SeenCount& c : std::as_const(m_seenAtCommit)) {
      c.table->seenKeys = c.keys;
      c.table->seenRows = c.rows;
    }
    m_seenAtCommit.clear();
    ++m_generation;  // other components' buffers of what was written
  }
  forgetTransactionCounts();
  m_depth = 0;
  m_wrote = false;
  m_txName.clear();
}

void Database::rollbackTransaction() {
  if (m_depth == 0) return;
  if (--m_depth > 0) {
    m_rollbackOnly = true;
    return;
  }
  if (m_writeBegun) sqlite3_exec(m_handle, "ROLLBACK", nullptr, nullptr, nullptr);
  m_writeBegun = false;
  forgetTransactionCounts();
  m_rollbackOnly = false;
  m_txName.clear();
  if (!m_wrote) return;
  m_wrote = false;
  ++m_generation;
  ++m_foreignChanges;  // whatever was read during the action may be gone
  invalidateSchema();
  // Buffers of open datasets may hold rows that no longer exist.
  // Every one is re-read even when one fails; the first failure is raised after.
  const QList<DataSet*> sets = m_dataSets;
  std::exception_ptr failure;
  const bool outer = !m_rereading;
  m_rereading = true;
  for (DataSet* ds : sets) {
    try {
      ds->rereadAfterRollback();
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (outer) m_rereading = false;
  if (failure) std::rethrow_exception(failure);
}

void Database::attach(DataSet* dataSet) {
  if (!m_dataSets.contains(dataSet)) m_dataSets << dataSet;
}

void Database::detach(DataSet* dataSet) { m_dataSets.removeAll(dataSet); }

}  // namespace zelvo::db

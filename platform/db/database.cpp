#include "platform/db/database.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>
#include <QUrl>
#include <atomic>

#include "platform/db/dataset.h"

namespace zelvo::db {

namespace {

std::atomic<int> g_connectionCounter{0};

// SQLite's primary result codes that callers react to.
constexpr int SqliteIoErr = 10;
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteCantOpen = 14;
constexpr int SqliteNotADb = 26;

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
  if (mode == OpenMode::Existing && !fi.exists())
    throw DbError(QStringLiteral("De database is niet gevonden: %1").arg(QDir::toNativeSeparators(m_path)),
                  DbError::Kind::NotFound);
  if (mode == OpenMode::Create && fi.exists())
    throw DbError(QStringLiteral("Op de plaats van de nieuwe database staat al een bestand: %1")
                      .arg(QDir::toNativeSeparators(m_path)));

  m_connectionName = QStringLiteral("zelvo_db_%1").arg(++g_connectionCounter);
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    // The URI's mode keeps SQLite from creating a file that is to exist already.
    QString uri = QUrl::fromLocalFile(m_path).toString(QUrl::FullyEncoded);
    uri += mode == OpenMode::Existing ? QStringLiteral("?mode=rw") : QStringLiteral("?mode=rwc");
    db.setDatabaseName(uri);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    if (!db.open()) {
      const QSqlError e = db.lastError();
      db = QSqlDatabase();
      QSqlDatabase::removeDatabase(m_connectionName);
      throw DbError(QStringLiteral("De database kan niet geopend worden: %1 (%2)")
                        .arg(QDir::toNativeSeparators(m_path), e.databaseText().isEmpty() ? e.text() : e.databaseText()),
                    DbError::Kind::Unreachable);
    }
  }
  try {
    if (mode == OpenMode::Create)
      configureNew();
    else
      checkExisting();
  } catch (...) {
    QSqlDatabase::database(m_connectionName, false).close();
    QSqlDatabase::removeDatabase(m_connectionName);
    throw;
  }
}

Database::~Database() {
  for (DataSet* ds : m_dataSets) ds->databaseGone();
  if (m_depth > 0) {
    QSqlQuery q(connection());
    q.exec(QStringLiteral("ROLLBACK"));
  }
  {
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(m_connectionName);
}

QSqlDatabase Database::connection() const { return QSqlDatabase::database(m_connectionName, false); }

void Database::configureNew() {
  QSqlQuery q(connection());
  for (const QString& s : {QStringLiteral("PRAGMA journal_mode=DELETE"), QStringLiteral("PRAGMA synchronous=FULL"),
                           QStringLiteral("PRAGMA application_id=%1").arg(ApplicationId),
                           QStringLiteral("PRAGMA user_version=1")}) {
    if (!q.exec(s)) throw errorFrom(q.lastError());
  }
}

// Only reads until the file has proven to be ours, so that a foreign or damaged
// file is left exactly as it was. (A hot journal left by a crashed writer of
// our own is rolled back by SQLite on the first read, as it must be.)
void Database::checkExisting() {
  QSqlQuery q(connection());
  if (!q.exec(QStringLiteral("PRAGMA application_id")) || !q.next()) {
    DbError e = errorFrom(q.lastError());
    throw DbError(QStringLiteral("%1 is geen database van dit programma: %2")
                      .arg(QDir::toNativeSeparators(m_path), e.message()),
                  e.kind() == DbError::Kind::Busy ? DbError::Kind::Busy : DbError::Kind::NotADatabase);
  }
  const int id = q.value(0).toInt();
  q.finish();
  if (id != ApplicationId)
    throw DbError(QStringLiteral("%1 is geen database van dit programma: file is not a database of this program")
                      .arg(QDir::toNativeSeparators(m_path)),
                  DbError::Kind::NotADatabase);
  if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !q.next()) {
    DbError e = errorFrom(q.lastError());
    throw DbError(QStringLiteral("%1 is beschadigd: %2").arg(QDir::toNativeSeparators(m_path), e.message()),
                  e.kind() == DbError::Kind::Busy ? DbError::Kind::Busy : DbError::Kind::NotADatabase);
  }
  q.finish();
  for (const QString& s : {QStringLiteral("PRAGMA journal_mode=DELETE"), QStringLiteral("PRAGMA synchronous=FULL")}) {
    if (!q.exec(s)) throw errorFrom(q.lastError());
    q.finish();
  }
}

DbError Database::errorFrom(const QSqlError& error) const {
  const int code = error.nativeErrorCode().toInt() & 0xff;
  const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
  switch (code) {
    case SqliteBusy:
    case SqliteLocked: return DbError(busyMessage() + QStringLiteral(" (") + text + QLatin1Char(')'), DbError::Kind::Busy);
    case SqliteCorrupt:
    case SqliteNotADb: return DbError(text, DbError::Kind::NotADatabase);
    case SqliteIoErr:
    case SqliteCantOpen: return DbError(text, DbError::Kind::Unreachable);
    default: return DbError(text);
  }
}

QSqlQuery Database::prepare(const QString& sql) {
  QSqlQuery q(connection());
  q.setForwardOnly(true);
  if (!q.prepare(sql)) throw errorFrom(q.lastError());
  return q;
}

void Database::exec(QSqlQuery& query) {
  if (!query.exec()) {
    const QSqlError e = query.lastError();
    query.finish();
    throw errorFrom(e);
  }
}

int Database::execute(const QString& sql, const QVariantList& values) {
  QSqlQuery q = prepare(sql);
  for (const QVariant& v : values) q.addBindValue(v);
  exec(q);
  const int n = q.numRowsAffected();
  q.finish();
  return n;
}

QStringList Database::tableNames() {
  if (!m_tableNamesKnown) {
    QSqlQuery q = prepare(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name"));
    exec(q);
    m_tableNames.clear();
    while (q.next()) m_tableNames << q.value(0).toString();
    m_tableNamesKnown = true;
  }
  return m_tableNames;
}

QString Database::resolveTable(const QString& name) {
  const QString wanted = physicalTableName(name);
  for (const QString& t : tableNames())
    if (t.compare(wanted, Qt::CaseInsensitive) == 0) return t;
  return {};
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
  QSqlQuery q = prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type='table' AND name=?"));
  q.addBindValue(name);
  exec(q);
  const bool hasAutoInc = q.next() && q.value(0).toString().contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive);
  q.finish();

  QSqlQuery c(connection());
  if (!c.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoteIdentifier(name)))) throw errorFrom(c.lastError());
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
  if (!c.exec(QStringLiteral("PRAGMA index_list(%1)").arg(quoteIdentifier(name)))) throw errorFrom(c.lastError());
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
    if (!c.exec(QStringLiteral("PRAGMA index_xinfo(%1)").arg(quoteIdentifier(indexNames[i])))) throw errorFrom(c.lastError());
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
  execute(createTableSql(table));
  for (const QString& s : createIndexSql(table)) execute(s);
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
  QSqlQuery q(connection());
  if (!q.exec(QStringLiteral("PRAGMA integrity_check"))) throw errorFrom(q.lastError());
  QStringList lines;
  while (q.next()) lines << q.value(0).toString();
  return lines.join(QLatin1Char('\n'));
}

void Database::beginTransaction(const QString& name) {
  if (m_depth == 0) {
    QSqlQuery q(connection());
    // IMMEDIATE takes the write lock at once (waiting up to the busy timeout),
    // so two writers never deadlock half-way through a user's action.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) throw errorFrom(q.lastError());
    m_rollbackOnly = false;
    m_wrote = false;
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
  QSqlQuery q(connection());
  if (!q.exec(QStringLiteral("COMMIT"))) {
    const DbError e = errorFrom(q.lastError());
    rollbackTransaction();
    throw e;
  }
  m_depth = 0;
  m_txName.clear();
}

void Database::rollbackTransaction() {
  if (m_depth == 0) return;
  if (--m_depth > 0) {
    m_rollbackOnly = true;
    return;
  }
  QSqlQuery q(connection());
  q.exec(QStringLiteral("ROLLBACK"));
  m_rollbackOnly = false;
  m_txName.clear();
  if (!m_wrote) return;
  m_wrote = false;
  invalidateSchema();
  // Buffers of open datasets may hold rows that no longer exist.
  const QList<DataSet*> sets = m_dataSets;
  for (DataSet* ds : sets) ds->rereadAfterRollback();
}

void Database::attach(DataSet* dataSet) {
  if (!m_dataSets.contains(dataSet)) m_dataSets << dataSet;
}

void Database::detach(DataSet* dataSet) { m_dataSets.removeAll(dataSet); }

}  // namespace zelvo::db

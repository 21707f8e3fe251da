#pragma once
// One database of the program: one SQLite file in the alias's folder, reached
// through one connection. Several processes may use the same file at once;
// SQLite's locking arbitrates, with a busy timeout, and the journal is the
// rollback journal (no WAL), which is safe on a shared folder.
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <list>
#include <memory>
#include <unordered_map>

#include "platform/db/dberror.h"
#include "platform/db/openmarker.h"
#include "platform/db/schema.h"
#include "platform/db/statement.h"
#include "platform/db/tableinfo.h"

struct sqlite3;

namespace zelvo::db {

class DataSet;

class Database {
public:
  enum class OpenMode {
    Existing,  // the file must exist and be one of our databases; nothing is created
    Create,    // a new, empty database; the file must not exist yet
    ReadOnly,  // an existing database of ours that is only read (last year's); a read-only file is fine
  };
  static constexpr const char* FileName = "ZelvoIB2011.sqlite";
  // Marks a file as a database of this program (SQLite's application id).
  static constexpr int ApplicationId = 0x5A454C56;
  static constexpr int DefaultBusyTimeoutMs = 5000;

  explicit Database(const QString& filePath, OpenMode mode = OpenMode::Existing,
                    int busyTimeoutMs = DefaultBusyTimeoutMs);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // The database file of a folder.
  static QString fileInFolder(const QString& folder);
  QString filePath() const { return m_path; }

  // Tables. Names are matched without regard to case or a ".db" suffix.
  QStringList tableNames();
  QString resolveTable(const QString& name);  // the stored spelling; empty when absent
  bool hasTable(const QString& name) { return !resolveTable(name).isEmpty(); }
  // Throws DbError when the table does not exist.
  const TableInfo& tableInfo(const QString& name);
  void invalidateSchema();

  // Schema from definitions held as data.
  void createTable(const TableDef& table);         // with its indexes
  void createTables(const QList<TableDef>& tables);  // the missing ones, in one transaction
  // The stored fields of the definition that the table lacks, in definition order.
  QList<FieldDef> missingColumns(const TableDef& table);
  void addColumn(const QString& table, const FieldDef& field);
  // The update tool's form: type "CHAR(1)", "MONEY", "NUMERIC", ...
  void addColumn(const QString& table, const QString& column, const QString& sqlType);
  // "ok" for a sound file, otherwise SQLite's findings.
  QString integrityCheck();

  // Statements. Every failure raises DbError with the engine's message.
  Statement prepare(const QString& sql);
  // A statement prepared once and kept for the next use of the same text (the
  // most recently used ones are kept). Use it at once and finish it: a later
  // call may replace it.
  Statement& cached(const QString& sql);
  void exec(Statement& statement) { statement.exec(); }
  int execute(const QString& sql, const QVariantList& values = {});
  // The failure of an SQLite result code, with its kind.
  static DbError errorFrom(int code, const QString& text);

  // Transactions. One outer transaction at a time; inner ones join it and a
  // failing inner one makes the whole roll back (see Transaction).
  bool inTransaction() const { return m_depth > 0; }
  QString transactionName() const { return m_txName; }
  void beginTransaction(const QString& name);
  void commitTransaction();    // ends one level; the outer one commits
  void rollbackTransaction();  // ends one level; the whole transaction rolls back
  // Something was written in the running transaction (a rollback must re-read).
  void noteWrite() { m_wrote = true; }
  // The write lock is taken by the first statement that writes, not by
  // beginTransaction: an action that ends up writing nothing never waits for
  // another workstation's write, nor blocks it.
  bool holdsWriteLock() const { return m_writeBegun; }
  // The open datasets are being re-read after a rollback. Nothing writes
  // meanwhile (a write that failed like the one rolled back would roll back
  // and re-read again, without end): a pending edit stays pending.
  bool rereadingAfterRollback() const { return m_rereading; }

  // Reading. While a read scope lives, everything read shows one moment of
  // the database (one read transaction, begun by the first read, so a scope
  // whose data is all buffered costs nothing). It never takes the write lock;
  // a write inside the scope ends the snapshot first. Scopes nest.
  class ReadScope {
  public:
    explicit ReadScope(Database& db) : m_db(db) { m_db.beginRead(); }
    ~ReadScope() { m_db.endRead(); }
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

  private:
    Database& m_db;
  };
  // Ends the running snapshot (a later read begins a new one), e.g. before the
  // user is shown a message, so that another workstation's commit never waits
  // on a dialog.
  void pauseRead();
  // Makes sure what is read next is current: begins the read scope's snapshot,
  // and looks whether another connection changed the file since the last look
  // (SQLite's data version).
  void touchRead();
  // Counts the changes seen: another connection's commits (seen by touchRead)
  // and this connection's own. Buffers of an older generation are read again.
  quint64 generation() const { return m_generation; }
  // The same for one table: another connection's commits that touched it and
  // this connection's own row changes there. Equal counts mean that what was
  // read of the table still stands. SQLite does not say which tables another
  // connection changed; the file's change counters do (see below), and a
  // table without a counter counts every foreign commit.
  quint64 changeCount(const QString& physicalTable) const { return changeCountOfKey(physicalTable.toLower()); }
  // The same by the table's stored name in lower case.
  quint64 changeCountOfKey(const QString& lowerCaseTable) const {
    const auto it = m_changes.find(lowerCaseTable);
    if (it == m_changes.end()) return m_foreignChanges;
    return m_foreignChanges + it->second.own + it->second.rowsOnly - it->second.untouched;
  }
  // Only the changes that add or remove rows (or change a row's key): equal
  // counts mean the table's set of keys still stands, although fields of its
  // rows may have changed.
  quint64 keyChangeCountOfKey(const QString& lowerCaseTable) const {
    const auto it = m_changes.find(lowerCaseTable);
    if (it == m_changes.end()) return m_foreignChanges;
    return m_foreignChanges + it->second.own - it->second.keysUntouched;
  }

  // Change counters: a row per table in "zelvo_wijzigingen", counted up in
  // the same transaction as every change to the table, by any program, through
  // triggers in the file. A table counts only while its triggers stand as made
  // here; one recreated without them counts every foreign commit again.
  static constexpr const char* ChangeCounterTable = "zelvo_wijzigingen";
  // Makes the counter table and every table's counter and triggers that are
  // missing (the update tool, for files made before the counters). In the
  // running transaction, or one of its own.
  void installChangeCounters();
  // Whether the table's changes are counted in the file.
  bool changesCounted(const QString& physicalTable);

  // Another connection's commits seen so far (and rollbacks of this one).
  quint64 foreignChanges() const { return m_foreignChanges; }

  // Called by statements before they run.
  void aboutToRun(bool readOnly);

  // Datasets open on this database; they are re-read after a rollback.
  void attach(DataSet* dataSet);
  void detach(DataSet* dataSet);

private:
  friend class Statement;
  void configureNew();
  void checkExisting(bool readOnly);
  QString cheapFindings();
  QString quickCheck();
  DbError inUse(const DbError& cause) const;
  TableInfo readTableInfo(const QString& name);
  void rawExec(const char* sql);
  void beginRead() { ++m_readDepth; }
  void endRead();
  void endSnapshot();
  void checkDataVersion();
  static void rowChanged(void* self, int op, const char* dbName, const char* table, long long rowid);
  // What changed in one table, beside the foreign commits seen (m_foreignChanges).
  struct TableChanges {
    quint64 own = 0;            // this connection's row changes, and foreign ones found at its commits
    quint64 rowsOnly = 0;       // foreign changes of fields only, found at this connection's commits
    quint64 untouched = 0;      // foreign commits seen that left the counted table alone
    quint64 keysUntouched = 0;  // ... that added or removed none of its rows
    qint64 counterId = 0;       // its row in the counter table; 0: not counted
    qint64 seenKeys = -1;       // the counter's values as last seen
    qint64 seenRows = -1;
    qint64 txKeys = 0;  // own rows added or removed in the running write transaction
    qint64 txRows = 0;  // own rows changed in it
  };
  TableChanges& changesOf(const QString& lowerCaseTable) { return m_changes[lowerCaseTable]; }
  void createCounterTable();
  void addChangeCounter(const QString& storedName);
  void readChangeCounters(bool seen);
  bool countersCurrent();
  bool readCounters(const std::function<void(TableChanges&, qint64 keys, qint64 rows)>& take);
  void takeForeignCounts();
  void takeCountsBeforeCommit();
  void forgetTransactionCounts();
  void statementEnded(bool done);
  qint64 schemaVersion();

  QString m_path;
  sqlite3* m_handle = nullptr;
  struct CachedStatement {
    QString sql;
    Statement statement;
  };
  std::list<CachedStatement> m_cache;  // most recently used first
  QHash<QString, std::list<CachedStatement>::iterator> m_cacheIndex;
  Statement m_dataVersion;
  qint64 m_lastDataVersion = -1;
  quint64 m_generation = 0;
  quint64 m_foreignChanges = 0;
  // By lower-case table name; a node map, so that the update hook may keep a
  // pointer to the entry of the table it saw last.
  std::unordered_map<QString, TableChanges> m_changes;
  quint64 m_rowChangesReported = 0;  // by the update hook
  QByteArray m_lastChangedTable;
  TableChanges* m_lastChanged = nullptr;
  bool m_counters = false;  // the file has the counter table
  qint64 m_countersSchema = -1;  // the schema version the counters were checked at
  Statement m_counterRead;
  QHash<qint64, TableChanges*> m_byCounterId;
  Statement m_schemaVersion;
  struct SeenCount {
    TableChanges* table;
    qint64 keys;
    qint64 rows;
  };
  QVector<SeenCount> m_seenAtCommit;  // taken when the running commit succeeds
  QVector<TableChanges*> m_txTables;  // tables with own changes in the running write transaction
  int m_readDepth = 0;
  bool m_readBegun = false;
  bool m_writeBegun = false;
  QHash<QString, TableInfo> m_tables;  // by lower-case name
  QStringList m_tableNames;
  QHash<QString, QString> m_tableByFolded;  // the stored spelling by the case-folded name
  bool m_tableNamesKnown = false;
  int m_depth = 0;
  bool m_rollbackOnly = false;
  bool m_wrote = false;
  bool m_rereading = false;
  QString m_txName;
  QList<DataSet*> m_dataSets;
  OpenMarker m_marker;  // this workstation has the file open
};

}  // namespace zelvo::db

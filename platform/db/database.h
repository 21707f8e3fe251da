#pragma once
// One database of the program: one SQLite file in the alias's folder, reached
// through one connection. Several processes may use the same file at once;
// SQLite's locking arbitrates, with a busy timeout, and the journal is the
// rollback journal (no WAL), which is safe on a shared folder.
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include "platform/db/dberror.h"
#include "platform/db/schema.h"
#include "platform/db/tableinfo.h"

namespace zelvo::db {

class DataSet;

class Database {
public:
  enum class OpenMode {
    Existing,  // the file must exist and be one of our databases; nothing is created
    Create,    // a new, empty database; the file must not exist yet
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
  QSqlDatabase connection() const;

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
  QSqlQuery prepare(const QString& sql);
  void exec(QSqlQuery& query);
  int execute(const QString& sql, const QVariantList& values = {});
  DbError errorFrom(const QSqlError& error) const;

  // Transactions. One outer transaction at a time; inner ones join it and a
  // failing inner one makes the whole roll back (see Transaction).
  bool inTransaction() const { return m_depth > 0; }
  QString transactionName() const { return m_txName; }
  void beginTransaction(const QString& name);
  void commitTransaction();    // ends one level; the outer one commits
  void rollbackTransaction();  // ends one level; the whole transaction rolls back
  // Something was written in the running transaction (a rollback must re-read).
  void noteWrite() { m_wrote = true; }

  // Datasets open on this database; they are re-read after a rollback.
  void attach(DataSet* dataSet);
  void detach(DataSet* dataSet);

private:
  void configureNew();
  void checkExisting();
  TableInfo readTableInfo(const QString& name);

  QString m_path;
  QString m_connectionName;
  QHash<QString, TableInfo> m_tables;  // by lower-case name
  QStringList m_tableNames;
  bool m_tableNamesKnown = false;
  int m_depth = 0;
  bool m_rollbackOnly = false;
  bool m_wrote = false;
  QString m_txName;
  QList<DataSet*> m_dataSets;
};

}  // namespace zelvo::db

#pragma once
// One prepared SQL statement of a database, read column by column. Values are
// bound by position ("?"), either in order (addBindValue) or by index; a
// statement is run with exec(), its rows are stepped with next(), and finish()
// ends the run (a statement left on a row keeps the database's read lock).
// Every failure raises DbError with SQLite's message.
//
//   Statement q = db.prepare("SELECT ZOEKNAAM FROM Belplichtige WHERE ID = ?");
//   q.addBindValue(12);
//   q.exec();
//   while (q.next()) ... q.value(0) ...
//   q.finish();
#include <QString>
#include <QVariant>

struct sqlite3_stmt;

namespace zelvo::db {

class Database;

class Statement {
public:
  Statement() = default;
  ~Statement();
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool isValid() const { return m_stmt != nullptr; }
  // The values for the next run: in placeholder order, or by 0-based index.
  void addBindValue(const QVariant& value);
  void bindValue(int index, const QVariant& value);
  void bindInt64(int index, qint64 value);
  int parameterCount() const;

  // Runs the statement with the bound values (and forgets them for the next
  // run). A statement with a result stands before its first row.
  void exec();
  bool next();
  // The current row's columns: null, whole number (qlonglong), real (double),
  // text (QString) or bytes (QByteArray), as SQLite holds them.
  QVariant value(int column) const;
  qint64 int64(int column) const;
  bool isNull(int column) const;
  int columnCount() const;
  QString columnName(int column) const;
  QString declaredType(int column) const;  // empty for an expression
  void finish();

  // A statement that returns rows, and one that changes nothing.
  bool isSelect() const { return columnCount() > 0; }
  bool readOnly() const;
  int numRowsAffected() const { return m_changes; }
  qint64 lastInsertId() const { return m_lastInsertId; }

private:
  friend class Database;
  Statement(Database* database, sqlite3_stmt* stmt) : m_db(database), m_stmt(stmt) {}
  void bindAt(int index1, const QVariant& value);
  [[noreturn]] void fail(int code);

  Database* m_db = nullptr;
  sqlite3_stmt* m_stmt = nullptr;
  int m_nextBind = 0;
  bool m_pendingRow = false;    // exec() stepped onto the first row already
  bool m_done = true;
  int m_changes = 0;
  qint64 m_lastInsertId = 0;
};

}  // namespace zelvo::db

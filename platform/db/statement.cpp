/*
 * Runs one prepared SQLite statement and reads its result. Values are bound first; exec() then
 * resets the statement and takes the first step itself, so a plain write is finished when exec()
 * returns, while a query's first row waits behind m_pendingRow for next(). exec() also compares
 * SQLite's change counter with the row changes the database has had reported, and tells the
 * database when the two disagree. Errors from binding and stepping go through fail(), which ends
 * the run before it throws.
 */
#include "platform/db/statement.h"

#include <sqlite3.h>

#include "platform/db/database.h"

namespace zelvo::db {

Statement::~Statement() {
  if (m_stmt) sqlite3_finalize(m_stmt);
}

// The default member values are already in place here, so the assignment finds a null m_stmt and
// finalizes nothing.
Statement::Statement(Statement&& other) noexcept { *this = std::move(other); }

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this == &other) return *this;
  if (m_stmt) sqlite3_finalize(m_stmt);
  m_db = other.m_db;
  m_stmt = other.m_stmt;
  m_nextBind = other.m_nextBind;
  m_pendingRow = other.m_pendingRow;
  m_done = other.m_done;
  m_changes = other.m_changes;
  m_lastInsertId = other.m_lastInsertId;
  // The handle has one owner: left in the source, it would be finalized twice.
  other.m_stmt = nullptr;
  other.m_db = nullptr;
  return *this;
}

void Statement::fail(int code) {
  // Copied before the reset, because a later SQLite call on the connection may replace the
  // message.
  const QString text = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_stmt)));
  sqlite3_reset(m_stmt);
  m_pendingRow = false;
  m_done = true;
  throw Database::errorFrom(code, text);
}

int Statement::parameterCount() const { return m_stmt ? sqlite3_bind_parameter_count(m_stmt) : 0; }

void Statement::bindAt(int index1, const QVariant& v) {
  int rc = SQLITE_OK;
  if (!v.isValid() || v.isNull()) {
    rc = sqlite3_bind_null(m_stmt, index1);
  } else {
    switch (v.typeId()) {
      case QMetaType::Bool: rc = sqlite3_bind_int64(m_stmt, index1, v.toBool() ? 1 : 0); break;
      case QMetaType::Int:
      case QMetaType::UInt:
      case QMetaType::Short:
      case QMetaType::UShort:
      case QMetaType::Long:
      case QMetaType::LongLong:
      case QMetaType::ULongLong:
      case QMetaType::Char:
      case QMetaType::SChar:
      case QMetaType::UChar: rc = sqlite3_bind_int64(m_stmt, index1, v.toLongLong()); break;
      case QMetaType::Double:
      case QMetaType::Float: rc = sqlite3_bind_double(m_stmt, index1, v.toDouble()); break;
      case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes; b is gone before the statement runs.
        rc = sqlite3_bind_blob64(m_stmt, index1, b.constData(), static_cast<sqlite3_uint64>(b.size()), SQLITE_TRANSIENT);
        break;
      }
      default: {
        const QByteArray u = v.toString().toUtf8();
        rc = sqlite3_bind_text64(m_stmt, index1, u.constData(), static_cast<sqlite3_uint64>(u.size()), SQLITE_TRANSIENT,
                                 SQLITE_UTF8);
      }
    }
  }
  if (rc != SQLITE_OK) fail(rc);
}

// SQLite numbers placeholders from 1, hence the increment before use. bindValue() does not move
// this counter.
void Statement::addBindValue(const QVariant& value) { bindAt(++m_nextBind, value); }

void Statement::bindValue(int index, const QVariant& value) { bindAt(index + 1, value); }

void Statement::bindInt64(int index, qint64 value) {
  const int rc = sqlite3_bind_int64(m_stmt, index + 1, value);
  if (rc != SQLITE_OK) fail(rc);
}

bool Statement::readOnly() const { return m_stmt && sqlite3_stmt_readonly(m_stmt) != 0; }

void Statement::exec() {
  if (!m_stmt) throw DbError(QStringLiteral("Geen opdracht voorbereid"), DbError::Kind::State);
  // A reset keeps the bound values. Only the numbering for addBindValue() restarts below, so a
  // placeholder not bound again runs with its earlier value.
  sqlite3_reset(m_stmt);
  m_nextBind = 0;
  m_pendingRow = false;
  m_done = false;
  m_changes = 0;
  const bool readOnly = sqlite3_stmt_readonly(m_stmt) != 0;
  if (m_db) m_db->aboutToRun(readOnly);
  sqlite3* handle = sqlite3_db_handle(m_stmt);
  const qint64 totalBefore = sqlite3_total_changes64(handle);
  const quint64 reportedBefore = m_db ? m_db->m_rowChangesReported : 0;
  const int rc = sqlite3_step(m_stmt);
  if (rc == SQLITE_ROW) {
    m_pendingRow = true;
  } else if (rc == SQLITE_DONE) {
    m_done = true;
    // A write that changes no row, such as CREATE TABLE or an UPDATE without a match, leaves both
    // totals equal and also counts as a foreign change.
    const qint64 total = sqlite3_total_changes64(handle);
    if (total != totalBefore) {
      // sqlite3_changes() still holds the previous write's count after a statement that changed
      // nothing, so it is read only when the total has moved.
      m_changes = sqlite3_changes(handle);
      m_lastInsertId = sqlite3_last_insert_rowid(handle);
    }
    // Rows changed without the update hook naming their table (a DELETE of
    // all rows, a REPLACE, a change of the schema): every table may be stale.
    if (m_db && !readOnly &&
        (static_cast<quint64>(total - totalBefore) != m_db->m_rowChangesReported - reportedBefore || total == totalBefore))
      ++m_db->m_foreignChanges;
    sqlite3_reset(m_stmt);
    if (m_db && !readOnly) m_db->statementEnded(true);
  } else {
    // The database is told first, because fail() throws and nothing after it would run.
    if (m_db && !readOnly) {
      ++m_db->m_foreignChanges;
      m_db->statementEnded(false);
    }
    fail(rc);
  }
}

bool Statement::next() {
  if (m_pendingRow) {
    m_pendingRow = false;
    return true;
  }
  // After the reset at the end of a run, another sqlite3_step() would start the statement over
  // from its first row; m_done prevents that.
  if (m_done || !m_stmt) return false;
  const int rc = sqlite3_step(m_stmt);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) {
    m_done = true;
    sqlite3_reset(m_stmt);
    return false;
  }
  fail(rc);
}

QVariant Statement::value(int column) const {
  switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER: return QVariant::fromValue<qlonglong>(sqlite3_column_int64(m_stmt, column));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(m_stmt, column));
    case SQLITE_TEXT: {
      // The text is fetched before its length, so that sqlite3_column_bytes() counts the bytes of
      // the UTF-8 form.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
      return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, column)));
    }
    case SQLITE_BLOB: {
      const auto* data = static_cast<const char*>(sqlite3_column_blob(m_stmt, column));
      return QVariant(QByteArray(data, sqlite3_column_bytes(m_stmt, column)));
    }
    default: return QVariant();
  }
}

qint64 Statement::int64(int column) const { return sqlite3_column_int64(m_stmt, column); }

bool Statement::isNull(int column) const { return sqlite3_column_type(m_stmt, column) == SQLITE_NULL; }

int Statement::columnCount() const { return m_stmt ? sqlite3_column_count(m_stmt) : 0; }

QString Statement::columnName(int column) const { return QString::fromUtf8(sqlite3_column_name(m_stmt, column)); }

QString Statement::declaredType(int column) const {
  const char* decl = sqlite3_column_decltype(m_stmt, column);
  return decl ? QString::fromUtf8(decl) : QString();
}

void Statement::finish() {
  if (!m_stmt) return;
  // SQLite refuses new values for a statement that still stands on a row, so a loop left early
  // needs this before the next binding.
  sqlite3_reset(m_stmt);
  m_pendingRow = false;
  m_done = true;
}

}  // namespace zelvo::db

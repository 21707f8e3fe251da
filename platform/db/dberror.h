#pragma once
// The failure of a database operation, with the engine's message. The kind lets
// callers react to a condition (a folder that cannot be reached, a file that is
// not one of our databases, a lock held by another user) without reading the
// message text.
#include <QString>
#include <stdexcept>

namespace zelvo::db {

class DbError : public std::runtime_error {
public:
  enum class Kind {
    General,
    Unreachable,    // folder or file cannot be reached, opened or read (I/O)
    NotFound,       // the database file does not exist (and was not to be created)
    NotADatabase,   // not a database of this program: foreign, damaged, not SQLite
    Busy,           // another user keeps the database locked
    FieldNotFound,  // a declared field or a named field is not in the table
    InvalidValue,   // a value refused by the field: too long, out of range, not convertible
    State,          // an operation the dataset's state does not allow
    Conflict,       // another user changed the record since the edit began; nothing was written
    ReadOnly,       // the file or its folder cannot be written
  };

  explicit DbError(const QString& message, Kind kind = Kind::General)
      : std::runtime_error(message.toStdString()), m_message(message), m_kind(kind) {}
  const QString& message() const { return m_message; }
  Kind kind() const { return m_kind; }

private:
  QString m_message;
  Kind m_kind;
};

}  // namespace zelvo::db

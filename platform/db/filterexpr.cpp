/*
 * Turns a filter text into an SQL condition with placeholders, in one pass from left to right.
 * Each comparison is read as field, operator and constant: the field goes through the caller's
 * resolver and is quoted, the constant joins the value list and leaves a ? in the text. With a
 * resolver that returns names as given, Aangever=2 or Type='IB' becomes ("Aangever" = ? OR "Type"
 * = ?) with the values 2 and IB. Text that does not fit raises DbError, so there is no partial
 * result.
 */
#include "platform/db/filterexpr.h"

#include "platform/db/dberror.h"
#include "platform/db/schema.h"

namespace zelvo::db {

namespace {

class Parser {
public:
  Parser(const QString& text, const std::function<QString(const QString&)>& resolve) : m_t(text), m_resolve(resolve) {}

  SqlCondition parse() {
    SqlCondition out;
    skip();
    if (atEnd()) return out;
    out.sql = comparison(out.values);
    // AND and OR are copied in the order read, without grouping, so SQL's precedence applies: A=1
    // OR B=2 AND C=3 means A=1 OR (B=2 AND C=3).
    for (;;) {
      skip();
      if (atEnd()) break;
      const QString word = keyword();
      if (word == QLatin1String("AND") || word == QLatin1String("OR"))
        out.sql += QLatin1Char(' ') + word + QLatin1Char(' ') + comparison(out.values);
      else
        fail();
    }
    return out;
  }

private:
  bool atEnd() const { return m_i >= m_t.size(); }
  void skip() {
    while (!atEnd() && m_t[m_i].isSpace()) ++m_i;
  }
  [[noreturn]] void fail() const {
    throw DbError(QStringLiteral("Ongeldige filterexpressie: %1").arg(m_t), DbError::Kind::General);
  }
  QString keyword() {
    const int start = m_i;
    while (!atEnd() && m_t[m_i].isLetter()) ++m_i;
    return m_t.mid(start, m_i - start).toUpper();
  }

  QString fieldName() {
    skip();
    QString name;
    if (!atEnd() && (m_t[m_i] == QLatin1Char('[') || m_t[m_i] == QLatin1Char('"'))) {
      const QChar close = m_t[m_i] == QLatin1Char('[') ? QLatin1Char(']') : QLatin1Char('"');
      const int end = m_t.indexOf(close, m_i + 1);
      if (end < 0) fail();
      name = m_t.mid(m_i + 1, end - m_i - 1);
      m_i = end + 1;
    } else {
      const int start = m_i;
      while (!atEnd() && (m_t[m_i].isLetterOrNumber() || m_t[m_i] == QLatin1Char('_'))) ++m_i;
      name = m_t.mid(start, m_i - start);
    }
    if (name.isEmpty()) fail();
    const QString stored = m_resolve(name);
    if (stored.isEmpty()) throw DbError(QStringLiteral("Field '%1' not found").arg(name), DbError::Kind::FieldNotFound);
    return stored;
  }

  QString op() {
    skip();
    // Longer operators stand first: with < tried before <=, A<=5 would leave =5 for constant() and
    // fail.
    static const char* ops[] = {"<>", "<=", ">=", "=", "<", ">"};
    for (const char* o : ops) {
      const QLatin1String s(o);
      if (m_t.mid(m_i, s.size()) == s) {
        m_i += s.size();
        return QString(s);
      }
    }
    fail();
  }

  QVariant constant() {
    skip();
    if (atEnd()) fail();
    const QChar q = m_t[m_i];
    if (q == QLatin1Char('\'') || q == QLatin1Char('"')) {
      QString value;
      ++m_i;
      for (;;) {
        if (atEnd()) fail();
        if (m_t[m_i] == q) {
          // A doubled quote stands for one: 'a''b' gives a'b.
          if (m_i + 1 < m_t.size() && m_t[m_i + 1] == q) {
            value += q;
            m_i += 2;
            continue;
          }
          ++m_i;
          break;
        }
        value += m_t[m_i++];
      }
      return value;
    }
    const int start = m_i;
    if (m_t[m_i] == QLatin1Char('-') || m_t[m_i] == QLatin1Char('+')) ++m_i;
    while (!atEnd() && (m_t[m_i].isDigit() || m_t[m_i] == QLatin1Char('.') || m_t[m_i] == QLatin1Char(','))) ++m_i;
    QString num = m_t.mid(start, m_i - start);
    // A comma counts as a decimal point: 1,5 gives the double 1.5. In 1.000,50 two points remain,
    // neither conversion succeeds and the filter is refused.
    num.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const qlonglong whole = num.toLongLong(&ok);
    if (ok) return whole;
    const double d = num.toDouble(&ok);
    if (ok) return d;
    fail();
  }

  QString comparison(QVariantList& values) {
    const QString field = fieldName();
    const QString o = op();
    values << constant();
    return quoteIdentifier(field) + QLatin1Char(' ') + o + QLatin1String(" ?");
  }

  // References, not copies: the text and the resolver must outlive the parser.
  const QString& m_t;
  const std::function<QString(const QString&)>& m_resolve;
  int m_i = 0;
};

}  // namespace

SqlCondition parseFilter(const QString& expression, const std::function<QString(const QString&)>& resolveField) {
  Parser p(expression, resolveField);
  SqlCondition c = p.parse();
  // The parentheses keep an OR together when the condition is joined to another with AND.
  if (!c.sql.isEmpty()) c.sql = QLatin1Char('(') + c.sql + QLatin1Char(')');
  return c;
}

}  // namespace zelvo::db

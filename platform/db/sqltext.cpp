#include "platform/db/sqltext.h"

#include "platform/db/schema.h"

namespace zelvo::db {

namespace {

bool isIdentStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool isIdentChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// A parameter's name may start with a digit (":4ID") and hold any letter,
// also one outside the basic plane (a surrogate pair) or with a combining mark.
bool isParamChar(QChar c) { return isIdentChar(c) || c.isSurrogate() || c.isMark(); }

bool hasDbSuffix(const QString& name) { return name.endsWith(QLatin1String(".db"), Qt::CaseInsensitive); }

}  // namespace

PreparedSql prepareSql(const QString& text, const std::function<QString(const QString&)>& resolveTable) {
  PreparedSql out;
  QString& sql = out.sql;
  sql.reserve(text.size());
  const int n = text.size();
  int i = 0;
  auto tableName = [&](const QString& raw) -> QString {
    const QString resolved = resolveTable ? resolveTable(raw) : QString();
    const QString name = resolved.isEmpty() ? physicalTableName(raw) : resolved;
    if (!out.tables.contains(name, Qt::CaseInsensitive)) out.tables << name;
    return name;
  };
  while (i < n) {
    const QChar c = text[i];
    if (c == QLatin1Char('\'')) {  // string literal: copied as it is
      int j = i + 1;
      while (j < n) {
        if (text[j] == QLatin1Char('\'')) {
          if (j + 1 < n && text[j + 1] == QLatin1Char('\'')) { j += 2; continue; }
          break;
        }
        ++j;
      }
      sql += text.mid(i, j - i + 1);
      i = j + 1;
      continue;
    }
    if (c == QLatin1Char('"')) {  // quoted name: a table with ".db" or one the database knows
      int j = i + 1;
      QString inner;
      while (j < n) {
        if (text[j] == QLatin1Char('"')) {
          if (j + 1 < n && text[j + 1] == QLatin1Char('"')) { inner += QLatin1Char('"'); j += 2; continue; }
          break;
        }
        inner += text[j++];
      }
      const QString resolved = resolveTable ? resolveTable(inner) : QString();
      if (hasDbSuffix(inner) || !resolved.isEmpty())
        sql += quoteIdentifier(tableName(inner));
      else
        sql += text.mid(i, j - i + 1);
      i = j + 1;
      continue;
    }
    if (c == QLatin1Char('-') && i + 1 < n && text[i + 1] == QLatin1Char('-')) {  // comment to end of line
      int j = i;
      while (j < n && text[j] != QLatin1Char('\n')) ++j;
      sql += text.mid(i, j - i);
      i = j;
      continue;
    }
    if (c == QLatin1Char(':') && i + 1 < n && isParamChar(text[i + 1])) {
      int j = i + 1;
      while (j < n && isParamChar(text[j])) ++j;
      out.parameters << text.mid(i + 1, j - i - 1);
      sql += QLatin1Char('?');
      i = j;
      continue;
    }
    if (isIdentStart(c)) {  // a bare word; "Name.db" names a table
      int j = i;
      while (j < n && isIdentChar(text[j])) ++j;
      QString word = text.mid(i, j - i);
      if (j + 2 < n && text[j] == QLatin1Char('.') && text.mid(j + 1, 2).compare(QLatin1String("db"), Qt::CaseInsensitive) == 0 &&
          (j + 3 >= n || !isIdentChar(text[j + 3]))) {
        sql += quoteIdentifier(tableName(word + QLatin1String(".db")));
        i = j + 3;
        continue;
      }
      sql += word;
      i = j;
      continue;
    }
    if (c.isDigit()) {  // a number, so that "1.5" is not read as a word
      int j = i;
      while (j < n && (text[j].isLetterOrNumber() || text[j] == QLatin1Char('.'))) ++j;
      sql += text.mid(i, j - i);
      i = j;
      continue;
    }
    sql += c;
    ++i;
  }
  return out;
}

QStringList parameterNames(const QString& text) {
  QStringList names;
  for (const QString& p : prepareSql(text, {}).parameters)
    if (!names.contains(p, Qt::CaseInsensitive)) names << p;
  return names;
}

}  // namespace zelvo::db

// Filter expressions and old-style SQL text. The first byte chooses which.
// A filter either is refused with DbError or becomes a condition with one
// bound value per placeholder; SQL text gets one placeholder per parameter.
#include <QString>

#include "platform/db/dberror.h"
#include "platform/db/filterexpr.h"
#include "platform/db/sqltext.h"
#include "tests/fuzz/fuzz_check.h"

using namespace zelvo::db;

namespace {
QString knownField(const QString& name) {
  for (const char* f : {"AANGEVER", "ID", "MailboxType", "Naam met blanco"})
    if (name.compare(QLatin1String(f), Qt::CaseInsensitive) == 0) return QLatin1String(f);
  return {};
}
QString knownTable(const QString& name) {
  return name.compare(QLatin1String("Belplichtige"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Belplichtige") : QString();
}
// Placeholders outside quoted text, names and "--" comments.
int placeholders(const QString& sql) {
  int n = 0;
  QChar quote;
  for (qsizetype i = 0; i < sql.size(); ++i) {
    const QChar c = sql[i];
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
    } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
      quote = c;
    } else if (c == QLatin1Char('-') && i + 1 < sql.size() && sql[i + 1] == QLatin1Char('-')) {
      while (i < sql.size() && sql[i] != QLatin1Char('\n')) ++i;
    } else if (c == QLatin1Char('?')) {
      ++n;
    }
  }
  return n;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
  if (data[0] & 1) {
    try {
      const SqlCondition c = parseFilter(text, knownField);
      FUZZ_CHECK(placeholders(c.sql) == c.values.size());
    } catch (const DbError&) {
    }
  } else {
    const PreparedSql p = prepareSql(text, knownTable);
    const int marks = placeholders(p.sql);
    // Each parameter became one placeholder; a "?" the text held stays one.
    FUZZ_CHECK(marks >= p.parameters.size());
    for (const QString& name : parameterNames(text)) FUZZ_CHECK(p.parameters.contains(name, Qt::CaseInsensitive));
  }
  return 0;
}

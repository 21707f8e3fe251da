/*
 * Translates between table definitions and SQL: definitions become CREATE TABLE and CREATE INDEX
 * statements, and a column's declared type becomes a field type again. Both kinds of statement
 * take the table's name through physicalTableName(), so they agree on it. The index statements
 * name the table and must run after the one that creates it. An AutoInc field is declared INTEGER
 * and therefore reads back as Integer.
 */
#include "platform/db/schema.h"

#include <QRegularExpression>

namespace zelvo::db {

// The pointer leads into the fields list and holds only until that list changes or is freed; null
// means no such field.
const FieldDef* TableDef::field(const QString& fieldName) const {
  for (const FieldDef& f : fields)
    if (f.name.compare(fieldName, Qt::CaseInsensitive) == 0) return &f;
  return nullptr;
}

QString physicalTableName(const QString& name) {
  QString n = name.trimmed();
  if (n.endsWith(QLatin1String(".db"), Qt::CaseInsensitive)) n.chop(3);
  return n;
}

// A quote inside the name is doubled, so a"b becomes "a""b" and does not end the identifier early.
QString quoteIdentifier(const QString& name) {
  QString q = name;
  q.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + q + QLatin1Char('"');
}

QString storageType(const FieldDef& f) {
  switch (f.type) {
    case FieldType::String: return QStringLiteral("VARCHAR(%1)").arg(f.size > 0 ? f.size : 255);
    case FieldType::Integer: return QStringLiteral("INTEGER");
    case FieldType::SmallInt: return QStringLiteral("SMALLINT");
    case FieldType::AutoInc: return QStringLiteral("INTEGER");
    case FieldType::Float: return QStringLiteral("FLOAT");
    case FieldType::Currency: return QStringLiteral("CURRENCY");
    case FieldType::Date: return QStringLiteral("DATE");
    case FieldType::Boolean: return QStringLiteral("BOOLEAN");
    case FieldType::Memo: return QStringLiteral("TEXT");
    case FieldType::Blob: return QStringLiteral("BLOB");
  }
  return QStringLiteral("TEXT");
}

// On false the outputs may already have changed: an unknown type name sets size to 0, and
// VARCHAR(0) sets type to String as well. Use them only after true.
bool fieldTypeFromSql(const QString& declaredType, FieldType& type, int& size) {
  static const QRegularExpression re(QStringLiteral("^\\s*([A-Za-z ]+?)\\s*(?:\\(\\s*(\\d+)\\s*(?:,\\s*\\d+\\s*)?\\))?\\s*$"));
  const auto m = re.match(declaredType);
  if (!m.hasMatch()) return false;
  const QString name = m.captured(1).simplified().toUpper();
  size = 0;
  if (name == QLatin1String("VARCHAR") || name == QLatin1String("CHAR") ||
      name == QLatin1String("CHARACTER") || name == QLatin1String("ALPHA")) {
    type = FieldType::String;
    // Without a length VARCHAR counts as 255 and the other names as 1. A length too large for an
    // int converts to 0 and is refused below, like a written 0.
    size = m.captured(2).isEmpty() ? (name == QLatin1String("VARCHAR") ? 255 : 1) : m.captured(2).toInt();
    return size > 0;
  }
  if (name == QLatin1String("INTEGER") || name == QLatin1String("INT") || name == QLatin1String("LONG")) {
    type = FieldType::Integer;
    return true;
  }
  if (name == QLatin1String("SMALLINT") || name == QLatin1String("SHORT")) { type = FieldType::SmallInt; return true; }
  if (name == QLatin1String("AUTOINC")) { type = FieldType::AutoInc; return true; }
  // Precision and scale pass the pattern but are dropped: NUMERIC(10,2) gives a Float with size 0.
  if (name == QLatin1String("FLOAT") || name == QLatin1String("REAL") || name == QLatin1String("DOUBLE") ||
      name == QLatin1String("DOUBLE PRECISION") || name == QLatin1String("NUMERIC") ||
      name == QLatin1String("NUMBER") || name == QLatin1String("DECIMAL")) {
    type = FieldType::Float;
    return true;
  }
  if (name == QLatin1String("CURRENCY") || name == QLatin1String("MONEY")) { type = FieldType::Currency; return true; }
  if (name == QLatin1String("DATE") || name == QLatin1String("TIMESTAMP") || name == QLatin1String("DATETIME")) {
    type = FieldType::Date;
    return true;
  }
  if (name == QLatin1String("BOOLEAN") || name == QLatin1String("BOOL") || name == QLatin1String("LOGICAL")) {
    type = FieldType::Boolean;
    return true;
  }
  if (name == QLatin1String("TEXT") || name == QLatin1String("MEMO") || name == QLatin1String("FMTMEMO") ||
      name == QLatin1String("CLOB")) {
    type = FieldType::Memo;
    return true;
  }
  if (name == QLatin1String("BLOB") || name == QLatin1String("GRAPHIC") || name == QLatin1String("BINARY")) {
    type = FieldType::Blob;
    return true;
  }
  return false;
}

QString createTableSql(const TableDef& t) {
  QStringList cols;
  for (const FieldDef& f : t.fields) {
    if (f.calculated) continue;
    // SQLite numbers rows through a column declared exactly INTEGER PRIMARY KEY, so the whole
    // declaration is spelled out here.
    if (f.type == FieldType::AutoInc)
      cols << quoteIdentifier(f.name) + QLatin1String(" INTEGER PRIMARY KEY AUTOINCREMENT");
    else
      cols << quoteIdentifier(f.name) + QLatin1Char(' ') + storageType(f);
  }
  return QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteIdentifier(physicalTableName(t.name)), cols.join(QLatin1String(", ")));
}

// Index names are shared by the whole database in SQLite, hence the table in front: Client.db with
// an empty index name gives Client__PRIMARY.
QString physicalIndexName(const QString& table, const QString& index) {
  return physicalTableName(table) + QLatin1String("__") + (index.isEmpty() ? QStringLiteral("PRIMARY") : index);
}

QStringList createIndexSql(const TableDef& t) {
  QStringList out;
  for (const IndexDef& ix : t.indexes) {
    QStringList cols;
    // NOCASE also governs uniqueness: in a unique index Abc and ABC clash.
    for (const QString& f : ix.fields)
      cols << quoteIdentifier(f) + (ix.caseInsensitive ? QLatin1String(" COLLATE NOCASE") : QLatin1String(""));
    // Empty parentheses are not valid SQL, so an index without fields yields no statement.
    if (cols.isEmpty()) continue;
    out << QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
               .arg(ix.unique || ix.primary ? QStringLiteral("UNIQUE ") : QString(),
                    quoteIdentifier(physicalIndexName(t.name, ix.name)), quoteIdentifier(physicalTableName(t.name)),
                    cols.join(QLatin1String(", ")));
  }
  return out;
}

}  // namespace zelvo::db

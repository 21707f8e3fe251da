#include "platform/db/query.h"

#include <QRegularExpression>

#include "platform/db/database.h"
#include "platform/db/session.h"
#include "platform/db/sqltext.h"

namespace zelvo::db {

void Param::setValue(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return set(QVariant());
  const int tid = v.typeId();
  if (tid == QMetaType::fromType<Currency>().id()) return setAsCurrency(v.value<Currency>());
  if (tid == QMetaType::fromType<DateTime>().id()) return setAsDate(v.value<DateTime>());
  if (tid == QMetaType::QDate) return setAsDate(DateTime::fromDate(v.toDate()));
  if (tid == QMetaType::QDateTime) return setAsDate(DateTime::fromDateTime(v.toDateTime()));
  if (tid == QMetaType::Bool) return setAsBoolean(v.toBool());
  if (tid == QMetaType::QString) return setAsString(v.toString());
  if (tid == QMetaType::Double || tid == QMetaType::Float) return setAsFloat(v.toDouble());
  if (tid == QMetaType::Int || tid == QMetaType::LongLong || tid == QMetaType::UInt || tid == QMetaType::Short)
    return setAsInteger(v.toLongLong());
  set(v);
}

Query::Query(const QString& name) : DataSet(name) {}

void Query::setSql(const QString& text) {
  if (active()) close();
  m_sql = text;
  QList<Param> params;
  for (const QString& n : parameterNames(text)) {
    Param p(n);
    for (const Param& old : m_params)
      if (old.name().compare(n, Qt::CaseInsensitive) == 0) p = old;
    params << p;
  }
  m_params = params;
}

void Query::addSql(const QString& line) { setSql(m_sql.isEmpty() ? line : m_sql + QLatin1Char('\n') + line); }

QStringList Query::paramNames() const {
  QStringList out;
  for (const Param& p : m_params) out << p.name();
  return out;
}

Param& Query::param(const QString& name) {
  for (Param& p : m_params)
    if (p.name().compare(name, Qt::CaseInsensitive) == 0) return p;
  throw DbError(QStringLiteral("%1: Parameter '%2' not found").arg(this->name(), name));
}

void Query::bindAndRun(Statement& q, const QStringList& parameters) {
  // Every value is known before the first is bound: a statement the database
  // keeps is never left half bound.
  for (const QString& n : parameters)
    if (const Param& p = param(n); !p.isBound()) throw DbError(QStringLiteral("No value for parameter '%1'").arg(p.name()));
  for (const QString& n : parameters) q.addBindValue(param(n).value());
  q.exec();
}

Statement Query::run() {
  Database& db = requireDatabase();
  const PreparedSql prepared = prepareSql(m_sql, [&db](const QString& t) { return db.resolveTable(t); });
  Statement q = db.prepare(prepared.sql);
  bindAndRun(q, prepared.parameters);
  return q;
}

// A result is read whole and finished at once, so the statement the database
// keeps for the text serves: a query opened again and again with other
// parameter values (one per client of an import) is prepared once.
Statement& Query::runForResult() {
  Database& db = requireDatabase();
  const PreparedSql prepared = prepareSql(m_sql, [&db](const QString& t) { return db.resolveTable(t); });
  Statement& q = db.cached(prepared.sql);
  bindAndRun(q, prepared.parameters);
  return q;
}

void Query::doOpen() {
  Statement& q = runForResult();
  if (!q.isSelect()) {
    q.finish();
    throw DbError(QStringLiteral("%1: Error creating cursor handle (de opdracht geeft geen resultaat)").arg(name()));
  }
  // The declared types of the result's columns say how to read them
  // (a CURRENCY column holds 1/10,000 counts, a DATE column day counts).
  const int n = q.columnCount();
  QList<FieldDef> defs;
  QList<bool> typed;
  for (int i = 0; i < n; ++i) {
    FieldDef d;
    d.name = q.columnName(i);
    const QString decl = q.declaredType(i);
    bool known = !decl.isEmpty() && fieldTypeFromSql(decl, d.type, d.size);
    if (known && d.type == FieldType::String) d.size = 0;  // results are not size-checked
    typed << known;
    defs << d;
  }
  QVector<QVector<QVariant>> rows = readAll(q, n);
  // Expressions (SUM, COUNT) take the type of their values.
  for (int i = 0; i < n; ++i) {
    if (typed[i]) continue;
    defs[i].type = FieldType::Memo;
    for (const auto& row : rows) {
      if (row[i].isNull()) continue;
      const int t = row[i].typeId();
      defs[i].type = t == QMetaType::LongLong || t == QMetaType::Int ? FieldType::Integer
                     : t == QMetaType::Double                        ? FieldType::Float
                     : t == QMetaType::QByteArray                    ? FieldType::Blob
                                                                     : FieldType::Memo;
      break;
    }
  }
  buildFields(defs, {});
  showResult(std::move(rows));
}

void Query::loadRows() {
  // Re-running keeps the fields; the rows are read again.
  Statement& q = runForResult();
  const int n = storedFieldCount();
  QVector<QVector<QVariant>> rows = readAll(q, n);
  showResult(std::move(rows));
}

QVector<QVector<QVariant>> Query::readAll(Statement& q, int columns) {
  QVector<QVector<QVariant>> rows;
  while (q.next()) {
    QVector<QVariant> row(columns);
    for (int i = 0; i < columns; ++i) row[i] = q.value(i);
    rows << row;
  }
  q.finish();
  return rows;
}

// The rows of a result are numbered 1..n; the number is the row's key.
void Query::showResult(QVector<QVector<QVariant>> rows) {
  m_result = std::move(rows);
  QVector<qint64> keys(m_result.size());
  for (int i = 0; i < keys.size(); ++i) keys[i] = i + 1;
  setRows(keys, m_result);
}

std::optional<QVector<QVariant>> Query::fetchRow(qint64 key) {
  if (key < 1 || key > m_result.size()) return std::nullopt;
  return m_result[key - 1];
}

bool Query::runAlterAdd() {
  static const QRegularExpression re(
      QStringLiteral("^\\s*ALTER\\s+TABLE\\s+(\"[^\"]+\"|\\S+)\\s+ADD\\s+(?:COLUMN\\s+)?(\"[^\"]+\"|\\w+)\\s+(.+?)\\s*;?\\s*$"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  const auto m = re.match(m_sql);
  if (!m.hasMatch()) return false;
  auto unquote = [](QString s) {
    if (s.startsWith(QLatin1Char('"')) && s.endsWith(QLatin1Char('"')) && s.size() >= 2) s = s.mid(1, s.size() - 2);
    return s;
  };
  Database& db = requireDatabase();
  db.addColumn(unquote(m.captured(1)), unquote(m.captured(2)), m.captured(3).simplified());
  if (db.inTransaction()) db.noteWrite();
  return true;
}

void Query::execSql() {
  if (active()) close();
  m_rowsAffected = 0;
  if (runAlterAdd()) return;
  Statement q = run();
  m_rowsAffected = q.numRowsAffected();
  q.finish();
  Database& db = *database();
  if (db.inTransaction()) db.noteWrite();
  static const QRegularExpression ddl(QStringLiteral("^\\s*(CREATE|DROP|ALTER)\\b"), QRegularExpression::CaseInsensitiveOption);
  if (ddl.match(m_sql).hasMatch()) db.invalidateSchema();
}

std::unique_ptr<Query> Query::openNew(Database& db, const QString& sql) {
  auto q = std::make_unique<Query>();
  q->setDatabase(&db);
  q->setSql(sql);
  q->open();  // on failure the unique_ptr frees the query as the exception passes
  return q;
}

std::unique_ptr<Query> Query::openNew(const QString& alias, const QString& sql) {
  auto q = std::make_unique<Query>();
  q->setDatabaseName(alias);
  q->setSql(sql);
  q->open();
  return q;
}

}  // namespace zelvo::db

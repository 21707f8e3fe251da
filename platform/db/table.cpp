/*
 * Shows the rows of one table in a chosen order, narrowed by a filter and by the current record of
 * a master dataset. The settings are turned into SQL by rebuildSql(), and loadRows() runs it. With
 * an active link it reads the full matching rows; otherwise it reads only the rowids, and
 * fetchRow() gets a single row by its key. A changed setting must pass through invalidateSql(),
 * because rebuildSql() does nothing while m_sqlReady is set. When the master changes, MasterLink
 * calls masterChanged(), which reuses the prepared statements with new values.
 */
#include "platform/db/table.h"

#include <algorithm>

#include <cstring>

#include "platform/db/database.h"
#include "platform/db/filterexpr.h"

namespace zelvo::db {

namespace {

// "ID; NAAM;" gives "ID" and "NAAM": blanks around a name and empty parts are dropped.
QStringList splitNames(const QString& names) {
  QStringList out;
  for (const QString& n : names.split(QLatin1Char(';'), Qt::SkipEmptyParts))
    if (!n.trimmed().isEmpty()) out << n.trimmed();
  return out;
}

}  // namespace

Table::Table(const QString& name) : DataSet(name) {}

Table::~Table() {
  // The source refers to m_link, a member of this table, and must not keep it after the table is
  // gone.
  if (m_masterSource) m_masterSource->removeLink(&m_link);
}

void Table::setTableName(const QString& tableName) {
  if (active()) throw DbError(QStringLiteral("%1: Cannot perform this operation on an open dataset").arg(name()), DbError::Kind::State);
  m_tableName = tableName;
}

void Table::setTableDef(const TableDef& def) {
  // Goes first because it throws on an open table, which leaves the field definitions untouched.
  setTableName(def.name);
  setFieldDefs(def.fields);
}

// ---- order, filter, link --------------------------------------------------

void Table::rangeChanged(bool keepRecord) {
  // On a closed table this is all that happens; doOpen() builds the SQL from the settings as they
  // are then.
  invalidateSql();
  if (!active()) return;
  checkBrowseMode();
  rebuildSql();
  // A current key of 0 is taken as no record at all, and is passed on as nullopt.
  if (keepRecord) {
    // Another order shows the same rows: stay on the record.
    reloadAndPosition(currentKey() ? std::optional<qint64>(currentKey()) : std::nullopt, 0);
  } else {
    // Another filter shows other rows: start at the first.
    reloadAndPosition(std::nullopt, 0);
    runEvent(afterScroll);
  }
}

void Table::setIndexName(const QString& indexName) {
  // The same order again: nothing to read.
  if (active() && m_sqlReady && indexName == m_indexName && m_indexFieldNames.isEmpty()) return;
  // Index name and index field names exclude each other: setting one clears the other, so the last
  // call decides the order.
  m_indexName = indexName;
  m_indexFieldNames.clear();
  rangeChanged(true);
}

void Table::setIndexFieldNames(const QString& fieldNames) {
  m_indexFieldNames = fieldNames;
  m_indexName.clear();
  rangeChanged(true);
}

void Table::setFilter(const QString& expression) {
  m_filter = expression;
  rangeChanged(false);
}

void Table::setFiltered(bool on) {
  if (on == m_filtered) return;
  m_filtered = on;
  rangeChanged(false);
}

void Table::setMasterSource(DataSource* source) {
  if (source == m_masterSource) return;
  if (m_masterSource) m_masterSource->removeLink(&m_link);
  m_masterSource = source;
  if (m_masterSource) m_masterSource->addLink(&m_link);
  // The presence of a master source decides whether link conditions are written into the SQL, so
  // the old text no longer fits.
  invalidateSql();
  if (active()) masterChanged(true);
}

void Table::followMasterLast() {
  if (!m_masterSource) return;
  m_masterSource->removeLink(&m_link);
  m_masterSource->addLink(&m_link);
}

void Table::setFollowingSuspended(bool on) { m_followingSuspended = on; }

void Table::setMasterFields(const QString& fieldNames) {
  m_masterFields = fieldNames;
  m_masterFieldList = splitNames(fieldNames);
  // -1 marks a place not looked up yet; masterValues() fills it in.
  m_masterFieldIndex.assign(m_masterFieldList.size(), -1);
  invalidateSql();
  if (active()) masterChanged(true);
}

void Table::setDetailFields(const QString& fieldNames) {
  m_detailFields = fieldNames;
  invalidateSql();
  if (active()) masterChanged(true);
}

QStringList Table::linkColumns() const {
  // Columns and master values are paired by position. Master fields "ID;JAAR" with detail fields
  // "IDD;JAAR" compare IDD with the master's ID and JAAR with its JAAR. Without detail fields the
  // master's names are used on both sides.
  return splitNames(m_detailFields.isEmpty() ? m_masterFields : m_detailFields);
}

bool Table::linkActive() const {
  // While this is false the table is not empty: loadRows() then reads the rows without any link
  // condition.
  return m_masterSource && m_masterSource->dataSet() && m_masterSource->dataSet()->active() &&
         !m_masterFieldList.isEmpty();
}

QVariantList Table::masterValues() const {
  QVariantList out;
  DataSet* master = m_masterSource ? m_masterSource->dataSet() : nullptr;
  if (!master) return out;
  for (int i = 0; i < m_masterFieldList.size(); ++i) {
    // The master's field by its place, looked up by name once (and again
    // when the master's fields were built anew).
    int& at = m_masterFieldIndex[i];
    // The remembered place counts only if it is still in range and the field there still has the
    // expected name. Otherwise the search below sets it again.
    if (at < 0 || at >= master->fieldCount() ||
        master->field(at).name().compare(m_masterFieldList[i], Qt::CaseInsensitive) != 0) {
      at = -1;
      for (int k = 0; k < master->fieldCount() && at < 0; ++k)
        if (master->field(k).name().compare(m_masterFieldList[i], Qt::CaseInsensitive) == 0) at = k;
    }
    out << (at >= 0 ? master->field(at).value() : master->fieldByName(m_masterFieldList[i]).value());
  }
  return out;
}

void Table::MasterLink::recordChanged(DataSet& master, Field* field) {
  if (field) {  // one field changed: only the link fields matter
    bool isLinkField = false;
    for (const QString& f : m_table.m_masterFieldList)
      if (f.compare(field->name(), Qt::CaseInsensitive) == 0) isLinkField = true;
    if (!isLinkField) return;
  }
  // Reached for a change of the whole record (a null field) and for a change in a link field.
  m_table.masterChanged(false);
}

void Table::MasterLink::checkBrowseMode(DataSet&) {
  if (m_table.active()) m_table.checkBrowseMode();
}

void Table::masterChanged(bool force) {
  if (!active()) return;
  const bool linked = linkActive();
  const QVariantList values = linked ? masterValues() : QVariantList();
  // If the master moves to another record with the same link values, the rows already loaded still
  // fit and nothing is read.
  if (!force && m_synced && linked == m_lastLinkActive && values == m_lastMaster && rowsAreCurrent()) return;
  if (!force && m_followingSuspended && state() == DataSetState::Browse) {
    // Read again by whatever reads the table next, for the master record then.
    m_synced = false;
    m_keysVersion = m_rowsVersion = ~quint64(0);
    return;
  }
  // Leaving the rows of the previous master record: keep a pending edit.
  if (state() == DataSetState::Edit || state() == DataSetState::Insert) {
    // A re-read after a rollback never posts: the pending row stays as it
    // is (the master shows the same record again) and is saved or cancelled
    // later; the rows follow the master at the next move.
    if (database() && database()->rereadingAfterRollback()) return;
    // An inserted row in which nothing was entered is cancelled, so no empty record is stored.
    if (modified()) post(); else cancel();
  }
  // The callers that force are the link setters, which can change the columns in the WHERE clause.
  // A mere move of the master changes only the bound values, so the prepared statements stay in
  // use.
  if (force) {
    invalidateSql();
    rebuildSql();
  }
  loadRows();
  // The first row becomes current. Without rows the position is -1, and both the begin and the end
  // flag are set.
  m_pos = m_keys.isEmpty() ? -1 : 0;
  m_bof = true;
  m_eof = m_keys.isEmpty();
  makeCurrent();
  runEvent(afterScroll);
}

// ---- SQL ------------------------------------------------------------------

void Table::invalidateSql() {
  // m_rowQuery is left alone: it depends on the table and its columns, not on order, filter or
  // link. doOpen() and doClose() clear it.
  m_sqlReady = false;
  m_rangeRows = Statement();
  m_rangeKeys = Statement();
}

QString Table::orderBy() {
  Database& db = requireDatabase();
  const TableInfo& info = db.tableInfo(m_physical);
  QStringList fields;
  bool ci = false;
  // The first source that applies wins: explicit field names, the named index, the index called
  // PRIMARY, the auto-increment column. With none of these, rowid alone sets the order. A named
  // index that matches neither an index nor a column is an error.
  if (!m_indexFieldNames.isEmpty()) {
    fields = splitNames(m_indexFieldNames);
  } else if (!m_indexName.isEmpty()) {
    if (const IndexInfo* ix = info.index(m_indexName)) {
      fields = ix->fields;
      ci = ix->caseInsensitive;
    } else if (const ColumnInfo* c = info.column(m_indexName)) {
      fields << c->name;  // a secondary index named after its field
    } else {
      throw DbError(QStringLiteral("%1: Index '%2' not found").arg(name(), m_indexName));
    }
  } else if (const IndexInfo* primary = info.index(QStringLiteral("PRIMARY"))) {
    fields = primary->fields;
    ci = primary->caseInsensitive;
  } else if (!info.autoIncColumn.isEmpty()) {
    fields << info.autoIncColumn;
  }
  QStringList parts;
  // Besides returning the text, this method records the order columns and their case rule in
  // members; rebuildSql() builds m_orderSql from those columns right after calling it.
  m_orderColumns.clear();
  m_orderNoCase = ci;
  for (const QString& f : fields) {
    const ColumnInfo* c = info.column(f);
    if (!c) throw DbError(QStringLiteral("%1: Field '%2' not found").arg(name(), f), DbError::Kind::FieldNotFound);
    parts << quoteIdentifier(c->name) + (ci ? QLatin1String(" COLLATE NOCASE") : QLatin1String(""));
    m_orderColumns << c->name;
  }
  // rowid as the last term gives rows with equal order values a fixed sequence, and keeps the list
  // from being empty.
  parts << QStringLiteral("rowid");
  return parts.join(QLatin1String(", "));
}

QStringList Table::indexFields() {
  if (!active()) {
    if (!m_indexFieldNames.isEmpty()) return splitNames(m_indexFieldNames);
    return {};
  }
  QStringList out;
  // Takes the names back out of the ORDER BY text: "NAAM" COLLATE NOCASE loses the collation, then
  // its outer quotes, and becomes NAAM. This relies on the exact separator and suffix that
  // orderBy() writes.
  for (QString p : orderBy().split(QLatin1String(", "))) {
    if (p == QLatin1String("rowid")) continue;
    p.remove(QLatin1String(" COLLATE NOCASE"));
    out << p.mid(1, p.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
  }
  return out;
}

QStringList Table::indexNames() {
  QStringList out;
  for (const IndexInfo& ix : requireDatabase().tableInfo(m_physical.isEmpty() ? m_tableName : m_physical).indexes)
    out << ix.name;
  return out;
}

void Table::rebuildSql() {
  if (m_sqlReady) return;
  Database& db = requireDatabase();
  const TableInfo& info = db.tableInfo(m_physical);
  QStringList conds;
  // Tests for a configured link, not an active one, so m_rangeRows is ready as soon as the master
  // opens.
  if (m_masterSource && !m_masterFieldList.isEmpty()) {
    for (const QString& f : linkColumns()) {
      const ColumnInfo* c = info.column(f);
      if (!c) throw DbError(QStringLiteral("%1: Field '%2' not found").arg(name(), f), DbError::Kind::FieldNotFound);
      conds << quoteIdentifier(c->name) + QLatin1String(" = ?");
    }
  }
  // Link conditions come first in the list. With two link columns and one filter condition, mid(2)
  // leaves just the filter for the statement without a link. The values must be bound in the same
  // order: master values, then filter values.
  const int linkConds = static_cast<int>(conds.size());
  m_filterValues.clear();
  if (m_filtered && !m_filter.trimmed().isEmpty()) {
    const SqlCondition c = parseFilter(m_filter, [&info](const QString& f) {
      const ColumnInfo* col = info.column(f);
      return col ? col->name : QString();
    });
    if (!c.sql.isEmpty()) {
      conds << c.sql;
      m_filterValues = c.values;
    }
  }
  // The link conditions are left out when the master is closed.
  QStringList filterOnly = conds.mid(linkConds);
  m_where = conds.join(QLatin1String(" AND "));
  const QString whereNoLink = filterOnly.join(QLatin1String(" AND "));
  QStringList quoted;
  for (const QString& c : m_columns) quoted << quoteIdentifier(c);
  const QString table = quoteIdentifier(m_physical);
  const QString order = orderBy();
  // rowid is column 0, so stored field i is read from column i + 1. Linked on IDD, with columns
  // IDD and NAAM, the text is SELECT rowid, "IDD", "NAAM" FROM the table WHERE "IDD" = ? and the
  // order.
  m_rangeSqlRows = QStringLiteral("SELECT rowid%1 FROM %2%3 ORDER BY %4")
                       .arg(quoted.isEmpty() ? QString() : QLatin1String(", ") + quoted.join(QLatin1String(", ")), table,
                            m_where.isEmpty() ? QString() : QLatin1String(" WHERE ") + m_where, order);
  m_rangeSqlKeys = QStringLiteral("SELECT rowid FROM %1%2 ORDER BY %3")
                       .arg(table, whereNoLink.isEmpty() ? QString() : QLatin1String(" WHERE ") + whereNoLink, order);
  QStringList orderCols;
  for (const QString& c : m_orderColumns) orderCols << quoteIdentifier(c);
  m_orderSql = QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                   .arg(orderCols.isEmpty() ? QStringLiteral("rowid") : orderCols.join(QLatin1String(", ")), table);
  m_rangeRows = db.prepare(m_rangeSqlRows);
  m_rangeKeys = db.prepare(m_rangeSqlKeys);
  // Prepared once per opening. rowid fills in when there are no stored columns, since a SELECT
  // needs at least one.
  if (!m_rowQuery.isValid())
    m_rowQuery = db.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                .arg(quoted.isEmpty() ? QStringLiteral("rowid") : quoted.join(QLatin1String(", ")), table));
  m_sqlReady = true;
}

void Table::bindRange(Statement& q) const {
  for (const QVariant& v : m_filterValues) q.addBindValue(v);
}

// ---- open and reading -----------------------------------------------------

void Table::doOpen() {
  if (m_tableName.isEmpty()) throw DbError(QStringLiteral("%1: geen tabelnaam opgegeven").arg(name()));
  Database& db = requireDatabase();
  const TableInfo& info = db.tableInfo(m_tableName);
  m_physical = info.name;
  m_changeKey.clear();
  QList<FieldDef> stored, calculated;
  m_columns.clear();
  // Without declared fields, the table's own columns become the fields, and an auto-increment
  // column is read-only.
  if (fieldDefs().isEmpty()) {
    for (const ColumnInfo& c : info.columns) {
      FieldDef d;
      d.name = c.name;
      d.type = c.type;
      d.size = c.size;
      d.readOnly = c.autoIncrement;
      stored << d;
      m_columns << c.name;
    }
  } else {
    for (const FieldDef& d : fieldDefs()) {
      if (d.calculated) {
        calculated << d;
        continue;
      }
      const ColumnInfo* c = info.column(d.name);
      if (!c) throw DbError(QStringLiteral("Field '%1' not found").arg(d.name), DbError::Kind::FieldNotFound);
      // stored and m_columns grow together, so a field's slot is also its place in m_columns;
      // findRow() depends on that. Calculated fields are kept out of both. m_columns takes the
      // database's spelling of the name.
      stored << d;
      m_columns << c->name;
    }
  }
  buildFields(stored, calculated);
  // It selects the columns of the previous opening, and rebuildSql() would keep it as long as it
  // is valid.
  m_rowQuery = Statement();
  invalidateSql();
  rebuildSql();
  m_synced = false;
  loadRows();
}

void Table::doClose() {
  invalidateSql();
  m_rowQuery = Statement();
  m_synced = false;
}

void Table::loadRows() {
  rebuildSql();
  const bool linked = linkActive();
  // Records which master state the rows belong to, for the comparison in masterChanged().
  m_lastLinkActive = linked;
  m_lastMaster = linked ? masterValues() : QVariantList();
  m_synced = true;
  QVector<qint64> keys;
  QVector<QVector<QVariant>> rows;
  if (linked) {
    for (const QVariant& v : m_lastMaster)
      if (v.isNull()) {  // a master without a key (empty, or a new record) has no details
        setRows({}, {});
        return;
      }
    // The master values go in first, as the link conditions stand before the filter in the WHERE
    // clause.
    Statement& q = m_rangeRows;
    for (const QVariant& v : m_lastMaster) q.addBindValue(v);
    bindRange(q);
    q.exec();
    const int n = storedFieldCount();
    while (q.next()) {
      keys << q.int64(0);
      QVector<QVariant> row(n);
      for (int i = 0; i < n; ++i) row[i] = q.value(i + 1);
      rows << row;
    }
    q.finish();
  } else {
    Statement& q = m_rangeKeys;
    bindRange(q);
    q.exec();
    while (q.next()) keys << q.int64(0);
    q.finish();
  }
  // Row count and highest key are noted only when the whole table was read: keys 3, 7 and 5 give 3
  // and 7, an empty table gives 0 and 0. With a link or filter the set keeps its default.
  m_keySet = KeySet{};
  if (!linked && !(m_filtered && !m_filter.trimmed().isEmpty()))
    m_keySet = KeySet{keys.size(), keys.isEmpty() ? 0 : *std::max_element(keys.cbegin(), keys.cend())};
  setRows(std::move(keys), std::move(rows));
}

std::optional<QVector<QVariant>> Table::fetchRow(qint64 key) {
  rebuildSql();
  Statement& q = m_rowQuery;
  q.bindInt64(0, key);
  q.exec();
  // The row may have been deleted since its key was read; the caller then gets nullopt.
  if (!q.next()) {
    q.finish();
    return std::nullopt;
  }
  const int n = storedFieldCount();
  QVector<QVariant> row(n);
  // Unlike the range query, this one has no leading rowid, so field i is column i.
  for (int i = 0; i < n; ++i) row[i] = q.value(i);
  q.finish();
  return row;
}

std::optional<qint64> Table::findRow(const QList<Field*>& fs, const QVariantList& values, LocateOptions options) {
  rebuildSql();
  Database& db = requireDatabase();
  QStringList conds;
  QVariantList binds;
  const bool linked = linkActive();
  if (linked) {
    // A null master value means that no detail rows are shown, so there is nothing to find.
    for (const QVariant& v : masterValues())
      if (v.isNull()) return std::nullopt;
    if (!m_where.isEmpty()) {
      // conds and binds must grow in step, because the placeholders are filled purely by position.
      conds << m_where;
      binds << masterValues() << m_filterValues;
    }
  } else if (!m_filterValues.isEmpty() || (m_filtered && !m_filter.trimmed().isEmpty())) {
    const TableInfo& info = db.tableInfo(m_physical);
    // The filter is parsed anew instead of using m_where, which may hold link conditions for a
    // closed master that has no values to bind.
    const SqlCondition c = parseFilter(m_filtered ? m_filter : QString(), [&info](const QString& f) {
      const ColumnInfo* col = info.column(f);
      return col ? col->name : QString();
    });
    if (!c.sql.isEmpty()) {
      conds << c.sql;
      binds << c.values;
    }
  }
  for (int i = 0; i < fs.size(); ++i) {
    // A calculated field has no column to search, so the whole search goes to the base class.
    if (fs[i]->isCalculated()) return DataSet::findRow(fs, values, options);
    const QString col = quoteIdentifier(m_columns[fs[i]->slot()]);
    const bool text = fs[i]->type() == FieldType::String || fs[i]->type() == FieldType::Memo;
    const QString coll = text && options.caseInsensitive ? QStringLiteral(" COLLATE NOCASE") : QString();
    if (values[i].isNull()) {
      // In SQL a comparison with = NULL is never true.
      conds << col + QLatin1String(" IS NULL");
    } else if (text && options.partialKey) {
      // "Jan" binds 3 and "Jan", and so finds "Jansen" by its first three characters. Unlike with
      // LIKE, a % or _ in the value is plain text. NOCASE ignores case for the letters A to Z
      // only.
      conds << QStringLiteral("substr(%1, 1, ?) = ?%2").arg(col, coll);
      binds << static_cast<qlonglong>(values[i].toString().size()) << values[i];
    } else {
      conds << col + QLatin1String(" = ?") + coll;
      binds << values[i];
    }
  }
  // Non-null values are not part of the text, so repeated searches on the same fields give the
  // same SQL. The table's own order with LIMIT 1 yields the first match as the rows are shown.
  Statement& q = db.cached(QStringLiteral("SELECT rowid FROM %1 WHERE %2 ORDER BY %3 LIMIT 1")
                               .arg(quoteIdentifier(m_physical), conds.join(QLatin1String(" AND ")), orderBy()));
  for (const QVariant& v : binds) q.addBindValue(v);
  q.exec();
  std::optional<qint64> key;
  if (q.next()) key = q.int64(0);
  q.finish();
  return key;
}

}  // namespace zelvo::db

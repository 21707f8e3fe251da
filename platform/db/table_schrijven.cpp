// What a write changes in a table's range (the keys re-read, the written row put in its place) and the writes themselves: insert, the update that checks the record still holds what was read, delete.
#include "platform/db/table.h"

#include <cstring>

#include "platform/db/database.h"

namespace zelvo::db {

namespace {

// SQLite's order of two values: null, numbers, text, bytes; text byte by byte
// in UTF-8, with NOCASE folding only A-Z, as SQLite does.
int storageClass(const QVariant& v) {
  if (v.isNull()) return 0;
  switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Double: return 1;
    case QMetaType::QByteArray: return 3;
    default: return 2;
  }
}

int compareBytes(const QByteArray& a, const QByteArray& b, bool noCase) {
  const qsizetype n = qMin(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (noCase) {
      if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
      if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
    }
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int compareSqlValues(const QVariant& a, const QVariant& b, bool noCase) {
  const int ca = storageClass(a), cb = storageClass(b);
  if (ca != cb) return ca < cb ? -1 : 1;
  switch (ca) {
    case 0: return 0;
    case 1: {
      if (a.typeId() != QMetaType::Double && b.typeId() != QMetaType::Double) {
        const qint64 x = a.toLongLong(), y = b.toLongLong();
        return x == y ? 0 : (x < y ? -1 : 1);
      }
      const long double x = a.typeId() == QMetaType::Double ? a.toDouble() : static_cast<long double>(a.toLongLong());
      const long double y = b.typeId() == QMetaType::Double ? b.toDouble() : static_cast<long double>(b.toLongLong());
      return x == y ? 0 : (x < y ? -1 : 1);
    }
    case 3: return compareBytes(a.toByteArray(), b.toByteArray(), false);
    default: return compareBytes(a.toString().toUtf8(), b.toString().toUtf8(), noCase);
  }
}

}  // namespace

// ---- what changed --------------------------------------------------------------

quint64 Table::changeCount() {
  if (m_physical.isEmpty()) return 0;
  if (m_changeKey.isEmpty()) m_changeKey = m_physical.toLower();
  return requireDatabase().changeCountOfKey(m_changeKey);
}

quint64 Table::keyChangeCount() {
  // Which rows a detail or a filter shows depends on their fields.
  if (m_physical.isEmpty() || linkActive() || (m_filtered && !m_filter.trimmed().isEmpty())) return changeCount();
  if (m_changeKey.isEmpty()) m_changeKey = m_physical.toLower();
  return requireDatabase().keyChangeCountOfKey(m_changeKey);
}

void Table::dropStaleRows() {
  // A detail's few rows are read again whole (rows of its client added
  // elsewhere show too); a large range forgets its rows and keeps its keys.
  if (linkActive())
    loadRows();
  else
    DataSet::dropStaleRows();
}

std::optional<QVariantList> Table::orderValues(qint64 key) {
  Statement& q = requireDatabase().cached(m_orderSql);
  q.bindInt64(0, key);
  q.exec();
  if (!q.next()) {
    q.finish();
    return std::nullopt;
  }
  QVariantList out;
  for (int i = 0; i < m_orderColumns.size(); ++i) out << q.value(i);
  q.finish();
  return out;
}

// A post to a large range (the client table) moves its one key to where the
// order wants it, found by halving with the order columns of a few rows; the
// range is not read again.
bool Table::repositionAfterWrite(qint64 key, bool inserted, const QVector<bool>& changed) {
  if (linkActive() || (m_filtered && !m_filter.trimmed().isEmpty())) return false;  // small, or a filter decides
  rebuildSql();
  bool orderChanged = inserted;
  for (int i = 0; i < m_columns.size() && !orderChanged; ++i)
    if (changed.value(i) && m_orderColumns.contains(m_columns[i], Qt::CaseInsensitive)) orderChanged = true;
  const int old = inserted ? -1 : (m_pos >= 0 && m_pos < m_keys.size() && m_keys[m_pos] == key ? m_pos : positionOf(key));
  if (!inserted && old < 0) return false;
  if (!orderChanged) {
    m_rows[old] = QVector<QVariant>();
    m_pos = old;
    return true;
  }
  const std::optional<QVariantList> mine = orderValues(key);
  if (!mine) return false;
  if (old >= 0) {
    m_keys.remove(old);
    m_rows.remove(old);
  }
  auto before = [&](qint64 other, const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i) {
      const int c = compareSqlValues(values[i], mine->at(i), m_orderNoCase);
      if (c != 0) return c < 0;
    }
    return other < key;
  };
  int lo = 0, hi = static_cast<int>(m_keys.size());
  // A new client comes after every other one in the usual order (its number
  // is the highest): one look at the last row places it.
  if (hi > 0) {
    const std::optional<QVariantList> last = orderValues(m_keys[hi - 1]);
    if (!last) return false;
    if (before(m_keys[hi - 1], *last)) lo = hi;
  }
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    const std::optional<QVariantList> values = orderValues(m_keys[mid]);
    if (!values) return false;  // removed elsewhere: read the range again
    if (before(m_keys[mid], *values))
      lo = mid + 1;
    else
      hi = mid;
  }
  m_keys.insert(lo, key);
  m_rows.insert(lo, QVector<QVariant>());
  m_pos = lo;
  if (inserted) noteInsertedKey(key);
  return true;
}

bool Table::removeAfterDelete(int pos) {
  if (linkActive() || pos < 0 || pos >= m_keys.size()) return false;
  const qint64 key = m_keys[pos];
  m_keys.remove(pos);
  m_rows.remove(pos);
  if (m_keySet.count > 0 && key != m_keySet.highest)
    --m_keySet.count;
  else
    m_keySet.count = -1;  // the highest row id is not known any more
  return true;
}

std::optional<Table::KeySet> Table::readKeySet() {
  if (linkActive() || (m_filtered && !m_filter.trimmed().isEmpty()) || m_physical.isEmpty()) return std::nullopt;
  // Two statements: SQLite counts the rows of a table quickly (by its
  // smallest index) only when the count is asked alone.
  Database& db = requireDatabase();
  auto number = [&db](const QString& sql) -> std::optional<qint64> {
    Statement& q = db.cached(sql);
    q.exec();
    std::optional<qint64> n;
    if (q.next()) n = q.int64(0);
    q.finish();
    return n;
  };
  const QString table = quoteIdentifier(m_physical);
  const std::optional<qint64> count = number(QStringLiteral("SELECT count(*) FROM %1").arg(table));
  const std::optional<qint64> highest = number(QStringLiteral("SELECT max(rowid) FROM %1").arg(table));
  if (!count || !highest) return std::nullopt;
  return KeySet{*count, *highest};
}

void Table::noteInsertedKey(qint64 key) {
  if (m_keySet.count < 0) return;
  ++m_keySet.count;
  m_keySet.highest = qMax(m_keySet.highest, key);
}

bool Table::keySetUnchanged() {
  if (m_keySet.count < 0 || m_keySet.count != m_keys.size()) return false;
  const std::optional<KeySet> now = readKeySet();
  return now && now->count == m_keySet.count && now->highest == m_keySet.highest;
}

bool Table::findKey(const QVariantList& values) {
  checkActive();
  const QStringList idx = indexFields();
  if (values.size() > idx.size())
    throw DbError(QStringLiteral("%1: FindKey met meer waarden dan de index velden heeft").arg(name()));
  QStringList names;
  for (int i = 0; i < values.size(); ++i) {
    Field* f = findField(idx[i]);
    if (!f) throw DbError(QStringLiteral("%1: Field '%2' not found").arg(name(), idx[i]), DbError::Kind::FieldNotFound);
    names << f->name();
  }
  return locate(names.join(QLatin1Char(';')), values);
}

// ---- writing --------------------------------------------------------------

void Table::initNewRecord() {
  if (!linkActive()) return;
  const QVariantList values = masterValues();
  const QStringList cols = linkColumns();
  for (int i = 0; i < cols.size() && i < values.size(); ++i) {
    Field* f = findField(cols[i]);
    if (f && !f->isCalculated()) setRawFieldValue(*f, f->toStorage(values[i]));
  }
}

qint64 Table::doInsert(const QVector<QVariant>& values) {
  checkCanModify();
  Database& db = requireDatabase();
  QStringList cols, marks;
  QVariantList binds;
  for (int i = 0; i < values.size(); ++i) {
    if (values[i].isNull()) continue;
    cols << quoteIdentifier(m_columns[i]);
    marks << QStringLiteral("?");
    binds << values[i];
  }
  const QString table = quoteIdentifier(m_physical);
  Statement& q = db.cached(cols.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                                          : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                .arg(table, cols.join(QLatin1String(", ")), marks.join(QLatin1String(", "))));
  for (const QVariant& v : binds) q.addBindValue(v);
  q.exec();
  const qint64 key = q.lastInsertId();
  q.finish();
  // The auto-increment field is the row id: known at once, also when the
  // row cannot be read back.
  if (const TableInfo& info = db.tableInfo(m_physical); !info.autoIncColumn.isEmpty())
    for (int i = 0; i < m_columns.size() && i < m_record.size(); ++i)
      if (m_columns[i].compare(info.autoIncColumn, Qt::CaseInsensitive) == 0) m_record[i] = QVariant::fromValue<qlonglong>(key);
  return key;
}

void Table::doUpdate(qint64 key, const QVector<QVariant>& values, const QVector<bool>& changed) {
  checkCanModify();
  Database& db = requireDatabase();
  // The changed fields are written only where they still hold what they held
  // when the edit began: another workstation's change to the same field is
  // never overwritten (changes to other fields merge).
  QStringList sets, checks;
  QVariantList binds, expected;
  for (int i = 0; i < values.size(); ++i) {
    if (!changed.value(i)) continue;
    const QString column = quoteIdentifier(m_columns[i]);
    sets << column + QLatin1String(" = ?");
    binds << values[i];
    checks << column + QLatin1String(" IS ?");
    expected << (i < m_saved.size() ? m_saved[i] : QVariant());
  }
  if (sets.isEmpty()) return;
  Statement& q = db.cached(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ? AND %3")
                               .arg(quoteIdentifier(m_physical), sets.join(QLatin1String(", ")),
                                    checks.join(QLatin1String(" AND "))));
  for (const QVariant& v : binds) q.addBindValue(v);
  q.addBindValue(key);
  for (const QVariant& v : expected) q.addBindValue(v);
  q.exec();
  const int n = q.numRowsAffected();
  q.finish();
  if (n == 1) return;
  if (!fetchRow(key))
    throw DbError(QStringLiteral("%1: het record is intussen door een andere gebruiker verwijderd.").arg(name()));
  throw DbError(QStringLiteral("Een andere gebruiker heeft dit record intussen gewijzigd. Uw wijziging is niet "
                               "opgeslagen; de gegevens zoals ze nu zijn opgeslagen worden getoond."),
                DbError::Kind::Conflict);
}

void Table::doDelete(qint64 key) {
  checkCanModify();
  Database& db = requireDatabase();
  Statement& q = db.cached(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoteIdentifier(m_physical)));
  q.bindInt64(0, key);
  q.exec();
  q.finish();
}

}  // namespace zelvo::db

// The dataset's moves: first, last, by a distance, and the search for a row by field values.
#include "platform/db/dataset.h"

#include "platform/db/database.h"

namespace zelvo::db {

namespace {

// Null matches only null, so a null search value finds rows without a value. As soon as one side
// is text both are compared as text. The argument order matters for a partial match: a is the
// row's value and must start with b, so "Jansen" matches "jan" when case is ignored too, and "jan"
// does not match "Jansen".
bool sameValue(const QVariant& a, const QVariant& b, bool caseInsensitive, bool partial) {
  if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
  const bool text = a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString;
  if (text) {
    const QString x = a.toString(), y = b.toString();
    const Qt::CaseSensitivity cs = caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return partial ? x.startsWith(y, cs) : x.compare(y, cs) == 0;
  }
  return a.toDouble() == b.toDouble();
}

}  // namespace

// ---- navigation ---------------------------------------------------------

void DataSet::scrolled() {
  makeCurrent();
  runEvent(afterScroll);
}

void DataSet::first() {
  Database::ReadScope scope(requireDatabase());
  // A pending edit is posted or cancelled here, and that can reload the rows and move the
  // position. The new position and the key count must therefore be taken after this call; last()
  // and moveBy() keep the same order.
  checkBrowseMode();
  m_pos = m_keys.isEmpty() ? -1 : 0;
  m_bof = true;
  m_eof = m_keys.isEmpty();
  scrolled();
}

void DataSet::last() {
  Database::ReadScope scope(requireDatabase());
  checkBrowseMode();
  m_pos = static_cast<int>(m_keys.size()) - 1;
  m_eof = true;
  m_bof = m_keys.isEmpty();
  scrolled();
}

// Returns the signed number of rows really moved, cut off at either end of the range.
int DataSet::moveBy(int distance) {
  Database::ReadScope scope(requireDatabase());
  checkBrowseMode();
  const int count = static_cast<int>(m_keys.size());
  int moved = 0;
  if (count == 0) {
    m_bof = m_eof = true;
  } else if (distance > 0) {
    const int target = qMin(m_pos + distance, count - 1);
    moved = target - m_pos;
    m_pos = target;
    m_bof = false;
    // The end is reported only when the move asked for more rows than there were. With 10 rows and
    // m_pos 8, moveBy(1) lands on 9 with m_eof false; moveBy(5) also lands on 9, but moved is 1,
    // less than 5, so m_eof is true.
    m_eof = moved < distance;
  } else if (distance < 0) {
    const int target = qMax(m_pos + distance, 0);
    moved = target - m_pos;
    m_pos = target;
    m_eof = false;
    // Both numbers are negative: from row 2, moveBy(-5) moves -2, which is greater than -5, so
    // m_bof is set.
    m_bof = moved > distance;
  }
  if (moved != 0)
    scrolled();
  else
    runEvent(afterScroll);
  return moved;
}

void DataSet::next() { moveBy(1); }
void DataSet::prior() { moveBy(-1); }

bool DataSet::locate(const QString& fieldNames, const QVariantList& values, LocateOptions options) {
  Database::ReadScope scope(requireDatabase());
  checkBrowseMode();
  QList<Field*> fs;
  for (const QString& n : fieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts)) fs << &fieldByName(n.trimmed());
  if (fs.size() != values.size())
    throw DbError(QStringLiteral("%1: Locate met %2 velden en %3 waarden").arg(m_name).arg(fs.size()).arg(values.size()));
  QVariantList stored;
  for (int i = 0; i < fs.size(); ++i) {
    // A partial key skips toStorage, which would refuse text longer than the field and turn empty
    // text into null. Empty text thus stays a prefix of every non-null value.
    if (options.partialKey && (fs[i]->type() == FieldType::String || fs[i]->type() == FieldType::Memo))
      stored << (values[i].isNull() ? QVariant() : QVariant(values[i].toString()));
    else
      stored << fs[i]->toStorage(values[i]);
  }
  std::optional<qint64> key = findRow(fs, stored, options);
  // A miss returns before m_pos and the two flags are set.
  if (!key) return false;
  int pos = positionOf(*key);
  if (pos < 0) {  // added by another user after the range was read
    loadRows();
    pos = positionOf(*key);
    if (pos < 0) return false;
  }
  m_pos = pos;
  m_bof = m_eof = false;
  scrolled();
  return true;
}

// Walks the keys in order and returns the first match. With an empty field list nothing can fail,
// so the first readable row is returned.
std::optional<qint64> DataSet::findRow(const QList<Field*>& fs, const QVariantList& values, LocateOptions options) {
  for (int r = 0; r < m_keys.size(); ++r) {
    std::optional<QVector<QVariant>> fetched;
    // An empty buffer entry is a row not read yet. It is fetched into a local, so searching does
    // not fill m_rows, and a row that no longer exists is skipped.
    if (m_rows[r].isEmpty()) {
      fetched = fetchRow(m_keys[r]);
      if (!fetched) continue;
    }
    const QVector<QVariant>& row = fetched ? *fetched : m_rows[r];
    bool all = true;
    for (int i = 0; i < fs.size() && all; ++i)
      all = !fs[i]->isCalculated() && sameValue(row[fs[i]->slot()], values[i], options.caseInsensitive, options.partialKey);
    if (all) return m_keys[r];
  }
  return std::nullopt;
}

}  // namespace zelvo::db

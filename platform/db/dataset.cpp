#include "platform/db/dataset.h"

#include <QSet>
#include <QtGlobal>

#include "platform/core/formatsettings.h"
#include "platform/db/database.h"
#include "platform/db/datasource.h"
#include "platform/db/session.h"
#include "platform/db/transaction.h"

namespace zelvo::db {

namespace {

// Rows fetched one by one (a large table read on demand) that a dataset keeps
// before it forgets all but the current one.
constexpr int RowCacheLimit = 512;

// Calculations running now, by calc group: a calculation never re-triggers
// itself, nor the calculation of a dataset in the same group.
QSet<QString>& runningCalcs() {
  static QSet<QString> running;
  return running;
}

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

QString stateText(DataSetState state) {
  switch (state) {
    case DataSetState::Inactive: return QStringLiteral("Niet Actief");
    case DataSetState::Browse: return QStringLiteral("Bladeren");
    case DataSetState::Edit: return QStringLiteral("Wijzigen");
    case DataSetState::Insert: return QStringLiteral("Invoegen");
    case DataSetState::SetKey: return QStringLiteral("Niet Actief");
    case DataSetState::CalcFields: return QStringLiteral("Calc");
  }
  return {};
}

DataSet::DataSet(const QString& name) : m_name(name) {}

DataSet::~DataSet() {
  if (m_database) m_database->detach(this);
  for (DataSource* s : m_sources) s->dataSetGone();
}

void DataSet::setDatabaseName(const QString& alias) {
  if (active()) throw DbError(QStringLiteral("Cannot perform this operation on an open dataset"), DbError::Kind::State);
  m_databaseName = alias;
  m_database = nullptr;
}

void DataSet::setDatabase(Database* database) {
  if (active()) throw DbError(QStringLiteral("Cannot perform this operation on an open dataset"), DbError::Kind::State);
  m_database = database;
}

Database& DataSet::requireDatabase() {
  if (!m_database) {
    if (m_databaseName.isEmpty())
      throw DbError(QStringLiteral("%1: geen database opgegeven").arg(m_name), DbError::Kind::General);
    m_database = &Session::instance().database(m_databaseName);
  }
  return *m_database;
}

void DataSet::setFieldDefs(const QList<FieldDef>& defs) {
  if (active()) throw DbError(QStringLiteral("Cannot perform this operation on an open dataset"), DbError::Kind::State);
  m_fieldDefs.clear();
  for (const FieldDef& d : defs)
    if (d.declared) m_fieldDefs << d;
}

void DataSet::addFieldDef(const FieldDef& def) {
  if (active()) throw DbError(QStringLiteral("Cannot perform this operation on an open dataset"), DbError::Kind::State);
  m_fieldDefs << def;
}

Field* DataSet::findField(const QString& name) const {
  for (const auto& f : m_fields)
    if (f->name().compare(name, Qt::CaseInsensitive) == 0) return f.get();
  return nullptr;
}

Field& DataSet::fieldByName(const QString& name) const {
  if (Field* f = findField(name)) return *f;
  const QString text = QStringLiteral("Field '%1' not found").arg(name);
  throw DbError(m_name.isEmpty() ? text : m_name + QStringLiteral(": ") + text, DbError::Kind::FieldNotFound);
}

QList<Field*> DataSet::fields() const {
  QList<Field*> out;
  for (const auto& f : m_fields) out << f.get();
  return out;
}

void DataSet::buildFields(const QList<FieldDef>& stored, const QList<FieldDef>& calculated) {
  m_fields.clear();
  m_storedCount = static_cast<int>(stored.size());
  m_calcCount = static_cast<int>(calculated.size());
  int slot = 0;
  for (const FieldDef& d : stored) m_fields.push_back(std::make_unique<Field>(*this, d, slot++));
  slot = 0;
  for (FieldDef d : calculated) {
    d.calculated = true;
    m_fields.push_back(std::make_unique<Field>(*this, d, slot++));
  }
  m_record = QVector<QVariant>(m_storedCount);
  m_changed = QVector<bool>(m_storedCount, false);
  m_calc = QVector<QVariant>(m_calcCount);
}

void DataSet::checkActive() const {
  if (!active()) throw DbError(QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(m_name), DbError::Kind::State);
}

void DataSet::checkCanModify() const {
  if (!canModify()) throw DbError(QStringLiteral("%1: Cannot modify a read-only dataset").arg(m_name), DbError::Kind::State);
}

// ---- open / close -------------------------------------------------------

void DataSet::open() {
  if (active()) return;
  Database& db = requireDatabase();
  Database::ReadScope scope(db);
  m_pos = -1;
  m_bof = m_eof = true;
  m_modified = false;
  try {
    doOpen();  // throws before the state changes
  } catch (...) {
    // A dataset that did not open holds no database it is not attached to: the
    // session may close that one (a new folder for the alias), and the next
    // open finds the alias's database again.
    if (!m_databaseName.isEmpty()) m_database = nullptr;
    throw;
  }
  db.attach(this);
  m_state = DataSetState::Browse;
  m_pos = m_keys.isEmpty() ? -1 : 0;
  m_bof = true;
  m_eof = m_keys.isEmpty();
  makeCurrent();
  notifyState();
  runEvent(afterOpen);
  runEvent(afterScroll);
}

void DataSet::close() {
  if (!active()) return;
  runEvent(beforeClose);
  if (m_state == DataSetState::Edit || m_state == DataSetState::Insert) cancel();
  doClose();
  if (m_database) m_database->detach(this);
  if (!m_databaseName.isEmpty()) m_database = nullptr;
  m_state = DataSetState::Inactive;
  m_keys.clear();
  m_rows.clear();
  m_pos = -1;
  m_bof = m_eof = true;
  m_fields.clear();
  m_record.clear();
  m_calc.clear();
  notifyState();
  runEvent(afterClose);
}

void DataSet::databaseGone() noexcept {
  // Runs while the database closes: nothing is read, nothing may escape.
  try {
    doClose();  // prepared statements go before their connection
  } catch (...) {
  }
  m_state = DataSetState::Inactive;
  m_keys.clear();
  m_rows.clear();
  m_fields.clear();
  m_pos = -1;
  m_database = nullptr;
  try {
    notifyState();
  } catch (...) {
  }
}

// ---- rows and the current record ---------------------------------------

void DataSet::setRows(QVector<qint64> keys, QVector<QVector<QVariant>> rows) {
  m_keys = std::move(keys);
  rows.resize(m_keys.size());
  m_rows = std::move(rows);
  m_fetchedRows = 0;
  m_keysVersion = m_rowsVersion = tracksChanges() ? changeCount() : 0;
}

void DataSet::noteFetched() {
  if (++m_fetchedRows <= RowCacheLimit) return;
  for (int i = 0; i < m_rows.size(); ++i)
    if (i != m_pos && !m_rows[i].isEmpty()) m_rows[i] = QVector<QVariant>();
  m_fetchedRows = 1;
}

void DataSet::dropStaleRows() {
  for (QVector<QVariant>& row : m_rows) row = QVector<QVariant>();
  m_fetchedRows = 0;
}

bool DataSet::rangeIsCurrent() { return tracksChanges() && m_keysVersion == changeCount(); }

bool DataSet::repositionAfterWrite(qint64, bool, const QVector<bool>&) { return false; }

bool DataSet::removeAfterDelete(int) { return false; }

int DataSet::positionOf(qint64 key) const { return static_cast<int>(m_keys.indexOf(key)); }

void DataSet::makeCurrent() {
  if (m_database) m_database->touchRead();
  if (tracksChanges() && m_pos >= 0 && m_pos < m_keys.size()) {
    const quint64 now = changeCount();
    if (now != m_rowsVersion) {
      // Changed since it was read (by this program elsewhere or by another
      // workstation): show it as it is stored now.
      const qint64 key = m_keys[m_pos];
      dropStaleRows();
      m_rowsVersion = now;
      const int pos = positionOf(key);
      if (pos >= 0) m_pos = pos;
      else m_pos = m_keys.isEmpty() ? -1 : qMin(m_pos, static_cast<int>(m_keys.size()) - 1);
      if (m_keys.isEmpty()) m_bof = m_eof = true;
    }
  }
  if (m_pos >= 0 && m_pos < m_keys.size()) {
    if (m_rows[m_pos].isEmpty()) {
      std::optional<QVector<QVariant>> row = fetchRow(m_keys[m_pos]);
      if (!row) {  // removed by another user since the range was read
        const int pos = m_pos;
        loadRows();
        m_pos = m_keys.isEmpty() ? -1 : qMin(pos, static_cast<int>(m_keys.size()) - 1);
        if (m_pos >= 0 && m_rows[m_pos].isEmpty()) {
          row = fetchRow(m_keys[m_pos]);
          m_rows[m_pos] = row ? *row : QVector<QVariant>(m_storedCount);
        }
      } else {
        m_rows[m_pos] = *row;
        noteFetched();
      }
    }
    m_record = m_pos >= 0 ? m_rows[m_pos] : QVector<QVariant>(m_storedCount);
  } else {
    m_record = QVector<QVariant>(m_storedCount);
  }
  if (m_record.size() != m_storedCount) m_record.resize(m_storedCount);
  m_changed.fill(false, m_storedCount);
  m_modified = false;
  computeCalcFields();
  notifyRecord(nullptr);
}

void DataSet::computeCalcFields() {
  if (m_calcCount == 0 && !onCalcFields) return;
  if (m_calcGroup.isEmpty() && m_ownCalcGroup.isEmpty()) m_ownCalcGroup = QStringLiteral("@%1").arg(quintptr(this));
  const QString& group = m_calcGroup.isEmpty() ? m_ownCalcGroup : m_calcGroup;
  if (runningCalcs().contains(group)) return;  // a calculation in progress: no re-trigger
  m_calc.fill(QVariant(), m_calcCount);
  if (!onCalcFields) return;
  const DataSetState before = m_state;
  runningCalcs().insert(group);
  m_state = DataSetState::CalcFields;
  m_lastCalcError.clear();
  try {
    onCalcFields(*this);
  } catch (const std::exception& e) {
    // The record is shown without its calculated values; the handler has
    // reported what it wanted to report.
    m_lastCalcError = QString::fromUtf8(e.what());
    m_calc.fill(QVariant(), m_calcCount);
  } catch (...) {
    m_lastCalcError = QStringLiteral("onbekende fout");
    m_calc.fill(QVariant(), m_calcCount);
  }
  if (m_state == DataSetState::CalcFields) m_state = before;
  runningCalcs().remove(group);
}

QVariant DataSet::fieldValue(const Field& field) const {
  if (!active()) return QVariant();
  if (field.isCalculated()) return field.slot() < m_calc.size() ? m_calc[field.slot()] : QVariant();
  return field.slot() < m_record.size() ? m_record[field.slot()] : QVariant();
}

void DataSet::setRawFieldValue(Field& field, const QVariant& storage) {
  if (field.isCalculated()) {
    m_calc[field.slot()] = storage;
  } else {
    m_record[field.slot()] = storage;
    m_changed[field.slot()] = true;
  }
}

void DataSet::setFieldValue(Field& field, const QVariant& storage) {
  checkActive();
  if (field.isCalculated()) {
    // Calculated values are not stored: they may be set in any state.
    m_calc[field.slot()] = storage;
    if (m_state != DataSetState::CalcFields) notifyRecord(&field);
    return;
  }
  if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
    throw DbError(QStringLiteral("%1: Dataset not in edit or insert mode").arg(m_name), DbError::Kind::State);
  if (field.readOnly())
    throw DbError(QStringLiteral("Field '%1' cannot be modified").arg(field.name()), DbError::Kind::State);
  const int slot = field.slot();
  if (field.m_validating) {  // assigned inside its own validation: replaces the pending value
    m_record[slot] = storage;
    return;
  }
  const FieldDef& def = field.def();
  if (!storage.isNull() && (def.minValue || def.maxValue)) {
    double v = storage.toDouble();
    if (field.type() == FieldType::Currency) v = Currency::fromRaw(storage.toLongLong()).toDouble();
    if ((def.minValue && v < *def.minValue) || (def.maxValue && v > *def.maxValue))
      throw DbError(QStringLiteral("%1 is geen geldige waarde voor veld '%2'. Toegestaan is %3 tot en met %4.")
                        .arg(FormatFloat(QString(), v), field.name(),
                             def.minValue ? FormatFloat(QString(), *def.minValue) : QStringLiteral("..."),
                             def.maxValue ? FormatFloat(QString(), *def.maxValue) : QStringLiteral("...")),
                    DbError::Kind::InvalidValue);
  }
  const QVariant old = m_record[slot];
  m_record[slot] = storage;
  if (field.onValidate) {
    field.m_validating = true;
    try {
      field.onValidate(field);
    } catch (...) {
      field.m_validating = false;
      m_record[slot] = old;
      throw;
    }
    field.m_validating = false;
  }
  m_changed[slot] = true;
  m_modified = true;
  if (field.onChange) field.onChange(field);
  if (m_autoCalcFields) computeCalcFields();
  notifyRecord(&field);
}

// ---- navigation ---------------------------------------------------------

void DataSet::scrolled() {
  makeCurrent();
  runEvent(afterScroll);
}

void DataSet::first() {
  Database::ReadScope scope(requireDatabase());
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
    m_eof = moved < distance;
  } else if (distance < 0) {
    const int target = qMax(m_pos + distance, 0);
    moved = target - m_pos;
    m_pos = target;
    m_eof = false;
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
    if (options.partialKey && (fs[i]->type() == FieldType::String || fs[i]->type() == FieldType::Memo))
      stored << (values[i].isNull() ? QVariant() : QVariant(values[i].toString()));
    else
      stored << fs[i]->toStorage(values[i]);
  }
  std::optional<qint64> key = findRow(fs, stored, options);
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

std::optional<qint64> DataSet::findRow(const QList<Field*>& fs, const QVariantList& values, LocateOptions options) {
  for (int r = 0; r < m_keys.size(); ++r) {
    std::optional<QVector<QVariant>> fetched;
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

// ---- editing ------------------------------------------------------------

void DataSet::checkBrowseMode() {
  checkActive();
  notifyCheckBrowseMode();
  if (m_state == DataSetState::Edit || m_state == DataSetState::Insert) {
    notifyUpdateData();
    if (m_modified)
      post();
    else
      cancel();
  }
}

void DataSet::edit() {
  checkActive();
  if (m_state == DataSetState::Edit || m_state == DataSetState::Insert) return;
  if (m_keys.isEmpty()) {
    insert();
    return;
  }
  checkCanModify();
  runEvent(beforeEdit);
  // Start from the record as it is stored now (another user may have changed it).
  std::optional<QVector<QVariant>> row = fetchRow(m_keys[m_pos]);
  if (!row) {
    reloadAndPosition(std::nullopt, m_pos);
    throw DbError(QStringLiteral("%1: het record is intussen door een andere gebruiker verwijderd.").arg(m_name));
  }
  m_rows[m_pos] = *row;
  m_record = *row;
  m_saved = m_record;
  m_changed.fill(false, m_storedCount);
  m_modified = false;
  m_state = DataSetState::Edit;
  computeCalcFields();
  notifyState();
  notifyRecord(nullptr);
  runEvent(afterEdit);
}

void DataSet::insert() {
  checkBrowseMode();
  checkCanModify();
  runEvent(beforeInsert);
  m_saved = m_record;
  m_record = QVector<QVariant>(m_storedCount);
  m_changed.fill(false, m_storedCount);
  m_state = DataSetState::Insert;
  try {
    initNewRecord();
    runEvent(onNewRecord);
  } catch (...) {
    m_state = DataSetState::Browse;
    makeCurrent();
    notifyState();
    throw;
  }
  m_modified = false;
  computeCalcFields();
  notifyState();
  notifyRecord(nullptr);
  runEvent(afterInsert);
  runEvent(afterScroll);
}

void DataSet::append() {
  // The order of the index decides where the record shows after its post.
  insert();
}

void DataSet::post() {
  checkActive();
  if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
    throw DbError(QStringLiteral("%1: Dataset not in edit or insert mode").arg(m_name), DbError::Kind::State);
  notifyUpdateData();
  runEvent(beforePost);
  Database& db = requireDatabase();
  qint64 key = currentKey();
  const bool inserting = m_state == DataSetState::Insert;
  const bool wrote = inserting || m_changed.contains(true);
  // Keys still as read: this write alone changes them.
  const bool keysCurrent = rangeIsCurrent();
  const quint64 foreignBefore = db.foreignChanges();
  if (wrote) {
    // Its own transaction, or a part of the user's action that is running.
    try {
      Transaction tx(db, QStringLiteral("Opslaan %1").arg(m_name));
      if (inserting)
        key = doInsert(m_record);
      else
        doUpdate(key, m_record, m_changed);
      db.noteWrite();
      tx.commit();
    } catch (const DbError& e) {
      if (e.kind() != DbError::Kind::Conflict) throw;
      // Nothing was written: the record is shown as it is stored now.
      m_state = DataSetState::Browse;
      if (m_pos >= 0 && m_pos < m_rows.size()) m_rows[m_pos] = QVector<QVariant>();
      try {
        makeCurrent();
      } catch (const std::exception&) {
        // The message below says what matters; the next move reads again.
      }
      notifyState();
      throw;
    }
  }
  m_state = DataSetState::Browse;
  // From here the save is committed: whatever reading it back does, it is
  // reported as saved (a failure to save would make the user save it twice).
  try {
  db.touchRead();  // another workstation's commit since the keys were read?
  if (wrote && keysCurrent && db.foreignChanges() == foreignBefore && repositionAfterWrite(key, inserting, m_changed)) {
    m_keysVersion = m_rowsVersion = changeCount();
    m_bof = m_eof = false;
    makeCurrent();
  } else {
    reloadAndPosition(key, m_pos);
  }
  } catch (const std::exception&) {
    shownAsWritten(key);
  }
  notifyState();
  runEvent(afterPost);
}

// A committed row that could not be read back: shown with the values written,
// and read again the next time it is shown.
void DataSet::shownAsWritten(qint64 key) {
  int pos = positionOf(key);
  if (pos < 0) {
    pos = qBound(0, m_pos < 0 ? 0 : m_pos, static_cast<int>(m_keys.size()));
    m_keys.insert(pos, key);
    m_rows.insert(pos, m_record);
  } else {
    m_rows[pos] = m_record;
  }
  m_pos = pos;
  m_bof = m_eof = false;
  m_keysVersion = m_rowsVersion = ~quint64(0);
  m_changed.fill(false, m_storedCount);
  m_modified = false;
}

void DataSet::cancel() {
  checkActive();
  if (m_state != DataSetState::Edit && m_state != DataSetState::Insert) return;
  runEvent(beforeCancel);
  const bool wasInsert = m_state == DataSetState::Insert;
  m_state = DataSetState::Browse;
  if (!wasInsert && m_pos >= 0) m_rows[m_pos] = m_saved;
  makeCurrent();
  notifyState();
  runEvent(afterCancel);
}

void DataSet::deleteRecord() {
  checkActive();
  if (m_state == DataSetState::Insert) {
    cancel();
    return;
  }
  if (m_keys.isEmpty())
    throw DbError(QStringLiteral("%1: Cannot perform this operation on an empty dataset").arg(m_name), DbError::Kind::State);
  checkCanModify();
  notifyCheckBrowseMode();
  runEvent(beforeDelete);
  Database& db = requireDatabase();
  const qint64 key = currentKey();
  const bool keysCurrent = rangeIsCurrent();
  const quint64 foreignBefore = db.foreignChanges();
  {
    Transaction tx(db, QStringLiteral("Verwijderen %1").arg(m_name));
    doDelete(key);
    db.noteWrite();
    tx.commit();
  }
  const int pos = m_pos;
  m_state = DataSetState::Browse;
  db.touchRead();
  if (keysCurrent && db.foreignChanges() == foreignBefore && removeAfterDelete(pos)) {
    m_keysVersion = m_rowsVersion = changeCount();
    const int count = static_cast<int>(m_keys.size());
    m_pos = count == 0 ? -1 : qMin(pos, count - 1);
    m_bof = m_eof = count == 0;
    makeCurrent();
  } else {
    reloadAndPosition(std::nullopt, pos);
  }
  notifyState();
  runEvent(afterDelete);
  runEvent(afterScroll);
}

void DataSet::refresh() {
  checkBrowseMode();
  Database& db = requireDatabase();
  Database::ReadScope scope(db);
  db.touchRead();
  // Nothing changed since the range was read: the record is shown again
  // (with its calculated fields), without reading anything.
  if (rangeIsCurrent())
    makeCurrent();
  else
    reloadAndPosition(currentKey() ? std::optional<qint64>(currentKey()) : std::nullopt, m_pos);
  runEvent(afterRefresh);
}

void DataSet::flushBuffers() { checkActive(); }

void DataSet::reloadAndPosition(std::optional<qint64> key, int fallbackPos) {
  loadRows();
  const int count = static_cast<int>(m_keys.size());
  int pos = key ? positionOf(*key) : -1;
  if (pos < 0) pos = count == 0 ? -1 : qBound(0, fallbackPos, count - 1);
  m_pos = pos;
  m_bof = m_eof = count == 0;
  makeCurrent();
}

void DataSet::rereadAfterRollback() {
  if (m_state != DataSetState::Browse) return;
  try {
    reloadAndPosition(currentKey() ? std::optional<qint64>(currentKey()) : std::nullopt, m_pos);
  } catch (const DbError&) {
    // The next move reads again.
  }
}

qint64 DataSet::doInsert(const QVector<QVariant>&) {
  checkCanModify();
  throw DbError(QStringLiteral("%1: Cannot modify a read-only dataset").arg(m_name), DbError::Kind::State);
}

void DataSet::doUpdate(qint64, const QVector<QVariant>&, const QVector<bool>&) { doInsert({}); }
void DataSet::doDelete(qint64) { doInsert({}); }

// ---- notifications --------------------------------------------------------

void DataSet::notifyState() {
  const QList<DataSource*> sources = m_sources;
  for (DataSource* s : sources) s->notifyState();
}

void DataSet::notifyRecord(Field* field) {
  const QList<DataSource*> sources = m_sources;
  for (DataSource* s : sources) s->notifyRecord(field);
}

void DataSet::notifyCheckBrowseMode() {
  const QList<DataSource*> sources = m_sources;
  for (DataSource* s : sources) s->notifyCheckBrowseMode();
}

void DataSet::notifyUpdateData() {
  const QList<DataSource*> sources = m_sources;
  for (DataSource* s : sources) s->notifyUpdateData();
}

QVector<QVariant> DataSet::bufferedRow(int index) {
  if (index < 0 || index >= m_keys.size()) return {};
  if (index < m_rows.size() && !m_rows[index].isEmpty()) return m_rows[index];
  return fetchRow(m_keys[index]).value_or(QVector<QVariant>());
}

}  // namespace zelvo::db

#include "platform/db/dataset.h"

#include <QSet>
#include <optional>
#include <atomic>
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
  auto it = m_fieldIndex.constFind(name);
  if (it == m_fieldIndex.cend()) {
    // Names in another case: the folded names, made at the first need.
    if (m_foldedFieldIndex.isEmpty())
      for (int i = 0; i < static_cast<int>(m_fields.size()); ++i) {
        const QString folded = m_fields[static_cast<std::size_t>(i)]->name().toCaseFolded();
        if (!m_foldedFieldIndex.contains(folded)) m_foldedFieldIndex.insert(folded, i);
      }
    it = m_foldedFieldIndex.constFind(name.toCaseFolded());
    if (it == m_foldedFieldIndex.cend()) return nullptr;
  }
  return m_fields[static_cast<std::size_t>(it.value())].get();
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
  rebuildFieldIndex();
}

void DataSet::clearFields() {
  m_fields.clear();
  rebuildFieldIndex();
}

void DataSet::rebuildFieldIndex() {
  m_fieldIndex.clear();
  m_foldedFieldIndex.clear();
  for (int i = 0; i < static_cast<int>(m_fields.size()); ++i) {
    const QString& name = m_fields[static_cast<std::size_t>(i)]->name();
    if (!m_fieldIndex.contains(name)) m_fieldIndex.insert(name, i);  // the first of a name
  }
  static std::atomic<quint64> builds{0};
  m_fieldsVersion = ++builds;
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
  // A table reads its keys and rows in several statements, which must show
  // one moment; a query reads its whole result in one statement, which is
  // one moment by itself (opened once per client of an import, it does not
  // begin and end a read transaction around it each time).
  std::optional<Database::ReadScope> scope;
  if (tracksChanges()) scope.emplace(db);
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
  clearFields();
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
  clearFields();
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
  m_keysVersion = tracksChanges() ? keyChangeCount() : 0;
  m_rowsVersion = tracksChanges() ? changeCount() : 0;
}

void DataSet::noteFetched() {
  if (++m_fetchedRows <= RowCacheLimit) return;
  for (int i = 0; i < m_rows.size(); ++i)
    if (i != m_pos && !m_rows[i].isEmpty()) m_rows[i] = QVector<QVariant>();
  m_fetchedRows = 1;
}

void DataSet::dropStaleRows() {
  for (QVector<QVariant>& row : m_rows)
    if (!row.isEmpty()) row = QVector<QVariant>();  // most of a large range was never fetched
  m_fetchedRows = 0;
}

bool DataSet::rangeIsCurrent() { return tracksChanges() && m_keysVersion == keyChangeCount(); }

bool DataSet::rowsAreCurrent() { return rangeIsCurrent() && m_rowsVersion == changeCount(); }

bool DataSet::repositionAfterWrite(qint64, bool, const QVector<bool>&) { return false; }

bool DataSet::removeAfterDelete(int) { return false; }

int DataSet::positionOf(qint64 key) const { return static_cast<int>(m_keys.indexOf(key)); }

void DataSet::makeCurrent() {
  // A dataset whose rows cannot go stale (a query's result, held whole) reads
  // nothing here; a read of another dataset begins the snapshot itself.
  if (m_database && tracksChanges()) m_database->touchRead();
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

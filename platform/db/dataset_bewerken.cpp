// Editing a dataset's current record: edit, insert, append, post, cancel, delete, and the re-reads after a write or a rollback.
#include "platform/db/dataset.h"

#include <QSet>
#include <QtGlobal>

#include "platform/core/formatsettings.h"
#include "platform/db/database.h"
#include "platform/db/datasource.h"
#include "platform/db/session.h"
#include "platform/db/transaction.h"

namespace zelvo::db {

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

void DataSet::catchUpIfStale() {
  // Rows held that are known to be stale (a detail that did not follow its
  // master, a row that could not be read back): read them again first, so
  // that the record changed is the one the table shows now.
  if (tracksChanges() && m_rowsVersion == ~quint64(0)) makeCurrent();
}

void DataSet::edit() {
  checkActive();
  if (m_state == DataSetState::Edit || m_state == DataSetState::Insert) return;
  catchUpIfStale();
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
  // Keys still as read: this write alone changes them. After another
  // workstation's commit they still are when nobody added or removed a row
  // (its edits of fields do not change the keys); the rows buffered are read
  // again then.
  quint64 foreignBefore = 0;
  bool keysCurrent = false;
  bool rowsStale = false;
  {
    // One read transaction for the look and the key set's count; the write
    // below ends it before it takes the write lock.
    Database::ReadScope scope(db);
    if (wrote && tracksChanges()) db.touchRead();  // another workstation's commit since the last look?
    foreignBefore = db.foreignChanges();
    keysCurrent = rangeIsCurrent();
    rowsStale = keysCurrent && !rowsAreCurrent();  // fields changed elsewhere, no row added or removed
    if (wrote && !keysCurrent && tracksChanges() && m_keysVersion != ~quint64(0) && keySetUnchanged())
      keysCurrent = rowsStale = true;
  }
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
  // Reading it back, the detail tables that follow it and the calculation
  // they start read one moment of the database, in one read transaction.
  Database::ReadScope scope(db);
  db.touchRead();  // another workstation's commit since the keys were read?
  if (rowsStale && db.foreignChanges() == foreignBefore) dropStaleRows();
  if (wrote && keysCurrent && db.foreignChanges() == foreignBefore && repositionAfterWrite(key, inserting, m_changed)) {
    m_keysVersion = keyChangeCount();
    m_rowsVersion = changeCount();
    m_bof = m_eof = false;
    makeCurrent();
  } else {
    reloadAndPosition(key, m_pos);
  }
  } catch (...) {
    shownAsWritten(key);
    reportAfterCommit(*this, std::current_exception());
  }
  afterCommit([this] { notifyState(); });
  afterCommit([this] { runEvent(afterPost); });
}

namespace {
DataSet::AfterCommitReporter& afterCommitReporter() {
  static DataSet::AfterCommitReporter reporter;
  return reporter;
}
}  // namespace

void DataSet::setAfterCommitReporter(AfterCommitReporter reporter) { afterCommitReporter() = std::move(reporter); }

void DataSet::reportAfterCommit(const DataSet& dataSet, std::exception_ptr failure) noexcept {
  try {
    if (const AfterCommitReporter& report = afterCommitReporter()) {
      report(dataSet, failure);
      return;
    }
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& e) {
      qWarning("%s: opgeslagen, daarna mislukt: %s", qUtf8Printable(dataSet.name()), e.what());
    } catch (...) {
      qWarning("%s: opgeslagen, daarna mislukt", qUtf8Printable(dataSet.name()));
    }
  } catch (...) {
    // A reporter that fails itself: the save still stands.
  }
}

void DataSet::afterCommit(const std::function<void()>& step) noexcept {
  try {
    step();
  } catch (...) {
    reportAfterCommit(*this, std::current_exception());
  }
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
  catchUpIfStale();
  if (m_keys.isEmpty())
    throw DbError(QStringLiteral("%1: Cannot perform this operation on an empty dataset").arg(m_name), DbError::Kind::State);
  checkCanModify();
  notifyCheckBrowseMode();
  runEvent(beforeDelete);
  Database& db = requireDatabase();
  const qint64 key = currentKey();
  const bool keysCurrent = rangeIsCurrent();
  const bool rowsCurrent = rowsAreCurrent();
  const quint64 foreignBefore = db.foreignChanges();
  {
    Transaction tx(db, QStringLiteral("Verwijderen %1").arg(m_name));
    doDelete(key);
    db.noteWrite();
    tx.commit();
  }
  const int pos = m_pos;
  m_state = DataSetState::Browse;
  // Committed: what fails from here is reported on its own, the delete stands.
  afterCommit([&] {
    try {
      Database::ReadScope scope(db);  // the re-read in one read transaction
      db.touchRead();
      if (keysCurrent && db.foreignChanges() == foreignBefore && removeAfterDelete(pos)) {
        if (!rowsCurrent) dropStaleRows();
        m_keysVersion = keyChangeCount();
        m_rowsVersion = changeCount();
        const int count = static_cast<int>(m_keys.size());
        m_pos = count == 0 ? -1 : qMin(pos, count - 1);
        m_bof = m_eof = count == 0;
        makeCurrent();
      } else {
        reloadAndPosition(std::nullopt, pos);
      }
    } catch (...) {
      m_keysVersion = m_rowsVersion = ~quint64(0);  // read again when shown next
      throw;
    }
  });
  afterCommit([this] { notifyState(); });
  afterCommit([this] { runEvent(afterDelete); });
  afterCommit([this] { runEvent(afterScroll); });
}

void DataSet::refresh() {
  checkBrowseMode();
  Database& db = requireDatabase();
  Database::ReadScope scope(db);
  db.touchRead();
  // Nothing changed since the range was read: the record is shown again
  // (with its calculated fields), without reading anything.
  if (rowsAreCurrent())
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

}  // namespace zelvo::db

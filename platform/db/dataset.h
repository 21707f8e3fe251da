#pragma once
// The cursor that tables and queries share: state, fields, the buffered rows
// of the current range, navigation, editing and the events the data module
// hangs its rules on.
//
// Rows are buffered as their keys (SQLite row ids) in order; a row's values are
// fetched when it first becomes current, or all at once where the subclass
// reads whole rows (a detail table's few rows per client).
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/db/dberror.h"
#include "platform/db/field.h"
#include "platform/db/schema.h"

namespace zelvo::db {

class Database;
class DataSource;

enum class DataSetState { Inactive, Browse, Edit, Insert, SetKey, CalcFields };
// "Niet Actief", "Bladeren", "Wijzigen", "Invoegen", "Niet Actief", "Calc"
QString stateText(DataSetState state);

struct LocateOptions {
  bool caseInsensitive = false;
  bool partialKey = false;  // text fields: the value is a prefix
};

class DataSet {
public:
  using Event = std::function<void(DataSet&)>;

  explicit DataSet(const QString& name = {});
  virtual ~DataSet();
  DataSet(const DataSet&) = delete;
  DataSet& operator=(const DataSet&) = delete;

  const QString& name() const { return m_name; }
  void setName(const QString& name) { m_name = name; }

  // The database: an alias resolved through the session when the dataset
  // opens, or a database given directly.
  const QString& databaseName() const { return m_databaseName; }
  void setDatabaseName(const QString& alias);
  void setDatabase(Database* database);
  Database* database() const { return m_database; }

  // Declared fields (persistent and calculated). Without declared fields a
  // table shows all its stored columns.
  void setFieldDefs(const QList<FieldDef>& defs);
  void addFieldDef(const FieldDef& def);
  const QList<FieldDef>& fieldDefs() const { return m_fieldDefs; }
  int fieldCount() const { return static_cast<int>(m_fields.size()); }
  Field& field(int index) const { return *m_fields.at(index); }
  Field* findField(const QString& name) const;
  // Changes whenever the fields are built anew (an open, a change of
  // definitions); never the same for two builds, also of other datasets. A
  // field found by name stays the same field while it stays the same.
  quint64 fieldsVersion() const { return m_fieldsVersion; }
  Field& fieldByName(const QString& name) const;  // DbError "Field '...' not found"
  QList<Field*> fields() const;

  // State.
  DataSetState state() const { return m_state; }
  bool active() const { return m_state != DataSetState::Inactive; }
  void open();
  void close();
  void setActive(bool on) { on ? open() : close(); }
  bool readOnly() const { return m_readOnly; }
  void setReadOnly(bool on) { m_readOnly = on; }
  virtual bool canModify() const { return !m_readOnly; }
  bool autoCalcFields() const { return m_autoCalcFields; }
  void setAutoCalcFields(bool on) { m_autoCalcFields = on; }
  // Datasets that share a group (e.g. two tables bound to one calculation
  // handler) never compute calculated fields inside each other's calculation.
  void setCalcGroup(const QString& group) { m_calcGroup = group; }
  const QString& calcGroup() const { return m_calcGroup; }

  // Navigation. Each move first posts a pending edit (or cancels an untouched
  // insert), as do refresh and the searches.
  void first();
  void last();
  void next();
  void prior();
  int moveBy(int distance);
  bool bof() const { return m_bof; }
  bool eof() const { return m_eof; }
  bool isEmpty() const { return m_keys.isEmpty() && m_state != DataSetState::Insert; }
  int recordCount() const { return static_cast<int>(m_keys.size()); }
  int recNo() const { return m_pos + 1; }  // 1-based; 0 when empty
  bool locate(const QString& fieldNames, const QVariantList& values, LocateOptions options = {});
  bool locate(const QString& fieldName, const QVariant& value, LocateOptions options = {}) {
    return locate(fieldName, QVariantList{value}, options);
  }

  // Editing.
  void edit();
  void insert();
  void append();
  void post();
  void cancel();
  void deleteRecord();
  // Re-reads the range and stays on the current record where it still exists.
  void refresh();
  void checkBrowseMode();
  bool modified() const { return m_modified; }
  // The old engine's call to write buffered changes to disk. Posts are written
  // through (and committed) at once, so this only checks the dataset is open.
  void flushBuffers();

  // Events.
  Event onNewRecord, beforeInsert, afterInsert, beforeEdit, afterEdit, beforePost, afterPost, beforeCancel,
      afterCancel, beforeDelete, afterDelete, afterScroll, afterOpen, beforeClose, afterClose, afterRefresh,
      onCalcFields;
  // The last failure of the calculated-fields event (it never escapes a read:
  // a failed calculation leaves its fields cleared).
  const QString& lastCalcError() const { return m_lastCalcError; }

  // A read-only view of the buffered range, for grids that show every row
  // without moving the cursor: the row keys in order, and a row's stored
  // values (fetched when not buffered yet; no event runs, nothing is posted).
  const QVector<qint64>& bufferedKeys() const { return m_keys; }
  QVector<QVariant> bufferedRow(int index);

  // A save or delete whose commit succeeded stands, whatever fails after it
  // (reading it back, the state and after-post events, the re-reads and
  // calculations they start): post() and deleteRecord() return normally and
  // the failure goes to this reporter, which says what failed in its own
  // words (the program shows it; an abort, already reported, shows nothing).
  // Without one it is written to the log.
  using AfterCommitReporter = std::function<void(const DataSet&, std::exception_ptr)>;
  static void setAfterCommitReporter(AfterCommitReporter reporter);
  static void reportAfterCommit(const DataSet& dataSet, std::exception_ptr failure) noexcept;

  // Used by fields and the database.
  QVariant fieldValue(const Field& field) const;
  void setFieldValue(Field& field, const QVariant& storage);
  void databaseGone() noexcept;
  void rereadAfterRollback();

protected:
  friend class DataSource;

  // Subclass hooks.
  virtual void doOpen() = 0;   // build the fields (buildFields) and load the rows (setRows)
  virtual void doClose() {}
  virtual void loadRows() = 0;  // re-read the current range (setRows)
  // The stored values of a row, or nothing when it is gone.
  virtual std::optional<QVector<QVariant>> fetchRow(qint64 key) = 0;
  virtual qint64 doInsert(const QVector<QVariant>& values);
  virtual void doUpdate(qint64 key, const QVector<QVariant>& values, const QVector<bool>& changed);
  virtual void doDelete(qint64 key);
  virtual void initNewRecord() {}
  // The key of the first row where the fields have the values, or nothing.
  virtual std::optional<qint64> findRow(const QList<Field*>& fields, const QVariantList& values, LocateOptions options);
  // Whether what was read can go stale, and the count that says so (see
  // Database::changeCount). A dataset whose count moved re-reads what it
  // shows the next time it shows a record.
  virtual bool tracksChanges() const { return false; }
  virtual quint64 changeCount() { return 0; }
  // The same for the range's keys only (rows added or removed): a range whose
  // key count stands keeps its keys and forgets its rows when the row count
  // moved.
  virtual quint64 keyChangeCount() { return changeCount(); }
  // The buffered rows are stale: forget them (rows are fetched again when
  // they are shown) or read the range again.
  virtual void dropStaleRows();
  // After this dataset's own write of `key`: put the key where the order
  // wants it without reading the range again. False: read the range again.
  virtual bool repositionAfterWrite(qint64 key, bool inserted, const QVector<bool>& changed);
  virtual bool removeAfterDelete(int pos);
  // Whether the range's keys still stand although other workstations
  // committed since they were read (nobody added or removed a row); a table
  // that cannot tell says no and is read again.
  virtual bool keySetUnchanged() { return false; }

  void buildFields(const QList<FieldDef>& stored, const QList<FieldDef>& calculated);
  void clearFields();
  void setRows(QVector<qint64> keys, QVector<QVector<QVariant>> rows);
  int storedFieldCount() const { return m_storedCount; }
  Database& requireDatabase();
  void checkActive() const;
  void checkCanModify() const;
  void setRawFieldValue(Field& field, const QVariant& storage);  // no events: link fields
  // Reload the range, then stand on `key` (or the nearest position) and show it.
  void reloadAndPosition(std::optional<qint64> key, int fallbackPos);
  void makeCurrent();   // load the row at m_pos into the record buffer, compute, notify
  void computeCalcFields();
  void notifyState();
  void notifyRecord(Field* field);
  void notifyCheckBrowseMode();
  void notifyUpdateData();
  void scrolled();
  void runEvent(const Event& event) {
    if (event) event(*this);
  }
  qint64 currentKey() const { return m_pos >= 0 && m_pos < m_keys.size() ? m_keys[m_pos] : 0; }
  int positionOf(qint64 key) const;
  // A row fetched on its own was put in the buffer: the buffer keeps a
  // bounded number of them.
  void noteFetched();
  bool rangeIsCurrent();   // the keys as read still stand
  bool rowsAreCurrent();   // ... and so do the buffered rows
  void shownAsWritten(qint64 key);
  void catchUpIfStale();
  // Runs a step after a commit; a failure goes to the after-commit reporter.
  void afterCommit(const std::function<void()>& step) noexcept;
  void rebuildFieldIndex();

  QString m_name;
  QString m_databaseName;
  Database* m_database = nullptr;
  QList<FieldDef> m_fieldDefs;
  std::vector<std::unique_ptr<Field>> m_fields;
  // The first field of each name, by the name as it is and case-folded.
  QHash<QString, int> m_fieldIndex;
  mutable QHash<QString, int> m_foldedFieldIndex;  // made at the first need
  quint64 m_fieldsVersion = 0;
  int m_storedCount = 0;
  int m_calcCount = 0;

  DataSetState m_state = DataSetState::Inactive;
  bool m_readOnly = false;
  bool m_autoCalcFields = true;
  QString m_calcGroup;
  QString m_ownCalcGroup;  // without a group: a group of its own
  QString m_lastCalcError;

  QVector<qint64> m_keys;
  QVector<QVector<QVariant>> m_rows;  // an empty row: not fetched yet
  int m_fetchedRows = 0;              // rows fetched on their own since the last sweep
  quint64 m_keysVersion = 0;          // keyChangeCount() when the keys were read
  quint64 m_rowsVersion = 0;          // changeCount() when the buffered rows were read
  int m_pos = -1;
  bool m_bof = true;
  bool m_eof = true;
  QVector<QVariant> m_record;  // the current record (the edit buffer while editing)
  QVector<QVariant> m_saved;   // the record as it was before edit, for cancel
  QVector<bool> m_changed;
  QVector<QVariant> m_calc;
  bool m_modified = false;

  QList<DataSource*> m_sources;
};

}  // namespace zelvo::db

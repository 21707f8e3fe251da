#pragma once
// A data source joins a dataset to what shows or follows it: screens (the
// data-aware controls bind to a data source) and detail tables (whose master
// link listens to the master's data source). It passes on the dataset's state
// changes and record changes, and offers auto-edit. Plain callbacks, no event
// loop needed.
#include <QList>
#include <QString>
#include <functional>

namespace zelvo::db {

class DataSet;
class DataSource;
class Field;
enum class DataSetState;

// Something that follows a dataset through a data source.
class DataLink {
public:
  virtual ~DataLink() = default;
  virtual void stateChanged(DataSet&) {}
  // The current record changed: another record, a refresh (field == nullptr),
  // or one field's value.
  virtual void recordChanged(DataSet&, Field*) {}
  // The dataset is about to post or to leave its record: write pending input.
  virtual void updateData(DataSet&) {}
  // The dataset is about to leave its record: detail tables post their edits.
  virtual void checkBrowseMode(DataSet&) {}
  // The data source is being destroyed: forget it.
  virtual void dataSourceGone(DataSource&) {}
};

class DataSource {
public:
  explicit DataSource(const QString& name = {}, DataSet* dataSet = nullptr);
  ~DataSource();
  DataSource(const DataSource&) = delete;
  DataSource& operator=(const DataSource&) = delete;

  const QString& name() const { return m_name; }
  void setName(const QString& name) { m_name = name; }
  DataSet* dataSet() const { return m_dataSet; }
  void setDataSet(DataSet* dataSet);
  bool autoEdit() const { return m_autoEdit; }
  void setAutoEdit(bool on) { m_autoEdit = on; }
  bool enabled() const { return m_enabled; }
  void setEnabled(bool on) { m_enabled = on; }
  DataSetState state() const;

  // What a control calls before it changes a field: puts a browsing dataset
  // into edit when auto-edit is on. Returns whether the dataset can take input.
  bool edit();

  void addLink(DataLink* link);
  void removeLink(DataLink* link);

  // The screens' handlers (`DtSrc_...StateChange`, `...DataChange`).
  std::function<void(DataSource&)> onStateChange;
  std::function<void(DataSource&, Field*)> onDataChange;

private:
  friend class DataSet;
  void notifyState();
  void notifyRecord(Field* field);
  void notifyUpdateData();
  void notifyCheckBrowseMode();
  void dataSetGone() { m_dataSet = nullptr; }

  QString m_name;
  DataSet* m_dataSet = nullptr;
  bool m_autoEdit = true;
  bool m_enabled = true;
  QList<DataLink*> m_links;
};

}  // namespace zelvo::db

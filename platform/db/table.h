#pragma once
// A table component: a cursor over one stored table, with declared fields, a
// named index for its order and key searches, an optional master link (the
// detail shows the rows whose link fields equal the master's current values)
// and an optional filter. Several components may share one stored table; each
// has its own cursor and buffer.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/statement.h"

namespace zelvo::db {

class Table : public DataSet {
public:
  explicit Table(const QString& name = {});
  ~Table() override;

  // "Belplichtige.db", "P_Totalen": matched without regard to case or suffix.
  void setTableName(const QString& tableName);
  const QString& tableName() const { return m_tableName; }
  // The table name and the declared fields of a definition.
  void setTableDef(const TableDef& def);

  // The order: a named index of the table ("Index_Totalen"; a field's name
  // also names the index on that field), index field names ("ID;AANGEVER"),
  // or neither (the primary order). Changing it on an open table keeps the
  // current record.
  void setIndexName(const QString& indexName);
  const QString& indexName() const { return m_indexName; }
  void setIndexFieldNames(const QString& fieldNames);
  const QString& indexFieldNames() const { return m_indexFieldNames; }
  QStringList indexFields();  // the fields of the current order
  QStringList indexNames();   // the table's named indexes
  // Searches the current index for the values of its first fields.
  bool findKey(const QVariantList& values);

  // The filter ("AANGEVER = 1"); applied while filtered is on (the default).
  void setFilter(const QString& expression);
  const QString& filter() const { return m_filter; }
  void setFiltered(bool on);
  bool filtered() const { return m_filtered; }

  // The master link: the detail follows the master data source's current
  // record on the master fields ("ID"), re-reads only when their values
  // change, and fills its link fields on insert. The detail's link fields have
  // the master fields' names unless set otherwise. Setting the link on an open
  // table positions it on the current master record.
  void setMasterSource(DataSource* source);
  DataSource* masterSource() const { return m_masterSource; }
  // Makes this table the last of its master's followers, keeping its link
  // and its rows (a record change reaches it after every other follower).
  void followMasterLast();
  // While following is suspended the table does not read the rows of each
  // master record it is shown: it only takes note that what it holds is
  // stale, so that whatever reads it next (a move, a refresh, a search, a
  // post) reads the rows of the master's record then. A pending edit of the
  // table is still posted or cancelled when the master moves on. For a run
  // that goes through many master records and uses few of the detail tables.
  void setFollowingSuspended(bool on);
  bool followingSuspended() const { return m_followingSuspended; }
  void setMasterFields(const QString& fieldNames);
  const QString& masterFields() const { return m_masterFields; }
  void setDetailFields(const QString& fieldNames);

protected:
  void doOpen() override;
  void doClose() override;
  void loadRows() override;
  std::optional<QVector<QVariant>> fetchRow(qint64 key) override;
  qint64 doInsert(const QVector<QVariant>& values) override;
  void doUpdate(qint64 key, const QVector<QVariant>& values, const QVector<bool>& changed) override;
  void doDelete(qint64 key) override;
  void initNewRecord() override;
  std::optional<qint64> findRow(const QList<Field*>& fields, const QVariantList& values, LocateOptions options) override;
  bool tracksChanges() const override { return true; }
  quint64 changeCount() override;
  quint64 keyChangeCount() override;
  void dropStaleRows() override;
  bool repositionAfterWrite(qint64 key, bool inserted, const QVector<bool>& changed) override;
  bool removeAfterDelete(int pos) override;
  bool keySetUnchanged() override;

private:
  class MasterLink : public DataLink {
  public:
    explicit MasterLink(Table& table) : m_table(table) {}
    void stateChanged(DataSet&) override { m_table.masterChanged(false); }
    void recordChanged(DataSet&, Field* field) override;
    void checkBrowseMode(DataSet&) override;
    void dataSourceGone(DataSource&) override {
      m_table.m_masterSource = nullptr;
      m_table.invalidateSql();
    }

  private:
    Table& m_table;
  };

  void rebuildSql();
  void invalidateSql();
  // After a change of order or filter: rebuild the statement and re-read.
  void rangeChanged(bool keepRecord);
  QString orderBy();
  std::optional<QVariantList> orderValues(qint64 key);
  QStringList linkColumns() const;
  bool linkActive() const;
  QVariantList masterValues() const;
  void masterChanged(bool force);
  void bindRange(Statement& query) const;

  QString m_tableName;
  QString m_physical;  // the stored spelling, known once open
  QString m_indexName;
  QString m_indexFieldNames;
  QString m_filter;
  bool m_filtered = true;
  DataSource* m_masterSource = nullptr;
  QString m_masterFields;
  QStringList m_masterFieldList;
  mutable std::vector<int> m_masterFieldIndex;  // the master's field of each, -1 not known yet
  QString m_changeKey;  // the stored name in lower case
  QString m_detailFields;
  MasterLink m_link{*this};

  // Built when the table opens or its order, filter or link changes.
  bool m_sqlReady = false;
  QStringList m_columns;  // stored spelling per stored field slot
  QString m_where;        // link and filter conditions
  QVariantList m_filterValues;
  QString m_rangeSqlRows;  // whole rows
  QString m_rangeSqlKeys;  // keys only
  Statement m_rangeRows;
  Statement m_rangeKeys;
  Statement m_rowQuery;
  QStringList m_orderColumns;  // stored spelling of the order's columns (rowid last, not listed)
  bool m_orderNoCase = false;
  QString m_orderSql;          // SELECT of a row's order columns by row id
  // A large range's count of rows and highest row id when its keys were
  // read: another workstation's insert or delete changes one of them (a new
  // row id is above every one used before).
  struct KeySet {
    qint64 count = -1;  // -1: not known
    qint64 highest = 0;
  };
  KeySet m_keySet;
  std::optional<KeySet> readKeySet();
  void noteInsertedKey(qint64 key);
  bool m_lastLinkActive = false;
  QVariantList m_lastMaster;
  bool m_synced = false;
  bool m_followingSuspended = false;
};

}  // namespace zelvo::db

#pragma once
// The table model of a data grid: the rows of a data source's dataset and the
// columns the grid chose (a field, a title, a width, an alignment). It follows
// the dataset through a data link and writes edited cells to the current
// record through the data source's auto-edit.
#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <exception>
#include <functional>

#include "mainprogram/shell/common/datasetrows.h"
#include "platform/db/datasource.h"

namespace zelvo::db {
class DataSet;
class Field;
}

namespace zelvo::shell {

struct GridColumn {
  QString fieldName;
  QString title;
  int width = 64;
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

class DataSetModel : public QAbstractTableModel {
  Q_OBJECT
public:
  explicit DataSetModel(QObject* parent = nullptr);
  ~DataSetModel() override;

  void setDataSource(db::DataSource* source);
  db::DataSource* dataSource() const { return source_; }
  db::DataSet* dataSet() const;

  void setColumns(const QList<GridColumn>& columns);
  const QList<GridColumn>& columns() const { return columns_; }
  void setColumnWidth(int column, int width);
  // The field of a column; null while the dataset is closed or for a name
  // the dataset does not have.
  db::Field* field(int column) const;

  // The row of the dataset's current record (-1: none).
  int currentRow() const { return rows_.currentRow(); }
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool on) { readOnly_ = on; }
  // Whether the current record's field of a column could take input now or
  // after an auto-edit.
  bool canModify(int column) const;
  // Puts the dataset into edit through the data source; whether it now is.
  bool beginInput();
  // Writes a text to the current record's field of a column; raises as
  // writeFieldText does, after an auto-edit that may itself fail.
  void writeCell(int column, const QString& text);

  // Re-reads the rows; the grid calls it after any change of the dataset.
  void sync();
  // While holdWhile says so (a grid that is not shown), a change of the
  // dataset is not followed: the model shows no rows from the first such
  // change on, and catchUp() reads them again. A hidden grid then costs a
  // client move nothing, and never holds rows the dataset no longer has.
  std::function<bool()> holdWhile;
  void catchUp();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Only for the current record; a refused value is passed to onWriteError
  // (this is called from inside the view's event handling).
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  // After every sync (the grid puts its current cell on the current record).
  std::function<void()> onSynced;
  // A screen's own looks of a cell (Qt::ForegroundRole, Qt::BackgroundRole):
  // an empty value leaves the grid's.
  std::function<QVariant(const QModelIndex& index, int role)> onCellLook;
  // The dataset is about to post or leave the record: the grid writes an
  // open editor's text (may raise).
  std::function<void()> onUpdateData;
  // A value written through setData was refused.
  std::function<void(std::exception_ptr)> onWriteError;

private:
  class Link : public db::DataLink {
  public:
    explicit Link(DataSetModel& model) : model_(model) {}
    void stateChanged(db::DataSet&) override { model_.sync(); }
    void recordChanged(db::DataSet&, db::Field*) override { model_.sync(); }
    void updateData(db::DataSet&) override {
      if (model_.onUpdateData) model_.onUpdateData();
    }
    void dataSourceGone(db::DataSource&) override {
      model_.source_ = nullptr;
      model_.sync();
    }

  private:
    DataSetModel& model_;
  };

  db::DataSource* source_ = nullptr;
  Link link_{*this};
  QList<GridColumn> columns_;
  mutable DataSetRows rows_;
  bool readOnly_ = false;
  bool behind_ = false;
};

}  // namespace zelvo::shell

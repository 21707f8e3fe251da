#include "mainprogram/shell/common/dbgridmodel.h"

#include "mainprogram/shell/common/fieldlink.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"

#include <algorithm>

namespace zelvo::shell {

DataSetModel::DataSetModel(QObject* parent) : QAbstractTableModel(parent) {}

DataSetModel::~DataSetModel() {
  if (source_) source_->removeLink(&link_);
}

void DataSetModel::setDataSource(db::DataSource* source) {
  if (source == source_) return;
  if (source_) source_->removeLink(&link_);
  source_ = source;
  if (source_) source_->addLink(&link_);
  sync();
}

db::DataSet* DataSetModel::dataSet() const { return source_ ? source_->dataSet() : nullptr; }

void DataSetModel::setColumns(const QList<GridColumn>& columns) {
  beginResetModel();
  columns_ = columns;
  rows_.reset(dataSet());
  endResetModel();
  if (onSynced) onSynced();
}

void DataSetModel::setColumnWidth(int column, int width) {
  if (column >= 0 && column < columns_.size()) columns_[column].width = width;
}

db::Field* DataSetModel::field(int column) const {
  db::DataSet* ds = dataSet();
  if (!ds || !ds->active() || column < 0 || column >= columns_.size()) return nullptr;
  return ds->findField(columns_[column].fieldName);
}

bool DataSetModel::canModify(int column) const {
  const db::Field* f = field(column);
  if (readOnly_ || !f || f->readOnly() || f->isCalculated() || !dataSet()->canModify()) return false;
  const db::DataSetState s = dataSet()->state();
  return s == db::DataSetState::Edit || s == db::DataSetState::Insert || (source_->autoEdit() && source_->enabled());
}

bool DataSetModel::beginInput() {
  if (!source_ || readOnly_) return false;
  return source_->edit();
}

void DataSetModel::writeCell(int column, const QString& text) {
  db::Field* f = field(column);
  if (!f || !canModify(column) || !beginInput()) return;
  // Looked up again: the auto-edit ran the dataset's events.
  f = field(column);
  if (f) writeFieldText(*f, text);
}

void DataSetModel::catchUp() {
  if (behind_) sync();
}

void DataSetModel::sync() {
  if (holdWhile && holdWhile()) {
    if (behind_) return;
    behind_ = true;
    beginResetModel();
    rows_.reset(nullptr);
    endResetModel();
    return;
  }
  behind_ = false;
  db::DataSet* ds = dataSet();
  const QVector<qint64> oldKeys = rows_.keys();
  const int oldCount = rows_.rowCount();
  // A new range (other records, another order, a record added or gone) is a
  // new model; the same range only shows new values.
  DataSetRows probe;
  probe.reset(ds);
  const QVector<qint64>& newKeys = probe.keys();
  const bool sameRange = probe.rowCount() == oldCount && newKeys.size() == oldKeys.size() &&
                         std::equal(newKeys.cbegin(), newKeys.cend(), oldKeys.cbegin());
  if (!sameRange) {
    beginResetModel();
    rows_.reset(ds);
    endResetModel();
  } else {
    rows_.reset(ds);
    if (oldCount > 0 && !columns_.isEmpty())
      emit dataChanged(index(0, 0), index(oldCount - 1, static_cast<int>(columns_.size()) - 1));
  }
  if (onSynced) onSynced();
}

int DataSetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_.rowCount(); }

int DataSetModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_.rowCount() || index.column() >= columns_.size()) return {};
  const GridColumn& column = columns_[index.column()];
  switch (role) {
    case Qt::DisplayRole: return rows_.text(index.row(), column.fieldName, false);
    case Qt::EditRole: return rows_.text(index.row(), column.fieldName, true);
    case Qt::TextAlignmentRole: return QVariant::fromValue(column.alignment);
    case Qt::ForegroundRole:
    case Qt::BackgroundRole: return onCellLook ? onCellLook(index, role) : QVariant();
    default: return {};
  }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= columns_.size())
    return QAbstractTableModel::headerData(section, orientation, role);
  if (role == Qt::DisplayRole) return columns_[section].title;
  return {};
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (canModify(index.column())) f |= Qt::ItemIsEditable;
  return f;
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !index.isValid() || index.row() != currentRow()) return false;
  try {
    writeCell(index.column(), value.isNull() ? QString() : value.toString());
    return true;
  } catch (...) {
    if (onWriteError) onWriteError(std::current_exception());
    return false;
  }
}

}  // namespace zelvo::shell

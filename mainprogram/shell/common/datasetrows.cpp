#include "mainprogram/shell/common/datasetrows.h"

#include "platform/db/dataset.h"

namespace zelvo::shell {

namespace {

bool editing(const db::DataSet& ds) {
  return ds.state() == db::DataSetState::Edit || ds.state() == db::DataSetState::Insert;
}

}  // namespace

// A dataset of one record that is never opened on a database: it lends the
// real dataset's field definitions (with their display and edit formats) to a
// stored row, so the row is formatted exactly as the current record would be.
class DataSetRows::Formatter : public db::DataSet {
public:
  explicit Formatter(const db::DataSet& source) {
    QList<db::FieldDef> stored;
    for (db::Field* f : source.fields())
      if (!f->isCalculated()) stored << f->def();
    buildFields(stored, {});
    m_state = db::DataSetState::Browse;
  }
  QString text(const QVector<QVariant>& row, const QString& fieldName, bool forEdit) {
    db::Field* f = findField(fieldName);
    if (!f || f->slot() >= row.size()) return {};
    m_record = row;
    return forEdit ? f->editText() : f->displayText();
  }

protected:
  void doOpen() override {}
  void loadRows() override {}
  std::optional<QVector<QVariant>> fetchRow(qint64) override { return std::nullopt; }
};

DataSetRows::DataSetRows() = default;
DataSetRows::~DataSetRows() = default;

void DataSetRows::reset(db::DataSet* dataSet) {
  dataSet_ = dataSet && dataSet->active() ? dataSet : nullptr;
  formatter_.reset();
  cache_.clear();
  keys_.clear();
  rowCount_ = 0;
  currentRow_ = -1;
  if (!dataSet_) return;
  keys_ = dataSet_->bufferedKeys();
  cache_.resize(keys_.size());
  const int count = static_cast<int>(keys_.size());
  if (dataSet_->state() == db::DataSetState::Insert) {
    rowCount_ = count + 1;
    currentRow_ = count;
  } else {
    rowCount_ = qMax(count, 1);
    currentRow_ = qBound(0, dataSet_->recNo() - 1, rowCount_ - 1);
  }
}

const QVector<QVariant>* DataSetRows::storedRow(int row) {
  if (row < 0 || row >= keys_.size()) return nullptr;
  std::optional<QVector<QVariant>>& cached = cache_[row];
  if (!cached) {
    cached = dataSet_->bufferedRow(row);
  }
  return &*cached;
}

QString DataSetRows::text(int row, const QString& fieldName, bool forEdit) {
  if (!dataSet_ || row < 0 || row >= rowCount_) return {};
  if (row == currentRow_) {
    db::Field* f = dataSet_->findField(fieldName);
    if (!f) return {};
    // An empty dataset's placeholder row shows nothing until a record is begun.
    if (keys_.isEmpty() && !editing(*dataSet_)) return {};
    return forEdit ? f->editText() : f->displayText();
  }
  const QVector<QVariant>* stored = storedRow(row);
  if (!stored) return {};
  // Made at the first text asked for: the rows are often read anew without
  // showing a single cell (a hidden grid, a range compared with the last).
  if (!formatter_) formatter_ = std::make_unique<Formatter>(*dataSet_);
  return formatter_->text(*stored, fieldName, forEdit);
}

}  // namespace zelvo::shell

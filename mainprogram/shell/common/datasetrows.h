#pragma once
// The rows of a dataset as a grid shows them: every buffered record of the
// current range, not only the current one, read without moving the cursor (a
// move would post pending edits and run the data module's scroll rules).
//
// The current record (and a record being inserted) is read through the
// dataset's own fields, so it shows the edit buffer and the calculated
// values; the other rows show their stored values in the same formats, and
// calculated columns stay empty there.
#include <QString>
#include <QVariant>
#include <QVector>
#include <memory>
#include <optional>

namespace zelvo::db {
class DataSet;
}

namespace zelvo::shell {

class DataSetRows {
public:
  DataSetRows();
  ~DataSetRows();
  DataSetRows(const DataSetRows&) = delete;
  DataSetRows& operator=(const DataSetRows&) = delete;

  // Takes the dataset's range as it is now; cached rows are forgotten. A
  // closed dataset (or none) has no rows.
  void reset(db::DataSet* dataSet);

  // The buffered records, plus the record being inserted (shown after the
  // last); an open dataset without records still shows one empty row, where
  // typing starts the first record.
  int rowCount() const { return rowCount_; }
  // The row of the dataset's current record; -1 when there are no rows.
  int currentRow() const { return currentRow_; }
  // The keys of the buffered records, for telling a new range from the old.
  const QVector<qint64>& keys() const { return keys_; }

  // A row's text of a field: its display text, or its edit text. Empty for a
  // row or field that does not exist.
  QString text(int row, const QString& fieldName, bool forEdit);

private:
  class Formatter;
  const QVector<QVariant>* storedRow(int row);

  db::DataSet* dataSet_ = nullptr;
  int rowCount_ = 0;
  int currentRow_ = -1;
  QVector<qint64> keys_;
  QVector<std::optional<QVector<QVariant>>> cache_;
  std::unique_ptr<Formatter> formatter_;
};

}  // namespace zelvo::shell

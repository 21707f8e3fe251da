#pragma once
// A grid over a data source's dataset: one row per record, the columns chosen
// by field name (title, width, alignment). The grid's current row is the
// dataset's current record: moving in the grid moves the dataset (posting a
// pending edit first) and moving the dataset moves the grid. Cells are edited
// in place through the dataset; typing starts an edit through the data
// source, a refused value is reported once the view's event is over.
#include <QList>
#include <QPointer>
#include <QTableView>

#include "mainprogram/shell/common/dbgridmodel.h"

class QLineEdit;

namespace zelvo::db {
class DataSet;
class DataSource;
class Field;
}

namespace zelvo::shell {

class TDBGrid : public QTableView {
  Q_OBJECT
public:
  explicit TDBGrid(QWidget* parent = nullptr);
  ~TDBGrid() override;

  void setDataSource(db::DataSource* source) { model_.setDataSource(source); }
  db::DataSource* dataSource() const { return model_.dataSource(); }
  db::DataSet* dataSet() const { return model_.dataSet(); }

  // Columns, left to right.
  void setColumns(const QList<GridColumn>& columns);
  void addColumn(const QString& fieldName, const QString& title, int width = 64,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
  QList<GridColumn> columns() const;  // with the widths as they are now
  int columnCount() const { return static_cast<int>(model_.columns().size()); }
  db::Field* columnField(int column) const { return model_.field(column); }

  // The current column and its field.
  int selectedIndex() const;
  void setSelectedIndex(int column);
  db::Field* selectedField() const { return model_.field(selectedIndex()); }

  bool readOnly() const { return model_.readOnly(); }
  void setReadOnly(bool on) { model_.setReadOnly(on); }

  // The in-place editor of the current cell: open or closed (closing writes
  // what was typed). Null when no editor is open.
  bool editorMode() const { return inplaceEditor() != nullptr; }
  void setEditorMode(bool on);
  QLineEdit* inplaceEditor() const;

  // Writes the open editor's changed text to the field; raises when the field
  // refuses it (the editor keeps the text).
  void updateData();
  // Clears the current record's selected field (through the data source's
  // auto-edit) and an open editor's text; raises when the field cannot be
  // cleared.
  void clearSelectedField();
  // Repaints the rows.
  void refresh();

  DataSetModel& dataModel() { return model_; }

  // Follows the dataset only while the grid is shown; what changed while it
  // was hidden (a page that is not shown) is read when it shows.
  void setOnlyWhileVisible(bool on);

signals:
  // A new in-place editor; key filters attach to it.
  void editorCreated(QLineEdit* editor);

protected:
  void showEvent(QShowEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
  class Delegate;
  friend class Delegate;
  void followDataSet();
  void moveToRow(int row);
  void applyWidths();
  void editorTextEdited(QLineEdit* editor, const QModelIndex& index, const QString& text);

  DataSetModel model_;
  QPointer<QLineEdit> editor_;
  bool syncing_ = false;
  bool moveQueued_ = false;
};

}  // namespace zelvo::shell

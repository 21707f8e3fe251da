#include "mainprogram/shell/common/dbgrid.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTimer>

#include "mainprogram/shell/common/inputexception.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/ui/guard.h"

namespace zelvo::shell {

// In-place editors: plain line edits, sized to a text field, that start the
// record's edit on the first key and keep what was typed while the record is
// shown again.
class TDBGrid::Delegate : public QStyledItemDelegate {
public:
  explicit Delegate(TDBGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    if (const db::Field* f = grid_.model_.field(index.column());
        f && f->type() == db::FieldType::String && f->size() > 0)
      editor->setMaxLength(f->size());
    const QPersistentModelIndex at(index);
    QObject::connect(editor, &QLineEdit::textEdited, editor,
                     [this, editor, at](const QString& text) { grid_.editorTextEdited(editor, at, text); });
    grid_.editor_ = editor;
    emit grid_.editorCreated(editor);
    return editor;
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit || edit->isModified()) return;  // typed text is not overwritten
    edit->setText(index.data(Qt::EditRole).toString());
    edit->setModified(false);
  }

  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit || !edit->isModified()) return;  // only what was typed is written
    if (model->setData(index, edit->text(), Qt::EditRole)) edit->setModified(false);
  }

private:
  TDBGrid& grid_;
};

TDBGrid::TDBGrid(QWidget* parent) : QTableView(parent) {
  setProperty("dataAware", true);
  setItemDelegate(new Delegate(*this));
  setModel(&model_);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  verticalHeader()->hide();
  model_.onSynced = [this] { followDataSet(); };
  model_.onUpdateData = [this] { updateData(); };
  model_.onWriteError = [this](std::exception_ptr error) { reportRefusedInput(this, error); };
  connect(&model_, &QAbstractItemModel::modelReset, this, &TDBGrid::applyWidths);
  connect(horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int column, int, int width) { model_.setColumnWidth(column, width); });
}

TDBGrid::~TDBGrid() {
  // The model goes before the view's base; it must not call back.
  model_.onSynced = nullptr;
  model_.holdWhile = nullptr;
  model_.onUpdateData = nullptr;
  model_.onWriteError = nullptr;
  setModel(nullptr);
}

void TDBGrid::setColumns(const QList<GridColumn>& columns) {
  model_.setColumns(columns);
  applyWidths();
}

void TDBGrid::addColumn(const QString& fieldName, const QString& title, int width, Qt::Alignment alignment) {
  QList<GridColumn> all = model_.columns();
  all << GridColumn{fieldName, title, width, alignment};
  setColumns(all);
}

QList<GridColumn> TDBGrid::columns() const { return model_.columns(); }

void TDBGrid::applyWidths() {
  const QList<GridColumn>& columns = model_.columns();
  QSignalBlocker block(horizontalHeader());
  for (int i = 0; i < columns.size(); ++i) setColumnWidth(i, columns[i].width);
}

int TDBGrid::selectedIndex() const {
  const int column = currentIndex().column();
  return column >= 0 ? column : (columnCount() > 0 ? 0 : -1);
}

void TDBGrid::setSelectedIndex(int column) {
  if (column < 0 || column >= columnCount()) return;
  const int row = qMax(0, model_.currentRow());
  if (model_.rowCount() == 0) return;
  syncing_ = true;
  setCurrentIndex(model_.index(row, column));
  syncing_ = false;
}

QLineEdit* TDBGrid::inplaceEditor() const {
  return editor_ && state() == QAbstractItemView::EditingState ? editor_.data() : nullptr;
}

void TDBGrid::setEditorMode(bool on) {
  if (on == editorMode()) return;
  if (on) {
    if (!currentIndex().isValid()) setSelectedIndex(qMax(0, selectedIndex()));
    edit(currentIndex());
  } else if (QLineEdit* editor = inplaceEditor()) {
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

void TDBGrid::updateData() {
  QLineEdit* editor = inplaceEditor();
  if (!editor || !editor->isModified()) return;
  model_.writeCell(currentIndex().column(), editor->text());
  editor->setModified(false);
}

void TDBGrid::clearSelectedField() {
  if (QLineEdit* editor = inplaceEditor()) {
    editor->clear();
    editor->setModified(false);
  }
  db::Field* f = selectedField();
  if (!f) return;
  if (!model_.beginInput()) return;
  if ((f = selectedField())) f->clear();
}

void TDBGrid::refresh() { viewport()->update(); }

void TDBGrid::setOnlyWhileVisible(bool on) {
  model_.holdWhile = on ? std::function<bool()>([this] { return !isVisible(); }) : nullptr;
  if (!on) model_.catchUp();
}

void TDBGrid::showEvent(QShowEvent* event) {
  QTableView::showEvent(event);
  model_.catchUp();
}

void TDBGrid::followDataSet() {
  const int row = model_.currentRow();
  if (row < 0 || currentIndex().row() == row) return;
  syncing_ = true;
  setCurrentIndex(model_.index(row, qMax(0, selectedIndex())));
  syncing_ = false;
}

void TDBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (syncing_ || !current.isValid() || current.row() == model_.currentRow() || moveQueued_) return;
  // The dataset moves once the view has finished its own change: moving may
  // post or cancel the record and so rebuild the rows.
  moveQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    moveQueued_ = false;
    moveToRow(currentIndex().row());
  });
}

void TDBGrid::moveToRow(int row) {
  db::DataSet* ds = dataSet();
  if (!ds || !ds->active() || row < 0 || row == model_.currentRow()) return;
  try {
    ds->checkBrowseMode();
    const int from = model_.currentRow();
    if (row != from && ds->recordCount() > 0) ds->moveBy(row - from);
  } catch (...) {
    reportRefusedInput(this, std::current_exception());
  }
  // Wherever the dataset ended up, the grid shows it.
  syncing_ = true;
  if (model_.currentRow() >= 0) setCurrentIndex(model_.index(model_.currentRow(), qMax(0, currentIndex().column())));
  syncing_ = false;
}

void TDBGrid::editorTextEdited(QLineEdit* editor, const QModelIndex& index, const QString& text) {
  db::DataSet* ds = dataSet();
  if (!ds || ds->state() == db::DataSetState::Edit || ds->state() == db::DataSetState::Insert) return;
  const int caret = editor->cursorPosition();
  bool editing = false;
  const bool ok = ui::guarded(objectName(), [&] { editing = model_.beginInput(); });
  if (!ok || !editing) {
    editor->setText(index.data(Qt::EditRole).toString());
    editor->setModified(false);
    return;
  }
  editor->setText(text);
  editor->setCursorPosition(caret);
  editor->setModified(true);
}

}  // namespace zelvo::shell

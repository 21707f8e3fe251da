/*
 * Keeps the face of a drop-down and one bound field in step. The field link calls showField, which
 * first has refreshList bring the items up to date and then selects the item whose text equals the
 * field's value. The other way round, a choice by the user reaches chosen, which puts the dataset
 * into edit and writes the item's text. Rebuilding the items raises listVersion_, which tells
 * showField that its last selection no longer counts.
 */
#include "mainprogram/shell/common/dblookupcombo.h"

#include <QKeyEvent>
#include <QWheelEvent>

#include "mainprogram/shell/common/datasetrows.h"
#include "mainprogram/shell/common/inputexception.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/ui/guard.h"

namespace zelvo::shell {

TDBLookupComboBox::TDBLookupComboBox(QWidget* parent) : QComboBox(parent) {
  setProperty("dataAware", true);
  setEditable(false);
  // activated comes from the user's choices and not from setCurrentIndex, so showing a record does
  // not write back to the field.
  connect(this, qOverload<int>(&QComboBox::activated), this, &TDBLookupComboBox::chosen);
}

TDBLookupComboBox::~TDBLookupComboBox() = default;

void TDBLookupComboBox::setListSource(db::DataSource* source, const QString& keyField, const QString& listField) {
  listSource_ = source;
  keyField_ = keyField;
  listField_ = listField;
  // Another source or list field may come with the same row keys, so the next refreshList must not
  // trust its comparison of keys.
  listRead_ = false;
  showField();
}

void TDBLookupComboBox::refreshList() {
  db::DataSet* list = listSource_ ? listSource_->dataSet() : nullptr;
  if (!list || !list->active()) {
    if (count() > 0) {
      const QSignalBlocker block(this);
      clear();
    }
    listKeys_.clear();
    listRead_ = false;
    ++listVersion_;
    return;
  }
  // The rows are read again only when the lookup's range changed.
  if (listRead_ && list->bufferedKeys() == listKeys_) return;
  DataSetRows rows;
  rows.reset(list);
  const QSignalBlocker block(this);
  clear();
  for (int r = 0; r < rows.keys().size(); ++r) addItem(rows.text(r, listField_, true));
  listKeys_ = list->bufferedKeys();
  listRead_ = true;
  ++listVersion_;
}

void TDBLookupComboBox::showField() {
  if (!link_.bound()) return;
  refreshList();
  const db::Field* f = field();
  const QString value = f ? f->asString() : QString();
  // The index is compared too because a choice moves it before the field accepts anything. Say the
  // field holds "NL" at index 2 and the user picks index 5: if the write is refused, value and
  // list are unchanged, but 5 differs from 2, so "NL" is selected again.
  if (listVersion_ == shownListVersion_ && value == shownValue_ && currentIndex() == shownIndex_) return;
  const QSignalBlocker block(this);
  setCurrentIndex(value.isEmpty() ? -1 : findText(value, Qt::MatchFixedString | Qt::MatchCaseSensitive));
  shownValue_ = value;
  shownIndex_ = currentIndex();
  shownListVersion_ = listVersion_;
}

void TDBLookupComboBox::chosen(int index) {
  if (!link_.bound() || showing_) return;
  const QString text = itemText(index);
  try {
    db::Field* f = field();
    if (f && link_.edit() && f->asString() != text) writeFieldText(*f, text);
  } catch (...) {
    showField();
    reportRefusedInput(this, std::current_exception());
    return;
  }
  showField();
}

void TDBLookupComboBox::showPopup() {
  refreshList();
  listOpen_ = true;
  QComboBox::showPopup();
}

void TDBLookupComboBox::hidePopup() {
  QComboBox::hidePopup();
  listOpen_ = false;
}

void TDBLookupComboBox::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if ((key == Qt::Key_F4 && event->modifiers() == Qt::NoModifier) || key == Qt::Key_Right) {
    showPopup();
    event->accept();
    return;
  }
  if (readOnlyAtRest_ && !listOpen_) {
    // Tab and the window's own keys go on; nothing changes the value.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape) {
      QComboBox::keyPressEvent(event);
      return;
    }
    event->ignore();
    return;
  }
  QComboBox::keyPressEvent(event);
}

void TDBLookupComboBox::wheelEvent(QWheelEvent* event) {
  // A closed QComboBox steps through its items on the wheel and reports each step as a choice,
  // which chosen would write to the field.
  if (readOnlyAtRest_ && !listOpen_) {
    event->ignore();
    return;
  }
  QComboBox::wheelEvent(event);
}

}  // namespace zelvo::shell

#include "mainprogram/shell/common/dbedit.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "mainprogram/shell/common/inputexception.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/ui/guard.h"

namespace zelvo::shell {

TDBEdit::TDBEdit(QWidget* parent) : QLineEdit(parent) {
  setProperty("dataAware", true);
  connect(this, &QLineEdit::textEdited, this, &TDBEdit::textWasEdited);
}

TDBEdit::~TDBEdit() = default;

void TDBEdit::showField() {
  // Until it is bound the edit keeps its own text, as a plain edit.
  if (!link_.bound()) return;
  const db::Field* f = field();
  int maxLength = 32767;
  if (f && f->type() == db::FieldType::String && f->size() > 0) maxLength = f->size();
  setMaxLength(maxLength);
  setText(!f ? QString() : focused_ ? f->editText() : f->displayText());
  setModified(false);
  setReadOnly(!link_.canModify());
}

void TDBEdit::editingChanged() {
  if (link_.bound()) setReadOnly(!link_.canModify());
}

void TDBEdit::textWasEdited(const QString& text) {
  if (!link_.bound()) return;
  if (!link_.editing()) {
    // Going into edit shows the record again; the typed text comes back after.
    const int caret = cursorPosition();
    bool editing = false;
    const bool ok = ui::guarded(objectName(), [&] { editing = link_.edit(); });
    if (!ok || !editing) {
      showField();
      return;
    }
    setText(text);
    setCursorPosition(caret);
  }
  link_.setModified(true);
}

void TDBEdit::updateRecord() { link_.storeTypedText(text()); }

void TDBEdit::clearField() {
  link_.clearFieldValue();
  clear();
  link_.setModified(false);
}

void TDBEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && link_.bound() && link_.modified()) {
    // Escape takes back what was typed.
    link_.setModified(false);
    showField();
    selectAll();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TDBEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (focused_) return;
  focused_ = true;
  if (link_.bound() && !link_.modified()) showField();
}

void TDBEdit::focusOutEvent(QFocusEvent* event) {
  // A context menu or another window taking the focus does not leave the edit.
  const bool leaving = event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
  if (leaving && link_.bound()) {
    try {
      updateRecord();
      focused_ = false;
      if (!link_.modified()) showField();
    } catch (...) {
      reportRefusedInput(this, std::current_exception());
    }
  } else if (leaving) {
    focused_ = false;
  }
  QLineEdit::focusOutEvent(event);
}

}  // namespace zelvo::shell

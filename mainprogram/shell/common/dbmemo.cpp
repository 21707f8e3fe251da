/*
 * Carries text between a multi-line edit and its bound field. The first change made by the user
 * puts the dataset into edit and marks the link modified; the text itself is stored later by
 * updateRecord, on leaving the memo or when the link asks for pending input. While the code sets
 * the text itself, loading_ is true, so that textWasChanged does not take it for typing.
 */
#include "mainprogram/shell/common/dbmemo.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTextCursor>

#include "mainprogram/shell/common/inputexception.h"
#include "platform/db/field.h"
#include "platform/ui/guard.h"

namespace zelvo::shell {

TDBMemo::TDBMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setProperty("dataAware", true);
  connect(this, &QPlainTextEdit::textChanged, this, &TDBMemo::textWasChanged);
}

TDBMemo::~TDBMemo() = default;

void TDBMemo::showField() {
  if (!link_.bound() || deferWhileHidden(*this)) return;
  const db::Field* f = field();
  // An unchanged text is left alone: setting it again lays the whole
  // document out anew, on every move to another client.
  const QString tekst = f ? f->asString() : QString();
  if (tekst != toPlainText()) {
    loading_ = true;
    setPlainText(tekst);
    loading_ = false;
  }
  setReadOnly(!link_.canModify());
}

void TDBMemo::showEvent(QShowEvent* event) {
  QPlainTextEdit::showEvent(event);
  // The widget already counts as visible here, so showField is not deferred a second time.
  catchUp();
}

void TDBMemo::editingChanged() {
  if (link_.bound()) setReadOnly(!link_.canModify());
}

void TDBMemo::textWasChanged() {
  if (loading_ || !link_.bound()) return;
  if (!link_.editing()) {
    // Going into edit can make the link show the field again over what was typed, so text and
    // caret are kept first and put back afterwards. If the edit is not granted, showField restores
    // the field's text instead.
    const QString typed = toPlainText();
    const int caret = textCursor().position();
    bool editing = false;
    const bool ok = ui::guarded(objectName(), [&] { editing = link_.edit(); });
    if (!ok || !editing) {
      showField();
      return;
    }
    loading_ = true;
    setPlainText(typed);
    loading_ = false;
    QTextCursor cursor = textCursor();
    cursor.setPosition(qMin(caret, static_cast<int>(typed.size())));
    setTextCursor(cursor);
  }
  link_.setModified(true);
}

void TDBMemo::updateRecord() { link_.storeTypedText(toPlainText()); }

void TDBMemo::clearField() {
  link_.clearFieldValue();
  loading_ = true;
  clear();
  loading_ = false;
  link_.setModified(false);
}

void TDBMemo::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && link_.bound() && link_.modified()) {
    // Only the typing is dropped; the dataset stays in edit. With nothing typed, Escape takes the
    // base class's normal path.
    link_.setModified(false);
    showField();
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void TDBMemo::focusOutEvent(QFocusEvent* event) {
  // A popup opening or another window becoming active is not leaving the memo, so the text stays
  // pending.
  const bool leaving = event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
  if (leaving && link_.bound()) {
    try {
      updateRecord();
    } catch (...) {
      reportRefusedInput(this, std::current_exception());
    }
  }
  QPlainTextEdit::focusOutEvent(event);
}

}  // namespace zelvo::shell

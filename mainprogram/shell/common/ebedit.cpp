#include "mainprogram/shell/common/ebedit.h"

#include <QFocusEvent>
#include <QMouseEvent>

namespace zelvo::shell {

EBEdit::EBEdit(QWidget* parent) : QLineEdit(parent) {
  // A read-only line edit draws no caret; the text stays settable by the program.
  setReadOnly(true);
  setFrame(false);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setCursor(Qt::ArrowCursor);
  setContextMenuPolicy(Qt::NoContextMenu);
}

EBEdit::EBEdit(const QString& text, QWidget* parent) : EBEdit(parent) { setText(text); }

void EBEdit::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void EBEdit::focusInEvent(QFocusEvent* event) {
  // Not the line edit's own focus handling: that would start the caret blinking
  // and select the text.
  QWidget::focusInEvent(event);
  update();
  emit entered();
}

void EBEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  emit exited();
}

void EBEdit::inputMethodEvent(QInputMethodEvent* event) { event->ignore(); }

}  // namespace zelvo::shell

#include "plugin/specifications/widgets/oltracalcedit.h"

#include <QApplication>
#include <QKeyEvent>

#include "plugin/specifications/core/amounttext.h"

namespace zelvo::specifications {

TOltraCalcEdit::TOltraCalcEdit(QWidget* owner, bool enabled) : QLineEdit(owner) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Typed or set by a caller: the amount follows the text it can read.
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
    const std::optional<qint64> typed = parseAmountText(text);
    if (typed && *typed != m_value) {
      m_value = *typed;
      emit valueChanged(m_value);
    }
  });
  SetEnabled(enabled);
}

void ZetInvoerAan(QLineEdit* edit, bool aan) {
  // Off the Tab chain, yet a click still gives it the focus so its text can
  // be selected and copied.
  edit->setFocusPolicy(aan ? Qt::StrongFocus : Qt::ClickFocus);
  edit->setReadOnly(!aan);
  QPalette p = edit->palette();
  p.setColor(QPalette::Base, aan ? QColor(Qt::white) : QApplication::palette().color(QPalette::ToolTipBase));
  edit->setPalette(p);
}

void TOltraCalcEdit::SetEnabled(bool value) {
  m_enabled = value;
  ZetInvoerAan(this, value);
}

void TOltraCalcEdit::SetValue(qint64 value) {
  const bool changed = value != m_value;
  m_value = value;
  showValue();
  if (changed) emit valueChanged(m_value);
}

void TOltraCalcEdit::SetZeroEmpty(bool value) {
  m_zeroEmpty = value;
  showValue();
}

QString TOltraCalcEdit::textFor(bool editing) const {
  if (m_value == 0 && !m_zeroEmpty) return editing ? QStringLiteral("0") : QStringLiteral(" 0");
  return editing ? amountEditText(m_value) : amountDisplayText(m_value);
}

void TOltraCalcEdit::showValue() { setText(textFor(hasFocus())); }

void TOltraCalcEdit::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  if (!isReadOnly() && text.size() == 1 && text[0].isPrint() && !(event->modifiers() & Qt::ControlModifier) &&
      !isAmountChar(text[0])) {
    QApplication::beep();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TOltraCalcEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  setText(textFor(true));
  selectAll();
}

void TOltraCalcEdit::focusOutEvent(QFocusEvent* event) {
  // What cannot be read as an amount gives way to the amount last read.
  QLineEdit::focusOutEvent(event);
  setText(textFor(false));
}

TOltraCalcEdit* MaakCalcEdit(int top, int left, const QString& name, QWidget* owner) {
  auto* edit = new TOltraCalcEdit(owner);
  edit->setObjectName(name);
  edit->setGeometry(left, top, 76, edit->sizeHint().height());
  edit->SetEnabled(owner ? owner->isEnabled() : true);
  edit->setParent(owner);
  if (owner) edit->show();
  return edit;
}

}  // namespace zelvo::specifications

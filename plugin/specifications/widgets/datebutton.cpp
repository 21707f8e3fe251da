/*
 * Joins two repeat buttons into one control that takes the keyboard focus for both. Mouse and keys
 * end in the same place: a key calls click() on a button, whose signals pass through pressed() and
 * then out as upClicked() or downClicked(). m_focused names the button that Space works on, at
 * first the upper one.
 */
#include "plugin/specifications/widgets/datebutton.h"

#include <QKeyEvent>

#include "plugin/specifications/widgets/datespeedbutton.h"

namespace zelvo::specifications {

TDateButton::TDateButton(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::TabFocus);
  m_up = new TDateSpeedButton(this);
  m_down = new TDateSpeedButton(this);
  m_up->setObjectName(QStringLiteral("upButton"));
  m_down->setObjectName(QStringLiteral("downButton"));
  m_up->glyph = TDateSpeedButton::Glyph::Up;
  m_down->glyph = TDateSpeedButton::Glyph::Down;
  for (TDateSpeedButton* b : {m_up, m_down}) {
    b->AllowTimer = true;
    connect(b, &QAbstractButton::pressed, this, &TDateButton::pressed);
  }
  connect(m_up, &QAbstractButton::clicked, this, &TDateButton::upClicked);
  connect(m_down, &QAbstractButton::clicked, this, &TDateButton::downClicked);
  m_focused = m_up;
  setMinimumWidth(14);
  resize(20, 18);
}

void TDateButton::pressed() {
  // A hidden or disabled control can't take the focus, and the pointer is null when none was set
  // or it was destroyed; this widget then takes the focus itself.
  if (m_focusControl && m_focusControl->isEnabled() && m_focusControl->isVisible())
    m_focusControl->setFocus(Qt::MouseFocusReason);
  else
    setFocus(Qt::MouseFocusReason);
}

void TDateButton::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The halves overlap by one pixel row, so their borders share a line. At height 18 the upper
  // button covers rows 0 to 8 and the lower one rows 8 to 17; an odd height gives the extra row to
  // the lower button.
  const int half = height() / 2;
  m_up->setGeometry(0, 0, width(), half);
  m_down->setGeometry(0, half - 1, width(), height() - half + 1);
}

void TDateButton::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space: m_focused->click(); return;
    case Qt::Key_Up:
      m_focused = m_up;
      m_up->click();
      return;
    case Qt::Key_Down:
      m_focused = m_down;
      m_down->click();
      return;
    default: QWidget::keyPressEvent(event);
  }
}

void TDateButton::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  m_focused->FocusRect = true;
  m_focused->update();
}

void TDateButton::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  m_focused->FocusRect = false;
  m_focused->update();
}

}  // namespace zelvo::specifications

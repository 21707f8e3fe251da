/*
 * Adds timed repeating to an ordinary button and draws its face. A left press resets the
 * acceleration and starts the timer, tick() then sends clicked() while the button stays down, and
 * the base class sends the usual click on release. Held for 650 ms and released over the button,
 * it clicks at 400, 500 and 600 ms and once more on release, four times in all. The same clicked()
 * signal serves both kinds, so a handler needs no distinction.
 */
#include "plugin/specifications/widgets/datespeedbutton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>

#include "platform/ui/guard.h"

namespace zelvo::specifications {

TDateSpeedButton::TDateSpeedButton(QWidget* parent) : QAbstractButton(parent) {
  // A press must not pull the keyboard focus onto the button; TDateButton decides for its pair
  // where the focus goes.
  setFocusPolicy(Qt::NoFocus);
  m_timer.setSingleShot(false);
  connect(&m_timer, &QTimer::timeout, this, &TDateSpeedButton::tick);
}

void TDateSpeedButton::mousePressEvent(QMouseEvent* event) {
  QAbstractButton::mousePressEvent(event);
  if (event->button() != Qt::LeftButton) return;
  // This runs without the timer too, because a plain click on release may also read Increment().
  m_acceleration.press();
  if (AllowTimer) m_timer.start(400);
}

void TDateSpeedButton::mouseReleaseEvent(QMouseEvent* event) {
  // The timer stops before the base class sends its click, so a handler that runs its own event
  // loop, such as a message box, gets no repeats meanwhile.
  m_timer.stop();
  QAbstractButton::mouseReleaseEvent(event);
}

void TDateSpeedButton::tick() {
  // The first wait is longer than the later ones; start(400) restores it at the next press.
  m_timer.setInterval(100);
  // Dragging the pointer off the held button lifts it without ending the press. The timer runs on,
  // so the repeats resume when the pointer comes back.
  if (!isDown()) return;
  m_acceleration.tick(Accelerate);
  // A click that fails stops the repeating; the guard tells the user why.
  if (!ui::guarded(QStringLiteral("Herhaalknop"), [this] { emit clicked(false); })) m_timer.stop();
}

void TDateSpeedButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  const bool down = isDown();
  p.fillRect(r, palette().button());
  if (!Flat || down) {
    // A raised bevel, sunken while pressed.
    p.setPen(down ? palette().color(QPalette::Dark) : QColor(Qt::white));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(down ? QColor(Qt::white) : palette().color(QPalette::Dark));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
  }
  const QPointF c = QRectF(r).center() + (down ? QPointF(1, 1) : QPointF(0, 0));
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(isEnabled() ? QColor(Qt::black) : palette().color(QPalette::Disabled, QPalette::Text));
  // The sign of dx sets the direction, as the base lies dx away from the tip. DecMonth has its tip
  // at -2 and its base at -2 + 4 = 2, so it points left; a negative dx points right.
  const auto triangle = [&p](QPointF tip, double dx, double h) {
    QPainterPath path;
    path.moveTo(tip);
    path.lineTo(tip + QPointF(dx, -h));
    path.lineTo(tip + QPointF(dx, h));
    path.closeSubpath();
    p.drawPath(path);
  };
  switch (glyph) {
    case Glyph::DecMonth: triangle(c + QPointF(-2, 0), 4, 3); break;
    case Glyph::IncMonth: triangle(c + QPointF(2, 0), -4, 3); break;
    case Glyph::DecYear:
      triangle(c + QPointF(-4, 0), 4, 3);
      triangle(c + QPointF(0, 0), 4, 3);
      break;
    case Glyph::IncYear:
      triangle(c + QPointF(4, 0), -4, 3);
      triangle(c + QPointF(0, 0), -4, 3);
      break;
    case Glyph::Up: {
      QPainterPath path;
      path.moveTo(c + QPointF(0, -2));
      path.lineTo(c + QPointF(-3, 1));
      path.lineTo(c + QPointF(3, 1));
      p.drawPath(path);
      break;
    }
    case Glyph::Down: {
      QPainterPath path;
      path.moveTo(c + QPointF(0, 2));
      path.lineTo(c + QPointF(-3, -1));
      path.lineTo(c + QPointF(3, -1));
      p.drawPath(path);
      break;
    }
    case Glyph::Diary: {
      // A small calendar sheet: a red band over a white page with a grid.
      const QRectF page(c.x() - 5, c.y() - 5, 10, 10);
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(Qt::white);
      p.drawRect(page);
      p.fillRect(QRectF(page.left(), page.top(), page.width(), 3), QColor(160, 0, 0));
      // Two lines each way make nine fields: the upright ones at 3.33 and 6.67 of the 10 units of
      // width, the level ones at 5.33 and 7.67, dividing the 7 units below the band.
      for (int i = 1; i < 3; ++i) {
        p.drawLine(QPointF(page.left() + i * 10.0 / 3, page.top() + 3), QPointF(page.left() + i * 10.0 / 3, page.bottom()));
        p.drawLine(QPointF(page.left(), page.top() + 3 + i * 7.0 / 3), QPointF(page.right(), page.top() + 3 + i * 7.0 / 3));
      }
      break;
    }
    case Glyph::None: break;
  }
  if (FocusRect) {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // The rectangle shifts by one pixel with the glyph while the button is down.
    option.rect = r.adjusted(3, 3, -3, -3).translated(down ? QPoint(1, 1) : QPoint());
    p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(option.rect);
  }
}

}  // namespace zelvo::specifications

#include "mainprogram/shell/common/buitenmaten.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace zelvo::shell {

QRect BinnenWerkgebied(const QRect& buiten, const QRect& werk) {
  if (!werk.isValid() || werk.isEmpty()) return buiten;
  QRect r(buiten.topLeft(), buiten.size().boundedTo(werk.size()));
  if (r.right() > werk.right()) r.moveRight(werk.right());
  if (r.bottom() > werk.bottom()) r.moveBottom(werk.bottom());
  if (r.left() < werk.left()) r.moveLeft(werk.left());
  if (r.top() < werk.top()) r.moveTop(werk.top());
  return r;
}

BuitenmatenVolger::BuitenmatenVolger(QWidget* venster, std::function<QRect()> werkGebied)
    : QObject(venster), venster_(venster), werkGebied_(std::move(werkGebied)) {
  wacht_.setInterval(25);
  connect(&wacht_, &QTimer::timeout, this, [this] { volgFrame(); });
  venster_->installEventFilter(this);
}

QRect BuitenmatenVolger::werkGebied() const {
  if (werkGebied_) return werkGebied_();
  const QScreen* screen = venster_->screen();
  return screen ? screen->availableGeometry() : QRect();
}

void BuitenmatenVolger::zet(const QRect& buiten) {
  gewenst_ = BinnenWerkgebied(buiten, werkGebied());
  gezet_ = true;
  pasToe();
}

QRect BuitenmatenVolger::buitenmaten() const { return venster_->frameGeometry(); }

QMargins BuitenmatenVolger::frameMarges() const {
  const QWindow* window = venster_->windowHandle();
  return window ? window->frameMargins() : QMargins();
}

void BuitenmatenVolger::pasToe() {
  // The window's own area is what is placed; the frame, when there is one,
  // goes around it.
  toegepast_ = frameMarges();
  venster_->setGeometry(gewenst_.marginsRemoved(toegepast_));
}

void BuitenmatenVolger::volgFrame() {
  // The frame appeared or changed after the bounds were applied: apply them
  // again around it. Only for a moment after the show; later changes of the
  // frame are the user's business.
  const QMargins marges = frameMarges();
  if (gezet_ && marges != toegepast_) pasToe();
  // The moment counts from the frame's appearance: a window whose first show
  // opens a message is only mapped, and framed, once the message is closed.
  if (!marges.isNull() && !sindsFrame_.isValid()) sindsFrame_.start();
  if ((sindsFrame_.isValid() && sindsFrame_.elapsed() > 3000) || sindsTonen_.elapsed() > 600000) wacht_.stop();
}

bool BuitenmatenVolger::eventFilter(QObject* watched, QEvent* event) {
  if (watched == venster_ && event->type() == QEvent::Show) {
    sindsTonen_.start();
    sindsFrame_.invalidate();
    wacht_.start();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zelvo::shell

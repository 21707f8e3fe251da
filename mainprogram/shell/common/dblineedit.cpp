#include "mainprogram/shell/common/dblineedit.h"

#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QPen>

namespace zelvo::shell {

TDBLineEdit::TDBLineEdit(QWidget* parent) : TDBEdit(parent) {
  watchParent();
}

TDBLineEdit::~TDBLineEdit() {
  // While the parent deletes its children it no longer lists the one going, and
  // must not be asked to repaint.
  if (watched_ && watched_->children().contains(this)) unwatchParent();
}

void TDBLineEdit::setLineAfstand(int value) {
  lineAfstand_ = value;
  repaintParent();
}
void TDBLineEdit::setSign(const QString& value) {
  sign_ = value;
  repaintParent();
}
void TDBLineEdit::setSignSize(int value) {
  signSize_ = value;
  repaintParent();
}
void TDBLineEdit::setSignHeight(int value) {
  signHeight_ = value;
  repaintParent();
}
void TDBLineEdit::setLineColor(const QColor& value) {
  lineColor_ = value;
  repaintParent();
}
void TDBLineEdit::setLineDikte(int value) {
  lineDikte_ = value;
  repaintParent();
}

QColor TDBLineEdit::color() const { return palette().color(QPalette::Base); }

void TDBLineEdit::setColor(const QColor& value) {
  QPalette pal = palette();
  pal.setColor(QPalette::Base, value);
  setPalette(pal);
}

QLine TDBLineEdit::summingLine() const {
  const int right = x() + width();
  const int bottom = y() + height();
  return QLine(x() + 2, bottom + lineAfstand_, right + 6, bottom + lineAfstand_);
}

QPoint TDBLineEdit::signPosition() const {
  return QPoint(x() + width() + 12, y() + height() - signHeight_);
}

void TDBLineEdit::watchParent() {
  QWidget* parent = parentWidget();
  if (parent == watched_) return;
  unwatchParent();
  watched_ = parent;
  if (watched_) watched_->installEventFilter(this);
}

void TDBLineEdit::unwatchParent() {
  if (!watched_) return;
  watched_->removeEventFilter(this);
  watched_->update();
  watched_ = nullptr;
}

void TDBLineEdit::repaintParent() {
  if (watched_) watched_->update();
}

void TDBLineEdit::paintOnParent(QPainter& painter) {
  QWidget* parent = watched_;
  if (!parent || isHidden()) return;
  QPen pen(lineColor_);
  pen.setWidth(lineDikte_);
  painter.setPen(pen);
  painter.drawLine(summingLine());

  if (sign_.isEmpty()) return;
  // A form or a panel lends the sign its colour; inside anything else the
  // colour last taken is used.
  if (parent->isWindow() || qobject_cast<QFrame*>(parent) || parent->metaObject() == &QWidget::staticMetaObject)
    signBackground_ = parent->palette().color(parent->backgroundRole());
  QFont font = parent->font();
  if (signSize_ > 0) font.setPointSize(signSize_);
  painter.setFont(font);
  painter.setPen(lineColor_);
  painter.setBackgroundMode(Qt::OpaqueMode);
  painter.setBackground(signBackground_);
  const QPoint at = signPosition();
  painter.drawText(at.x(), at.y() + QFontMetrics(font).ascent(), sign_);
}

bool TDBLineEdit::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::ParentAboutToChange: unwatchParent(); break;
    case QEvent::ParentChange: watchParent(); break;
    default: break;
  }
  const bool result = TDBEdit::event(event);
  switch (event->type()) {
    // The line follows the edit: the parent repaints where it was and where it is.
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide: repaintParent(); break;
    default: break;
  }
  return result;
}

bool TDBLineEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched != watched_ || event->type() != QEvent::Paint) return TDBEdit::eventFilter(watched, event);
  // The parent paints itself first; then every summing edit on it draws its
  // line and sign on top. Whichever edit's filter runs first does them all, so
  // each is drawn once however many there are.
  static_cast<QObject*>(watched_.data())->event(event);
  QPainter painter(watched_);
  for (TDBLineEdit* edit : watched_->findChildren<TDBLineEdit*>(Qt::FindDirectChildrenOnly)) {
    painter.save();
    edit->paintOnParent(painter);
    painter.restore();
  }
  return true;
}

}  // namespace zelvo::shell

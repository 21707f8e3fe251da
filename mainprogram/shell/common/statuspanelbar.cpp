/*
 * A widget that keeps a row of panels and paints them from left to right. Setters store the new
 * value and request a repaint; paintEvent then derives each rectangle from the stored widths
 * through panelRect. Invalid indexes are harmless throughout: getters return an empty or zero
 * value and setters do nothing.
 */
#include "mainprogram/shell/common/statuspanelbar.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <qdrawutil.h>

#include "mainprogram/shell/common/paneelcache.h"

namespace zelvo::shell {

namespace {
constexpr qint64 SoortStatusPaneel = 3;  // a kind of drawing of its own in the pixmap cache
}  // namespace

StatusPanelBar::StatusPanelBar(int panelCount, QWidget* parent) : QWidget(parent) {
  setPanelCount(panelCount);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void StatusPanelBar::setPanelCount(int count) {
  // A negative count becomes 0. Panels that remain keep their text and width; added ones start
  // with the defaults of Panel.
  panels_.resize(static_cast<std::size_t>(qMax(0, count)));
  update();
}

QString StatusPanelBar::panelText(int index) const {
  return valid(index) ? panels_[static_cast<std::size_t>(index)].text : QString();
}

void StatusPanelBar::setPanelText(int index, const QString& text) {
  // An unchanged text causes no repaint, so callers may set it as often as they like.
  if (!valid(index) || panels_[static_cast<std::size_t>(index)].text == text) return;
  panels_[static_cast<std::size_t>(index)].text = text;
  updatePanel(index);
}

void StatusPanelBar::updatePanel(int index) {
  if (valid(index)) update(panelRect(index));
}

int StatusPanelBar::panelWidth(int index) const {
  return valid(index) ? panels_[static_cast<std::size_t>(index)].width : 0;
}

void StatusPanelBar::setPanelWidth(int index, int width) {
  if (!valid(index)) return;
  panels_[static_cast<std::size_t>(index)].width = qMax(0, width);
  // The whole bar is repainted because a new width also shifts the panels to the right of this
  // one.
  update();
}

bool StatusPanelBar::panelOwnerDrawn(int index) const {
  return valid(index) && panels_[static_cast<std::size_t>(index)].ownerDrawn;
}

void StatusPanelBar::setPanelOwnerDrawn(int index, bool ownerDrawn) {
  if (!valid(index)) return;
  panels_[static_cast<std::size_t>(index)].ownerDrawn = ownerDrawn;
  update();
}

QRect StatusPanelBar::panelRect(int index) const {
  if (!valid(index)) return QRect();
  int left = 0;
  for (int i = 0; i < index; ++i) left += panels_[static_cast<std::size_t>(i)].width;
  // The last panel ignores its stored width. With widths 100, 266, 114 and 50 in a bar of 800,
  // panel 3 starts at 480 and is 320 wide; if the others already fill the bar it gets 0.
  const int width = index == panelCount() - 1 ? qMax(0, this->width() - left)
                                              : panels_[static_cast<std::size_t>(index)].width;
  return QRect(left, 0, width, height());
}

QSize StatusPanelBar::sizeHint() const {
  return QSize(400, fontMetrics().height() + 8);
}

void StatusPanelBar::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  for (int i = 0; i < panelCount(); ++i) {
    const QRect r = panelRect(i);
    if (r.width() <= 0 || !event->rect().intersects(r)) continue;
    // Every panel's sunken frame looks the same for a size: drawn once, copied after.
    const QRect vak = r.adjusted(1, 1, -1, -1);
    // The palette's cache key is part of the key, so a changed palette does not reuse frames drawn
    // in the old colours.
    tekenUitPixmapCache(painter, vak, {SoortStatusPaneel, palette().cacheKey()},
                        [this](QPainter& p, const QRect& v) { qDrawShadePanel(&p, v, palette(), true, 1); });
    const Panel& panel = panels_[static_cast<std::size_t>(i)];
    if (panel.ownerDrawn) {
      // The listener draws with the bar's own painter, which exists only during this paint event:
      // it must draw at once and not keep the pointer.
      emit drawPanel(i, &painter, r);
    } else if (!panel.text.isEmpty()) {
      painter.setPen(palette().color(QPalette::WindowText));
      painter.drawText(r.adjusted(4, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, panel.text);
    }
  }
}

void StatusPanelBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  emit resized();
}

}  // namespace zelvo::shell

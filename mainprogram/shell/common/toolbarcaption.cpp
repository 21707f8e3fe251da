/*
 * Paints a caption over a toolbar without subclassing it. PaintToolBarCaption attaches one event
 * filter object to the toolbar, or finds the one already there, and stores text and colour in it.
 * From then on the filter takes over the toolbar's paint events for as long as the text is not
 * empty.
 */
#include "mainprogram/shell/common/toolbarcaption.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

namespace zelvo::shell {

namespace {

constexpr auto kPainterName = "zelvoToolBarCaption";

QFont captionFont(const QWidget* toolBar) {
  QFont font = toolBar->font();
  font.setPointSize(14);
  return font;
}

// Lives on the toolbar and paints the caption after the toolbar has painted.
class CaptionPainter : public QObject {
public:
  explicit CaptionPainter(QWidget* toolBar) : QObject(toolBar), toolBar_(toolBar) {
    setObjectName(QLatin1String(kPainterName));
    toolBar->installEventFilter(this);
  }
  void set(const QString& text, const QColor& colour) {
    text_ = text;
    colour_ = colour;
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // With an empty text the event passes on and the toolbar paints itself as usual. Otherwise
    // event() is called directly, which bypasses event filters and so does not come back here; the
    // cast to QObject is needed because QWidget declares event() protected.
    if (watched != toolBar_ || event->type() != QEvent::Paint || text_.isEmpty()) return false;
    // The toolbar paints first; the caption goes on top.
    static_cast<QObject*>(toolBar_)->event(event);
    QPainter painter(toolBar_);
    const QFont font = captionFont(toolBar_);
    const QFontMetrics metrics(font);
    const QPoint at = toolBarCaptionPosition(toolBar_->width(), toolBar_->height(),
                                             metrics.horizontalAdvance(text_),
                                             metrics.horizontalAdvance(text_.at(0)));
    painter.setFont(font);
    painter.setPen(colour_);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(toolBar_->palette().color(toolBar_->backgroundRole()));
    // drawText expects the baseline, so the ascent is added to the top position.
    painter.drawText(at.x(), at.y() + metrics.ascent(), text_);
    // Stops the event here; a second paint by the toolbar would cover the caption.
    return true;
  }

private:
  QWidget* toolBar_;
  QString text_;
  QColor colour_;
};

}  // namespace

QPoint toolBarCaptionPosition(int toolBarWidth, int toolBarHeight, int textWidth, int firstCharWidth) {
  // A toolbar of 600 by 40 with a text of 150 and a first character of 12 gives 438,10.
  return QPoint(toolBarWidth - textWidth - firstCharWidth, toolBarHeight / 4);
}

void PaintToolBarCaption(QWidget* toolBar, const QString& text, const QColor& colour) {
  if (!toolBar) return;
  // The filter is recognised by its object name among the direct children, so repeated calls
  // update one caption and do not stack filters.
  auto* painter = dynamic_cast<CaptionPainter*>(
      toolBar->findChild<QObject*>(QLatin1String(kPainterName), Qt::FindDirectChildrenOnly));
  if (!painter) painter = new CaptionPainter(toolBar);
  painter->set(text, colour);
  toolBar->update();
}

}  // namespace zelvo::shell

#pragma once
// The style of the data-aware edits and the main window's tool bar: the
// application's style, except that an edit's panel (its frame and face) and a
// tool bar's background come from a pixmap drawn once per size, state and
// palette. A client move changes the text of many edits; the antialiased
// rounded frame around each of them looks the same every time and is by far
// the dearest part of painting one, so it is drawn once and copied after. The
// pixmap is the style's own drawing on the edit's own background colour, so
// only an edit that fills its background with a solid colour (as every edit
// of a page does) is copied; another is drawn straight.
#include <QProxyStyle>
#include <functional>
#include <initializer_list>

namespace zelvo::shell {

// Draws in `rect` what `teken` draws there, from a pixmap kept under
// `sleutel`: a number of its own for each kind of drawing first, then every
// value the drawing depends on besides the rectangle's size, the painter's
// hints and the surface's pixel ratio (a palette by its cache key). The pixmap
// holds the drawing made on `onder`, the solid colour the surface has there,
// or on nothing when `onder` is invalid (then every pixel the drawing touches
// must be opaque, or layers that blend would round differently once copied).
// Where a copy could differ from the drawing (not a raster surface, a turned,
// scaled or half-pixel painter, another blend or opacity) it draws straight.
void tekenUitPixmapCache(QPainter& painter, const QRect& rect, std::initializer_list<qint64> sleutel,
                         const std::function<void(QPainter&, const QRect&)>& teken, const QColor& onder = QColor());

// A style of its own for a proxy to own, of the application's kind; the
// application keeps its own.
QStyle* kopieVanApplicatieStijl();

class PaneelCache : public QProxyStyle {
  Q_OBJECT
public:
  PaneelCache();

  // One for every edit of the application; it lives as long as the application.
  static PaneelCache* gedeeld();

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;

private:
  bool tekenPaneel(const QStyleOption& option, QPainter& painter, const QWidget* widget) const;
  bool tekenWerkbalk(const QStyleOption& option, QPainter& painter, const QWidget* widget) const;
};

}  // namespace zelvo::shell

#pragma once
// A caption painted on a toolbar's right-hand side ("BELASTINGPLICHTIGE",
// "PARTNER"), in the toolbar's own background colour.
#include <QColor>
#include <QPoint>
#include <QString>

class QWidget;

namespace zelvo::shell {

// Top-left of the caption: right-aligned with a margin of the width of its
// first character, a quarter of the toolbar's height from the top.
QPoint toolBarCaptionPosition(int toolBarWidth, int toolBarHeight, int textWidth, int firstCharWidth);

// Paints `text` in 14-point type of `colour` on `toolBar` from now on, over
// every repaint of the toolbar; an empty text removes the caption.
void PaintToolBarCaption(QWidget* toolBar, const QString& text, const QColor& colour);

}  // namespace zelvo::shell

/*
 * Draws the four status pictures in code and hands them out by index from one list that later
 * calls share.
 */
#include "plugin/questions/widgets/specificatieafbeeldingen.h"

#include <QPainter>
#include <array>

#include "plugin/questions/rijen/vraagrij.h"

namespace zelvo::oltra {

namespace {

QPixmap teken(int index) {
  QPixmap p(IcoonMaat, IcoonMaat);
  p.fill(Qt::transparent);
  QPainter g(&p);
  // A sheet with a folded corner.
  const QPolygon blad({{2, 0}, {10, 0}, {13, 3}, {13, 15}, {2, 15}});
  QPen rand(index == 3 ? QColor(150, 150, 150) : QColor(64, 64, 64));
  if (index == 3) rand.setStyle(Qt::DotLine);
  g.setPen(rand);
  g.setBrush(Qt::white);
  g.drawPolygon(blad);
  g.drawLine(10, 0, 10, 3);
  g.drawLine(10, 3, 13, 3);
  if (index == 1) {  // written: lines of text
    g.setPen(QColor(0, 0, 160));
    for (int y : {5, 8, 11}) g.drawLine(4, y, 11, y);
  } else if (index == 2) {  // wrong: a red exclamation mark
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(200, 0, 0));
    // The mark is a bar over y 4 to 9 and a dot over y 11 and 12, with one white row between them.
    g.drawRect(6, 4, 3, 6);
    g.drawRect(6, 11, 3, 2);
  }
  return p;
}

}  // namespace

QPixmap SpecificatieAfbeelding(int index) {
  if (index < 0 || index >= AantalSpecificatieAfbeeldingen) return {};
  // As a static local the list waits for the first valid index, since a QPixmap needs the
  // QGuiApplication to exist.
  static const std::array<QPixmap, AantalSpecificatieAfbeeldingen> lijst = {teken(0), teken(1), teken(2), teken(3)};
  return lijst[size_t(index)];
}

}  // namespace zelvo::oltra

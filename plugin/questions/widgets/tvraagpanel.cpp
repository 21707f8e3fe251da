/*
 * Paints a row's background and its sum strokes: the setters store a value and schedule a repaint,
 * and paintEvent draws from what is stored.
 */
#include "plugin/questions/widgets/tvraagpanel.h"

#include <QPainter>

namespace zelvo::oltra {

TVraagPanel::TVraagPanel(QWidget* parent) : QWidget(parent) { setAutoFillBackground(false); }

void TVraagPanel::SetStreep(int nummer, const Streep& streep) {
  m_strepen[size_t(nummer - 1)] = streep;
  update();
}

void TVraagPanel::SetKleur(const QColor& kleur) {
  if (m_kleur == kleur) return;
  m_kleur = kleur;
  update();
}

void TVraagPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), m_kleur);
  QPen pen(StreepKleur());
  pen.setWidth(3);
  pen.setCapStyle(Qt::FlatCap);
  p.setPen(pen);
  for (const Streep& s : m_strepen) {
    if (!s.aanwezig()) continue;
    const QPoint& ro = s.rechtsOnder;
    // With the right end at x 200 the line stops at 188, the bar runs from 194 to 200 and the plus
    // crosses it at 197.
    p.drawLine(s.linksBoven, QPoint(ro.x() - 12, ro.y()));
    p.drawLine(QPoint(ro.x() - 6, ro.y()), ro);
    if (s.plus) p.drawLine(QPoint(ro.x() - 3, ro.y() - 3), QPoint(ro.x() - 3, ro.y() + 3));
  }
}

}  // namespace zelvo::oltra

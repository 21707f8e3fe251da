#include "plugin/questions/widgets/widgethulp.h"

#include <QComboBox>
#include <QFrame>
#include <QList>
#include <QListWidget>
#include <QString>

namespace zelvo::oltra {

void VolgendeControlBijEnter(QWidget* container, QWidget* sender, QChar& key) {
  if (key != QChar(13) || !container || !sender || !container->isAncestorOf(sender)) return;
  // The container's tab order is its part of the focus chain, taken from the
  // container itself on. The search only goes forward: Enter in the last
  // field leaves the focus there instead of coming round to the first.
  QList<QWidget*> volgorde;
  for (QWidget* w = container->nextInFocusChain(); w && w != container; w = w->nextInFocusChain())
    if (container->isAncestorOf(w)) volgorde << w;
  for (qsizetype i = volgorde.indexOf(sender) + 1; i > 0 && i < volgorde.size(); ++i) {
    QWidget* w = volgorde[i];
    if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
      key = QChar(0);
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

void SelecteerItemMetTekst(QComboBox* lijst, const QString& tekst) {
  for (int i = 0; i < lijst->count(); ++i)
    if (lijst->itemText(i) == tekst) lijst->setCurrentIndex(i);
}

void SelecteerItemMetTekst(QListWidget* lijst, const QString& tekst) {
  for (int i = 0; i < lijst->count(); ++i)
    if (lijst->item(i)->text() == tekst) lijst->setCurrentRow(i);
}

namespace {

void balk(QWidget* parent, int x, int y, int w, int h) {
  auto* f = new QFrame(parent);  // a QFrame draws no frame of its own
  f->setAutoFillBackground(true);
  QPalette pal = f->palette();
  pal.setColor(QPalette::Window, QColor(128, 128, 128));
  f->setPalette(pal);
  f->setGeometry(x, y, w, h);
  f->show();
}

}  // namespace

void TekenStreep(int top, int left, int width, QWidget* parent, bool plus) {
  balk(parent, left, top, width, 3);
  balk(parent, left + width + 3, top, 9, 3);
  if (plus) balk(parent, left + width + 6, top - 3, 3, 9);
}

}  // namespace zelvo::oltra

/*
 * Lays out the totals window by hand, in pixels, without Qt layouts. The constructor makes two
 * empty panels with their headings; each setter then has BouwKolom() add a column to its panel,
 * which grows where needed, after which PasHoogteAan() restacks the panels, the button and the
 * window height. The two balance setters share one panel and also stretch the line between their
 * columns.
 */
#include "plugin/clients/afdrukken/widgets/frmtotalen.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "plugin/clients/afdrukken/totalen.h"

namespace zelvo::oltra {

namespace {

// The fixed positions fit this width. A balance column is 185 + 74 = 259 wide, so debit runs from
// 10 to 269 and credit from 289 to 548, with the dividing line at 274 in the gap.
constexpr int kBreedte = 568;

// The height follows from the font through sizeHint(), so callers read it back to place what comes
// below. The parent owns the label.
QLabel* label(QWidget* ouder, const QString& tekst, int top, int left, int breedte, Qt::Alignment uitlijning) {
  auto* l = new QLabel(tekst, ouder);
  l->setAlignment(uitlijning | Qt::AlignVCenter);
  l->setGeometry(left, top, breedte, l->sizeHint().height());
  return l;
}

QFrame* bevel(QWidget* ouder, QFrame::Shape vorm, int top, int left, int breedte, int hoogte) {
  auto* b = new QFrame(ouder);
  b->setFrameShape(vorm);
  b->setFrameShadow(QFrame::Sunken);
  b->setGeometry(left, top, breedte, hoogte);
  return b;
}

}  // namespace

TfrmTotalen::TfrmTotalen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmTotalen"));
  setWindowTitle(QStringLiteral("Totalen"));
  // The font is set before any child exists: labels take their height from it once, when they are
  // made, and are not measured again.
  QFont f(QStringLiteral("Verdana"));
  f.setPointSize(font().pointSize() + 1);
  setFont(f);
  setFixedWidth(kBreedte);

  m_pnlBalans = new QWidget(this);
  m_pnlBalans->setObjectName(QStringLiteral("pnlBalans"));
  m_pnlBalans->setGeometry(0, 0, kBreedte, 121);
  QLabel* balans = label(m_pnlBalans, QStringLiteral("Balans"), 18, 10, 538, Qt::AlignHCenter);
  QFont vet = balans->font();
  vet.setBold(true);
  balans->setFont(vet);
  // QRect::bottom() is top + height - 1, so one is added to get the first free pixel row under the
  // heading.
  const int onder = balans->geometry().bottom() + 1;
  bevel(m_pnlBalans, QFrame::HLine, onder, 10, 538, 2);
  m_bevScheiding = bevel(m_pnlBalans, QFrame::VLine, onder, 274, 2, 121 - onder - 6);
  m_bevScheiding->setObjectName(QStringLiteral("bevScheiding"));

  m_pnlVW = new QWidget(this);
  m_pnlVW->setObjectName(QStringLiteral("pnlVW"));
  m_pnlVW->setGeometry(0, 121, kBreedte, 88);
  QLabel* vw = label(m_pnlVW, QStringLiteral("(fiscale) verlies- en winstrekening"), 18, 140, 277, Qt::AlignHCenter);
  vw->setFont(vet);
  bevel(m_pnlVW, QFrame::HLine, vw->geometry().bottom() + 1, 140, 277, 2);

  m_btnOK = new QPushButton(QStringLiteral("&OK"), this);
  m_btnOK->setObjectName(QStringLiteral("btnOK"));
  m_btnOK->setDefault(true);
  connect(m_btnOK, &QPushButton::clicked, this, &QDialog::accept);
  PasHoogteAan();
  // Centring needs the final size, so it comes after PasHoogteAan(). Columns added later make the
  // window grow without centring it again.
  if (const QScreen* s = QApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

void TfrmTotalen::zetScheiding() {
  QRect g = m_bevScheiding->geometry();
  g.setHeight(m_pnlBalans->height() - g.top() - 6);
  m_bevScheiding->setGeometry(g);
}

void TfrmTotalen::SetTotaalBalansDebet(TVraag* vraag) {
  m_debet = vraag;
  BouwKolom(vraag, m_pnlBalans, false, 40, 10);
  zetScheiding();
}

void TfrmTotalen::SetTotaalBalansCredit(TVraag* vraag) {
  m_credit = vraag;
  BouwKolom(vraag, m_pnlBalans, false, 40, 289);
  zetScheiding();
}

void TfrmTotalen::SetTotaalVW(TVraag* vraag) {
  m_vw = vraag;
  BouwKolom(vraag, m_pnlVW, true, 40, 140);
}

void TfrmTotalen::BouwKolom(const TVraag* totaal, QWidget* paneel, bool metTekens, int top, int left) {
  // A slot without a question leaves its column empty.
  if (!totaal) return;
  // The qualifier is needed: inside the class the member of the same name hides the free function
  // that works out the texts.
  const TTotaalKolom kolom = oltra::BouwKolom(totaal);
  int y = top;
  for (const TTotaalRegel& r : kolom.regels) {
    QLabel* tekst = label(paneel, r.tekst, y, left, 185, Qt::AlignLeft);
    label(paneel, r.bedrag, y, left + 185, 74, Qt::AlignRight);
    if (metTekens) label(paneel, r.teken, y, left + 265, 12, Qt::AlignHCenter);
    // With labels 14 high, three lines stand at 40, 60 and 80, the sum line at 100 and the total
    // at 108, which leaves y at 128. A balance panel of 121 then grows to 128.
    y += tekst->height() + 6;
  }
  QFrame* som = bevel(paneel, QFrame::HLine, y, left + 185, 74, 2);
  y += som->height() + 6;
  QLabel* tekst = label(paneel, kolom.totaal.tekst, y, left, 185, Qt::AlignLeft);
  label(paneel, kolom.totaal.bedrag, y, left + 185, 74, Qt::AlignRight);
  y += tekst->height() + 6;
  // The panel only grows, so a short second column does not cut off a longer first one beside it.
  if (paneel->height() < y) paneel->resize(paneel->width(), y);
  // Qt does not show a child that is added to a parent already on screen, so the new labels and
  // lines are shown explicitly.
  for (QWidget* w : paneel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) w->show();
  PasHoogteAan();
}

void TfrmTotalen::PasHoogteAan() {
  // The panels stand one below the other, the button under them at the right.
  m_pnlVW->move(0, m_pnlBalans->height());
  // The button starts 8 pixels under the panels, and the window adds 50 to the heights of panels
  // and button, which leaves 42 below the button.
  const int knopTop = m_pnlBalans->height() + m_pnlVW->height() + 8;
  const QSize knop = m_btnOK->sizeHint();
  m_btnOK->setGeometry(kBreedte - knop.width() - 12, knopTop, knop.width(), knop.height());
  setFixedHeight(m_pnlBalans->height() + m_pnlVW->height() + m_btnOK->height() + 50);
}

}  // namespace zelvo::oltra

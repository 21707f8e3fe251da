/*
 * Shows a list of message lines in a modal window with a heading, a coloured mark and a print
 * button. ToonLijst is the entry: it returns at once for an empty list, else it fills a
 * TfrmToonLijst through the setters and runs it. The setters keep the heading and the lines as
 * members besides putting them in the widgets, and Printen builds its document from those members.
 * The rules for colour and height are free functions that need no window.
 */
#include "plugin/clients/printen/widgets/frmtoonlijst.h"

#include <QFontInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include "platform/ui/dialogs.h"

namespace zelvo::oltra {

namespace {
constexpr int kRandbreedte = 5;
// Caps the height, not the content: a longer list scrolls in mmoLijst.
constexpr int kMaxRegels = 30;
}  // namespace

// Types 2 and 3 share green. A type outside 0 to 4 gives an invalid QColor, which tells
// SetBerichtType to leave the mark alone.
QColor KantlijnKleur(int berichtType) {
  switch (berichtType) {
    case 0: return QColor(0xFF, 0x80, 0x40);
    case 1: return QColor(0xFF, 0x00, 0x00);
    case 2:
    case 3: return QColor(0x00, 0x80, 0x00);
    case 4: return QColor(0xFF, 0xFF, 0xFF);
    default: return QColor();
  }
}

// Counts one line more than the list has and caps that sum, so from 29 lines on the height stays
// the same. With bars of 41 and 41, a border of 5, 3 lines and a font of 12 pixels: 41 + 41 + 10 +
// 4 * 16 + 20 = 176. With 50 lines the list part is 30 * 16 = 480 and the total 592.
int ToonLijstHoogte(int koptekstHoogte, int knoppenbalkHoogte, int randbreedte, int regels, int fonthoogte) {
  return koptekstHoogte + knoppenbalkHoogte + 2 * randbreedte + std::min(regels + 1, kMaxRegels) * (fonthoogte + 4) +
         20;
}

TfrmToonLijst::TfrmToonLijst(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmToonLijst"));
  QFont f = font();
  f.setFamily(QStringLiteral("Verdana"));
  setFont(f);

  pnlKop = new QWidget(this);
  pnlKop->setObjectName(QStringLiteral("pnlKop"));
  // A fixed height, so SetLijst reads 41 from height() even before the window has been shown.
  pnlKop->setFixedHeight(41);
  KantlijnShape = new QFrame(pnlKop);
  KantlijnShape->setObjectName(QStringLiteral("KantlijnShape"));
  KantlijnShape->setFixedSize(16, 25);
  // Without this the frame would not paint the palette's Window colour that SetBerichtType sets.
  KantlijnShape->setAutoFillBackground(true);
  lblKoptekst = new QLabel(pnlKop);
  lblKoptekst->setObjectName(QStringLiteral("lblKoptekst"));
  QFont vet = lblKoptekst->font();
  vet.setBold(true);
  lblKoptekst->setFont(vet);
  auto* kop = new QHBoxLayout(pnlKop);
  kop->addWidget(KantlijnShape);
  kop->addWidget(lblKoptekst, 1);

  pnlLijst = new QWidget(this);
  pnlLijst->setObjectName(QStringLiteral("pnlLijst"));
  mmoLijst = new QPlainTextEdit(pnlLijst);
  mmoLijst->setObjectName(QStringLiteral("mmoLijst"));
  mmoLijst->setReadOnly(true);
  mmoLijst->setLineWrapMode(QPlainTextEdit::NoWrap);
  mmoLijst->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  mmoLijst->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* lijst = new QVBoxLayout(pnlLijst);
  // The same constant goes into ToonLijstHoogte; a different margin here would make the computed
  // height wrong.
  lijst->setContentsMargins(kRandbreedte, kRandbreedte, kRandbreedte, kRandbreedte);
  lijst->addWidget(mmoLijst);

  pnlKnoppen = new QWidget(this);
  pnlKnoppen->setObjectName(QStringLiteral("pnlKnoppen"));
  pnlKnoppen->setFixedHeight(41);
  btnPrinten = new QPushButton(QStringLiteral("&Print deze lijst"), pnlKnoppen);
  btnPrinten->setObjectName(QStringLiteral("btnPrinten"));
  btnOK = new QPushButton(QStringLiteral("&OK"), pnlKnoppen);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);
  auto* knoppen = new QHBoxLayout(pnlKnoppen);
  knoppen->addStretch(1);
  knoppen->addWidget(btnPrinten);
  knoppen->addWidget(btnOK);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnPrinten, &QPushButton::clicked, this, &TfrmToonLijst::btnPrintenClick);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(pnlKop);
  layout->addWidget(pnlLijst, 1);
  layout->addWidget(pnlKnoppen);
  resize(640, 300);
}

void TfrmToonLijst::SetKoptekst(const QString& tekst) {
  m_koptekst = tekst;
  lblKoptekst->setText(tekst);
}

void TfrmToonLijst::SetLijst(const QStringList& lijst) {
  m_lijst = lijst;
  mmoLijst->setPlainText(lijst.join('\n'));
  const int fonthoogte = QFontInfo(pnlLijst->font()).pixelSize();
  // Only the height follows the list; the width stays what it was.
  resize(width(),
         ToonLijstHoogte(pnlKop->height(), pnlKnoppen->height(), kRandbreedte, int(lijst.size()), fonthoogte));
}

void TfrmToonLijst::SetBerichtType(int type) {
  const QColor kleur = KantlijnKleur(type);
  if (!kleur.isValid()) return;
  QPalette p = KantlijnShape->palette();
  p.setColor(QPalette::Window, kleur);
  KantlijnShape->setPalette(p);
}

void TfrmToonLijst::Printen(QPrinter& printer) {
  // As text, so a list longer than the window prints whole, page after page.
  QTextDocument doc;
  // A new document starts with the application's font, so the window's own font is handed over.
  doc.setDefaultFont(font());
  QTextCursor cursor(&doc);
  QTextCharFormat kop;
  kop.setFontWeight(QFont::Bold);
  cursor.insertText(m_koptekst, kop);
  QTextCharFormat gewoon;
  gewoon.setFontWeight(QFont::Normal);
  // This block stays empty: the loop opens a new one for each line, which leaves a blank line
  // under the heading.
  cursor.insertBlock();
  for (const QString& regel : m_lijst) {
    cursor.insertBlock();
    cursor.insertText(regel, gewoon);
  }
  doc.print(&printer);
  ui::dialogs().information(QStringLiteral("Printen gereed"));
  btnOK->setFocus();
}

void TfrmToonLijst::btnPrintenClick() {
  // No print dialog comes first, so the output goes to the default printer.
  QPrinter printer(QPrinter::HighResolution);
  Printen(printer);
}

void TfrmToonLijst::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Comes after the base class has handled the event; otherwise the text box, first in the tab
  // order, would take the focus.
  btnOK->setFocus();
}

void ToonLijst(const QStringList& lijst, const QString& caption, const QString& koptekst, int berichtType) {
  if (lijst.isEmpty()) return;
  // The window is built inside the callback, which captures the arguments by reference, so it must
  // run before ToonLijst returns. Its 0 is the index of the single OK button, whatever way the
  // window was closed.
  const ui::ChoiceRequest vraag{caption, koptekst + "\n" + lijst.join('\n'), {QStringLiteral("OK")},
                                QStringLiteral("OK"), [&](const ui::ChoiceRequest&) {
                                  TfrmToonLijst form;
                                  form.setWindowTitle(caption);
                                  form.SetKoptekst(koptekst);
                                  form.SetLijst(lijst);
                                  form.SetBerichtType(berichtType);
                                  form.exec();
                                  return 0;
                                }};
  ui::dialogs().choose(vraag);
}

}  // namespace zelvo::oltra

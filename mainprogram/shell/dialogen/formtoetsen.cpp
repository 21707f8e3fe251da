#include "mainprogram/shell/dialogen/formtoetsen.h"

#include <QEvent>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <QVBoxLayout>

#include "mainprogram/shell/dialogen/dialoogsteun.h"

namespace zelvo::shell {

namespace {

QPlainTextEdit* maakMemo(QWidget* ouder, const char* naam) {
  auto* memo = new QPlainTextEdit(ouder);
  memo->setObjectName(QLatin1String(naam));
  memo->setReadOnly(true);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  return memo;
}

}  // namespace

QStringList TFrm_Toetsen::Regels() {
  return {QStringLiteral(" F1          =  Help"),
          QStringLiteral(" F2          ="),
          QStringLiteral(" F3          =  Zoeken"),
          QStringLiteral(" F4          =  Lijstje uitklappen"),
          QStringLiteral(" F5          =  "),
          QStringLiteral(" F7          =  Vorige klant"),
          QStringLiteral(" F8          =  Volgende klant"),
          QStringLiteral(" Ctrl F7     =  Eerste klant"),
          QStringLiteral(" Ctrl F8     =  Laatste klant"),
          QStringLiteral(" F9          =   "),
          QStringLiteral(" F10         =  Menubalk activeren (bovenaan)"),
          QStringLiteral(" F11         =    "),
          QStringLiteral(" F12         =  Naar hoofdmenu Zelvo"),
          QStringLiteral(" Ctrl + Del  =  Verwijderen"),
          QStringLiteral(" Alt + Ins   =  Invoegen"),
          QStringLiteral(" Home        =  Naar begin"),
          QStringLiteral(" End         =  Naar einde"),
          QStringLiteral(" Page-Up     =  Vorige tabblad "),
          QStringLiteral(" Page-Down   =  Volgend tabblad"),
          QString()};
}

TFrm_Toetsen::TFrm_Toetsen(QWidget* hoofdvenster) : QDialog(hoofdvenster) {
  setObjectName(QStringLiteral("Frm_Toetsen"));
  setWindowTitle(QStringLiteral("Toetsen overzicht"));
  setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);

  auto* kolom = new QVBoxLayout(this);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  kolom->addWidget(PageControl1);

  Memo1 = maakMemo(PageControl1, "Memo1");
  Memo1->setPlainText(Regels().join(QLatin1Char('\n')));
  Memo2 = maakMemo(PageControl1, "Memo2");
  PageControl1->addTab(Memo1, QStringLiteral("Toetsen"));
  PageControl1->addTab(Memo2, QStringLiteral("Extra"));
  // The lines are to be read, not edited: the focus stays on the tabs.
  for (QPlainTextEdit* memo : {Memo1, Memo2}) memo->installEventFilter(this);

  // Every line shows whole, without scroll bars.
  const QFontMetrics maat(Memo1->font());
  int breedte = 0;
  for (const QString& regel : Regels()) breedte = std::max(breedte, maat.horizontalAdvance(regel));
  const int regels = static_cast<int>(Regels().size());
  setFixedSize(breedte + 80, maat.lineSpacing() * (regels + 1) + PageControl1->tabBar()->sizeHint().height() + 60);
  DialoogToetsen::installeer(this);
}

void TFrm_Toetsen::showEvent(QShowEvent* event) {
  PageControl1->setCurrentIndex(0);
  if (QWidget* hoofd = parentWidget()) move(hoofd->frameGeometry().center() - rect().center());
  QDialog::showEvent(event);
  PageControl1->setFocus();
}

bool TFrm_Toetsen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && (watched == Memo1 || watched == Memo2)) PageControl1->setFocus();
  return QDialog::eventFilter(watched, event);
}

}  // namespace zelvo::shell

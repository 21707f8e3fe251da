/*
 * Shows a filled PDF form in a window: loading makes a flattened copy, opens that copy with Qt's
 * PDF module and renders its pages into labels stacked in one scrolling column. Zooming throws the
 * labels away, renders them anew and jumps back to the page that was current. The current page
 * follows the scroll bar, except while the code itself moves the bar. Printing, saving and the
 * desktop's PDF reader work on the path of the filled form, which is set only by a successful
 * load; before that they do nothing and return false.
 */
#include "mainprogram/pdfforms/venster/formuliervenster.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QPdfDocumentRenderOptions>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "mainprogram/pdfforms/pdfinvullen.h"
#include "platform/os/desktopshell.h"
#include "platform/ui/dialogs.h"

namespace zelvo::pdfforms {

namespace {
// Steps multiply, so one step in and one step out return to the same factor unless a bound cuts
// one short. From 1.0 the sixth step in gives about 3.81; the seventh would give 4.77 and is held
// at 4.0.
constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 4.0;
constexpr double kZoomStap = 1.25;
// A page's size in points at 100 %, shown at the screen's 96 pixels an inch.
constexpr double kPixelsPerPunt = 96.0 / 72.0;
}  // namespace

TFormulierVenster::TFormulierVenster(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("FormulierVenster"));
  setWindowTitle(QStringLiteral("Aangiftebiljet"));
  printBestemming = qEnvironmentVariable("LPDEST");

  auto* kolom = new QVBoxLayout(this);
  kolom->setContentsMargins(4, 4, 4, 4);
  auto* balk = new QHBoxLayout;
  // Adds a button at the end of the bar, so the order of these calls is the order on screen. With
  // focus by Tab only, a mouse click leaves the keyboard focus where it was.
  auto knop = [&](const QString& tekst, const char* naam) {
    auto* b = new QPushButton(tekst, this);
    b->setObjectName(QLatin1String(naam));
    b->setFocusPolicy(Qt::TabFocus);
    balk->addWidget(b);
    return b;
  };
  connect(knop(QStringLiteral("< Vorige pagina"), "ButtonVorige"), &QPushButton::clicked, this,
          [this] { GaNaarPagina(HuidigePagina() - 1); });
  connect(knop(QStringLiteral("Volgende pagina >"), "ButtonVolgende"), &QPushButton::clicked, this,
          [this] { GaNaarPagina(HuidigePagina() + 1); });
  LabelPagina = new QLabel(this);
  LabelPagina->setObjectName(QStringLiteral("LabelPagina"));
  balk->addWidget(LabelPagina);
  balk->addSpacing(12);
  connect(knop(QStringLiteral("Uitzoomen (-)"), "ButtonUitzoomen"), &QPushButton::clicked, this, [this] { Uitzoomen(); });
  LabelZoom = new QLabel(this);
  LabelZoom->setObjectName(QStringLiteral("LabelZoom"));
  balk->addWidget(LabelZoom);
  connect(knop(QStringLiteral("Inzoomen (+)"), "ButtonInzoomen"), &QPushButton::clicked, this, [this] { Inzoomen(); });
  balk->addStretch(1);
  ButtonAfdrukken = knop(QStringLiteral("&Afdrukken"), "ButtonAfdrukken");
  connect(ButtonAfdrukken, &QPushButton::clicked, this, [this] {
    if (!Afdrukken())
      ui::dialogs().warning(QStringLiteral("Het formulier kan niet worden afgedrukt.\nHet formulier staat in: ") + bestand_);
  });
  ButtonOpslaan = knop(QStringLiteral("&Opslaan als…"), "ButtonOpslaan");
  connect(ButtonOpslaan, &QPushButton::clicked, this, [this] { OpslaanAls(); });
  ButtonPdfLezer = knop(QStringLiteral("Openen in &PDF-lezer"), "ButtonPdfLezer");
  connect(ButtonPdfLezer, &QPushButton::clicked, this, [this] {
    if (!OpenInPdfLezer())
      ui::dialogs().warning(QStringLiteral("Geen PDF-lezer beschikbaar.\nHet formulier staat in: ") + bestand_);
  });
  connect(knop(QStringLiteral("&Sluiten"), "ButtonSluiten"), &QPushButton::clicked, this, &QWidget::close);
  kolom->addLayout(balk);

  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(QStringLiteral("ScrollPaginas"));
  scroll_->setBackgroundRole(QPalette::Dark);
  scroll_->setAlignment(Qt::AlignHCenter);
  // Made without a parent: setWidget below hands it to the scroll area, which owns it from then
  // on.
  vlak_ = new QWidget;
  kolom_ = new QVBoxLayout(vlak_);
  kolom_->setSpacing(8);
  scroll_->setWidget(vlak_);
  scroll_->setWidgetResizable(true);
  kolom->addWidget(scroll_, 1);
  // Scrolling by hand makes the page at the top the current one.
  connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    // After a jump by GaNaarPagina the requested page stays current. Near the end of the form the
    // bar may not reach far enough to bring the last page to the top, and paginaBovenaan would
    // then name an earlier one.
    if (!zelfGescrold_) huidig_ = paginaBovenaan();
    werkLabelsBij();
  });
  resize(900, 800);
}

bool TFormulierVenster::Laad(const QString& pdfFile) {
  // Only what starts as a PDF goes to the PDF module (which does not free
  // all it took for a file it refuses).
  QFile f(pdfFile);
  // A file shorter than five bytes gives a shorter read and fails the same test, so an empty file
  // is refused here too.
  if (!f.open(QIODevice::ReadOnly) || !f.read(5).startsWith("%PDF-")) return false;
  f.close();
  // What is shown is a copy with the fields drawn into the pages, beside the
  // filled form in its private folder; printing and saving take the form.
  const QString beeld = pdfFile + QStringLiteral(".beeld.pdf");
  try {
    // An exception while the copy is made ends as a plain false, which lets Toon fall back on the
    // desktop's PDF application.
    MaakVlakkePdf(pdfFile, beeld);
  } catch (const std::exception&) {
    return false;
  }
  // The copy shows the same personal values as the form, so only its owner may read or write it.
  QFile::setPermissions(beeld, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  const bool geladen = document_.load(beeld) == QPdfDocument::Error::None && document_.pageCount() > 0;
  if (!geladen) return false;
  // This is the path of the form itself, not of the copy on screen. Being absolute, it does not
  // depend on the working directory when it is printed or opened later.
  bestand_ = QFileInfo(pdfFile).absoluteFilePath();
  tekenPaginas();
  return true;
}

int TFormulierVenster::PaginaAantal() const { return document_.pageCount(); }

void TFormulierVenster::ZetZoom(double factor) {
  // Clamped before the comparison, so asking for 5.0 while already at 4.0 changes nothing and
  // skips the costly render.
  const double nieuw = std::clamp(factor, kMinZoom, kMaxZoom);
  if (std::abs(nieuw - zoom_) < 1e-9) return;
  // Rebuilding the column can move the scroll bar, whose handler then changes huidig_, so the page
  // to return to is remembered first.
  const int pagina = huidig_;
  zoom_ = nieuw;
  tekenPaginas();
  GaNaarPagina(pagina);
}

void TFormulierVenster::Inzoomen() { ZetZoom(zoom_ * kZoomStap); }
void TFormulierVenster::Uitzoomen() { ZetZoom(zoom_ / kZoomStap); }

void TFormulierVenster::tekenPaginas() {
  // takeAt hands over the layout item but not its widget, so both are deleted. The stretch at the
  // end has no widget, and deleting a null pointer does nothing.
  while (QLayoutItem* item = kolom_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  // The list still points at the labels just deleted, so it is emptied before anything measures a
  // page through it.
  paginas_.clear();
  // The filled values are the fields' appearances: rendered with the
  // annotations, else the boxes would show empty.
  QPdfDocumentRenderOptions opties;
  opties.setRenderFlags(QPdfDocumentRenderOptions::RenderFlag::Annotations);
  for (int p = 0; p < document_.pageCount(); ++p) {
    const QSizeF punten = document_.pagePointSize(p);
    // Points times 96/72 times the zoom: a page of 595 by 842 points at zoom 1 becomes 793 by 1123
    // pixels. The minimum of 1 keeps a page without a size from giving an empty image.
    const QSize maat(qMax(1, int(std::lround(punten.width() * kPixelsPerPunt * zoom_))),
                     qMax(1, int(std::lround(punten.height() * kPixelsPerPunt * zoom_))));
    // A page is paper: what it leaves transparent is white.
    QImage beeld(maat, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::white);
    {
      // The inner block ends the painter before the image is converted to a pixmap.
      QPainter schilder(&beeld);
      schilder.drawImage(0, 0, document_.render(p, maat, opties));
    }
    auto* label = new QLabel(vlak_);
    label->setObjectName(QStringLiteral("Pagina%1").arg(p + 1));
    label->setPixmap(QPixmap::fromImage(beeld));
    label->setFixedSize(maat);
    kolom_->addWidget(label, 0, Qt::AlignHCenter);
    paginas_.push_back(label);
  }
  kolom_->addStretch(1);  // the pages stand from the top down
  // Lays the new labels out now instead of at a later event, so that page positions read after
  // this belong to the new zoom.
  kolom_->activate();
  vlak_->adjustSize();
  werkLabelsBij();
}

// Pages are stacked in order, so the last one whose top edge is at or above the scroll position
// wins. The 8 pixels of slack equal the spacing between pages: with a second page starting at
// 1140, a scroll value of 1132 already makes it current and 1131 does not.
int TFormulierVenster::paginaBovenaan() const {
  const int top = scroll_->verticalScrollBar()->value();
  int bovenaan = 0;
  for (std::size_t i = 0; i < paginas_.size(); ++i)
    if (paginas_[i]->geometry().top() <= top + 8) bovenaan = int(i);
  return bovenaan;
}

// Buttons and keys ask for the current page plus or minus one without checking the ends, so the
// clamp here is what stops them: on the last of three pages, a request for index 3 gives 2 again.
void TFormulierVenster::GaNaarPagina(int pagina) {
  if (paginas_.empty()) return;
  const int p = std::clamp(pagina, 0, int(paginas_.size()) - 1);
  huidig_ = p;
  kolom_->activate();
  // setValue runs the scroll handler before it returns, so the flag must be up before the call and
  // down straight after it, or later scrolling by hand would not count.
  zelfGescrold_ = true;
  scroll_->verticalScrollBar()->setValue(paginas_[std::size_t(p)]->geometry().top());
  zelfGescrold_ = false;
  werkLabelsBij();
}

void TFormulierVenster::werkLabelsBij() {
  LabelPagina->setText(QStringLiteral("Pagina %1 van %2").arg(HuidigePagina() + 1).arg(PaginaAantal()));
  // Rounded for display only: two steps in from 100 % make 1.5625, shown as 156 %.
  LabelZoom->setText(QStringLiteral("%1 %").arg(int(std::lround(zoom_ * 100))));
}

bool TFormulierVenster::Afdrukken() {
  return !bestand_.isEmpty() && DrukMetLp(printProgramma, printBestemming, bestand_);
}

bool TFormulierVenster::OpslaanAls() {
  if (bestand_.isEmpty()) return false;
  QString start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (start.isEmpty()) start = QDir::homePath();
  const std::optional<QString> map = ui::dialogs().chooseFolder(QStringLiteral("Opslaan als…"), start);
  // No choice and an empty path both count as cancelled, without a message.
  if (!map || map->isEmpty()) return false;
  const QString doel = QDir(*map).absoluteFilePath(voorgesteldeNaam);
  if (QFileInfo::exists(doel)) {
    if (ui::dialogs().confirmation(QStringLiteral("Het bestand %1 bestaat al.\nWilt u het vervangen?").arg(doel),
                                   ui::Button::Yes | ui::Button::No) != ui::Button::Yes)
      return false;
    // QFile::copy does not overwrite, so the old file has to go first. If it cannot be removed,
    // the copy fails and the user gets the warning below.
    QFile::remove(doel);
  }
  if (!QFile::copy(bestand_, doel)) {
    ui::dialogs().warning(QStringLiteral("Het formulier kan niet worden opgeslagen als ") + doel);
    return false;
  }
  // The form holds citizen numbers and incomes: for the user alone.
  QFile::setPermissions(doel, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  ui::dialogs().information(QStringLiteral("Het formulier is opgeslagen als ") + doel);
  return true;
}

void TFormulierVenster::KomNaarVoren() {
  // A question the print command still asks (the definitive stamp) comes
  // first; once no dialog is open, the form is in front.
  auto* wacht = new QTimer(this);
  // Looks again every tenth of a second while a modal dialog is open. The timer is a child of the
  // window and so goes with it if the window is deleted first.
  wacht->setInterval(100);
  connect(wacht, &QTimer::timeout, this, [this, wacht] {
    if (QApplication::activeModalWidget()) return;
    // Stopped at once, because deleteLater takes effect only back in the event loop.
    wacht->stop();
    wacht->deleteLater();
    raise();
    activateWindow();
  });
  wacht->start();
}

bool TFormulierVenster::OpenInPdfLezer() { return !bestand_.isEmpty() && os::shellOpen(bestand_); }

// Keys handled here return before the base class sees them; the others are passed on so that the
// default handling still applies.
void TFormulierVenster::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape: close(); return;
    case Qt::Key_Plus: Inzoomen(); return;
    case Qt::Key_Minus: Uitzoomen(); return;
    case Qt::Key_PageDown: GaNaarPagina(HuidigePagina() + 1); return;
    case Qt::Key_PageUp: GaNaarPagina(HuidigePagina() - 1); return;
    default: QWidget::keyPressEvent(event);
  }
}

bool VensterFormulierUitvoer::Toon(const QString& pdfFile) {
  auto* venster = new TFormulierVenster;
  // Nobody keeps the pointer, so the window frees itself when it is closed. One that failed to
  // load was never shown or closed, which is why it is deleted by hand below.
  venster->setAttribute(Qt::WA_DeleteOnClose);
  if (!venster->Laad(pdfFile)) {
    delete venster;
    // The window cannot read it: the desktop's PDF application may.
    return QFileInfo(pdfFile).isFile() && os::shellOpen(QFileInfo(pdfFile).absoluteFilePath());
  }
  venster->show();
  venster->KomNaarVoren();
  return true;
}

}  // namespace zelvo::pdfforms

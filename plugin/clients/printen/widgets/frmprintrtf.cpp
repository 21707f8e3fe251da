/*
 * Shows an RTF file in Qt's print preview and prints it, both through legUit, so that paper and
 * screen break the pages alike. DrawPreview has to load the document first; the preview widget
 * then asks for its pages through paintRequested. The window and the preview share one printer,
 * which is why orientation, margins and a page range set on it affect both. Paging goes by rows of
 * facing pages, from the buttons as well as from the keyboard.
 */
#include "plugin/clients/printen/widgets/frmprintrtf.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "platform/ui/dialogs.h"

namespace zelvo::oltra {

namespace {

// What a sheet loses at its edge in a printer; also the margins of a document
// that sets none.
constexpr qreal kRandPunten = 36;

// Shows the wait cursor for the length of a scope, and restores it also when an exception leaves
// that scope.
class Zandloper {
public:
  Zandloper() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Zandloper() { QApplication::restoreOverrideCursor(); }
};

QPushButton* knop(QWidget* ouder, const char* naam, const QString& tekst) {
  auto* b = new QPushButton(tekst, ouder);
  b->setObjectName(QLatin1String(naam));
  // In a dialog push buttons are auto-default, so Enter would otherwise press one of them.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TfrmPrintRtf::TfrmPrintRtf(QWidget* parent) : QDialog(parent), m_printer(QPrinter::HighResolution) {
  setObjectName(QStringLiteral("frmPrintRtf"));
  QFont f = font();
  f.setFamily(QStringLiteral("Tahoma"));
  setFont(f);

  pd = new QPrintPreviewWidget(&m_printer, this);
  pd->setObjectName(QStringLiteral("JvPreviewDoc1"));
  pd->setViewMode(QPrintPreviewWidget::FacingPagesView);
  pd->setZoomMode(QPrintPreviewWidget::FitInView);
  // Called each time the widget builds its pages; without it the preview stays empty.
  connect(pd, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) { legUit(p); });
  // Keeps the page number right when the view moves without the buttons, by scrolling for
  // instance.
  connect(pd, &QPrintPreviewWidget::previewChanged, this, [this] { paginaLabel(); });
  pd->installEventFilter(this);
  // Keys go to the inner widget that has the focus, not to the preview itself, so the filter has
  // to sit on its children too.
  for (QWidget* kind : pd->findChildren<QWidget*>()) kind->installEventFilter(this);

  btnEerste = knop(this, "btnEerste", QStringLiteral("&Eerste"));
  btnVorige = knop(this, "btnVorige", QStringLiteral("&Vorige"));
  btnVolgende = knop(this, "btnVolgende", QStringLiteral("V&olgende"));
  btnLaatste = knop(this, "btnLaatste", QStringLiteral("&Laatste"));
  btnHelePagina = knop(this, "btnHelePagina", QStringLiteral("Hele pagina"));
  btnPaginaBreedte = knop(this, "btnPaginaBreedte", QStringLiteral("Paginabreedte"));
  btnPrint = knop(this, "btnPrint", QStringLiteral("&Print ..."));
  btnSluiten = knop(this, "btnSluiten", QStringLiteral("&Sluiten"));
  lblPaginaNr = new QLabel(this);
  lblPaginaNr->setObjectName(QStringLiteral("lblPaginaNr"));
  connect(btnEerste, &QPushButton::clicked, this, &TfrmPrintRtf::btnEersteClick);
  connect(btnVorige, &QPushButton::clicked, this, &TfrmPrintRtf::btnVorigeClick);
  connect(btnVolgende, &QPushButton::clicked, this, &TfrmPrintRtf::btnVolgendeClick);
  connect(btnLaatste, &QPushButton::clicked, this, &TfrmPrintRtf::btnLaatsteClick);
  connect(btnHelePagina, &QPushButton::clicked, pd, &QPrintPreviewWidget::fitInView);
  connect(btnPaginaBreedte, &QPushButton::clicked, pd, &QPrintPreviewWidget::fitToWidth);
  connect(btnPrint, &QPushButton::clicked, this, &TfrmPrintRtf::btnPrintClick);
  connect(btnSluiten, &QPushButton::clicked, this, &QDialog::accept);

  auto* balk = new QHBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(btnEerste), static_cast<QWidget*>(btnVorige),
                     static_cast<QWidget*>(btnVolgende), static_cast<QWidget*>(btnLaatste),
                     static_cast<QWidget*>(lblPaginaNr), static_cast<QWidget*>(btnHelePagina),
                     static_cast<QWidget*>(btnPaginaBreedte), static_cast<QWidget*>(btnPrint)})
    balk->addWidget(w);
  balk->addStretch(1);
  balk->addWidget(btnSluiten);
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(balk);
  layout->addWidget(pd, 1);
  layout->addWidget(StatusBar1);
  resize(1000, 750);
}

TfrmPrintRtf::~TfrmPrintRtf() = default;

int TfrmPrintRtf::Orientation() const {
  return m_printer.pageLayout().orientation() == QPageLayout::Landscape ? 1 : 0;
}

void TfrmPrintRtf::SetOrientation(int orientation) {
  m_printer.setPageOrientation(orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
  // Before a document is loaded there is nothing to lay out; setting the orientation ahead of
  // DrawPreview thus saves a layout.
  if (m_rtf.document) pd->updatePreview();
}

void TfrmPrintRtf::DrawPreview() {
  {
    // The inner scope ends the wait cursor once the file is read. If reading raises Fout, m_rtf
    // keeps the document it had.
    Zandloper zandloper;
    m_rtf = LeesRtfBestand(FileName);
  }
  pd->updatePreview();
  // The number of pages is known only after the preview has been rebuilt.
  paginaLabel();
}

void TfrmPrintRtf::legUit(QPrinter* printer) {
  if (!m_rtf.document) return;
  // The document's first margins are its page; without them the edge the
  // printer cannot print on is the margin.
  const QMarginsF marges =
      m_rtf.heeftMarges ? m_rtf.marges : QMarginsF(kRandPunten, kRandPunten, kRandPunten, kRandPunten);
  printer->setPageMargins(marges, QPageLayout::Point);
  // Read back after the margins are set, so the orientation and the margins are both in it.
  const QRectF binnen = printer->pageLayout().paintRect(QPageLayout::Point);
  // Points to document units: at 96 units per inch a width of 523 points becomes about 697. The
  // tab stops were scaled with the same number, so both must change together.
  const qreal schaal = RtfEenhedenPerInch() / 72.0;
  // With a page size set, print keeps to these pages; without one Qt would lay the text out
  // itself, with its own margins and page numbers.
  m_rtf.document->setPageSize(QSizeF(binnen.width() * schaal, binnen.height() * schaal));
  m_rtf.document->print(printer);
}

int TfrmPrintRtf::PageCount() const { return pd->pageCount(); }
int TfrmPrintRtf::CurrentPage() const { return pd->currentPage(); }

void TfrmPrintRtf::paginaLabel() {
  // Shows at least page 1 when there are pages, and 0 of 0 when there are none.
  lblPaginaNr->setText("Pag. " + QString::number(std::max(CurrentPage(), PageCount() > 0 ? 1 : 0)) + " van " +
                       QString::number(PageCount()));
}

void TfrmPrintRtf::naarPagina(int pagina) {
  // Without pages the clamp below would get an upper bound under its lower one, which is
  // undefined.
  if (PageCount() == 0) return;
  pd->setCurrentPage(std::clamp(pagina, 1, PageCount()));
  paginaLabel();
}

// Facing pages lie as in a book: page 1 alone, then 2 and 3, 4 and 5, ...;
// the buttons move a row at a time, to the row's first page.
namespace {
// The first page of a row: 4 and 5 both give 4, and anything up to 1 gives 1.
int rijBegin(int pagina) { return pagina <= 1 ? 1 : pagina - (pagina % 2); }
}  // namespace

void TfrmPrintRtf::btnEersteClick() { naarPagina(1); }
// The inner call finds the current row, one less is the last page of the row before: from 5 to 4,
// to 3, to 2. From page 1 it stays at 1.
void TfrmPrintRtf::btnVorigeClick() { naarPagina(rijBegin(rijBegin(CurrentPage()) - 1)); }
void TfrmPrintRtf::btnVolgendeClick() {
  // Page 1 fills its row alone, so the next row starts one page on and not two; from page 3 the
  // step is 2 + 2 = 4.
  const int volgende = CurrentPage() <= 1 ? 2 : rijBegin(CurrentPage()) + 2;
  // On the last row nothing moves; naarPagina alone would clamp to the last page, 6 of 5 becoming
  // 5, the second of its row.
  if (volgende <= PageCount()) naarPagina(volgende);
}
// With 8 pages this goes to 8, with 7 to 6.
void TfrmPrintRtf::btnLaatsteClick() { naarPagina(rijBegin(PageCount())); }

void TfrmPrintRtf::Print(int van, int tot) {
  m_printer.setFromTo(van, tot);
  legUit(&m_printer);
  // The preview paints through the same printer, so a range left behind would hold for its next
  // layout as well.
  m_printer.setFromTo(0, 0);
}

// Asks for the printer and the pages, then prints. Van and tot stay 0, which means the whole
// document, unless the user chose a range.
void TfrmPrintRtf::btnPrintClick() {
  const int paginas = PageCount();
  int van = 0, tot = 0;
  const ui::ChoiceRequest vraag{QStringLiteral("Afdrukken"), FileName,
                                {QStringLiteral("Afdrukken"), QStringLiteral("Annuleren")}, QStringLiteral("Afdrukken"),
                                [this, paginas, &van, &tot](const ui::ChoiceRequest&) {
                                  // The dialog works on the window's own printer, so the choices
                                  // made in it hold for the Print call that follows.
                                  QPrintDialog dialoog(&m_printer, this);
                                  dialoog.setPrintRange(QAbstractPrintDialog::AllPages);
                                  // A range is offered only when there are pages to number.
                                  dialoog.setOption(QAbstractPrintDialog::PrintPageRange, paginas > 0);
                                  if (paginas > 0) dialoog.setMinMax(1, paginas);
                                  if (dialoog.exec() != QDialog::Accepted) return 1;
                                  if (dialoog.printRange() == QAbstractPrintDialog::PageRange) {
                                    van = dialoog.fromPage();
                                    tot = dialoog.toPage();
                                  }
                                  return 0;
                                }};
  if (ui::dialogs().choose(vraag) == 0) Print(van, tot);
}

bool TfrmPrintRtf::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyRelease) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // True ends the handling here, so the view does not see the key.
    if (key == Qt::Key_PageDown) return btnVolgendeClick(), true;
    if (key == Qt::Key_PageUp) return btnVorigeClick(), true;
  }
  if (event->type() == QEvent::KeyPress) {
    // The pages move on key release; the view must not scroll as well.
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_PageDown || key == Qt::Key_PageUp) return true;
  }
  return QDialog::eventFilter(watched, event);
}

void ToonRtf(const QString& bestand, const QString& caption, int orientation) {
  auto form = std::make_unique<TfrmPrintRtf>();
  form->setWindowTitle(caption);
  form->FileName = bestand;
  // Set before loading, so the pages are laid out once.
  form->SetOrientation(orientation);
  // Loads before the window is offered, so that Fout reaches the caller first.
  form->DrawPreview();
  const ui::ChoiceRequest vraag{caption, bestand, {QStringLiteral("Sluiten")}, QStringLiteral("Sluiten"),
                                [&form](const ui::ChoiceRequest&) {
                                  form->exec();
                                  return 0;
                                }};
  ui::dialogs().choose(vraag);
}

void PrintRtf(const QString& bestand, int orientation) {
  TfrmPrintRtf form;
  form.setWindowTitle(bestand);
  form.FileName = bestand;
  form.SetOrientation(orientation);
  // Needed although nothing is shown: it loads the document, and without one Print does nothing.
  form.DrawPreview();
  form.Print();
}

}  // namespace zelvo::oltra

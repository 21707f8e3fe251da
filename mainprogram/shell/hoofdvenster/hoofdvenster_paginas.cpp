// The main window's contents: the toolbar's buttons, the six pages' controls
// built from their tables, the children page with its grid and panels, the
// premium blocks, the nested question pages, and the person items of the
// "Wissel" menu.
#include <QAction>
#include <QEvent>
#include <functional>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "mainprogram/shell/common/colours.h"
#include "mainprogram/shell/common/dbgrid.h"
#include "mainprogram/shell/common/statushelpers.h"
#include "mainprogram/shell/common/statuspanelbar.h"
#include "mainprogram/shell/hoofdvenster/hoofdvenster.h"
#include "mainprogram/shell/hoofdvenster/paginabouwer.h"
#include "mainprogram/shell/hoofdvenster/paginatabellen.h"
#include "platform/ui/guard.h"

namespace zelvo::shell {

namespace {

// One toolbar button per row. The name does double duty: it is the object name and, with "Click"
// added, the key of the command the button runs, so renaming a row breaks its link to the
// registered command. A null hint leaves the button without a tooltip.
struct Knop {
  const char* naam;
  const char* hint;
  const char* thema;             // the desktop theme's icon
  QStyle::StandardPixmap reserve;  // the style's own, on a bare machine
};

// Left to right.
const Knop kKnoppen[] = {
    {"SpdBttn_Zoeken", "Zoeken op klant", "edit-find", QStyle::SP_FileDialogContentsView},
    {"SpeedButtonElektronischAangeven", "Elektronisch aangeven - Definitieve aangifte", "mail-send",
     QStyle::SP_DialogApplyButton},
    {"SpeedButtonVADepos", "Elektronisch aangeven - Voorlopige aanslag", "mail-send-receive", QStyle::SP_DriveNetIcon},
    {"SpeedButton5", "Naar harvelin internet pagina", "internet-web-browser", QStyle::SP_DirLinkIcon},
    {"SpeedButtonAantekening", "Aantekening van klant", "accessories-text-editor", QStyle::SP_FileDialogDetailedView},
    {"SpeedButton7", "Overzicht toetsenbord", "input-keyboard", QStyle::SP_ComputerIcon},
    {"SpeedButton9", "Rekenmachine", "accessories-calculator", QStyle::SP_DesktopIcon},
    {"SpdBttn_Man", "Overschakelen naar belastingplichtige", nullptr, QStyle::SP_CustomBase},
    {"SpdBttn_Vrouw", "Overschakelen naar partner", nullptr, QStyle::SP_CustomBase},
    {"SpeedButton11", "Vorige klant", "go-previous", QStyle::SP_ArrowBack},
    {"SpeedButton12", "Volgende klant", "go-next", QStyle::SP_ArrowForward},
    {"SpeedButton1", nullptr, "x-office-calendar", QStyle::SP_FileDialogInfoView},
    {"SpeedButton3", "Optimalisatie", "view-statistics", QStyle::SP_BrowserReload},
    {"SpeedButton13", "Midden op scherm plaatsen", "zoom-fit-best", QStyle::SP_TitleBarNormalButton},
    {"SpeedButton10", "Afsluiten programma", "application-exit", QStyle::SP_DialogCloseButton},
};

// A person in that person's colour: the same picture on every desktop.
QIcon persoonIcoon(int person) {
  QPixmap pix(32, 32);
  // A fresh pixmap has undefined contents, so it is cleared before anything is drawn on it.
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  QColor kleur;
  personColour(person, &kleur);
  p.setPen(QPen(kleur.darker(150), 1.5));
  p.setBrush(kleur);
  // Head and shoulders share the centre line x = 16 of the 32 pixel picture: the circle runs from
  // 10 to 22, the body from 5 to 27. The head ends at y = 15 and the body starts at 17, which
  // leaves a small neck gap.
  p.drawEllipse(QRectF(10, 3, 12, 12));
  p.drawRoundedRect(QRectF(5, 17, 22, 13), 6, 6);
  return QIcon(pix);
}

// The parent owns the panel. The colour comes in as a Windows colour value and goes through
// windowsColour before it is applied.
QFrame* maakPanel(QWidget* ouder, const QString& naam, std::uint32_t kleur) {
  auto* panel = new QFrame(ouder);
  panel->setObjectName(naam);
  setControlColour(panel, windowsColour(kleur));
  return panel;
}

// An empty name leaves the label without an object name, which keeps it out of the name index that
// bouwPaginaInhoud fills; the "( van / tm )" headings are made that way.
QLabel* witLabel(QWidget* ouder, const QString& naam, const QString& tekst) {
  auto* label = new QLabel(tekst, ouder);
  if (!naam.isEmpty()) label->setObjectName(naam);
  setFontColour(label, windowsColour(kKleurWit));
  return label;
}

// A header in a person's colour, as the premium and question pages head
// each person's block.
QLabel* persoonKop(QWidget* ouder, const QString& naam, const QString& tekst, int person) {
  QLabel* kop = witLabel(ouder, naam, tekst);
  QColor kleur;
  personColour(person, &kleur);
  setControlColour(kop, kleur);
  QFont f = kop->font();
  f.setBold(true);
  kop->setFont(f);
  kop->setMinimumHeight(20);
  return kop;
}

// Runs an action whenever the watched widget changes size.
class BijMaatwijziging : public QObject {
public:
  // The filter is a child of the widget it watches and goes when that widget goes, so the caller
  // can create it with new and keep no pointer.
  BijMaatwijziging(QWidget* watched, std::function<void()> actie) : QObject(watched), actie_(std::move(actie)) {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    // Qt sends the resize event after the widget has its new geometry, so the action may read
    // width and height directly. Returning false lets the widget handle the event itself as well.
    if (event->type() == QEvent::Resize) actie_();
    return false;
  }

private:
  std::function<void()> actie_;
};

}  // namespace

// Looks in the name index first and searches the widget tree only on a miss. The index is filled
// near the end of bouwPaginaInhoud, so calls during the building, and names of widgets made later,
// take the slower search. If two widgets share a name, the index keeps the first one found. An
// unknown name gives null.
QWidget* TFrm_Hoofd::kind(const QString& naam) const {
  if (QWidget* w = namen_.value(naam)) return w;
  return findChild<QWidget*>(naam);
}

// Null both for an unknown name and for a widget of that name that is no QLabel, so callers test
// the result before they use it.
QLabel* TFrm_Hoofd::label(const QString& naam) const { return qobject_cast<QLabel*>(kind(naam)); }

void TFrm_Hoofd::bouwWerkbalk() {
  for (const Knop& k : kKnoppen) {
    auto* knop = new QToolButton(ToolBar1);
    knop->setObjectName(QLatin1String(k.naam));
    if (k.hint) knop->setToolTip(QString::fromUtf8(k.hint));
    const QString naam = QLatin1String(k.naam);
    // The two person buttons have no theme name and only a placeholder pixmap in the table, so
    // they must be picked out before the general branch, which would look up an icon from those
    // values.
    if (naam == QLatin1String("SpdBttn_Man"))
      knop->setIcon(persoonIcoon(1));
    else if (naam == QLatin1String("SpdBttn_Vrouw"))
      knop->setIcon(persoonIcoon(2));
    else
      knop->setIcon(QIcon::fromTheme(QLatin1String(k.thema), style()->standardIcon(k.reserve)));
    knop->setAutoRaise(true);
    knop->setFixedSize(40, 40);
    // Without a focus policy a click leaves the focus in the field being edited, so the click by
    // itself does not make that field lose focus and finish its edit.
    knop->setFocusPolicy(Qt::NoFocus);
    ToolBar1->addWidget(knop);
  }
  SpeedButton10 = ToolBar1->findChild<QToolButton*>(QStringLiteral("SpeedButton10"));
  // Each button runs the command named after it: "<button>Click".
  for (QToolButton* knop : ToolBar1->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
    if (knop->objectName().startsWith(QLatin1String("qt_"))) continue;  // the toolbar's own overflow button
    // "SpdBttn_Zoeken" becomes "SpdBttn_ZoekenClick". The string is copied into the lambda and
    // looked up in the register at each click, not when the connection is made.
    const QString handler = knop->objectName() + QLatin1String("Click");
    connect(knop, &QToolButton::clicked, this, [this, handler] { commandos_.voerUit(handler); });
  }
}

// Needs bouwPaginas to have run, because the outer panels, paginas and statusBars come from there.
// Within the method the pages are built first, then the fields are connected, since
// verbindPremieVelden finds its fields by name and silently passes over a name that does not exist
// yet.
void TFrm_Hoofd::bouwPaginaInhoud() {
  bouwPagina(belastingplichtigeTabel(), kind("Panel_Belpl"));
  bouwPagina(partnerTabel(), kind("Panel_Partner"));
  bouwKinderPagina(paginas[2]);
  bouwPremiePagina(kind("Panel_Diversen"));
  bouwVragenPagina(kind("Panel_Vragen"));

  // The overview page's inner panels follow the current person (their rows
  // come with the overview itself).
  for (const char* naam : {"Panel_Overzicht1", "Panel_Overzicht2"}) {
    QWidget* buiten = kind(naam);
    auto* kolom = new QVBoxLayout(buiten);
    kolom->setContentsMargins(4, 4, 4, 4);
    // Both inner panels start in the taxpayer's colour. Their names matter:
    // toepassenPersoonKleuren finds "Panel1" and "Panel2" by name to recolour them when the person
    // changes.
    QFrame* binnen = maakPanel(
        buiten, QLatin1String(naam) == QLatin1String("Panel_Overzicht1") ? QStringLiteral("Panel1") : QStringLiteral("Panel2"),
        kKleurBelastingplichtige);
    binnen->setFixedHeight(20);
    kolom->addWidget(binnen);
    kolom->addStretch(1);
  }

  // Panels 1 and 2 of every bar show the current person; the children page
  // carries its progress bar in panel 3.
  for (int i = 0; i < 6; ++i) {
    // Panel 0 stays a text panel, filled by ShowTableState. Panels 1 and 2 hold no text of their
    // own: the bar asks for them through drawPanel, and tekenStatusPanel works out the text at
    // each paint.
    StatusPanelBar* bar = statusBars[static_cast<std::size_t>(i)];
    bar->setPanelOwnerDrawn(1, true);
    bar->setPanelOwnerDrawn(2, true);
    connect(bar, &StatusPanelBar::drawPanel, this,
            [this, i](int panel, QPainter* painter, const QRect& rect) { tekenStatusPanel(i, panel, painter, rect); });
  }
  StatusPanelBar* kinderBar = statusBars[2];
  ProgressBar_Kinderen = new QProgressBar(kinderBar);
  ProgressBar_Kinderen->setObjectName(QStringLiteral("ProgressBar_Kinderen"));
  ProgressBar_Kinderen->setTextVisible(false);
  ProgressBar_Kinderen->setValue(0);
  // The progress bar is a plain child laid over panel 3 and does not move with it. The lambda
  // therefore runs at each resize of the bar, and once by hand for the first position.
  auto plaats = [this, kinderBar] {
    PlaceProgressBarInPanel(ProgressBar_Kinderen, kinderBar, 3, kinderBar->panelRect(3));
  };
  connect(kinderBar, &StatusPanelBar::resized, this, plaats);
  plaats();

  verbindPremieVelden();

  // The window's widgets by name, for the calls that reach them on every
  // client move.
  for (QWidget* w : findChildren<QWidget*>())
    if (!w->objectName().isEmpty() && !namen_.contains(w->objectName())) namen_.insert(w->objectName(), w);
  for (QWidget* w : findChildren<QWidget*>())
    if (w->property("partnerKolom").toBool()) partnerKolom_ << w;

  verbindToetsen();
  verbindVeldHandlers();
}

void TFrm_Hoofd::bouwKinderPagina(QWidget* pagina) {
  // The page's own panel: its parts are placed by the resize arithmetic.
  QWidget* vlak = nullptr;
  // The children row of the page table has one panel with an empty name, and that is how it is
  // recognised here. The search stays with direct children, so frames deeper in the page are not
  // considered. The panel then gets the name by which schikKinderPagina finds it.
  for (QFrame* f : pagina->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly))
    if (f->objectName().isEmpty()) vlak = f;
  if (!vlak) return;
  vlak->setObjectName(QStringLiteral("Panel_Kinderen"));

  DBGrid_Kinderen = new TDBGrid(vlak);
  DBGrid_Kinderen->setObjectName(QStringLiteral("DBGrid_Kinderen"));
  const auto midden = Qt::AlignHCenter | Qt::AlignVCenter;
  // Each entry gives the field name, the heading and the width in pixels, with an alignment where
  // the column is centred.
  DBGrid_Kinderen->setColumns({{QStringLiteral("VOORLETTERS"), QStringLiteral("Voorletters"), 90},
                               {QStringLiteral("GEBOORTEDATUM"), QStringLiteral("Geb.datum"), 90},
                               {QStringLiteral("AKW"), QStringLiteral("AKW"), 50, midden},
                               {QStringLiteral("MHH"), QStringLiteral("> 6 Mnd hh. beh"), 100, midden},
                               {QStringLiteral("G_ONDERHOUD"), QStringLiteral("Onderh."), 60, midden},
                               {QStringLiteral("GeenBox3"), QStringLiteral("Geen Box 3"), 75, midden},
                               {QStringLiteral("CoOuderschap"), QStringLiteral("CoOuderschap"), 90, midden}});
  DBGrid_Kinderen->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  // The vertical scroll bar always stands, so the column widths fit the same
  // room with few children as with many.
  DBGrid_Kinderen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  DBGrid_Kinderen->setShowGrid(true);
  setControlColour(DBGrid_Kinderen, windowsColour(kKleurWit));
  DBGrid_Kinderen->horizontalHeader()->setStyleSheet(QStringLiteral(
      "QHeaderView::section { background-color: %1; color: white; font-weight: bold; padding: 2px; }")
                                                        .arg(windowsColour(kKleurInvoer).name()));

  // The parent panel has no layout, so this panel, the grid and the two panels below stay where
  // schikKinderPagina puts them.
  auto* tellers = maakPanel(vlak, QStringLiteral("Panel_KindAantallen"), kKleurPagina);
  auto* telKolom = new QVBoxLayout(tellers);
  telKolom->setContentsMargins(6, 6, 6, 6);
  telKolom->addWidget(witLabel(tellers, QStringLiteral("Label_KinderenJongerDan"), QStringLiteral("Kinderen jonger dan : ")));
  // ShowChildAgeCount replaces these starting texts later, finding the label by name. The lookup
  // is case sensitive and the names are not uniform: "Lbl_kind12" but "Lbl_Kind16".
  const char* labels[][2] = {{"Lbl_kind6", "6 Jaar op 01/01 :   "},   {"Lbl_kind12", "12 Jaar op 01/01 :   "},
                             {"Lbl_Kind16", "16 Jaar op 01/01 :   "}, {"Lbl_Kind17", "17 Jaar op 01/01 :   "},
                             {"Lbl_Kind18", "18 Jaar op 01/01 :   "}, {"Lbl_Kind27", "27 Jaar op 01/01 :   "}};
  for (const auto& l : labels) telKolom->addWidget(witLabel(tellers, QLatin1String(l[0]), QLatin1String(l[1])));
  telKolom->addStretch(1);
  auto* verwijder = new QPushButton(QStringLiteral("Verwijder"), tellers);
  verwijder->setObjectName(QStringLiteral("ButtonKindDelete"));
  telKolom->addWidget(verwijder);
  // schikKinderPagina reads this width back and takes it off the room for the grid, so changing it
  // here moves the grid's right edge too.
  tellers->setFixedWidth(170);

  auto* overdracht = maakPanel(vlak, QStringLiteral("pnlKindOverdracht"), kKleurPagina);
  auto* grid = new QGridLayout(overdracht);
  grid->setContentsMargins(6, 4, 6, 4);
  grid->setColumnStretch(1, 1);
  bouwRijen(kindOverdrachtTabel(), overdracht, grid, 0, nullptr);
  // The height is taken after the rows are in. Before bouwRijen the size hint would be that of an
  // empty grid, and the fixed height would cut the rows off.
  overdracht->setFixedHeight(overdracht->sizeHint().height());

  auto* info = maakPanel(vlak, QStringLiteral("Info_Kinderen"), kKleurPagina);
  auto* infoKolom = new QVBoxLayout(info);
  infoKolom->setContentsMargins(4, 4, 4, 4);
  auto* memo = new QPlainTextEdit(info);
  memo->setObjectName(QStringLiteral("Memo1"));
  memo->setReadOnly(true);
  memo->setFrameShape(QFrame::NoFrame);
  setControlColour(memo, windowsColour(kKleurPagina));
  setFontColour(memo, windowsColour(kKleurWit));
  infoKolom->addWidget(memo);
  // Installed after the grid and the three panels exist, because schikKinderPagina returns without
  // placing anything while one of them is missing.
  new BijMaatwijziging(vlak, [this] { ui::guarded(QStringLiteral("Resize"), [this] { schikKinderPagina(); }); });
}

void TFrm_Hoofd::bouwPremiePagina(QWidget* buiten) {
  // The blocks go into the widget that schuifVlak returns, not into the outer panel itself.
  QWidget* panel = schuifVlak(buiten);
  auto* kolom = new QVBoxLayout(panel);
  kolom->setContentsMargins(8, 6, 8, 6);
  kolom->setSpacing(4);
  QLabel* noot = witLabel(panel, QStringLiteral("LabelZieHelpPremieplicht"), QStringLiteral("Zie Help-file: Premieplicht !   "));
  noot->setAlignment(Qt::AlignRight);
  kolom->addWidget(noot);
  for (int person : {1, 2}) {
    const bool bpl = person == 1;
    auto* blok = new QWidget(panel);
    blok->setObjectName(bpl ? QStringLiteral("Blok_Bpl") : QStringLiteral("Blok_Par"));
    auto* blokKolom = new QVBoxLayout(blok);
    blokKolom->setContentsMargins(0, 0, 0, 0);
    blokKolom->addWidget(persoonKop(blok, bpl ? QStringLiteral("Panel_Bpl") : QStringLiteral("Panel_Par"),
                                    bpl ? QStringLiteral(" Belastingplichtige") : QStringLiteral(" Partner"), person));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    // The column headings above the periods and the zero-days marks.
    auto* koppen = new QHBoxLayout;
    koppen->setSpacing(4);
    QLabel* periode = witLabel(blok, QString(), QStringLiteral("( van / tm )"));
    // Two widths of 80 and one gap of 4, so 164 pixels.
    periode->setFixedWidth(2 * 80 + 4);
    periode->setAlignment(Qt::AlignCenter);
    koppen->addWidget(periode);
    koppen->addSpacing(dagenLabelBreedte(blok) + 4);
    koppen->addWidget(witLabel(blok, bpl ? QStringLiteral("LabelNulDgBpl") : QStringLiteral("LabelNulDgPar"),
                               QStringLiteral("0 dg ")));
    koppen->addStretch(1);
    // The headings take grid row 0, which is why bouwRijen starts this block's rows at 1. The
    // question pages have no such headings and start at 0.
    grid->addLayout(koppen, 0, 1);
    bouwRijen(premieTabel(person), blok, grid, 1, nullptr);
    grid->setColumnStretch(1, 1);
    blokKolom->addLayout(grid);
    kolom->addWidget(blok);
  }
  kolom->addStretch(1);
}

void TFrm_Hoofd::bouwVragenPagina(QWidget* panel) {
  auto* kolom = new QVBoxLayout(panel);
  kolom->setContentsMargins(4, 4, 4, 4);
  auto* vragen = new QTabWidget(panel);
  vragen->setObjectName(QStringLiteral("PageControlVragen"));
  kolom->addWidget(vragen);
  for (int person : {1, 2}) {
    const bool bpl = person == 1;
    auto* tab = new QWidget;
    tab->setObjectName(bpl ? QStringLiteral("TabSheetVragenBpl") : QStringLiteral("TabSheetVragenPar"));
    setControlColour(tab, windowsColour(kKleurPagina));
    QWidget* blad = schuifVlak(tab);
    auto* bladKolom = new QVBoxLayout(blad);
    bladKolom->addWidget(persoonKop(blad, bpl ? QStringLiteral("PanelVragenBpl") : QStringLiteral("PanelVragenPar"),
                                    bpl ? QStringLiteral(" Belastingplichtige") : QStringLiteral(" Partner"), person));
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    const int rijen = bouwRijen(vragenTabel(person), blad, grid, 0, nullptr);
    // The stretch goes to the row number that bouwRijen hands back, so spare height collects there
    // instead of being spread over the question rows.
    grid->setRowStretch(rijen, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    bladKolom->addLayout(grid, 1);
    // The tabs are added in person order, so index 0 is the taxpayer and index 1 the partner. The
    // focus handler below relies on that. It is connected only after this loop, so the
    // currentChanged that Qt sends for the first added tab does not reach it.
    vragen->addTab(tab, bpl ? QStringLiteral("Belastingplichtige") : QStringLiteral("Partner"));
  }
  // The first field of the question page shown takes the focus when it can.
  connect(vragen, &QTabWidget::currentChanged, this, [this](int index) {
    // A hidden or disabled field leaves the focus where it is.
    QWidget* eerste = kind(index == 1 ? "DBEditWAJONG_PAR" : "DBEdit_Kinderkorting");
    if (eerste && eerste->isVisible() && eerste->isEnabled()) eerste->setFocus(Qt::OtherFocusReason);
  });
}

}  // namespace zelvo::shell

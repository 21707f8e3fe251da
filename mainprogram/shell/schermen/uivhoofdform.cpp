/*
 * Runs the entry screen for the premium lines of one person, with a grid page and a read-only
 * overview page. TUivDataModule provides the tables; the form binds its widgets to them, and
 * data-source and progress callbacks bring changes back. ToonUivScherm creates the form, hands it
 * the client and person, runs it and refreshes the main window's tables. A move from the grid to
 * the overview posts the current line and recalculates the totals. On closing or switching, the
 * in-place editor is closed before the line is posted.
 */
#include "mainprogram/shell/schermen/uivhoofdform.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/base/datefuncs.h"
#include "mainprogram/engine/base/rates.h"
#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/engine/settings/regsettings.h"
#include "mainprogram/engine/uiv/uivregels.h"
#include "mainprogram/shell/common/calculator.h"
#include "mainprogram/shell/common/buitenmaten.h"
#include "mainprogram/shell/common/colours.h"
#include "mainprogram/shell/common/dbedit.h"
#include "mainprogram/shell/common/dbgrid.h"
#include "mainprogram/shell/common/dblineedit.h"
#include "mainprogram/shell/common/gridwidth.h"
#include "mainprogram/shell/common/inputexception.h"
#include "mainprogram/shell/common/keyfilteradapter.h"
#include "mainprogram/shell/common/labelheights.h"
#include "mainprogram/shell/common/menulook.h"
#include "mainprogram/shell/common/screenhelpers.h"
#include "mainprogram/shell/common/statushelpers.h"
#include "mainprogram/shell/common/statuspanelbar.h"
#include "mainprogram/shell/common/toolbarcaption.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"

namespace zelvo::shell {

namespace {

// These follow the order of the addColumn calls in bouwLijnenPagina: CAT, OMSCHRIJVING, BEDRAG.
constexpr int kKolomCategorie = 0;
constexpr int kKolomBedrag = 2;

bool bewerkt(const db::DataSet* t) {
  return t && t->active() && (t->state() == db::DataSetState::Edit || t->state() == db::DataSetState::Insert);
}

// Any index but 0 and 1 gives Bedrag, so -1 does too.
QString kolomNaam(int kolom) {
  switch (kolom) {
    case 0: return QStringLiteral("Categorie");
    case 1: return QStringLiteral("Omschrijving");
    default: return QStringLiteral("Bedrag");
  }
}

// Adds one labelled read-only amount to the grid. A caller that needs a subclass, such as the
// TDBLineEdit for AFNEMING, makes it first and passes it in; without one a TDBEdit is created.
TDBEdit* bedragEdit(QWidget* page, QGridLayout* grid, int row, const QString& label, const QString& field,
                    db::DataSource* source, TDBEdit* edit = nullptr) {
  auto* l = new QLabel(label, page);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  if (!edit) edit = new TDBEdit(page);
  edit->setDataSource(source);
  edit->setDataField(field);
  edit->setReadOnly(true);
  edit->setAlignment(Qt::AlignRight);
  edit->setObjectName(QStringLiteral("DBEdit_") + field);
  grid->addWidget(l, row, 0);
  grid->addWidget(edit, row, 1);
  return edit;
}

}  // namespace

// Builds from the outside in: frame, pages, actions, then the start values. The order matters: the
// page builders use FDm, and the menu further down needs the actions that bouwActies creates.
TUivHoofdForm::TUivHoofdForm(QWidget* owner) : QDialog(owner), FDm(std::make_unique<uiv::TUivDataModule>()) {
  setObjectName(QStringLiteral("UivHoofdForm"));
  FPlaats = new BuitenmatenVolger(this);
  setWindowTitle(QStringLiteral("Uitgaven Inkomensvoorziening ( UIV )"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* menu = new QMenuBar(this);
  layout->setMenuBar(menu);
  ToolBar = new QToolBar(this);
  ToolBar->setObjectName(QStringLiteral("ToolBar"));
  ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  layout->addWidget(ToolBar);
  PageControl = new QTabWidget(this);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  layout->addWidget(PageControl, 1);
  auto* lijnen = new QWidget;
  auto* overzicht = new QWidget;
  PageControl->addTab(lijnen, QStringLiteral("Uitgaven inkomensvoorziening"));
  PageControl->addTab(overzicht, QStringLiteral("Overzicht"));
  bouwLijnenPagina(lijnen);
  bouwOverzichtPagina(overzicht);
  bouwActies();

  auto* aangifte = menu->addMenu(QStringLiteral("Aangifte"));
  aangifte->addAction(Act_Nieuw);
  aangifte->addAction(Act_Afsluiten);
  menu->addAction(Act_Help);
  // FormCreate styles ToolBar and PageControl, so both must exist. currentChanged is connected
  // last; otherwise adding the first tab would already call PaginaGewisseld, before the grid
  // exists.
  ui::guarded(QStringLiteral("FormCreate"), [this] { FormCreate(); });
  connect(PageControl, &QTabWidget::currentChanged, this,
          [this](int index) { ui::guarded(QStringLiteral("PageChange"), [this, index] { PaginaGewisseld(index); }); });
}

// Unhooks what points back to this form while FDm is still alive, since members are destroyed
// after this body and the remaining child widgets later still.
TUivHoofdForm::~TUivHoofdForm() {
  // Makes eventFilter leave at once, because deleting the pages can still send events to watched
  // widgets.
  FWeg = true;
  // Puts back the handler found by FormCreate, so screens that nest have to be destroyed in
  // reverse order of creation.
  if (auto* app = qobject_cast<ui::GuardedApplication*>(QCoreApplication::instance()))
    app->setExceptionHandler(FVorigeHandler);
  FDm->DtSrc_Uiv->onStateChange = nullptr;
  FDm->OnVoortgangMaximum = nullptr;
  FDm->OnVoortgang = nullptr;
  // The grid and the edits let go of the data sources before the module goes.
  delete PageControl;
  PageControl = nullptr;
}

void TUivHoofdForm::bouwLijnenPagina(QWidget* page) {
  auto* v = new QVBoxLayout(page);
  v->setContentsMargins(2, 2, 2, 2);
  DBGrid_Uiv = new TDBGrid(page);
  DBGrid_Uiv->setObjectName(QStringLiteral("DBGrid_Uiv"));
  DBGrid_Uiv->setDataSource(FDm->DtSrc_Uiv);
  DBGrid_Uiv->addColumn(QStringLiteral("CAT"), QStringLiteral("Cat"), 40);
  DBGrid_Uiv->addColumn(QStringLiteral("OMSCHRIJVING"), QStringLiteral("Omschrijving"), 300);
  DBGrid_Uiv->addColumn(QStringLiteral("BEDRAG"), QStringLiteral("Bedrag"), 100, Qt::AlignRight | Qt::AlignVCenter);
  DBGrid_Uiv->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  DBGrid_Uiv->setWordWrap(false);
  DBGrid_Uiv->verticalHeader()->setDefaultSectionSize(DBGrid_Uiv->fontMetrics().height() + 6);
  DBGrid_Uiv->horizontalHeader()->setStyleSheet(
      QStringLiteral("QHeaderView::section { color: white; font-weight: bold; background-color: %1; }")
          .arg(windowsColour(0xC08000).name()));
  DBGrid_Uiv->dataModel().onCellLook = [this](const QModelIndex& i, int role) { return CelUiterlijk(i, role); };
  // When the context gives no column, the selected one decides which filter applies: category
  // codes, a signed whole number, or upper case for the description. StatusBar is made further
  // down, but exists by the time a key can arrive.
  KeyFilterAdapter::install(DBGrid_Uiv, [this](const KeyContext& c, TypedKey& key) {
    const int kolom = c.column < 0 ? DBGrid_Uiv->selectedIndex() : c.column;
    StatusBar->setPanelText(1, kolomNaam(kolom));
    if (kolom == kKolomCategorie)
      uiv::KeyFilterUivCategorie(key);
    else if (kolom == kKolomBedrag)
      KeyFilterSignedInteger(key);
    else
      UpperCaseFieldKey(c.hasInplaceEditor, c.caretPosition, key);
  });
  DBGrid_Uiv->installEventFilter(this);
  // The grid makes its editors later, so each new one gets the event filter here; eventFilter
  // needs it for Enter while a cell is being edited.
  connect(DBGrid_Uiv, &TDBGrid::editorCreated, this, [this](QLineEdit* editor) { editor->installEventFilter(this); });
  connect(DBGrid_Uiv->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { VulHulp(); });
  FDm->DtSrc_Uiv->onStateChange = [this](db::DataSource&) { GridStatusGewijzigd(); };

  Memo_Uitgaven = new QPlainTextEdit(page);
  Memo_Uitgaven->setObjectName(QStringLiteral("Memo_Uitgaven"));
  Memo_Uitgaven->setReadOnly(true);
  Memo_Uitgaven->setFocusPolicy(Qt::NoFocus);
  Memo_Uitgaven->setFixedHeight(Memo_Uitgaven->fontMetrics().height() * 9);
  setControlColour(Memo_Uitgaven, windowsColour(0x9D6A00));
  setFontColour(Memo_Uitgaven, Qt::white);

  StatusBar = new StatusPanelBar(4, page);
  StatusBar->setObjectName(QStringLiteral("StatusBar"));
  StatusBar->setPanelOwnerDrawn(1, true);
  StatusBar->setPanelOwnerDrawn(2, true);
  // The bar is a child of the status bar without a layout, so the resized signal has to place it
  // in panel 3 again each time.
  ProgressBar = new QProgressBar(StatusBar);
  ProgressBar->setTextVisible(false);
  ProgressBar->setRange(0, 8);
  FDm->OnVoortgangMaximum = [this](int m) { ProgressBar->setMaximum(m); };
  FDm->OnVoortgang = [this](int p) { ProgressBar->setValue(p); };
  // Name and role are read from FDm while painting, so after a change of person a repaint is
  // enough; KleurWerkbalk asks for it.
  connect(StatusBar, &StatusPanelBar::drawPanel, this, [this](int index, QPainter* p, const QRect& r) {
    if (index == 1) p->drawText(r, Qt::AlignVCenter | Qt::AlignLeft, QLatin1Char(' ') + FDm->NaamPersoon());
    if (index == 2)
      p->drawText(r, Qt::AlignVCenter | Qt::AlignLeft,
                  FDm->Persoon == 2 ? QStringLiteral(" Partner") : QStringLiteral(" Bel.plichtige"));
  });
  connect(StatusBar, &StatusPanelBar::resized, this,
          [this] { PlaceProgressBarInPanel(ProgressBar, StatusBar, 3, StatusBar->panelRect(3)); });

  Label_Vraag = new QLabel(page);
  Label_Vraag->setObjectName(QStringLiteral("Label_Vraag"));
  DBEdit_Vervroegd = new TDBEdit(page);
  DBEdit_Vervroegd->setDataSource(FDm->DtSrc_Totalen);
  DBEdit_Vervroegd->setDataField(QStringLiteral("LIJFRENT_VERVROEGD"));
  DBEdit_Vervroegd->setAlignment(Qt::AlignRight);
  DBEdit_Vervroegd->setFixedWidth(100);
  DBEdit_Vervroegd->installEventFilter(this);
  KeyFilterAdapter::install(DBEdit_Vervroegd, KeyFilterKind::SignedInteger);
  auto* vraag = new QHBoxLayout;
  vraag->addWidget(Label_Vraag, 1);
  vraag->addWidget(DBEdit_Vervroegd);
  v->addWidget(DBGrid_Uiv, 1);
  v->addLayout(vraag);
  v->addWidget(Memo_Uitgaven);
  v->addWidget(StatusBar);
}

void TUivHoofdForm::bouwOverzichtPagina(QWidget* page) {
  auto* v = new QVBoxLayout(page);
  auto* kop = new QLabel(QStringLiteral(" INFORMATIE"), page);
  kop->setAutoFillBackground(true);
  setControlColour(kop, windowsColour(0x9D6A00));
  setFontColour(kop, Qt::white);
  v->addWidget(kop);
  auto* g = new QGridLayout;
  db::DataSource* s = FDm->DtSrc_Totalen;
  DBEdit_TotLijfrente = bedragEdit(page, g, 0, QStringLiteral("Totaal premies lijfrenten   "),
                                   QStringLiteral("CALC_TOT_LIJFRENTE"), s);
  DBEdit_Ziektekosten = bedragEdit(page, g, 1, QStringLiteral("Totaal premies ivm inv./ziekte/ongeval   "),
                                   QStringLiteral("ZIEKTEKOSTEN"), s);
  DBEdit_Waz = bedragEdit(page, g, 2, QStringLiteral("Totaal premies WAZ en ANW   "), QStringLiteral("WAZVOORGAANDE"), s);
  // Made here and not in bedragEdit, because setLineColor below needs the TDBLineEdit type.
  DBEdit_Afneming = new TDBLineEdit(page);
  bedragEdit(page, g, 3, QStringLiteral("Totaal afneming   "), QStringLiteral("AFNEMING"), s, DBEdit_Afneming);
  connect(DBEdit_Afneming, &QLineEdit::textChanged, this, [this] { DBEdit_Afneming->setLineColor(Qt::white); });
  DBEdit_Totaal = bedragEdit(page, g, 4, QStringLiteral("Totaal   "), QStringLiteral("CALC_TOTALEN"), s);
  for (TDBEdit* e : {DBEdit_TotLijfrente, DBEdit_Ziektekosten, DBEdit_Waz, static_cast<TDBEdit*>(DBEdit_Afneming),
                     DBEdit_Totaal})
    e->installEventFilter(this);
  g->setColumnStretch(2, 1);
  v->addLayout(g);
  v->addStretch(1);
  StatusBar2 = new StatusPanelBar(4, page);
  StatusBar2->setObjectName(QStringLiteral("StatusBar2"));
  v->addWidget(StatusBar2);
}

// Creates the actions used by the menu and the toolbar. The helper wraps each handler in
// ui::guarded under the action's own caption, and adds the action to the dialog so its shortcut
// works without the menu.
void TUivHoofdForm::bouwActies() {
  const auto actie = [this](const QString& tekst, const QKeySequence& toets, auto handler) {
    auto* a = new QAction(tekst, this);
    if (!toets.isEmpty()) a->setShortcut(toets);
    const QString onderwerp = tekst;
    connect(a, &QAction::triggered, this, [onderwerp, handler] { ui::guarded(onderwerp, handler); });
    addAction(a);
    return a;
  };
  Act_EuroCalc = actie(QStringLiteral("Euro"), {}, [] { StartCalculator(QStringLiteral("EuroCalc")); });
  Act_Verwijder = actie(QStringLiteral("Verwijder"), {}, [this] { VerwijderRegel(); });
  Act_Calculator = actie(QStringLiteral("Rekenmachine"), {}, [] { StartCalculator(QStringLiteral("Calculator")); });
  Act_Belastingplichtige = actie(QStringLiteral("Belastingplichtige"), {}, [this] { WisselPersoon(1); });
  Act_Partner = actie(QStringLiteral("Partner"), {}, [this] { WisselPersoon(2); });
  Act_Nieuw = actie(QStringLiteral("Nieuw"), QKeySequence(Qt::Key_Insert), [this] { NieuweRegel(); });
  Act_Afsluiten = actie(QStringLiteral("Afsluiten"), QKeySequence(Qt::Key_F12), [this] { Afsluiten(); });
  Act_Help = actie(QStringLiteral("Help"), QKeySequence(Qt::Key_F1), [] { OpenHelpFile(); });
  for (QAction* a : {Act_EuroCalc, Act_Verwijder, Act_Calculator, Act_Belastingplichtige, Act_Partner})
    ToolBar->addAction(a);
}

// Sets colours, locale, the error handler and the stored window bounds. A standard exception is
// reported and goes no further, so the form still opens, with whatever was set before the failing
// step.
void TUivHoofdForm::FormCreate() {
  try {
    setControlColour(ToolBar, windowsColour(0xA8A8A8));
    ApplyMenuLook(this, {windowsColour(0xFFFFFF), windowsColour(0xC08000), windowsColour(0xFFE3AA),
                         windowsColour(0x0080FF)});
    ApplyDutchLocale();
    // A bad value typed into a control of this screen is cleared and marked;
    // the handler lets go of the screen once it is gone.
    if (auto* app = qobject_cast<ui::GuardedApplication*>(QCoreApplication::instance())) {
      FVorigeHandler = app->exceptionHandler();
      app->setExceptionHandler(InputExceptionHandler(this));
    }
    setWindowIcon(QApplication::windowIcon());
    const QString sleutel = RegKeyGebruiker + QStringLiteral("WindowInfo");
    // The main window's outer bounds, frame included, inside the part of the
    // screen that windows may cover.
    const QRect werk = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    FGrootte = QSize(ReadRegInteger(sleutel, QStringLiteral("Width"), werk.width()),
                     ReadRegInteger(sleutel, QStringLiteral("Height"), werk.height()));
    FLinksBoven = QPoint(ReadRegInteger(sleutel, QStringLiteral("Left"), werk.left()),
                         ReadRegInteger(sleutel, QStringLiteral("Top"), werk.top()));
    const int tab = ReadRegInteger(sleutel, QStringLiteral("TabHeight"), 30);
    // Holds until a resize event sets a new style sheet for the tabs.
    PageControl->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { min-height: %1px; }").arg(tab));
  } catch (const std::exception&) {
    ui::dialogs().error(QStringLiteral("Fout create") + QLatin1String("\n\r") + ui::exceptionText(std::current_exception()));
  }
}

void TUivHoofdForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for instance after minimising; running
  // FormShow again would reopen the tables and jump to the last line.
  if (event->spontaneous()) return;
  ui::guarded(QStringLiteral("FormShow"), [this] { FormShow(); });
}

// The person colours, the grid state and the jump to the last line all come after OpenTabellen, so
// that they work on the opened tables.
void TUivHoofdForm::FormShow() {
  FPlaats->zet(QRect(FLinksBoven, FGrootte));
  PageControl->setCurrentIndex(0);
  FDm->OpenTabellen();
  KleurWerkbalk();
  PlaatsVraag();
  GridStatusGewijzigd();
  DBGrid_Uiv->setFocus();
  if (FDm->Tbl_Uiv->active()) FDm->Tbl_Uiv->last();
  VulHulp();
}

// Called at each change of person as well as at the start. If personColour gives no colour the
// toolbar keeps the one it had, and Partner is only available for a client with a fiscal partner.
void TUivHoofdForm::KleurWerkbalk() {
  QColor kleur;
  if (personColour(FDm->Persoon, &kleur)) setControlColour(ToolBar, kleur);
  PaintToolBarCaption(ToolBar, FDm->Persoon == 2 ? QStringLiteral("PARTNER") : QStringLiteral("BELASTINGPLICHTIGE"),
                      Qt::black);
  Act_Partner->setEnabled(FDm->HeeftFiscaalPartner());
  StatusBar->update();
}

void TUivHoofdForm::PlaatsVraag() {
  // The question concerns premiums paid in the year after the tax year: with BelastingjaarNr 2011
  // it asks about 2012.
  Label_Vraag->setText(QStringLiteral("Bedrag van in ") + QString::number(BelastingjaarNr + 1) +
                       QStringLiteral(" betaalde lijfrentepr. (Cat 8) die in ") + Belastingjaar +
                       QStringLiteral(" vervroegd worden afgetrokken: "));
}

void TUivHoofdForm::VulHulp() {
  const int kolom = DBGrid_Uiv->selectedIndex();
  if (kolom == kKolomCategorie)
    Memo_Uitgaven->setPlainText(uiv::CategorieHulp().join(QLatin1Char('\n')));
  else if (kolom == kKolomBedrag)
    Memo_Uitgaven->setPlainText(QStringLiteral("Bedrag in euro's"));
  else
    Memo_Uitgaven->setPlainText(QStringLiteral("Omschrijving"));
}

// Shows whether a line is being edited. Besides the data source, FormShow and WisselPersoon call
// it, to set the look without waiting for a state change.
void TUivHoofdForm::GridStatusGewijzigd() {
  const bool invoer = bewerkt(FDm->Tbl_Uiv);
  QPalette p = DBGrid_Uiv->palette();
  p.setColor(QPalette::Highlight, windowsColour(invoer ? 0x808080 : 0x775100));
  p.setColor(QPalette::HighlightedText, Qt::white);
  DBGrid_Uiv->setPalette(p);
  ShowTableState(StatusBar, *FDm->Tbl_Uiv);
  DBGrid_Uiv->refresh();
}

// Supplies the colours of a cell; any role but BackgroundRole is answered with a text colour. The
// current row is tested first, so a negative amount there is white on the row colour, while in
// other rows it is red. The sign is taken from the displayed text, and an empty result leaves the
// default look.
QVariant TUivHoofdForm::CelUiterlijk(const QModelIndex& index, int role) const {
  const bool huidig = index.row() == DBGrid_Uiv->dataModel().currentRow();
  if (role == Qt::BackgroundRole)
    return huidig ? windowsColour(bewerkt(FDm->Tbl_Uiv) ? 0xC0C0C0 : 0xA87200) : QColor(Qt::white);
  if (huidig) return QColor(Qt::white);
  if (index.column() == kKolomBedrag && index.data(Qt::DisplayRole).toString().startsWith(QLatin1Char('-')))
    return QColor(Qt::red);
  return {};
}

// Makes Enter walk through a line: from column 0 to 1, from 1 to 2, and from 2 to a new line.
// Other keys only recolour the open editor.
void TUivHoofdForm::GridToets(QKeyEvent* event) {
  if (QLineEdit* editor = DBGrid_Uiv->inplaceEditor()) setControlColour(editor, windowsColour(0x00FFFF));
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return;
  const int kolom = DBGrid_Uiv->selectedIndex();
  if (kolom + 1 < DBGrid_Uiv->columnCount()) {
    DBGrid_Uiv->setEditorMode(false);
    DBGrid_Uiv->setSelectedIndex(kolom + 1);
    return;
  }
  // The editor closes before the line is posted, and the line is posted before append() starts the
  // next one.
  DBGrid_Uiv->setEditorMode(false);
  FDm->PostRegel();
  FDm->Tbl_Uiv->append();
  DBGrid_Uiv->setSelectedIndex(kKolomCategorie);
}

// Handles events of the grid, its current editor and the bound edits. An event takes at most one
// branch, and what is not consumed goes on to QDialog.
bool TUivHoofdForm::eventFilter(QObject* watched, QEvent* event) {
  if (FWeg) return false;
  const bool inGrid = watched == DBGrid_Uiv || (DBGrid_Uiv && watched == DBGrid_Uiv->inplaceEditor());
  if (event->type() == QEvent::Resize && watched == DBGrid_Uiv) {
    ui::guarded(QStringLiteral("DBGrid_Uiv"), [this] { PasKolommenAan(); });
  } else if (event->type() == QEvent::KeyPress && inGrid) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Set inside the guarded call after GridToets, so it stays false when that throws. A handled
    // Enter is consumed here; otherwise it would go on to the grid as well.
    bool verwerkt = false;
    ui::guarded(QStringLiteral("DBGrid_Uiv"), [&] {
      GridToets(key);
      verwerkt = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    });
    if (verwerkt) return true;
  } else if (event->type() == QEvent::FocusIn && watched == DBGrid_Uiv) {
    ui::guarded(QStringLiteral("DBGrid_Uiv"), [this] {
      // Going to the last line would leave the one being entered, hence the test on the edit
      // state.
      if (FDm->Tbl_Uiv->active() && !bewerkt(FDm->Tbl_Uiv)) FDm->Tbl_Uiv->last();
    });
  } else if (event->type() == QEvent::FocusIn && watched == DBEdit_Vervroegd) {
    HighlightDBEdit(DBEdit_Vervroegd);
  } else if (event->type() == QEvent::FocusOut && watched == DBEdit_Vervroegd) {
    UnhighlightDBEdit(DBEdit_Vervroegd);
  } else if (event->type() == QEvent::FocusIn && watched != DBEdit_Vervroegd && qobject_cast<TDBEdit*>(watched)) {
    // The overview's amounts are read only: the focus goes back to the pages.
    QMetaObject::invokeMethod(PageControl, [this] { PageControl->setFocus(); }, Qt::QueuedConnection);
  } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Up &&
             qobject_cast<TDBEdit*>(watched)) {
    focusPreviousChild();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TUivHoofdForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp) {
    const int n = PageControl->count();
    // Adds n - 1 instead of subtracting 1, so the index cannot become negative: with two pages,
    // PageUp from 0 gives (0 + 1) % 2 = 1.
    PageControl->setCurrentIndex((PageControl->currentIndex() + (event->key() == Qt::Key_PageDown ? 1 : n - 1)) % n);
    return;
  }
  QDialog::keyPressEvent(event);
}

// Runs on a change of tab, and from WisselPersoon with an unchanged index. Through FVorigePagina
// only a move away from the grid page closes the editor and recalculates the totals for the
// overview.
void TUivHoofdForm::PaginaGewisseld(int index) {
  if (FVorigePagina == 0 && index != 0) {
    DBGrid_Uiv->setEditorMode(false);
    // NoEmptyRecord goes before PostRegel, the same order as in Afsluiten; FormClose likewise
    // calls it before Opslaan.
    FDm->NoEmptyRecord();
    FDm->PostRegel();
    FDm->HerberekenTotalen();
  }
  FVorigePagina = index;
  PlaatsVraag();
  FDm->PostRegel();
  if (index == 0) {
    setWindowTitle(QStringLiteral("Aftrek inzake Uitgaven Inkomensvoorziening"));
    DBGrid_Uiv->setFocus();
    if (FDm->Tbl_Uiv->active()) FDm->Tbl_Uiv->last();
  } else {
    for (TDBEdit* e : {DBEdit_TotLijfrente, DBEdit_Ziektekosten, DBEdit_Waz, static_cast<TDBEdit*>(DBEdit_Afneming),
                       DBEdit_Totaal})
      if (e->text().isEmpty()) e->setText(QStringLiteral("0"));
    setWindowTitle(QStringLiteral("Overzicht"));
    PageControl->setFocus();
  }
}

// The editor is closed first, while the module still has the old person. After the switch the
// colours, grid state and page are brought in line by hand, as no tab change takes place.
void TUivHoofdForm::WisselPersoon(int persoon) {
  DBGrid_Uiv->setEditorMode(false);
  FDm->WisselPersoon(persoon);
  KleurWerkbalk();
  GridStatusGewijzigd();
  PaginaGewisseld(PageControl->currentIndex());
}

void TUivHoofdForm::NieuweRegel() {
  // Nothing happens on the overview or while a line is already being entered, so Insert cannot
  // start a second line on top of an unfinished one.
  if (PageControl->currentIndex() != 0 || !FDm->Tbl_Uiv->active() || bewerkt(FDm->Tbl_Uiv)) return;
  FDm->Tbl_Uiv->append();
  DBGrid_Uiv->setFocus();
  DBGrid_Uiv->setSelectedIndex(kKolomCategorie);
}

void TUivHoofdForm::VerwijderRegel() {
  if (PageControl->currentIndex() != 0 || !FDm->Tbl_Uiv->active() || FDm->Tbl_Uiv->isEmpty()) return;
  DBGrid_Uiv->setEditorMode(false);
  // No question is put here before the current line is deleted.
  FDm->Tbl_Uiv->deleteRecord();
  FDm->Tbl_Uiv->flushBuffers();
}

void TUivHoofdForm::Afsluiten() {
  // Read before the editor closes, because closing it can move the focus. The totals are
  // recalculated only when the user was in the grid.
  const bool gridFocus = DBGrid_Uiv->hasFocus() || (DBGrid_Uiv->inplaceEditor() && DBGrid_Uiv->inplaceEditor()->hasFocus());
  DBGrid_Uiv->setEditorMode(false);
  FDm->NoEmptyRecord();
  FDm->PostRegel();
  if (gridFocus) FDm->HerberekenTotalen();
  close();
}

// Closing a QDialog by close(), Escape or the title bar ends in done(), so the saving sits here.
// FGesloten is set before FormClose runs, so a second call does not save again.
void TUivHoofdForm::done(int result) {
  if (!FGesloten) {
    FGesloten = true;
    ui::guarded(QStringLiteral("FormClose"), [this] { FormClose(); });
  }
  QDialog::done(result);
}

void TUivHoofdForm::FormClose() {
  if (DBGrid_Uiv->editorMode()) DBGrid_Uiv->setEditorMode(false);
  FDm->NoEmptyRecord();
  FDm->Opslaan();
  if (FHandle && FHandle != this) FHandle->showNormal();
}

// Columns of 8, 72 and 20 per cent of the grid, fitted into the room it has.
void TUivHoofdForm::PasKolommenAan() {
  // A grid 700 wide gets columns of about 56, 504 and 140; AvailableGridWidth runs last, on the
  // widths set here.
  const int breedte = DBGrid_Uiv->width();
  DBGrid_Uiv->setColumnWidth(0, int(AfrondenOmhoog(breedte * 0.08L)));
  DBGrid_Uiv->setColumnWidth(1, int(AfrondenOmhoog(breedte * 0.72L)));
  DBGrid_Uiv->setColumnWidth(2, int(AfrondenOmhoog(breedte * 0.20L)));
  AvailableGridWidth(DBGrid_Uiv);
}

void TUivHoofdForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  ui::guarded(QStringLiteral("FormResize"), [this] {
    NormaliseLabelHeights(this);
    const int schermBreedte = screen() ? screen()->size().width() : width();
    // Replaces the style sheet FormCreate set. The two tabs share the screen width, not the
    // form's: 1920 gives a minimum height of 3 x 26 = 78 and a minimum width of 1908 / 2 - 24 =
    // 930.
    PageControl->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { min-height: %1px; min-width: %2px; }")
                                             .arg(std::max(1, schermBreedte / 640) * 26)
                                             .arg((schermBreedte - 12) / 2 - 24));
    SizeStatusPanels(this, StatusBar);
    SizeStatusPanels(this, StatusBar2);
  });
}

// Runs the form modally and returns the person selected at the end, which can differ from the one
// passed in.
int ToonUivScherm(QWidget* owner, int clientId, int persoon, QWidget* herstel, QPoint linksBoven) {
  int resultaat = persoon;
  {
    // The inner block destroys the form, and its data module with it, before the main tables are
    // refreshed; the person is read out before that.
    TUivHoofdForm form(owner);
    form.SetClientId(clientId);
    form.SetPersoon(persoon);
    form.SetHandle(herstel);
    form.SetLinksBoven(linksBoven);
    form.exec();
    resultaat = form.Persoon();
  }
  // The main window shows what the screen wrote.
  if (TDataModule1* dm = DataModule1()) {
    for (db::Table* t : {dm->Tbl_BelPlichtige, dm->Tbl_B_EindTotalen, dm->Tbl_P_EindTotalen}) {
      // A table that is being edited is skipped, so an entry in progress stays as it is.
      if (t && t->active() && !bewerkt(t)) ui::guarded(QStringLiteral("Refresh"), [t] { t->refresh(); });
    }
  }
  return resultaat;
}

int ToonUivScherm(QWidget* hoofdvenster, int clientId, int persoon) {
  // The main window is both the owner and the window to restore. Without one the position becomes
  // (0, 0).
  return ToonUivScherm(hoofdvenster, clientId, persoon, hoofdvenster,
                       hoofdvenster ? hoofdvenster->pos() : QPoint());
}

}  // namespace zelvo::shell

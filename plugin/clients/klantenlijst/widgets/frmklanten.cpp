/*
 * Shows the client list as a tree and a table side by side and runs the actions on it. Both views
 * are models over the one m_lijst, which also holds the selection: a choice in either view goes to
 * the list first and comes back to both through toonSelectie. Work that changes rows ends with
 * herlaadModellen and then UpdateButtonEnabledStatus, so that views and buttons match the list. In
 * multi-user mode m_slot is the list's lock, taken and given back around the work that needs it.
 * The constructor only builds the window; Init fills it from the registry and the data folder.
 */
#include "plugin/clients/klantenlijst/widgets/frmklanten.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "plugin/clients/boekhouding/widgets/voorbeeldbestanden.h"
#include "plugin/clients/instellingen/instellingen.h"
#include "plugin/clients/instellingen/widgets/frminstellingen.h"
#include "plugin/clients/klanten/helpbestand.h"
#include "plugin/clients/klanten/klantenbestand.h"
#include "plugin/clients/klanten/klantverwijderen.h"
#include "plugin/clients/klanten/widgets/frmklant.h"
#include "plugin/clients/overname/widgets/frmimport2001.h"
#include "plugin/clients/schatting/widgets/frmschatting.h"
#include "plugin/clients/verzenden/verzenden.h"
#include "platform/os/modulebestand.h"
#include "plugin/clients/klantenlijst/aangifteopenen.h"
#include "plugin/clients/klantenlijst/kolommen.h"
#include "plugin/clients/klantenlijst/multiuser.h"
#include "plugin/clients/klantenlijst/widgets/frmontbindingfe.h"
#include "plugin/questions/bestanden/oltramappen.h"
#include "plugin/specifications/widgets/frmmessagedlgnl.h"

namespace zelvo::oltra {

namespace {

const QString kSelectie = QStringLiteral("\\Software\\Zelvo\\O2011\\KlantanlijstSelectie");
const QString kBreedtes = QStringLiteral("\\Software\\Zelvo\\O2011\\KlantenlijstKolombreedtes");
const QString kSortering = QStringLiteral("\\Software\\Zelvo\\O2011\\KlantenlijstSortering");
const QString kPositie = QStringLiteral("\\Software\\Zelvo\\O2011\\Schermpositie");

// Holds the take-over routine for all windows. While it is empty, the import action is hidden and
// does nothing.
std::function<void(TfrmKlanten&)>& overname() {
  static std::function<void(TfrmKlanten&)> f;
  return f;
}

// Runs its work when the scope ends, also on an error.
struct Achteraf {
  // Must hold a callable that does not throw: it runs in a destructor, and an exception leaving it
  // would end the program.
  std::function<void()> werk;
  ~Achteraf() { werk(); }
};

// Holds a replacement for showing the dissolving dialog; while it is empty, the dialog's own
// exec() is used.
std::function<int(TfrmOntbindingFE&)>& ontbindingVenster() {
  static std::function<int(TfrmOntbindingFE&)> f;
  return f;
}

// The client dialog, shown through the dialogs interface so that tests
// answer in its place; the summary is what they see of it.
bool toonKlantForm(TfrmKlant& form, const KlantRij* rij) {
  form.Toon();
  // Stays empty for a new client, which has no row to summarise yet.
  QString tekst;
  if (rij)
    tekst = "Naam: " + (*rij)[KV_NAAM] + "\r\nFirmant: " + (*rij)[KV_FIRMANT] + "\r\nFiscaal nr: " +
            (*rij)[KV_FISCAALNR] + "\r\nVolgnr: " + (*rij)[KV_VOLGNR] + "\r\nAanslag: " + (*rij)[KV_AANSLAGTYPE] +
            "\r\nRechtsvorm: " + (*rij)[KV_RECHTSVORM];
  const QStringList knoppen{QStringLiteral("Opslaan"), QStringLiteral("Annuleren")};
  // The real dialog runs only when this callback is called. It maps Accepted to 0 and anything
  // else to 1, the positions of "Opslaan" and "Annuleren", so an answer given in its place means
  // the same.
  const ui::ChoiceRequest vraag{QStringLiteral("Klantgegevens"), tekst, knoppen, QStringLiteral("Opslaan"),
                                [&form](const ui::ChoiceRequest&) { return form.exec() == QDialog::Accepted ? 0 : 1; }};
  return ui::dialogs().choose(vraag) == 0;
}

// The conflict dialog of the locks ("Multi-user conflict"), its buttons with
// their accelerators; the first closes it and is the default.
int conflictVenster(const ui::ChoiceRequest& vraag) {
  QMessageBox dlg(QMessageBox::Warning, vraag.caption, vraag.text, QMessageBox::NoButton,
                  QApplication::activeWindow());
  dlg.setFont(QFont(QStringLiteral("Verdana")));
  QList<QAbstractButton*> knoppen;
  // The list is still empty at the first caption, which therefore becomes the accepting button;
  // the later ones get the destructive role.
  for (const QString& caption : vraag.captions)
    knoppen << dlg.addButton(caption, knoppen.isEmpty() ? QMessageBox::AcceptRole : QMessageBox::DestructiveRole);
  // A negative default position would find no button, so it falls back to the first.
  const int standaard = std::max(ui::defaultChoice(vraag), 0);
  dlg.setDefaultButton(qobject_cast<QPushButton*>(knoppen.value(standaard)));
  dlg.setEscapeButton(knoppen.value(0));
  dlg.exec();
  const int keuze = int(knoppen.indexOf(dlg.clickedButton()));
  // If no known button was clicked, the answer is 0, the same as the first button.
  return keuze < 0 ? 0 : keuze;
}

int registerGetal(const QString& key, const QString& naam, int standaard) {
  bool ok = false;
  // A missing value and a text that is no number both fail the conversion and give the default.
  const int waarde = LeesRegistryCU(key, naam).toInt(&ok);
  return ok ? waarde : standaard;
}

}  // namespace

// Lets the user edit one client and saves the list when something was changed. True means the
// dialog was accepted, also when nothing was changed; false means it was cancelled and the row is
// as it was.
bool WijzigKlant(TKlantenLijst& lijst, KlantRij& rij, bool opslaanFocus) {
  TfrmKlant form;
  TKlantFormulier& model = form.Model();
  // The row must hang in the tree under a parent node, since both pointers are followed without a
  // check.
  KlantKnoop* ouder = rij.knoop->ouder;
  model.SetVolgnummerContext(lijst.VolgnummerContextVan(ouder));
  model.LoadFromListItem(rij);
  model.SetMutatieStatus(MS_WIJZIGEN);
  model.SetOndergeschiktAan(ouder->tekst);
  if (opslaanFocus) form.btnOpslaan->setFocus();
  if (!toonKlantForm(form, &rij)) return false;
  if (model.ErIsIetsGewijzigd()) {
    // Whatever SaveToListItem writes into KV_FIRMANT, the row keeps the value it had before the
    // dialog.
    const QString firmant = rij[KV_FIRMANT];
    model.SaveToListItem(rij);
    rij[KV_FIRMANT] = firmant;
    // The node has its own copy of the name, which has to follow the row by hand or the tree keeps
    // the old one.
    rij.knoop->tekst = rij[KV_NAAM];
    SaveListviewToFile(lijst);
  }
  return true;
}

QString KlantenCaption() {
  // The Dutch locale is named explicitly, so the month is written in Dutch whatever language the
  // system uses.
  return "HARVELIN - OLTRA Aangifte vennootschapsbelasting - belastingjaar 2011  (versie: " +
         QLocale(QLocale::Dutch, QLocale::Netherlands).toString(QDate(2012, 11, 15), QStringLiteral("d MMMM yyyy")) +
         ")";
}

void TfrmKlanten::SetOvername(std::function<void(TfrmKlanten&)> f) { overname() = std::move(f); }

TfrmKlanten::TfrmKlanten(TInstellingen& instellingen, QWidget* parent)
    : QMainWindow(parent), m_instellingen(instellingen) {
  setWindowTitle(QStringLiteral("KAVO01 - Klanten"));
  setObjectName(QStringLiteral("frmKlanten"));
  resize(1200, 720);
  SetConflictVenster(conflictVenster);
  InstalleerSchattingVenster();
  // This callback gets the window as its argument and captures nothing, so it may stay installed
  // after a window is gone.
  SetOvername([](TfrmKlanten& v) { ToonImport2001(v.m_instellingen, &v.m_lijst, false); });
  // Captures this window, so the destructor has to remove it. Without a successful take-over
  // dialog there is no folder to give; otherwise the folder is read back from the settings.
  SetVorigJaarMapVrager([this]() -> std::optional<QString> {
    if (!ToonImport2001(m_instellingen, nullptr, true)) return std::nullopt;
    return m_instellingen.Kavo01DataDir;
  });

  auto* centraal = new QWidget(this);
  auto* layout = new QVBoxLayout(centraal);
  layout->setContentsMargins(0, 0, 0, 0);
  StatusBar2 = new QLabel(centraal);
  StatusBar2->setObjectName(QStringLiteral("StatusBar2"));
  StatusBar2->setAutoFillBackground(true);
  layout->addWidget(StatusBar2);
  auto* splitter = new QSplitter(Qt::Horizontal, centraal);
  layout->addWidget(splitter, 1);

  m_boom = new KlantenboomModel(m_lijst, this);
  m_model = new KlantenlijstModel(m_lijst, this);
  // The views let go of rows before they are freed; every action that frees
  // them shows the list again when it is done (a message in between finds an
  // empty view, never a freed row).
  m_lijst.SetVoorVerwijderen([this] {
    // Freezing the models can change the current row. The flag makes boomSelectie and
    // lijstSelectie ignore that, so the list's selection is not touched while rows are being
    // freed.
    m_bijwerken = true;
    m_boom->Bevries();
    m_model->Bevries();
    m_bijwerken = false;
  });

  trvKlanten = new QTreeView(splitter);
  trvKlanten->setObjectName(QStringLiteral("trvKlanten"));
  trvKlanten->setAccessibleName(QStringLiteral("Klantenboom"));
  trvKlanten->setHeaderHidden(true);
  trvKlanten->setEditTriggers(QAbstractItemView::NoEditTriggers);
  trvKlanten->setSelectionMode(QAbstractItemView::SingleSelection);
  trvKlanten->setModel(m_boom);
  trvKlanten->installEventFilter(this);

  lstKlanten = new QTableView(splitter);
  lstKlanten->setObjectName(QStringLiteral("lstKlanten"));
  lstKlanten->setAccessibleName(QStringLiteral("Klantenlijst"));
  lstKlanten->setFont(QFont(QStringLiteral("Arial Narrow")));
  lstKlanten->setSelectionBehavior(QAbstractItemView::SelectRows);
  lstKlanten->setSelectionMode(QAbstractItemView::SingleSelection);
  lstKlanten->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lstKlanten->setShowGrid(true);
  lstKlanten->verticalHeader()->hide();
  lstKlanten->verticalHeader()->setDefaultSectionSize(lstKlanten->fontMetrics().height() + 4);
  lstKlanten->horizontalHeader()->setMinimumSectionSize(0);
  lstKlanten->horizontalHeader()->setSectionsClickable(true);
  lstKlanten->horizontalHeader()->setSortIndicatorShown(false);
  lstKlanten->setModel(m_model);
  lstKlanten->installEventFilter(this);
  splitter->setStretchFactor(1, 1);
  setCentralWidget(centraal);
  // The tree comes first in the tab order and has the focus when the window opens.
  setTabOrder(trvKlanten, lstKlanten);
  trvKlanten->setFocus(Qt::OtherFocusReason);

  // The selection models are connected only here because setModel gives a view a new one; a
  // connection made before it would listen to the old one.
  connect(trvKlanten->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { ui::guarded(QStringLiteral("trvKlantenChange"), [this] { boomSelectie(); }); });
  connect(lstKlanten->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this] { ui::guarded(QStringLiteral("lstKlantenSelectItem"), [this] { lijstSelectie(); }); });
  connect(lstKlanten, &QTableView::doubleClicked, this,
          [this] { ui::guarded(QStringLiteral("lstKlantenDblClick"), [this] { actAangifteExecute(); }); });
  // A double click on a group node, which has no client row, only does what the tree itself does
  // with it.
  connect(trvKlanten, &QTreeView::doubleClicked, this, [this] {
    ui::guarded(QStringLiteral("trvKlantenDblClick"), [this] {
      if (m_lijst.GeselecteerdeRij()) actAangifteExecute();
    });
  });
  connect(lstKlanten->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int kolom) { ui::guarded(QStringLiteral("lstKlantenColumnClick"), [&] { kolomKlik(kolom); }); });

  // The actions come first: the menu and the toolbar take theirs from m_acties, and the toolbar
  // copies the icons set there.
  maakActies();
  maakMenu();
  maakToolbar();
}

TfrmKlanten::~TfrmKlanten() {
  // The list is a member and is destroyed after this body, and its hook reaches the models through
  // this window. The hook for last year's folder captures the window too, so both go now.
  m_lijst.SetVoorVerwijderen(nullptr);
  SetConflictVenster(nullptr);
  SetVorigJaarMapVrager(nullptr);
}

bool TfrmKlanten::multiUser() const { return m_instellingen.MultiUserMode; }

void TfrmKlanten::maakActies() {
  // One QAction for each row of the table, named after it; m_acties is how the rest of the window
  // finds them again.
  for (const ActieRij& rij : Acties()) {
    // Where the toolbar's caption carries an accelerator ("&Muteren"), the
    // menu's item has it too.
    const QString tekst = rij.toolbarCaption.startsWith('&') ? rij.toolbarCaption.trimmed() : rij.caption;
    auto* actie = new QAction(tekst, this);
    actie->setObjectName(rij.naam);
    m_acties[rij.actie] = actie;
  }
  // Connects an action to a method without arguments or result. The work runs inside ui::guarded
  // under the action's object name.
  const auto koppel = [this](TActie actie, void (TfrmKlanten::*werk)()) {
    QAction* a = m_acties[actie];
    connect(a, &QAction::triggered, this, [this, a, werk] {
      ui::guarded(a->objectName(), [this, werk] { (this->*werk)(); });
    });
  };
  koppel(TActie::Lock, &TfrmKlanten::actLockExecute);
  koppel(TActie::Unlock, &TfrmKlanten::actUnlockExecute);
  koppel(TActie::KlantToevoegen, &TfrmKlanten::actKlantToevoegenExecute);
  koppel(TActie::KlantWijzigen, &TfrmKlanten::actKlantWijzigenExecute);
  koppel(TActie::KlantZoeken, &TfrmKlanten::actKlantZoekenExecute);
  koppel(TActie::Schatting, &TfrmKlanten::actSchattingExecute);
  // The two filing actions change rows and may read the list again: the views follow afterwards, also after an error.
  const auto verzend = [this](TActie actie, void (*werk)(TKlantenLijst&, KlantenlijstSlot&, bool, const QString&)) {
    // The filing routines are free functions that get the list, the lock and the mode, so they
    // need a connection of their own beside koppel.
    QAction* a = m_acties[actie];
    connect(a, &QAction::triggered, this, [this, a, werk] {
      ui::guarded(a->objectName(), [this, werk] {
        struct Bijwerken {
          TfrmKlanten* f;
          ~Bijwerken() {
            f->herlaadModellen();
            f->UpdateButtonEnabledStatus();
          }
        } bijwerken{this};
        werk(m_lijst, m_slot, multiUser(), os::StandaardModuleMap());
      });
    });
  };
  verzend(TActie::AangifteElektronischInleveren, &AangifteElektronischInleveren);
  verzend(TActie::SchattingElektronischInleveren, &SchattingElektronischInleveren);
  koppel(TActie::MultiUserToggle, &TfrmKlanten::actMultiUserToggleExecute);
  koppel(TActie::ResetLocks, &TfrmKlanten::actResetLocksExecute);
  koppel(TActie::Instellingen, &TfrmKlanten::actInstellingenExecute);
  koppel(TActie::StdBriefBewerken, &TfrmKlanten::actStdBriefBewerkenExecute);
  koppel(TActie::Help, &TfrmKlanten::actHelpExecute);
  koppel(TActie::Directories, &TfrmKlanten::actDirectoriesExecute);
  koppel(TActie::LosseAangifteWordtFiscaleEenheid, &TfrmKlanten::actLosseAangifteWordtFiscaleEenheidExecute);
  koppel(TActie::FiscaleEenheidWordtLosseAangifte, &TfrmKlanten::actFiscaleEenheidWordtLosseAangifteExecute);
  koppel(TActie::ImpactAnalyse, &TfrmKlanten::actImpactAnalyseExecute);
  // Connected by hand because actAangifteExecute returns a bool and does not fit the method
  // pointer koppel takes.
  connect(m_acties[TActie::Aangifte], &QAction::triggered, this,
          [this] { ui::guarded(QStringLiteral("actAangifte"), [this] { actAangifteExecute(); }); });
  // Both delete actions share one routine: true removes the whole client, false is for the
  // return's data.
  connect(m_acties[TActie::KlantVerwijderen], &QAction::triggered, this,
          [this] { ui::guarded(QStringLiteral("actKlantVerwijderen"), [this] { VerwijderKlantOfAangifte(true); }); });
  connect(m_acties[TActie::AangiftegegevensVerwijderen], &QAction::triggered, this, [this] {
    ui::guarded(QStringLiteral("actAangiftegegevensVerwijderen"), [this] { VerwijderKlantOfAangifte(false); });
  });
  connect(m_acties[TActie::Importeren1], &QAction::triggered, this, [this] {
    ui::guarded(QStringLiteral("actImporteren1"), [this] {
      if (!overname()) return;
      // True only when the lock is taken here. A lock the user already held is not given back
      // afterwards.
      const bool genomen = !m_slot.Locked() && multiUser();
      // Stops before the clean-up object below exists, so a lock that was not obtained is not
      // given back either.
      if (genomen && !m_slot.Neem(m_lijst)) return;
      // Also when the take-over ends in an error: the lock goes back and the
      // views show the list as it is now.
      struct Na {
        TfrmKlanten* f;
        bool genomen;
        ~Na() {
          if (genomen) f->m_slot.GeefTerug();
          f->herlaadModellen();
          f->UpdateButtonEnabledStatus();
        }
      } na{this, genomen};
      overname()(*this);
    });
  });

  const QStyle* s = style();
  m_acties[TActie::Lock]->setIcon(s->standardIcon(QStyle::SP_DialogOpenButton));
  m_acties[TActie::Unlock]->setIcon(s->standardIcon(QStyle::SP_DialogCloseButton));
  m_acties[TActie::KlantToevoegen]->setIcon(s->standardIcon(QStyle::SP_FileDialogNewFolder));
  m_acties[TActie::KlantWijzigen]->setIcon(s->standardIcon(QStyle::SP_FileDialogDetailedView));
  m_acties[TActie::KlantVerwijderen]->setIcon(s->standardIcon(QStyle::SP_TrashIcon));
  m_acties[TActie::KlantZoeken]->setIcon(s->standardIcon(QStyle::SP_FileDialogContentsView));
  m_acties[TActie::Aangifte]->setIcon(s->standardIcon(QStyle::SP_FileIcon));
  m_acties[TActie::AangifteElektronischInleveren]->setIcon(s->standardIcon(QStyle::SP_ArrowRight));
  m_acties[TActie::Schatting]->setIcon(s->standardIcon(QStyle::SP_FileDialogInfoView));
  m_acties[TActie::SchattingElektronischInleveren]->setIcon(s->standardIcon(QStyle::SP_ArrowForward));
  // With a shortcut as well, one press of F1 could open the help twice: once here and once in
  // keyReleaseEvent.
  m_acties[TActie::Help]->setShortcut(QKeySequence());  // F1 acts on the key's release
}

void TfrmKlanten::maakMenu() {
  QMenuBar* mnu = menuBar();
  QMenu* klant = mnu->addMenu(QStringLiteral("&Klant"));
  klant->addAction(m_acties[TActie::Lock]);
  klant->addAction(m_acties[TActie::Unlock]);
  klant->addSeparator();
  for (TActie a : {TActie::KlantToevoegen, TActie::KlantVerwijderen, TActie::AangiftegegevensVerwijderen,
                   TActie::LosseAangifteWordtFiscaleEenheid, TActie::FiscaleEenheidWordtLosseAangifte})
    klant->addAction(m_acties[a]);
  QMenu* bewerken = mnu->addMenu(QStringLiteral("&Bewerken"));
  bewerken->addAction(m_acties[TActie::KlantWijzigen]);
  bewerken->addAction(m_acties[TActie::Aangifte]);
  bewerken->addAction(m_acties[TActie::AangifteElektronischInleveren]);
  bewerken->addAction(m_acties[TActie::Schatting]);
  bewerken->addAction(m_acties[TActie::SchattingElektronischInleveren]);
  // "Zoeken" on the bar runs the search itself.
  QAction* zoeken = mnu->addAction(QStringLiteral("&Zoeken"));
  connect(zoeken, &QAction::triggered, m_acties[TActie::KlantZoeken], &QAction::trigger);
  QMenu* extra = mnu->addMenu(QStringLiteral("&Extra"));
  extra->addAction(m_acties[TActie::Importeren1]);
  extra->addAction(m_acties[TActie::Instellingen]);
  extra->addAction(m_acties[TActie::StdBriefBewerken]);
  m_mnuMultiUser = m_acties[TActie::MultiUserToggle];
  // Only a first text; Init replaces it with the caption that fits the current mode.
  m_mnuMultiUser->setText(QStringLiteral("Multi-User-modus uitschakelen"));
  extra->addAction(m_mnuMultiUser);
  extra->addAction(m_acties[TActie::ResetLocks]);
  extra->addAction(m_acties[TActie::ImpactAnalyse]);
  // For the makers of bookkeeping packages, in debug mode only.
  QAction* voorbeeld = extra->addAction(QStringLiteral("Lijst van importeerbare boekhoudprogrammagegevens (debugmode)"));
  voorbeeld->setObjectName(QStringLiteral("LijstVanImporteerbareBoekhoudprogrammaGegevensMenuItem"));
  // Decided once, when the menu is built.
  voorbeeld->setVisible(DebugModus());
  connect(voorbeeld, &QAction::triggered, this, [this] {
    ui::guarded(QStringLiteral("LijstVanImporteerbareBoekhoudprogrammaGegevensMenuItemClick"),
                [this] { LijstVanImporteerbareBoekhoudprogrammaGegevens(this); });
  });
  QMenu* help = mnu->addMenu(QStringLiteral("&Help"));
  help->addAction(m_acties[TActie::Help]);
  help->addAction(m_acties[TActie::Directories]);
  // The menu's "Bewerken - Aangifte" and the other items show their captions.
  m_acties[TActie::AangifteElektronischInleveren]->setText(QStringLiteral("Aangifte inleveren via DEPOS"));
  m_acties[TActie::SchattingElektronischInleveren]->setText(QStringLiteral("Schatting inleveren via DEPOS"));
}

void TfrmKlanten::maakToolbar() {
  ActionToolBar1 = addToolBar(QStringLiteral("ActionToolBar1"));
  ActionToolBar1->setObjectName(QStringLiteral("ActionToolBar1"));
  ActionToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  ActionToolBar1->setMovable(false);
  for (TActie actie : ToolbarActies()) {
    // The toolbar's own action carries the two-line caption and follows the
    // menu's action in what it does and when it may.
    QAction* bron = m_acties[actie];
    // The icon is copied at this moment, so a later change of the menu action's icon does not
    // reach the button. The caption's "\r\n" becomes "\n", the line break of a button text.
    auto* knop = new QAction(bron->icon(), QString(ActieVan(actie).toolbarCaption).replace("\r\n", "\n"), this);
    knop->setObjectName(bron->objectName() + QStringLiteral("Knop"));
    connect(knop, &QAction::triggered, bron, &QAction::trigger);
    // Only enabled and visible are copied. The text is left out on purpose: the menu texts differ,
    // and the button keeps its two-line caption.
    connect(bron, &QAction::changed, knop, [bron, knop] {
      knop->setEnabled(bron->isEnabled());
      knop->setVisible(bron->isVisible());
    });
    ActionToolBar1->addAction(knop);
  }
}

void TfrmKlanten::zetMultiUserCaption() {
  m_acties[TActie::MultiUserToggle]->setText(MultiUserToggleCaption(multiUser()));
}

// Call this once after construction. It sets the mode in the list before loading, sets the column
// widths and then fills the views; the wait cursor is restored by a local object, so also when
// loading throws.
void TfrmKlanten::Init() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  struct Cursor {
    ~Cursor() { QApplication::restoreOverrideCursor(); }
  } cursor;
  setFont(QFont(QStringLiteral("Verdana")));
  m_slot.Vergeet();
  setWindowTitle(KlantenCaption());
  m_lijst.SetSlotVereist(multiUser());
  zetMultiUserCaption();
  // Column widths: a saved one replaces the default.
  for (int k = 0; k < AantalKolommen; ++k)
    lstKlanten->setColumnWidth(
        k, registerGetal(kBreedtes, "Kol" + QString::number(k), Kolommen()[std::size_t(k)].breedte));
  LoadListviewFromFile();
}

// Rebuilds both models from the list and puts the selection back. Reloading makes the views lose
// their current row, and the flag keeps that from being taken for a choice of the user and
// clearing the list's selection.
void TfrmKlanten::herlaadModellen() {
  m_bijwerken = true;
  m_boom->Herlaad();
  m_model->Herlaad();
  trvKlanten->expandAll();
  // The flag is a plain bool and not a counter, and toonSelectie sets and clears it itself; so it
  // is called last, after the reloading is done.
  m_bijwerken = false;
  toonSelectie();
}

void TfrmKlanten::LoadListviewFromFile() {
  // The namespace must be written out: the method of the same name hides the free function inside
  // the class.
  oltra::LoadListviewFromFile(m_lijst, DatabaseMap(), 2011);
  herlaadModellen();
  // Sorting comes after the reload, as it orders the rows the model then holds.
  herstelSortering();
  UpdateButtonEnabledStatus();
}

void TfrmKlanten::herstelSortering() {
  bool ok = false;
  const int kolom = LeesRegistryCU(kSortering, QStringLiteral("Kol")).toInt(&ok);
  // Without a usable stored column the rows stay in the order of the list and no sort marker is
  // shown.
  if (!ok || kolom < 0 || kolom >= AantalKolommen) return;
  SorteerStand stand;
  // The stored state is replayed as clicks: one click on a new column is ascending, a second one
  // makes it descending. Column 2 with "0" thus ends as kolom 2, richting 0.
  stand.Klik(kolom);
  if (LeesRegistryCU(kSortering, QStringLiteral("Richting")) == QLatin1String("0")) stand.Klik(kolom);
  m_model->ZetSortering(stand);
  lstKlanten->horizontalHeader()->setSortIndicatorShown(true);
  lstKlanten->horizontalHeader()->setSortIndicator(kolom, stand.Oplopend() ? Qt::AscendingOrder : Qt::DescendingOrder);
  toonSelectie();
}

void TfrmKlanten::kolomKlik(int kolom) {
  // Works on a copy of the model's state and hands it back, so the model sorts once for each
  // click. The first click on column 5 gives ascending, the next descending, and a click on column
  // 6 starts ascending again.
  SorteerStand stand = m_model->Sortering();
  stand.Klik(kolom);
  m_model->ZetSortering(stand);
  lstKlanten->horizontalHeader()->setSortIndicatorShown(true);
  lstKlanten->horizontalHeader()->setSortIndicator(kolom, stand.Oplopend() ? Qt::AscendingOrder : Qt::DescendingOrder);
  // Stored at once, not at closing, in the form that herstelSortering reads back.
  SchrijfRegistryCU(kSortering, QStringLiteral("Kol"), QString::number(kolom));
  SchrijfRegistryCU(kSortering, QStringLiteral("Richting"), QString::number(stand.richting));
  // The selected client has probably moved to another line, so the table's marked line is set
  // anew.
  toonSelectie();
}

// Makes both views show the node selected in the list. It is the only direction in which the views
// are set; the flag stops their change signals from writing back into the list and starting an
// endless round.
void TfrmKlanten::toonSelectie() {
  m_bijwerken = true;
  const KlantKnoop* knoop = m_lijst.GeselecteerdeKnoop();
  const QModelIndex boom = m_boom->IndexVan(knoop);
  if (boom.isValid()) {
    trvKlanten->setCurrentIndex(boom);
    trvKlanten->scrollTo(boom);
  } else {
    trvKlanten->selectionModel()->clear();
  }
  // A group node has no row, and nothing selected has no node: both give -1 and an empty selection
  // in the table, while the tree may still mark the group.
  const int regel = knoop && knoop->rij ? m_model->RegelVan(knoop->rij) : -1;
  if (regel >= 0) {
    // Column 1 is used because column 0 has a default width of 0 and would be a poor target to
    // scroll to.
    const QModelIndex rij = m_model->index(regel, 1);
    lstKlanten->selectionModel()->setCurrentIndex(rij, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    lstKlanten->scrollTo(rij);
  } else {
    lstKlanten->selectionModel()->clear();
  }
  m_bijwerken = false;
}

void TfrmKlanten::boomSelectie() {
  // Changes made by the window itself are not choices of the user and stop here.
  if (m_bijwerken) return;
  m_lijst.SelecteerKnoop(m_boom->KnoopVan(trvKlanten->currentIndex()));
  toonSelectie();
  UpdateButtonEnabledStatus();
}

void TfrmKlanten::lijstSelectie() {
  if (m_bijwerken) return;
  const KlantRij* rij = m_model->RijVan(lstKlanten->currentIndex());
  // Without a row under the cursor the selection in the list is cleared, and toonSelectie then
  // clears the tree as well.
  m_lijst.SelecteerKnoop(rij ? rij->knoop : nullptr);
  toonSelectie();
  UpdateButtonEnabledStatus();
}

void TfrmKlanten::UpdateButtonEnabledStatus() {
  // The rules in the action table see only these three things, so this method must run after a
  // change to the mode, the lock or the selection.
  const ActieContext context{multiUser(), m_slot.Locked(), m_lijst.GeselecteerdeKnoop()};
  for (const ActieRij& rij : Acties()) {
    const ActieStand stand = rij.regel(context);
    QAction* a = m_acties[rij.actie];
    a->setEnabled(stand.ingeschakeld);
    a->setVisible(stand.zichtbaar);
  }
  // The take-over without its form is not offered.
  if (!overname()) m_acties[TActie::Importeren1]->setVisible(false);
}

int TfrmKlanten::SelecteerKlant(int fiscaalNr, int volgNr) {
  // The focus is moved only in a visible window, so that a selection made before showing leaves it
  // on the tree.
  if (isVisible()) lstKlanten->setFocus();
  const int index = m_lijst.SelecteerKlant(fiscaalNr, volgNr);
  toonSelectie();
  UpdateButtonEnabledStatus();
  return index;
}

void TfrmKlanten::OphalenGeselecteerdeKlant() {
  bool okF = false, okV = false;
  const int f = LeesRegistryCU(kSelectie, QStringLiteral("FiscNr")).toInt(&okF);
  const int v = LeesRegistryCU(kSelectie, QStringLiteral("VolgNr")).toInt(&okV);
  // Both numbers are needed to name a client; if one is missing or unreadable, the selection stays
  // as it is.
  if (okF && okV) SelecteerKlant(f, v);
}

// Offers the take-over of last year's data. It asks only when the data folder has no client list
// for 2011 yet and the registry names a database for the year before.
void TfrmKlanten::CheckOpEersteUitvoering() {
  if (QFileInfo::exists(KlantenlijstBestandsnaam(DatabaseMap(), 2011))) return;
  if (LeesRegistryLM(QStringLiteral("\\SOFTWARE\\Zelvo\\O2010"), QStringLiteral("Database")).isEmpty()) return;
  if (ui::dialogs().confirmation(
          QStringLiteral("Is dit de eerste keer dat u het VPB-programma voor belastingjaar 2011 uitvoert?"),
          ui::Button::Yes | ui::Button::No) == ui::Button::Yes)
    m_acties[TActie::Importeren1]->trigger();
}

void TfrmKlanten::StatusInfo(const QString& status, bool userMustWait, bool bold) {
  QFont f = StatusBar2->font();
  f.setPointSize(bold ? 12 : 9);
  f.setBold(bold);
  StatusBar2->setFont(f);
  StatusBar2->setText(userMustWait ? status + "..." : status);
  QPalette p = StatusBar2->palette();
  p.setColor(QPalette::Window, userMustWait ? QColor(Qt::yellow) : palette().color(QPalette::Button));
  StatusBar2->setPalette(p);
  // Paints the text during long work, when the event loop does not run. User input is held back,
  // so a click cannot start another action in the middle of this one.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmKlanten::actLockExecute() {
  m_slot.Neem(m_lijst);
  // Reloaded whether or not the lock was obtained; the buttons then show which of the two it is.
  herlaadModellen();
  UpdateButtonEnabledStatus();
}

void TfrmKlanten::actUnlockExecute() {
  m_slot.GeefTerug();
  UpdateButtonEnabledStatus();
}

void TfrmKlanten::actKlantToevoegenExecute() {
  KlantKnoop* p = m_lijst.GeselecteerdeKnoop();
  if (!p) return;
  const int niveau = p->Niveau();
  // A node directly under one of these two groups is a stand-alone return, which takes no client
  // below it.
  if (niveau == 1 && (p->ouder == m_lijst.IBTopNode() || p->ouder == m_lijst.VPBTopNode())) {
    ui::dialogs().information("Bij de losse aangifte " + p->tekst +
                              " kunt u geen dochter toevoegen.\r\nMaak hiervoor eerst een fiscale eenheid aan.");
    return;
  }
  // A unity has one node directly under it, the mother; the daughters are added under the mother.
  if (niveau == 1 && p->ouder == m_lijst.FETopNode() && !p->kinderen.empty()) {
    ui::dialogs().information(QStringLiteral("U kunt maar 1 moeder toevoegen."));
    return;
  }
  // Only an explanation: the dialog for the new client opens after it all the same.
  if (p == m_lijst.FETopNode() && p->kinderen.empty())
    ui::dialogs().information(QStringLiteral(
        "U gaat nu uw eerste FE invoeren.\r\n\r\nVoeg eerst een fiscale eenheid toe, met volgnr 1.\r\n"
        "Bij deze fiscale eenheid hoeft u de resultatenrekening niet in te vullen;\r\n"
        "die kunt u later via de knop \"Consolideren\" laten uitrekenen.\r\n\r\n"
        "Selecteer daarna de fiscale eenheid, en voeg daaronder de moeder in, met volgnr 2.\r\n"
        "Selecteer daarna de moeder, en voeg daaronder een dochter in, met volgnr 3.\r\n"
        "Zijn er meer dochters, selecteer dan opnieuw de moeder, en voeg daaronder nog een dochter in, met volgnr "
        "4, etc.\r\n\r\nDeze informatie staat ook in de Help, onder het kopje \"Klantenscherm\"."));
  TfrmKlant form(this);
  TKlantFormulier& model = form.Model();
  // The place in the tree decides which kind of client the dialog makes, so the context is set
  // before the user sees it.
  const TVolgnummerContext context = m_lijst.VolgnummerContextVan(p);
  model.SetVolgnummerContext(context);
  if (p == m_lijst.IBTopNode()) model.KiesAanslagtype(1);
  model.SetIsFiscaleEenheid(context == VC_FISCALE_EENHEID);
  model.SetMutatieStatus(MS_TOEVOEGEN);
  model.SetOndergeschiktAan(p->tekst);
  if (!toonKlantForm(form, nullptr)) return;
  // The row is made only after the dialog is accepted, so a cancelled one leaves nothing in the
  // list.
  KlantRij* rij = m_lijst.NieuweRij();
  model.SaveToListItem(*rij);
  // A selected client gets the new one below it. A group node has no row, so there, or when no
  // node comes back, the list picks the group from the row's own data.
  KlantKnoop* knoop = p->rij ? m_lijst.VoegToeOnder(p, rij) : nullptr;
  if (!knoop) {
    try {
      knoop = m_lijst.VoegToeAanGroep(rij);
    } catch (...) {
      // The row already belongs to the list but has no node. Without this it would stay behind as
      // a client that the tree does not show.
      m_lijst.VerwijderRij(rij);
      throw;
    }
  }
  knoop->tekst = (*rij)[KV_NAAM];
  m_lijst.SelecteerKnoop(knoop);
  // The views are reloaded before the save, so the new client is in view even if saving ends in an
  // error.
  herlaadModellen();
  SaveListviewToFile(m_lijst);
  UpdateButtonEnabledStatus();
}

void TfrmKlanten::actKlantWijzigenExecute() {
  KlantRij* rij = m_lijst.GeselecteerdeRij();
  if (!rij) return;
  WijzigKlant(m_lijst, *rij, false);
  // Also after a cancelled dialog; reloading then just shows the same rows again.
  herlaadModellen();
  UpdateButtonEnabledStatus();
}

void TfrmKlanten::VerwijderKlantOfAangifte(bool heleKlant) {
  // Stays empty when questions are suppressed. Otherwise only "Ja", at position 0, counts as
  // agreement, and "Nee" is the default button.
  JaNeeVraag vraag;
  if (!m_onderdrukVragen)
    vraag = [](const QString& tekst) {
      return specifications::MessageDlgNL(tekst, QStringLiteral("Nee"), {QStringLiteral("Ja"), QStringLiteral("Nee")}) ==
             0;
    };
  QApplication::setOverrideCursor(Qt::WaitCursor);
  struct Cursor {
    ~Cursor() { QApplication::restoreOverrideCursor(); }
  } cursor;
  oltra::VerwijderKlantOfAangifte(m_lijst, heleKlant, multiUser(), vraag);
  herlaadModellen();
  UpdateButtonEnabledStatus();
}

void TfrmKlanten::actKlantZoekenExecute() {
  const auto tekst = ui::dialogs().textInput(QStringLiteral("Zoek klant"),
                                             QStringLiteral("Geef een gedeelte van de naam of het adres:"), QString());
  // Both a cancelled question and an empty text leave the selection as it was.
  if (tekst && !tekst->isEmpty()) ZoekKlant(*tekst);
}

void TfrmKlanten::ZoekKlant(const QString& tekst) {
  // The result is not needed here: the search has already set or cleared the list's selection, and
  // toonSelectie shows either.
  oltra::ZoekKlant(m_lijst, tekst);
  toonSelectie();
  UpdateButtonEnabledStatus();
}

// Opens the return of the selected client, with the client dialog before it. The list's lock is
// borrowed only for that dialog. False when no client is selected, the dialog is cancelled or the
// return does not open.
bool TfrmKlanten::actAangifteExecute() {
  KlantRij* rij = m_lijst.GeselecteerdeRij();
  if (!rij) return false;
  // True only if this call took the lock; one that the user took earlier stays with the user.
  const bool genomen = !m_slot.Locked() && multiUser() && m_slot.Neem(m_lijst);
  if (genomen) herlaadModellen();
  // Fetched again because the pointer from before the lock and the reload may no longer be the row
  // of the selected client.
  rij = m_lijst.GeselecteerdeRij();
  if (!rij) return false;
  // In multi-user mode without the lock the client's data may not be edited, so the dialog is
  // skipped and the return opens directly. In debug mode it is skipped as well.
  if (m_slot.Locked() || !multiUser()) {
    if (!DebugModus() && !WijzigKlant(m_lijst, *rij, false)) {
      // A cancelled dialog ends the whole action, so the borrowed lock goes back here too.
      if (genomen) m_slot.GeefTerug();
      herlaadModellen();
      UpdateButtonEnabledStatus();
      return false;
    }
  }
  // The list's lock goes back before the return opens.
  if (genomen) m_slot.GeefTerug();
  herlaadModellen();
  UpdateButtonEnabledStatus();
  TOltraNaarZelvoInfo uit{};
  const bool ok = OpenAangifte(m_lijst, multiUser(), uit, false);
  show();
  return ok;
}

void TfrmKlanten::actSchattingExecute() {
  OpenSchatting(m_lijst, multiUser());
  show();
}

void TfrmKlanten::actMultiUserToggleExecute() {
  // A refused or failed switch ends here, without the closing message.
  if (!WisselMultiUserModus(m_lijst, m_instellingen, m_slot)) return;
  zetMultiUserCaption();
  UpdateButtonEnabledStatus();
  ui::dialogs().information(QStringLiteral("Gereed"));
}

void TfrmKlanten::actResetLocksExecute() {
  ResetMultiUserBeschermingen(m_lijst);
  // The reset covers this window's own lock too, so m_slot must not go on believing it holds one.
  m_slot.Vergeet();
  UpdateButtonEnabledStatus();
  ui::dialogs().information(QStringLiteral("Gereed"));
}

void TfrmKlanten::actInstellingenExecute() {
  ToonInstellingen(m_instellingen);
  // The settings dialog works on the same settings object and may have changed the mode, so the
  // list, the caption and the buttons follow it.
  m_lijst.SetSlotVereist(multiUser());
  zetMultiUserCaption();
  UpdateButtonEnabledStatus();
}

void TfrmKlanten::actStdBriefBewerkenExecute() {
  if (!NeemStandaardBrief(m_lijst)) return;
  // Gives the letter's lock back on each way out below, and only exists once the lock is held.
  struct Terug {
    ~Terug() { GeefStandaardBriefTerug(); }
  } terug;
  // OpenDocument gives a true value when it failed.
  if (OpenDocument(StandaardBriefBestand())) {
    ui::dialogs().error("Kon " + StandaardBriefBestand() + " niet openen.");
    return;
  }
  // The message keeps this method, and with it the lock, waiting until the user says the letter is
  // saved.
  ui::dialogs().information(QStringLiteral("Klik OK nadat u de gewijzigde brief heeft opgeslagen."));
}

void TfrmKlanten::actHelpExecute() { OpenHelpBestand(); }

void TfrmKlanten::actDirectoriesExecute() {
  ui::dialogs().information("Programma-directory: " + LeesRegistryLM(OltraRegistryKey, QStringLiteral("Programma")) +
                            "\r\nDatabase-directory: " + LeesRegistryLM(OltraRegistryKey, QStringLiteral("Database")));
}

void TfrmKlanten::SetOntbindingVenster(std::function<int(TfrmOntbindingFE&)> venster) {
  ontbindingVenster() = std::move(venster);
}

void TfrmKlanten::toonNaWijziging() {
  herlaadModellen();
  UpdateButtonEnabledStatus();
}

// Makes a fresh mover with the present mode. Its status callback captures this window, so a mover
// must not outlive it.
TFEVerplaatser TfrmKlanten::Verplaatser() {
  TFEVerplaatser verplaatser(m_lijst, multiUser());
  verplaatser.SetStatus([this](const QString& status, bool wachten) { StatusInfo(status, wachten, false); });
  return verplaatser;
}

void TfrmKlanten::actLosseAangifteWordtFiscaleEenheidExecute() {
  LosseAangifteWordtFiscaleEenheid(m_lijst);
  toonNaWijziging();
}

void TfrmKlanten::VerplaatsFEOnderdeelNaarVPB(int pVanFiscNr, int pVanVolgNr, int pNaarFiscNr, int pNaarVolgNr) {
  // Declared before the move starts, so the views are reloaded also when it throws.
  const Achteraf na{[this] { toonNaWijziging(); }};
  Verplaatser().VerplaatsFEOnderdeelNaarVPB(pVanFiscNr, pVanVolgNr, pNaarFiscNr, pNaarVolgNr);
}

void TfrmKlanten::actFiscaleEenheidWordtLosseAangifteExecute() {
  KlantKnoop* knoop = m_lijst.GeselecteerdeKnoop();
  // Only the unity itself, directly under the group of unities, can be dissolved; for its mother,
  // a daughter or the group nothing happens.
  if (!knoop || !knoop->rij || knoop->ouder != m_lijst.FETopNode()) return;
  // Kept outside the block below, because the form is gone when the message at the end needs the
  // answer.
  bool geslaagd = false;
  {
    // The views show the list as it is afterwards, also after an error.
    const Achteraf na{[this] { toonNaWijziging(); }};
    // Local objects go in reverse order: first the form, then the mover it refers to, and last the
    // reload above. The views are thus rebuilt when nothing uses the parts' rows any more.
    TFEVerplaatser verplaatser = Verplaatser();
    TfrmOntbindingFE form(m_lijst, verplaatser, this);
    // The unity first, then each node before the ones under it.
    const std::function<void(KlantKnoop*)> voegToe = [&](KlantKnoop* k) {
      const KlantRij& r = *k->rij;
      form.OnderdeelToevoegen(r[KV_NAAM], r[KV_WOONPLAATS], r[KV_FISCAALNR], r[KV_VOLGNR], k->rij);
      for (const auto& kind : k->kinderen) voegToe(kind.get());
    };
    voegToe(knoop);
    if (ontbindingVenster())
      ontbindingVenster()(form);
    else
      form.exec();
    geslaagd = form.OntbindingGeslaagd();
  }
  // Shown after the block has ended, so the list behind the message is already up to date.
  if (geslaagd) ui::dialogs().information(QStringLiteral("Ontbinding voltooid."));
}

void TfrmKlanten::actImpactAnalyseExecute() {
  ui::dialogs().information(ImpactAnalyseMelding(TelImpactAnalyse(m_lijst)));
}

void TfrmKlanten::bewaarRegister() {
  // Writes "Kol0" to "Kol19", the names that Init reads back as the widths at the next start.
  for (int k = 0; k < AantalKolommen; ++k)
    SchrijfRegistryCU(kBreedtes, "Kol" + QString::number(k), QString::number(lstKlanten->columnWidth(k)));
  const QRect r = frameGeometry();
  SchrijfRegistryCU(kPositie, QStringLiteral("Top"), QString::number(r.top()));
  SchrijfRegistryCU(kPositie, QStringLiteral("Left"), QString::number(r.left()));
  SchrijfRegistryCU(kPositie, QStringLiteral("Height"), QString::number(r.height()));
  SchrijfRegistryCU(kPositie, QStringLiteral("Width"), QString::number(r.width()));
  // These two values are what OphalenGeselecteerdeKlant uses to select the same client again.
  SchrijfRegistryCU(kSelectie, QStringLiteral("FiscNr"), QString::number(m_lijst.GeselecteerdFiscNr()));
  SchrijfRegistryCU(kSelectie, QStringLiteral("VolgNr"), QString::number(m_lijst.GeselecteerdVolgNr()));
}

void TfrmKlanten::closeEvent(QCloseEvent* event) {
  ui::guarded(QStringLiteral("FormClose"), [this] {
    // A lock that cannot be given back has been reported; keeping the window
    // open would trap the user, so it closes all the same.
    if (m_slot.Locked() && !m_slot.GeefTerug()) m_slot.Vergeet();
    bewaarRegister();
  });
  event->accept();
}

bool TfrmKlanten::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Return and the Enter key of the number pad act like a double click, from either view.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      ui::guarded(QStringLiteral("Enter"), [&] {
        // The tree asks whether a client is selected, the table whether the action is enabled now.
        // Only one can apply, as watched is one of the two.
        if (watched == trvKlanten && m_lijst.GeselecteerdeRij()) actAangifteExecute();
        if (watched == lstKlanten && m_acties[TActie::Aangifte]->isEnabled()) actAangifteExecute();
      });
      // The key is used up even when nothing was opened, so the view does not act on it as well.
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void TfrmKlanten::keyReleaseEvent(QKeyEvent* event) {
  // Acting on the release gives one help window for one press, since a key held down repeats its
  // press.
  if (event->key() == Qt::Key_F1) {
    ui::guarded(QStringLiteral("actHelp"), [this] { actHelpExecute(); });
    return;
  }
  QMainWindow::keyReleaseEvent(event);
}

}  // namespace zelvo::oltra

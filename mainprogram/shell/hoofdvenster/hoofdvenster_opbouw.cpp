// The main window's widgets: toolbar, pages with their status bars, menu.
#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "mainprogram/shell/common/colours.h"
#include "mainprogram/shell/common/dbedit.h"
#include "mainprogram/shell/common/dbgrid.h"
#include "mainprogram/shell/common/dbmemo.h"
#include "mainprogram/shell/common/paneelcache.h"
#include "mainprogram/shell/common/statushelpers.h"
#include "mainprogram/shell/common/statuspanelbar.h"
#include "mainprogram/shell/hoofdvenster/hoofdmenu.h"
#include "mainprogram/shell/hoofdvenster/hoofdvenster.h"

namespace zelvo::shell {

namespace {

struct PaginaOpzet {
  const char* naam;
  const char* tab;
  const char* statusBar;
  std::initializer_list<const char*> panelen;  // side by side, filling the page
};

// Pages by index: 0 taxpayer, 1 partner, 2 children, 3 premium liability,
// 4 questions, 5 overview.
const PaginaOpzet kPaginas[6] = {
    {"TabSheet_BelastingPlichtige", " Belastingpl.", "StatusBar_Belpl", {"Panel_Belpl"}},
    {"TabSheet_Partner", " Partner", "StatusBar_Partner", {"Panel_Partner"}},
    {"TabSht_Kinderen", " Kinderen", "StatusBar_Kinderen", {""}},
    {"TabSheet_Diversen", "Premieplicht", "StatusBar_Hoofd_Diversen", {"Panel_Diversen"}},
    {"TabSheet_Vragen", "Vragen", "StatusBar_Vragen", {"Panel_Vragen"}},
    {"TabSheet_HoofdMenu", " Hoofdmenu", "StatusBar_Menu", {"Panel_Overzicht1", "Panel_Overzicht2"}},
};

}  // namespace

void TFrm_Hoofd::bouwVenster() {
  setObjectName(QStringLiteral("Frm_Hoofd"));
  QFont f = font();
  f.setPointSize(8);
  setFont(f);

  registreerCommandos();

  ToolBar1 = new QToolBar(this);
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolBar1->setIconSize(QSize(32, 32));
  // A button enabled or disabled by a client move repaints the bar's
  // background behind it: drawn once, copied after.
  ToolBar1->setStyle(PaneelCache::gedeeld());
  addToolBar(Qt::TopToolBarArea, ToolBar1);

  bouwWerkbalk();

  bouwPaginas();
  bouwMenu();
  bouwPaginaInhoud();
  koppelMenuOnderdelen();
  bouwOverzichtPagina();
  verbindDialoogKnoppen();
  // A move to another client fills only the page that is shown; the other
  // pages' edits catch up when their page shows.
  for (TDBEdit* e : PageControl1->findChildren<TDBEdit*>()) e->setOnlyWhileVisible(true);
  for (TDBMemo* m : PageControl1->findChildren<TDBMemo*>()) m->setOnlyWhileVisible(true);
  for (TDBGrid* g : PageControl1->findChildren<TDBGrid*>()) g->setOnlyWhileVisible(true);
}

void TFrm_Hoofd::bouwPaginas() {
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setTabPosition(QTabWidget::South);
  PageControl1->setDocumentMode(true);
  setCentralWidget(PageControl1);

  for (int i = 0; i < 6; ++i) {
    const PaginaOpzet& opzet = kPaginas[i];
    auto* pagina = new QWidget;
    pagina->setObjectName(QLatin1String(opzet.naam));
    auto* kolom = new QVBoxLayout(pagina);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);

    auto* rij = new QHBoxLayout;
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(2);
    for (const char* naam : opzet.panelen) {
      auto* panel = new QFrame(pagina);
      panel->setObjectName(QLatin1String(naam));
      panel->setFrameShape(QFrame::NoFrame);
      setControlColour(panel, windowsColour(kKleurPagina));
      rij->addWidget(panel, 1);
    }
    kolom->addLayout(rij, 1);

    auto* bar = new StatusPanelBar(4, pagina);
    bar->setObjectName(QLatin1String(opzet.statusBar));
    // Below the bar lies only the window's own background: the bar paints
    // that colour itself, so a panel's new text on every client move repaints
    // the bar alone instead of the window, the tabs and the page below it.
    bar->setAutoFillBackground(true);
    kolom->addWidget(bar);
    // The first three panels follow the window's width.
    connect(bar, &StatusPanelBar::resized, this, [this, bar] { SizeStatusPanels(this, bar); });

    PageControl1->addTab(pagina, QString::fromUtf8(opzet.tab));
    paginas[static_cast<std::size_t>(i)] = pagina;
    statusBars[static_cast<std::size_t>(i)] = bar;
  }
  StatusBar_Belpl = statusBars[0];
}

void TFrm_Hoofd::bouwMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  bouwHoofdmenu(bar, commandos_);

  auto menu = [bar](const char* naam) { return bar->findChild<QMenu*>(QLatin1String(naam)); };
  auto item = [bar](const char* naam) { return bar->findChild<QAction*>(QLatin1String(naam)); };
  Aangifte1 = menu("Aangifte1");
  Beheer1 = menu("Beheer1");
  Scherm1 = menu("Scherm1");
  Extra1 = menu("Extra1");
  Wissel1 = menu("Wissel1");
  Afsluiten1 = item("Afsluiten1");
  Menu_Grootscherm = item("Menu_Grootscherm");
  Menu_Middelgroot = item("Menu_Middelgroot");
  Menu_Kleinscherm = item("Menu_Kleinscherm");
  LaptopMenuItem = item("LaptopMenuItem");
  Belastigplichtige1 = item("Belastigplichtige1");
  Partner1 = item("Partner1");
  // Enabled by the creation once the exchange program is found beside this one.
  LaptopMenuItem->setEnabled(false);
}

}  // namespace zelvo::shell

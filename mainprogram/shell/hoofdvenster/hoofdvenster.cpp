#include "mainprogram/shell/hoofdvenster/hoofdvenster.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/base/datefuncs.h"
#include "mainprogram/engine/settings/regsettings.h"
#include "mainprogram/shell/common/colours.h"
#include "mainprogram/shell/common/inputexception.h"
#include "mainprogram/shell/common/menulook.h"
#include "mainprogram/shell/common/screenpresets.h"
#include "mainprogram/shell/common/statuspanelbar.h"
#include "mainprogram/shell/instellingen/hoofdinstellingen.h"
#include "mainprogram/shell/instellingen/programmastaat.h"
#include "mainprogram/shell/hoofdvenster/sluithint.h"
#include "platform/core/appservices.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "platform/ui/guardedapplication.h"

namespace zelvo::shell {

namespace {
constexpr int kMinBreedte = 640;
constexpr int kMinHoogte = 460;
const QString kLaptopProgramma = QStringLiteral("LaptopSync.exe");
}  // namespace

TFrm_Hoofd::TFrm_Hoofd(HoofdDiensten diensten, QWidget* splash, QWidget* parent)
    : QMainWindow(parent), diensten_(std::move(diensten)), splash_(splash) {
  bouwVenster();
  verbindKlantKnoppen();
  connect(Belastigplichtige1, &QAction::triggered, this, [this] { Belastigplichtige1->setChecked(true); });
  if (QScreen* screen = QGuiApplication::primaryScreen())
    connect(screen, &QScreen::geometryChanged, this, [this] { WMDisplayChange(); });
  buitenmaten_ = new BuitenmatenVolger(this, [this] {
    const QSize scherm = diensten_.schermGrootte ? diensten_.schermGrootte() : QSize();
    return diensten_.werkGebied ? diensten_.werkGebied() : QRect(QPoint(0, 0), scherm);
  });
  ui::guarded(QStringLiteral("Formcreate"), [this] { FormCreate(); });
}

TFrm_Hoofd::~TFrm_Hoofd() {
  if (waitCursor_) QApplication::restoreOverrideCursor();
  // The pages go while the window is still whole: a control that loses the
  // focus on the way out runs its handlers on this window.
  klantVolger_.reset();
  delete PageControl1;
  PageControl1 = nullptr;
}

void TFrm_Hoofd::FormCreate() {
  ProgrammaStaat& staat = programmaStaat();
  staat.installatie = leesInstallatieInstellingen();

  if (staat.installatie.LiveUpdateRunning) {
    ui::dialogs().warning(liveUpdateTekst(), ui::Button::Ok);
    Application::terminate();
  }
  if (diensten_.kleurDiepte && diensten_.kleurDiepte() < 16) {
    ui::dialogs().error(kleurenTekst(), ui::Button::Ok);
    Application::terminate();
  }

  if (!waitCursor_) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    waitCursor_ = true;
  }

  ApplyMenuLook(this, menuKleuren());

  // The process-wide exception handler: a bad value typed into a control of
  // this window is cleared and marked red; anything else gets the standard
  // message of the application object.
  if (auto* app = qobject_cast<ui::GuardedApplication*>(QCoreApplication::instance()))
    app->setExceptionHandler(InputExceptionHandler(this));

  Application::setTitle(QStringLiteral("Zelvo IB ") + Belastingjaar);
  setWindowTitle(HoofdvensterTitel);

  ApplyDutchLocale();

  // The database: the folder of the current year's alias, asked for when the
  // alias has none.
  QString netwerk = diensten_.aliasMap ? diensten_.aliasMap(AliasHuidigJaar) : QString();
  if (netwerk.isEmpty() && diensten_.vraagDatabaseMap) netwerk = diensten_.vraagDatabaseMap(splash_.data());
  staat.netwerkMap = netwerk;

  const QString appData = diensten_.applicatieData ? diensten_.applicatieData() : QString();
  staat.priveMap = priveMap(appData);
  QDir().mkpath(staat.priveMap);

  if (staat.netwerkMap.isEmpty()) ui::dialogs().warning(netfiledirTekst(), ui::Button::Ok);

  // 1280 by 1024 bounds the scaling of the contents, not the window: at the
  // first start and with the large preset the window fills any screen.
  setMinimumSize(kMinBreedte, kMinHoogte);

  const QString programma = diensten_.programmaMap ? diensten_.programmaMap() : QString();
  LaptopMenuItem->setEnabled(!programma.isEmpty() && QFileInfo::exists(programma + QLatin1Char('/') + kLaptopProgramma));
}

MenuKleuren TFrm_Hoofd::menuKleuren() const {
  // The bar takes the colour of the taxpayer page's status bar.
  return {StatusBar_Belpl->palette().color(QPalette::Window), windowsColour(0xC08000), windowsColour(0xFFE3AA),
          windowsColour(0x0080FF)};
}

void TFrm_Hoofd::FormShow() {
  if (splash_) delete splash_.data();

  PageControl1->setCurrentIndex(0);
  KiesBelastingplichtige();

  StatusBar_Belpl->setPanelText(3, versieTekst());

  const QSize scherm = diensten_.schermGrootte ? diensten_.schermGrootte() : QSize(kMinBreedte, kMinHoogte);
  const QRect werkGebied = diensten_.werkGebied ? diensten_.werkGebied() : QRect(QPoint(0, 0), scherm);
  const VensterInfo info = leesVensterInfo(werkGebied);
  zetBuitenmaten(QRect(info.Left, buitenmaten().top(), buitenmaten().width(), buitenmaten().height()));
  zetBuitenmaten(QRect(buitenmaten().left(), info.Top, buitenmaten().width(), buitenmaten().height()));
  zetBuitenmaten(QRect(buitenmaten().topLeft(), QSize(info.Width, buitenmaten().height())));
  zetBuitenmaten(QRect(buitenmaten().topLeft(), QSize(buitenmaten().width(), info.Height)));
  tabHeight_ = shell::tabHoogte(info.TabHeight);

  ProgrammaStaat& staat = programmaStaat();
  staat.printers = leesPrinterInstellingen();
  staat.printerBijStart = huidigePrinter();

  if (waitCursor_) {
    QApplication::restoreOverrideCursor();
    waitCursor_ = false;
  }
  tabWidth_ = tabBreedte(buitenmaten().width(), diensten_.schaalFactor ? diensten_.schaalFactor() : 1);
  toepassenTabMaten();
  // The user picks the client to start with; cancelling keeps the first.
  commandos_.voerUit(QStringLiteral("Zoekenopklant1Click"));
  // The unconfirmed filings are looked up over every client: the warning
  // comes right after the window's first paint, so that the window shows at
  // once (see paintEvent).
  onbevestigdNaSchildering_ = gegevens_ != nullptr;
  showDone_ = true;
}

void TFrm_Hoofd::paintEvent(QPaintEvent* event) {
  QMainWindow::paintEvent(event);
  if (!onbevestigdNaSchildering_) return;
  onbevestigdNaSchildering_ = false;
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (gegevens_) ui::guarded(QStringLiteral("Form Show"), [this] { gegevens_->ToonOnbevestigdeAangiften(); });
      },
      Qt::QueuedConnection);
}

bool TFrm_Hoofd::FormCloseQuery() {
  bool mayClose = false;
  const bool completed = ui::guarded(QStringLiteral("Afsluiten CloseQuery"), [this, &mayClose] {
    if (ui::dialogs().information(afsluitenVraagTekst(), ui::Button::Ok | ui::Button::Cancel) != ui::Button::Ok) return;
    if (gegevens_) gegevens_->PostTabellen();
    mayClose = true;
    const QRect maten = buitenmaten();
    SluitHint hint(backupHintTekst(), maten.width() / 2);
    hint.toonEnWacht(QPoint(maten.width() / 2, maten.height() / 2), diensten_.sluitHintMs);
  });
  return completed && mayClose;
}

bool TFrm_Hoofd::FormClose() {
  const bool completed = ui::guarded(QStringLiteral("Afsluiten zelvo"), [this] {
    if (gegevens_) gegevens_->PostAndCloseTables();
    bewaarGeometrie();
  });
  if (!completed) return false;
  kiesPrinter(programmaStaat().printerBijStart);  // a printer that is gone is left alone
  return true;
}

void TFrm_Hoofd::Afsluiten1Click() {
  ui::guarded(QStringLiteral("Close"), [this] {
    if (gegevens_) gegevens_->PostTabellen();
    close();
  });
}

void TFrm_Hoofd::SpeedButton10Click() { close(); }

void TFrm_Hoofd::Scherm1Click() {
  const QSize scherm = diensten_.schermGrootte ? diensten_.schermGrootte() : QSize();
  // A small screen has no room for the smaller presets; once hidden they stay hidden.
  if (scherm == QSize(640, 480) || scherm == QSize(800, 600)) {
    Menu_Kleinscherm->setVisible(false);
    Menu_Middelgroot->setVisible(false);
  }
}

void TFrm_Hoofd::kiesSchermMaat(QAction* gekozen) {
  const QSize scherm = diensten_.schermGrootte ? diensten_.schermGrootte() : QSize();
  const SchermPreset preset = gekozen == Menu_Grootscherm   ? SchermPreset::Groot
                              : gekozen == Menu_Middelgroot ? SchermPreset::Middel
                                                            : SchermPreset::Klein;
  zetBuitenmaten(presetGeometry(preset, scherm));
  update();
  bewaarGeometrie();
  for (QAction* a : {Menu_Grootscherm, Menu_Middelgroot, Menu_Kleinscherm}) a->setChecked(a == gekozen);
}

void TFrm_Hoofd::Menu_GrootschermClick() { kiesSchermMaat(Menu_Grootscherm); }
void TFrm_Hoofd::Menu_MiddelgrootClick() { kiesSchermMaat(Menu_Middelgroot); }
void TFrm_Hoofd::Menu_KleinschermClick() { kiesSchermMaat(Menu_Kleinscherm); }

void TFrm_Hoofd::LaptopMenuItemClick() { ui::dialogs().information(laptopTekst(), ui::Button::Ok); }

void TFrm_Hoofd::WMDisplayChange() {
  ui::dialogs().information(resolutieTekst(), ui::Button::Yes);
  zetBuitenmaten(presetGeometry(SchermPreset::Groot, diensten_.schermGrootte ? diensten_.schermGrootte() : QSize()));
}

void TFrm_Hoofd::activeerVenster() {
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this) {
    modal->raise();
    modal->activateWindow();
  }
}

QRect TFrm_Hoofd::buitenmaten() const { return buitenmaten_->buitenmaten(); }

void TFrm_Hoofd::zetBuitenmaten(const QRect& maten) { buitenmaten_->zet(maten); }

void TFrm_Hoofd::bewaarGeometrie() {
  const QRect m = buitenmaten();
  SaveWindowBounds({m.x(), m.y(), m.width(), m.height(), tabHeight_});
}

void TFrm_Hoofd::toepassenTabMaten() {
  PageControl1->tabBar()->setStyleSheet(
      QStringLiteral("QTabBar::tab { height: %1px; width: %2px; }").arg(tabHeight_).arg(tabWidth_));
}

void TFrm_Hoofd::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (showStarted_) return;
  showStarted_ = true;
  ui::guarded(QStringLiteral("Form Show"), [this] { FormShow(); });
}

void TFrm_Hoofd::closeEvent(QCloseEvent* event) {
  if (closing_) {  // a second request while the closing hint is up
    event->ignore();
    return;
  }
  closing_ = true;
  const bool closed = FormCloseQuery() && FormClose();
  closing_ = false;
  if (closed)
    event->accept();
  else
    event->ignore();
}

void TFrm_Hoofd::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Whenever the window is minimised, maximised or restored, pending edits are stored.
  if (event->type() == QEvent::WindowStateChange && gegevens_)
    ui::guarded(objectName(), [this] { gegevens_->PostTabellen(); });
}

}  // namespace zelvo::shell

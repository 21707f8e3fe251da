// The menu's and the toolbar's small commands that belong to no other screen:
// centring, the office lists, the calculator, the screen captures, the
// last-year imports, the e-mail and web links, help and about, the notices,
// and the identity-document pictures of the person pages.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/base/rates.h"
#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/engine/rules/clientrules.h"
#include "mainprogram/engine/settings/regsettings.h"
#include "mainprogram/pdfforms/formulieruitvoer.h"
#include "mainprogram/shell/common/calculator.h"
#include "mainprogram/shell/common/screenhelpers.h"
#include "mainprogram/shell/dialogen/formiddoc.h"
#include "mainprogram/shell/instellingen/hoofdinstellingen.h"
#include "mainprogram/shell/hoofdvenster/hoofdmenu.h"
#include "mainprogram/shell/hoofdvenster/hoofdvenster.h"
#include "mainprogram/shell/dialogen/importaangifteform.h"
#include "mainprogram/shell/dialogen/importbelpform.h"
#include "mainprogram/shell/modules/modulelader.h"
#include "mainprogram/shell/instellingen/hoofdinstellingen.h"
#include "mainprogram/shell/hoofdvenster/weblinks.h"
#include "platform/db/field.h"
#include "platform/os/desktopshell.h"
#include "platform/ui/dialogs.h"

namespace zelvo::shell {

namespace {

// A window that lives for the whole run, shown modally: a dialog runs its own
// loop; another window is made modal and waited for until it hides.
void toonModaal(QWidget* venster) {
  // exec() returns only once the dialog is closed, so both branches give the caller the same
  // promise: on return the window is no longer shown.
  if (auto* dialoog = qobject_cast<QDialog*>(venster)) {
    dialoog->exec();
    return;
  }
  // Stands in for a dialog's own loop. The filter only watches: returning false lets the window
  // handle its hide event as usual.
  struct BijVerbergen : QObject {
    QEventLoop lus;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Hide) lus.quit();
      return false;
    }
  } wacht;
  // Qt applies a changed modality only when a window is next shown, so it is set before show() and
  // put back after the window has hidden.
  const Qt::WindowModality was = venster->windowModality();
  venster->setWindowModality(Qt::ApplicationModal);
  venster->installEventFilter(&wacht);
  venster->show();
  // A window that hides itself while being shown has already called quit() on a loop that was not
  // running yet, which does nothing. Entering the loop then would wait for a hide that never
  // comes.
  if (venster->isVisible()) wacht.lus.exec();
  venster->removeEventFilter(&wacht);
  venster->setWindowModality(was);
}

// Hidden windows count too, as topLevelWidgets() also lists those. The first match is returned and
// stays owned by whoever made it; null when there is none.
template <typename T>
T* programmaVenster() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* gevonden = qobject_cast<T*>(w)) return gevonden;
  return nullptr;
}

QString bureaubladMap() {
  std::array<QString, ShellFolderCount> mappen;
  ReadShellFolders(mappen);
  return mappen[0];
}

// The capture's file on the desktop; empty when the desktop has no folder.
QString bureaubladBestand(const QString& naam) {
  // The empty check matters: QDir with an empty path means the current directory, so the capture
  // would land there.
  const QString map = bureaubladMap();
  return map.isEmpty() ? QString() : QDir(map).filePath(naam);
}

void meldMislukteFoto(const QString& bestand) {
  ui::dialogs().warning(QStringLiteral("De afbeelding van het scherm kon niet worden opgeslagen: ") + bestand);
}

}  // namespace

QAction* TFrm_Hoofd::menuItem(const QString& naam) const { return menuBar()->findChild<QAction*>(naam); }

qint32 TFrm_Hoofd::huidigeKlantId() const {
  if (!dataModule_ || !dataModule_->Tbl_BelPlichtige || !dataModule_->Tbl_BelPlichtige->active()) return 0;
  return dataModule_->Tbl_BelPlichtige->fieldByName(QStringLiteral("ID")).asInteger();
}

// The caller picks the person. The overload without arguments passes belAangever_ and adds the
// callback that re-reads the client table; ZoekKlant uses this one directly and goes without it.
ModuleAanroep TFrm_Hoofd::moduleAanroep(int persoon) {
  ModuleAanroep a;
  a.persoon = persoon;
  a.id = huidigeKlantId();
  // winId() creates the native window if it does not exist yet, so the handle is valid even before
  // the first show.
  a.venster = reinterpret_cast<void*>(winId());
  const QRect maten = buitenmaten();
  a.grenzen = {maten.left(), maten.top(), maten.width(), maten.height(), tabHeight_};
  // Tests gegevens_ at the moment of the call, not now. It holds a bare pointer to the window, so
  // the ModuleAanroep must not outlive it.
  a.postTabellen = [this] {
    if (gegevens_) gegevens_->PostTabellen();
  };
  return a;
}

void TFrm_Hoofd::SpeedButton13Click() {
  const QSize scherm = diensten_.schermGrootte ? diensten_.schermGrootte() : QSize();
  // Without a work area the whole screen stands in, making the height difference below 0. With a
  // screen 1080 high and a work area of 1040, 40 is passed on. The window's size is kept; only its
  // position changes.
  const QRect werk = diensten_.werkGebied ? diensten_.werkGebied() : QRect(QPoint(0, 0), scherm);
  const QRect maten = buitenmaten();
  zetBuitenmaten(QRect(centreerPositie(scherm, scherm.height() - werk.height(), maten.size()), maten.size()));
}

// The commands test dataModule_ when they run, so registering them does not need a data module.
void TFrm_Hoofd::registreerMenuCommandos() {
  CommandoRegister& c = commandos_;
  c.zet(QStringLiteral("SpeedButton13Click"), [this] { SpeedButton13Click(); });

  for (const char* handler : {"Calculator1Click", "SpeedButton9Click"})
    c.zet(QLatin1String(handler), [] { StartCalculator(QStringLiteral("Calculator")); });

  c.zet(QStringLiteral("Jpg1Click"), [] {
    ui::dialogs().information(schermfotoTekst());
    const QString bestand = bureaubladBestand(QStringLiteral("Zelvo.jpg"));
    if (bestand.isEmpty() || !SaveScreenAsJpeg(bestand)) meldMislukteFoto(bestand);
  });
  c.zet(QStringLiteral("Bmp1Click"), [this] {
    ui::dialogs().information(schermfotoTekst());
    const QString bestand = bureaubladBestand(QStringLiteral("Zelvo.bmp"));
    // Printed through a PDF of the page, which the office's print program
    // takes like any other document.
    QTemporaryDir tijdelijk;
    const QString pdf = tijdelijk.filePath(QStringLiteral("PrintScreen Zelvo.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // The order counts: without a desktop path or a temporary folder nothing is captured, and
    // printing further down starts only after PrintScreen has succeeded.
    if (bestand.isEmpty() || !tijdelijk.isValid() || !PrintScreen(bestand, this, printer)) {
      meldMislukteFoto(bestand);
      return;
    }
    if (!pdfforms::formulierUitvoer().Druk(pdf))
      ui::dialogs().warning(QStringLiteral("Het afdrukken van het scherm is mislukt."));
  });

  c.zet(QStringLiteral("ImporterenBelPClick"), [this] {
    if (dataModule_) ImportBelPTonen(this, *dataModule_);
  });
  c.zet(QStringLiteral("AangifteImporterenClick"), [this] {
    // The id is 0 when the client table is closed.
    if (dataModule_) ImportAangifteVorigJaarTonen(this, *dataModule_, huidigeKlantId());
  });

  for (const char* handler : {"echnischeondersteuning1Click", "Fiscalevragen1Click", "Administratie1Click"})
    c.zet(QLatin1String(handler), [] { openSupportMail(); });
  c.zet(QStringLiteral("DirectnaarBelastingplichtige1Click"), [this] { openMailTo(klantVeld("EMAIL")); });
  c.zet(QStringLiteral("DirectnaarPartner1Click"), [this] { openMailTo(klantVeld("P_EMAIL")); });
  c.zet(QStringLiteral("SpeedButton5Click"), [] { openMakerSite(); });
  // Each entry of the table gets its own command, named after its setting: a setting "Abc" would
  // answer to "Abc1Click". The caption is captured by value because the command runs long after
  // this loop.
  for (const WebLink& link : FiscalWebLinks) {
    const QString caption = QString::fromUtf8(link.caption);
    c.zet(QLatin1String(link.setting) + QStringLiteral("1Click"), [caption] { openWebLink(caption); });
  }

  c.zet(QStringLiteral("Zelvo1Click"), [] { OpenHelpFile(); });
  c.zet(QStringLiteral("Info1Click"), [] {
    ui::dialogs().messageBox(productTitel() + QLatin1Char('\n') + versieTekst() + QStringLiteral("\nHarvelin"),
                             QStringLiteral("Info"), ui::Button::Ok);
  });
  c.zet(QStringLiteral("Aangifteopdiskettezetten1Click"), [] { ui::dialogs().information(disketteTekst()); });
  c.zet(QStringLiteral("SysteemInformatie1Click"), [] {
    const QString pad = GetMSInfoPath();
    if (pad.isEmpty()) return;
    // A program is started by its own path; anything else goes to the
    // desktop's default application.
    const QFileInfo info(pad);
    // Started detached, the program keeps running when this one closes.
    if (info.isFile() && info.isExecutable())
      QProcess::startDetached(info.absoluteFilePath(), {});
    else
      os::shellOpen(pad);
  });

  c.zet(QStringLiteral("ImageIDDocClick"), [this] { toonIDDoc(1); });
  c.zet(QStringLiteral("ImageP_IDDocClick"), [this] { toonIDDoc(2); });
}

// A closed or absent client table gives an empty string, the same as an empty field, so callers
// cannot tell the two apart.
QString TFrm_Hoofd::klantVeld(const char* veld) const {
  if (!dataModule_ || !dataModule_->Tbl_BelPlichtige || !dataModule_->Tbl_BelPlichtige->active()) return QString();
  return dataModule_->Tbl_BelPlichtige->fieldByName(QLatin1String(veld)).asString();
}

void TFrm_Hoofd::toonIDDoc(int persoon) {
  // The page of the person concerned comes forward first: 2 gives page index 1, any other value
  // index 0.
  PageControl1->setCurrentIndex(persoon == 2 ? 1 : 0);
  if (TFormIDDoc* venster = programmaVenster<TFormIDDoc>()) {
    toonModaal(venster);
  } else {
    TFormIDDoc eigen(this);
    // Having a parent, a plain widget would be drawn inside the main window; this flag makes it a
    // window of its own. It lives on the stack, which works because toonModaal returns only after
    // it has hidden.
    eigen.setWindowFlag(Qt::Window);
    toonModaal(&eigen);
  }
  // Runs after the window has closed, so the status shown reflects what was changed in it.
  if (dataModule_) zelvo::ShowIDDocStatus(*dataModule_);
}

void TFrm_Hoofd::koppelMenuOnderdelen() {
  // Shown only where the office has a system-information program.
  if (QAction* info = menuItem(QStringLiteral("SysteemInformatie1"))) {
    info->setVisible(!GetMSInfoPath().isEmpty());
    // Looked up again at every opening of the menu, so a change during the run is followed. With
    // the action as context, the connection ends when the action is destroyed.
    connect(Extra1, &QMenu::aboutToShow, info, [info] { info->setVisible(!GetMSInfoPath().isEmpty()); });
  }

  // A click on an identity-document picture runs its command.
  struct BijKlik : QObject {
    // The picture is the parent and deletes this filter with itself. The register is kept by
    // reference and must outlive the picture.
    BijKlik(QWidget* beeld, const CommandoRegister& c, QString handler)
        : QObject(beeld), commandos(c), naam(std::move(handler)) {
      beeld->installEventFilter(this);
      beeld->setCursor(Qt::PointingHandCursor);
    }
    bool eventFilter(QObject*, QEvent* e) override {
      // Reacts to the release of any mouse button; other events pass through to the picture.
      if (e->type() != QEvent::MouseButtonRelease) return false;
      // The handler is looked up by name at the click, so it may be registered after this filter
      // is made.
      commandos.voerUit(naam);
      return true;
    }
    const CommandoRegister& commandos;
    QString naam;
  };
  // A picture that is not found is skipped. "ImageIDDoc" becomes "ImageIDDocClick", which calls
  // toonIDDoc(1); "ImageP_IDDoc" leads to toonIDDoc(2) the same way.
  for (const char* naam : {"ImageIDDoc", "ImageP_IDDoc"})
    if (QWidget* beeld = kind(naam)) new BijKlik(beeld, commandos_, QLatin1String(naam) + QStringLiteral("Click"));
}

}  // namespace zelvo::shell

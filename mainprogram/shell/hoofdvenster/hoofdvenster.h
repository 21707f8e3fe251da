#pragma once
// The main window: a toolbar, the page control with its six pages (each with
// a status bar at its foot) and the menu. This class holds its life: what its
// creation prepares, what its first show does, how it reacts to the system and
// how it closes.
#include <QElapsedTimer>
#include <QMainWindow>
#include <QHash>
#include <QList>
#include <QMargins>
#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

#include "mainprogram/engine/datamodule/clientscreen.h"
#include "mainprogram/shell/hoofdvenster/commandoregister.h"
#include "mainprogram/shell/common/buitenmaten.h"
#include "mainprogram/shell/common/menulook.h"
#include "mainprogram/shell/hoofdvenster/hoofddiensten.h"

class QAction;
class QLabel;
class QMenu;
class QPainter;
class QProgressBar;
class QTabWidget;
class QToolBar;
class QToolButton;
class QKeyEvent;

namespace zelvo {
class TDataModule1;
enum class KlantStap;
namespace db {
class DataLink;
}
}

namespace zelvo::shell {

class StatusPanelBar;
struct ModuleAanroep;
class ModuleLader;
class TFrm_Printselectie;

class TDBGrid;
struct ToetsActie;
class ModuleLader;
struct ModuleAanroep;
class CommandoOmgeving;
class OverzichtPagina;

class TFrm_Hoofd : public QMainWindow, public ClientScreen {
  Q_OBJECT
public:
  // Builds the window and runs its creation steps. `splash` is freed at the
  // first show.
  explicit TFrm_Hoofd(HoofdDiensten diensten, QWidget* splash = nullptr, QWidget* parent = nullptr);
  ~TFrm_Hoofd() override;

  // Made after this window; the close posts and closes its tables. The
  // pages bind to its data sources and the module reaches the window through
  // ClientScreen; null unbinds them.
  void setGegevensmodule(Gegevensmodule* module);
  TDataModule1* dataModule() const { return dataModule_; }

  // ---- the current person ---------------------------------------------------
  // 1 taxpayer, 2 partner; another value throws "Ongeldige waarde voor Bel_Aangever".
  int Bel_Aangever() const { return belAangever_; }
  void setBel_Aangever(int person);
  void KiesBelastingplichtige();
  void KiesPartner();
  // The name of a status code; empty when unknown.
  QString GetStatusNaam(int code) override;
  // Recounts the four premium-day labels and gives the C-return warnings.
  void ToonPremiedagen();
  // A zero-days box was clicked: its two dates are cleared and posted.
  void NulDagenClick(int person, bool aow);

  // ---- ClientScreen ------------------------------------------------------------
  void NoEmptyRecordKinderen() override;
  void ShowPartnerColumn(bool visible) override;
  int CurrentPerson() const override { return belAangever_; }
  void FocusZoeknaam() override;
  void FocusGezamenlijkeHuishouding() override;
  void EnableAlleenstaandeOuderenEdit(int person, bool enabled) override;
  bool OverlijdensdatumBelplActief() const override;
  void EnablePartnerButton(bool enabled) override;
  void SwitchToTaxpayer() override;
  void SetGeboorteDatumBpl(DateTime date) override;
  void SetGeboorteDatumPar(DateTime date) override;
  void SetAangifteDatumBpl(DateTime date) override;
  void SetAangifteDatumPar(DateTime date) override;
  void ShowIDDocStatus(int person, const QString& text) override;
  void ShowTableState(const QString& statusBar, const QString& stateText) override;
  void FirstChildColumn() override;
  void SetChildProgress(int position, int maximum) override;
  void ShowChildAgeCount(const QString& label, const QString& text) override;
  int ActivePage() const override;
  void RepaintStatusBar(const QString& statusBar) override;

  // The form's events, in the order the framework raises them.
  void FormCreate();
  void FormShow();
  // False when the close is refused or was broken off.
  bool FormCloseQuery();
  bool FormClose();

  // Commands and system messages.
  void Afsluiten1Click();
  void SpeedButton10Click();
  void Scherm1Click();
  void Menu_GrootschermClick();
  void Menu_MiddelgrootClick();
  void Menu_KleinschermClick();
  void LaptopMenuItemClick();
  void WMDisplayChange();
  // Brings the window (and a modal dialog it shows) to the front.
  void activeerVenster();

  // The window's outer place and size (frame included), as stored and as the
  // presets give them, kept inside the work area. A window manager frames the
  // window some time after it is shown; until then the bounds asked for are
  // kept and applied again once the frame is known, so that the frame ends up
  // where it was asked to be.
  QRect buitenmaten() const;
  void zetBuitenmaten(const QRect& maten);

  // The window's commands by handler name; the menu, the toolbar, the
  // overview buttons and the keys run them through it.
  CommandoRegister& commandos() { return commandos_; }
  const CommandoRegister& commandos() const { return commandos_; }

  // The menus' colours: the bar, the band behind the icons, the selection and
  // the check marks.
  MenuKleuren menuKleuren() const;

  int tabHoogte() const { return tabHeight_; }
  int tabBreedteNu() const { return tabWidth_; }
  // True once the first show has run to its end.
  bool getoond() const { return showDone_; }

  // ---- pages, keys and field handlers (hoofdvenster_toetsen.cpp, veldhandlers.cpp)
  // Every page change the window makes goes through here. With the checks the
  // page being left may refuse (false, its field focused) and the new page is
  // prepared; a direct change only sets the page.
  enum class PaginaWissel { MetControles, Direct };
  bool kiesPagina(int index, PaginaWissel wijze = PaginaWissel::MetControles);
  // Leaving the active page: pending edits posted, then the page's questions.
  bool PageControl1Changing();
  // The active page has just changed: its preparation.
  void PageControl1Change();
  // A key before the focused control sees it; true when the key goes no further.
  bool FormKeyDown(QKeyEvent* event);
  // The premium page's rows follow both return types and the fiscal partner.
  void SetPremieplichtPagina();

  // Components, named as the window's own.
  QToolBar* ToolBar1 = nullptr;
  QToolButton* SpeedButton10 = nullptr;
  QTabWidget* PageControl1 = nullptr;
  std::array<QWidget*, 6> paginas{};
  std::array<StatusPanelBar*, 6> statusBars{};
  StatusPanelBar* StatusBar_Belpl = nullptr;
  QMenu* Aangifte1 = nullptr;
  QAction* Afsluiten1 = nullptr;
  QMenu* Beheer1 = nullptr;
  QMenu* Scherm1 = nullptr;
  QAction* Menu_Grootscherm = nullptr;
  QAction* Menu_Middelgroot = nullptr;
  QAction* Menu_Kleinscherm = nullptr;
  QMenu* Extra1 = nullptr;
  QAction* LaptopMenuItem = nullptr;
  QMenu* Wissel1 = nullptr;
  QAction* Belastigplichtige1 = nullptr;
  QAction* Partner1 = nullptr;
  TDBGrid* DBGrid_Kinderen = nullptr;
  QProgressBar* ProgressBar_Kinderen = nullptr;

  // ---- choosing, adding and deleting clients (hoofdvenster_klanten.cpp) ----
  // The client search through the finder library: the page it returns is
  // shown and the client it chose becomes current. False when none was
  // chosen or it no longer exists ("Fout: zoeken").
  bool ZoekKlant();

  // ---- the menu and its small commands (hoofdmenu, hoofdvenster_menucommandos.cpp)
  // A menu item by its component name ("Nieuw1", "Zoekenopklant1"); null when there is none.
  QAction* menuItem(const QString& naam) const;
  // The ID of the client record shown; 0 without one.
  qint32 huidigeKlantId() const;
  // The main window's part of a call to a module library for `persoon`, as it stands now.
  ModuleAanroep moduleAanroep(int persoon);
  // Toolbar "Midden op scherm plaatsen".
  void SpeedButton13Click();

  // ---- printing, letters, filing and optimisation (hoofdvenster_printen.cpp) ----
  // The print selection, made at its first use and kept for the whole run.
  TFrm_Printselectie* Frm_Printselectie();

  // ---- module libraries and the overview page (hoofdvenster_modules.cpp) ----
  // Puts the loader every module command calls through in place of the
  // services' one (a test's recording loader).
  void zetModuleLader(std::shared_ptr<ModuleLader> lader);
  // The window's part of a module call for the current person as it stands
  // now, with the client re-read before the extension scheme's call.
  ModuleAanroep moduleAanroep();
  // What the module commands re-read and clear on this window.
  CommandoOmgeving& commandoOmgeving();
  // Puts another in (a test's spy) and returns the one before.
  std::shared_ptr<CommandoOmgeving> zetCommandoOmgeving(std::shared_ptr<CommandoOmgeving> omgeving);
  // Runs a command of the module table by its caption.
  void voerModuleCommandoUit(const QString& naam);
  // How the overview's own windows are shown: modally, unless a test says
  // otherwise.
  std::function<void(QWidget& venster)> toonEigenVenster;
  OverzichtPagina* overzichtPagina() const { return overzicht_; }

protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  // Registers every command of the window (hoofdvenster_commandos.cpp). Runs
  // before any widget is built: a registration only stores what to do.
  void registreerCommandos();
  // The client imports from intermediate files (klantimportcommando.cpp).
  void registreerImportCommandos();
  // The menu's own commands, and what the menu needs once the pages exist.
  void registreerMenuCommandos();
  void koppelMenuOnderdelen();
  QString klantVeld(const char* veld) const;
  void toonIDDoc(int persoon);
  void registreerPrintCommandos();
  // The module commands and the overview's own windows (hoofdvenster_modules.cpp).
  void registreerModuleCommandos();
  // Page 5's rows over its two panels (overzichtpagina.cpp).
  void bouwOverzichtPagina();
  void bouwVenster();
  void bouwPaginas();
  void bouwMenu();
  // The toolbar's buttons, the pages' contents and the person menu items
  // (hoofdvenster_paginas.cpp); the page logic (hoofdvenster_scherm.cpp).
  void bouwWerkbalk();
  void bouwPaginaInhoud();
  void bouwKinderPagina(QWidget* pagina);
  void bouwPremiePagina(QWidget* panel);
  void bouwVragenPagina(QWidget* panel);
  void koppelPaginas(TDataModule1* module);
  void verbindPremieVelden();
  void tekenStatusPanel(int bar, int panel, QPainter* painter, const QRect& rect);
  void schikKinderPagina();
  void toonLeeftijd(QLabel* label, DateTime datum, int person);
  void toepassenPersoonKleuren();
  // A widget of the window by its component name (looked up once).
  QWidget* kind(const QString& naam) const;
  QWidget* kind(const char* naam) const { return kind(QLatin1String(naam)); }
  QLabel* label(const QString& naam) const;
  void toepassenTabMaten();
  void bewaarGeometrie();
  void kiesSchermMaat(QAction* gekozen);

  // Pages, keys and field handlers.
  void verbindToetsen();
  void verbindVeldHandlers();
  void bereidPaginaVoor(int pagina);
  void voerToetsStapUit(const ToetsActie& actie);
  void voerToetsStapUitOnbewaakt(const ToetsActie& actie);
  void focusNaast(bool vooruit, bool voorbijPaginaControl);
  void enterToets();
  bool paginaVoorbereiden_ = false;  // set while kiesPagina changes the page with its events

  // The small dialogs and the commands that open them; the page buttons
  // beside the fields that open them (hoofdvenster_dialogen.cpp).
  void registreerDialoogCommandos();
  void verbindDialoogKnoppen();
  void Extratelefoonnummers1Click();
  void SpeedButton7Click();
  void Korteinvoer1Click();
  void Mailboxgegevens1Click();
  void InspectieCodesClick();

  HoofdDiensten diensten_;
  CommandoRegister commandos_;
  QPointer<QWidget> splash_;
  Gegevensmodule* gegevens_ = nullptr;
  TDataModule1* dataModule_ = nullptr;
  int belAangever_ = 1;
  QHash<QString, QWidget*> namen_;
  std::shared_ptr<db::DataLink> klantVolger_;  // repaints the person panels on another client
  QList<QWidget*> partnerKolom_;
  int partnerKolomZichtbaar_ = -1;  // not yet set
  int tabHeight_ = 30;
  int tabWidth_ = 0;
  bool showStarted_ = false;
  bool showDone_ = false;
  bool onbevestigdNaSchildering_ = false;  // the warning follows the first paint
  bool waitCursor_ = false;
  bool closing_ = false;
  // Places the window by its frame inside the work area.
  BuitenmatenVolger* buitenmaten_ = nullptr;

  // ---- choosing, adding and deleting clients (hoofdvenster_klanten.cpp) ----
  void registreerKlantCommandos();
  // The children page's delete button runs its command (once the widgets exist).
  void verbindKlantKnoppen();
  // Previous/next/first/last client; the toolbar's steps have side effects.
  void bladerKlant(KlantStap stap, bool werkbalk);
  void verwijderKlant();
  // The loader of the outside module libraries, made on first use; null
  // when the window is given none.
  ModuleLader* moduleLader();
  std::shared_ptr<ModuleLader> moduleLader_;

  // What the print and filing commands keep (hoofdvenster_printen.cpp).
  struct PrintKoppeling;
  PrintKoppeling& printKoppeling();
  std::shared_ptr<PrintKoppeling> print_;
  // Module commands and the overview page (hoofdvenster_modules.cpp).
  std::shared_ptr<CommandoOmgeving> omgeving_;
  OverzichtPagina* overzicht_ = nullptr;
};

}  // namespace zelvo::shell

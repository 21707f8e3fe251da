#pragma once
// The main window: a toolbar, the page control with its six pages (each with
// a status bar at its foot) and the menu. This class holds its life: what its
// creation prepares, what its first show does, how it reacts to the system and
// how it closes.
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <QTimer>
#include <array>

#include "mainprogram/shell/common/menulook.h"
#include "mainprogram/shell/hoofddiensten.h"

class QAction;
class QMenu;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace zelvo::shell {

class StatusPanelBar;

class TFrm_Hoofd : public QMainWindow {
  Q_OBJECT
public:
  // Builds the window and runs its creation steps. `splash` is freed at the
  // first show.
  explicit TFrm_Hoofd(HoofdDiensten diensten, QWidget* splash = nullptr, QWidget* parent = nullptr);
  ~TFrm_Hoofd() override;

  // Made after this window; the close posts and closes its tables.
  void setGegevensmodule(Gegevensmodule* module) { gegevens_ = module; }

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
  // presets give them. A window manager frames the window some time after it
  // is shown; until then the bounds asked for are kept and applied again once
  // the frame is known, so that the frame ends up where it was asked to be.
  QRect buitenmaten() const;
  void zetBuitenmaten(const QRect& maten);

  // The menus' colours: the bar, the band behind the icons, the selection and
  // the check marks.
  MenuKleuren menuKleuren() const;

  int tabHoogte() const { return tabHeight_; }
  int tabBreedteNu() const { return tabWidth_; }
  // True once the first show has run to its end.
  bool getoond() const { return showDone_; }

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

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  void bouwVenster();
  void bouwPaginas();
  void bouwMenu();
  void toepassenTabMaten();
  void bewaarGeometrie();
  QMargins frameMarges() const;
  void pasBuitenmatenToe();
  void volgFrame();
  void kiesSchermMaat(QAction* gekozen);

  HoofdDiensten diensten_;
  QPointer<QWidget> splash_;
  Gegevensmodule* gegevens_ = nullptr;
  int tabHeight_ = 30;
  int tabWidth_ = 0;
  bool showStarted_ = false;
  bool showDone_ = false;
  bool waitCursor_ = false;
  bool closing_ = false;
  // The outer bounds last asked for, the frame they were applied with, and
  // how long after the show a frame that appears still moves the window.
  QRect gewenst_;
  QMargins toegepast_;
  QTimer frameWacht_;
  QElapsedTimer sindsTonen_;
};

}  // namespace zelvo::shell

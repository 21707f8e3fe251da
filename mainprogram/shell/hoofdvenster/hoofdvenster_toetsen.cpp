// How the user moves through the main window: the window's own keys, seen
// before the focused control; Enter as Tab; the one way a page changes, with
// the leaving checks and each page's preparation; and the other moments at
// which pending edits are posted.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTabWidget>

#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/engine/rules/childrules.h"
#include "mainprogram/shell/common/colours.h"
#include "mainprogram/shell/common/datacontrols.h"
#include "mainprogram/shell/common/dbedit.h"
#include "mainprogram/shell/common/dbgrid.h"
#include "mainprogram/shell/common/dblookupcombo.h"
#include "mainprogram/shell/hoofdvenster/hoofdvenster.h"
#include "mainprogram/shell/instellingen/programmastaat.h"
#include "mainprogram/shell/hoofdvenster/toetsregels.h"
#include "mainprogram/shell/hoofdvenster/vertrekcontroles.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"

namespace zelvo::shell {

namespace {

// Whether `w` is `gebied` or lies inside it (without touching `gebied`, which
// may be on its way out while the window is taken down).
bool binnen(const QWidget* w, const QWidget* gebied) {
  for (; w && gebied; w = w->parentWidget()) {
    if (w == gebied) return true;
    if (w->isWindow()) return false;
  }
  return false;
}

void focusAls(QWidget* w) {
  if (w && w->isVisible() && w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
}

TDBGrid* gridVan(QWidget* w) {
  for (; w && !w->isWindow(); w = w->parentWidget())
    if (auto* grid = qobject_cast<TDBGrid*>(w)) return grid;
  return nullptr;
}

bool bewerkt(const db::DataSet& t) {
  return t.state() == db::DataSetState::Edit || t.state() == db::DataSetState::Insert;
}

// Keys reach the window before the focused control, while the focus is in
// the window and no modal window or open list is in front of it.
class ToetsVoorrang : public QObject {
public:
  explicit ToetsVoorrang(TFrm_Hoofd* venster) : QObject(venster), venster_(venster) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    QWidget* focus = QApplication::focusWidget();
    // A key that a control passes on to its parents is seen once.
    if (!focus || watched != focus || !binnen(focus, venster_)) return false;
    if (qobject_cast<QMenuBar*>(focus)) return false;  // the menu bar's own keyboard mode
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
    return venster_->FormKeyDown(static_cast<QKeyEvent*>(event));
  }

private:
  TFrm_Hoofd* venster_;
};

// A click on a tab changes the page the window's way; the wheel over the tabs
// and the tab bar's own keys would pass the checks by, so they do nothing.
class TabKeuze : public QObject {
public:
  TabKeuze(TFrm_Hoofd* venster, QTabBar* tabs) : QObject(tabs), venster_(venster), tabs_(tabs) {
    tabs->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Wheel) return true;
    if (event->type() != QEvent::MouseButtonPress) return false;
    auto* muis = static_cast<QMouseEvent*>(event);
    if (muis->button() != Qt::LeftButton) return false;
    const int tab = tabs_->tabAt(muis->position().toPoint());
    if (tab < 0 || tab == tabs_->currentIndex()) return false;
    venster_->kiesPagina(tab);
    return true;
  }

private:
  TFrm_Hoofd* venster_;
  QTabBar* tabs_;
};

// The page control's own Ctrl+Tab and Ctrl+PgUp/PgDn would change the page
// without the checks.
class GeenEigenWissel : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* toets = static_cast<QKeyEvent*>(event);
    if (!toets->modifiers().testFlag(Qt::ControlModifier)) return false;
    const int k = toets->key();
    return k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_PageUp || k == Qt::Key_PageDown;
  }
};

// Runs an action on one kind of event of a widget; the event goes on.
class BijGebeurtenis : public QObject {
public:
  BijGebeurtenis(QWidget* w, QEvent::Type soort, std::function<void()> actie)
      : QObject(w), soort_(soort), actie_(std::move(actie)) {
    w->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == soort_) actie_();
    return false;
  }

private:
  QEvent::Type soort_;
  std::function<void()> actie_;
};

}  // namespace

void TFrm_Hoofd::verbindToetsen() {
  qApp->installEventFilter(new ToetsVoorrang(this));
  PageControl1->tabBar()->setFocusPolicy(Qt::NoFocus);
  new TabKeuze(this, PageControl1->tabBar());
  PageControl1->installEventFilter(new GeenEigenWissel(PageControl1));
  // A page set straight on the page control (F12, the search library's
  // page) raises no page events; only its premium days are counted again.
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int pagina) {
    if (paginaVoorbereiden_)
      PageControl1Change();
    else if (pagina == 3)
      ui::guarded(QStringLiteral("ToonPremiedagen"), [this] { ToonPremiedagen(); });
  });

  // Leaving the taxpayer's sheet or the children grid posts; leaving the
  // partner's sheet while one of the two person pages shows stores the
  // client record and reads it again.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* oud, QWidget* nieuw) {
    if (!oud || !nieuw || nieuw->window() != this || !gegevens_) return;
    auto verlaten = [&](const QWidget* gebied) { return binnen(oud, gebied) && !binnen(nieuw, gebied); };
    if (verlaten(paginas[0]) || verlaten(DBGrid_Kinderen))
      ui::guarded(objectName(), [this] { gegevens_->PostTabellen(); });
    if (verlaten(paginas[1]) && (ActivePage() == 0 || ActivePage() == 1) && dataModule_)
      ui::guarded(objectName(), [this] {
        db::Table& klant = *dataModule_->Tbl_BelPlichtige;
        if (!klant.active() || !bewerkt(klant)) return;
        klant.post();
        klant.refresh();
      });
  });

  // Showing the partner's page gives its sheet the focus.
  new BijGebeurtenis(paginas[1], QEvent::Show, [this] {
    ui::guarded(QStringLiteral("Partner show"), [this] { paginas[1]->setFocus(Qt::OtherFocusReason); });
  });
  // The children page's hint memo only explains: the focus goes on to the grid.
  if (QWidget* memo = kind("Memo1"))
    new BijGebeurtenis(memo, QEvent::FocusIn, [this] { DBGrid_Kinderen->setFocus(Qt::OtherFocusReason); });
}

// ---- changing pages ---------------------------------------------------------------------

bool TFrm_Hoofd::kiesPagina(int index, PaginaWissel wijze) {
  if (!PageControl1 || index < 0 || index >= PageControl1->count()) return false;
  if (index == PageControl1->currentIndex()) return true;
  if (wijze == PaginaWissel::MetControles && !PageControl1Changing()) return false;
  const QScopedValueRollback voorbereiden(paginaVoorbereiden_, wijze == PaginaWissel::MetControles);
  PageControl1->setCurrentIndex(index);
  return true;
}

bool TFrm_Hoofd::PageControl1Changing() {
  bool mag = false;
  const bool klaar = ui::guarded(objectName(), [this, &mag] {
    NoEmptyRecordKinderen();
    if (gegevens_) gegevens_->PostTabellen();
    const db::Table* klant = dataModule_ ? dataModule_->Tbl_BelPlichtige : nullptr;
    if (klant && klant->active()) {
      const auto weigering = vertrekWeigering(ActivePage(), [klant](const QString& veld) {
        const db::Field* f = klant->findField(veld);
        return !f || f->isNull() ? QString() : f->asString();
      });
      if (weigering) {
        ui::dialogs().warning(weigering->melding, ui::Button::Ok);
        focusAls(kind(weigering->focus));
        return;
      }
    }
    mag = true;
  });
  return klaar && mag;
}

void TFrm_Hoofd::PageControl1Change() {
  ui::guarded(QStringLiteral("Pagecontroll change"), [this] {
    const int pagina = ActivePage();
    programmaStaat().laatstePagina = pagina;
    if (gegevens_) gegevens_->PostTabellen();
    bereidPaginaVoor(pagina);
  });
}

void TFrm_Hoofd::bereidPaginaVoor(int pagina) {
  // A menu item whose command nobody registered stays disabled.
  auto menu = [this](const char* naam, bool aan) {
    if (auto* a = findChild<QAction*>(QLatin1String(naam)))
      a->setEnabled(aan && commandos_.heeft(QLatin1String(naam) + QLatin1String("Click")));
  };
  auto partnerFiscaal = [this] {
    const db::Field* f = dataModule_ ? dataModule_->Tbl_BelPlichtige->findField(QStringLiteral("FISCAAL_PARTNER")) : nullptr;
    return f && f->asString() == QLatin1String("J");
  };
  switch (pagina) {
    case 0:
      focusAls(kind("DBEdit_Zoeknaam"));
      menu("Nieuw1", true);
      menu("Zoekenopklant1", true);
      break;
    case 1:
      menu("Zoekenopklant1", true);
      focusAls(kind("DBEdit_P_Zoeknaam"));
      break;
    case 2:
      menu("Zoekenopklant1", false);
      if (auto* memo = qobject_cast<QPlainTextEdit*>(kind("Memo1"))) memo->setPlainText(QStringLiteral("Voorletters ingeven"));
      if (dataModule_ && dataModule_->Tbl_Kinderen->active()) dataModule_->Tbl_Kinderen->last();
      focusAls(DBGrid_Kinderen);
      if (dataModule_) ShowChildAgeCounts(*dataModule_);
      break;
    case 3:
      focusAls(kind("DBEdit_Div2"));
      if (QWidget* kop = kind("Panel_Bpl")) SetEditColour(kop, 1);
      if (QWidget* kop = kind("Panel_Par")) SetEditColour(kop, 2);
      SetPremieplichtPagina();
      ToonPremiedagen();
      break;
    case 4: {
      menu("Zoekenopklant1", false);
      if (QWidget* kop = kind("PanelVragenBpl")) SetEditColour(kop, 1);
      if (QWidget* kop = kind("PanelVragenPar")) SetEditColour(kop, 2);
      auto* vragen = qobject_cast<QTabWidget*>(kind("PageControlVragen"));
      if (!vragen) break;
      vragen->setTabVisible(1, partnerFiscaal());
      if (!vragen->isTabVisible(1)) vragen->setCurrentIndex(0);
      focusAls(kind(vragen->currentIndex() == 1 ? "DBEditWAJONG_PAR" : "DBEdit_Kinderkorting"));
      break;
    }
    case 5:
      menu("Zoekenopklant1", true);
      if (dataModule_) {
        // The partner's totals first: reading the taxpayer's recalculates both.
        for (db::Table* t : {dataModule_->Tbl_P_EindTotalen, dataModule_->Tbl_B_EindTotalen})
          if (t->active()) t->refresh();
      }
      focusAls(kind("Edit_Arbeid"));
      break;
    default: break;
  }
}

// ---- keys ---------------------------------------------------------------------------------

bool TFrm_Hoofd::FormKeyDown(QKeyEvent* event) {
  QWidget* focus = QApplication::focusWidget();
  ToetsSituatie s;
  s.toets = event->key();
  s.modifiers = event->modifiers();
  s.pagina = ActivePage();
  s.focusNaam = focus ? focus->objectName() : QString();
  if (TDBGrid* grid = gridVan(focus)) {
    // The cell's editor is not the grid: its keys edit the text (Delete
    // takes one character, not the whole field).
    if (grid == focus) s.focus = FocusSoort::DataGrid;
  } else if (auto* lijst = qobject_cast<TDBLookupComboBox*>(focus); lijst && lijst->listOpen())
    s.focus = FocusSoort::OpenLijst;
  else if (binnen(focus, paginas[kOverzichtPagina]) &&
           (focus->property("menuKnop").toBool() || isOverzichtKnop(s.focusNaam)))
    s.focus = FocusSoort::OverzichtKnop;
  else if (qobject_cast<TDBEdit*>(focus))
    s.focus = FocusSoort::DataEdit;

  bool focusVerplaatst = false;
  for (const ToetsActie& actie : toetsStappen(s)) {
    voerToetsStapUit(actie);
    focusVerplaatst = focusVerplaatst || actie.stap == Stap::FocusVolgende || actie.stap == Stap::FocusVorige;
  }
  // A closed list box would take the arrow as a new choice of the field that
  // was just left: the arrow only moves the focus.
  if (focusVerplaatst && qobject_cast<QComboBox*>(focus)) return true;

  // Enter, typed: never reaches the control.
  if (s.toets != Qt::Key_Return && s.toets != Qt::Key_Enter) return false;
  if (s.modifiers & (Qt::ControlModifier | Qt::AltModifier)) return false;
  ui::guarded(objectName(), [this, s] {
    TDBGrid* grid = gridVan(QApplication::focusWidget());
    switch (enterActie(grid ? FocusSoort::DataGrid : s.focus, grid ? grid->selectedIndex() : -1,
                       grid ? grid->columnCount() : 0)) {
      case EnterActie::NieuweKindRij:
        if (db::DataSet* ds = grid->dataSet(); ds && ds->active()) {
          grid->setEditorMode(false);
          ds->append();
        }
        break;
      case EnterActie::VolgendeKolom: grid->setSelectedIndex(grid->selectedIndex() + 1); break;
      case EnterActie::Volgende: focusNaast(true, false); break;
      case EnterActie::Niets: break;
    }
  });
  return true;
}

void TFrm_Hoofd::voerToetsStapUit(const ToetsActie& actie) {
  ui::guarded(objectName(), [this, &actie] { voerToetsStapUitOnbewaakt(actie); });
}

void TFrm_Hoofd::voerToetsStapUitOnbewaakt(const ToetsActie& actie) {
  switch (actie.stap) {
    case Stap::WisGridCel: DelGridCell(gridVan(QApplication::focusWidget())); break;
    case Stap::Commando: commandos_.voerUit(actie.naam); break;
    case Stap::Rekenmachine:
      for (QWidget* venster : QApplication::topLevelWidgets()) {
        if (venster == this || venster->windowTitle() != QLatin1String("Calculator")) continue;
        if (venster->isMinimized())
          venster->showNormal();
        else
          venster->show();
        venster->raise();
        venster->activateWindow();
        break;
      }
      break;
    case Stap::FocusVolgende: focusNaast(true, actie.voorbijPaginaControl); break;
    case Stap::FocusVorige: focusNaast(false, actie.voorbijPaginaControl); break;
    case Stap::VolgendePagina:
    case Stap::VorigePagina: {
      QList<bool> zichtbaar;
      for (int i = 0; i < PageControl1->count(); ++i) zichtbaar << PageControl1->isTabVisible(i);
      const int doel = buurPagina(ActivePage(), actie.stap == Stap::VolgendePagina ? 1 : -1, zichtbaar);
      if (doel >= 0) kiesPagina(doel);
      break;
    }
    case Stap::Focus: focusAls(kind(actie.naam)); break;
    case Stap::WisselOverzicht:
      kiesPagina(wisselDoel(ActivePage(), programmaStaat().laatstePagina), PaginaWissel::Direct);
      break;
  }
}

void TFrm_Hoofd::focusNaast(bool vooruit, bool voorbijPaginaControl) {
  QWidget* van = QApplication::focusWidget();
  if (TDBGrid* grid = gridVan(van)) van = grid;  // the grid's editor counts as the grid
  if (!van) return;
  auto volgende = [this, vooruit](QWidget* vanaf) -> QWidget* {
    QWidget* w = vanaf;
    do {
      w = vooruit ? w->nextInFocusChain() : w->previousInFocusChain();
      if (w->window() == this && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisible() &&
          w->isEnabled() && !w->focusProxy() && !gridVan(w->parentWidget()))
        return w;
    } while (w && w != vanaf);
    return nullptr;
  };
  QWidget* doel = volgende(van);
  if (doel && voorbijPaginaControl && (qobject_cast<QTabBar*>(doel) || qobject_cast<QTabWidget*>(doel)))
    doel = volgende(doel);
  if (!doel) return;
  doel->setFocus(vooruit ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  // A page that scrolls shows the control that took the focus.
  for (QWidget* p = doel->parentWidget(); p && p != this; p = p->parentWidget())
    if (auto* schuif = qobject_cast<QScrollArea*>(p)) {
      schuif->ensureWidgetVisible(doel);
      break;
    }
}

}  // namespace zelvo::shell

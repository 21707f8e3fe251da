#pragma once
// The income-provision expenses screen: per person of a return the single
// expense lines by category, the per-category totals and, on closing, their
// sum as the person's UIV. It works on a data module of its own over the
// main data module's connection.
#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <memory>

#include "mainprogram/engine/uiv/uivdatamodule.h"
#include "platform/ui/guardedapplication.h"

class QAction;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QTabWidget;
class QToolBar;

namespace zelvo::shell {

class BuitenmatenVolger;

class StatusPanelBar;
class TDBEdit;
class TDBGrid;
class TDBLineEdit;

class TUivHoofdForm : public QDialog {
  Q_OBJECT
public:
  explicit TUivHoofdForm(QWidget* owner = nullptr);
  ~TUivHoofdForm() override;

  // What the caller sets before showing: the client, the person (1 the
  // taxpayer, 2 the partner), the window shown restored on closing and the
  // place of the screen.
  void SetClientId(int id) { FDm->ClientId = id; }
  void SetPersoon(int persoon) { FDm->Persoon = persoon == 2 ? 2 : 1; }
  int Persoon() const { return FDm->Persoon; }
  void SetHandle(QWidget* window) { FHandle = window; }
  void SetLinksBoven(QPoint p) { FLinksBoven = p; }
  uiv::TUivDataModule& DataModule() { return *FDm; }

  // The person switch of the toolbar.
  void WisselPersoon(int persoon);
  // "Afsluiten": the pending line posted, the totals recomputed, closed.
  void Afsluiten();
  // "Nieuw": a new line on the lines page when none is being typed.
  void NieuweRegel();
  // The delete button: the current line goes without a question.
  void VerwijderRegel();

  QTabWidget* PageControl = nullptr;
  TDBGrid* DBGrid_Uiv = nullptr;
  QPlainTextEdit* Memo_Uitgaven = nullptr;
  StatusPanelBar* StatusBar = nullptr;
  StatusPanelBar* StatusBar2 = nullptr;
  QProgressBar* ProgressBar = nullptr;
  QLabel* Label_Vraag = nullptr;
  TDBEdit* DBEdit_Vervroegd = nullptr;
  TDBEdit* DBEdit_TotLijfrente = nullptr;
  TDBEdit* DBEdit_Ziektekosten = nullptr;
  TDBEdit* DBEdit_Waz = nullptr;
  TDBLineEdit* DBEdit_Afneming = nullptr;
  TDBEdit* DBEdit_Totaal = nullptr;
  QToolBar* ToolBar = nullptr;
  QAction* Act_EuroCalc = nullptr;
  QAction* Act_Verwijder = nullptr;
  QAction* Act_Calculator = nullptr;
  QAction* Act_Belastingplichtige = nullptr;
  QAction* Act_Partner = nullptr;
  QAction* Act_Nieuw = nullptr;
  QAction* Act_Afsluiten = nullptr;
  QAction* Act_Help = nullptr;

public slots:
  void done(int result) override;

protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void bouwLijnenPagina(QWidget* page);
  void bouwOverzichtPagina(QWidget* page);
  void bouwActies();
  void FormCreate();
  void FormShow();
  void FormClose();
  void PaginaGewisseld(int index);
  void KleurWerkbalk();
  void VulHulp();
  void GridToets(QKeyEvent* event);
  void GridStatusGewijzigd();
  void PlaatsVraag();
  void PasKolommenAan();
  QVariant CelUiterlijk(const QModelIndex& index, int role) const;

  std::unique_ptr<uiv::TUivDataModule> FDm;
  QPointer<QWidget> FHandle;
  QPoint FLinksBoven;
  QSize FGrootte;                       // the outer size, frame included
  BuitenmatenVolger* FPlaats = nullptr;  // keeps the frame inside the work area
  int FVorigePagina = 0;
  bool FGesloten = false;
  bool FWeg = false;  // being destroyed: the children's events are no longer ours
  ui::GuardedApplication::ExceptionHandler FVorigeHandler;
};

// Creates the screen for the client and person with `owner` as its owner,
// shows it modally and frees it; `herstel` is shown restored afterwards and
// the main data module's tables are read again. Returns the person shown at
// closing (the user may have switched).
int ToonUivScherm(QWidget* owner, int clientId, int persoon, QWidget* herstel, QPoint linksBoven);
// The main window's command: its client, its person, itself restored.
int ToonUivScherm(QWidget* hoofdvenster, int clientId, int persoon);

}  // namespace zelvo::shell

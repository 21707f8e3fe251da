#pragma once
// The plug-in's main window: the client tree beside the list of all clients,
// a menu and a toolbar of the actions. It shows the client model through the
// item models of the room below and asks its action table what may be done;
// the logic of every action lives there too.
#include <QMainWindow>
#include <map>

#include "plugin/clients/klanten/klantenlijst.h"
#include "plugin/clients/klanten/klantenslot.h"
#include "plugin/clients/klantenlijst/acties.h"
#include "plugin/clients/klantenlijst/feverplaatsen.h"
#include "plugin/clients/klantenlijst/klantenmodellen.h"
#include "zelvo/oltra2011.h"

class QAction;
class QLabel;
class QTableView;
class QToolBar;
class QTreeView;

namespace zelvo::oltra {

class TInstellingen;
class TfrmOntbindingFE;

// The client dialog on a row: in change mode on an existing one. True when it
// closed positively; a changed row is stored and the list written (the
// partner's name, no field of the form, stays as it was).
bool WijzigKlant(TKlantenLijst& lijst, KlantRij& rij, bool opslaanFocus);

// The window's caption: the product, the tax year and the version date with
// its Dutch month name.
QString KlantenCaption();

class TfrmKlanten : public QMainWindow {
  Q_OBJECT
public:
  explicit TfrmKlanten(TInstellingen& instellingen, QWidget* parent = nullptr);
  ~TfrmKlanten() override;

  // Loads the list file and sets up the actions; never shows the window.
  void Init();

  TKlantenLijst& Lijst() { return m_lijst; }
  KlantenlijstSlot& Slot() { return m_slot; }
  bool FLocked() const { return m_slot.Locked(); }
  void SetOnderdrukVragen(bool onderdruk) { m_onderdrukVragen = onderdruk; }

  QTreeView* trvKlanten = nullptr;
  QTableView* lstKlanten = nullptr;
  QToolBar* ActionToolBar1 = nullptr;
  QLabel* StatusBar2 = nullptr;
  QAction* Actie(TActie actie) const { return m_acties.at(actie); }

  // Reads the list file again and shows it, keeping the selected client.
  void LoadListviewFromFile();
  void UpdateButtonEnabledStatus();
  // Selects the client and returns its index, or -1.
  int SelecteerKlant(int fiscaalNr, int volgNr);
  // Selects the client of the last session (the numbers saved on close).
  void OphalenGeselecteerdeKlant();
  // On the first start of the year, when last year's module is installed,
  // offers the take-over.
  void CheckOpEersteUitvoering();
  void StatusInfo(const QString& status, bool userMustWait, bool bold);

  // The actions' work, public for the keys and the tests.
  void actLockExecute();
  void actUnlockExecute();
  void actKlantToevoegenExecute();
  void actKlantWijzigenExecute();
  void VerwijderKlantOfAangifte(bool heleKlant);
  void actKlantZoekenExecute();
  void ZoekKlant(const QString& tekst);
  bool actAangifteExecute();
  void actSchattingExecute();
  void actMultiUserToggleExecute();
  void actResetLocksExecute();
  void actInstellingenExecute();
  void actStdBriefBewerkenExecute();
  void actHelpExecute();
  void actDirectoriesExecute();
  void actLosseAangifteWordtFiscaleEenheidExecute();
  void actFiscaleEenheidWordtLosseAangifteExecute();
  void actImpactAnalyseExecute();

  // What the dissolving of a fiscal unity calls back into (the dissolution
  // dialog goes through the window's TFEVerplaatser for the same).
  bool IsBestaandFiscaalNr(int fiscaalNr, int volgNr) const { return m_lijst.IsBestaandFiscaalNr(fiscaalNr, volgNr); }
  void VerplaatsFEOnderdeelNaarVPB(int pVanFiscNr, int pVanVolgNr, int pNaarFiscNr, int pNaarVolgNr);
  // The moves of this window's list, with its status line.
  TFEVerplaatser Verplaatser();

  // The take-over of last year's data: the window installs the take-over
  // dialog on its list and settings; tests may put their own in its place.
  static void SetOvername(std::function<void(TfrmKlanten&)> overname);
  // How the dissolution dialog is shown (its modal result); without one it
  // runs modally. Tests fill in the grid and press its buttons instead.
  static void SetOntbindingVenster(std::function<int(TfrmOntbindingFE&)> venster);

protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

private:
  void maakActies();
  void maakMenu();
  void maakToolbar();
  void toonSelectie();
  void boomSelectie();
  void lijstSelectie();
  void kolomKlik(int kolom);
  void herstelSortering();
  void bewaarRegister();
  void herlaadModellen();
  // The views and the actions after a change of the list.
  void toonNaWijziging();
  void zetMultiUserCaption();
  bool multiUser() const;

  TInstellingen& m_instellingen;
  TKlantenLijst m_lijst;
  KlantenlijstSlot m_slot;
  KlantenboomModel* m_boom = nullptr;
  KlantenlijstModel* m_model = nullptr;
  std::map<TActie, QAction*> m_acties;
  QAction* m_mnuMultiUser = nullptr;
  bool m_onderdrukVragen = false;
  bool m_bijwerken = false;  // a selection made by the window itself
};

}  // namespace zelvo::oltra

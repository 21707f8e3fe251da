#pragma once
// The actions of the client list window as one table: name, caption, the
// toolbar's caption, and when each is visible and enabled. The window builds
// its toolbar and menus from it and asks it after every change of the
// selection, the lock or the mode.
#include <QString>
#include <vector>

#include "plugin/clients/klanten/klantenlijst.h"

namespace zelvo::oltra {

enum class TActie : int {
  Lock,
  Unlock,
  KlantToevoegen,
  KlantWijzigen,
  KlantVerwijderen,
  AangiftegegevensVerwijderen,
  KlantZoeken,
  Aangifte,
  Schatting,
  AangifteElektronischInleveren,
  SchattingElektronischInleveren,
  LosseAangifteWordtFiscaleEenheid,
  FiscaleEenheidWordtLosseAangifte,
  MultiUserToggle,
  ResetLocks,
  Instellingen,
  StdBriefBewerken,
  Importeren1,
  Help,
  Directories,
  ImpactAnalyse,
};

// What an action's rule looks at: M = multi-user mode, L = this window holds
// the client-list lock, S = the selected tree node (none: nullptr).
struct ActieContext {
  bool multiUser = false;
  bool locked = false;
  const KlantKnoop* selectie = nullptr;
};

struct ActieStand {
  bool zichtbaar = true;
  bool ingeschakeld = true;
};

struct ActieRij {
  TActie actie;
  QString naam;            // "actLock"
  QString caption;         // "Muteren"
  QString toolbarCaption;  // empty: not on the toolbar
  ActieStand (*regel)(const ActieContext&);
};

// Every action in the order of the table; the toolbar's items come in the
// order of the toolbar.
const std::vector<ActieRij>& Acties();
const ActieRij& ActieVan(TActie actie);
// The toolbar's items, left to right.
const std::vector<TActie>& ToolbarActies();

ActieStand ActieToestand(TActie actie, const ActieContext& context);

// The multi-user toggle's caption for the mode as it is.
QString MultiUserToggleCaption(bool multiUser);

}  // namespace zelvo::oltra

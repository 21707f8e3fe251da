/*
 * Decides for each client-list action whether it shows and whether it can be used. Each table row
 * pairs an action with a small rule function, and the rules share the helpers below, which read
 * nothing but the ActieContext passed in. ActieToestand finds the row through ActieVan and runs
 * its rule, so no result is kept between calls and the caller must ask again when its context
 * changes. The table and the toolbar order are built once, on first use, and handed out by
 * reference.
 */
#include "plugin/clients/klantenlijst/acties.h"

#include <stdexcept>

namespace zelvo::oltra {

namespace {

// Without a selection the level is -1, so the tests "> 0" and "== 1" below fail by themselves and
// need no null check of their own.
int niveau(const ActieContext& c) { return c.selectie ? c.selectie->Niveau() : -1; }
// The list may be changed: single-user, or this window holds the lock.
bool mag(const ActieContext& c) { return !c.multiUser || c.locked; }
// True implies that selectie is not null. The rule for KlantVerwijderen relies on this: it reads
// selectie->kinderen after klant(c) in the same && chain, so that order must stay.
bool klant(const ActieContext& c) { return niveau(c) > 0; }
// Tells the groups apart by the text of the parent node, so the two literals must stay equal to
// the texts the tree gives its groups. A node deeper than level 1 fails, even when it lies
// somewhere below the right group.
bool onderGroep(const ActieContext& c, bool vpb) {
  if (niveau(c) != 1 || !c.selectie->ouder) return false;
  const QString& groep = c.selectie->ouder->tekst;
  return groep == (vpb ? QStringLiteral("Losse aangiften VPB") : QStringLiteral("Fiscale eenheden"));
}

ActieStand altijd(const ActieContext&) { return {true, true}; }
ActieStand verborgen(const ActieContext&) { return {false, false}; }

}  // namespace

const std::vector<ActieRij>& Acties() {
  // Each rule is a plain function pointer, so a lambda here cannot capture anything; whatever a
  // rule needs has to come in through ActieContext.
  static const std::vector<ActieRij> rijen{
      {TActie::Lock, "actLock", "Muteren", "&Muteren\r\n",
       [](const ActieContext& c) { return ActieStand{c.multiUser, !c.locked}; }},
      {TActie::Unlock, "actUnlock", "Stop muteren", "Stop\r\nmuteren",
       [](const ActieContext& c) { return ActieStand{c.multiUser, c.locked}; }},
      {TActie::KlantToevoegen, "actKlantToevoegen", "Toevoegen", "&Toevoegen\r\n",
       [](const ActieContext& c) { return ActieStand{true, mag(c)}; }},
      {TActie::KlantWijzigen, "actKlantWijzigen", "Klantgegevens", "&Klantgegevens\r\n",
       [](const ActieContext& c) { return ActieStand{true, mag(c) && klant(c)}; }},
      {TActie::KlantVerwijderen, "actKlantVerwijderen", "Verwijderen", "&Verwijderen\r\n",
       [](const ActieContext& c) { return ActieStand{true, mag(c) && klant(c) && c.selectie->kinderen.empty()}; }},
      {TActie::AangiftegegevensVerwijderen, "actAangiftegegevensVerwijderen", "Aangiftegegevens verwijderen", "",
       [](const ActieContext& c) { return ActieStand{true, mag(c) && klant(c)}; }},
      {TActie::KlantZoeken, "actKlantZoeken", "Zoeken", "&Zoeken\r\n", altijd},
      {TActie::Aangifte, "actAangifte", "Aangifte", "&Aangifte\r\n",
       [](const ActieContext& c) { return ActieStand{true, klant(c)}; }},
      {TActie::Schatting, "actSchatting", "VA", "Voorlopige\r\nAanslag 2012",
       [](const ActieContext& c) { return ActieStand{true, klant(c)}; }},
      {TActie::AangifteElektronischInleveren, "actAangifteElektronischInleveren", "Aangifte inleveren",
       "Aangifte\r\nvia DEPOS", [](const ActieContext& c) { return ActieStand{true, niveau(c) == 1}; }},
      {TActie::SchattingElektronischInleveren, "actSchattingElektronischInleveren", "VA inleveren",
       "VA\r\nvia DEPOS", [](const ActieContext& c) { return ActieStand{true, klant(c)}; }},
      {TActie::LosseAangifteWordtFiscaleEenheid, "actLosseAangifteWordtFiscaleEenheid",
       "Losse aangifte -> Fiscale eenheid", "",
       [](const ActieContext& c) { return ActieStand{true, mag(c) && onderGroep(c, true)}; }},
      {TActie::FiscaleEenheidWordtLosseAangifte, "actFiscaleEenheidWordtLosseAangifte",
       "Fiscale eenheid -> Losse aangiftes", "",
       [](const ActieContext& c) { return ActieStand{true, mag(c) && onderGroep(c, false)}; }},
      {TActie::MultiUserToggle, "actMultiUserToggle", "MultiUser-modus aan", "", altijd},
      {TActie::ResetLocks, "actResetLocks", "Reset multi-user-beschermingen", "",
       [](const ActieContext& c) { return ActieStand{c.multiUser, true}; }},
      {TActie::Instellingen, "actInstellingen", "Invoer consulentgegevens", "", altijd},
      {TActie::StdBriefBewerken, "actStdBriefBewerken", "Standaardbrief bewerken", "", altijd},
      {TActie::Importeren1, "actImporteren1", "Overnemen gegevens van vorig jaar", "", altijd},
      {TActie::Help, "actHelp", "Help", "", altijd},
      {TActie::Directories, "actDirectories", "Directories", "", altijd},
      {TActie::ImpactAnalyse, "actImpactAnalyse", "Impactanalyse", "", verborgen},
  };
  return rijen;
}

// Searches by the enum value, not by position, so rows may be reordered freely. An enum value
// without a row ends in the exception, so a new TActie needs a row too.
const ActieRij& ActieVan(TActie actie) {
  for (const ActieRij& rij : Acties())
    if (rij.actie == actie) return rij;
  throw std::logic_error("unknown action");
}

// These are the rows with a non-empty toolbarCaption, in an order of their own: here
// AangifteElektronischInleveren comes before Schatting, in the table after it.
const std::vector<TActie>& ToolbarActies() {
  static const std::vector<TActie> items{TActie::Lock,
                                         TActie::Unlock,
                                         TActie::KlantToevoegen,
                                         TActie::KlantWijzigen,
                                         TActie::KlantVerwijderen,
                                         TActie::KlantZoeken,
                                         TActie::Aangifte,
                                         TActie::AangifteElektronischInleveren,
                                         TActie::Schatting,
                                         TActie::SchattingElektronischInleveren};
  return items;
}

// With multiUser true and locked false, Lock gives {true, true}, Unlock {true, false} and
// KlantToevoegen {true, false}; once locked is true these become {true, false}, {true, true} and
// {true, true}.
ActieStand ActieToestand(TActie actie, const ActieContext& context) { return ActieVan(actie).regel(context); }

// The text for false equals the caption of the MultiUserToggle row, so both must be changed
// together.
QString MultiUserToggleCaption(bool multiUser) {
  return multiUser ? QStringLiteral("MultiUser-modus uitschakelen") : QStringLiteral("MultiUser-modus aan");
}

}  // namespace zelvo::oltra

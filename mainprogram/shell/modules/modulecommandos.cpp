/*
 * Keeps a fixed table that ties a caption to a library, a procedure and the checks and re-reads
 * around it, and runs one such entry. A caller finds its entry by caption and passes it on with a
 * loader, a call record and the environment that knows the return type. The run has a fixed order:
 * refusal by return type, warning, library call, then tables, totals and the mark. The runner
 * holds no rule for a single library, so what sets one command apart stands in its row.
 */
#include "mainprogram/shell/modules/modulecommandos.h"

#include "platform/ui/dialogs.h"

namespace zelvo::shell {

namespace {
using L = LaderSoort;
const char* const GeenWinst =
    "Let op: Op een P, E of T-biljet kunt u geen Winst kwijt !\nVergeet dus niet eventueel uw soort biljet te wijzigen !";
const char* const GeenWoning =
    "Let op: Op een T-biljet kunt u geen Eigen Woning kwijt !\nVergeet dus niet eventueel uw soort biljet te wijzigen !";
// Goes with the only-for list "CF", so showing it ends the command. The other texts here are shown
// first and the call still follows.
const char* const AlleenCF =
    "Deze module is alleen van toepassing voor C- en F-biljet.\nInvesteringsaftrek voor Ondernemers gaat via Zelvo OLTRA";
// The personal-deductions menu's information before a library that the
// current person's return type has no room for.
#define ZELVO_WIJZIG "\nVergeet dus niet eventueel uw soort biljet te wijzigen !"
// Each text names the same return types as the row that uses it: PGA 1 and 3 warn for "E", PGA 5
// to 8 for "ET". Text and row have to be changed together.
const char* const PgaKinderen = "Let op: Op een E-biljet kunt u geen Kosten Levensonderhoud kwijt !" ZELVO_WIJZIG;
const char* const PgaScholing = "Let op: Op een E-biljet kunt u geen Scholingsuitgaven kwijt !" ZELVO_WIJZIG;
const char* const PgaMonumenten = "Let op: Op een E & T-biljet kunt u geen Kosten Monumenten kwijt !" ZELVO_WIJZIG;
const char* const PgaDurfkapitaal = "Let op: Op een E & T-biljet kunt u geen Verliezen Durfkapitaal kwijt !" ZELVO_WIJZIG;
const char* const PgaAlimentatie = "Let op: Op een E & T-biljet kunt u geen Alimentatie enz. kwijt !" ZELVO_WIJZIG;
const char* const PgaVorigeJaren =
    "Let op: Op een E & T-biljet kunt u geen Verliezen Voorgaande Jaren kwijt !" ZELVO_WIJZIG;
#undef ZELVO_WIJZIG
}  // namespace

// Built on the first call and shared from then on; the vector is const, so pointers to its entries
// stay good for the program's run. The values after the loader kind go by position: warning types
// and text, only-for types and text, tables, totals, mark. A row may stop early; what it leaves
// out keeps the empty defaults, which the runner takes as nothing to do.
const std::vector<BenoemdCommando>& moduleCommandos() {
  static const std::vector<BenoemdCommando> lijst = {
      {"1. Arbeid ", {"Labour.DLL", "GetLabour", L::Loadmodule, "", "", "", "", {"Bezittingen"}, "PBPBPB"}},
      {"2. Winst", {"Profit.DLL", "GetProfit", L::Loadmodule, "PET", GeenWinst, "", "", {"P_TotWinst", "TotWinst"}, "PBPB"}},
      {"3. Per. Uitk. ", {"Benefits.DLL", "GetBenefits", L::Loadmodule, "", "", "", "", {}, "PBPB"}},
      {"4. Woning",
       {"Dwelling.dll", "GetDwelling", L::Loadmodule, "T", GeenWoning, "", "", {}, "PBPB", "ImportedWoning"}},
      {"9. Verliezen", {"LossOffset.dll", "GetLossOffset", L::Loadmodule, "", "", "", "", {}, "PBPB"}},
      {"Ink. Box II", {"Shareholding.dll", "GetShareholding", L::Loadmodule, "", "", "", "", {}, "PBBP"}},
      {"Ink. Box III", {"Savings.dll", "GetSavings", L::Loadmodule, "", "", "", "", {}, "PBPB", "ImportedBox3"}},
      {"Voorheffing  ", {"Assessments.dll", "GetAssessment", L::LoadmoduleMetAlles, "", "", "", "", {}, "PBPB"}},
      {"Zorgverzekering (gegevens invoeren ivm VA)    ",
       {"HealthCover.dll", "GetHealthCover", L::LoadmoduleMetAlles, "", "", "", "", {}, "PB"}},
      {"0. C-bj + Buitenland",
       {"SpecialCases.dll", "GetSpecialCases", L::Loadmodule, "", "", "", "", {"Vr_CBiljet", "Alg_Situaties"}, "PBPB"}},
      {"Optimalisatie", {"PartnerSplit.dll", "GetPartnerSplit", L::LoadmoduleMetAlles, "", "", "", "", {}, "PB"}},
      {"Aangifte via Depos", {"ZelvoDepos.dll", "GetZelvoDeposIB", L::LoadmoduleMetAlles, "", "", "", "", {}, "PB"}},
      {"Voorlopige Aanslag via Depos",
       {"ZelvoVADepos.dll", "GetZelvoVADeposIB", L::LoadmoduleMetAlles, "", "", "", "", {}, "PB"}},
      {"Aantekening van klant", {"ClientNotes.dll", "GetClientNotes", L::Loadmodule}},
      {"Consulent gegevens", {"Adviser.dll", "GetAdviser", L::Loadmodule, "", "", "", "", {"Consulent"}}},
      {"Algemene instellingen", {"Preferences.dll", "GetPreferences", L::Loadmodule}},
      {"Investeringsaftrek ",
       {"CapitalAllowance.DLL", "GetCapitalAllowance", L::Loadmodule, "", "", "CF", AlleenCF}},
      {"Uitstelregeling", {"Extensions.dll", "GetExtensions", L::LoadmoduleUitstel}},
      {"Kalender", {"Calendar.dll", "GetCalendar", L::LoadCalendar}},
      {"Zoeken op klant", {"Finder.dll", "FindClient", L::LoadFinder}},
      {"[ 1 ] Terugontvangen", {"Refunds.dll", "GetRefunds", L::Loadmodule}},
      {"[ 2 ]  Rente   ", {"Interest.dll", "GetInterest", L::Loadmodule}},
      {"PGA 1",
       {"ChildCosts.dll", "GetChildCosts", L::Loadmodule, "E", PgaKinderen, "", "", {}, "PB", "ImportedPGAKind"}},
      {"PGA 2", {"ExtraExpenses.dll", "GetExtraExpenses", L::Loadmodule, "", "", "", "", {}, "PB", "ImportedPGAZiekte"}},
      {"PGA 3", {"Education.dll", "GetEducation", L::Loadmodule, "E", PgaScholing, "", "", {}, "PB"}},
      {"PGA 4", {"Donations.dll", "GetDonations", L::Loadmodule, "", "", "", "", {}, "PB", "ImportedPGAGiften"}},
      {"PGA 5", {"Heritage.dll", "GetHeritage", L::Loadmodule, "ET", PgaMonumenten, "", "", {}, "PB"}},
      {"PGA 6", {"VentureCapital.dll", "GetVentureCapital", L::Loadmodule, "ET", PgaDurfkapitaal, "", "", {}, "PB"}},
      {"PGA 7",
       {"Maintenance.dll", "GetMaintenance", L::Loadmodule, "ET", PgaAlimentatie, "", "", {}, "PB",
        "ImportedPGAAlimentatie"}},
      {"PGA 8", {"Deductions.dll", "GetDeductions", L::Loadmodule, "ET", PgaVorigeJaren, "", "", {}, "PB"}},
  };
  return lijst;
}

// Compares the whole caption, case and spaces included: "1. Arbeid " is found, the same text
// without its last space gives null. The result points into the shared table and is not the
// caller's to delete.
const ModuleCommando* moduleCommando(const QString& naam) {
  for (const BenoemdCommando& b : moduleCommandos())
    if (naam == QString::fromUtf8(b.naam)) return &b.commando;
  return nullptr;
}

ModuleUitkomst voerCommandoUit(const ModuleCommando& c, ModuleLader& lader, const ModuleAanroep& a, TAlles& alles,
                               CommandoOmgeving& omgeving) {
  const QString biljet = omgeving.biljet();
  // A return type counts only when it is exactly one character. An empty or longer one is in no
  // list, so a command with an only-for list refuses it and a warning list lets it pass without a
  // box. The length test also keeps biljet[0] from being read on an empty string.
  const auto in = [&](const char* soorten) {
    return biljet.size() == 1 && QString::fromLatin1(soorten).contains(biljet[0]);
  };
  // An empty list means no restriction. With "CF", a person with type "P" gets the text and
  // Afgebroken, while "C" goes on. It comes first, so a refused command loads nothing and re-reads
  // nothing.
  if (*c.alleenBiljetten && !in(c.alleenBiljetten)) {
    ui::dialogs().information(QString::fromUtf8(c.alleenTekst));
    return ModuleUitkomst::Afgebroken;
  }
  if (*c.waarschuwBiljetten && in(c.waarschuwBiljetten)) ui::dialogs().information(QString::fromUtf8(c.waarschuwing));

  const QString bib = QString::fromUtf8(c.bibliotheek);
  const QString proc = QString::fromUtf8(c.procedure);
  ModuleUitkomst u = ModuleUitkomst::Uitgevoerd;
  switch (c.lader) {
    case LaderSoort::Loadmodule: u = lader.Loadmodule(bib, proc, a); break;
    case LaderSoort::LoadmoduleMetAlles: u = lader.LoadmoduleMetAlles(bib, proc, a, alles); break;
    case LaderSoort::LoadmoduleUitstel: u = lader.LoadmoduleUitstel(bib, proc, a); break;
    // The calendar and finder loaders pick their library themselves, so the row's library name
    // plays no part in these two calls.
    case LaderSoort::LoadCalendar: u = lader.LoadCalendar(proc, a); break;
    case LaderSoort::LoadFinder: u = lader.LoadFinder(proc, a).uitkomst; break;
  }
  // Only this outcome skips the re-reads. ModuleLader's own versions of these five loaders do not
  // return it, but they are virtual and an override can.
  if (u == ModuleUitkomst::Afgebroken) return u;
  for (const char* t : c.tabellenNa) omgeving.herleesTabel(QString::fromLatin1(t));
  // One re-read per letter, repeats included: "PBBP" gives P, B, B, P. An empty string gives none.
  for (const char* p = c.totalenNa; *p; ++p) omgeving.herleesTotalen(*p);
  if (*c.wisMarkering) omgeving.wisMarkering(QString::fromLatin1(c.wisMarkering));
  return u;
}

}  // namespace zelvo::shell

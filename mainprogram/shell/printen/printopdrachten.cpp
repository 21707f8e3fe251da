/*
 * Turns a menu caption into a library call: the caption is looked up in a fixed table, and the row
 * found supplies what differs between the items. The call data start from the window's own part,
 * get the person and client ID from aanroep, and go through the module loader. An aborted outcome
 * becomes an exception, which the command's own handler turns into a warning. The return form uses
 * neither tables nor loader: its two commands end in drukBiljet, which prints first and stamps
 * afterwards.
 */
#include "mainprogram/shell/printen/printopdrachten.h"

#include "mainprogram/engine/controles/aangiftecontroles.h"
#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/engine/rules/definitiveaangifte.h"
#include "mainprogram/shell/common/wachtcursor.h"
#include "mainprogram/shell/printen/printerkeuze.h"
#include "mainprogram/shell/instellingen/programmastaat.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"

namespace zelvo::shell {
namespace {

using RC = RapportControles;

// The line feed puts the exception's text, which Rapport appends, on a line of its own.
const char* const RapportFout = "Fout: Bij rapport starten\n";

// Works for all four tables because each row type has a `naam`. The match is exact, capitals and
// spaces included. The pointer returned points into the table itself and stays valid because the
// tables are static and const.
template <typename Opdracht>
const Opdracht* zoek(const std::vector<Opdracht>& opdrachten, const QString& naam) {
  for (const Opdracht& o : opdrachten)
    if (naam == QLatin1String(o.naam)) return &o;
  return nullptr;
}

// A report loader that caught a failure of its call (and said so) ends the
// command with an abort, which the command's own handler reports as well.
void gelukt(ModuleUitkomst uitkomst) {
  // Only Afgebroken throws; every other outcome passes without a word.
  if (uitkomst == ModuleUitkomst::Afgebroken) throw Abort();
}

QString tekst(const char* t) { return QString::fromUtf8(t); }

}  // namespace

// Built once, on the first call. The two flags are independent: "KOV-rapport" passes person 1 and
// has no second copy, "Machtiging" passes the current person and may have one.
const std::vector<RapportOpdracht>& rapportOpdrachten() {
  static const std::vector<RapportOpdracht> opdrachten = {
      {"Aanbiedingsbrief", "CoverLetter.dll", RC::Aanbieding, false, true, RapportFout},
      {"Machtiging", "Mandate.dll", RC::Kort, false, true, RapportFout},
      {"Doorzendbrief", "Forwarding.dll", RC::Kort, false, true, RapportFout},
      {"Fiscaal rapport", "RepFiscal.dll", RC::Fiscaal, false, true, "Fout: Bij rapport starten"},
      {"Specificaties", "Breakdown.dll", RC::Kort, false, true, RapportFout},
      {"Waz-rapportage", "RepDisability.dll", RC::Kort, false, false, RapportFout},
      {"KOV-rapport", "RepAnnex.dll", RC::Kort, true, false, RapportFout},
      {"Consulenten rapport", "RepAdvisers.dll", RC::Kort, true, true, "Fout: Bij Consulentrapport starten\n"},
  };
  return opdrachten;
}

const std::vector<RekeningOpdracht>& rekeningOpdrachten() {
  static const std::vector<RekeningOpdracht> opdrachten = {
      {"Standaard rekening", "PlainInvoice.dll", false, "Fout: Bij starten standaard-rekening"},
      {"Standaard rek. + Acceptgiro", "SlipInvoice.dll", false, "Fout: Bij starten AcceptGiro"},
      {"Vrije rekening", "OpenInvoice.dll", true, "Fout: Bij starten Vrijerekening"},
  };
  return opdrachten;
}

// All letters share one library, so the second text is what tells them apart: "Doorstuurbrief"
// passes "Doorstuur".
const std::vector<BriefOpdracht>& briefOpdrachten() {
  static const std::vector<BriefOpdracht> opdrachten = {
      {"Bezwaarschrift", "Bezwaarschrift"},
      {"Los verzoek uitstel indiening aangifte", "ConsulentUitstel"},
      {"Verzoek inlichtigen i.v.m. aanslag", "Inlichtingen"},
      {"Aanmaning tot betaling", "Eerste aanmaning"},
      {"Doorstuurbrief", "Doorstuur"},
  };
  return opdrachten;
}

const std::vector<LijstOpdracht>& lijstOpdrachten() {
  static const std::vector<LijstOpdracht> opdrachten = {
      {"Uitdraai adreslabels", "RepAddressTags.dll"},   {"Klantenlijst Beperkt", "RepClientList.dll"},
      {"Lijst inspecties", "RepTaxOffices.dll"},        {"Openstaande aangiften", "PendingReturns.dll"},
      {"Afgehandelde aangiften", "FinishedReturns.dll"}, {"Wet ID", "IdentityCheck.dll"},
  };
  return opdrachten;
}

// Only references are kept, so the data module, the loader and the window must outlive this
// object.
PrintOpdrachten::PrintOpdrachten(TDataModule1& dm, ModuleLader& lader, PrintVenster& venster)
    : dm_(dm), lader_(lader), venster_(venster),
      biljetPrinter_([](TDataModule1& d, int id, int persoon, const QString& actie) {
        return pdfforms::PrintReturnForm(d, id, persoon, actie);
      }) {}

// Starts from a fresh copy of the window's part at each call and overwrites the person and the ID,
// so the caller's choice of person wins over the window's.
ModuleAanroep PrintOpdrachten::aanroep(int persoon) {
  ModuleAanroep a = venster_.Aanroep();
  a.persoon = persoon;
  a.id = dm_.Tbl_BelPlichtige->fieldByName(QStringLiteral("ID")).asInteger();
  return a;
}

bool PrintOpdrachten::Rapport(const QString& naam, int printen) {
  const RapportOpdracht* r = zoek(rapportOpdrachten(), naam);
  if (!r) return false;
  bool aangeroepen = false;
  // An abort throws before the flag is set and so also skips a second copy still to come. An
  // outcome other than Uitgevoerd leaves the flag as it was.
  auto roep = [&](ModuleUitkomst uitkomst) {
    gelukt(uitkomst);
    if (uitkomst == ModuleUitkomst::Uitgevoerd) aangeroepen = true;
  };
  // The checks are inside the try as well: an exception from them gives the same warning and a
  // false result.
  try {
    const int persoon = venster_.HuidigePersoon();
    if (!ControleerVoorRapport(dm_, r->controles, persoon)) return false;
    venster_.ToonHoofdmenu();
    // Made before the first printer is chosen and destroyed when the try block is left, also by an
    // exception, so it is gone before the handler shows its warning.
    StandaardPrinterTerug terug;
    // The checks above use the current person even when the call does not: "KOV-rapport" with the
    // partner current is checked for person 2 and called with person 1.
    const ModuleAanroep a = aanroep(r->voorBelastingplichtige ? 1 : persoon);
    const QString bibliotheek = tekst(r->bibliotheek);
    kiesPrinterVoor(PrinterSoort::Rapporten);
    roep(lader_.Loadrapport(bibliotheek, RapportProcedure, a, dm_.Alles(), printen == 1));
    // Needs both the row's flag and the user's setting. The same call data are used again; only
    // the printer differs.
    if (r->tweedeExemplaar && programmaStaat().printers.UseRapportExtra) {
      kiesPrinterVoor(PrinterSoort::RapportenExtra);
      roep(lader_.Loadrapport(bibliotheek, RapportProcedure, a, dm_.Alles(), printen == 1));
    }
  } catch (const std::exception& e) {
    ui::dialogs().warning(tekst(r->fout) + QString::fromUtf8(e.what()));
    return false;
  }
  return aangeroepen;
}

void PrintOpdrachten::Rekening(const QString& naam) {
  const RekeningOpdracht* r = zoek(rekeningOpdrachten(), naam);
  if (!r) return;
  // Without the office's address the command ends here, without another word.
  ControleerConsulentAdres(dm_);
  try {
    StandaardPrinterTerug terug;
    const ModuleAanroep a = aanroep(venster_.HuidigePersoon());
    const QString bibliotheek = tekst(r->bibliotheek);
    kiesPrinterVoor(PrinterSoort::Rekeningen);
    // The last argument is the print-at-once flag that Rapport derives from `printen`; an invoice
    // is always shown first.
    gelukt(r->zonderAlles ? lader_.LoadrapportZonderAlles(bibliotheek, RapportProcedure, a, false)
                          : lader_.Loadrapport(bibliotheek, RapportProcedure, a, dm_.Alles(), false));
  } catch (const std::exception&) {
    ui::dialogs().warning(tekst(r->fout));
  }
}

void PrintOpdrachten::Brief(const QString& naam) {
  const BriefOpdracht* b = zoek(briefOpdrachten(), naam);
  if (!b) return;
  try {
    gelukt(lader_.LoadrapportDiv(BrievenBibliotheek, RapportProcedure, aanroep(venster_.HuidigePersoon()), dm_.Alles(),
                                 false, tekst(b->briefsoort)));
  } catch (const std::exception&) {
    ui::dialogs().warning(QStringLiteral("Fout: Bij rapport starten"));
  }
}

// Lists are called with person 1, whoever is current.
void PrintOpdrachten::Lijst(const QString& naam) {
  const LijstOpdracht* l = zoek(lijstOpdrachten(), naam);
  if (!l) return;
  try {
    gelukt(lader_.Loadrapport(tekst(l->bibliotheek), RapportProcedure, aanroep(1), dm_.Alles(), false));
  } catch (const std::exception&) {
    ui::dialogs().warning(QStringLiteral("Fout: Bij rapport starten"));
  }
}

// The person is read once, before any page change, so the checks and the printing concern the same
// one. A refusal by the representative check ends on the partner page, one by the last two checks
// on the main menu page.
void PrintOpdrachten::PreviewGeheelBiljet() {
  const int persoon = venster_.HuidigePersoon();
  if (!ControleerVoorBiljet(dm_, persoon)) return;
  if (!ControleerVertegenwoordiger(dm_, persoon)) {
    venster_.ToonPartner();
    return;
  }
  venster_.ToonHoofdmenu();
  if (!ControleerPgaBuitenland(dm_) || !ControleerLandcodeBox3(dm_)) return;
  drukBiljet(persoon, QStringLiteral("Preview"));
}

void PrintOpdrachten::BiljetGevuldeBladen() {
  venster_.ToonHoofdmenu();
  drukBiljet(venster_.HuidigePersoon(), QStringLiteral("Print"));
}

// There is no handler here: an exception from the printing goes to the caller and leaves the
// return unstamped.
void PrintOpdrachten::drukBiljet(int persoon, const QString& actie) {
  pdfforms::PrintUitkomst uitkomst;
  {
    WachtCursor wacht;
    StandaardPrinterTerug terug;
    kiesPrinterVoor(PrinterSoort::Biljetten);
    uitkomst = biljetPrinter_(dm_, dm_.Tbl_BelPlichtige->fieldByName(QStringLiteral("ID")).asInteger(), persoon, actie);
  }
  // The inner block has ended, so the wait cursor and printer objects are already destroyed when
  // the stamp is set. Person 2 is stamped as "2", any other number as "1".
  if (uitkomst == pdfforms::PrintUitkomst::Gemaakt)
    StampDefinitiveReturn(dm_, persoon == 2 ? QStringLiteral("2") : QStringLiteral("1"));
}

void PrintOpdrachten::PrinterSelecteren() {
  ui::dialogs().information(QStringLiteral(
      "In het instellingen menu kunnen\n\rprinters geselecteerd worden.\n\r\n\rBeheer - Algemene Instellingen\n\r"
      "Tabblad 'Diversen II'."));
}

}  // namespace zelvo::shell

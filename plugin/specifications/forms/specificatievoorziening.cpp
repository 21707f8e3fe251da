#include "plugin/specifications/forms/specificatievoorziening.h"

#include "plugin/specifications/forms/specificatiesimpel.h"

namespace zelvo::oltra {

namespace {

TLijstOpzet opzet() {
  TLijstOpzet o;
  o.kolommen = {TekstKolom("Omschr", 4, 500, 70, "Soort voorziening", "OMSCHRIJVING"),
                BedragKolom("Dotatie", 508, 76, "Dotatie", "DOTATIE"),
                BedragKolom("Onttrekking", 588, 76, "Onttrekking", "ONTTREKKING"),
                BedragKolom("Bedrag", 668, 76, "Bedrag voor-\nziening einde bj", "BEDRAG")};
  o.afdruk = {{TKolomAfdruk::Tekst}, {TKolomAfdruk::Bedrag, 9}, {TKolomAfdruk::Bedrag, 9}, {TKolomAfdruk::Bedrag, 9}};
  o.breedte = 765;
  o.somKolom = TSpecificatieVoorziening::KolomBedrag;
  o.totaalNaam = "BedragTotaal";
  o.totaalLeft = 668;
  o.totaalElement = "TOTAAL";
  o.tabStops = {500, 9200, 10800, 12400};
  // The printed heading of the withdrawals is spelt as it always was.
  o.kopRegels = {{"Soort voorziening", "Dotatie", "Onttreking", "Bedrag voorz. einde bj"}};
  o.totaalTabs = 4;
  o.streep = "---------";
  o.totaalBreedte = 9;
  return o;
}

}  // namespace

TSpecificatieVoorziening::TSpecificatieVoorziening(ISpecificatieToner* toner) : TLijstSpecificatie(opzet(), toner) {}

void TSpecificatieVoorziening::SetConsolidatieTotaal(std::int64_t totaal) {
  // A row 1 the user wrote stays; an empty one or the consolidation line
  // takes the amount (again).
  const QString& eerste = Cel(1, KolomOmschrijving).tekst;
  if (!eerste.isEmpty() && eerste != TSpecificatieSimpel::ConsolidatieTekst) return;
  ZetConsolidatieRegel(*this, KolomOmschrijving, KolomBedrag, totaal);
}

}  // namespace zelvo::oltra

/*
 * Describes a five-column list of plots as data and hands it to the list base class, which does
 * the work; the class adds no behaviour of its own. The layout is built anew for each form made.
 */
#include "plugin/specifications/forms/specificatiegrondonttrekking.h"

namespace zelvo::oltra {

namespace {

TLijstOpzet opzet() {
  // No date is written empty, as the empty row's test sees it.
  TKolom datum = DatumKolom("Datum", 232, 105, "Datum onttrekking", "DATUM");
  datum.datumVroegLeeg = true;
  TLijstOpzet o;
  // Each column starts 4 past the end of the one before (88 + 140 + 4 = 232), so a wider column
  // shifts those after it.
  o.kolommen = {TekstKolom("Perceel", 4, 80, 0, "Sectie en nummer\n(kadaster)", "PERCEEL"),
                TekstKolom("Gemeente", 88, 140, 0, "Gemeente", "GEMEENTE"),
                datum,
                BedragKolom("Prijs", 341, 76, "Waarde", "PRIJS"),
                BedragKolom("Boekwaarde", 421, 76, "Boekwaarde\nperceel", "BOEKWAARDE")};
  o.afdruk = {{TKolomAfdruk::Tekst}, {TKolomAfdruk::Tekst}, {TKolomAfdruk::Datum}, {TKolomAfdruk::Bedrag, 10},
              {TKolomAfdruk::Bedrag, 10}};
  o.breedte = 523;
  // An index into kolommen above; totaalLeft repeats that column's left, 341, to keep the total
  // under it.
  o.somKolom = TSpecificatieGrondOnttrekking::KolomPrijs;
  o.totaalNaam = "PrijsTotaal";
  o.totaalLeft = 341;
  o.totaalElement = "TOTAAL";
  o.totaalZonderWaarde = true;
  o.tabStops = {500, 2600, 6000, 7500, 9000};
  o.kopRegels = {{"Sectie en nummer", "", "", "", "Boekwaarde"},
                 {"(kadaster)", "Gemeente", "Datum onttrekking", "Waarde", "perceel"}};
  o.totaalTabs = 5;
  o.streep = "----------";
  return o;
}

}  // namespace

TSpecificatieGrondOnttrekking::TSpecificatieGrondOnttrekking(ISpecificatieToner* toner)
    : TLijstSpecificatie(opzet(), toner) {}

}  // namespace zelvo::oltra

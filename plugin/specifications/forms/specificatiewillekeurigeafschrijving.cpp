/*
 * Describes a list of four columns, an asset per row, as one TLijstOpzet covering the screen
 * columns, the printed layout and the total. The constructor hands that description to
 * TLijstSpecificatie, and this class adds no behaviour of its own.
 */
#include "plugin/specifications/forms/specificatiewillekeurigeafschrijving.h"

namespace zelvo::oltra {

namespace {

// kolommen, afdruk, tabStops and both rows of kopRegels follow the order of the Kolom constants in
// the header, so a column added or moved must change at the same place in each of them.
TLijstOpzet opzet() {
  // The tick column is filled in field by field, where the text and amount columns come from
  // helpers.
  TKolom tijdelijk;
  tijdelijk.prefix = "IsTijdelijk";
  tijdelijk.soort = TCelSoort::Vink;
  tijdelijk.left = 308;
  tijdelijk.breedte = 60;
  tijdelijk.kop = "Indicatie\ntijdelijk";
  tijdelijk.element = "IS_TIJDELIJK";
  TLijstOpzet o;
  o.kolommen = {TekstKolom("Omschr", 4, 300, 45, "Omschrijving bedrijfsmiddel", "OMSCHRIJVING"), tijdelijk,
                BedragKolom("Boekwaarde", 372, 76, "Boekwaarde\neinde boekjaar", "BOEKWAARDE"),
                BedragKolom("Bedrag", 452, 76, "Bedrag afschrijving\nin dit boekjaar", "BEDRAG")};
  o.afdruk = {{TKolomAfdruk::Tekst}, {TKolomAfdruk::JaNee}, {TKolomAfdruk::Bedrag, 10}, {TKolomAfdruk::Bedrag, 10}};
  o.breedte = 544;
  o.somKolom = TSpecificatieWillekeurigeAfschrijving::KolomBedrag;
  o.totaalNaam = "BedragTotaal";
  // Equal to the left of the Bedrag column, so the total lines up with the amounts it adds.
  o.totaalLeft = 452;
  o.totaalElement = "TOTAAL_AFSCHRIJVINGEN";
  o.tabStops = {500, 7200, 8200, 9800};
  o.kopRegels = {{"", "Indicatie", "Boekwaarde", "Bedrag afschrijving"},
                 {"Omschrijving bedrijfsmiddel", "tijdelijk", "einde boekjaar", "in dit boekjaar"}};
  o.totaalTabs = 4;
  o.streep = "----------";
  return o;
}

}  // namespace

TSpecificatieWillekeurigeAfschrijving::TSpecificatieWillekeurigeAfschrijving(ISpecificatieToner* toner)
    : TLijstSpecificatie(opzet(), toner) {}

}  // namespace zelvo::oltra

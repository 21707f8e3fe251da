/*
 * Describes a six-column list of plots disposed of and passes it to the list base class, which
 * does the work. No sum column or total is set up here, so the layout holds just columns, print
 * formats and headings.
 */
#include "plugin/specifications/forms/specificatiegrondoverdracht.h"

namespace zelvo::oltra {

namespace {

TLijstOpzet opzet() {
  // No date is written empty, as the empty row's test sees it.
  TKolom datum = DatumKolom("Datum", 306, 105, "Datum\nvervreemding", "DATUM");
  datum.datumVroegLeeg = true;
  TLijstOpzet o;
  o.kolommen = {TekstKolom("Perceel", 4, 80, 0, "Sectie en nummer\n(kadaster)", "PERCEEL"),
                TekstKolom("Gemeente", 88, 140, 0, "Kadastrale gemeente", "GEMEENTE"),
                TekstKolom("Oppervlakte", 232, 70, 0, "Kadastrale\nmaat", "OPPERVLAKTE"),
                datum,
                BedragKolom("Verkoopprijs", 415, 76, "Verkoopprijs", "VERKOOPPRIJS"),
                BedragKolom("Boekwaarde", 495, 76, "Boekwaarde ver-\nvreemd perceel", "BOEKWAARDE")};
  // One entry for each column, in the order of kolommen; tabStops and both kopRegels run in that
  // order too, so a column inserted above needs its counterpart in all of them.
  o.afdruk = {{TKolomAfdruk::Tekst}, {TKolomAfdruk::Tekst},      {TKolomAfdruk::TekstRechts, 6},
              {TKolomAfdruk::Datum}, {TKolomAfdruk::Bedrag, 10}, {TKolomAfdruk::Bedrag, 10}};
  o.breedte = 597;
  o.tabStops = {500, 2600, 6000, 7000, 8800, 10200};
  o.kopRegels = {{"Sectie en nummer", "", "Kadastrale", "Datum", "", "Boekwaarde ver-"},
                 {"(kadaster)", "Kadastrale gemeente", "maat", "vervreemding", "Verkoopprijs", "vreemd perceel"}};
  return o;
}

}  // namespace

TSpecificatieGrondOverdracht::TSpecificatieGrondOverdracht(ISpecificatieToner* toner)
    : TLijstSpecificatie(opzet(), toner) {}

}  // namespace zelvo::oltra

/*
 * Describes a list of three columns with one summed amount in a settings record, which
 * TLijstSpecificatie receives at construction.
 */
#include "plugin/specifications/forms/specificatieschadeloosstelling.h"

namespace zelvo::oltra {

namespace {

TLijstOpzet opzet() {
  TLijstOpzet o;
  o.kolommen = {TekstKolom("Aard", 4, 400, 70, "Aard schadeloosstelling", "AARD_SCHADELOOSSTELLING"),
                TekstKolom("Instantie", 408, 400, 70, "Naam uitkerende instantie", "UITKERENDE_INSTANTIE"),
                BedragKolom("Bedrag", 812, 76, "Bedrag", "BEDRAG")};
  o.afdruk = {{TKolomAfdruk::Tekst}, {TKolomAfdruk::Tekst}, {TKolomAfdruk::Bedrag, 10}};
  o.breedte = 904;
  // An index into the columns above, so it has to move along when their order changes. The left
  // edge of the total, 812, repeats that of this column to keep the two aligned.
  o.somKolom = TSpecificatieSchadeloosstelling::KolomBedrag;
  o.totaalNaam = "BedragTotaal";
  o.totaalLeft = 812;
  o.totaalElement = "TOTAAL";
  o.tabStops = {500, 6500, 12400};
  o.kopRegels = {{"Aard schadeloosstelling", "Naam uitkerende instantie", "Bedrag"}};
  o.totaalTabs = 3;
  o.streep = "----------";
  return o;
}

}  // namespace

TSpecificatieSchadeloosstelling::TSpecificatieSchadeloosstelling(ISpecificatieToner* toner)
    : TLijstSpecificatie(opzet(), toner) {}

}  // namespace zelvo::oltra

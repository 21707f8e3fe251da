/*
 * Fills one settings record with the columns, the print layout and the total, and hands it to
 * TLijstSpecificatie at construction; the record carries everything that is particular to this
 * list.
 */
#include "plugin/specifications/forms/specificatieprivenatura.h"

namespace zelvo::oltra {

namespace {

TLijstOpzet opzet() {
  TLijstOpzet o;
  o.kolommen = {TekstKolom("Omschr", 4, 400, 70, "Omschrijving", "OMSCHRIJVING"),
                TekstKolom("Prijsbepaling", 408, 400, 70, "Wijze totstandkoming overdrachtsprijs", "PRIJSBEPALING"),
                BedragKolom("Boekwaarde", 812, 76, "Boekwaarde", "BOEKWAARDE"),
                BedragKolom("Bedrag", 892, 76, "Overdrachts-\nprijs", "BEDRAG")};
  // One print entry per column, in column order. The tab stops and headings below also count four,
  // so an added column has to extend them as well.
  o.afdruk = {{TKolomAfdruk::Tekst}, {TKolomAfdruk::Tekst}, {TKolomAfdruk::Bedrag, 10}, {TKolomAfdruk::Bedrag, 10}};
  o.breedte = 984;
  o.somKolom = TSpecificatiePriveNatura::KolomBedrag;
  o.totaalNaam = "BedragTotaal";
  o.totaalLeft = 892;
  o.totaalElement = "TOTAAL_ONTTREKKINGEN";
  o.tabStops = {500, 5800, 12000, 13400};
  o.kopRegels = {{"Omschrijving", "Wijze totstandkoming overdrachtsprijs", "Boekwaarde", "Overdrachtsprijs"}};
  o.totaalTabs = 4;
  o.streep = "----------";
  return o;
}

}  // namespace

TSpecificatiePriveNatura::TSpecificatiePriveNatura(ISpecificatieToner* toner) : TLijstSpecificatie(opzet(), toner) {}

}  // namespace zelvo::oltra

/*
 * Describes the list of ships and adds two rules to the general list: a check on the tonnage and
 * its own way of reading decimals. The description goes to TLijstSpecificatie through the
 * constructor, and the two overrides handle their special case and leave the rest to the base
 * class. The profit is not calculated from the other columns.
 */
#include "plugin/specifications/forms/specificatiezeescheepvaart.h"

#include <cmath>

#include "plugin/questions/bestanden/getallen.h"

namespace zelvo::oltra {

namespace {

// kolommen, afdruk and tabStops each have six entries in the order of the Kolom constants, which
// also index Kolommen() in LeesCel, so they must be changed together.
TLijstOpzet opzet() {
  TKolom deelname = DecimaalKolom("Deelname", 412, 45, 2, "Deelname\nin schip", "DEELNAME");
  // The bounds carry two decimals, the same number as the column itself.
  deelname.minimum = TDecimaal::VanGeheel(0, 2);
  deelname.maximum = TDecimaal::VanGeheel(100, 2);
  TLijstOpzet o;
  o.kolommen = {TekstKolom("Schip", 4, 200, 70, "Naam schip", "NAAM_SCHIP"),
                BedragKolom("Tonnage", 208, 76, "Netto-tonnage\nschip", "NETTO_TONNAGE"),
                BedragKolom("Dagen", 288, 40, "Aantal\ndagen", "AANTAL_DAGEN"),
                DecimaalKolom("Tarief", 332, 76, 3, "Tarief in\neuro's", "TARIEF"), deelname,
                BedragKolom("Winst", 471, 76, "Winst in\neuro's", "WINST")};
  o.afdruk = {{TKolomAfdruk::Tekst},        {TKolomAfdruk::BedragWeergave, 7}, {TKolomAfdruk::BedragWeergave, 4},
              {TKolomAfdruk::Decimaal, 10}, {TKolomAfdruk::Decimaal, 7},       {TKolomAfdruk::Bedrag, 10}};
  o.breedte = 571;
  // Only the profits are added up; tonnage, days, rate and share stay out of the total.
  o.somKolom = TSpecificatieZeescheepvaart::KolomWinst;
  o.totaalNaam = "BedragTotaal";
  o.totaalLeft = 471;
  o.totaalElement = "TOTAAL";
  o.tabStops = {500, 4000, 5300, 6200, 7900, 9000};
  o.kopRegels = {{"", "Netto-tonnage", "Aantal", "Tarief in", "Deelname"},
                 {"Naam schip", "schip", "dagen", "euro's", "in schip", "euro's"}};
  o.totaalTabs = 6;
  o.streep = "----------";
  return o;
}

}  // namespace

TSpecificatieZeescheepvaart::TSpecificatieZeescheepvaart(ISpecificatieToner* toner)
    : TLijstSpecificatie(opzet(), toner) {}

// The base class does its totals first, then all rows are checked, counted from 1. SetInvoerfout
// is called in either case, with an empty text when no tonnage is negative.
void TSpecificatieZeescheepvaart::BerekenTotalen() {
  TLijstSpecificatie::BerekenTotalen();
  QString fout;
  for (int r = 1; r <= AantalRegels(); ++r)
    if (Cel(r, KolomTonnage).bedrag < 0) fout = "Tonnage mag niet negatief zijn";
  SetInvoerfout(fout);
}

void TSpecificatieZeescheepvaart::LeesCel(int regel, int kolom, QStringView waarde) {
  if (kolom != KolomTarief && kolom != KolomDeelname) {
    TLijstSpecificatie::LeesCel(regel, kolom, waarde);
    return;
  }
  // Taken from the column itself, so the rounding below follows opzet: three decimals for the
  // rate, two for the share.
  const int decimalen = Kolommen()[size_t(kolom)].decimalen;
  const double getal = kolom == KolomTarief ? TekstNaarDouble(waarde.toString()) : TekstNaarFloat(waarde.toString());
  // The number rounded to the column's decimals; one too large for the edit,
  // or beyond the share's bounds, stays 0 as an unreadable one does.
  QString tekst = QString::number(getal, 'f', decimalen);
  // QString::number writes a decimal point whatever the locale, while the text for Lees is given a
  // comma. A share of 33.333 becomes "33.33" and then "33,33".
  tekst.replace(QChar('.'), QChar(','));
  if (const std::optional<TDecimaal> d = TDecimaal::Lees(tekst, decimalen, true)) TypDecimaal(regel, kolom, *d);
}

}  // namespace zelvo::oltra

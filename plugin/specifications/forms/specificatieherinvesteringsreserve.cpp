/*
 * Sets up a five-column list with a total and adds to the list base class a check of two text
 * columns, its own reading of stored cells and the one-off consolidation row. The check runs when
 * a text changes and again at each recalculation, and its result goes to SetInvoerfout. Reading
 * keeps wrong entries as typed, so the same check finds them again.
 */
#include "plugin/specifications/forms/specificatieherinvesteringsreserve.h"

#include "platform/ui/exceptions.h"
#include "plugin/questions/bestanden/getallen.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/specifications/forms/speccodecs.h"
#include "plugin/specifications/forms/specificatiesimpel.h"

namespace zelvo::oltra {

namespace {

TLijstOpzet opzet() {
  TLijstOpzet o;
  o.kolommen = {TekstKolom("Omschr", 4, 500, 70, "Omschrijving vervreemd\nbedrijfsmiddel", "OMSCHRIJVING"),
                TekstKolom("Jaar", 508, 55, 4, "Jaar ver-\nvreemding", "JAAR"),
                BedragKolom("Boekwinst", 567, 76, "Boekwinst", "BOEKWINST"),
                TekstKolom("Percentage", 647, 60, 3, "Afschrijvings-\npercentage", "AFSCHRIJVINGS_PERCENTAGE"),
                BedragKolom("Boekwaarde", 711, 76, "Boekwaarde vervreemd\nbedrijfsmiddel", "BOEKWAARDE")};
  o.afdruk = {{TKolomAfdruk::Tekst}, {TKolomAfdruk::Tekst}, {TKolomAfdruk::Bedrag, 9}, {TKolomAfdruk::Tekst},
              {TKolomAfdruk::Bedrag, 9}};
  o.breedte = 853;
  // The summed column, its left (567) and the three tabs before the printed total belong together:
  // Boekwinst is the third column.
  o.somKolom = TSpecificatieHerinvesteringsreserve::KolomBoekwinst;
  o.totaalNaam = "BoekwinstTotaal";
  o.totaalLeft = 567;
  o.totaalElement = "TOTAAL_BOEKWINST";
  o.tabStops = {500, 9100, 10100, 11700, 12800};
  o.kopRegels = {{"Omschrijving vervreemd", "Jaar ver-", "", "Afschrijvings-", "Boekwaarde vervreemd"},
                 {"bedrijfsmiddel", "vreemding", "Boekwinst", "percentage", "bedrijfsmiddel"}};
  o.totaalTabs = 3;
  o.streep = "----------";
  o.totaalBreedte = 9;
  return o;
}

// Empty, or a whole number within the bounds.
bool geldig(const QString& tekst, int minimum, int maximum) {
  if (tekst.isEmpty()) return true;
  // This test must come first: toLongLong gives 0 for text it cannot read, and 0 lies within the
  // percentage bounds 0 to 100.
  if (!IsGeheelGetal(tekst)) return false;
  const qlonglong n = tekst.toLongLong();
  return n >= minimum && n <= maximum;
}

}  // namespace

TSpecificatieHerinvesteringsreserve::TSpecificatieHerinvesteringsreserve(ISpecificatieToner* toner)
    : TLijstSpecificatie(opzet(), toner) {}

// A later error overwrites an earlier one, and within a row the percentage overwrites the year: a
// wrong year on row 2 and a wrong percentage on row 5 report row 5. Without errors the empty text
// is passed on.
void TSpecificatieHerinvesteringsreserve::TekstGewijzigd() {
  QString fout;
  for (int r = 1; r <= AantalRegels(); ++r) {
    if (!geldig(Cel(r, KolomJaar).tekst, 1950, 2050)) fout = "Geen geldig jaar op regel " + QString::number(r);
    if (!geldig(Cel(r, KolomPercentage).tekst, 0, 100))
      fout = "Geen geldig percentage op regel " + QString::number(r);
  }
  SetInvoerfout(fout);
}

void TSpecificatieHerinvesteringsreserve::BerekenTotalen() {
  TekstGewijzigd();
  TLijstSpecificatie::BerekenTotalen();
}

void TSpecificatieHerinvesteringsreserve::LeesCel(int regel, int kolom, QStringView waarde) {
  switch (kolom) {
    case KolomJaar:
    case KolomPercentage: {
      // A whole number is shown as one ("02011" as 2011); anything else as it
      // was typed, so its error shows again.
      const QString tekst = LeesVrijeTekst(waarde);
      // Trimmed for the tests and the number; text that is no whole number keeps its spaces.
      const QString kaal = tekst.trimmed();
      if (kaal.isEmpty()) TypTekst(regel, kolom, QString());
      else if (IsGeheelGetal(kaal)) TypTekst(regel, kolom, QString::number(kaal.toLongLong()));
      else TypTekst(regel, kolom, tekst);
      break;
    }
    case KolomBoekwinst:
    case KolomBoekwaarde:
      // A blank amount counts as 0 and does not reach LeesBedrag, which gets the element name
      // along with the text.
      TypBedrag(regel, kolom, waarde.trimmed().isEmpty() ? 0 : LeesBedrag(waarde, Kolommen()[size_t(kolom)].element));
      break;
    default: TLijstSpecificatie::LeesCel(regel, kolom, waarde);
  }
}

// Throws unless there is a question and its answer type is AT_RESERVE_RISK. The amount goes into
// the book profit column, the one that is summed.
void TSpecificatieHerinvesteringsreserve::SetConsolidatieTotaal(std::int64_t totaal) {
  if (!Vraag() || Vraag()->AntwoordType() != AT_RESERVE_RISK)
    throw Fout("Onverwacht antwoordtype bij SetConsolidatieTotaal - SpecHerinvesteringsreserve");
  // Once: a row 1 that already holds the consolidation line stays as it is.
  if (Cel(1, KolomOmschrijving).tekst == TSpecificatieSimpel::ConsolidatieTekst) return;
  ZetConsolidatieRegel(*this, KolomOmschrijving, KolomBoekwinst, totaal);
}

}  // namespace zelvo::oltra

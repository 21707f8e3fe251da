/*
 * Turns the rows of the client list into column texts, sorts them and searches them, through plain
 * functions that keep no state besides one constant table. SorteerRijen reads its texts through
 * KolomTekst and, for the date columns, turns them into numbers with DatumSorteerWaarde. ZoekKlant
 * works on the list itself and changes its selection.
 */
#include "plugin/clients/klantenlijst/kolommen.h"

#include <QDate>
#include <algorithm>
#include <limits>

namespace zelvo::oltra {

const std::array<KolomRij, AantalKolommen>& Kolommen() {
  // Built at the first call and shared by later ones. The position in the table is the column
  // number, and a width of 0 gives a column no room by default.
  static const std::array<KolomRij, AantalKolommen> kolommen{{
      {"Nr", 0},
      {"Klantcode", 82},
      {"Naam", 135},
      {"Firmant", 0},
      {"Adres", 0},
      {"Postcode", 0},
      {"Woonplaats", 100},
      {"Aanslag", 48},
      {"Rechtsvorm", 110},
      {"Fiscaal nr", 87},
      {"Volgnr", 35},
      {"Teamnr", 0},
      {"SpecificatieRechtsvorm", 0},
      {"FE", 22},
      {"Status aangifte", 90},
      {"Status VA 2012", 90},
      {"Aangifte naar BD", 106},
      {"Aangifte van BD", 94},
      {"VA 2012 naar BD", 104},
      {"VA 2012 van BD", 104},
  }};
  return kolommen;
}

QString KolomTekst(const KlantRij& rij, int kolom) {
  // Column 16 gives rij[15]; column 0 and a number outside the table give an empty text.
  if (kolom <= 0 || kolom >= AantalKolommen) return QString();
  return rij[kolom - 1];
}

qint64 DatumSorteerWaarde(const QString& tekst) {
  // "d-m-yyyy" with an optional "h:n" or "h:n:s", read by hand: a sort of
  // 10,000 rows reads every text once, and a general date parser is slow.
  constexpr qint64 geen = std::numeric_limits<qint64>::max();
  // Day, month, year, hour, minute, second: "5-3-2012 14:30" becomes 5, 3, 2012, 14, 30, 0 with
  // aantal at 5.
  int getallen[6] = {0, 0, 0, 0, 0, 0};
  int aantal = 0;
  int cijfers = 0;
  const QString t = tekst.trimmed();
  for (qsizetype i = 0; i <= t.size(); ++i) {
    // One step past the end counts as a space, so the last number is closed by the same code as
    // the others.
    const QChar c = i < t.size() ? t[i] : QChar(' ');
    if (c >= '0' && c <= '9') {
      if (aantal >= 6 || ++cijfers > 4) return geen;
      getallen[aantal] = getallen[aantal] * 10 + (c.unicode() - '0');
      continue;
    }
    if (cijfers == 0) return geen;
    ++aantal;
    cijfers = 0;
    const bool scheiding = aantal < 3 ? c == '-' : aantal == 3 ? c == ' ' : c == ':';
    if (i < t.size() && !scheiding) return geen;
  }
  // Three numbers are a date, five add hour and minute, six the second too; an hour alone (four)
  // is refused.
  if (aantal != 3 && aantal != 5 && aantal != 6) return geen;
  const QDate datum(getallen[2], getallen[1], getallen[0]);
  if (!datum.isValid() || getallen[2] < 1000 || getallen[3] > 23 || getallen[4] > 59 || getallen[5] > 59) return geen;
  return datum.toJulianDay() * 86400 + getallen[3] * 3600 + getallen[4] * 60 + getallen[5];
}

void SorteerRijen(std::vector<KlantRij*>& rijen, int kolom, bool oplopend) {
  if (kolom < 0 || kolom >= AantalKolommen) return;
  if (IsDatumKolom(kolom)) {
    // Each text is read once, not at every comparison.
    std::vector<std::pair<qint64, KlantRij*>> sleutels;
    sleutels.reserve(rijen.size());
    for (KlantRij* rij : rijen) sleutels.emplace_back(DatumSorteerWaarde(KolomTekst(*rij, kolom)), rij);
    // Descending swaps the operands instead of negating the result, because equal keys must
    // compare false both ways. Texts without a date then come first.
    std::stable_sort(sleutels.begin(), sleutels.end(), [oplopend](const auto& a, const auto& b) {
      return oplopend ? a.first < b.first : b.first < a.first;
    });
    for (std::size_t i = 0; i < rijen.size(); ++i) rijen[i] = sleutels[i].second;
    return;
  }
  std::stable_sort(rijen.begin(), rijen.end(), [kolom, oplopend](const KlantRij* a, const KlantRij* b) {
    const int c = QString::compare(KolomTekst(*a, kolom), KolomTekst(*b, kolom), Qt::CaseInsensitive);
    return oplopend ? c < 0 : c > 0;
  });
}

int ZoekKlant(TKlantenLijst& lijst, const QString& stukjeVanNrOfNaam) {
  if (stukjeVanNrOfNaam.isEmpty()) return -1;
  for (int i = 0; i < lijst.AantalRijen(); ++i) {
    KlantRij* rij = lijst.Rij(i);
    // Every sub-item is searched as text: a row whose numbers are none is
    // simply not found by them.
    for (const QString& veld : rij->velden) {
      if (veld.contains(stukjeVanNrOfNaam, Qt::CaseInsensitive)) {
        lijst.SelecteerKnoop(rij->knoop);
        return i;
      }
    }
  }
  // A miss clears the selection, while an empty text has returned earlier and left it alone.
  lijst.SelecteerKnoop(nullptr);
  return -1;
}

}  // namespace zelvo::oltra

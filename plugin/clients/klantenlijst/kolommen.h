#pragma once
// The columns of the client list, their sort order and the search over the
// rows, without a window.
#include <QString>
#include <array>
#include <vector>

#include "plugin/clients/klanten/klantenlijst.h"

namespace zelvo::oltra {

struct KolomRij {
  QString caption;
  int breedte;  // default width in pixels
};
constexpr int AantalKolommen = 20;
// Column 0 shows the row's empty caption, column n (1..19) sub-item n - 1.
const std::array<KolomRij, AantalKolommen>& Kolommen();
QString KolomTekst(const KlantRij& rij, int kolom);
// Columns 16 to 19 hold dates with times and sort as such.
constexpr bool IsDatumKolom(int kolom) { return kolom >= 16 && kolom <= 19; }
// A date-time text ("dd-mm-yyyy", with or without "hh:nn" or "hh:nn:ss") as
// seconds; a text that is none (the filing library gives its dates in no
// stated form) sorts after every date.
qint64 DatumSorteerWaarde(const QString& tekst);

// The sort marker: a click on a new column marks it 1 (ascending), a click
// on the marked column toggles between 1 and 0 (descending).
struct SorteerStand {
  int kolom = -1;
  int richting = 0;
  void Klik(int geklikt) {
    if (geklikt == kolom) {
      richting = 1 - richting;
    } else {
      kolom = geklikt;
      richting = 1;
    }
  }
  bool Oplopend() const { return richting == 1; }
};

// Sorts the rows on the column (by text, by date-time for the date
// columns); rows that compare equal keep their order.
void SorteerRijen(std::vector<KlantRij*>& rijen, int kolom, bool oplopend);

// The search: the first row of which some sub-item holds the text (ignoring
// case) becomes the selected one; its index, or -1 when none matches (the
// selection is then cleared). An empty text finds nothing.
int ZoekKlant(TKlantenLijst& lijst, const QString& stukjeVanNrOfNaam);

}  // namespace zelvo::oltra

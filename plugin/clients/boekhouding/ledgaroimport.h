#pragma once
// The import of a bookkeeping file into the open return without its window:
// the check of the file against the client (fiscal number, name) and the
// return's book year, the destination of every row (the first question slot
// and, within it, the first answer column whose import code equals the row's
// code; an empty code has none), and the import of the rows that have one.
// TfrmImportLedgaro shows what the check finds.
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "plugin/clients/boekhouding/ledgarobestand.h"
#include "plugin/clients/klanten/tklant.h"

namespace zelvo::oltra {

class TVraagLijst;

struct TLedgaroControle {
  bool geldig = false;  // the file was read
  QString foutmelding;  // why not, with its line
  bool fiscaalNummerGelijk = false;
  // The texts of the three strips, empty when there is nothing to say.
  QString fiscaalNummerTekst, naamTekst, boekjaarTekst;
  int aantalVerwacht = 0;
  // The rows without destination that the grid lists: code and amount.
  std::vector<std::pair<QString, std::int64_t>> onverwacht;
  QString verwachtLabel, onverwachtLabel;
  // Import may follow: the file was read and the fiscal numbers are equal
  // (a different name or book year only warns).
  bool Geslaagd() const { return geldig && fiscaalNummerGelijk; }
};

class TImportLedgaro {
public:
  // The question list's host gives the return's book year.
  TImportLedgaro(TVraagLijst& lijst, const TKlant& klant);

  // Nothing (no check at all) when the file does not exist.
  std::optional<TLedgaroControle> Controleer(const QString& bestand, bool inclusiefVorigJaar, bool debugModus);
  // Writes the amount of every row with a destination into its question's
  // column; rows without one are left out. A question that cannot take its
  // amount says so and the next row follows. The number of rows written.
  int Importeer();

  TLedgaroBestand& Bestand() { return m_bestand; }

private:
  void zoekBestemmingen();

  TVraagLijst& m_lijst;
  const TKlant& m_klant;
  TLedgaroBestand m_bestand;
};

}  // namespace zelvo::oltra

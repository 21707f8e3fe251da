#pragma once
// The deductions computed from the return's S1 grids, in whole numbers and
// exact fractions: a percentage typed as "32,2" is 322/10, so 1000 at 32,2 %
// is exactly 322 and its ceiling no euro more. Each calculation writes its
// grid's computed columns and empties them in a row that is no longer
// computed, so a printed specification never shows figures its total leaves
// out.
#include <QString>
#include <cstdint>
#include <optional>

#include "plugin/questions/bestanden/gridblok.h"
#include "plugin/questions/model/kia.h"

namespace zelvo::oltra {

// A number in the Dutch notation as an exact fraction: one trailing "%" cut
// off, the rest trimmed, an optional sign, digits and at most one decimal
// comma with up to nine decimals. Nothing for any other text.
struct TExactGetal {
  std::int64_t teller = 0;
  std::int64_t noemer = 1;  // a power of ten
};
std::optional<TExactGetal> LeesExactGetal(const QString& tekst);

// The energy or environment investment deduction of grdS1C: per row the
// ceiling of investment x percentage / 100 in column 6, the part of this
// book year (all of it for a date in 2011 or before, else at most what was
// paid) in column 7 and the rest in column 8. The sum of column 7.
std::int64_t HerberekenEnergieMilieu(GridTabel& grdS1C);

// Rebuilds the investments of `kia` from grdS1D, one per data row; a cell
// that does not parse is left out.
void KIAVullen(const GridTabel& grdS1D, TKIA& kia);

// What the small-scale deduction shows below its grid.
struct TKiaUitkomst {
  std::int64_t totaalDitJaar = 0, totaalVorigJaar = 0;
  QString percentageDitJaar, percentageVorigJaar;  // "28 %", empty at 0
  std::int64_t volgendeBoekjaren = 0;
  std::int64_t aftrekDitJaar = 0;
};
// Computes `kia` and writes each investment's deductions into columns 5 and
// 6 of its row; a row without its core data gets them emptied.
TKiaUitkomst HerberekenKleinschaligheid(GridTabel& grdS1D, TKIA& kia);

// The client's part of a partnership's deduction: with a share (slot 560)
// and the partnership's investments (slot 559) the deduction times share /
// investments, rounded half to even, 0 when the investments are 0; the whole
// deduction when either question is missing.
std::int64_t AftrekNaSamenwerkingsverband(std::int64_t aftrek, std::optional<std::int64_t> aandeel,
                                          std::optional<std::int64_t> investeringen);

// The disinvestment addition of grdS1E.
struct TDesinvesteringUitkomst {
  std::int64_t totaalBijtelling = 0;
  std::int64_t totaalOverdrachtsprijzen = 0;
  std::int64_t antwoord = 0;  // for slot 73: 0 below the threshold
  QString label;              // the threshold's explanation
};
constexpr std::int64_t DesinvesteringsDrempel = 2200;
TDesinvesteringUitkomst HerberekenDesinvestering(GridTabel& grdS1E);

}  // namespace zelvo::oltra

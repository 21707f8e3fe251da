#pragma once
// The recalculation of a return's questions: sums over their parts, the
// special calculations (minimum, difference, base in euros, corporate tax at
// the normal rates, investment deduction, specification refresh) and whether a
// computed question is complete. Amounts are whole euros; rates and factors
// are read as the exact decimals they were typed as, and every product or
// quotient is formed as an exact fraction and rounded once.
#include <QString>
#include <array>
#include <cstdint>

#include "plugin/questions/model/vraaghost.h"

namespace zelvo::oltra {

// Corporate tax at the normal rates on a whole amount, with its four lines.
struct VpbNormaalTarief {
  std::int64_t belasting = 0;
  std::array<QString, 4> regels;
};
// `boekjaarVan`/`boekjaarTot` are day counts; a last day below 10 counts as
// a book year ending before 2012.
VpbNormaalTarief BerekenBelastingNaarNormaalTarief(std::int64_t bedrag, double boekjaarVan, double boekjaarTot);

// O1 x O2 x O3 rounded down to a whole number, then down to a multiple of 5.
// Each operand is a whole amount or a real, taken as its shortest decimal.
std::int64_t BerekenGrondslagInEuros(const std::array<QVariant, 3>& operanden);

class THerberekening : public IHerberekening {
public:
  void Herbereken(TVraag& som) override;
  void HerberekenSpeciaal(TVraag& doel) override;
  void ControleerOfBerekendeVraagIsIngevuld(TVraag& vraag) override;
};

}  // namespace zelvo::oltra

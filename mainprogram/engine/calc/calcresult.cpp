#include "mainprogram/engine/calc/calcresult.h"

#include <iterator>

namespace zelvo {

namespace {
#define ZELVO_CALC_RIJ(naam) CalcVeld{#naam, &CalcResult::naam},
const CalcVeld kCalcVelden[] = {ZELVO_CALC_VELDEN(ZELVO_CALC_RIJ)};
#undef ZELVO_CALC_RIJ
static_assert(sizeof(kCalcVelden) / sizeof(kCalcVelden[0]) == 154, "B_Totalen has 154 calculated fields");
}  // namespace

void CalcResult::ClearCalculatedTotalsBpl() {
  // From the last field to the first, as the table's own clearing does.
  for (auto i = std::size(kCalcVelden); i-- > 0;) this->*(kCalcVelden[i].lid) = Currency();
}

std::span<const CalcVeld> calcVelden() { return kCalcVelden; }

}  // namespace zelvo

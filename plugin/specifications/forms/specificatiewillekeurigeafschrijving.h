#pragma once
// Arbitrary depreciation of business assets in the Netherlands: per asset
// whether it is the temporary kind, its book value at the end of the book year
// and the depreciation of the year, which add up to the total. A yes/no kind:
// a ticked box alone makes a row, and so a Yes.
#include "plugin/specifications/forms/specificatielijst.h"

namespace zelvo::oltra {

class TSpecificatieWillekeurigeAfschrijving : public TLijstSpecificatie {
public:
  explicit TSpecificatieWillekeurigeAfschrijving(ISpecificatieToner* toner);
  static constexpr int KolomOmschrijving = 0, KolomIsTijdelijk = 1, KolomBoekwaarde = 2, KolomBedrag = 3;
};

}  // namespace zelvo::oltra

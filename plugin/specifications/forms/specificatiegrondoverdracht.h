#pragma once
// Land, a farmyard or the ground under buildings disposed of, one plot a row:
// cadastral section and number, municipality and area, the date of disposal,
// the sale price and the book value. A yes/no kind without a total: the
// stored text is the rows alone, and a date alone makes a row.
#include "plugin/specifications/forms/specificatielijst.h"

namespace zelvo::oltra {

class TSpecificatieGrondOverdracht : public TLijstSpecificatie {
public:
  explicit TSpecificatieGrondOverdracht(ISpecificatieToner* toner);
  static constexpr int KolomPerceel = 0, KolomGemeente = 1, KolomOppervlakte = 2, KolomDatum = 3,
                       KolomVerkoopprijs = 4, KolomBoekwaarde = 5;
};

}  // namespace zelvo::oltra

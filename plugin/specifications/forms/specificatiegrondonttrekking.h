#pragma once
// (Cultivated) land withdrawn to private assets, one plot a row: cadastral
// section and number, municipality, the date of withdrawal, its value and its
// book value; the values add up to the total. The totals element is written
// empty: the total is recomputed from the rows when the text is read.
#include "plugin/specifications/forms/specificatielijst.h"

namespace zelvo::oltra {

class TSpecificatieGrondOnttrekking : public TLijstSpecificatie {
public:
  explicit TSpecificatieGrondOnttrekking(ISpecificatieToner* toner);
  static constexpr int KolomPerceel = 0, KolomGemeente = 1, KolomDatum = 2, KolomPrijs = 3, KolomBoekwaarde = 4;
};

}  // namespace zelvo::oltra

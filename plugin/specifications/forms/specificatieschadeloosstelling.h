#pragma once
// Compensations kept outside the taxable profit: per compensation its nature,
// the paying body and the amount. A yes/no kind. The form shows no totals
// panel (nor error, nor key help), yet its total is kept, stored and printed.
#include "plugin/specifications/forms/specificatielijst.h"

namespace zelvo::oltra {

class TSpecificatieSchadeloosstelling : public TLijstSpecificatie {
public:
  explicit TSpecificatieSchadeloosstelling(ISpecificatieToner* toner);
  static constexpr int KolomAard = 0, KolomInstantie = 1, KolomBedrag = 2;
  bool TotalenZichtbaar() const override { return false; }
};

}  // namespace zelvo::oltra

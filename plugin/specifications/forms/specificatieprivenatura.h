#pragma once
// Private withdrawals in kind: per good or service taken from the business,
// how its transfer price was set, its book value and the transfer price; the
// transfer prices add up to the total, the book values do not.
#include "plugin/specifications/forms/specificatielijst.h"

namespace zelvo::oltra {

class TSpecificatiePriveNatura : public TLijstSpecificatie {
public:
  explicit TSpecificatiePriveNatura(ISpecificatieToner* toner);
  static constexpr int KolomOmschrijving = 0, KolomPrijsbepaling = 1, KolomBoekwaarde = 2, KolomBedrag = 3;
};

}  // namespace zelvo::oltra

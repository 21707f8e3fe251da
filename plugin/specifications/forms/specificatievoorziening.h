#pragma once
// Provisions on the balance sheet, one kind a row: the addition and the
// withdrawal of the year (shown and stored, not added up) and the amount at
// the end of the book year, whose sum is the total. On a fiscal unity's
// return row 1 takes the consolidated amount, unless the user wrote a row 1
// of their own.
#include "plugin/specifications/forms/specificatielijst.h"

namespace zelvo::oltra {

class TSpecificatieVoorziening : public TLijstSpecificatie {
public:
  explicit TSpecificatieVoorziening(ISpecificatieToner* toner);
  static constexpr int KolomOmschrijving = 0, KolomDotatie = 1, KolomOnttrekking = 2, KolomBedrag = 3;
  void SetConsolidatieTotaal(std::int64_t totaal) override;
};

}  // namespace zelvo::oltra

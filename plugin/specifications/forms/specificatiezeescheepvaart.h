#pragma once
// The tonnage regime's profit from sea shipping, one ship a row: its net
// tonnage, the days, the rate (three decimals) and the share in the ship (two
// decimals, 0 to 100) document the profit per ship, which is entered and adds
// up to the total. A negative tonnage anywhere is an input error.
#include "plugin/specifications/forms/specificatielijst.h"

namespace zelvo::oltra {

class TSpecificatieZeescheepvaart : public TLijstSpecificatie {
public:
  explicit TSpecificatieZeescheepvaart(ISpecificatieToner* toner);
  static constexpr int KolomSchip = 0, KolomTonnage = 1, KolomDagen = 2, KolomTarief = 3, KolomDeelname = 4,
                       KolomWinst = 5;

protected:
  void BerekenTotalen() override;
  // A rate or share that does not read as a number is 0, without a message.
  void LeesCel(int regel, int kolom, QStringView waarde) override;
};

}  // namespace zelvo::oltra

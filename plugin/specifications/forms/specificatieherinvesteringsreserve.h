#pragma once
// The reinvestment reserve, one business asset sold a row: the year of the
// sale, the book profit, the depreciation percentage and the book value of the
// asset; the book profits add up to the total. Year (1950 to 2050) and
// percentage (0 to 100) are texts as typed, checked as whole numbers; the last
// error found is the one shown. What was typed is stored and read back as it
// stands, so a wrong entry opens again with its error. On a fiscal unity's
// return row 1 takes the consolidated amount once.
#include "plugin/specifications/forms/specificatielijst.h"

namespace zelvo::oltra {

class TSpecificatieHerinvesteringsreserve : public TLijstSpecificatie {
public:
  explicit TSpecificatieHerinvesteringsreserve(ISpecificatieToner* toner);
  static constexpr int KolomOmschrijving = 0, KolomJaar = 1, KolomBoekwinst = 2, KolomPercentage = 3,
                       KolomBoekwaarde = 4;
  void SetConsolidatieTotaal(std::int64_t totaal) override;

protected:
  void TekstGewijzigd() override;
  void BerekenTotalen() override;
  void LeesCel(int regel, int kolom, QStringView waarde) override;
};

}  // namespace zelvo::oltra

#pragma once
// The business ceased or passed on: the date on which it was wholly or
// partly ceased or passed on, and six yes/no details of how, each "Nee"
// until the user chooses. The form computes nothing and never changes the
// question's answer; the status compares the answer with whether a date is
// entered.
#include "plugin/specifications/forms/specificatiebasis.h"

namespace zelvo::oltra {

class TSpecificatieOndernemingGestaakt : public TSpecificatieBasis {
public:
  explicit TSpecificatieOndernemingGestaakt(ISpecificatieToner* toner);

  // The yes/no pairs, in the order they are stored and printed.
  enum PaarNr {
    IsOvergedragen,
    NaarPrive,
    IsIngebrachtInBVofNV,
    IsGeruisloosIngebrachtInBVofNV,
    IsOvergedragenAanWerknemer,
    IsDoorgeschoven,
    AantalParen
  };
  // The one date.
  static constexpr int edtStakingsdatum = 0;

  void LoadFromXml(const QString& xml) override;
  QString SaveToXml() override;
  // No date entered: its value is below 10.
  bool IsLeeg() override;
  void PrintToRtf(TRtfBuilder& rtf) override;

  DateTime Stakingsdatum() const { return Datum(edtStakingsdatum); }

protected:
  void BerekenTotalen() override {}
};

}  // namespace zelvo::oltra

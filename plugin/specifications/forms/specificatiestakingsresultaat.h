#pragma once
// The result on ceasing a business as the sum of the gain or loss on
// tangible fixed assets, on goodwill and on other assets; the total goes to
// the question's this-year amount while that is still 0.
#include "plugin/specifications/forms/specificatiebasis.h"

namespace zelvo::oltra {

class TSpecificatieStakingsresultaat : public TSpecificatieBasis {
public:
  explicit TSpecificatieStakingsresultaat(ISpecificatieToner* toner);

  enum VeldNr { edtPosNegBoekwinst, edtGoodwillStakingsres, edtOvStakingsres, edtTotaal };

  void LoadFromXml(const QString& xml) override;
  QString SaveToXml() override;
  bool IsLeeg() override;
  void PrintToRtf(TRtfBuilder& rtf) override;
  std::int64_t Totaal() override { return Stakingsresultaat(); }

  std::int64_t Stakingsresultaat() const { return m_stakingsresultaat; }
  // Stores the total and shows it.
  void SetStakingsresultaat(std::int64_t bedrag);

protected:
  void BerekenTotalen() override;

private:
  std::int64_t m_stakingsresultaat = 0;
};

}  // namespace zelvo::oltra

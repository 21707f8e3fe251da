#pragma once
// The maximum-loss computation for co-entitlement: from the test balances of
// earlier years and this year and the test capital it computes this year's
// add-back (row i, the question's amount) and the profit from co-entitlement
// (row k, which the return keeps for its own question). The capital rows are
// shown only while the test balances together are negative, but count anyway.
#include "plugin/specifications/forms/specificatiebasis.h"

namespace zelvo::oltra {

class TSpecificatieMaxVerliesBijMedegerechtigdheid : public TSpecificatieBasis {
public:
  explicit TSpecificatieMaxVerliesBijMedegerechtigdheid(ISpecificatieToner* toner);

  // Rows a to k.
  enum VeldNr {
    edtToetssaldoVorigeJaren,             // a
    edtToetssaldoDitJaar,                 // b
    edtSaldoToetssaldi,                   // c
    edtToetsvermogenVorigJaar,            // d
    edtStortingen,                        // e
    edtOnttrekkingen,                     // f
    edtToetsvermogenDitJaar,              // g
    edtSom,                               // h
    edtBijtellingMaximumverliesbepaling,  // i
    edtBijtellingVorigJaar,               // j
    edtWinstUitMedegerechtigdheid,        // k
  };

  void LoadFromXml(const QString& xml) override;
  QString SaveToXml() override;
  // Rows a, b, d, e and f are all 0; last year's add-back does not count.
  bool IsLeeg() override;
  void PrintToRtf(TRtfBuilder& rtf) override;
  // This year's add-back.
  std::int64_t Totaal() override { return BijtellingMaximumverliesbepalingDitBoekjaar(); }

  // Last book year's add-back goes into row j.
  void SetBijtellingVorigBoekjaar(std::int64_t bedrag) override;
  std::int64_t BijtellingMaximumverliesbepalingVorigBoekjaar() const { return m_bijtellingVorigBoekjaar; }
  std::int64_t BijtellingMaximumverliesbepalingDitBoekjaar() const {
    return Bedrag(edtBijtellingMaximumverliesbepaling);
  }
  std::int64_t WinstUitMedegerechtigdheid() override { return Bedrag(edtWinstUitMedegerechtigdheid); }

protected:
  void BerekenTotalen() override;

private:
  std::int64_t m_bijtellingVorigBoekjaar = 0;
};

}  // namespace zelvo::oltra

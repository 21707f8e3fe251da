#pragma once
// The general specification: rows of a description and an amount, their sum
// as the total. As an optional specification it says so above its headings.
// It is the one form that takes a fiscal unity's consolidated total of a
// mutation question into its first row.
#include "plugin/specifications/forms/specificatietemplate.h"

namespace zelvo::oltra {

class TSpecificatieSimpel : public TSpecificatieTemplate {
public:
  explicit TSpecificatieSimpel(ISpecificatieToner* toner);

  static constexpr int KolomOmschrijving = 0;
  static constexpr int KolomBedrag = 1;
  // What row 1 says once it holds the consolidated total.
  static const QString ConsolidatieTekst;

  bool Optioneel() const { return m_optioneel; }
  void SetOptioneel(bool optioneel) override { m_optioneel = optioneel; }
  QStringList Meldingen() const override;

  std::int64_t Totaal() override { return m_totaal; }
  void SetConsolidatieTotaal(std::int64_t totaal) override;
  void PrintToRtf(TRtfBuilder& rtf) override;

protected:
  void InitRegel(int regel) override;
  void MaakTotalen() override;
  void BerekenTotalen() override;
  TTagLezer RegelDeel(const QString& tekst) const override;
  QString TotalenToXml() override;

private:
  bool m_optioneel = false;
  std::int64_t m_totaal = 0;
};

}  // namespace zelvo::oltra

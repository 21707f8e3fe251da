#pragma once
// Living in a business building: per dwelling and period the address, the
// WOZ value, the value of the dwelling part, the private share and the
// period; the yearly value of the dwelling comes from the rate table of the
// period's year, and the withdrawal is its part for the share and the days
// of the book year. A period must lie within one calendar year.
#include <array>

#include "plugin/specifications/forms/boekjaar.h"
#include "plugin/specifications/forms/specificatietemplate.h"

namespace zelvo::oltra {

// One bracket of a year's rate table: values from `van` to `tot` (whole
// euros, both included) at `tarief` ten-thousandths.
struct TWoningSchijf {
  std::int64_t van;
  std::int64_t tot;
  int tarief;
};
struct TWoningTabel {
  int jaar;
  std::array<TWoningSchijf, 6> schijven;
};
// The tables of the years the form knows; none for another year.
const TWoningTabel* WoningTabel(int jaar);

// The yearly value of a dwelling worth `waarde` (>= 0) and the bracket's
// rate in ten-thousandths. In the top bracket: bracket 5's top at its own
// rate, rounded, plus the excess at the top rate.
struct TWoningForfait {
  std::int64_t jaarwaarde = 0;
  int tarief = 0;
};
TWoningForfait Woningforfait(const TWoningTabel& tabel, std::int64_t waarde);

class TSpecificatiePrivewoning : public TSpecificatieTemplate {
public:
  explicit TSpecificatiePrivewoning(ISpecificatieToner* toner);

  enum Kolom { Adres, WOZ, Woningwaarde, Tarief, Aandeel, Vanaf, TotEnMet, Onttrekking };

  // Values up to 0 are ignored.
  void SetBoekjaarVan(double datum) override;
  void SetBoekjaarTot(double datum) override;
  int AantalDagenInJaar() const { return m_dagenInJaar; }

  std::int64_t Totaal() override { return m_totaal; }
  void PrintToRtf(TRtfBuilder& rtf) override;

protected:
  void InitRegel(int regel) override;
  void MaakTotalen() override;
  void BerekenTotalen() override;
  bool RegelIsLeeg(int regel) const override;
  TTagLezer RegelDeel(const QString& tekst) const override;
  QString TotalenToXml() override;

private:
  void boekjaarGewijzigd();

  DateTime m_boekjaarVan, m_boekjaarTot;
  // New rows start here: the book year, within its first calendar year.
  DateTime m_initVan, m_initTot;
  int m_dagenInJaar = 365;
  // The calendar year of the rows' dates, kept from keystroke to keystroke.
  TJaarVinder m_jaren;
  std::int64_t m_totaal = 0;
};

}  // namespace zelvo::oltra

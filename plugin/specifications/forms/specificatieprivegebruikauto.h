#pragma once
// Private use of a business car: per car and period the plate, the catalogue
// price, the period, private kilometres, the trip register, the addition
// percentage and the costs paid privately; the form computes the flat-rate
// addition for the period and the balance after those costs, and checks the
// withdrawal booked. The withdrawals add up to the total. A book year over
// two calendar years needs a row per car and calendar year; saving then
// warns about a part of the book year no priced row covers.
#include "plugin/specifications/forms/boekjaar.h"
#include "plugin/specifications/forms/specificatietemplate.h"

namespace zelvo::oltra {

class TSpecificatiePrivegebruikAuto : public TSpecificatieTemplate {
public:
  explicit TSpecificatiePrivegebruikAuto(ISpecificatieToner* toner);

  enum Kolom { Kenteken, Catalogusprijs, Vanaf, TotEnMet, KM, RitReg, Percentage, Forfait, Kosten, Saldo, Onttrekking };

  // Values up to 0 are ignored.
  void SetBoekjaarVan(double datum) override;
  void SetBoekjaarTot(double datum) override;
  DateTime InitBoekjaarVan() const { return m_initVan; }
  DateTime InitBoekjaarTot() const { return m_initTot; }
  bool Regelbeperking() const;

  std::int64_t Totaal() override { return m_totaal; }
  void PrintToRtf(TRtfBuilder& rtf) override;
  void Opslaan() override;
  void CelVerlaten(TCelPositie cel) override;

  // "ab12cd" as "AB-12-CD": upper case, no dashes, at most 6 characters, a
  // dash wherever letters and other characters change, twice at most.
  static QString KentekenOpmaken(const QString& tekst);
  static QString ZonderStreepjes(const QString& tekst);

protected:
  void InitRegel(int regel) override;
  void MaakTotalen() override;
  void BerekenTotalen() override;
  bool RegelIsLeeg(int regel) const override;
  TTagLezer RegelDeel(const QString& tekst) const override;
  void ZetGeladenRegel(int regel, const std::vector<TCel>& waarden) override;
  QString CelNaarXml(int regel, int kolom) const override;
  QString TotalenToXml() override;

private:
  void regelbeperkingTonen();

  DateTime m_boekjaarVan, m_boekjaarTot, m_initVan, m_initTot;
  // The calendar year of the rows' dates, kept from keystroke to keystroke.
  TJaarVinder m_jaren;
  std::int64_t m_totaal = 0;
};

}  // namespace zelvo::oltra

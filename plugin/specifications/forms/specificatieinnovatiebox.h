#pragma once
// The innovation box: rows of patented assets with their production costs,
// and below them the threshold account (the threshold carried over, plus
// production costs, losses and thresholds taken over, minus benefits before
// the patent year, less the benefits up to the threshold). The benefits above
// the threshold are entered last; the total is the part of them left out of
// the profit, weighted over the days of the book year.
#include "plugin/specifications/forms/specificatietemplate.h"

namespace zelvo::oltra {

class TSpecificatieInnovatiebox : public TSpecificatieTemplate {
public:
  explicit TSpecificatieInnovatiebox(ISpecificatieToner* toner);

  // The block's fields, in screen order, then the total.
  enum Veld {
    SaldoDrempelVB,
    TotVoortbr,
    ExplVerliezen,
    VoordVoorafgaandJaarOctrooiVerl,
    OvergDrempelVoegOntv,
    VoortbrDB,
    GenotVoordKlDrempel,
    SaldoDrempelEB,
    GenotVoordGrDrempel,
    NietAanmOctrooi
  };
  std::int64_t Veldwaarde(Veld v) const { return Totalen()[size_t(v)].bedrag; }

  // Values up to 0 are ignored; the account follows.
  void SetBoekjaarVan(double datum) override;
  void SetBoekjaarTot(double datum) override;

  std::int64_t Totaal() override;
  bool IsLeeg() override;
  void LoadFromXml(const QString& xml) override;
  void PrintToRtf(TRtfBuilder& rtf) override;

protected:
  void MaakTotalen() override;
  void BerekenTotalen() override;
  TTagLezer RegelDeel(const QString& tekst) const override;
  QString TotalenToXml() override;

private:
  QString caption(const QString& naam) const;
  void zetVeld(Veld v, std::int64_t bedrag) { TotaalVelden()[size_t(v)].bedrag = bedrag; }

  DateTime m_boekjaarVan, m_boekjaarTot;
};

}  // namespace zelvo::oltra

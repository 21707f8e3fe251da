#pragma once
// The calculation aid of the fiscal old-age reserve: from the reserve at
// 1 January, the yearly addition, extra additions, conversion into an annuity
// and compulsory release it computes the end balance and the change of the
// year, proposes the yearly addition as 12 % of a profit figure up to the
// year's ceiling, and flags a change above the proposal. Its result does not
// go into the return: the question keeps what the user types there.
#include "plugin/specifications/forms/specificatiebasis.h"

namespace zelvo::oltra {

class TSpecificatieFOR : public TSpecificatieBasis {
public:
  explicit TSpecificatieFOR(ISpecificatieToner* toner);

  // The fields, in the order they are made (and walked).
  enum VeldNr {
    edtBeginstand,
    edtFORwinst,
    edtJaardotatie,
    edtExtraToevoegingen,
    edtSaldoToevoegingen,
    edtOmzettingLijfrente,
    edtVerplichteAfname,
    edtSaldoAfname,
    edtEindstand,
    edtMutatie,
  };
  // The highest yearly addition of the year.
  static constexpr std::int64_t Plafond = 11882;

  void LoadFromXml(const QString& xml) override;
  QString SaveToXml() override;
  // The profit figure does not count.
  bool IsLeeg() override;
  void PrintToRtf(TRtfBuilder& rtf) override;
  // The explanation of the profit figures of the return.
  void SetGrondslagToelichting(const QString& tekst) override;

  std::int64_t FOR_Winst() const { return m_forWinst; }
  // Stores the profit figure and proposes 12 % of it, from 0 to the ceiling.
  void SetFOR_Winst(std::int64_t winst);
  std::int64_t MaximaleJaardotatie() const { return m_maximaleJaardotatie; }

protected:
  void BerekenTotalen() override;

private:
  std::int64_t m_forWinst = 0;
  std::int64_t m_maximaleJaardotatie = 0;
};

}  // namespace zelvo::oltra

#pragma once
// The limited loss set-off in the year the ultimate interest in the company
// changed: when the separate computation applies (the tick box), the profit
// before the moment is entered, the profit after it is the return's
// subtotal less that, and the loss of either part is eliminated from the
// year. The elimination goes to the question while its answer is 0.
#include "plugin/specifications/forms/specificatiebasis.h"

namespace zelvo::oltra {

class TSpecificatieBepVerliesverrOverdrachtsjaar : public TSpecificatieBasis {
public:
  explicit TSpecificatieBepVerliesverrOverdrachtsjaar(ISpecificatieToner* toner);

  enum VeldNr {
    edtWinstVoorTijdstipBelangenwijz,
    edtWinstNaTijdstipBelangenwijz,
    edtTotaal,
    edtEliminatieVerliesBoekjaar
  };
  static constexpr int cbxBeperkVerliesverrOverdrachtsjaar = 0;

  // The subtotal from the return; shown as it is, computed with at the next
  // change (loading always ends with one).
  void SetTussentelling(std::int64_t bedrag) override { ZetBerekend(edtTotaal, bedrag); }
  std::int64_t EliminatieVerliesBoekjaar() const { return Bedrag(edtEliminatieVerliesBoekjaar); }

  void LoadFromXml(const QString& xml) override;
  QString SaveToXml() override;
  // The box is not ticked.
  bool IsLeeg() override { return !Vink(cbxBeperkVerliesverrOverdrachtsjaar); }
  std::int64_t Totaal() override { return EliminatieVerliesBoekjaar(); }
  void PrintToRtf(TRtfBuilder& rtf) override;

protected:
  void BerekenTotalen() override;
};

}  // namespace zelvo::oltra

#pragma once
// The VAT specification: the VAT balance at the end of the book year split
// by the year it relates to (this book year, the previous one, older ones),
// checked against the balance sheet's payable minus receivable. One form
// serves both balance questions; the payable question keeps its text. A debt
// is entered as a positive amount, a claim as a negative one.
#include "plugin/specifications/forms/specificatiebasis.h"

namespace zelvo::oltra {

// The stored text of a split. The consolidation of a fiscal unity writes the
// members' sums through it, so the form reads what it writes.
QString BtwSpecificatieTekst(std::int64_t ditBoekjaar, std::int64_t vorigBoekjaar, std::int64_t oudereBoekjaren);

class TSpecificatieBTW2 : public TSpecificatieBasis {
public:
  explicit TSpecificatieBTW2(ISpecificatieToner* toner);

  enum VeldNr {
    edtOBBoekjaar,
    edtOBBoekjaarMinus1,
    edtOBOudereBoekjaren,
    edtTotaal1,
    edtVorderingBTW,
    edtSchuldBTW,
    edtTotaal2,
  };

  // The balance sheet's receivable and payable at the end of the book year;
  // given before the text is loaded.
  void SetVorderingEB(std::int64_t bedrag);
  void SetSchuldEB(std::int64_t bedrag);
  void SetBtwEindeBoekjaar(std::int64_t vordering, std::int64_t schuld) override;

  void LoadFromXml(const QString& xml) override;
  QString SaveToXml() override;
  bool IsLeeg() override;
  void PrintToRtf(TRtfBuilder& rtf) override;

protected:
  void BerekenTotalen() override;

private:
  void balansGewijzigd();
};

}  // namespace zelvo::oltra

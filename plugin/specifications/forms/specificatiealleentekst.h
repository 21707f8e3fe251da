#pragma once
// Free lines of explanation, one a row, without a total: the optional and
// the required explanation of an amount, and, with its own caption, hint and
// default line, the explanation of a deviating opening capital.
#include "plugin/specifications/forms/specificatietemplate.h"

namespace zelvo::oltra {

class TSpecificatieAlleenTekst : public TSpecificatieTemplate {
public:
  explicit TSpecificatieAlleenTekst(ISpecificatieToner* toner);
  std::int64_t Totaal() override { return 0; }
  void PrintToRtf(TRtfBuilder& rtf) override;

protected:
  void BerekenTotalen() override {}
  QString TotalenToXml() override { return QString(); }
};

class TSpecificatieAfwijkendBeginvermogen : public TSpecificatieAlleenTekst {
public:
  explicit TSpecificatieAfwijkendBeginvermogen(ISpecificatieToner* toner);
  static const QString StandaardRegel;

protected:
  // Shown only: an empty first line proposes "Geen afwijkingen".
  void BijTonen() override;
};

}  // namespace zelvo::oltra

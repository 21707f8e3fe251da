#pragma once
// The fixed table of the 26 currencies a return may be kept in, each with the
// whole-number factor the forms put into their currency-factor field, and the
// check of a typed code.
#include <QString>
#include <QStringList>
#include <optional>

#include "plugin/specifications/core/landcodes.h"

namespace zelvo::specifications {

struct TValutacode {
  QString Voluit;
  QString Code;
  int Factor;
};

const QList<TValutacode>& Valutacodes();
// Upper-cased, compared exactly; -1 for a code not in the table.
int ValutaFactor(const QString& code);
bool IsBestaandeValutacode(const QString& code);
QStringList valutacodeItems();
QString valutacodeBestaatNietTekst(const QString& code);

struct ValutaCheck {
  bool ok = true;
  QString code;                   // the code edit's text afterwards
  std::optional<QString> factor;  // the factor edit's text afterwards, when there is one
};
// The code is the trimmed text; empty is accepted as it is. A known or picked
// code fills an empty factor with its factor; closing the picker empties the
// code and fails.
ValutaCheck ControleerValutacode(const QString& codeText, const std::optional<QString>& factorText,
                                 const CodePicker& picker);

}  // namespace zelvo::specifications

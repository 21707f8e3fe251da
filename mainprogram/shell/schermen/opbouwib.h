#pragma once
// The arithmetic and texts of the tax build-up screen apart from its widgets:
// the box-I tax spread over the four brackets of 2011, worked in exact
// fractions, and the captions that depend on the figures.
#include <QString>
#include <array>

#include "platform/core/currency.h"
#include "platform/core/datetime.h"

namespace zelvo::shell {

// One bracket's row: the income in the bracket and its tax, whole euros. A
// row that no rule fills keeps its initial "0".
struct SchijfRegel {
  bool gevuld = false;
  Currency inkomen;
  Currency belasting;
};

// The four brackets for a box-I income. A person born before 1 January 1946
// has the higher second bound (33,485 instead of 33,436) and the full-bracket
// taxes that go with it.
std::array<SchijfRegel, 4> Schijventabel(Currency inkomen, DateTime geboorteDatum);

// "1,85 %", "10,80 %", "42,00 %", "52,00 %" for brackets 1 to 4.
QString SchijfTariefTekst(int schijf);
// Whole euros with thousands separators ("18.628"); the text of a row that no
// rule filled is "0".
QString HeleEurosTekst(Currency bedrag);
QString SchijfInkomenTekst(const SchijfRegel& regel);
QString SchijfBelastingTekst(const SchijfRegel& regel);

// The caption of box I's subtotal: with a tax credit of box 2 it says so.
QString SubtotaalBox1Tekst(Currency taxCreditBox2);
// "af: Te verrekenen buitenlandse bronbelasting Box III, max " and the box-3 tax.
QString BronbelastingTekst(Currency belastingBox3);
// A Belgian compensation as the screen shows it: the amount in the default
// format (no thousands separators); shown only when it is not zero.
QString CompensatieTekst(Currency bedrag);

}  // namespace zelvo::shell

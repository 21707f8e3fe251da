/*
 * Spreads an income over four tax brackets and turns the figures into texts. Schijventabel
 * compares the income with three bounds and fills the rows it reaches; the text functions then
 * show such a row, with gevuld deciding between an amount and a plain 0.
 */
#include "mainprogram/shell/schermen/opbouwib.h"

#include "mainprogram/engine/base/rational.h"
#include "platform/core/formatsettings.h"

namespace zelvo::shell {

namespace {

constexpr int kGrens1 = 18628;
constexpr int kGrens2 = 33436;
constexpr int kGrens2Ouder = 33485;
constexpr int kGrens3 = 55694;

// Rates in hundredths of a percent: 1,85 %, 10,80 %, 42 %, 52 %.
constexpr int kTarief[4] = {185, 1080, 4200, 5200};

// ⌊bedrag × tarief⌋ in whole euros, from the exact product.
Currency heffing(Currency bedrag, int tarief) {
  // decimal(185, 4) stands for 0,0185, so an income of 10.000 gives 185.
  return (Rational(bedrag) * Rational::decimal(tarief, 4)).afrondenOmlaag();
}

SchijfRegel regel(Currency inkomen, Currency belasting) { return {true, inkomen, belasting}; }

}  // namespace

std::array<SchijfRegel, 4> Schijventabel(Currency inkomen, DateTime geboorteDatum) {
  // An empty birth date counts as born in 1946 or later.
  const bool ouder = !geboorteDatum.isEmpty() && geboorteDatum < DateTime::fromYmd(1946, 1, 1);
  const Currency b1(kGrens1), b2(ouder ? kGrens2Ouder : kGrens2), b3(kGrens3);
  // These are the floored taxes on the full bracket widths: 14808 x 10,80 % = 1599,264 gives 1599,
  // and 14857 x 10,80 % = 1604,556 gives 1604. Change them together with the bounds and rates.
  const Currency vol1(344), vol2(ouder ? 1604 : 1599), vol3(ouder ? 9327 : 9348);

  std::array<SchijfRegel, 4> t{};
  // Row 0 is filled for any income; the others stay unfilled until it passes their lower bound. An
  // income of 40.000 gives 18628/344, 14808/1599 and 6564/2756 and leaves row 3 unfilled. An
  // income equal to a bound stays in the lower bracket.
  t[0] = inkomen > b1 ? regel(b1, vol1) : regel(inkomen, heffing(inkomen, kTarief[0]));
  if (inkomen > b1 && inkomen <= b2) t[1] = regel(inkomen - b1, heffing(inkomen - b1, kTarief[1]));
  if (inkomen > b2) t[1] = regel(b2 - b1, vol2);
  if (inkomen > b2 && inkomen <= b3) t[2] = regel(inkomen - b2, heffing(inkomen - b2, kTarief[2]));
  if (inkomen > b3) t[2] = regel(b3 - b2, vol3);
  if (inkomen > b3) t[3] = regel(inkomen - b3, heffing(inkomen - b3, kTarief[3]));
  return t;
}

QString SchijfTariefTekst(int schijf) {
  // Guards the array index below.
  if (schijf < 1 || schijf > 4) return QString();
  return FormatFloat(QStringLiteral("0.00"), kTarief[schijf - 1] / 100.0L) + QStringLiteral(" %");
}

QString HeleEurosTekst(Currency bedrag) {
  return FormatFloat(QStringLiteral("#,0"), static_cast<long double>(bedrag.wholeEuros()));
}

QString SchijfInkomenTekst(const SchijfRegel& r) { return r.gevuld ? HeleEurosTekst(r.inkomen) : QStringLiteral("0"); }

QString SchijfBelastingTekst(const SchijfRegel& r) {
  return r.gevuld ? HeleEurosTekst(r.belasting) : QStringLiteral("0");
}

QString SubtotaalBox1Tekst(Currency taxCreditBox2) {
  return taxCreditBox2 > Currency() ? QStringLiteral("Subtotaal box I, min. Tax Credit Box 2   ")
                                    : QStringLiteral("Subtotaal box I    ");
}

QString BronbelastingTekst(Currency belastingBox3) {
  // Rounded to whole euros, half to even as the program rounds amounts.
  const Currency heel = Currency::fromEuros(RoundHalfEven(belastingBox3.ext()));
  return QStringLiteral("af: Te verrekenen buitenlandse bronbelasting Box III, max ") + HeleEurosTekst(heel);
}

QString CompensatieTekst(Currency bedrag) { return bedrag.toShortestString(); }

}  // namespace zelvo::shell

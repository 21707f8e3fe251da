/*
 * Fixes the four rate parts once, in the constructor, and derives the credit shares from them on
 * demand by exact division, rounded to four decimals.
 */
#include "mainprogram/engine/base/premiedelen.h"

#include "mainprogram/engine/base/rational.h"

namespace zelvo {

namespace {
const Currency kAwbzTarief = Currency::fromRaw(1215);

Currency share(Currency parts, std::int64_t rateRaw) {
  return (Rational(parts) / Rational(Currency::fromRaw(rateRaw))).naarCurrency();
}
}  // namespace

PremieDelen::PremieDelen(const QString& soortBiljet, double dagenAOW, double dagenAWBZ,
                         bool anwMetAwbz)
    : c_(soortBiljet == QLatin1String("C")) {
  if (c_) {
    aow_ += awbz_;
    belasting_ = Currency();
    if (anwMetAwbz) anw_ += awbz_;
  }
  // Runs after the move above, so for "C" the AWBZ rate carried in the AOW part goes with it.
  if (dagenAOW == 0) {
    aow_ = Currency();
    anw_ = Currency();
  }
  if (dagenAWBZ == 0) awbz_ = Currency();
}

Currency PremieDelen::su() const { return share(som(), 3300); }
Currency PremieDelen::so() const { return share(zonderAOW(), 1510); }

// A "C" return with AOW days but no AWBZ days sums to 30.05 + 1.10 = 31.15, a share of exactly 1.
Currency PremieDelen::suArbeid() const { return c_ ? share(som(), 3115) : su(); }
Currency PremieDelen::soArbeid() const {
  return c_ ? share(zonderAOW() + kAwbzTarief, 1325) : so();
}

}  // namespace zelvo

#pragma once
// The four parts of the first-bracket rate of 33.00 % (tax 1.85, AOW 17.90,
// ANW 1.10, AWBZ 12.15) as they apply to one person, and the share factors
// derived from them, with which a credit is scaled to the premiums the person
// actually owes.
#include <QString>

#include "platform/core/currency.h"

namespace zelvo {

class PremieDelen {
public:
  // Return type "C" (non-resident) moves the AWBZ part into the AOW part and
  // drops the tax part; with `anwMetAwbz` (the general tax credit of someone
  // partly over 65) the ANW part takes the AWBZ part as well. No AOW days
  // remove AOW and ANW, no AWBZ days remove AWBZ.
  PremieDelen(const QString& soortBiljet, double dagenAOW, double dagenAWBZ, bool anwMetAwbz = false);

  Currency belasting() const { return belasting_; }
  Currency aow() const { return aow_; }
  Currency anw() const { return anw_; }
  Currency awbz() const { return awbz_; }
  // Sum of the four parts.
  Currency som() const { return belasting_ + aow_ + anw_ + awbz_; }
  // The parts that still apply from 65: tax, ANW and AWBZ.
  Currency zonderAOW() const { return belasting_ + anw_ + awbz_; }

  // Share under 65, som / 0.3300, and from 65, zonderAOW / 0.1510, each
  // stored at four decimals.
  Currency su() const;
  Currency so() const;
  // The labour credits measure a non-resident against 31.15 % and 13.25 %:
  // som / 0.3115 and (zonderAOW + 0.1215) / 0.1325.
  Currency suArbeid() const;
  Currency soArbeid() const;

  bool isNietIngezetene() const { return c_; }

private:
  Currency belasting_ = Currency::fromRaw(185);
  Currency aow_ = Currency::fromRaw(1790);
  Currency anw_ = Currency::fromRaw(110);
  Currency awbz_ = Currency::fromRaw(1215);
  bool c_ = false;
};

}  // namespace zelvo

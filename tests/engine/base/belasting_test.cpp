#include <gtest/gtest.h>

#include "qt_printers.h"

#include "mainprogram/engine/base/rates.h"

using namespace zelvo;

namespace {
Currency eur(std::int64_t e) { return Currency::fromEuros(e); }
DateTime d(int y, int m, int dd) { return DateTime::fromYmd(y, m, dd); }

TBelasting inkomen(Currency i, DateTime geboren) {
  TBelasting t;
  t.Inkomen = i;
  t.GeboorteDatum = geboren;
  t.NLBelastingplichtig = "J";
  return t;
}
}  // namespace

TEST(AOWFractie, SplitAroundThe65thBirthday) {
  struct Case { DateTime geboren; std::int64_t voor, vanaf; } cases[] = {
      {d(1946, 3, 15), 1667, 8333},   // 64; (3-1)/12 = 0.16666... -> 0.1667
      {d(1946, 1, 1), 0, 10000},      // 65 on the reference date itself
      {d(1946, 2, 1), 833, 9167},     // 1/12
      {d(1946, 1, 2), 0, 10000},      // 64, born in January: 0/12
      {d(1946, 7, 15), 5000, 5000},   // 6/12
      {d(1946, 12, 31), 9167, 833},   // 11/12
      {d(1947, 1, 1), 10000, 0},      // 64 on 01-01-2011, born on 1 January: under 65 all year
      {d(1945, 12, 31), 0, 10000},    // 65
      {d(1980, 6, 15), 10000, 0},
  };
  for (const Case& c : cases) {
    const AOWFracties f = AOWFractie(c.geboren);
    EXPECT_EQ(f.Voor.raw(), c.voor) << c.geboren.toText().toStdString();
    EXPECT_EQ(f.Vanaf.raw(), c.vanaf) << c.geboren.toText().toStdString();
  }
}

TEST(PremieGrondslag, SmallestOfTheBounds) {
  struct Case { double dagen; Currency correctie, vrijstelling, premieInkomen; std::int64_t expected; } cases[] = {
      {360, 0, 0, 20000, 20000},      // income below the bound
      {360, 0, 0, 40000, 33436},      // capped at the bound
      {360, 5000, 0, 20000, 15000},   // correction off the income
      {360, 0, 3000, 20000, 17000},   // exemption off the base
      {360, 25000, 0, 20000, 0},      // correction above the income: not below 0
      {360, 0, 25000, 20000, 0},      // exemption above the income
      {0, 0, 0, 20000, 0},
      {287, 0, 0, 40000, 26655},      // bound 287/360 x 33,436 = 26,655.92; income part 31,888.88
      {210, 0, 0, 27000, 15750},      // 210/360 x 27,000 = 15,750 exactly (no 15,749)
  };
  for (const Case& c : cases)
    EXPECT_EQ(PremieGrondslag(c.dagen, 33436, c.correctie, c.vrijstelling, c.premieInkomen),
              eur(c.expected))
        << c.dagen << " " << c.premieInkomen.toPlainString().toStdString();
}

TEST(BerekenBelasting, BracketBounds) {
  const DateTime jong = d(1970, 5, 5), oud = d(1945, 12, 31), grens = d(1946, 1, 1);
  struct Case { DateTime geboren; Currency i; std::int64_t expected; } cases[] = {
      {jong, 0, 0},
      {jong, -500, 0},
      {jong, 18627, 344},     // 1.85 % x 18,627 = 344.5995
      {jong, 18628, 344},     // 344.618
      {jong, 18629, 344},     // 344 + 10.8 % x 1 = 344.108
      {jong, 18638, 345},     // 344 + 1.08
      {jong, 33435, 1943},    // 344 + 10.8 % x 14,807 = 344 + 1,599.156
      {jong, 33436, 1943},    // 344 + 1,599.264
      {jong, 33437, 1943},    // 344 + 1,599 + 42 % x 1 = 0.42
      {jong, 33439, 1944},    // 344 + 1,599 + 1.26
      {jong, 55693, 11290},   // 1,943 + 42 % x 22,257 = 9,347.94
      {jong, 55694, 11291},   // 1,943 + 9,348.36
      {jong, 55695, 11291},   // 344 + 1,599 + 9,348 + 0.52
      {jong, 55696, 11292},   // + 1.04
      {jong, 100000, 34330},  // 11,291 + 52 % x 44,306 = 23,039.12
      // Born before 1946: bound 33,485, 1,604 and 9,327.
      {oud, 33485, 1948},     // 344 + 10.8 % x 14,857 = 344 + 1,604.556
      {oud, 33486, 1948},     // 344 + 1,604 + 0.42
      {oud, 33488, 1949},     // + 1.26
      {oud, 55694, 11275},    // 344 + 1,604 + 42 % x 22,209 = 9,327.78
      {oud, 55696, 11276},    // 344 + 1,604 + 9,327 + 1.04
      {grens, 33485, 1963},   // born 01-01-1946: 344 + 1,599 + 42 % x 49 = 20.58
  };
  for (const Case& c : cases)
    EXPECT_EQ(BerekenBelasting(inkomen(c.i, c.geboren)).Belasting, eur(c.expected))
        << c.geboren.toText().toStdString() << " " << c.i.toPlainString().toStdString();

  TBelasting geenNL = inkomen(50000, jong);
  geenNL.NLBelastingplichtig = "N";
  EXPECT_EQ(BerekenBelasting(geenNL).Belasting, eur(0));
}

TEST(BerekenBelasting, PremiumsAndTheirBases) {
  struct Case {
    const char* biljet; DateTime geboren; int dagenAOW, dagenAWBZ; Currency premieInkomen;
    std::int64_t aow, awbz, premie;
  } cases[] = {
      // Full year: both bases 33,436; 33,436 x (17.9 % + 1.1 % + 12.15 %) = 10,415.314
      {"", d(1970, 5, 5), 360, 360, 40000, 33436, 33436, 10415},
      // No AWBZ days: 33,436 x 19 % = 6,352.84
      {"", d(1970, 5, 5), 360, 0, 40000, 33436, 0, 6352},
      // Half a year: 180/360 x 33,436 = 16,718; 16,718 x 31.15 % = 5,207.657
      {"", d(1970, 5, 5), 180, 180, 40000, 16718, 16718, 5207},
      // Non-resident: 33,436 x (17.9 % + 13.25 %) = 10,415.314; the AWBZ base is not used.
      {"C", d(1970, 5, 5), 360, 0, 40000, 33436, 0, 10415},
      // 64 and born in March: AOW 33,436 x 17.9 % x 0.1667 = 997.7068 plus
      // 33,436 x 13.25 % = 4,430.27: 5,427.98
      {"", d(1946, 3, 15), 360, 360, 40000, 33436, 33436, 5427},
      // 65 all year, born before 1946 (bound 33,485): no AOW premium;
      // 33,485 x (1.1 % + 12.15 %) = 4,436.7625
      {"", d(1940, 3, 15), 360, 360, 40000, 33485, 33485, 4436},
  };
  for (const Case& c : cases) {
    TBelasting t = inkomen(30000, c.geboren);
    t.SoortBiljet = c.biljet;
    t.DagenAOW = c.dagenAOW;
    t.DagenAWBZ = c.dagenAWBZ;
    t.PremieInkomen = c.premieInkomen;
    const BelastingResultaat r = BerekenBelasting(t);
    EXPECT_EQ(r.AOWGrondslag, eur(c.aow)) << c.biljet << c.dagenAOW;
    EXPECT_EQ(r.AWBZGrondslag, eur(c.awbz)) << c.biljet << c.dagenAOW;
    EXPECT_EQ(r.Premie, eur(c.premie)) << c.biljet << c.dagenAOW;
  }
}

TEST(LeeftijdPerPeildatum, AgeOnTheFirstOfJanuary) {
  EXPECT_EQ(LeeftijdPerPeildatum(DateTime()), -1);
  EXPECT_EQ(LeeftijdPerPeildatum(d(1946, 1, 1)), 64);   // the birthday itself does not count yet
  EXPECT_EQ(LeeftijdPerPeildatum(d(1945, 12, 31)), 65);
  EXPECT_EQ(LeeftijdPerPeildatum(d(2005, 1, 1)), 5);
}

// Expected figures are worked from the credit rules by hand. Shares used
// below: with every premium part su = 0.33/0.33 = 1 and so = 0.151/0.151 = 1;
// without premium days su = 0.0185/0.33 = 0.0561; without AWBZ days
// su = 0.2085/0.33 = 0.6318; "C" without AWBZ days su = 0.3115/0.33 = 0.9439
// (0.3115/0.3115 = 1 in the labour credits). Born 15-03-1946: 0.1667 / 0.8333.
#include <gtest/gtest.h>

#include "qt_printers.h"

#include "mainprogram/engine/base/rates.h"

using namespace zelvo;

namespace {
Currency eur(std::int64_t e) { return Currency::fromEuros(e); }
DateTime d(int y, int m, int dd) { return DateTime::fromYmd(y, m, dd); }

THeffing heffing(const char* sleutel, DateTime geboren, double aow = 360, double awbz = 360,
                 const char* biljet = "") {
  THeffing h;
  h.Sleutel = sleutel;
  h.GeboorteDatum = geboren;
  h.DagenAOW = aow;
  h.DagenAWBZ = awbz;
  h.SoortBiljet = biljet;
  return h;
}

TArbKorting arbeid(Currency inkomen, DateTime geboren, double aow = 360, double awbz = 360,
                   const char* biljet = "") {
  TArbKorting k;
  k.Inkomen = inkomen;
  k.GeboorteDatum = geboren;
  k.DagenAOW = aow;
  k.DagenAWBZ = awbz;
  k.SoortBiljet = biljet;
  return k;
}

DateTime jong() { return d(1970, 5, 5); }
DateTime oud() { return d(1940, 6, 1); }
DateTime in2011() { return d(1946, 3, 15); }  // turns 65 in March

#define EXPECT_KORTING(r, totaal, deel)                      \
  do {                                                       \
    const KortingResultaat r_ = (r);                         \
    EXPECT_EQ(r_.Totaal, eur(totaal)) << "total";            \
    EXPECT_EQ(r_.Belastingdeel, eur(deel)) << "tax part";    \
  } while (0)
}  // namespace

TEST(BerekenHeffingskorting, KeysSharesAndCaps) {
  struct Case { const char* name; THeffing h; std::int64_t totaal, deel; } cases[] = {
      {"AlgHK full year", heffing("AlgHK", jong()), 1987, 112},
      // No premium days: 1,987 x 0.0561 = 111.47; the fixed tax part stays.
      {"AlgHK no days", heffing("AlgHK", jong(), 0, 0), 111, 112},
      {"AlgHK no AWBZ", heffing("AlgHK", jong(), 360, 0), 1255, 112},  // 1,987 x 0.6318 = 1,255.39
      {"AlgHK 65+", heffing("AlgHK", oud()), 910, 112},
      // 0.1667 x 1,987 = 331.23 down + 0.8333 x 910 = 758.30 up
      {"AlgHK turning 65", heffing("AlgHK", in2011()), 331 + 759, 112},
      {"CombiKinderHK", heffing("CombiKinderHK", jong()), 1871, 105},
      {"AlleenstOuderHK 65+", heffing("AlleenstOuderHK", oud()), 427, 53},
      {"WajongHK 65+", heffing("WajongHK", oud()), 0, 40},
      {"AanvCombiKinderHK", heffing("AanvCombiKinderHK", jong()), 0, 0},
      {"unknown key", heffing("KinderHK", jong()), 0, 0},
      // Elderly credits: the maximum from 65 times so, without the fraction.
      {"OuderenHK", heffing("OuderenHK", oud()), 739, 91},
      {"OuderenHK turning 65", heffing("OuderenHK", in2011()), 739, 91},
      {"OuderenHK no AWBZ", heffing("OuderenHK", oud(), 360, 0), 145, 91},  // 739 x 0.0295/0.151 (0.1954) = 144.40 up
      {"AanvSeniorHK", heffing("AanvSeniorHK", oud()), 421, 52},
      // "C" under 65: 1,987 x 0.9439 = 1,875.53
      {"C no AWBZ", heffing("AlgHK", jong(), 360, 0, "C"), 1875, 112},
      // "C" with every part: su = 0.433/0.33 = 1.3121, 2,607 capped at 1,987
      {"C capped", heffing("AlgHK", jong(), 360, 360, "C"), 1987, 112},
      // "C" from 65: ANW takes the AWBZ part, so = 0.1325/0.151 = 0.8775; 910 x 0.8775 = 798.53 up
      {"C 65+ ANW rule", heffing("AlgHK", oud(), 360, 0, "C"), 799, 112},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_KORTING(BerekenHeffingskorting(c.h), c.totaal, c.deel);
  }
}

TEST(BerekenAlgHKPartner, LimitedToThePartnersTax) {
  const DateTime grens = d(1972, 1, 1);
  struct Case { const char* name; THeffing h; bool vrij; Currency a; std::int64_t totaal, deel; } cases[] = {
      {"recomputed on 1,590", heffing("AlgHK", grens), false, 1000, 1590, 90},
      {"a at 1,590", heffing("AlgHK", grens), false, 1590, 1590, 90},
      {"a above 1,590", heffing("AlgHK", grens), false, 1591, 1591, 112},
      {"a 1,700", heffing("AlgHK", grens), false, 1700, 1700, 112},
      {"a equals the credit", heffing("AlgHK", grens), false, 1987, 1987, 112},
      {"a above the credit", heffing("AlgHK", grens), false, 2500, 1987, 112},
      {"born before 1972", heffing("AlgHK", d(1971, 12, 31)), false, 1000, 1987, 112},
      {"no limit", heffing("AlgHK", jong()), true, 1000, 1987, 112},
      {"other key", heffing("CombiKinderHK", grens), false, 1000, 0, 0},
      // no AWBZ days: 1,987 x 0.6318 = 1,255 > 500, recomputed 1,590 x 0.6318 = 1,004.56
      {"recomputed with a share", heffing("AlgHK", grens, 360, 0), false, 500, 1004, 90},
      // "C" from 65 without the ANW rule: so = 0.011/0.151 = 0.0728; 910 x 0.0728 = 66.25 up
      {"C 65+", heffing("AlgHK", oud(), 360, 0, "C"), false, 0, 67, 112},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_KORTING(BerekenAlgHKPartner(c.h, c.vrij, c.a), c.totaal, c.deel);
  }
}

TEST(BerekenCombiKorting, BaseIncreaseAndMaximum) {
  struct Case { const char* name; THeffing h; Currency w; std::int64_t totaal, deel; } cases[] = {
      // base 780; tax part 780 x 1.85/33 = 43.73
      {"at 4,734", heffing("", jong()), 4734, 780, 43},
      {"below 4,734", heffing("", jong()), 4000, 780, 43},  // increase -27.89 up to -28, not below 0
      // 780 + (15,266 x 3.8 % = 580.108 up 581) = 1,361; 1,361 x 1.85/33 = 76.30
      {"20,000", heffing("", jong()), 20000, 1361, 76},
      // 780 + 1,151 = 1,931 capped at 1,871; 1,871 x 1.85/33 = 104.89
      {"capped", heffing("", jong()), 35000, 1871, 104},
      // from 65: 358 + (15,266 x 1.74 % = 265.63 up 266) = 624; 624 x 1.85/15.10 = 76.45
      {"65+", heffing("", oud()), 20000, 624, 76},
      // 64 on 01-01-2011 by the day after, but 65 on the day: wholly from 65
      {"born 01-01-1946", heffing("", d(1946, 1, 1)), 20000, 624, 76},
      // turning 65: under (131 + 97 = 228, max 312), from (299 + 222 = 521, max 715);
      // tax part 228 x 1.85/33 + 521 x 1.85/15.10 = 12.78 + 63.83
      {"turning 65", heffing("", in2011()), 20000, 749, 76},
      // No premium days: 44 + (580.108 x 0.0561 = 32.54 up 33) = 77; tax part
      // 77 x 0.0185 / 0.0185 is exactly 77 and must not come out as 76.
      {"no days", heffing("", jong(), 0, 0), 20000, 77, 77},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_KORTING(BerekenCombiKorting(c.h, c.w), c.totaal, c.deel);
  }
}

TEST(BerekenArbeidskorting, PhasesReductionAndTaxPart) {
  struct Case { const char* name; TArbKorting k; std::int64_t totaal, deel; } cases[] = {
      {"no income", arbeid(0, jong()), 0, 0},
      // 1.716 % x 9,000 = 154.44 up; phase 2 negative: 0; 155 x 1.85/33 = 8.69
      {"below 9,209", arbeid(9000, jong()), 155, 8},
      {"phase-1 cap", arbeid(9209, jong()), 158, 8},  // 158.03 up 159, capped at 158
      // 158 + (12.152 % x 10,791 = 1,311.32 up 1,312); 1,470 x 1.85/33 = 82.41
      {"20,000", arbeid(20000, jong()), 1470, 82},
      {"maximum", arbeid(30000, jong()), 1574, 88},  // 1,574 x 1.85/33 = 88.24
      {"at 44,126", arbeid(44126, jong()), 1574, 88},
      {"reduced by 1", arbeid(44206, jong()), 1573, 88},  // 1.25 % x 80 = 1
      {"reduced by 77", arbeid(50286, jong()), 1497, 83},  // 1.25 % x 6,160 = 77
      {"reduction capped", arbeid(60000, jong()), 1497, 83},  // 198.4 capped at 77
      // from 65: 73 + (8.656 % x 10,791 = 934.07 up 935) = 1,008; tax part
      // 1,008 x 0.0185 / (0.0185 + 0.011 + 0.1215 + 0.1215) = 68.43
      {"65+", arbeid(20000, oud()), 1008, 68},
      {"65+ reduced", arbeid(60000, oud()), 1048, 71},  // 1,082 - 34; 1,048 x 0.0185/0.2725 = 71.15
      // No premium days: cap 9, phase 1 capped at 9, phase 2 1,311.32 x 0.0561 = 73.57 up 74;
      // tax part 83 x 0.0185 / 0.0185 = 83
      {"no days", arbeid(20000, jong(), 0, 0), 83, 83},
      // Turning 65: under 27 + 341 = 368 (max 394), from 61 + 779 = 840 (max 902);
      // tax part 368 x 0.0185/0.33 + 840 x 0.0185/0.2725 = 20.63 + 57.03
      {"turning 65", arbeid(20000, in2011()), 1208, 77},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_KORTING(BerekenArbeidskorting(c.k), c.totaal, c.deel);
  }
}

TEST(BerekenArbeidskorting, AgeBandsByTheDayAfterTheBirthday) {
  struct Case { DateTime geboren; std::int64_t bij15000, bij40000; } cases[] = {
      // 15,000: 158 + rate x 5,791 rounded up; 40,000: the band's maximum.
      {d(1954, 6, 15), 862, 1574},   // 56: 12.152 % x 5,791 = 703.72
      {d(1954, 1, 1), 862, 1574},    // 57 on 01-01-2011, but that birthday does not count yet
      {d(1953, 12, 31), 993, 1838},  // 57: 14.418 % x 5,791 = 834.95
      {d(1951, 6, 15), 993, 1838},   // 59
      {d(1950, 6, 15), 1124, 2100},  // 60: 16.667 % x 5,791 = 965.19
      {d(1949, 6, 15), 1124, 2100},  // 61
      {d(1948, 6, 15), 1254, 2362},  // 62: 18.915 % x 5,791 = 1,095.37
      {d(1947, 6, 15), 1254, 2362},  // 63
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.geboren.toText().toStdString());
    EXPECT_EQ(BerekenArbeidskorting(arbeid(15000, c.geboren)).Totaal, eur(c.bij15000));
    EXPECT_EQ(BerekenArbeidskorting(arbeid(40000, c.geboren)).Totaal, eur(c.bij40000));
  }
}

TEST(BerekenArbeidskorting, MinimumAndNonResident) {
  TArbKorting k = arbeid(20000, jong());  // parts 1,470, tax part 82
  k.Minimum = 1500;
  EXPECT_KORTING(BerekenArbeidskorting(k), 1500, 82);
  k.Minimum = 2000;  // not above the capped maxima (1,574)
  EXPECT_KORTING(BerekenArbeidskorting(k), 1574, 82);

  // "C" without AWBZ days: su = 0.3115/0.3115 = 1, parts 1,470; tax part
  // 1,470 x 0.0185 / 0.3115 = 87.30, taken off the total: 1,383.
  TArbKorting c = arbeid(20000, jong(), 360, 0, "C");
  EXPECT_KORTING(BerekenArbeidskorting(c), 1383, 87);
  // Raised to the employer's 1,500: tax part 87 / 1,470 x 1,500 = 88.78; 1,500 - 88.
  c.Minimum = 1500;
  EXPECT_KORTING(BerekenArbeidskorting(c), 1412, 88);
  // No income but a minimum: nothing to scale by, so the tax part stays 0.
  TArbKorting leeg = arbeid(0, jong(), 360, 0, "C");
  leeg.Minimum = 500;
  EXPECT_KORTING(BerekenArbeidskorting(leeg), 500, 0);
}

TEST(BerekenPercentageKorting, RatesMaximaAndTaxPart) {
  auto soort = [](TArbKorting k, const char* s, const char* b90 = "") {
    k.Soort = s;
    k.Buitenland90 = b90;
    return k;
  };
  struct Case { const char* name; TArbKorting k; std::int64_t totaal, deel; } cases[] = {
      {"default", arbeid(10000, jong()), 430, 0},          // 4.3 % x 10,000
      {"default capped", arbeid(40000, jong()), 1523, 0},  // 1,720 capped at 1,523
      {"just above the cap", arbeid(35419, jong()), 1523, 0},  // 1,523.02 up 1,524
      {"65+", arbeid(10000, oud()), 197, 0},               // 1.969 % x 10,000 = 196.9 up
      // 4.3 % x 10,000 x 0.1667 = 71.68 up; 1.969 % x 10,000 x 0.8333 = 164.08 up
      {"turning 65", arbeid(10000, in2011()), 72 + 165, 0},
      {"Maatschap", soort(arbeid(10000, jong()), "Maatschap"), 100, 0},
      {"Durf", soort(arbeid(Currency::fromRaw(123456700), jong()), "Durf"), 124, 0},  // 123.4567 up
      // 90 % abroad: tax part 430 x 1.85/33 = 24.11 down, taken off the total
      {"Buitenland90", soort(arbeid(10000, jong()), "", "J"), 406, 24},
      // "C" without AWBZ days: su 0.9439; 430 x 0.9439 = 405.88 up 406; tax part
      // 406 x 0.0185/0.3115 = 24.11 rounded up, the total unchanged
      {"C", arbeid(10000, jong(), 360, 0, "C"), 406, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_KORTING(BerekenPercentageKorting(c.k), c.totaal, c.deel);
  }
}

TEST(BerekenDoorwerkbonus, AgeRatesAndCap) {
  struct Case { const char* name; THeffing h; Currency w; std::int64_t totaal, deel; } cases[] = {
      {"60", heffing("", d(1950, 6, 15)), 60000, 0, 0},
      {"born 01-01-1950: still 60", heffing("", d(1950, 1, 1)), 20000, 0, 0},
      // 61: 5 % x 10,791 = 539.55 up 540; 540 x 1.85/33 = 30.27
      {"61", heffing("", d(1949, 12, 31)), 20000, 540, 30},
      {"62", heffing("", d(1948, 6, 15)), 20000, 756, 42},  // 755.37 up; 756 x 1.85/33 = 42.38
      // 63: excess capped at 47,071, 10 % = 4,707.1 up 4,708; 4,708 x 1.85/33 = 263.93
      {"63 capped", heffing("", d(1947, 6, 15)), 60000, 4708, 263},
      {"63 at 9,209", heffing("", d(1947, 6, 15)), 9209, 0, 0},
      {"63 at 9,210", heffing("", d(1947, 6, 15)), 9210, 1, 0},  // 0.1 up
      {"64", heffing("", d(1946, 6, 15)), 20000, 216, 12},  // 2 % = 215.82 up; 216 x 1.85/33 = 12.11
      {"65", heffing("", d(1945, 6, 15)), 20000, 216, 26},  // 216 x 1.85/15.10 = 26.46
      {"over 65", heffing("", oud()), 20000, 108, 13},        // 1 % = 107.91 up; 108 x 1.85/15.10 = 13.23
      {"no days", heffing("", d(1947, 6, 15), 0, 0), 60000, 265, 263},  // 4,708 x 0.0561 = 264.12 up
      {"no AWBZ", heffing("", d(1947, 6, 15), 360, 0), 60000, 2975, 263},  // 4,708 x 0.6318 = 2,974.51 up
      // "C" measures against 31.15 %: su = 0.3115/0.3115 = 1
      {"C no AWBZ", heffing("", d(1947, 6, 15), 360, 0, "C"), 60000, 4708, 263},
      // from 65: so = 0.0295/0.151 = 0.1954 -> 108 x 0.1954 = 21.10 up; for "C"
      // (0.011 + 0.1215)/0.1325 = 1
      {"65+ no AWBZ", heffing("", oud(), 360, 0), 20000, 22, 13},
      {"C 65+ no AWBZ", heffing("", oud(), 360, 0, "C"), 20000, 108, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_KORTING(BerekenDoorwerkbonus(c.h, c.w), c.totaal, c.deel);
  }
}

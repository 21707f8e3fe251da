/*
 * Checks the threshold functions, which turn an amount into a threshold in whole euros, rounded
 * down. The cases sit on both sides of the limits where a rate or a minimum changes, because a
 * wrong comparison shows only there.
 */
#include <gtest/gtest.h>

#include "qt_printers.h"

#include "mainprogram/engine/base/rates.h"

using namespace zelvo;

namespace {
Currency eur(std::int64_t e) { return Currency::fromEuros(e); }
Currency raw(std::int64_t r) { return Currency::fromRaw(r); }
}  // namespace

TEST(Drempels, Gezinshulp) {
  // The rate of a bracket applies to the whole amount, so the threshold jumps at a limit: 45,122
  // gives 451 and one euro more gives 902.
  struct Case { std::int64_t i, expected; } cases[] = {
      {30081, 0},
      {30082, 300},       // 1 % of 30,082 = 300.82
      {45122, 451},       // 451.22
      {45123, 902},       // 2 % = 902.46
      {60158, 1203},      // 1,203.16
      {60159, 1804},      // 3 % = 1,804.77
      {99999999, 2999999},  // 2,999,999.97
      {100000000, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(DrempelGezinshulp(c.i), eur(c.expected)) << c.i;
}

TEST(Drempels, Ziektekosten) {
  // Crossing the first limit lowers the threshold: N at 7,332 gives 122, not 1.65 % = 120.978, and
  // one euro more gives 120. J drops likewise from 244 to 241.
  struct Case { const char* flag; Currency i; std::int64_t expected; } cases[] = {
      {"N", 7332, 122},
      {"N", 7333, 120},     // 1.65 % x 7,333 = 120.9945
      {"J", 14664, 244},
      {"J", 14665, 241},    // 241.9725
      {"N", 14000, 231},    // single above 7,332: 1.65 % = 231
      {"N", 38955, 642},    // 642.7575
      {"N", 38956, 642},    // 642 + 5.75 % x 1 = 642.0575
      {"N", 40000, 702},    // 642 + 5.75 % x 1,045 = 702.0875
      {"J", 40000, 702},
      {"X", 40000, 660},    // another flag keeps 1.65 %: 660
      {"X", 5000, 82},      // 82.5
      {"X", -1000, 0},      // -16.5 becomes 0
      // 1.65 % x 6,060.6031 = 99.99995115: stored half to even at four
      // decimals it is 100.0000, so the threshold is 100, not 99.
      {"X", raw(60606031), 100},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DrempelZiektekosten(c.flag, c.i), eur(c.expected)) << c.flag << " " << c.i.toPlainString().toStdString();
}

TEST(Drempels, GiftenEnMonumenten) {
  // One percent with a minimum of 60: on 100 it would be 1, yet 60 is expected. The two meet at
  // 6,000.
  EXPECT_EQ(DrempelGiften(6000), eur(60));
  EXPECT_EQ(DrempelGiften(100), eur(60));
  EXPECT_EQ(DrempelGiften(6001), eur(60));   // 60.01
  EXPECT_EQ(DrempelGiften(7250), eur(72));   // 72.50

  EXPECT_EQ(DrempelMonumentWoning(1), eur(0));
  EXPECT_EQ(DrempelMonumentWoning(raw(10001)), eur(0));  // 0.8 % x 1.0001 = 0.008
  EXPECT_EQ(DrempelMonumentWoning(300000), eur(2400));
  EXPECT_EQ(DrempelMonumentWoning(123456), eur(987));    // 987.648

  // Four percent, without a minimum like the 60 above; -5,000 would give -200 and is held at 0.
  EXPECT_EQ(DrempelMonumentBox3(100000), eur(4000));
  EXPECT_EQ(DrempelMonumentBox3(12345), eur(493));       // 493.8
  EXPECT_EQ(DrempelMonumentBox3(-5000), eur(0));
}

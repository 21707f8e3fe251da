/*
 * Pins down how Rational rounds to whole euros and to four decimals, and what it gives once a
 * value no longer fits its exact form. Raw amounts count ten-thousandths, so 833 stands for
 * 0.0833.
 */
#include <gtest/gtest.h>

#include "qt_printers.h"

#include "mainprogram/engine/base/rational.h"

using namespace zelvo;

TEST(Rational, RoundingDirections) {
  // Down means towards zero and up means away from it: -2.1 gives -2 and -3, where floor and
  // ceiling would give -3 and -2.
  struct Case { Rational x; std::int64_t omlaag, omhoog; } cases[] = {
      {Rational::ratio(21, 10), 2, 3},
      {Rational::ratio(-21, 10), -2, -3},
      {Rational::ratio(29, 10), 2, 3},
      {Rational(5), 5, 5},  // already whole
      {Rational::ratio(-5, 1), -5, -5},
      // 210/360 x 27,000 is exactly 15,750; in binary floating point the
      // quotient first gives 15,749.99..., which would round down to 15,749.
      {Rational(210) / Rational(360) * Rational(27000), 15750, 15750},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.x.afrondenOmlaag(), Currency::fromEuros(c.omlaag)) << double(c.x.approx());
    EXPECT_EQ(c.x.afrondenOmhoog(), Currency::fromEuros(c.omhoog)) << double(c.x.approx());
  }
}

TEST(Rational, StoredAtFourDecimalsHalfToEven) {
  struct Case { Rational x; std::int64_t raw; } cases[] = {
      {Rational::ratio(1, 12), 833},          // 0.08333...
      {Rational::ratio(2, 12), 1667},         // 0.16666...
      {Rational::decimal(5, 5), 0},           // 0.00005: tie, to even 0.0000
      {Rational::decimal(15, 5), 2},          // 0.00015: tie, to even 0.0002
      {Rational::decimal(-15, 5), -2},
      {Rational::decimal(25, 5), 2},          // 0.00025: tie, to even 0.0002
      {Rational(Currency::fromRaw(3115)) / Rational(Currency::fromRaw(3300)), 9439},
  };
  for (const Case& c : cases) EXPECT_EQ(c.x.naarCurrency().raw(), c.raw) << double(c.x.approx());
}

TEST(Rational, OutgrowingTheExactFormCarriesOnApproximately) {
  Rational x(1);
  long double expected = 1;
  // 7 and 11 share no factor, so nothing cancels: the denominator grows to 11^40, about 4.5e41,
  // more than 128 bits can hold.
  for (int i = 0; i < 40; ++i) {
    x = x * Rational::ratio(7, 11);
    expected *= 7.0L / 11.0L;
  }
  // The power is about 1.4e-8; scaled up it is about 14.07, which leaves a whole part of 14 for
  // the rounding check.
  x = x * Rational(1000000000);
  EXPECT_NEAR(double(x.approx()), double(expected * 1e9L), 1e-3);
  EXPECT_EQ(x.afrondenOmlaag(), Currency::fromEuros(std::int64_t(expected * 1e9L)));
  // A zero divisor gives zero, so a caller gets no error to notice.
  EXPECT_EQ(Rational(5) / Rational(0), Rational(0));
}

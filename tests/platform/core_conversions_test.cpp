// Conversions of outside text and floating values into amounts, whole numbers
// and dates: out of range is refused with a message, never undefined.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/currency.h"
#include "platform/core/datetime.h"
#include "platform/core/formatsettings.h"

using namespace zelvo;

namespace {
constexpr long double kInf = std::numeric_limits<long double>::infinity();
// A comparison with NaN is false, so a range check that only asks "too small or too large?" would
// let it through.
constexpr long double kNan = std::numeric_limits<long double>::quiet_NaN();
}  // namespace

// The raw value counts ten-thousandths: "1,5" is 15000. The largest amount is therefore INT64_MAX
// / 10000, or 922.337.203.685.477,5807, and one step more must be refused, not wrapped round.
// Points may group the thousands.
TEST(Conversions, AmountTextTakesOnlyAsciiDigitsAndStaysInRange) {
  const struct {
    const char* text;
    bool ok;
    std::int64_t raw;
  } cases[] = {
      {"1,5", true, 15000},
      {"922.337.203.685.477,5807", true, INT64_MAX},
      {"-922337203685477,5807", true, -INT64_MAX},
      {"922337203685478", false, 0},   // one euro beyond the range
      {"922.337.203.685.477,5808", false, 0},  // one ten-thousandth beyond it
      {"\xef\xbc\x91,\xef\xbc\x95", false, 0},  // full-width digits
      {"1,\xd9\xa5", false, 0},        // an Arabic-Indic five as decimal
      {"\xd9\xa1\xd9\xa2", false, 0},
      {"1e5", false, 0},
      {"1,5,", false, 0},
      {"--1", false, 0},
  };
  for (const auto& c : cases) {
    Currency out = Currency::fromRaw(-1);
    EXPECT_EQ(Currency::tryParse(QString::fromUtf8(c.text), out), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(out.raw(), c.raw) << c.text;
    }
  }
}

TEST(Conversions, AmountsBeyondTheRangeAreErrorsNotOverflow) {
  EXPECT_EQ(Currency::fromEuros(Currency::MaxEuros).wholeEuros(), Currency::MaxEuros);
  // The two neighbours of the limits come first. INT64_MIN is there because it has no positive
  // counterpart: a check that takes the absolute value first would itself overflow.
  for (std::int64_t euros : {Currency::MaxEuros + 1, -Currency::MaxEuros - 1, INT64_MAX, INT64_MIN}) {
    EXPECT_FALSE(Currency::tryFromEuros(euros)) << euros;
    EXPECT_THROW(Currency::fromEuros(euros), RangeError) << euros;
  }
  // 1e15 euros would be 1e19 ten-thousandths, above the 9.22e18 that 64 bits can hold.
  for (long double v : {1e15L, -1e15L, 1e300L, kInf, -kInf, kNan}) {
    EXPECT_FALSE(Currency::tryFromExtended(v)) << (double)v;
    try {
      Currency::fromExtended(v);
      // Reached only when fromExtended returns without throwing.
      ADD_FAILURE() << (double)v;
    } catch (const RangeError& e) {
      EXPECT_TRUE(e.message().startsWith("Het bedrag ")) << e.message().toStdString();
    }
  }
  // Near 9e11 neighbouring doubles lie about 0.00012 apart, more than one ten-thousandth, so a
  // detour through double could change the last decimal.
  EXPECT_EQ(Currency::fromExtended(900000000000.1234L).raw(), 9000000000001234);
}

TEST(Conversions, RoundingRefusesFiguresBeyondSixtyFourBits) {
  // 9.3e18 lies just above the 64-bit limit of about 9.22e18, so a generous margin in the check
  // would show here.
  for (long double v : {1e19L, -1e19L, 9.3e18L, kInf, -kInf, kNan}) {
    EXPECT_THROW(AfrondenOmlaag(v), RangeError) << (double)v;
    EXPECT_THROW(AfrondenOmhoog(v), RangeError) << (double)v;
    EXPECT_THROW(RoundHalfEven(v), RangeError) << (double)v;
    EXPECT_FALSE(toInt64(v)) << (double)v;
  }
  EXPECT_EQ(toInt64(-9223372036854775808.0L), INT64_MIN);
  // Needs a long double with a mantissa of at least 63 bits; in a narrower one this literal
  // becomes 2^63, which no longer fits.
  EXPECT_EQ(toInt64(9223372036854775807.0L), INT64_MAX);
  // The fraction is cut off toward zero, not rounded down to -3.
  EXPECT_EQ(toInt64(-2.9L), -2);
}

// The short text drops trailing zeros of the fraction, and the comma with them when nothing is
// left: 15000 is written "1,5" and -120000 "-12". Reading it back must give the same raw value,
// from one ten-thousandth up to both ends of the range.
TEST(Conversions, AnAmountsShortestTextReadsBackUnchanged) {
  const std::int64_t raws[] = {0, 1, -1, 15000, 9000000000001234, 9123456789012345, INT64_MAX, -INT64_MAX, 120};
  for (std::int64_t raw : raws) {
    const Currency c = Currency::fromRaw(raw);
    Currency back;
    ASSERT_TRUE(Currency::tryParse(c.toShortestString(), back)) << raw;
    EXPECT_EQ(back.raw(), raw) << c.toShortestString().toStdString();
  }
  EXPECT_EQ(Currency::fromRaw(9000000000001230).toShortestString(), "900000000000,123");
  EXPECT_EQ(Currency::fromRaw(-120000).toShortestString(), "-12");
}

// Points are skipped as thousands separators and the whole part may be absent, as in ",5", but at
// least one digit is needed. Exponents, hexadecimal and the names of infinity and NaN are refused,
// although C's own number reader takes them.
TEST(Conversions, NumberTextIsDigitsWithOneDecimalSeparatorOnly) {
  const struct {
    const char* text;
    bool ok;
    double value;
  } cases[] = {
      {"1.234,5", true, 1234.5}, {"-12", true, -12}, {"+0,25", true, 0.25}, {",5", true, 0.5},
      {"1e5", false, 0},         {"1E5", false, 0},  {"inf", false, 0},     {"nan", false, 0},
      {"0x10", false, 0},        {"1,2,3", false, 0}, {"-", false, 0},      {"1-", false, 0},
      {"\xef\xbc\x91", false, 0}, {",", false, 0},
  };
  for (const auto& c : cases) {
    long double out = -1;
    EXPECT_EQ(ParseFloat(QString::fromUtf8(c.text), out), c.ok) << c.text;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(static_cast<double>(out), c.value) << c.text;
    }
  }
}

// 1e20 and -1e19 do not fit in 64 bits, so the digits cannot come from an integer cast. A negative
// figure that rounds to zero loses its sign: -0.001 with two decimals is "0,00".
TEST(Conversions, FormattingHugeOrOddFiguresIsDefined) {
  const struct {
    const char* fmt;
    long double v;
    const char* out;
  } cases[] = {
      {"#,0", 1e20L, "100.000.000.000.000.000.000"},
      {"#", -1e19L, "-10000000000000000000"},
      {"0.00", kInf, "INF"},
      {"#,0", -kInf, "-INF"},
      {"#,0.00", kNan, "NAN"},
      {"0.0000000000000000000000000", 0.5L, "0,500000000000000000"},  // at most 18 decimals
      {"0.00", -0.001L, "0,00"},
      {"#,0.00", 900000000000.12L, "900.000.000.000,12"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.fmt, c.v), c.out) << c.fmt << " " << (double)c.v;
}

TEST(Conversions, DayCountsOffTheCalendarAreNoDate) {
  // 3e6 and -7e5 fall just outside the calendar, whose ends are tested below: day 2958465 is
  // 31-12-9999 and day -693593 is 1-1-0001.
  for (double days : {1e300, -1e300, 3e6, -7e5, std::numeric_limits<double>::quiet_NaN(),
                      std::numeric_limits<double>::infinity()}) {
    // The constructor takes the number as it is; that it is no date shows only when it is
    // converted.
    const DateTime d(days);
    EXPECT_FALSE(d.date().isValid()) << days;
    EXPECT_FALSE(d.dateTime().isValid()) << days;
    EXPECT_EQ(d.toText(), "") << days;
  }
  EXPECT_EQ(DateTime(2958465.5).date(), QDate(9999, 12, 31));
  EXPECT_EQ(DateTime(-693593).date(), QDate(1, 1, 1));
}

/*
 * Tests the basic values that amounts, dates and texts are built on: Currency in ten-thousandths,
 * rounding to whole numbers, DateTime as a count of days, Dutch number text and the Windows-1252
 * code page. Most tests run a table of inputs with the exact result beside them. The last one
 * works on the static state of Application and Clock, and so has to put that back for tests that
 * run after it in the same process.
 */
#include <gtest/gtest.h>

#include "platform/core/appservices.h"
#include "platform/core/cp1252.h"
#include "platform/core/currency.h"
#include "platform/core/datetime.h"
#include "platform/core/formatsettings.h"

using namespace zelvo;

// A tie goes to the even neighbour: 0.00015 is 1.5 ten-thousandths and 0.00025 is 2.5, and both
// become 2. These decimals have no exact binary value, yet they must still count as ties.
TEST(Currency, RoundsHalfToEvenAtFourDecimals) {
  struct Case { long double in; std::int64_t raw; } cases[] = {
      {0.00005L, 0}, {0.00015L, 2}, {0.00025L, 2}, {1.23456L, 12346}, {-0.00015L, -2},
      {1.0L / 12.0L, 833}, {2.0L / 12.0L, 1667}, {-2.5L, -25000}};
  for (const auto& c : cases) EXPECT_EQ(Currency::fromExtended(c.in).raw(), c.raw) << (double)c.in;
}

TEST(Currency, ExactArithmeticAndParsing) {
  Currency a = Currency::fromRaw(1);  // 0,0001
  Currency sum;
  // Ten thousand times 0,0001 must be exactly 1; a binary floating sum could drift.
  for (int i = 0; i < 10000; ++i) sum += a;
  EXPECT_EQ(sum, Currency(1));
  Currency p;
  ASSERT_TRUE(Currency::tryParse("1.234,5678", p));
  EXPECT_EQ(p.raw(), 12345678);
  ASSERT_TRUE(Currency::tryParse("-0,3115", p));
  EXPECT_EQ(p.raw(), -3115);
  // A fifth decimal is refused, not rounded away.
  EXPECT_FALSE(Currency::tryParse("12,34567", p));
  EXPECT_FALSE(Currency::tryParse("abc", p));
  EXPECT_EQ(Currency::fromRaw(-12345).toPlainString(), "-1,2345");
}

TEST(Rounding, TowardAndAwayFromZero) {
  struct Case { long double x; std::int64_t down, up; } cases[] = {
      {2.9L, 2, 3}, {-2.9L, -2, -3}, {2.1L, 2, 3}, {-2.1L, -2, -3}, {5.0L, 5, 5},
      {0.0L, 0, 0}, {344.618L, 344, 345}, {-0.0001L, 0, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(AfrondenOmlaag(c.x), c.down) << (double)c.x;
    EXPECT_EQ(AfrondenOmhoog(c.x), c.up) << (double)c.x;
  }
}

TEST(Rounding, ProductThatIsWholeInDecimalStaysWhole) {
  // 30.000 x 31,15 % is exactly 9.345; a floating product must not fall just below it.
  const long double p = product(Currency(30000), Currency::fromRaw(3115));
  EXPECT_EQ(AfrondenOmlaag(p), 9345);
  EXPECT_EQ(AfrondenOmhoog(p), 9345);
  // The counterpart: a real fraction must survive whatever keeps 9.345 whole, so here down and up
  // differ.
  const long double q = product(Currency(33436), Currency::fromRaw(3115));  // 10.415,314
  EXPECT_EQ(AfrondenOmlaag(q), 10415);
  EXPECT_EQ(AfrondenOmhoog(q), 10416);
}

TEST(DateTimeValue, DayCountsFromTheEpoch) {
  EXPECT_EQ(DateTime::fromYmd(1899, 12, 30).value(), 0.0);
  EXPECT_TRUE(DateTime::fromYmd(1899, 12, 30).isEmpty());  // day 0 doubles as "no date"
  EXPECT_EQ(DateTime::fromYmd(2011, 1, 1).value(), 40544.0);
  // The fraction is the part of the day gone by: 0.75 is 18:00.
  EXPECT_EQ(DateTime(40544.75).date(), QDate(2011, 1, 1));
  EXPECT_EQ(DateTime(40544.75).dateTime().time(), QTime(18, 0));
  EXPECT_EQ(DateTime::fromYmd(2011, 3, 15).toText(), "15-03-2011");
  bool ok = false;
  EXPECT_EQ(DateTime::fromText("1-2-1946", &ok).date(), QDate(1946, 2, 1));
  EXPECT_TRUE(ok);
  // An impossible date and an empty text both give an empty DateTime; only ok tells them apart.
  EXPECT_TRUE(DateTime::fromText("31-02-2011", &ok).isEmpty());
  EXPECT_FALSE(ok);
  EXPECT_TRUE(DateTime::fromText("", &ok).isEmpty());
  EXPECT_TRUE(ok);
  EXPECT_EQ(DateTime().toText(), "");
}

// In the pattern the comma asks for grouping and the point marks the decimals; the output has them
// the other way round.
TEST(DutchFormats, NumbersUseCommaAndPoint) {
  struct Case { const char* fmt; long double v; const char* out; } cases[] = {
      {"#,0", 1234567.0L, "1.234.567"}, {"#,0", -1234.4L, "-1.234"}, {"#", 1234.0L, "1234"},
      {"0.00", 12.5L, "12,50"}, {"#,0", 0.0L, "0"}, {"#,0.00", 1234.567L, "1.234,57"}};
  for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.fmt, c.v), c.out) << c.fmt;
  long double x = 0;
  ASSERT_TRUE(ParseFloat("1.234,5", x));
  EXPECT_DOUBLE_EQ((double)x, 1234.5);
  EXPECT_FALSE(ParseFloat("twaalf", x));
  EXPECT_EQ(formatSettings().currencyString, QString(QChar(0x20AC)));
}

TEST(Cp1252, RoundTripsTheCodePage) {
  QByteArray all;
  // Includes the bytes to which Windows-1252 assigns no character; they must come back unchanged
  // too.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(cp1252::encode(cp1252::decode(all)), all);
  EXPECT_EQ(cp1252::decode(QByteArray("\x80", 1)), QString(QChar(0x20AC)));
  EXPECT_EQ(cp1252::encode(QString::fromUtf8("Beëindiging")), QByteArray("Be\xEB" "indiging"));
  // A character without a byte in the code page becomes a question mark.
  EXPECT_EQ(cp1252::encode(QString(QChar(0x4E2D))), QByteArray("?"));
  EXPECT_EQ(cp1252::toUpper(QChar(0xE9)), QChar(0xC9));
}

TEST(Cp1252, UpperCaseStaysInTheCodePage) {
  for (int b = 0; b < 256; ++b) {
    const QChar c = cp1252::decode(QByteArray(1, static_cast<char>(b)))[0];
    const QChar upper = cp1252::toUpper(c);
    // A capital outside the code page would be encoded as "?" and come back different.
    EXPECT_EQ(cp1252::decode(cp1252::encode(QString(upper))), QString(upper)) << "byte " << b;
  }
  struct Case { char16_t in, out; } cases[] = {
      {0x0192, 0x0192},  // florin sign: its capital has no byte
      {0xB5, 0xB5}, {0xDF, 0xDF}, {0xFF, 0x0178}, {0x0161, 0x0160}, {0x0153, 0x0152}, {0xE9, 0xC9}, {'a', 'A'},
  };
  for (const Case& c : cases) EXPECT_EQ(cp1252::toUpper(QChar(c.in)), QChar(c.out)) << int(c.in);
}

TEST(ApplicationServices, TerminateRequestBeforeLoopIsKept) {
  Application::resetTerminate();
  Application::terminate();
  bool told = false;
  // The request came before there was a handler, so setting one must call it at once.
  Application::setTerminateHandler([&] { told = true; });
  EXPECT_TRUE(told);
  EXPECT_TRUE(Application::terminateRequested());
  // The handler refers to the local variable told and must be gone before the test returns.
  Application::setTerminateHandler(nullptr);
  Application::resetTerminate();
  Clock::setFixed(QDateTime(QDate(2011, 6, 1), QTime(12, 0)));
  EXPECT_EQ(Clock::today(), QDate(2011, 6, 1));
  Clock::setFixed(QDateTime());
}

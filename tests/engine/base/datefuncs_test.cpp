#include <gtest/gtest.h>

#include "qt_printers.h"

#include "mainprogram/engine/base/datefuncs.h"
#include "platform/core/formatsettings.h"

using namespace zelvo;

namespace {
DateTime d(int y, int m, int dd) { return DateTime::fromYmd(y, m, dd); }
}  // namespace

TEST(BSNElevenTest, WeightedSumModuloEleven) {
  struct Case { const char* text; bool ok; } cases[] = {
      {"111222333", true},   // 9+8+7+12+10+8+9+6 = 69, 69 mod 11 = 3 = last digit
      {"123456789", false},  // 9+16+21+24+25+24+21+16 = 156, mod 11 = 2, not 9
      {"000000050", false},  // 2*5 = 10: a remainder of 10 matches no digit
      {"0", true},           // unknown number
      {"00", false},
      {"", false},
      {"11122233", false},   // eight digits
      {"1112223334", false}, // ten digits
      {"11122233a", false},  // nine characters, one not a digit
      {"11122233 ", false},
  };
  for (const Case& c : cases) EXPECT_EQ(BSNElevenTest(QString::fromLatin1(c.text)), c.ok) << c.text;
  // Digits of another script are not digits of a citizen number.
  EXPECT_FALSE(BSNElevenTest(QString::fromUtf8("١١١٢٢٢٣٣٣")));
}

TEST(Leeftijd, BeforeAndOnTheAnniversary) {
  struct Case { DateTime later, earlier; int voor, op; } cases[] = {
      {d(2011, 1, 1), d(2005, 1, 1), 5, 6},     // anniversary on the day itself
      {d(2011, 1, 1), d(1946, 1, 1), 64, 65},
      {d(2011, 1, 1), d(2011, 1, 1), 0, 0},     // equal dates
      {d(2011, 1, 1), d(1946, 1, 2), 64, 64},   // same month, day not yet reached
      {d(2011, 1, 1), d(1945, 12, 31), 65, 65}, // later month before birth month
      {d(2011, 6, 15), d(2000, 3, 15), 11, 11}, // later month after birth month
      {d(2010, 1, 1), d(2011, 1, 1), 0, 0},     // later before earlier
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LeeftijdVoorPeildatum(c.later, c.earlier), c.voor) << c.earlier.toText().toStdString();
    EXPECT_EQ(LeeftijdOpPeildatum(c.later, c.earlier), c.op) << c.earlier.toText().toStdString();
  }
}

TEST(IsDateInYear, CalendarYear) {
  EXPECT_TRUE(IsDateInYear(2011, d(2011, 1, 1)));
  EXPECT_TRUE(IsDateInYear(2011, d(2011, 12, 31)));
  EXPECT_FALSE(IsDateInYear(2011, d(2010, 12, 31)));
  EXPECT_FALSE(IsDateInYear(2011, DateTime()));
}

TEST(PremieDagen, MonthsOfThirtyDays) {
  struct Case { bool flag; DateTime start, end; int days; } cases[] = {
      {false, DateTime(), DateTime(), 360},              // 29 + 10*30 + 31
      {false, d(2010, 12, 1), DateTime(), 0},            // start not in 2011
      {false, DateTime(), d(2012, 1, 5), 0},             // end not in 2011
      {false, d(2011, 3, 15), d(2011, 12, 31), 287},     // 31-15 + 8*30 + 31
      {false, d(2011, 7, 1), d(2011, 12, 31), 180},      // 30-1 + 4*30 + 31
      {false, d(2011, 2, 1), DateTime(), 330},           // 30-1 + 9*30 + 31
      {false, d(2011, 1, 31), DateTime(), 331},          // 31-31 + 10*30 + 31
      {false, d(2011, 6, 15), d(2011, 6, 20), 5},        // same month: 20-15
      {true, DateTime(), DateTime(), 0},                 // zero-days flag
      {true, d(2011, 3, 15), d(2011, 12, 31), 0},
      {false, d(2011, 5, 20), d(2011, 5, 10), -10},      // end before start, same month
      {false, d(2011, 6, 15), d(2011, 3, 10), -95},      // (30-15) + 30*(3-6-1) + 10
  };
  for (const Case& c : cases)
    EXPECT_EQ(PremieDagen(c.flag, c.start, c.end), c.days)
        << c.start.toText().toStdString() << " " << c.end.toText().toStdString();
}

TEST(ApplyDutchLocale, SetsEveryFormat) {
  FormatSettings& f = formatSettings();
  f.shortDateFormat = "mm/dd/yy";
  f.longDateFormat = "mm/dd/yyyy";
  f.decimalSeparator = '.';
  f.thousandSeparator = ',';
  f.dateSeparator = '/';
  f.timeSeparator = '.';
  f.currencyString = "$";
  ApplyDutchLocale();
  EXPECT_EQ(f.shortDateFormat, "dd-mm-yy");
  EXPECT_EQ(f.longDateFormat, "dd-mm-yyyy");
  EXPECT_EQ(f.decimalSeparator, QChar(','));
  EXPECT_EQ(f.thousandSeparator, QChar('.'));
  EXPECT_EQ(f.dateSeparator, QChar('-'));
  EXPECT_EQ(f.timeSeparator, QChar(':'));
  EXPECT_EQ(f.currencyString, QString(QChar(0x20AC)));
}

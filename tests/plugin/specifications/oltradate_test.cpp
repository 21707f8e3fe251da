// The date value: text form, the empty date, repair, day counts, steps, names.
#include <gtest/gtest.h>

#include <QDate>

#include "platform/ui/exceptions.h"
#include "plugin/specifications/core/oltradate.h"

namespace zelvo::specifications {
namespace {

// Checks the date value with tables of cases and against QDate as an independent calendar. Text
// reading and the setters repair a wrong part instead of refusing it, so the cases state which
// valid date comes out. This helper shows day, month and year without padding or blanks, which
// keeps the date held apart from the text DateToString writes; the two differ most for the empty
// date, held as 1-1-1900 but written as a blank mask.
QString dmy(const TOltraDate& d) { return QStringLiteral("%1-%2-%3").arg(d.Day()).arg(d.Month()).arg(d.Year()); }

TEST(TOltraDate, ReadsTheTextFormAndWritesItBack) {
  struct Case {
    const char* text;
    const char* read;
    const char* written;
  };
  // A two-digit year up to 49 gets 2000 added, so 49 becomes 2049, while 50 ends at the lowest
  // year, 1900. Days and months are clamped: 00-13 becomes 1-12. Parts without digits count as 0,
  // which makes ab-cd-efgh 1-1-2000.
  const Case cases[] = {
      {"  -  -    ", "1-1-1900", "  -  -    "},  // the empty date both ways
      {"15-03-    ", "15-3-2011", "15-03-2011"},  // no year: 2011
      {"  -  -2011", "1-1-2011", "01-01-2011"},  // not the empty mask
      {"31-02-2011", "28-2-2011", "28-02-2011"},
      {"29-02-2012", "29-2-2012", "29-02-2012"},
      {"29-02-1900", "28-2-1900", "28-02-1900"},  // 1900 is no leap year
      {"15-03-11  ", "15-3-2011", "15-03-2011"},
      {"15-03-49  ", "15-3-2049", "15-03-2049"},
      {"15-03-50  ", "15-3-1900", "15-03-1900"},
      {"15-03-1899", "15-3-1900", "15-03-1900"},
      {"00-13-2011", "1-12-2011", "01-12-2011"},
      {" 5- 3-2011", "5-3-2011", "05-03-2011"},
      {"15-03-2 11", "15-3-2002", "15-03-2002"},  // a blank inside the year: its first digits
      {"ab-cd-efgh", "1-1-2000", "01-01-2000"},
  };
  for (const Case& c : cases) {
    // The starting date equals none of the expected ones, so a part that was not read would show
    // up.
    TOltraDate d(20, 6, 2010);
    d.StringToDate(QString::fromUtf8(c.text));
    EXPECT_EQ(dmy(d), c.read) << c.text;
    EXPECT_EQ(d.DateToString(), QString::fromUtf8(c.written)) << c.text;
  }
}

TEST(TOltraDate, PropertySettersRepairTheirValue) {
  TOltraDate d(31, 1, 2011);
  d.SetYear(11);  // no two-digit rule here
  EXPECT_EQ(dmy(d), "31-1-1900");
  d.SetYear(2012);
  d.SetMonth(2);
  // Changing the month also repairs the day: 31 does not exist in February 2012, so it becomes 29.
  EXPECT_EQ(dmy(d), "29-2-2012");
  d.SetMonth(13);
  EXPECT_EQ(d.Month(), 12);
  d.SetMonth(0);
  EXPECT_EQ(d.Month(), 1);
  d.SetDay(40);
  // The month is 1 by now, so 40 is cut to 31.
  EXPECT_EQ(d.Day(), 31);
  d.SetDay(0);
  EXPECT_EQ(d.Day(), 1);
}

TEST(TOltraDate, DayCountsMatchThePlatformCalendar) {
  // Day 0 of the count, which makes 1-1-1900 day 2.
  const QDate origin(1899, 12, 30);
  // 97 is no multiple of 7, so successive steps land on different weekdays. The range takes in
  // 1900 and 2100, which are not leap years, and 2000, which is.
  for (QDate q(1900, 1, 1); q.year() < 2101; q = q.addDays(97)) {
    TOltraDate d(q.day(), q.month(), q.year());
    ASSERT_EQ(d.Value(), double(origin.daysTo(q))) << q.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(d.DayOfWeek(), q.dayOfWeek());
    EXPECT_EQ(d.DayOfYear(), q.dayOfYear());
    EXPECT_EQ(d.LeapYear(), QDate::isLeapYear(q.year()));
    EXPECT_EQ(d.DaysInMonth(), q.daysInMonth());
    TOltraDate back;
    back.SetValue(d.Value() + 0.75);  // the time of day does not count
    EXPECT_TRUE(back.sameDate(d));
  }
  TOltraDate first;
  EXPECT_EQ(first.Value(), 2.0);
  EXPECT_EQ(first.DayOfWeek(), 1);
  first.SetValue(40544.0);
  EXPECT_EQ(dmy(first), "1-1-2011");
  first.SetValue(-100);  // before the range: its first day
  EXPECT_EQ(dmy(first), "1-1-1900");
  // This date minus the argument: 20 - 15 = 5.
  EXPECT_EQ(TOltraDate(20, 3, 2011).SubDate(TOltraDate(15, 3, 2011)), 5);
}

TEST(TOltraDate, StepsRollOverMonthsAndYears) {
  struct Case {
    int d, m, y;
    // Lambdas without captures convert to a plain function pointer, so each row can carry its own
    // step.
    void (*step)(TOltraDate&);
    const char* expected;
  };
  // Month steps keep the day where they can and cut it otherwise: 31-1 plus a month is 28-2.
  // Stepping back from 1-1-1900 stays there. A calendar point is a column from Monday and a week
  // row, both from 0; 1-3-2011 is a Tuesday, so (0, 0) is 28-2 and (6, 5) lies 5 * 7 + 6 = 41 days
  // later, on 10-4.
  const Case cases[] = {
      {31, 1, 2011, [](TOltraDate& d) { d.IncrementMonth(1); }, "28-2-2011"},
      {15, 1, 2011, [](TOltraDate& d) { d.DecrementMonth(1); }, "15-12-2010"},
      {15, 3, 2011, [](TOltraDate& d) { d.IncrementMonth(12); }, "15-3-2012"},
      {15, 3, 2011, [](TOltraDate& d) { d.IncrementMonth(11); }, "15-2-2012"},
      {29, 2, 2012, [](TOltraDate& d) { d.DecrementMonth(12); }, "28-2-2011"},
      {31, 12, 2010, [](TOltraDate& d) { d.Increment(); }, "1-1-2011"},
      {1, 3, 2012, [](TOltraDate& d) { d.Decrement(); }, "29-2-2012"},
      {1, 1, 1900, [](TOltraDate& d) { d.Decrement(); }, "1-1-1900"},
      {1, 1, 2011, [](TOltraDate& d) { d.Add(365); }, "1-1-2012"},
      {1, 3, 2011, [](TOltraDate& d) { d.SetDateAsCalendarPoint(0, 0); }, "28-2-2011"},
      {1, 3, 2011, [](TOltraDate& d) { d.SetDateAsCalendarPoint(6, 5); }, "10-4-2011"},
  };
  for (const Case& c : cases) {
    TOltraDate d(c.d, c.m, c.y);
    c.step(d);
    EXPECT_EQ(dmy(d), c.expected) << c.d << "-" << c.m << "-" << c.y;
  }
  EXPECT_EQ(TOltraDate(1, 3, 2011).CalendarPoint(), QPoint(1, 0));
  // 31 days after Monday 28-2 is 4 weeks and 3 days: column 3, row 4.
  EXPECT_EQ(TOltraDate(31, 3, 2011).CalendarPoint(), QPoint(3, 4));
}

TEST(TOltraDate, ChangeEventsOnlyForRealChanges) {
  TOltraDate d(28, 2, 2011);
  int changes = 0;
  d.OnChange = [&changes](TOltraDate&) { ++changes; };
  d.SetDay(28);  // the same value: nothing
  EXPECT_EQ(changes, 0);
  // The comparison is with the value asked for, not with the repaired one.
  d.SetDay(31);  // clamped to 28, still reported
  EXPECT_EQ(changes, 1);
  TOltraDate same(28, 2, 2011);
  d.Assign(same);
  d.StringToDate("28-02-2011");
  d.Normalize();
  EXPECT_EQ(changes, 1);
  // Day and month both change here, yet the text counts as one change; the month step is the
  // other.
  d.StringToDate("01-03-2011");
  d.IncrementMonth(1);
  EXPECT_EQ(changes, 3);
  d.SetLangType(TLangType::ltCzech);  // no event, and Assign keeps the language
  // The date differs this time, 1-4 against 28-2, so Assign does report it.
  d.Assign(same);
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(d.LangType(), TLangType::ltCzech);
}

TEST(TOltraDate, NamesInThreeLanguages) {
  TOltraDate monday(7, 3, 2011);
  EXPECT_EQ(monday.StrDayOfWeek(), "maandag");
  EXPECT_EQ(monday.StrMonth(), "maart");
  monday.SetLangType(TLangType::ltEnglish);
  EXPECT_EQ(monday.StrDayOfWeek(), "monday");
  EXPECT_EQ(monday.StrMonth(), "march");
  monday.SetLangType(TLangType::ltCzech);
  EXPECT_EQ(monday.StrDayOfWeek(), QString::fromUtf8("pondìlí"));
  EXPECT_EQ(monday.StrMonth(), QString::fromUtf8("bøezen"));
  EXPECT_EQ(shortDayName(TLangType::ltDutch, 7), "zo");
  EXPECT_EQ(shortDayName(TLangType::ltCzech, 4), QString::fromUtf8("Èt"));
  // A value outside the named languages: StrMonth falls back to English, but StrDayOfWeek throws.
  monday.SetLangType(TLangType(7));
  EXPECT_EQ(monday.StrMonth(), "march");  // any other language: English
  try {
    (void)monday.StrDayOfWeek();
    // Reached only if nothing was thrown.
    FAIL() << "no exception";
  } catch (const Fout& e) {
    EXPECT_EQ(e.message(), "Unknown language - StrDayOfWeek");
  }
}

TEST(TOltraDate, TextHelpers) {
  EXPECT_EQ(padLeft("5", 2, '0'), "05");
  // Text longer than the width loses its first characters, not its last.
  EXPECT_EQ(padLeft("12345", 4, '0'), "2345");
  EXPECT_EQ(leftChars("abc", 5), "abc");
  EXPECT_EQ(rightChars("abcdef", 3), "def");
  EXPECT_EQ(repeatChar('x', 3), "xxx");
  // Leading blanks are skipped and reading stops at the first character that is no digit; without
  // a number at the start the result is 0.
  EXPECT_EQ(lenientInt("  42ab"), 42);
  EXPECT_EQ(lenientInt("-7"), -7);
  EXPECT_EQ(lenientInt("x1"), 0);
  EXPECT_EQ(lenientInt(""), 0);
}

}  // namespace
}  // namespace zelvo::specifications

// The date edit's rules without a window: typing over the mask, field repair,
// completion with "-", deleting, paste, range order, steps.
#include <gtest/gtest.h>

#include "plugin/specifications/core/dateeditmodel.h"

namespace zelvo::specifications {
namespace {

QString dmy(const TOltraDate& d) { return QStringLiteral("%1-%2-%3").arg(d.Day()).arg(d.Month()).arg(d.Year()); }

// Refused characters are dropped before they reach TypeChar, so a key string may mix valid and
// invalid ones, as "1a5/0x3" does below.
void type(DateEditModel& m, const QString& keys) {
  for (QChar c : keys)
    if (m.IsValidChar(c)) m.TypeChar(c);
}

TEST(DateEditModel, TypedOverDigitByDigit) {
  struct Case {
    const char* keys;
    const char* whileTyping;
    const char* afterLeaving;
  };
  // Missing parts are filled in on leaving: "35" becomes day 31, then month 01 and year 2011 are
  // added. A two-digit year 11 turns into 2011, but 99 ends as 1900 and not 1999. An untouched
  // mask stays blank instead of being completed.
  const Case cases[] = {
      {"15032011", "15-03-2011", "15-03-2011"},
      {"35", "31-  -    ", "31-01-2011"},   // day above 31 as the caret leaves it
      {"00", "01-  -    ", "01-01-2011"},
      {"0114", "01-12-    ", "01-12-2011"},  // month above 12
      {"0100", "01-01-    ", "01-01-2011"},
      {"5-3-11", "05-03-11  ", "05-03-2011"},
      {"5-3-11-", "05-03-2011", "05-03-2011"},  // the last "-" converts at once
      {"31022011", "31-02-2011", "28-02-2011"},
      {"150399", "15-03-99  ", "15-03-1900"},
      {"1a5/0x3", "15-03-    ", "15-03-2011"},  // refused characters change nothing
      {"", "  -  -    ", "  -  -    "},
  };
  for (const Case& c : cases) {
    DateEditModel m;
    m.FocusIn();
    type(m, QString::fromUtf8(c.keys));
    EXPECT_EQ(m.text(), QString::fromUtf8(c.whileTyping)) << c.keys;
    m.FocusOut();
    EXPECT_EQ(m.text(), QString::fromUtf8(c.afterLeaving)) << c.keys;
  }
}

TEST(DateEditModel, CaretSkipsSeparatorsAndSelectsTheNextPlace) {
  DateEditModel m;
  m.FocusIn();
  type(m, "15");
  // The digits took places 0 and 1; the caret passes the separator at 2 and stands at 3 with that
  // one place selected, so the next digit replaces it.
  EXPECT_EQ(m.caret(), 3);
  EXPECT_EQ(m.selStart(), 3);
  EXPECT_EQ(m.selLength(), 1);
  type(m, "0320");
  EXPECT_EQ(m.caret(), 8);
  // From 8 the three steps left go to 7, 6 and 4.
  m.MoveCaret(false, false, false);
  m.MoveCaret(false, false, false);
  m.MoveCaret(false, false, false);
  EXPECT_EQ(m.caret(), 4);  // over the separator at 5
  // Caret 10 lies behind the last character, so there is no next place to select.
  m.HomeEnd(false, false);
  EXPECT_EQ(m.caret(), 10);
  EXPECT_EQ(m.selLength(), 0);
  m.HomeEnd(true, false);
  EXPECT_EQ(m.selStart(), 0);
  EXPECT_EQ(m.selLength(), 1);
}

TEST(DateEditModel, TheEmptyMaskReadsAsTheEmptyDate) {
  DateEditModel m;
  int changes = 0;
  // The counter shows that neither typing and clearing a date nor filling in the opening date
  // reports a change, unlike the paste in a later test.
  m.DateChanged = [&changes] { ++changes; };
  EXPECT_EQ(m.text(), "  -  -    ");
  m.FocusIn();
  m.FocusOut();
  EXPECT_EQ(m.Date(), 2.0);
  EXPECT_TRUE(m.FirstDate().isEmpty());
  // A date typed and cleared again reads as the empty date.
  type(m, "15032011");
  m.FocusOut();
  m.FocusIn();  // all selected
  m.DeleteChars(false);
  EXPECT_EQ(m.text(), "  -  -    ");
  m.FocusOut();
  EXPECT_EQ(m.Date(), 2.0);
  // The calendar opens on 2011.
  m.PrepareDropDown();
  EXPECT_EQ(m.text(), "01-01-2011");
  EXPECT_EQ(changes, 0);
}

TEST(DateEditModel, DeleteAndBackspaceBlankDigitsAndKeepSeparators) {
  DateEditModel m;
  type(m, "15032011");
  m.FocusOut();
  // The arguments are start and length: four characters from place 1 on.
  m.setSelection(1, 4);  // "5-03"
  m.DeleteChars(false);
  EXPECT_EQ(m.text(), "1 -  -2011");
  // Place 5 is a separator, so the caret moves on from the end of the deleted stretch to the first
  // digit of the year.
  EXPECT_EQ(m.caret(), 6);
  m.HomeEnd(false, false);
  m.DeleteChars(true);  // the character before the caret
  EXPECT_EQ(m.text(), "1 -  -201 ");
  EXPECT_EQ(m.caret(), 8);
  // Year 201 is repaired to 1900, and 1 January 1900 is the empty date.
  m.FocusOut();
  EXPECT_EQ(m.text(), "  -  -    ");
}

TEST(DateEditModel, PasteLaysTheTextPlaceByPlace) {
  DateEditModel m;
  int changes = 0;
  m.DateChanged = [&changes] { ++changes; };
  m.FocusIn();
  m.setSelection(0, 0);
  m.Paste("15-03-2011");
  EXPECT_EQ(dmy(m.FirstDate()), "15-3-2011");
  EXPECT_EQ(m.text(), "15-03-2011");
  // A paste fills ten places but reports one change for the whole.
  EXPECT_EQ(changes, 1);
  // Other characters than digits become blanks; a read-only edit takes nothing.
  m.setSelection(3, 0);
  m.Paste("x4");
  // The "x" blanks place 3 and the 4 lands on place 4; the month then reads as 4 and is written
  // back as 04.
  EXPECT_EQ(m.text(), "15-04-2011");
  m.ReadOnly = true;
  m.setSelection(0, 0);
  m.Paste("20-01-2012");
  EXPECT_EQ(m.text(), "15-04-2011");
}

TEST(DateEditModel, RangeIsReadInOrder) {
  DateEditModel m;
  m.SetDateType(TDateType::dtDateRange);
  EXPECT_EQ(m.MaxLength(), 21);
  EXPECT_EQ(m.text(), "  -  -    -  -  -    ");
  m.setSelection(0, 0);
  m.Paste("20-03-2011-15-03-2011");
  EXPECT_EQ(m.text(), "15-03-2011-20-03-2011");
  EXPECT_EQ(dmy(m.FirstDate()), "15-3-2011");
  EXPECT_EQ(dmy(m.LastDate()), "20-3-2011");
  // Typed: the second date converts as its year is left.
  DateEditModel t;
  t.SetDateType(TDateType::dtDateRange);
  t.FocusIn();
  // Eight digits complete the first date, so it can be read at once although the second half is
  // still blank.
  type(t, "01022011");
  EXPECT_EQ(dmy(t.FirstDate()), "1-2-2011");
  // With a two-digit year the caret has not left the field, so the closing "-" is needed to turn
  // 11 into 2011.
  type(t, "050211-");
  EXPECT_EQ(dmy(t.LastDate()), "5-2-2011");
  EXPECT_EQ(t.text(), "01-02-2011-05-02-2011");
}

TEST(DateEditModel, StepsMoveTheDateByItsIncrement) {
  struct Case {
    TDateIncrement increment;
    int step;
    const char* expected;
  };
  // Month steps clamp the day: 31 December plus two months would be 31 February and becomes the
  // 28th, and one month back gives 30 November.
  const Case cases[] = {
      {TDateIncrement::diDay, 1, "01-01-2011"},
      {TDateIncrement::diDay, -1, "30-12-2010"},
      {TDateIncrement::diMonth, 2, "28-02-2011"},
      {TDateIncrement::diMonth, -1, "30-11-2010"},
      {TDateIncrement::diYear, 1, "31-12-2011"},
  };
  for (const Case& c : cases) {
    DateEditModel m;
    int changes = 0;
    m.DateChanged = [&changes] { ++changes; };
    m.Paste("31-12-2010");
    m.SetDateIncrement(c.increment);
    // StepDown takes a positive count, so the negative step from the table is negated.
    c.step > 0 ? m.StepUp(c.step) : m.StepDown(-c.step);
    EXPECT_EQ(m.text(), c.expected);
    // After a step the whole date is selected, so a digit typed next starts a new date.
    EXPECT_EQ(m.selLength(), 10);
    EXPECT_TRUE(m.WorkDate().sameDate(m.FirstDate()));
    // One change comes from the paste and one from the step.
    EXPECT_EQ(changes, 2);
  }
  DateEditModel readOnly;
  readOnly.ReadOnly = true;
  readOnly.StepUp(1);
  EXPECT_EQ(readOnly.text(), "  -  -    ");
}

TEST(DateEditModel, WhichCharactersAreValid) {
  DateEditModel m;
  for (QChar c : QStringLiteral("0123456789-,")) EXPECT_TRUE(m.IsValidChar(c)) << c.toLatin1();
  for (QChar c : QStringLiteral("a/. ")) EXPECT_FALSE(m.IsValidChar(c)) << c.toLatin1();
  // Control keys arrive as characters: 8 is backspace, 13 is carriage return and 3 is Ctrl+C.
  EXPECT_TRUE(m.IsValidChar(QChar(8)));
  EXPECT_FALSE(m.IsValidChar(QChar(13)));
  // With the editor disabled, everything that would alter the text is refused, backspace included.
  m.EditorEnabled = false;
  EXPECT_FALSE(m.IsValidChar('5'));
  EXPECT_FALSE(m.IsValidChar(QChar(8)));
  EXPECT_TRUE(m.IsValidChar(QChar(3)));  // copy still works
}

}  // namespace
}  // namespace zelvo::specifications

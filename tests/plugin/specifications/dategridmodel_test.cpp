// The calendar's rules without a window: the sheet, paging, keyboard and
// mouse choice, range mode and the repeat acceleration.
#include <gtest/gtest.h>

#include <QList>
#include <Qt>

#include "plugin/specifications/core/dategridmodel.h"

namespace zelvo::specifications {
namespace {

QString dmy(const TOltraDate& d) { return QStringLiteral("%1-%2-%3").arg(d.Day()).arg(d.Month()).arg(d.Year()); }

// All three dates are set, since they move separately: the first and last date bound the choice,
// and the working date is where the keyboard stands. Leaving one out would mix the default date
// into the test. The getters return references, so Assign changes the model itself.
void open(DateGridModel& g, int d, int m, int y) {
  const TOltraDate date(d, m, y);
  g.LastDate().Assign(date);
  g.FirstDate().Assign(date);
  g.WorkDate().Assign(date);
}

// A point inside a cell, as a mouse would give it.
QPoint inside(const DateGridModel& g, int column, int row) { return g.cellOrigin(column, row) + QPoint(5, 5); }

TEST(DateGridModel, TheSheetStartsOnTheMondayBeforeTheFirst) {
  DateGridModel g;
  open(g, 15, 3, 2011);
  EXPECT_EQ(g.width(), 182);
  EXPECT_EQ(g.height(), 152);
  const DateGridModel::Cell first = g.cell(0, 0);
  EXPECT_EQ(first.day, 28);
  EXPECT_FALSE(first.inMonth);
  // 1 March 2011 is a Tuesday, so the cell before it holds Monday 28 February. In general a cell
  // lies row x 7 + column days after that Monday: cell (3, 4) is 31 days on, which is 31 March.
  EXPECT_EQ(g.cell(1, 0).day, 1);
  EXPECT_TRUE(g.cell(3, 4).inMonth);
  EXPECT_EQ(g.cell(3, 4).day, 31);
  EXPECT_TRUE(g.cell(1, 2).marked);  // 15 March, the chosen day
  EXPECT_EQ(g.cell(6, 5).day, 10);  // 10 April closes the sheet
  // The week column counts ISO weeks of each row's Monday; it widens the grid.
  open(g, 1, 1, 2011);
  EXPECT_EQ(g.weekOfRow(0), 52);  // Monday 27 December 2010
  EXPECT_EQ(g.weekOfRow(1), 1);
  // The options are a set of bits; the new one is added with "or" so that those already on stay
  // on.
  g.SetOptions(g.Options() | int(TGridOption::goViewWeekNumber));
  EXPECT_EQ(g.leftMargin(), 30);
  // 23 more than the 182 measured without the column.
  EXPECT_EQ(g.width(), 205);
}

TEST(DateGridModel, KeyboardMovesTheWorkDate) {
  struct Case {
    int key;
    const char* work;
  };
  const Case cases[] = {
      {Qt::Key_Right, "16-3-2011"}, {Qt::Key_Left, "14-3-2011"},     {Qt::Key_Down, "22-3-2011"},
      {Qt::Key_Up, "8-3-2011"},     {Qt::Key_PageDown, "15-4-2011"}, {Qt::Key_PageUp, "15-2-2011"},
      {Qt::Key_Home, "1-3-2011"},   {Qt::Key_End, "31-3-2011"},
  };
  for (const Case& c : cases) {
    // A new grid per key, so every move starts from 15 March.
    DateGridModel g;
    open(g, 15, 3, 2011);
    EXPECT_EQ(g.keyDown(c.key, false, false, false), DateGridModel::KeyResult::Handled);
    EXPECT_EQ(dmy(g.WorkDate()), c.work) << c.key;
    EXPECT_EQ(dmy(g.FirstDate()), "15-3-2011");  // moving alone chooses nothing
  }
  DateGridModel g;
  open(g, 31, 1, 2011);
  // One month after 31 January is clamped to 28 February, and Space then chooses that day.
  g.keyDown(Qt::Key_PageDown, false, false, false);
  g.keyDown(Qt::Key_Space, false, false, false);
  EXPECT_EQ(dmy(g.FirstDate()), "28-2-2011");
  // Enter is reported to the caller as a click, so keyboard and mouse can close the calendar in
  // the same way.
  EXPECT_EQ(g.keyDown(Qt::Key_Return, false, false, false), DateGridModel::KeyResult::Click);
  EXPECT_EQ(g.keyDown(Qt::Key_Down, false, false, true), DateGridModel::KeyResult::Ignored);  // Alt
  EXPECT_EQ(g.keyDown(Qt::Key_A, false, false, false), DateGridModel::KeyResult::Ignored);
}

TEST(DateGridModel, HeaderStepsClampTheDay) {
  DateGridModel g;
  open(g, 31, 1, 2011);
  // Unlike the page keys, a header step moves the chosen dates along with the working date.
  g.stepMonths(1);
  EXPECT_EQ(dmy(g.FirstDate()), "28-2-2011");
  EXPECT_EQ(dmy(g.LastDate()), "28-2-2011");
  open(g, 29, 2, 2012);
  // Twelve months back from a leap day lands in a year without one, so the 29th becomes the 28th.
  g.stepMonths(-12);
  EXPECT_EQ(dmy(g.WorkDate()), "28-2-2011");
  // Months count from 1 here, so 7 is July.
  g.chooseMonth(7);
  EXPECT_EQ(dmy(g.FirstDate()), "28-7-2011");
  g.chooseYear(2013);
  EXPECT_EQ(dmy(g.FirstDate()), "28-7-2013");
}

TEST(DateGridModel, ShiftExtendsARangeOnlyInRangeMode) {
  DateGridModel single;
  open(single, 15, 3, 2011);
  EXPECT_EQ(single.keyDown(Qt::Key_Right, true, false, false), DateGridModel::KeyResult::Handled);
  // The key counts as handled, yet nothing moves: in single-date mode there is no range to extend.
  EXPECT_EQ(dmy(single.WorkDate()), "15-3-2011");
  EXPECT_EQ(dmy(single.LastDate()), "15-3-2011");

  DateGridModel range;
  // Setting this option alone replaces the default options, which hold the single-date mode.
  range.SetOptions(int(TGridOption::goViewToDay));
  open(range, 15, 3, 2011);
  range.keyDown(Qt::Key_Right, true, false, false);
  EXPECT_EQ(dmy(range.FirstDate()), "15-3-2011");
  EXPECT_EQ(dmy(range.LastDate()), "16-3-2011");
  const DateGridModel::Cell start = range.cell(1, 2), end = range.cell(2, 2);
  // The end flag is set at both ends of the range, and the start flag tells the first from the
  // last. A test on the end flag alone would also match the start.
  EXPECT_TRUE(start.inRange && start.rangeEnd && start.rangeStart);
  EXPECT_TRUE(end.inRange && end.rangeEnd && !end.rangeStart);
  EXPECT_FALSE(range.cell(3, 2).inRange);
  // Back before the start: the start moves.
  range.keyDown(Qt::Key_Up, true, false, false);
  // The working date stood on the 16th; one week up is the 9th, before the old start of the 15th.
  // The last day stays where it was.
  EXPECT_EQ(dmy(range.FirstDate()), "9-3-2011");
  EXPECT_EQ(dmy(range.LastDate()), "16-3-2011");
}

TEST(DateGridModel, MouseChoiceAndDrag) {
  DateGridModel g;
  open(g, 15, 3, 2011);
  // Outside the day area nothing happens.
  EXPECT_FALSE(g.mouseChoice(3, 100, true));
  EXPECT_FALSE(g.mouseChoice(60, 20, true));
  EXPECT_EQ(dmy(g.FirstDate()), "15-3-2011");
  // A grey day of the next month shows that month; the date keeps its own cell.
  const QPoint april = inside(g, 5, 5);  // 9 April
  EXPECT_TRUE(g.mouseChoice(april.x(), april.y(), true));
  EXPECT_EQ(dmy(g.FirstDate()), "9-4-2011");
  // April's sheet starts on Monday 28 March. 9 April is 12 days later, hence row 1, column 5, and
  // no longer the cell (5, 5) that was clicked.
  EXPECT_EQ(g.previousDayCell(), QPoint(5, 1));

  DateGridModel range;
  range.SetOptions(0);
  open(range, 15, 3, 2011);
  // The points are worked out before the drag, while the sheet is known to show March: they are
  // the 15th, 17th and 25th.
  const QPoint from = inside(range, 1, 2), over = inside(range, 3, 2), to = inside(range, 4, 3);
  // True marks the press that starts a new choice, false the moves that extend it.
  range.mouseChoice(from.x(), from.y(), true);
  range.mouseChoice(over.x(), over.y(), false);
  range.mouseChoice(to.x(), to.y(), false);
  EXPECT_EQ(dmy(range.FirstDate()), "15-3-2011");
  EXPECT_EQ(dmy(range.LastDate()), "25-3-2011");
}

TEST(RepeatAcceleration, StepGrowsEveryTwentyOneTicks) {
  RepeatAcceleration a;
  a.press();
  QList<int> seen;
  // Twelve rounds of 21 ticks, sampled at the end of each. The last three samples show that the
  // step stays at 100 once it gets there.
  for (int tick = 1; tick <= 21 * 12; ++tick) {
    a.tick(true);
    if (tick % 21 == 0) seen.append(a.increment());
  }
  EXPECT_EQ(seen, (QList<int>{2, 5, 10, 15, 20, 25, 30, 40, 50, 100, 100, 100}));
  // A new press puts the step back to 1. Ticks passed as false do not count towards growth, even
  // after 50 of them.
  a.press();
  EXPECT_EQ(a.increment(), 1);
  for (int tick = 0; tick < 50; ++tick) a.tick(false);
  EXPECT_EQ(a.increment(), 1);
}

}  // namespace
}  // namespace zelvo::specifications

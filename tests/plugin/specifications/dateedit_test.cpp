// The date edit and its calendar as widgets, offscreen, driven by keys and mouse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "plugin/specifications/widgets/dategrid.h"
#include "plugin/specifications/widgets/datespeedbutton.h"
#include "plugin/specifications/widgets/oltradateedit.h"

namespace zelvo::specifications {
namespace {

// Day and month are not padded, so a date compares as "28-2-2011" here while the edit itself shows
// "28-02-2011".
QString dmy(const TOltraDate& d) { return QStringLiteral("%1-%2-%3").arg(d.Day()).arg(d.Month()).arg(d.Year()); }

// Both child widgets belong to the window through Qt's parent ownership, so the raw pointers need
// no delete. googletest builds a new fixture for each test, so no text, focus or date type carries
// over from one to the next.
class DateEditTest : public ::testing::Test {
protected:
  // The edit can hold the keyboard focus only in an active window, so activation is awaited first.
  // If it fails, the fatal assertion ends the set-up and googletest skips the test body.
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window);
    edit = new TOltraDateEdit(&window);
    edit->setObjectName("edtBoekjaarVan");
    other = new QLineEdit(&window);
    layout->addWidget(edit);
    layout->addWidget(other);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
  }
  // Repair of an impossible or half-typed date hangs on the edit losing focus, so a second widget
  // is needed to take it. Pending events are run before the caller looks at the result.
  void leave() {
    other->setFocus();
    QApplication::processEvents();
  }
  QWidget window;
  TOltraDateEdit* edit = nullptr;
  QLineEdit* other = nullptr;
};

TEST_F(DateEditTest, TypedOverWithKeysAndRepairedOnLeaving) {
  EXPECT_EQ(edit->text(), "  -  -    ");
  EXPECT_EQ(edit->Date(), 2.0);
  // The spy listens from before the first entry, so the single signal counted further down is the
  // total for both typed dates, the repair on leaving and the closing "-".
  QSignalSpy changed(edit, &TCustomDateEdit::dateChanged);
  // 31 February may stand while the focus is in the edit; on leaving, the day is brought back to
  // the last one of that month.
  QTest::keyClicks(edit, "31022011");
  EXPECT_EQ(edit->text(), "31-02-2011");
  leave();
  EXPECT_EQ(edit->text(), "28-02-2011");
  EXPECT_EQ(dmy(edit->FirstDate()), "28-2-2011");

  edit->setFocus();  // all selected: the first digit blanks the rest
  EXPECT_EQ(edit->selectedText(), "28-02-2011");
  // A "-" after one digit completes the field: 5 becomes 05 and 3 becomes 03. The year has no "-"
  // behind it yet, so 11 keeps two blank places.
  QTest::keyClicks(edit, "5-3-11");
  EXPECT_EQ(edit->text(), "05-03-11  ");
  QTest::keyClick(edit, Qt::Key_Minus);
  EXPECT_EQ(edit->text(), "05-03-2011");
  EXPECT_EQ(changed.count(), 1);  // the year was converted as the caret left it
  // Refused characters beep and change nothing; arrows step the date.
  QTest::keyClicks(edit, "x/");
  EXPECT_EQ(edit->text(), "05-03-2011");
  QTest::keyClick(edit, Qt::Key_Up);
  EXPECT_EQ(edit->text(), "06-03-2011");
  EXPECT_EQ(edit->selectedText(), "06-03-2011");
}

TEST_F(DateEditTest, ClearedEditReadsAsTheEmptyDate) {
  edit->SetDate(40617.0);  // 15 March 2011
  EXPECT_EQ(edit->text(), "15-03-2011");
  edit->setFocus();
  edit->selectAll();
  // Home drops the full selection, so the deletes below work place by place: eight presses for the
  // eight digits, with the separators passed over.
  QTest::keyClick(edit, Qt::Key_Home);
  for (int i = 0; i < 8; ++i) QTest::keyClick(edit, Qt::Key_Delete);
  EXPECT_EQ(edit->text(), "  -  -    ");
  leave();
  EXPECT_EQ(edit->Date(), 2.0);
  EXPECT_TRUE(edit->FirstDate().isEmpty());
}

TEST_F(DateEditTest, ClipboardPasteAndCut) {
  QApplication::clipboard()->setText("15-03-2011");
  QTest::keyClick(edit, Qt::Key_Home);
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(dmy(edit->FirstDate()), "15-3-2011");
  // The selection is set on the model and on the line edit alike, so both agree on the places when
  // Ctrl+X arrives.
  edit->model().setSelection(0, 2);
  edit->setSelection(0, 2);
  QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "15");
  // Cutting blanks the digits but leaves the mask in place; the text keeps its ten characters.
  EXPECT_EQ(edit->text(), "  -03-2011");
}

TEST_F(DateEditTest, CalendarOpensOn2011AndKeysChooseADay) {
  QTest::keyClick(edit, Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(edit->calendarVisible());
  // The wait ends as soon as the condition holds, so the 20 seconds are an upper limit and cost
  // time only on failure.
  EXPECT_TRUE(QTest::qWaitFor([&] { return edit->calendarWindow()->isVisible(); }, 20000));
  EXPECT_EQ(edit->text(), "01-01-2011");
  TDateGrid* grid = edit->calendar();
  EXPECT_EQ(dmy(grid->WorkDate()), "1-1-2011");
  EXPECT_EQ(grid->findChild<QLabel*>("monthLabel")->text(), "januari");
  // Page to February, one day on, Enter: the choice comes back to the edit.
  QTest::keyClick(grid, Qt::Key_PageDown);
  QTest::keyClick(grid, Qt::Key_Right);
  // Space makes the working date, by now 2 February, the chosen one. Moving with the keys does not
  // choose, so Enter without it would not bring back 2 February.
  QTest::keyClick(grid, Qt::Key_Space);
  QTest::keyClick(grid, Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !edit->calendarWindow()->isVisible(); }, 20000));
  EXPECT_FALSE(edit->calendarVisible());
  EXPECT_EQ(edit->text(), "02-02-2011");
}

TEST_F(DateEditTest, RangeDraggedWithTheMouse) {
  edit->SetDateType(TDateType::dtDateRange);
  // Two dates of 10 characters and the separator between them.
  EXPECT_EQ(edit->maxLength(), 21);
  edit->model().setSelection(0, 0);
  edit->model().Paste("20-03-2011-15-03-2011");
  // The dates were pasted in reverse; the model puts the earlier one first.
  EXPECT_EQ(edit->model().text(), "15-03-2011-20-03-2011");
  edit->DropDown();
  TDateGrid* grid = edit->calendar();
  EXPECT_TRUE(QTest::qWaitFor([&] { return grid->isVisible(); }, 20000));
  DateGridModel& m = grid->model();
  EXPECT_FALSE(m.singleDate());
  // The sheet for March 2011 starts on Monday 28 February, so row 3 starts 21 days later, on 21
  // March. The 5 pixels move the point off the cell's corner.
  const QPoint from = m.cellOrigin(0, 3) + QPoint(5, 5);  // 21 March
  const QPoint to = m.cellOrigin(2, 3) + QPoint(5, 5);    // 23 March
  QTest::mousePress(grid, Qt::LeftButton, {}, from);
  // For a move, the button that caused the event is none, while the held left button goes in the
  // button state. That state is what makes this a drag and not a hover.
  QMouseEvent move(QEvent::MouseMove, QPointF(to), grid->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(grid, &move);
  QTest::mouseRelease(grid, Qt::LeftButton, {}, to);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !edit->calendarWindow()->isVisible(); }, 20000));
  EXPECT_EQ(edit->text(), "21-03-2011-23-03-2011");
}

TEST_F(DateEditTest, EditorDisabledRefusesDigitsButTakesTheCalendar) {
  edit->SetEditorEnabled(false);
  QTest::keyClicks(edit, "15");
  EXPECT_EQ(edit->text(), "  -  -    ");
  edit->DropDown();
  TDateGrid* grid = edit->calendar();
  EXPECT_TRUE(QTest::qWaitFor([&] { return grid->isVisible(); }, 20000));
  // The empty edit opens the calendar on 1 January 2011, and Down moves one week, to the 8th.
  QTest::keyClick(grid, Qt::Key_Down);
  QTest::keyClick(grid, Qt::Key_Space);
  QTest::keyClick(grid, Qt::Key_Enter);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !grid->isVisible(); }, 20000));
  EXPECT_EQ(edit->text(), "08-01-2011");
}

TEST_F(DateEditTest, MonthMenuAndYearEditOfTheHeader) {
  edit->SetDate(40617.0);  // 15 March 2011
  edit->SetLangType(TLangType::ltCzech);
  edit->DropDown();
  TDateGrid* grid = edit->calendar();
  EXPECT_TRUE(QTest::qWaitFor([&] { return grid->isVisible(); }, 20000));
  auto* monthLabel = grid->findChild<QLabel*>("monthLabel");
  EXPECT_EQ(monthLabel->text(), QString::fromUtf8("bøezen"));
  QTest::mouseClick(monthLabel, Qt::LeftButton);
  auto* menu = grid->findChild<QMenu*>("monthMenu");
  EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 20000));
  EXPECT_EQ(menu->actions()[10]->text(), "listopad");  // Czech names for Czech, else English
  // Triggering the action from code does not close the popup, so the menu is hidden by hand before
  // the test goes on with the header.
  menu->actions()[10]->trigger();
  menu->hide();
  EXPECT_EQ(dmy(grid->FirstDate()), "15-11-2011");
  EXPECT_EQ(monthLabel->text(), "listopad");

  auto* yearLabel = grid->findChild<QLabel*>("yearLabel");
  auto* yearEdit = grid->findChild<QSpinBox*>("yearEdit");
  QTest::mouseClick(yearLabel, Qt::LeftButton);
  ASSERT_TRUE(yearEdit->isVisible());
  EXPECT_FALSE(yearLabel->isVisible());
  // Selecting all makes the typed digits replace the year instead of being added to it.
  yearEdit->selectAll();
  QTest::keyClicks(yearEdit, "2013");
  QTest::keyClick(yearEdit, Qt::Key_Return);
  EXPECT_FALSE(yearEdit->isVisible());
  EXPECT_EQ(dmy(grid->FirstDate()), "15-11-2013");
  // The Return above ended the year edit and left the calendar open; this one, sent to the grid,
  // closes it and hands the date over.
  QTest::keyClick(grid, Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !grid->isVisible(); }, 20000));
  EXPECT_EQ(edit->text(), "15-11-2013");
}

TEST_F(DateEditTest, HeldHeaderButtonRepeats) {
  edit->DropDown();
  TDateGrid* grid = edit->calendar();
  EXPECT_TRUE(QTest::qWaitFor([&] { return grid->isVisible(); }, 20000));
  auto* forward = grid->findChild<TDateSpeedButton*>("monthForward");
  ASSERT_NE(forward, nullptr);
  // The calendar starts in January, so reaching March takes two steps: even if the press itself
  // makes one, at least one repeat must follow.
  QTest::mousePress(forward, Qt::LeftButton);
  // First repeat after 400 ms, then every 100 ms.
  EXPECT_TRUE(QTest::qWaitFor([&] { return grid->WorkDate().Month() >= 3; }, 20000));
  QTest::mouseRelease(forward, Qt::LeftButton);
  const int month = grid->WorkDate().Month();
  // 250 ms is longer than two repeat intervals, so a timer still running would have moved the
  // month by now.
  QTest::qWait(250);
  EXPECT_EQ(grid->WorkDate().Month(), month);  // stopped with the release
  EXPECT_EQ(dmy(grid->FirstDate()), dmy(grid->WorkDate()));
}

}  // namespace
}  // namespace zelvo::specifications

// The amount edit: its own "enabled" beside the platform's, and its text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "plugin/specifications/core/amounttext.h"
#include "plugin/specifications/widgets/oltracalcedit.h"

namespace zelvo::specifications {
namespace {

// Reads the palette, not drawn pixels, so it also works for an edit that was never shown.
QColor base(const QWidget* w) { return w->palette().color(QPalette::Base); }

TEST(TOltraCalcEdit, SwitchedOffStaysReadableButIsReadOnlyAndSkippedByTab) {
  QWidget window;
  auto* before = new QLineEdit(&window);
  before->setGeometry(0, 0, 80, 20);
  QWidget panel(&window);
  panel.setGeometry(0, 30, 200, 40);
  // Must come before the edit is made: the edit then starts switched off, while the same call on
  // an enabled window, as in the typing test, gives an editable one.
  panel.setEnabled(false);
  // Top comes before left: 5 and 10 become the point x 10, y 5.
  TOltraCalcEdit* edit = MaakCalcEdit(5, 10, "edtBedrag", &panel);
  // Made after the edit because Qt's tab order follows creation; made earlier, it would be next
  // after the first field anyway and the skip would prove nothing.
  auto* after = new QLineEdit(&window);
  after->setGeometry(0, 80, 80, 20);
  panel.setEnabled(true);  // the panel comes on again; the edit keeps its own state
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  EXPECT_EQ(edit->objectName(), "edtBedrag");
  EXPECT_EQ(edit->geometry().topLeft(), QPoint(10, 5));
  EXPECT_EQ(edit->width(), 76);
  EXPECT_EQ(edit->parentWidget(), &panel);
  // The two states part here: isEnabled() followed the panel back on, Enabled() did not. Qt's
  // state must be on, or the click below would never reach the edit.
  EXPECT_FALSE(edit->Enabled());
  EXPECT_TRUE(edit->isEnabled());
  EXPECT_TRUE(edit->isReadOnly());
  EXPECT_EQ(base(edit), QApplication::palette().color(QPalette::ToolTipBase));

  // Tab steps over it; a click still gives it the focus, typing changes nothing.
  before->setFocus();
  QTest::keyClick(before, Qt::Key_Tab);
  EXPECT_TRUE(after->hasFocus());
  // Read-only stops typing, not code: SetValue still works on a switched-off edit.
  edit->SetValue(1234);
  QTest::mouseClick(edit, Qt::LeftButton);
  EXPECT_TRUE(edit->hasFocus());
  QTest::keyClicks(edit, "99");
  EXPECT_EQ(edit->Value(), 1234);

  // Switched on, twice: white, editable, a tab stop.
  for (int i = 0; i < 2; ++i) {
    edit->SetEnabled(true);
    EXPECT_TRUE(edit->Enabled());
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_EQ(base(edit), QColor(Qt::white));
  }
  before->setFocus();
  QTest::keyClick(before, Qt::Key_Tab);
  EXPECT_TRUE(edit->hasFocus());
}

TEST(TOltraCalcEdit, MadeSwitchedOffItIsAsOneSwitchedOffAfterwards) {
  QWidget panel;
  // Both edits are declared after their parent, so they are destroyed first and the panel never
  // deletes a stack object.
  TOltraCalcEdit uit(&panel, false);
  TOltraCalcEdit later(&panel);
  later.SetEnabled(false);
  for (const TOltraCalcEdit* e : {&uit, &later}) {
    EXPECT_FALSE(e->Enabled());
    EXPECT_TRUE(e->isReadOnly());
    EXPECT_EQ(e->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(base(e), QApplication::palette().color(QPalette::ToolTipBase));
  }
  EXPECT_TRUE(TOltraCalcEdit(&panel, true).Enabled());
}

TEST(TOltraCalcEdit, TypedAmountShowsWithThousandsAndNoDecimals) {
  QWidget window;
  TOltraCalcEdit* edit = MaakCalcEdit(0, 0, "edtA", &window);
  auto* other = new QLineEdit(&window);
  other->move(0, 40);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QSignalSpy changed(edit, &TOltraCalcEdit::valueChanged);
  edit->setFocus();
  QTest::keyClicks(edit, "1234567a");  // a letter is refused
  EXPECT_EQ(edit->Value(), 1234567);
  other->setFocus();
  EXPECT_EQ(edit->text(), " 1.234.567");
  edit->setFocus();
  EXPECT_EQ(edit->text(), "1234567");
  edit->selectAll();
  // The half rounds away from zero, so -1234,5 becomes -1235.
  QTest::keyClicks(edit, "-1234,5");
  other->setFocus();
  EXPECT_EQ(edit->Value(), -1235);
  EXPECT_EQ(edit->text(), "- 1.235");
  edit->SetValue(0);
  EXPECT_EQ(edit->text(), "");
  // Without focus the text is still parsed: the leading blank and the thousands dot are dropped,
  // giving 2500.
  edit->setText(" 2.500");  // a caller writing the text
  EXPECT_EQ(edit->Value(), 2500);
  EXPECT_GE(changed.count(), 3);

  edit->SetZeroEmpty(false);  // zero shown as 0
  edit->setFocus();
  edit->selectAll();
  // A lone minus counts as zero; leaving the field replaces it with the zero display.
  QTest::keyClicks(edit, "-");
  other->setFocus();
  EXPECT_EQ(edit->Value(), 0);
  EXPECT_EQ(edit->text(), " 0");
  edit->setFocus();
  EXPECT_EQ(edit->text(), "0");
}

TEST(AmountText, FormatsAndReads) {
  struct Case {
    qint64 value;
    const char* shown;
  };
  for (const Case& c : {Case{0, ""}, Case{5, " 5"}, Case{1234567, " 1.234.567"}, Case{-1234, "- 1.234"},
                        Case{-999, "- 999"}, Case{1000000000000LL, " 1.000.000.000.000"}}) {
    EXPECT_EQ(amountDisplayText(c.value), QString::fromUtf8(c.shown)) << c.value;
    // Formatter and parser must agree: "- 1.234" reads back as -1234, and empty text as 0.
    EXPECT_EQ(parseAmountText(QString::fromUtf8(c.shown)), c.value) << c.shown;
  }
  EXPECT_EQ(parseAmountText("12,5"), 13);
  EXPECT_EQ(parseAmountText("-12,5"), -13);
  EXPECT_EQ(parseAmountText("12,49"), 12);
  EXPECT_EQ(parseAmountText("-"), 0);
  // No value, as opposed to 0, marks text that cannot be read; twenty nines exceed qint64 and are
  // refused too, not wrapped.
  EXPECT_EQ(parseAmountText("12a"), std::nullopt);
  EXPECT_EQ(parseAmountText("99999999999999999999"), std::nullopt);
}

}  // namespace
}  // namespace zelvo::specifications

// The Dutch question dialog: through the scripted dialogs in tests, and its
// own window laid out and answered with keys.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/ui/scripteddialogs.h"
#include "plugin/specifications/core/messagedlglayout.h"
#include "plugin/specifications/widgets/frmmessagedlgnl.h"

namespace zelvo::specifications {
namespace {

// Tests the question dialog at three levels: the call that returns an answer, the layout computed
// from sizes alone, and the window worked with keys. An answer is the position of the button in
// the caption list, counted from 0. exec() blocks until the window closes, so the keys are queued
// on a zero timer beforehand and arrive inside its event loop.
TEST(MessageDlgNL, ReturnsThePositionOfTheButton) {
  ui::ScriptedDialogs dialogs;
  dialogs.onUnexpected = [](const QString& why) { ADD_FAILURE() << why.toStdString(); };
  ui::DialogsScope scope(dialogs);
  const QString question = "Het fiscaal nummer komt niet overeen!\r\nU weet zeker dat deze cijfers bij deze klant thuishoren?";
  dialogs.answerChoice("Ja").answerChoice("Nee");
  EXPECT_EQ(MessageDlgNL(question, "Nee", {"Ja", "Nee"}), 0);
  EXPECT_EQ(MessageDlgNL(question, "Nee", {"Ja", "Nee"}), 1);
  // No answer is scripted for this third call; a message with a single button still gives 0.
  EXPECT_EQ(MessageDlgNL("Succesvol ingelezen.", "OK", {"OK"}), 0);
  ASSERT_EQ(dialogs.shown().size(), 3);
  EXPECT_EQ(dialogs.shown()[0].caption, "Bevestiging");
  EXPECT_EQ(dialogs.shown()[0].text, question);
  EXPECT_EQ(dialogs.shown()[0].initial, "Nee");
}

TEST(MessageDlgLayout, ButtonsAndSize) {
  const MessageDlgLayout yesNo = layoutMessageDlg(12, QSize(100, 14), {"Ja", "Nee"}, "Nee");
  ASSERT_EQ(yesNo.buttons.size(), 2);
  EXPECT_EQ(yesNo.buttons[0].left, 12);
  EXPECT_EQ(yesNo.buttons[0].width, 80);
  // 12 + 80 + 7: the first button's left and width, then a gap of 7.
  EXPECT_EQ(yesNo.buttons[1].left, 99);
  // Two buttons of 80 + 7 between margins of 12 make 198.
  EXPECT_EQ(yesNo.formSize, QSize(198, 12 + 14 + 18 + 70));
  EXPECT_EQ(yesNo.activeButton, 1);
  const MessageDlgLayout wide = layoutMessageDlg(12, QSize(500, 42), {QString(40, 'x'), "OK", "OK"}, "OK");
  EXPECT_EQ(wide.buttons[0].width, 200);
  EXPECT_EQ(wide.buttons[1].width, 80);
  // The text takes 500 + 40 = 540; the buttons need only 12 + 207 + 87 + 87 + 12 = 405.
  EXPECT_EQ(wide.formSize.width(), 540);  // the label is wider than the buttons
  // 12 + 42 + 18: top margin, text height and the space below the text.
  EXPECT_EQ(wide.buttonTop, 72);
  EXPECT_EQ(wide.activeButton, 2);  // the last of equal captions
  // A default that matches no caption gives -1, not the first button.
  EXPECT_EQ(layoutMessageDlg(12, QSize(10, 10), {"Ja"}, "Nee").activeButton, -1);
}

TEST(TfrmMessageDlgNL, TheWindowAnswersWithTheFocusedButton) {
  TfrmMessageDlgNL oneLine("Doorgaan?", "Nee", {"Ja", "Nee"});
  TfrmMessageDlgNL threeLines("Een\r\nTwee\r\nDrie", "Nee", {"Ja", "Nee"});
  EXPECT_EQ(oneLine.windowTitle(), "Bevestiging");
  EXPECT_EQ(oneLine.font().family(), "Verdana");
  EXPECT_EQ(oneLine.width(), 198);
  EXPECT_GT(threeLines.height(), oneLine.height());
  EXPECT_GT(threeLines.buttons()[0]->y(), oneLine.buttons()[0]->y());
  // The ampersand makes the first letter the shortcut key; the captions passed in have none.
  EXPECT_EQ(oneLine.buttons()[1]->text(), "&Nee");
  EXPECT_EQ(oneLine.buttons()[1]->geometry().left(), 99);

  // Enter presses the button that has the focus: the default caption's.
  QTimer::singleShot(0, &oneLine, [&oneLine] { QTest::keyClick(oneLine.focusWidget(), Qt::Key_Return); });
  oneLine.exec();
  EXPECT_EQ(oneLine.choice(), 1);
  // Escape gives the default button as well; Tab then Space presses another.
  TfrmMessageDlgNL again("Doorgaan?", "Nee", {"Ja", "Nee", "Toch wel"});
  QTimer::singleShot(0, &again, [&again] { QTest::keyClick(again.focusWidget(), Qt::Key_Escape); });
  again.exec();
  EXPECT_EQ(again.choice(), 1);
  TfrmMessageDlgNL third("Doorgaan?", "Nee", {"Ja", "Nee", "Toch wel"});
  QTimer::singleShot(0, &third, [&third] {
    // Focus starts on the default button at position 1, so one Tab leads to position 2.
    EXPECT_EQ(third.focusWidget(), third.buttons()[1]);
    QTest::keyClick(third.focusWidget(), Qt::Key_Tab);
    QTest::keyClick(third.focusWidget(), Qt::Key_Space);
  });
  third.exec();
  EXPECT_EQ(third.choice(), 2);
}

TEST(TfrmMessageDlgNL, WithoutDefaultClosingIsRefused) {
  TfrmMessageDlgNL form("Kies", "Bestaat niet", {"Ja", "Nee"});
  QTimer::singleShot(0, &form, [&form] {
    // The default matches no button, so closing has no answer to give and the window stays until a
    // button is clicked.
    form.reject();
    EXPECT_TRUE(form.isVisible());
    form.buttons()[0]->click();
  });
  form.exec();
  EXPECT_EQ(form.choice(), 0);
  // A caller's mistake without any caption can still be closed.
  TfrmMessageDlgNL none("Kies", "", {});
  // With no buttons at all, refusing to close would keep exec() from ever returning.
  QTimer::singleShot(0, &none, [&none] { none.reject(); });
  none.exec();
  EXPECT_EQ(none.choice(), -1);
}

}  // namespace
}  // namespace zelvo::specifications

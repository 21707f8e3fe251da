// The event guard: the "Fout: ..." warning for an exception, silence for Abort.
#include <gtest/gtest.h>

#include "platform/ui/exceptions.h"
#include "platform/ui/guard.h"
#include "platform/ui/scripteddialogs.h"

namespace zelvo::ui {
namespace {

// The scope refers to shown, so shown must be declared first: it is then built before the scope
// and destroyed after it.
class GuardTest : public ::testing::Test {
protected:
  ScriptedDialogs shown;
  DialogsScope scope{shown};
};

TEST_F(GuardTest, ExceptionBecomesOneWarningWithSubjectAndText) {
  const struct {
    const char* subject;
    // The actions throw three kinds of things: standard exceptions, the program's own Fout and a
    // plain int. The int carries no text, so the guard has to supply "Onbekende fout".
    std::function<void()> action;
    QString expected;
  } cases[] = {
      {"Formcreate", [] { throw std::runtime_error("Tabel is niet open"); }, "Fout: Formcreate\nTabel is niet open"},
      {"Form Show", [] { throw Fout("Waarde ligt buiten bereik: 40000 €"); },
       QString::fromUtf8("Fout: Form Show\nWaarde ligt buiten bereik: 40000 €")},
      // A subject that already holds the line break or the whole prefix.
      {"Afsluiten CloseQuery\n", [] { throw std::runtime_error("x"); }, "Fout: Afsluiten CloseQuery\nx"},
      {"Fout: Close\n", [] { throw std::runtime_error("y"); }, "Fout: Close\ny"},
      {"Close", [] { throw 42; }, "Fout: Close\nOnbekende fout"},
  };
  for (const auto& c : cases) {
    // Empties the record, so that the size of 1 below counts this case's message alone.
    shown.clear();
    // False tells the caller that the action did not finish, whether or not a message was shown.
    EXPECT_FALSE(guarded(c.subject, c.action)) << c.subject;
    ASSERT_EQ(shown.shown().size(), 1) << c.subject;
    EXPECT_EQ(shown.shown()[0].kind, DialogKind::Warning);
    EXPECT_EQ(shown.shown()[0].buttons, Buttons(Button::Ok));
    EXPECT_EQ(shown.shown()[0].text, c.expected) << shown.shown()[0].text.toStdString();
  }
}

TEST_F(GuardTest, AbortEndsSilentlyAndCompletionIsReported) {
  bool ranOn = false;
  EXPECT_FALSE(guarded("Formcreate", [&] {
    throw Abort();
    ranOn = true;
  }));
  EXPECT_FALSE(ranOn);
  int calls = 0;
  // True comes only from an action that ran to its end. The check for an empty record below covers
  // this call as well as the aborted one.
  EXPECT_TRUE(guarded("Formcreate", [&] { ++calls; }));
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(shown.shown().isEmpty());
}

TEST_F(GuardTest, AFailingMessageDoesNotEscapeTheGuard) {
  // Derives from the scripted dialogs so that only show() has to be replaced.
  struct Throwing : ScriptedDialogs {
    Button show(const DialogRequest&) override { throw std::runtime_error("geen scherm"); }
  } broken;
  // Takes the place of the fixture's dialogs until the test ends.
  DialogsScope inner(broken);
  // Two exceptions are in play: "x" from the action and "geen scherm" from the attempt to show it.
  // Neither may leave guarded(), and the result is still false.
  EXPECT_FALSE(guarded("Formcreate", [] { throw std::runtime_error("x"); }));
}

}  // namespace
}  // namespace zelvo::ui

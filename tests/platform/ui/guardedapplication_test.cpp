// The application's last net: an exception thrown by a widget's event handler
// becomes the guard's message and never crosses the event loop.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include "platform/ui/exceptions.h"
#include "platform/ui/guardedapplication.h"
#include "platform/ui/scripteddialogs.h"

namespace zelvo::ui {
namespace {

class ThrowingWidget : public QWidget {
public:
  std::function<void()> onKey;
  int keys = 0;

protected:
  void keyPressEvent(QKeyEvent*) override {
    ++keys;
    if (onKey) onKey();
  }
};

TEST(GuardedApplication, ExceptionFromAnEventHandlerIsShownAndTheEventEnds) {
  ScriptedDialogs shown;
  DialogsScope scope(shown);
  ThrowingWidget widget;
  widget.setObjectName("DBEdit_Naam");
  widget.onKey = [] { throw std::runtime_error("Veld 'NAAM' moet een waarde hebben"); };
  widget.show();

  QTest::keyClick(&widget, Qt::Key_A);
  ASSERT_EQ(shown.shown().size(), 1);
  EXPECT_EQ(shown.shown()[0].kind, DialogKind::Warning);
  EXPECT_EQ(shown.shown()[0].text, "Fout: DBEdit_Naam\nVeld 'NAAM' moet een waarde hebben");

  // Without an object name the class names the subject; Abort stays silent;
  // the widget goes on receiving events.
  widget.setObjectName(QString());
  widget.onKey = [] { throw Fout("Ongeldige datum"); };
  QKeyEvent press(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, "b");
  QCoreApplication::sendEvent(&widget, &press);
  widget.onKey = [] { throw Abort(); };
  QTest::keyClick(&widget, Qt::Key_C);
  widget.onKey = nullptr;
  QTest::keyClick(&widget, Qt::Key_D);
  EXPECT_EQ(widget.keys, 4);
  ASSERT_EQ(shown.shown().size(), 2);
  EXPECT_EQ(shown.shown()[1].text, "Fout: QWidget\nOngeldige datum");
}

TEST(GuardedApplication, ProgramsOwnHandlerIsAskedFirst) {
  auto* app = qobject_cast<GuardedApplication*>(QCoreApplication::instance());
  ASSERT_NE(app, nullptr);
  ScriptedDialogs shown;
  DialogsScope scope(shown);
  QObject* seen = nullptr;
  // Deals with conversion errors only; anything else still gets the message.
  app->setExceptionHandler([&](QObject* receiver, std::exception_ptr error) {
    seen = receiver;
    try {
      std::rethrow_exception(error);
    } catch (const Fout&) {
      return true;
    } catch (...) {
      return false;
    }
  });
  ThrowingWidget widget;
  widget.setObjectName("DBEdit_Datum");
  widget.show();
  widget.onKey = [] { throw Fout("'31-02-2011' is geen geldige datum"); };
  QTest::keyClick(&widget, Qt::Key_A);
  EXPECT_EQ(seen, &widget);
  EXPECT_TRUE(shown.shown().isEmpty());
  widget.onKey = [] { throw std::runtime_error("schijf vol"); };
  QTest::keyClick(&widget, Qt::Key_B);
  ASSERT_EQ(shown.shown().size(), 1);
  EXPECT_EQ(shown.shown()[0].text, "Fout: DBEdit_Datum\nschijf vol");
  app->setExceptionHandler(nullptr);
}

}  // namespace
}  // namespace zelvo::ui

// The Qt message box: caption, text, the caller's buttons and the answer.
// A timer answers the box from inside its own event loop, so nothing blocks.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/ui/qtdialogs.h"
#include "platform/ui/qttranslations.h"

namespace zelvo::ui {
namespace {

struct Seen {
  QString caption, text;
  int buttons = 0;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Presses the box's button with the given role-less standard button, or
// closes whatever box is open when it is not there.
void answerNextBox(QMessageBox::StandardButton press, Seen& seen) {
  QTimer::singleShot(0, [press, &seen] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box || !box->isVisible()) continue;
      seen = Seen{box->windowTitle(), box->text(), int(box->buttons().size()), box->icon()};
      if (QAbstractButton* b = box->button(press))
        b->click();
      else
        box->done(0);
      return;
    }
  });
}

TEST(QtDialogs, ShowsTheCallersTextButtonsAndReturnsThePressedOne) {
  QtDialogs dialogs;
  Seen seen;
  answerNextBox(QMessageBox::No, seen);
  EXPECT_EQ(dialogs.confirmation("Klant verwijderen?", Button::Yes | Button::No), Button::No);
  EXPECT_EQ(seen.text, "Klant verwijderen?");
  EXPECT_EQ(seen.caption, "Zelvo IB 2011");  // empty caption: the program's name
  EXPECT_EQ(seen.buttons, 2);
  EXPECT_EQ(seen.icon, QMessageBox::Question);

  answerNextBox(QMessageBox::Cancel, seen);
  EXPECT_EQ(dialogs.messageBox("Doorgaan?", "Install", Button::Ok | Button::Cancel | Button::All), Button::Cancel);
  EXPECT_EQ(seen.caption, "Install");
  EXPECT_EQ(seen.buttons, 3);
  EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
}

// Qt's standard buttons and dialogs speak Dutch once its translations are in.
TEST(QtDialogs, QtsOwnTextsInDutch) {
  ASSERT_TRUE(installQtDutch());
  const struct {
    const char* context;
    const char* english;
    const char* dutch;
  } cases[] = {
      {"QPlatformTheme", "Cancel", "Annuleren"},
      {"QFileDialog", "Look in:", "Zoeken in:"},
      {"QFileDialog", "&Choose", "&Kiezen"},
  };
  for (const auto& c : cases) EXPECT_EQ(QCoreApplication::translate(c.context, c.english), c.dutch) << c.english;

  QtDialogs dialogs;
  Seen seen;
  QString cancelText;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
        if (QAbstractButton* b = box->button(QMessageBox::Cancel)) cancelText = b->text();
  });
  answerNextBox(QMessageBox::Cancel, seen);
  dialogs.warning("Doorgaan?", Button::Ok | Button::Cancel);
  EXPECT_EQ(cancelText, "Annuleren");
}

}  // namespace
}  // namespace zelvo::ui

// The splash window, the database-folder dialog and the calculator start.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "mainprogram/shell/common/calculator.h"
#include "mainprogram/shell/common/colours.h"
#include "mainprogram/shell/common/dbdir.h"
#include "mainprogram/shell/common/splash.h"
#include "platform/core/appservices.h"
#include "platform/ui/exceptions.h"
#include "platform/ui/scripteddialogs.h"
#include "tests/support/temp_env.h"

using namespace zelvo::shell;
using zelvo::Application;
using zelvo::ui::Button;
using zelvo::ui::DialogKind;

namespace {

// The terminate request is shared by the whole process, so it is cleared both before and after
// each test; otherwise one test's request would show up in the next.
class DialogsFixture : public ::testing::Test {
protected:
  void SetUp() override {
    Application::resetTerminate();
    // Makes the test fail at the moment an unexpected dialog comes up, with the reason given.
    dialogs.onUnexpected = [](const QString& why) { ADD_FAILURE() << why.toStdString(); };
  }
  void TearDown() override { Application::resetTerminate(); }

  zelvo::ui::ScriptedDialogs dialogs;
  zelvo::ui::DialogsScope scope{dialogs};
};

// One call of the alias callback, kept so that a test can check its arguments and how often it was
// made.
struct AliasCall {
  QString alias;
  QString folder;
};

// These texts are compared character for character with what the dialogs received, so spelling and
// line breaks have to match the program's own.
const QString kGeenDirectory = "U heeft geen directoy opgegeven\nZelvo wordt afgesloten";
const QString kOpnieuw =
    "Zelvo is opnieuw geconfigureerd\nZelvo wordt nu afgesloten, wacht enkele seconden en start Zelvo opnieuw";
const QString kVerkeerd =
    "U heeft een verkeerde directory opgegeven\nZorg dat u naar de \"database\" directory verwijst\n"
    "Zelvo wordt afgesloten";

}  // namespace

TEST(Splash, TitleVersionAndLook) {
  TFrm_Splash splash;
  splash.show();
  EXPECT_EQ(splash.Label1->text(), "Harvelin Zelvo 2011   ");
  EXPECT_EQ(splash.Label6->text(), "-----------VERSIE 8 augustus 2013-----------");
  EXPECT_EQ(splash.size(), QSize(321, 143));
  EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  const QImage image = splash.grab().toImage();
  // The picture is written for viewing only; the test needs the save to succeed but compares the
  // file with nothing.
  ASSERT_TRUE(image.save(zelvo::test::freshDir("look") + "/splash.png"));
  // The number in $ form runs blue, green, red: $9D6A00 is blue 9D, green 6A, red 00, while QColor
  // takes red first.
  EXPECT_EQ(image.pixelColor(160, 100), QColor(0x00, 0x6A, 0x9D));      // background $9D6A00
  EXPECT_EQ(image.pixelColor(12, splash.Label6->y() + 2 + 2), QColor(Qt::red));  // version line on red
}

TEST_F(DialogsFixture, DatabaseFolderDialogLook) {
  TFrm_DatabaseDir dialog;
  dialog.setFolder("/srv/zelvo/Database");
  EXPECT_EQ(dialog.windowTitle(), "Database directory opgeven");
  EXPECT_EQ(dialog.Label1->text(),
            "Zelvo heeft geen databasedirectory gevonden !\r\nGeef directory op waar database staat.");
  // Only the shown text is in capitals. folder() keeps the spelling it was given, which matters
  // where file names differ by letter case.
  EXPECT_EQ(dialog.DirectoryEdit1->text(), "/SRV/ZELVO/DATABASE");
  EXPECT_EQ(dialog.folder(), "/srv/zelvo/Database");
  EXPECT_TRUE(dialog.DirectoryEdit1->isReadOnly());
  EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  dialog.show();
  const QImage image = dialog.grab().toImage();
  ASSERT_TRUE(image.save(zelvo::test::freshDir("look") + "/dbdir.png"));
  EXPECT_EQ(image.pixelColor(2, 100), QColor(0xFF, 0x55, 0x55));  // background $5555FF
  EXPECT_EQ(dialog.size(), QSize(292, 108));

  // The browse button asks for a folder; cancelling keeps the one there was.
  dialogs.answerFolder(QString("/data/Zelvo/database")).answerFolder(std::nullopt);
  // The prepared answers are used in order: this click gets the path, the next one gets nullopt,
  // which stands for cancelling.
  dialog.DirectoryEdit1Knop->click();
  EXPECT_EQ(dialog.folder(), "/data/Zelvo/database");
  dialog.DirectoryEdit1Knop->click();
  EXPECT_EQ(dialog.folder(), "/data/Zelvo/database");
}

// The last callback plays the user and here presses the button without setting a folder. The
// result is an empty string, one warning and a terminate request, and no alias is made.
TEST_F(DialogsFixture, NoFolderEndsTheProgram) {
  std::vector<AliasCall> calls;
  const QString folder = AskDatabaseFolder(nullptr, [&](const QString& a, const QString& f) { calls.push_back({a, f}); },
                                           [](TFrm_DatabaseDir& d) { d.BitBtn1->click(); });
  EXPECT_TRUE(folder.isEmpty());
  EXPECT_EQ(dialogs.texts(), QStringList{kGeenDirectory});
  EXPECT_EQ(dialogs.shown().front().kind, DialogKind::Warning);
  EXPECT_TRUE(Application::terminateRequested());
  EXPECT_TRUE(calls.empty());
}

TEST_F(DialogsFixture, DatabaseFolderRecreatesTheAliasAndEnds) {
  // Any letter case counts; the alias gets the folder's own spelling.
  for (const QString chosen : {"/home/kantoor/Zelvo/Database", "/home/kantoor/zelvo/DATABASE/"}) {
    // Both rounds share one fixture, so the dialogs and the terminate request of the first round
    // must go, or the checks below would count them again.
    dialogs.clear();
    Application::resetTerminate();
    std::vector<AliasCall> calls;
    QWidget splash;
    splash.setGeometry(100, 120, 321, 143);
    splash.show();
    const QString folder = AskDatabaseFolder(
        &splash, [&](const QString& a, const QString& f) { calls.push_back({a, f}); },
        [&](TFrm_DatabaseDir& d) {
          // The dialog already covers the splash window when the callback receives it.
          EXPECT_EQ(d.geometry(), splash.geometry());
          d.setFolder(chosen);
          d.BitBtn1->click();
        });
    // The path comes back as it was entered; in the second round that includes the capitals and
    // the closing slash.
    EXPECT_EQ(folder, chosen);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].alias, "ZELVO11");
    EXPECT_EQ(calls[0].folder, chosen);
    EXPECT_EQ(dialogs.texts(), QStringList{kOpnieuw});
    EXPECT_EQ(dialogs.shown().front().kind, DialogKind::Information);
    EXPECT_TRUE(Application::terminateRequested());
    EXPECT_FALSE(splash.isVisible());
  }
}

// The exception from the alias callback does not leave AskDatabaseFolder: its message is added to
// the report and the folder is still returned. Unlike a successful alias, this does not request
// the end of the program.
TEST_F(DialogsFixture, AliasFailureIsReportedAndTheProgramGoesOn) {
  const QString folder = AskDatabaseFolder(
      nullptr, [](const QString&, const QString&) { throw zelvo::Fout("Alias kan niet worden opgeslagen"); },
      [](TFrm_DatabaseDir& d) {
        d.setFolder("/srv/database");
        d.BitBtn1->click();
      });
  EXPECT_EQ(folder, "/srv/database");
  EXPECT_EQ(dialogs.texts(),
            QStringList{"Install: Kan alias niet maken (email helpdesk : helpdesk van uw leverancier) "
                        "Alias kan niet worden opgeslagen"});
  EXPECT_FALSE(Application::terminateRequested());
}

// The last part of this path is "data", not "database", so the user is asked. Either answer
// returns the chosen folder and makes no alias. Only the terminate request tells them apart, so
// the returned folder alone does not show what was answered.
TEST_F(DialogsFixture, OtherFolderAsksAndOkKeepsIt) {
  std::vector<AliasCall> calls;
  auto createAlias = [&](const QString& a, const QString& f) { calls.push_back({a, f}); };
  auto choose = [](TFrm_DatabaseDir& d) {
    d.setFolder("/srv/zelvo/data");
    d.BitBtn1->click();
  };

  dialogs.answer(Button::Ok);
  EXPECT_EQ(AskDatabaseFolder(nullptr, createAlias, choose), "/srv/zelvo/data");
  EXPECT_FALSE(Application::terminateRequested());
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_EQ(dialogs.shown()[0].text, kVerkeerd);
  EXPECT_EQ(dialogs.shown()[0].kind, DialogKind::Warning);
  EXPECT_EQ(dialogs.shown()[0].buttons, Button::Ok | Button::Cancel);

  // Cancel has to come after Ok: it sets the terminate request, which is not reset in between and
  // would break the earlier check that it is off.
  dialogs.answer(Button::Cancel);
  EXPECT_EQ(AskDatabaseFolder(nullptr, createAlias, choose), "/srv/zelvo/data");
  EXPECT_TRUE(Application::terminateRequested());
  EXPECT_TRUE(calls.empty());
}

TEST_F(DialogsFixture, CalculatorNotFound) {
  // PATH belongs to the whole process, so it is saved here and put back before the checks.
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", "");
  int starts = 0;
  // The starter counts the call and reports success, so a count of 0 proves that it was never
  // reached, not that a start failed.
  StartCalculator("Calculator", [&](const QString&, const QStringList&) { return ++starts, true; });
  qputenv("PATH", path);
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(dialogs.texts(), QStringList{"Fout bij uitvoeren"});
  EXPECT_EQ(dialogs.shown().front().kind, DialogKind::Error);
}

// The starter is replaced by lambdas that only record, so no program really runs. The first half
// covers the search through PATH, the second the program's own copy.
TEST_F(DialogsFixture, CalculatorStartsTheFirstOneFoundWithoutArguments) {
  const QString bin = zelvo::test::freshDir("bin");
  for (const char* name : {"kcalc", "xcalc"}) {
    QFile f(bin + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    // The execute right lets the file pass as a program; its contents do not matter.
    f.setPermissions(f.permissions() | QFile::ExeOwner);
  }
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", bin.toUtf8());
  QStringList started;
  // The first one found fails to start: the next one is tried.
  StartCalculator("Calculator", [&](const QString& program, const QStringList& args) {
    EXPECT_TRUE(args.isEmpty());
    started << QFileInfo(program).fileName();
    // False for kcalc, when the list holds 1 name, and true for xcalc, when it holds 2, so the
    // search stops there.
    return started.size() > 1;
  });
  qputenv("PATH", path);
  EXPECT_EQ(started, (QStringList{"kcalc", "xcalc"}));
  EXPECT_TRUE(dialogs.shown().isEmpty());

  // "EuroCalc" starts the program's own copy by its full path; one in the
  // current folder is never started.
  const QString here = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(bin));
  // This copy lies in the current folder, which is also the one on the saved search path above;
  // starting it would put a wrong entry in the list.
  QFile::copy(bin + "/kcalc", bin + "/Calculator");
  started.clear();
  auto record = [&](const QString& program, const QStringList&) { return started << program, true; };
  const QString own = zelvo::test::freshDir("eigen-map");
  // The own folder is still empty at this point, so this call gives the first of the two messages.
  StartCalculator("EuroCalc", record, own);
  StartCalculator("EuroCalc", record);  // the test program's folder has none
  EXPECT_EQ(dialogs.texts(), (QStringList{"Fout bij uitvoeren", "Fout bij uitvoeren"}));
  QFile::copy(bin + "/kcalc", own + "/Calculator");
  StartCalculator("EuroCalc", record, own);
  // The current folder is process-wide too, so it is restored for the tests that follow.
  QDir::setCurrent(here);
  EXPECT_EQ(started, QStringList{own + "/Calculator"});
  // Still the two messages from the failed calls: the third call found its copy and showed
  // nothing.
  EXPECT_EQ(dialogs.shown().size(), 2);
}

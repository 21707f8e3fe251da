/*
 * Replaces the shell launcher with one that records its arguments, then checks what reaches it for
 * the help file and for other targets. The launcher setting outlives a test, so each test holds a
 * guard that resets it on leaving. Messages to the user go to scripted dialogs installed for the
 * scope of the test.
 */
#include <gtest/gtest.h>

#include "qt_printers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "mainprogram/engine/base/rates.h"
#include "platform/os/desktopshell.h"
#include "platform/os/folders.h"
#include "platform/ui/scripteddialogs.h"
#include "tests/support/recording_opener.h"
#include "tests/support/temp_env.h"

using namespace zelvo;
using zelvo::test::recordedArguments;
using zelvo::test::recordingLauncher;

namespace {

// Resetting in the destructor also covers an ASSERT that returns early, so the next test does not
// inherit this launcher.
struct LauncherGuard {
  ~LauncherGuard() { os::setShellLauncher(QString()); }
};

}  // namespace

TEST(OpenHelpFile, HandsTheHelpFileToTheOpenerOrSaysWhereItWasLookedFor) {
  LauncherGuard guard;
  ui::ScriptedDialogs dialogs;
  ui::DialogsScope scope(dialogs);
  const QString map = test::freshDir("programma");
  const QString launcher = recordingLauncher("help");
  os::setShellLauncher(launcher);

  OpenHelpFile(map);
  EXPECT_EQ(dialogs.texts(), QStringList{"Het helpbestand is niet gevonden: " + map + "/Zelvo.chm"});
  EXPECT_FALSE(QFileInfo(launcher).dir().exists("args.txt")) << "nothing handed to the viewer";

  // Without this, the message of the first call would still count in the last check, which expects
  // no dialog.
  dialogs.clear();
  QFile chm(map + "/Zelvo.chm");
  ASSERT_TRUE(chm.open(QIODevice::WriteOnly));
  chm.close();
  OpenHelpFile(map);
  EXPECT_EQ(recordedArguments(launcher), QStringList{map + "/Zelvo.chm"});
  EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST(ShellOpen, NamesTravelAsOneArgumentNeverAsCommands) {
  LauncherGuard guard;
  // Were the name ever run as a command, the mark would appear in this test's own folder.
  const QString mark = test::freshDir("mark") + "/hacked";
  // A shell would cut this name at the blank and the semicolon, run touch and so create the mark;
  // as a single argument it must come back unchanged.
  const QString injected = "/srv/a b; touch " + mark + " $(id)";
  struct Case { QString target, argument; } cases[] = {
      {injected, injected},
      // A relative name becomes absolute, so it can never pass for an option.
      {"-h", QDir::current().absoluteFilePath("-h")},
      {"https://example.org/a?b=1&c=2", "https://example.org/a?b=1&c=2"},
      {"mailto:info@example.org", "mailto:info@example.org"},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Each case has its own launcher name, open0 to open3, so arguments recorded for one case
    // cannot satisfy the next.
    const QString launcher = recordingLauncher(QString("open%1").arg(n++));
    os::setShellLauncher(launcher);
    EXPECT_TRUE(os::shellOpen(c.target));
    EXPECT_EQ(recordedArguments(launcher), QStringList{c.argument});
  }
  EXPECT_FALSE(QFile::exists(mark));
}

TEST(ShellOpen, NothingToStartIsReportedNotFatal) {
  LauncherGuard guard;
  os::setShellLauncher(test::freshDir("none") + "/no-such-opener");
  EXPECT_FALSE(os::shellOpen("/tmp/file.fdf"));
  EXPECT_FALSE(os::shellPrint("/tmp/file.fdf"));
  os::setShellLauncher(QString());
  EXPECT_EQ(os::shellLauncher(), "xdg-open");
  // Blanks alone count as no target: false is expected even with the default opener set again.
  EXPECT_FALSE(os::shellOpen("   "));
}

// The alias tool: the alias on the recorded folder (once, however often it
// runs), the sharing settings of the dataset layer, the missing folder, and
// the program itself as a process.
#include "platform/db/enginesettings.h"
#include "tests/tools/tools_fixture.h"
#include "tools/aliassetup.h"
#include "tools/toolwindow.h"

namespace zelvo::test {
namespace {

using db::EngineSettings;

class AliasSetup : public ToolsTest {};

TEST_F(AliasSetup, PointsTheAliasAtTheRecordedFolderOnceHoweverOftenItRuns) {
  // The alias starts out on another folder, so the first run has to move an existing alias and the
  // second meets one that is already right.
  db::Session::instance().createAlias(AliasHuidigJaar, freshDir(QStringLiteral("oud")));
  EXPECT_TRUE(tools::RunAliasSetup());
  EXPECT_TRUE(tools::RunAliasSetup());
  // RunAliasSetup also returns true after a failed step whose error it has shown, so the empty
  // dialog list is what proves that both runs succeeded.
  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join("|").toStdString();
  EXPECT_EQ(db::Session::instance().aliases().names(), QStringList{AliasHuidigJaar});
  EXPECT_EQ(db::Session::instance().aliasPath(AliasHuidigJaar), folder);
}

TEST_F(AliasSetup, LocalShareFollowsTheInstallationsChoiceAndTheMemorySizeIsAlwaysSet) {
  struct Case {
    const char* localShare;  // nullptr: the value is absent
    const char* before;
    const char* after;
  };
  // For "1" and "0" the setting starts at the opposite value, so a pass needs a real write.
  // Absent, empty and "ja" match neither: "ja" with TRUE before must still be TRUE after.
  for (const Case& c : {Case{"1", "FALSE", "TRUE"}, Case{"0", "TRUE", "FALSE"}, Case{nullptr, "TRUE", "TRUE"},
                        Case{"", "FALSE", "FALSE"}, Case{"ja", "TRUE", "TRUE"}}) {
    SCOPED_TRACE(c.localShare ? c.localShare : "(absent)");
    if (c.localShare)
      setMachineValue(QStringLiteral("LocalShare"), QString::fromLatin1(c.localShare));
    else
      removeMachineValue(QStringLiteral("LocalShare"));
    EngineSettings::setValue(QString::fromLatin1(EngineSettings::LocalShare), QString::fromLatin1(c.before));
    // Put back to 2048 for each case; otherwise the 4096 left by the case before would satisfy the
    // check below.
    EngineSettings::setValue(QString::fromLatin1(EngineSettings::SharedMemSize), QStringLiteral("2048"));
    EXPECT_TRUE(tools::RunAliasSetup());
    EXPECT_EQ(EngineSettings::value(QString::fromLatin1(EngineSettings::LocalShare)), QString::fromLatin1(c.after));
    EXPECT_EQ(EngineSettings::localShare(), QByteArray(c.after) == "TRUE");
    EXPECT_EQ(EngineSettings::value(QString::fromLatin1(EngineSettings::SharedMemSize)), QStringLiteral("4096"));
  }
  EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(AliasSetup, WithoutARecordedFolderItSaysSoAndChangesNothing) {
  const QString old = freshDir(QStringLiteral("oud"));
  // The old folder differs from the recorded one, so an alias that was touched in spite of the
  // missing value would show.
  db::Session::instance().createAlias(AliasHuidigJaar, old);
  removeMachineValue(QStringLiteral("Database"));
  EXPECT_FALSE(tools::RunAliasSetup());
  EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Kan de Zelvo IB 2011 Database directory niet vinden in het register.")});
  // The run returns on the empty folder before it deletes the alias or writes a setting.
  EXPECT_EQ(db::Session::instance().aliasPath(AliasHuidigJaar), old);
  EXPECT_TRUE(EngineSettings::value(QString::fromLatin1(EngineSettings::SharedMemSize)).isEmpty());
}

TEST_F(AliasSetup, TheMinimisedWindowEndsAfterTheMissingFolderMessageToo) {
  removeMachineValue(QStringLiteral("Database"));
  tools::ToolWindow window(QStringLiteral("Zelvo Alias"), {QStringLiteral("Zelvo IB 2011")});
  // Holds the negated result: it turns true only if the setup ran and returned false, so a
  // callback that never ran fails the test as well.
  bool ran = false;
  // Returns only when the tool's event loop ends.
  EXPECT_EQ(tools::RunToolWindow(window, true, [&] { ran = !tools::RunAliasSetup(); }), 0);
  EXPECT_TRUE(ran);
  EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Kan de Zelvo IB 2011 Database directory niet vinden in het register.")});
}

TEST_F(AliasSetup, TheProgramMakesTheAliasAndRecordsTheSettingsAndEnds) {
  setMachineValue(QStringLiteral("LocalShare"), QStringLiteral("1"));
  // The child inherits this process's environment, temporary configuration folder included; the
  // checks below then read through this process what the other one stored.
  EXPECT_EQ(runProgram(QStringLiteral(ZELVO_ALIAS_EXE)), 0);
  EXPECT_EQ(db::Session::instance().aliasPath(AliasHuidigJaar), folder);
  EXPECT_TRUE(EngineSettings::localShare());
}

}  // namespace
}  // namespace zelvo::test

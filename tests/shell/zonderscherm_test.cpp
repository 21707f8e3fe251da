// Started without any display, the program says in one line what it needs and
// ends with an error code, instead of aborting in Qt's platform plug-in.
#include <gtest/gtest.h>

#include <QProcess>

#include "tests/support/temp_env.h"

TEST(ZonderScherm, OneClearLineAndAnErrorCode) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("DISPLAY");
  env.remove("WAYLAND_DISPLAY");
  env.remove("QT_QPA_PLATFORM");
  env.insert("ZELVO_CONFIG_DIR", zelvo::test::freshDir("config"));
  env.insert("XDG_DATA_HOME", zelvo::test::freshDir("data"));
  env.insert("XDG_RUNTIME_DIR", zelvo::test::freshDir("runtime"));
  env.insert("ASAN_OPTIONS", "detect_leaks=0");
  QProcess program;
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(ZELVO_IB2011_EXE), {});
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);  // no abort
  EXPECT_EQ(program.exitCode(), 1);
  const QString err = QString::fromLocal8Bit(program.readAllStandardError()).trimmed();
  EXPECT_EQ(err.count('\n'), 0) << err.toStdString();
  EXPECT_TRUE(err.contains("grafisch beeldscherm")) << err.toStdString();
  EXPECT_TRUE(err.contains("xvfb-run")) << err.toStdString();
  EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
}

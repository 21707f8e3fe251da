#pragma once
// A virtual display with a window manager (Xvfb and openbox), started for a
// test and ended with it. Start() fills `env` with a fresh home and the
// display; it skips the test where Xvfb or openbox is missing, unless `CI`
// is "true".
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include "tests/support/temp_env.h"

namespace zelvo::test {

class VirtueelBureaublad {
public:
  // After it, SetUp returns when HasFatalFailure() or IsSkipped(); the test's
  // body then does not run.
  void Start() {
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    const QString openbox = QStandardPaths::findExecutable("openbox");
    if (xvfb.isEmpty() || openbox.isEmpty()) {
      // A CI machine has both (scripts/install-deps.sh); elsewhere they may be missing.
      if (qEnvironmentVariable("CI") == "true") FAIL() << "Xvfb and openbox are needed on CI";
      GTEST_SKIP() << "Xvfb or openbox not installed";
    }
    home = freshDir("desktop");
    env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
      env.insert(name, home);
    env.remove("WAYLAND_DISPLAY");

    // The server names its free display on its standard output.
    server.setProcessEnvironment(env);
    server.start(xvfb, {"-displayfd", "1", "-screen", "0", "1600x1000x24", "-nolisten", "tcp"});
    ASSERT_TRUE(server.waitForStarted(10000));
    QElapsedTimer timer;
    timer.start();
    QByteArray number;
    while (!number.contains('\n') && timer.elapsed() < 20000) {
      server.waitForReadyRead(200);
      number += server.readAllStandardOutput();
    }
    ASSERT_TRUE(number.contains('\n')) << "Xvfb gave no display";
    display = ":" + QString::fromLatin1(number.trimmed());
    env.insert("DISPLAY", display);

    // The window manager runs its start command once it manages the screen.
    const QString ready = home + "/wm-ready";
    manager.setProcessEnvironment(env);
    manager.start(openbox, {"--startup", "touch " + ready});
    ASSERT_TRUE(manager.waitForStarted(10000));
    timer.restart();
    while (!QFile::exists(ready) && timer.elapsed() < 20000) QThread::msleep(50);
    ASSERT_TRUE(QFile::exists(ready)) << "openbox did not start";
  }

  ~VirtueelBureaublad() {
    for (QProcess* p : {&manager, &server}) {
      if (p->state() == QProcess::NotRunning) continue;
      p->terminate();
      if (!p->waitForFinished(5000)) {
        p->kill();
        p->waitForFinished(5000);
      }
    }
  }

  QString home, display;
  QProcessEnvironment env;

private:
  QProcess server, manager;
};

}  // namespace zelvo::test

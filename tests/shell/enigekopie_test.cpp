// One running copy: the real program started a second time ends at once and
// brings the first to the front; a killed copy's lock does not block a start.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QThread>

#include "mainprogram/shell/hoofdvenster/hoofdvenster.h"
#include "mainprogram/shell/start/programmastart.h"
#include "platform/os/singleinstance.h"
#include "tests/shell/hoofdvenster_fixture.h"

using namespace zelvo;
using namespace zelvo::shell;

namespace {

// The lock and the socket live in folders of this test alone.
class EnigeKopie : public hoofdtest::HoofdFixture {
protected:
  // Saves both variables before overwriting them, so TearDown can put them back. The copies
  // started by a test inherit the new values through systemEnvironment in start, and so look for
  // the lock and the socket in the same folder as this process.
  void SetUp() override {
    hoofdtest::HoofdFixture::SetUp();
    runtime = zelvo::test::freshDir("runtime");
    // Qt expects the runtime folder to be open to its owner alone and checks its permissions when
    // it uses the variable.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    oldTmp = qgetenv("TMPDIR");
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    qputenv("TMPDIR", runtime.toUtf8());
  }
  // An ASSERT leaves a test halfway, so the children are ended here and not in the test bodies.
  // They go before the environment is restored and the base fixture is taken down.
  void TearDown() override {
    for (QProcess* p : processes) {
      if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished(5000);
      }
      delete p;
    }
    qputenv("XDG_RUNTIME_DIR", oldRuntime);
    qputenv("TMPDIR", oldTmp);
    hoofdtest::HoofdFixture::TearDown();
  }

  // The list owns the process object and TearDown deletes it. A failed start is reported with
  // EXPECT, so the object still reaches the list.
  QProcess* start(const QStringList& args = {}) {
    auto* p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // A leak report at the end of an AddressSanitizer build would change the exit code, which the
    // tests compare with 0.
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QStringLiteral(ZELVO_IB2011_EXE), args);
    EXPECT_TRUE(p->waitForStarted(10000));
    processes << p;
    return p;
  }

  // Waits with the event loop running (this process may be the one asked).
  static bool waitUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so one that already holds succeeds even with a
    // limit of 0.
    while (!done()) {
      if (timer.elapsed() > ms) return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      QThread::msleep(10);
    }
    return true;
  }

  // Reads the process id recorded in the lock file without trying to take the lock; 0 when there
  // is nothing to read.
  static qint64 lockOwner() {
    QLockFile lock(os::SingleInstance(productTitel()).lockFilePath());
    qint64 pid = 0;
    QString host, app;
    return lock.getLockInfo(&pid, &host, &app) ? pid : 0;
  }

  QString runtime;
  QByteArray oldRuntime, oldTmp;
  QList<QProcess*> processes;
};

}  // namespace

TEST_F(EnigeKopie, ASecondStartRestoresTheMinimisedFirstAndEnds) {
  ProgrammaStart eerste(diensten, {});
  ASSERT_TRUE(eerste.neemEnigeKopie());
  eerste.maakFormulieren();
  eerste.hoofdvenster()->show();
  eerste.hoofdvenster()->showMinimized();
  ASSERT_TRUE(eerste.hoofdvenster()->isMinimized());

  QProcess* tweede = start();
  // The first copy lives in this process and answers through its event loop. A blocking
  // waitForFinished would stop that loop, and the second copy would get no answer.
  ASSERT_TRUE(waitUntil([&] { return tweede->state() == QProcess::NotRunning; }, 30000));
  EXPECT_EQ(tweede->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(tweede->exitCode(), 0);
  EXPECT_FALSE(eerste.hoofdvenster()->isMinimized());
}

TEST_F(EnigeKopie, ACopyThatDoesNotAnswerGetsTheRefusal) {
  // A living holder of the lock without anyone listening: another user's copy.
  QLockFile lock(os::SingleInstance(productTitel()).lockFilePath());
  // The lock names this running test process as its owner, so it does not count as stale.
  ASSERT_TRUE(lock.tryLock(0));
  ProgrammaStart tweede(diensten, {});
  EXPECT_FALSE(tweede.neemEnigeKopie(200));
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_EQ(dialogs.shown()[0].kind, ui::DialogKind::MessageBox);
  EXPECT_EQ(dialogs.shown()[0].text, "Another User is using this Application");
  EXPECT_EQ(dialogs.shown()[0].caption, "Zelvo IB 2011");
  EXPECT_EQ(dialogs.shown()[0].buttons, ui::Button::Ok);
  // The refusal comes before maakFormulieren, so there is no main window yet.
  EXPECT_EQ(tweede.hoofdvenster(), nullptr);
}

TEST_F(EnigeKopie, TwoRealStartsAndAKilledCopy) {
  QProcess* eerste = start({"--eerste-installatie"});
  // The second copy may start only once the first is known to hold the lock; otherwise either of
  // them could win it.
  ASSERT_TRUE(waitUntil([&] { return lockOwner() == eerste->processId(); }, 30000));

  QProcess* tweede = start();
  // Blocking is fine here: the first copy is a process of its own with its own event loop.
  ASSERT_TRUE(tweede->waitForFinished(30000));
  EXPECT_EQ(tweede->exitCode(), 0);
  EXPECT_EQ(eerste->state(), QProcess::Running);

  // Killed without a chance to clean up: its lock is stale and frees the name.
  eerste->kill();
  ASSERT_TRUE(eerste->waitForFinished(10000));
  QProcess* derde = start({"--eerste-installatie"});
  ASSERT_TRUE(waitUntil([&] { return lockOwner() == derde->processId(); }, 30000));
  // Owning the lock does not show that the rest of the start succeeds, so the copy gets a moment
  // in which it could still end.
  QThread::msleep(300);
  EXPECT_EQ(derde->state(), QProcess::Running);

  QProcess* vierde = start();
  ASSERT_TRUE(vierde->waitForFinished(30000));
  EXPECT_EQ(vierde->exitCode(), 0);
  EXPECT_EQ(derde->state(), QProcess::Running);
}

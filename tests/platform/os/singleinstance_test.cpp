/*
 * Starts the probe program as separate processes and reads from its output which of them became
 * the first copy, because the lock and the socket work between processes. Most tests start a
 * holder, wait for its first line as proof that the lock is taken, and then start a second copy
 * against it. The holder's mode decides whether it answers at once, late or not at all. The later
 * tests give the probe a runtime folder of their own and check where the lock and the socket go
 * and which folders are refused.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/os/singleinstance.h"
#include "tests/support/temp_env.h"

namespace {

// The probe has to be built into the same folder as this test program.
QString probe() { return QCoreApplication::applicationDirPath() + "/zelvo_singleinstance_probe"; }

// Starts the probe and waits until it has printed its first line.
QProcess* startProbe(const QStringList& args) {
  // The caller owns the returned process; the tests put it in a unique_ptr at once.
  auto* p = new QProcess;
  p->start(probe(), args);
  EXPECT_TRUE(p->waitForStarted(5000));
  // The probe prints and flushes its first line after it has the lock, so once this returns a
  // second start is sure to meet a held lock.
  EXPECT_TRUE(p->waitForReadyRead(5000));
  return p;
}

QString runSecond() {
  QProcess p;
  p.start(probe(), {"second"});
  EXPECT_TRUE(p.waitForFinished(10000));
  return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
}

}  // namespace

TEST(SingleInstance, SecondStartActivatesTheFirstAndEnds) {
  std::unique_ptr<QProcess> first(startProbe({"first", "4000"}));
  EXPECT_EQ(QString::fromLatin1(first->readLine()).trimmed(), "first");
  EXPECT_EQ(runSecond(), "activated-other");
  // The handler in the first copy prints this line, which proves the request arrived there and was
  // not merely sent.
  ASSERT_TRUE(first->waitForReadyRead(5000));
  EXPECT_EQ(QString::fromLatin1(first->readLine()).trimmed(), "activated");
  first->kill();
  first->waitForFinished();
}

TEST(SingleInstance, LockOfAKilledCopyDoesNotBlockANewStart) {
  std::unique_ptr<QProcess> first(startProbe({"first", "10000"}));
  EXPECT_EQ(QString::fromLatin1(first->readLine()).trimmed(), "first");
  ::kill(static_cast<pid_t>(first->processId()), SIGKILL);  // no clean-up: the lock file stays behind
  // Also reaps the child. Until then a killed process still has its process id, and the lock's
  // owner could seem alive.
  first->waitForFinished();
  QProcess again;
  // The probe has no such mode: it takes the lock, prints "first" and ends at once instead of
  // staying to answer.
  again.start(probe(), {"first-only"});
  ASSERT_TRUE(again.waitForFinished(10000));
  EXPECT_EQ(QString::fromLatin1(again.readAllStandardOutput()).trimmed(), "first");
}

TEST(SingleInstance, ACopyStillBuildingItsWindowsIsWaitedForNotRefused) {
  // It listens at once but answers only after 4 s, well past the time a
  // second start gives it to listen (1.5 s).
  std::unique_ptr<QProcess> first(startProbe({"busy", "4000"}));
  EXPECT_EQ(QString::fromLatin1(first->readLine()).trimmed(), "first");
  QProcess second;
  second.start(probe(), {"second"});
  // Longer than the 10 seconds elsewhere, because the second copy has to sit out the 4 seconds in
  // which the first does not answer.
  ASSERT_TRUE(second.waitForFinished(70000));
  EXPECT_EQ(QString::fromLatin1(second.readAllStandardOutput()).trimmed(), "activated-other");
  first->kill();
  first->waitForFinished();
}

TEST(SingleInstance, ACopyThatEndsWhileAskedLeavesTheNextStartFirst) {
  // "busy" keeps this copy silent for 3 seconds, so the kill about half a second after the second
  // start falls before any answer.
  std::unique_ptr<QProcess> first(startProbe({"busy", "3000"}));
  EXPECT_EQ(QString::fromLatin1(first->readLine()).trimmed(), "first");
  QProcess second;
  second.start(probe(), {"first-only"});
  ASSERT_TRUE(second.waitForStarted(5000));
  // The first copy dies while the second one tries to reach it (connected
  // and waiting, or still connecting: either way it takes the freed lock).
  QThread::msleep(500);
  ::kill(static_cast<pid_t>(first->processId()), SIGKILL);
  first->waitForFinished();
  ASSERT_TRUE(second.waitForFinished(70000));
  EXPECT_EQ(QString::fromLatin1(second.readAllStandardOutput()).trimmed(), "first");
}

TEST(SingleInstance, CopyThatDoesNotAnswerIsReported) {
  // Holds the lock file but opens no socket. Its 4 seconds outlast the 1.5 seconds a second start
  // waits, so the lock cannot come free during the attempt.
  std::unique_ptr<QProcess> holder(startProbe({"lockonly", "4000"}));
  EXPECT_EQ(QString::fromLatin1(holder->readLine()).trimmed(), "locked");
  EXPECT_EQ(runSecond(), "not-answering");
  holder->kill();
  holder->waitForFinished();
}

namespace {

// Runs the probe to its end in the given environment. The output is read as UTF-8 because a
// failure reason can contain folder names.
QString runProbe(const QStringList& args, const QProcessEnvironment& env) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(probe(), args);
  EXPECT_TRUE(p.waitForFinished(10000));
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Each test gets a runtime folder of its own, so that no copy of another test
// is found.
class SingleInstanceFolder : public ::testing::Test {
protected:
  void SetUp() override {
    env = QProcessEnvironment::systemEnvironment();
    // Only the copy passed to the probe changes; the environment of the test process itself stays
    // as it was.
    env.insert("XDG_RUNTIME_DIR", runtime);
  }
  // The folder the instance makes for itself: one per user id, inside the runtime folder.
  QString own() const { return runtime + "/zelvo-" + QString::number(::getuid()); }
  QString runtime = zelvo::test::freshDir("runtime");
  QProcessEnvironment env;
};

}  // namespace

TEST_F(SingleInstanceFolder, LockAndSocketLieInAFolderOnlyTheUserCanEnter) {
  ASSERT_TRUE(QDir().mkpath(own()));
  ::chmod(QFile::encodeName(own()).constData(), 0755);  // made too open earlier
  EXPECT_EQ(runProbe({"first-only"}, env), "first");
  struct stat st {};
  // lstat() does not follow links, so the mode and owner are those of the entry itself.
  ASSERT_EQ(::lstat(QFile::encodeName(own()).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(st.st_uid, ::getuid());
  // The probe has ended by now, yet one lock file is still there: the file alone does not mean
  // that a copy is running.
  EXPECT_EQ(QDir(own()).entryList({"*.lock"}, QDir::Files).size(), 1);
}

TEST_F(SingleInstanceFolder, AFolderSomebodyElsePlantedIsRefused) {
  const QString elsewhere = zelvo::test::freshDir("elders");
  ASSERT_EQ(::symlink(QFile::encodeName(elsewhere).constData(), QFile::encodeName(own()).constData()), 0);
  EXPECT_TRUE(runProbe({"first-only"}, env).startsWith("failed: De map " + own())) << runProbe({"first-only"}, env).toStdString();
  // Nothing may have been written through the link before the refusal.
  EXPECT_TRUE(QDir(elsewhere).isEmpty());
  // Giving a folder to another user needs root, so this half is left out for an ordinary user.
  if (::geteuid() == 0) {  // a real folder of another user's
    ::unlink(QFile::encodeName(own()).constData());
    ASSERT_TRUE(QDir().mkdir(own()));
    ASSERT_EQ(::chown(QFile::encodeName(own()).constData(), 65534, 65534), 0);
    const QString out = runProbe({"first-only"}, env);
    EXPECT_TRUE(out.contains("is van een andere gebruiker")) << out.toStdString();
    EXPECT_TRUE(QDir(own()).isEmpty());
  }
}

TEST_F(SingleInstanceFolder, WithoutARuntimeFolderTheUsersCacheIsUsedNotTmp) {
  const QString home = zelvo::test::freshDir("home");
  env.remove("XDG_RUNTIME_DIR");
  // A set XDG_CACHE_HOME would take the place of .cache under HOME, and the folder checked below
  // would stay empty.
  env.remove("XDG_CACHE_HOME");
  env.insert("HOME", home);
  EXPECT_EQ(runProbe({"first-only"}, env), "first");
  EXPECT_FALSE(QDir(home + "/.cache/zelvo-" + QString::number(::getuid())).isEmpty());
}

TEST_F(SingleInstanceFolder, AnEmptyOrUnreadableLockFileIsNoLock) {
  QString lockFile;
  {
    // The path is worked out in this process, so the variable is switched here for a moment; the
    // env member reaches only the probe.
    const QByteArray old = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    // acquire() is not called, but the folder must exist after this line, since opening the file
    // below does not create it.
    lockFile = zelvo::os::SingleInstance("Zelvo IB 2011 test").lockFilePath();
    qputenv("XDG_RUNTIME_DIR", old);
  }
  // The file is empty in both rounds; in the second it has no permissions at all. Neither names an
  // owner, so the probe must take the lock.
  for (QFile::Permissions perms : {QFile::ReadOwner | QFile::WriteOwner, QFile::Permissions()}) {
    QFile f(lockFile);
    // Clears what the previous round left, which could not be opened for writing once its
    // permissions were gone.
    f.remove();
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    f.setPermissions(perms);
    EXPECT_EQ(runProbe({"first-only"}, env), "first");
  }
}

TEST_F(SingleInstanceFolder, ASocketPathTooLongIsReportedNotAFalseRefusal) {
  // A Unix socket path on Linux has room for 108 bytes, so this one folder name of 110 is already
  // too long.
  runtime += "/" + QString(110, QLatin1Char('a'));
  ASSERT_TRUE(QDir().mkpath(runtime));
  // SetUp() stored the shorter path, so the variable has to be set again.
  env.insert("XDG_RUNTIME_DIR", runtime);
  const QString out = runProbe({"first-only"}, env);
  EXPECT_TRUE(out.startsWith("failed: ") && out.contains("te lange naam")) << out.toStdString();
}

TEST_F(SingleInstanceFolder, StartsAtTheSameInstantActivateTheFirst) {
  // The folder is the same in every round and the winner is killed, so later rounds also start
  // with a lock file left behind.
  for (int round = 0; round < 4; ++round) {
    std::vector<std::unique_ptr<QProcess>> starts;
    for (int i = 0; i < 4; ++i) {
      starts.push_back(std::make_unique<QProcess>());
      starts.back()->setProcessEnvironment(env);
    }
    // A loop of its own, after all four objects exist, keeps the starts as close together as
    // possible.
    for (auto& p : starts) p->start(probe(), {"first", "3000"});
    QStringList results;
    for (auto& p : starts) {
      EXPECT_TRUE(p->waitForReadyRead(10000));
      results << QString::fromUtf8(p->readLine()).trimmed();
    }
    // Only after every first line has been read: killing the winner earlier would free the lock
    // and could make a second copy "first".
    for (auto& p : starts) {
      p->kill();
      p->waitForFinished();
    }
    // Any of the four may win, so the results are compared in sorted order, not in order of start.
    results.sort();
    EXPECT_EQ(results.join(' ').toStdString(), "activated-other activated-other activated-other first") << round;
  }
}

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include <csignal>

namespace {

QString probe() { return QCoreApplication::applicationDirPath() + "/zelvo_singleinstance_probe"; }

// Starts the probe and waits until it has printed its first line.
QProcess* startProbe(const QStringList& args) {
  auto* p = new QProcess;
  p->start(probe(), args);
  EXPECT_TRUE(p->waitForStarted(5000));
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
  ASSERT_TRUE(first->waitForReadyRead(5000));
  EXPECT_EQ(QString::fromLatin1(first->readLine()).trimmed(), "activated");
  first->kill();
  first->waitForFinished();
}

TEST(SingleInstance, LockOfAKilledCopyDoesNotBlockANewStart) {
  std::unique_ptr<QProcess> first(startProbe({"first", "10000"}));
  EXPECT_EQ(QString::fromLatin1(first->readLine()).trimmed(), "first");
  ::kill(static_cast<pid_t>(first->processId()), SIGKILL);  // no clean-up: the lock file stays behind
  first->waitForFinished();
  QProcess again;
  again.start(probe(), {"first-only"});
  ASSERT_TRUE(again.waitForFinished(10000));
  EXPECT_EQ(QString::fromLatin1(again.readAllStandardOutput()).trimmed(), "first");
}

TEST(SingleInstance, CopyThatDoesNotAnswerIsReported) {
  std::unique_ptr<QProcess> holder(startProbe({"lockonly", "4000"}));
  EXPECT_EQ(QString::fromLatin1(holder->readLine()).trimmed(), "locked");
  EXPECT_EQ(runSecond(), "not-answering");
  holder->kill();
  holder->waitForFinished();
}

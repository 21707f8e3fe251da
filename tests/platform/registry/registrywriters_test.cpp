// A settings file under faults: a full disk, a lock left by a killed writer,
// a read-only folder and several processes writing at once.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/registry/fileregistrystore.h"
#include "platform/registry/registry.h"
#include "tests/support/temp_env.h"

namespace zelvo::registry {
namespace {

// Gives an empty array when the file can't be opened, so a test that compares before and after
// must first know that "before" isn't empty.
QByteArray bytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The helper program has to be built into the same folder as this test program.
// applicationDirPath() needs the application object, so call this only once that exists.
QString writer() { return QCoreApplication::applicationDirPath() + "/zelvo_registry_writer"; }

class SettingsWriters : public ::testing::Test {
protected:
  // Declared before path, which is built from it.
  QString dir = test::freshDir("writers");
  QString path = dir + "/currentuser.ini";
  Registry open() { return Registry(Root::CurrentUser, std::make_shared<FileRegistryStore>(path, "test")); }
};

TEST_F(SettingsWriters, AFullDiskLeavesTheOldFileAndIsReported) {
  {
    Registry reg = open();
    ASSERT_TRUE(reg.openKey("K", true));
    reg.writeString("oud", "blijft");
  }
  const QByteArray before = bytesOf(path);
  ASSERT_FALSE(before.isEmpty());

  // The file system takes 4 KiB and no more: the write stops half-way.
  struct sigaction ignore {}, previous {};
  // By default SIGXFSZ ends the process when a write passes the size limit. Ignored, it lets the
  // write fail with an error, which the store can then handle.
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, &previous);
  rlimit old {};
  ::getrlimit(RLIMIT_FSIZE, &old);
  // Only the soft limit is lowered. The hard limit stays, so the old value can be put back without
  // special rights.
  rlimit small = old;
  // The file with "oud" fits easily, but the 20000 characters written below need at least 20000
  // bytes. The limit holds for every file this process writes, also the one in which gtest
  // captures stderr, so the messages must stay short too.
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // Kept outside the try block so that it can be checked after the limit and the signal are
  // restored. If nothing is thrown it stays empty and the check on its text fails.
  QString message;
  ::testing::internal::CaptureStderr();
  try {
    Registry reg = open();
    ASSERT_TRUE(reg.openKeyReadOnly("K"));
    reg.openKey("K", true);
    reg.writeString("groot", QString(20000, QLatin1Char('x')));
  } catch (const RegistryError& e) {
    message = e.message();
  }
  const std::string reported = ::testing::internal::GetCapturedStderr();
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::sigaction(SIGXFSZ, &previous, nullptr);

  EXPECT_TRUE(message.contains("kan niet worden opgeslagen")) << message.toStdString();
  EXPECT_NE(reported.find("het oude bestand is ongewijzigd"), std::string::npos) << reported;
  // The old bytes must be intact, so the new contents can't have been written straight over them.
  // The folder listing then shows that the half-written data left no file behind.
  EXPECT_EQ(bytesOf(path), before);
  EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{"currentuser.ini"});
  Registry again = open();
  ASSERT_TRUE(again.openKeyReadOnly("K"));
  EXPECT_EQ(again.readString("oud"), "blijft");
  EXPECT_FALSE(again.valueExists("groot"));
}

TEST_F(SettingsWriters, ALockFileLeftByAKilledWriterDoesNotBlock) {
  // What a writer killed while making its lock file leaves: an empty file, or
  // one naming a process that is gone.
  for (const QByteArray& left : {QByteArray(), QByteArray("999999\nzelvo\nandere-host\n")}) {
    QFile lock(path + ".lock");
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(left);
    // Closed before the registry starts, so that it finds the complete contents on disk.
    lock.close();
    ::testing::internal::CaptureStderr();
    Registry reg = open();
    EXPECT_TRUE(reg.openKey("K", true));
    // The size gives each round a value of its own: 0 for the empty file and 25 for the other. The
    // second round therefore really changes the settings.
    EXPECT_NO_THROW(reg.writeInteger("n", left.size()));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(QFile::exists(path + ".lock"));
  }
}

TEST_F(SettingsWriters, SixWritersAtOnceLoseNoWrite) {
  // Together 6 * 100 = 600 values, from w0_0 to w5_99. No two writers share a name, so a lost
  // write shows up as a missing value and can't be hidden by another one.
  constexpr int Writers = 6, Each = 100;
  std::vector<std::unique_ptr<QProcess>> processes;
  for (int w = 0; w < Writers; ++w) {
    // Held by pointer because a QProcess can be neither copied nor moved into a vector.
    processes.push_back(std::make_unique<QProcess>());
    processes.back()->start(writer(), {path, QStringLiteral("w%1").arg(w), QString::number(Each)});
  }
  // Waiting starts only after all writers have been started. Waiting inside the first loop would
  // run them one after another and test no contention.
  for (auto& p : processes) {
    ASSERT_TRUE(p->waitForFinished(120000));
    EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
  }
  Registry reg = open();
  ASSERT_TRUE(reg.openKeyReadOnly("K"));
  EXPECT_EQ(reg.valueNames().size(), Writers * Each);
  for (int w = 0; w < Writers; ++w)
    for (int i = 0; i < Each; ++i) EXPECT_EQ(reg.readInteger(QStringLiteral("w%1_%2").arg(w).arg(i)), i);
  EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{"currentuser.ini"});
}

TEST_F(SettingsWriters, AReadOnlyFolderSaysSoAndKeepsTheFile) {
  // A folder the writer may read but not write: as root the writer takes the
  // rights of "nobody" on a folder of root's; otherwise the folder loses its
  // write right.
  const bool root = ::geteuid() == 0;
  QTemporaryDir own(QDir::tempPath() + "/zelvo-alleenlezen-XXXXXX");
  ASSERT_TRUE(own.isValid());
  const QString folder = root ? own.path() : dir;
  const QString file = folder + "/currentuser.ini";
  {
    // The file is made while the folder can still be written; the rights are taken away after
    // that.
    Registry reg(Root::CurrentUser, std::make_shared<FileRegistryStore>(file, "test"));
    ASSERT_TRUE(reg.openKey("K", true));
    reg.writeInteger("oud", 1);
  }
  const QByteArray before = bytesOf(file);
  // Everyone keeps the right to read and enter the folder, so "nobody" can still reach a file in a
  // folder of root's. Only making or replacing files in it is barred.
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                    QFile::ReadOther | QFile::ExeOther);
  QProcess p;
  // One write, of "nieuw_0". Exit code 1 is then the failed write itself, while 2 would mean wrong
  // arguments and 3 that the rights could not be given up.
  p.start(writer(), {file, "nieuw", "1", "nobody"});
  ASSERT_TRUE(p.waitForFinished(30000));
  // The write right returns before the results are checked, so that the folder can be cleaned up
  // afterwards.
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QString err = QString::fromUtf8(p.readAllStandardError());
  EXPECT_EQ(p.exitCode(), 1) << err.toStdString();
  EXPECT_TRUE(err.contains("is alleen-lezen")) << err.toStdString();
  // A lock can't be made in such a folder either. The user must hear the real cause and not that
  // another program holds the file.
  EXPECT_FALSE(err.contains("bezet")) << err.toStdString();
  EXPECT_EQ(bytesOf(file), before);
}

}  // namespace
}  // namespace zelvo::registry

// Several processes on one database file: a writer killed in the middle of its
// work leaves a sound database, and two writers at once lose nothing.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include "platform/db/query.h"
#include "tests/platform/db/dbfixture.h"

using namespace zelvo::db;
using namespace zelvo::db::test;

namespace {

class MultiProcessTest : public DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    db->execute("INSERT INTO Totarbeid (ID, ONDER_12) VALUES (1, 0), (2, 0)");
  }
  // Children stored for the client and the count kept beside them.
  std::pair<int, int> countsFor(Database& d, int client) {
    auto kids = Query::openNew(d, QString("SELECT count(*) AS N FROM Kinderen WHERE ID = %1").arg(client));
    auto total = Query::openNew(d, QString("SELECT ONDER_12 FROM Totarbeid WHERE ID = %1").arg(client));
    return {kids->fieldByName("N").asInteger(), total->fieldByName("ONDER_12").asInteger()};
  }
  void startWriter(QProcess& p, int client, int actions) {
    p.setProgram(ZELVO_DB_WRITER);
    p.setArguments({path, QString::number(client), QString::number(actions)});
    p.start();
    ASSERT_TRUE(p.waitForStarted(10000));
  }
};

}  // namespace

TEST_F(MultiProcessTest, WriterKilledWhileWritingLeavesAConsistentDatabase) {
  db.reset();  // this process holds no connection while the writer runs
  int recovered = 0;  // rounds in which the kill left a transaction half done
  for (int round = 0; round < 8 && recovered < 2; ++round) {
    QProcess writer;
    startWriter(writer, 1, 0);
    int committed = 0;
    QDeadlineTimer deadline(30000);
    const int target = 20 + 15 * round;
    while (committed < target && !deadline.hasExpired()) {
      writer.waitForReadyRead(1000);
      const QList<QByteArray> lines = writer.readAllStandardOutput().split('\n');
      for (const QByteArray& l : lines)
        if (!l.trimmed().isEmpty()) committed = l.trimmed().toInt();
      ASSERT_EQ(writer.state(), QProcess::Running) << writer.readAllStandardError().toStdString();
    }
    ASSERT_GE(committed, target);
    // The writer printed just after a commit; let it get into the next action.
    QThread::usleep(700 + 1300 * (round % 4));
    writer.kill();  // SIGKILL, most likely inside a transaction
    ASSERT_TRUE(writer.waitForFinished(10000));
    if (QFile::exists(path + "-journal")) ++recovered;

    Database after(path);  // a hot journal is rolled back here
    EXPECT_EQ(after.integrityCheck(), "ok");
    const auto [kids, counted] = countsFor(after, 1);
    EXPECT_EQ(kids, counted) << "a half action survived in round " << round;
    EXPECT_GE(kids, 5 * committed);
  }
  EXPECT_GE(recovered, 1) << "no kill fell inside a transaction";
}

TEST_F(MultiProcessTest, TwoWritersOnDifferentClientsLoseNothing) {
  db.reset();
  QProcess a, b;
  startWriter(a, 1, 150);
  startWriter(b, 2, 150);
  ASSERT_TRUE(a.waitForFinished(120000));
  ASSERT_TRUE(b.waitForFinished(120000));
  EXPECT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
  EXPECT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();
  Database after(path);
  EXPECT_EQ(countsFor(after, 1), std::make_pair(750, 750));
  EXPECT_EQ(countsFor(after, 2), std::make_pair(750, 750));
  EXPECT_EQ(after.integrityCheck(), "ok");
}

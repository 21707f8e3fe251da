// First starts on an empty folder that go wrong: one killed half-way, what
// older versions left behind, several workstations starting at once.
#include <QCoreApplication>
#include <QProcess>
#include <QThread>

#include "mainprogram/engine/datamodule/newdatabase.h"
#include "mainprogram/engine/tables/initialrows.h"
#include "tests/engine/datamodule/dm_fixture.h"

namespace zelvo::test {
namespace {

QString probe() { return QCoreApplication::applicationDirPath() + "/zelvo_firststart_probe"; }

// Every table there, every lookup with exactly its starting rows, file sound.
void expectComplete(const QString& file) {
  db::Database db(file, db::Database::OpenMode::Existing);
  EXPECT_EQ(db.integrityCheck(), "ok");
  for (const db::TableDef& t : tables::tableDefinitions()) EXPECT_TRUE(db.hasTable(t.name)) << t.name.toStdString();
  for (const tables::InitialTable& t : tables::initialTables()) {
    db::Statement q = db.prepare(QStringLiteral("SELECT count(*) FROM %1").arg(db::quoteIdentifier(db.resolveTable(t.table))));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), t.rows.size()) << t.table.toStdString();
  }
}

QStringList leftovers(const QString& folder) {
  QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
  names.removeAll(db::Database::FileName);
  return names;
}

TEST_F(DataModuleTest, WhatAKilledFirstStartLeftIsFinishedByTheNext) {
  // An empty file; a file of ours without tables (the state of an older
  // version killed after setting its id); the same with the temporary file of
  // a start killed while it built.
  const QString file = databaseFile();
  for (int c = 0; c < 3; ++c) {
    SCOPED_TRACE(c);
    QFile::remove(file);
    if (c == 0) {
      writeFile(file, QByteArray());
    } else {
      db::Database(file, db::Database::OpenMode::Create);
    }
    if (c == 2) writeFile(file + ".nieuw-99999", QByteArray("half", 4));
    db::Session::instance().closeAll();
    dialogs.clear();
    Application::resetTerminate();
    TDataModule1& m = open();
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join("|").toStdString();
    EXPECT_EQ(m.Tbl_Biljet->recordCount(), 8);
    dm.reset();
    db::Session::instance().closeAll();
    expectComplete(file);
    EXPECT_EQ(leftovers(folder), QStringList());
  }
}

TEST_F(DataModuleTest, AFirstStartKilledAtAnyMomentLeavesNothingTheNextCannotFinish) {
  const QString file = databaseFile();
  for (int ms : {0, 0, 1, 2, 3, 5, 8, 12, 20, 35, 60, 100}) {
    SCOPED_TRACE(ms);
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) QFile::remove(folder + "/" + name);
    QProcess killed;
    killed.start(probe(), {folder, "-", "kill", QString::number(ms)});
    ASSERT_TRUE(killed.waitForFinished(60000));
    EXPECT_EQ(killed.exitStatus(), QProcess::CrashExit);
    // Whatever it left: the file is either absent, or a finished database.
    if (QFileInfo::exists(file)) expectComplete(file);

    QProcess next;
    next.start(probe(), {folder});
    ASSERT_TRUE(next.waitForFinished(60000));
    const QString said = QString::fromUtf8(next.readAllStandardOutput()).trimmed();
    EXPECT_TRUE(said == "made" || said == "existing") << said.toStdString();
    expectComplete(file);
    EXPECT_EQ(leftovers(folder), QStringList());
  }
}

TEST_F(DataModuleTest, FourFirstStartsAtOnceMakeOneDatabase) {
  const QString file = databaseFile();
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) QFile::remove(folder + "/" + name);
    const QString go = freshDir("go") + "/start";
    std::vector<std::unique_ptr<QProcess>> starts;
    for (int i = 0; i < 4; ++i) {
      starts.push_back(std::make_unique<QProcess>());
      starts.back()->start(probe(), {folder, go});
      ASSERT_TRUE(starts.back()->waitForStarted(10000));
    }
    QThread::msleep(300);  // all of them waiting at the start line
    writeFile(go, QByteArray());
    QStringList said;
    for (auto& p : starts) {
      ASSERT_TRUE(p->waitForFinished(120000));
      said << QString::fromUtf8(p->readAllStandardOutput()).trimmed();
    }
    said.sort();
    EXPECT_EQ(said.join(' ').toStdString(), "existing existing existing made");
    expectComplete(file);
    EXPECT_EQ(leftovers(folder), QStringList());
  }
}

TEST_F(DataModuleTest, ADatabaseOfAnyOtherKindIsNeverReplaced) {
  // Ours with tables (even without rows), and a file of another program.
  const QString file = databaseFile();
  {
    db::Database own(file, db::Database::OpenMode::Create);
    own.execute("CREATE TABLE Iets (ID INTEGER)");
  }
  const QByteArray before = readAll(file);
  EXPECT_FALSE(EnsureDatabase(AliasHuidigJaar));
  EXPECT_EQ(readAll(file), before);
  writeFile(file, QByteArray("Dit is geen database.\n"));
  EXPECT_FALSE(EnsureDatabase(AliasHuidigJaar));
  EXPECT_EQ(readAll(file), QByteArray("Dit is geen database.\n"));
}

}  // namespace
}  // namespace zelvo::test

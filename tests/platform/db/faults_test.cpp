// Two workstations on one record, damaged, locked and read-only files at
// open, and injected I/O faults over a save and an open: nothing committed is
// lost, nothing is reported wrongly, nothing aborts.
#include <gtest/gtest.h>

#include <QProcess>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/db/datasource.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "tests/platform/db/dbfixture.h"
#include "tests/platform/db/faultvfs.h"

using namespace zelvo::db;
using namespace zelvo::db::test;

namespace {

class FaultsTest : public DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    db->execute("INSERT INTO Belplichtige (ZOEKNAAM, SOFINUMMER) VALUES ('Jansen', '111222333')");
    db.reset();
  }
  std::unique_ptr<Table> clientsOn(Database& d) {
    auto t = std::make_unique<Table>("Tbl_BelPlichtige");
    t->setDatabase(&d);
    t->setTableDef(clientsDef());
    t->open();
    return t;
  }
  static QVariant scalar(Database& d, const QString& sql) {
    Statement q = d.prepare(sql);
    q.exec();
    return q.next() ? q.value(0) : QVariant();
  }
  // 400 children, so that the file has pages of rows; the file's bytes after.
  QByteArray withChildren() {
    Database d(path);
    Transaction tx(d, "Vullen");
    for (int i = 0; i < 400; ++i)
      d.execute("INSERT INTO Kinderen (ID, VOORLETTERS) VALUES (?, ?)", {i, QString("K%1").arg(i)});
    tx.commit();
    return fileBytes(path);
  }
  // chattr +i: even root cannot write the file or into the folder.
  static bool makeImmutable(const QString& p, bool on) {
    return QProcess::execute("chattr", {on ? "+i" : "-i", p}) == 0;
  }
};

}  // namespace

TEST_F(FaultsTest, TwoWorkstationsOnOneFieldNeverOverwriteEachOther) {
  Database first(path), second(path);
  auto a = clientsOn(first), b = clientsOn(second);
  a->edit();
  b->edit();
  b->fieldByName("ZOEKNAAM").setAsString("Jansen-B");
  b->post();
  a->fieldByName("ZOEKNAAM").setAsString("Jansen-A");
  try {
    a->post();
    FAIL() << "the second save of one field overwrote the first";
  } catch (const DbError& e) {
    EXPECT_EQ(e.kind(), DbError::Kind::Conflict);
    EXPECT_TRUE(e.message().startsWith("Een andere gebruiker heeft dit record intussen gewijzigd.")) << e.message().toStdString();
  }
  EXPECT_EQ(a->state(), DataSetState::Browse);
  EXPECT_EQ(a->fieldByName("ZOEKNAAM").asString(), "Jansen-B");  // the new values shown
  EXPECT_EQ(scalar(first, "SELECT ZOEKNAAM FROM Belplichtige").toString(), "Jansen-B");

  // Different fields of one record still merge, and a new edit saves.
  a->edit();
  b->edit();
  b->fieldByName("ZOEKNAAM").setAsString("Jansen-C");
  b->post();
  a->fieldByName("SOFINUMMER").setAsString("444555666");
  a->post();
  EXPECT_EQ(scalar(first, "SELECT ZOEKNAAM || '/' || SOFINUMMER FROM Belplichtige").toString(), "Jansen-C/444555666");
}

// A post after another workstation's commit keeps the keys read when nobody
// added or removed a client, and shows the other clients as stored now.
TEST_F(FaultsTest, APostAfterAnotherWorkstationsCommitSeesItsRowsAndItsNewClients) {
  Database first(path), second(path);
  second.execute("INSERT INTO Belplichtige (ZOEKNAAM) VALUES ('Klaassen')");
  auto a = clientsOn(first);
  ASSERT_EQ(a->recordCount(), 2);
  a->last();
  ASSERT_EQ(a->fieldByName("ZOEKNAAM").asString(), "Klaassen");
  // Another workstation changes a field of the other client; this one saves.
  second.execute("UPDATE Belplichtige SET SOFINUMMER = '999888777' WHERE ZOEKNAAM = 'Jansen'");
  a->edit();
  a->fieldByName("SOFINUMMER").setAsString("123123123");
  a->post();
  EXPECT_EQ(a->recordCount(), 2);
  EXPECT_EQ(a->fieldByName("ZOEKNAAM").asString(), "Klaassen");
  a->first();
  EXPECT_EQ(a->fieldByName("SOFINUMMER").asString(), "999888777");  // not the row read before
  // Another workstation adds a client and removes one: the keys are read again.
  second.execute("INSERT INTO Belplichtige (ZOEKNAAM) VALUES ('Bakker')");
  second.execute("DELETE FROM Belplichtige WHERE ZOEKNAAM = 'Klaassen'");
  a->edit();
  a->fieldByName("SOFINUMMER").setAsString("111111111");
  a->post();
  EXPECT_EQ(a->recordCount(), 2);
  QStringList names;
  for (a->first(); !a->eof(); a->next()) names << a->fieldByName("ZOEKNAAM").asString();
  EXPECT_EQ(names, QStringList({"Jansen", "Bakker"}));
}

TEST_F(FaultsTest, OpenRefusesDamagedLockedAndReadOnlyDatabasesWithTheirOwnMessage) {
  const QByteArray sound = withChildren();

  // A damaged page behind a sound header.
  QByteArray damaged = sound;
  for (int i = 4096 * 3 + 8; i < 4096 * 3 + 600; ++i) damaged[i] = char(0x5A);
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(damaged);
  }
  try {
    Database d(path);
    FAIL() << "a damaged database was opened";
  } catch (const DbError& e) {
    EXPECT_EQ(e.kind(), DbError::Kind::NotADatabase);
    EXPECT_TRUE(e.message().contains("is beschadigd en wordt niet geopend")) << e.message().toStdString();
  }
  EXPECT_EQ(fileBytes(path), damaged);  // left exactly as it was
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(sound);
  }

  // Locked by another program: in use, not a stranger.
  {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; DELETE FROM Kinderen WHERE ID = 1", nullptr, nullptr, nullptr), SQLITE_OK);
    try {
      Database d(path, Database::OpenMode::Existing, 200);
      FAIL() << "opened under another program's exclusive lock";
    } catch (const DbError& e) {
      EXPECT_EQ(e.kind(), DbError::Kind::Busy);
      EXPECT_TRUE(e.message().contains("is in gebruik door een ander programma")) << e.message().toStdString();
      EXPECT_FALSE(e.message().contains("geen database van dit programma"));
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
  }

  // A file or folder that cannot be written is said at open.
  for (const QString& target : {path, folder}) {
    if (!makeImmutable(target, true)) GTEST_SKIP() << "chattr is not available here";
    try {
      Database d(path);
      ADD_FAILURE() << "a read-only " << target.toStdString() << " was opened for work";
    } catch (const DbError& e) {
      EXPECT_EQ(e.kind(), DbError::Kind::ReadOnly) << e.message().toStdString();
      EXPECT_TRUE(e.message().contains("kan alleen gelezen worden")) << e.message().toStdString();
    }
    makeImmutable(target, false);
  }
  EXPECT_EQ(fileBytes(path), sound);
  Database d(path);
  EXPECT_EQ(d.integrityCheck(), "ok");
}

// A clean close leaves the next open to the cheap checks (header, size,
// schema, the root of every table and index); a process of this workstation
// that ended with the database open makes the next open check every page.
TEST_F(FaultsTest, AnOpenAfterAnUncleanCloseChecksEveryPage) {
  const QByteArray sound = withChildren();
  // The last page holds rows, not the root of a table or index.
  QByteArray damaged = sound;
  for (qsizetype i = damaged.size() - 4096 + 8; i < damaged.size() - 4096 + 600; ++i) damaged[i] = char(0x5A);
  auto write = [this](const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };

  write(damaged);
  {
    Database d(path);  // closed cleanly before: opened
    EXPECT_NE(d.integrityCheck(), "ok");
  }
  EXPECT_EQ(fileBytes(path), damaged);

  // A process that ends with the database open, as a crash does.
  write(sound);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    try {
      Database d(path);
      _exit(0);  // no destructor runs: the marker stays
    } catch (...) {
      _exit(2);
    }
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  write(damaged);
  for (int attempt = 0; attempt < 2; ++attempt) {  // refused until the file is sound again
    try {
      Database d(path);
      ADD_FAILURE() << "a damaged database was opened after an unclean close";
    } catch (const DbError& e) {
      EXPECT_EQ(e.kind(), DbError::Kind::NotADatabase);
      EXPECT_TRUE(e.message().contains("is beschadigd en wordt niet geopend")) << e.message().toStdString();
    }
  }
  EXPECT_EQ(fileBytes(path), damaged);
  write(sound);
  { Database d(path); }  // sound: checked once, and the marker gone
  write(damaged);
  { Database d(path); }
  EXPECT_EQ(fileBytes(path), damaged);
}

// Every read, write and sync of a save, and of an open, fails in turn, once
// and from then on. A save reported as done is there after a restart; one
// reported as failed is not; what was committed before stays; the file stays
// sound.
TEST_F(FaultsTest, InjectedIoFaultsOverASaveAndAnOpen) {
  FaultVfs vfs;
  int saved = 0, refused = 0;
  for (const FaultVfs::Op op : {FaultVfs::Op::Read, FaultVfs::Op::Write, FaultVfs::Op::Sync}) {
    for (const bool persistent : {false, true}) {
      for (int n = 1; n < 200; ++n) {
        const QString name = QString("%1-%2-%3").arg(FaultVfs::opName(op)).arg(persistent).arg(n);
        bool reportedSaved = false;
        bool fired = false;
        {
          std::unique_ptr<Database> d;
          std::unique_ptr<Table> t;
          try {
            d = std::make_unique<Database>(path);
            t = clientsOn(*d);
            t->append();
            t->fieldByName("ZOEKNAAM").setAsString(name);
            vfs.failAt(op, n, persistent);
            t->post();
            reportedSaved = true;
          } catch (const DbError&) {
          }
          fired = vfs.fired();
          vfs.clear();
          t.reset();
        }
        Database after(path);
        ASSERT_EQ(after.integrityCheck(), "ok") << name.toStdString();
        const int found = scalar(after, QString("SELECT count(*) FROM Belplichtige WHERE ZOEKNAAM = '%1'").arg(name)).toInt();
        EXPECT_EQ(found, reportedSaved ? 1 : 0) << name.toStdString();
        saved += found;
        refused += reportedSaved ? 0 : 1;
        EXPECT_EQ(scalar(after, "SELECT count(*) FROM Belplichtige").toInt(), 1 + saved) << name.toStdString();
        if (!fired) break;  // the save needs fewer operations of this kind
      }
    }
  }
  EXPECT_GT(saved, 0);
  EXPECT_GT(refused, 10);  // the faults did reach the save

  // An open under faults fails cleanly or opens a sound file, and never
  // writes to it.
  const QByteArray before = fileBytes(path);
  for (const FaultVfs::Op op : {FaultVfs::Op::Read, FaultVfs::Op::Write, FaultVfs::Op::Sync}) {
    for (int n = 1; n < 100; ++n) {
      bool fired = false;
      try {
        vfs.failAt(op, n, true);
        Database d(path);
        fired = vfs.fired();
        vfs.clear();
        EXPECT_EQ(d.integrityCheck(), "ok");
      } catch (const DbError& e) {
        fired = vfs.fired();
        EXPECT_NE(e.kind(), DbError::Kind::General) << e.message().toStdString();
      }
      vfs.clear();
      EXPECT_EQ(fileBytes(path), before);
      if (!fired) break;
    }
  }
}

// A share that drops out: from some point on every sync fails. Saving a
// child of a client then fails once, cleanly: the rollback re-reads the
// client, which must not post the pending child again (that commit would
// fail, roll back, re-read, post... until the stack runs out).
TEST_F(FaultsTest, AFailingCommitNeverPostsAgainFromTheRollback) {
  FaultVfs vfs;
  Database d(path);
  auto clients = clientsOn(d);
  DataSource source("DtSrc_BelPlichtige", clients.get());
  Table kids("Tbl_Kinderen");
  kids.setDatabase(&d);
  kids.setTableDef(childrenDef());
  kids.setIndexName("Index_Kinderen");
  kids.setMasterSource(&source);
  kids.setMasterFields("ID");
  kids.open();
  int posts = 0;
  kids.beforePost = [&](DataSet&) { ++posts; };
  for (const bool persistent : {true, false}) {
    posts = 0;
    kids.append();
    kids.fieldByName("VOORLETTERS").setAsString("AB");
    vfs.failAt(FaultVfs::Op::Sync, 1, persistent);
    EXPECT_THROW(kids.post(), DbError);
    vfs.clear();
    EXPECT_EQ(posts, 1) << "persistent " << persistent;
    // The pending row is still there to be saved again.
    EXPECT_EQ(kids.state(), DataSetState::Insert);
    EXPECT_EQ(kids.fieldByName("VOORLETTERS").asString(), "AB");
    EXPECT_EQ(scalar(d, "SELECT count(*) FROM Kinderen").toInt(), 0);
    kids.post();
    EXPECT_EQ(scalar(d, "SELECT count(*) FROM Kinderen WHERE VOORLETTERS = 'AB'").toInt(), 1);
    d.execute("DELETE FROM Kinderen");
    kids.refresh();
  }
}

// The file's change counters: after another workstation's (or another
// program's) commit, only the tables it changed count as changed, and a table
// whose counter cannot be trusted counts every foreign commit.
#include <gtest/gtest.h>

#include <QFile>
#include <sqlite3.h>

#include "platform/db/datasource.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "tests/platform/db/dbfixture.h"

using namespace zelvo::db;
using namespace zelvo::db::test;

namespace {

// Another program on the same file, through SQLite alone.
class PlainConnection {
public:
  explicit PlainConnection(const QString& path) {
    EXPECT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &m_handle), SQLITE_OK);
    sqlite3_busy_timeout(m_handle, 5000);
  }
  ~PlainConnection() { sqlite3_close(m_handle); }
  void run(const char* sql) {
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(m_handle, sql, nullptr, nullptr, &error), SQLITE_OK) << sql << ": " << (error ? error : "");
    sqlite3_free(error);
  }

private:
  sqlite3* m_handle = nullptr;
};

class ChangeCounters : public DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    db->execute("INSERT INTO Belplichtige (ZOEKNAAM) VALUES ('Jansen'), ('Pietersen')");
    db->execute("INSERT INTO Kinderen (ID, VOORLETTERS) VALUES (1, 'A'), (1, 'B'), (2, 'C')");
    db->execute("INSERT INTO Totarbeid (ID, LONEN) VALUES (1, 100)");
  }
  struct Counts {
    quint64 rows, keys;
  };
  static Counts counts(Database& d, const QString& table) {
    return {d.changeCount(table), d.keyChangeCountOfKey(table.toLower())};
  }
};

const QStringList Tables = {"Belplichtige", "Kinderen", "Totarbeid"};

}  // namespace

TEST_F(ChangeCounters, AForeignCommitMovesOnlyWhatItChanged) {
  Database first(path);
  Database second(path);
  PlainConnection plain(path);
  struct Case {
    bool ours;  // written by another workstation of ours, or by another program
    const char* sql;
    const char* table;  // the one table that changed
    bool keys;          // rows added, removed or given another key
  };
  const Case cases[] = {
      {true, "UPDATE Belplichtige SET SOFINUMMER = '123456782' WHERE ID = 2", "Belplichtige", false},
      {false, "UPDATE Kinderen SET VOORLETTERS = 'X' WHERE VOORLETTERS = 'C'", "Kinderen", false},
      {true, "INSERT INTO Kinderen (ID, VOORLETTERS) VALUES (2, 'D')", "Kinderen", true},
      {false, "UPDATE Kinderen SET rowid = rowid + 100 WHERE VOORLETTERS = 'D'", "Kinderen", true},
      {false, "DELETE FROM Totarbeid", "Totarbeid", true},
      {false, "UPDATE Belplichtige SET ZOEKNAAM = ZOEKNAAM WHERE 0", nullptr, false},  // committed, nothing changed
  };
  first.touchRead();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    QHash<QString, Counts> before;
    for (const QString& t : Tables) before.insert(t, counts(first, t));
    if (c.ours)
      second.execute(QString::fromLatin1(c.sql));
    else
      plain.run(c.sql);
    first.touchRead();
    for (const QString& t : Tables) {
      const Counts now = counts(first, t);
      const bool changed = c.table && t == QLatin1String(c.table);
      EXPECT_EQ(now.rows != before[t].rows, changed) << t.toStdString();
      EXPECT_EQ(now.keys != before[t].keys, changed && c.keys) << t.toStdString();
    }
  }
}

// A counter whose triggers are gone or not as made here says nothing: the
// table counts every foreign commit, as in a file without counters.
TEST_F(ChangeCounters, ATableWhoseTriggersAreNotAsMadeCountsEveryForeignCommit) {
  Database first(path);
  PlainConnection plain(path);
  EXPECT_TRUE(first.changesCounted("Totarbeid"));
  EXPECT_TRUE(first.changesCounted("Kinderen"));
  EXPECT_FALSE(first.tableNames().contains(Database::ChangeCounterTable));
  // Totarbeid made again by another program, without triggers; one trigger of
  // Kinderen replaced by one that counts nothing.
  plain.run("DROP TABLE Totarbeid; CREATE TABLE Totarbeid (ID INTEGER, ONDER_12 REAL, LONEN NUMERIC)");
  Statement id = first.prepare("SELECT id FROM zelvo_wijzigingen WHERE tabel = 'Kinderen'");
  id.exec();
  ASSERT_TRUE(id.next());
  const QByteArray trigger = QByteArray("zelvo_wijziging_") + QByteArray::number(id.int64(0)) + "_upd";
  id.finish();
  plain.run(QByteArray("DROP TRIGGER \"" + trigger + "\"; CREATE TRIGGER \"" + trigger +
                       "\" AFTER UPDATE ON Kinderen BEGIN SELECT 1; END")
                .constData());
  first.touchRead();
  EXPECT_FALSE(first.changesCounted("Totarbeid"));
  EXPECT_FALSE(first.changesCounted("Kinderen"));
  EXPECT_TRUE(first.changesCounted("Belplichtige"));
  const Counts totals = counts(first, "Totarbeid"), children = counts(first, "Kinderen"),
               clients = counts(first, "Belplichtige");
  plain.run("UPDATE Belplichtige SET SOFINUMMER = '111222333' WHERE ID = 1");
  first.touchRead();
  EXPECT_NE(counts(first, "Totarbeid").rows, totals.rows);
  EXPECT_NE(counts(first, "Totarbeid").keys, totals.keys);
  EXPECT_NE(counts(first, "Kinderen").rows, children.rows);
  EXPECT_NE(counts(first, "Belplichtige").rows, clients.rows);
  EXPECT_EQ(counts(first, "Belplichtige").keys, clients.keys);

  // The update tool makes them again; from then on they count.
  first.installChangeCounters();
  EXPECT_TRUE(first.changesCounted("Totarbeid"));
  EXPECT_TRUE(first.changesCounted("Kinderen"));
  first.touchRead();
  const Counts again = counts(first, "Totarbeid");
  plain.run("UPDATE Kinderen SET VOORLETTERS = 'Q' WHERE VOORLETTERS = 'A'");
  first.touchRead();
  EXPECT_EQ(counts(first, "Totarbeid").rows, again.rows);
  EXPECT_NE(counts(first, "Kinderen").rows, children.rows);
}

// A file made before the counters: every foreign commit moves every table,
// until the update tool gives it its counters.
TEST_F(ChangeCounters, AFileWithoutCountersReadsEverythingAgainUntilTheyAreMade) {
  db.reset();
  {
    // Every counter trigger and the counter table go.
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &h), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(h, "SELECT name FROM sqlite_master WHERE type = 'trigger'", -1, &s, nullptr);
    QList<QByteArray> names;
    while (sqlite3_step(s) == SQLITE_ROW) names << reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
    for (const QByteArray& n : names) sqlite3_exec(h, ("DROP TRIGGER \"" + n + "\"").constData(), nullptr, nullptr, nullptr);
    EXPECT_EQ(sqlite3_exec(h, "DROP TABLE zelvo_wijzigingen", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(h);
  }
  Database first(path);
  PlainConnection plain(path);
  EXPECT_FALSE(first.changesCounted("Kinderen"));
  first.touchRead();
  Counts children = counts(first, "Kinderen");
  plain.run("UPDATE Belplichtige SET SOFINUMMER = '111222333' WHERE ID = 1");
  first.touchRead();
  EXPECT_NE(counts(first, "Kinderen").rows, children.rows);

  first.installChangeCounters();
  for (const QString& t : Tables) EXPECT_TRUE(first.changesCounted(t)) << t.toStdString();
  first.touchRead();
  children = counts(first, "Kinderen");
  plain.run("UPDATE Belplichtige SET SOFINUMMER = '444555666' WHERE ID = 1");
  first.touchRead();
  EXPECT_EQ(counts(first, "Kinderen").rows, children.rows);
}

// Another workstation commits after this one looked and before it takes the
// write lock: the commit of this one finds it, under its lock.
TEST_F(ChangeCounters, AForeignCommitBeforeTheWriteLockIsFoundAtTheCommit) {
  Database first(path);
  Database second(path);
  first.touchRead();
  const Counts children = counts(first, "Kinderen"), totals = counts(first, "Totarbeid"),
               clients = counts(first, "Belplichtige");
  second.execute("UPDATE Kinderen SET VOORLETTERS = 'Z' WHERE VOORLETTERS = 'B'");
  {
    Transaction tx(first, "Opslaan");
    first.execute("UPDATE Belplichtige SET SOFINUMMER = '222333444' WHERE ID = 1");
    first.noteWrite();
    tx.commit();
  }
  EXPECT_NE(counts(first, "Kinderen").rows, children.rows);  // before it looked again
  EXPECT_EQ(counts(first, "Kinderen").keys, children.keys);
  EXPECT_NE(counts(first, "Belplichtige").rows, clients.rows);  // its own write
  EXPECT_EQ(counts(first, "Totarbeid").rows, totals.rows);
  first.touchRead();
  const Counts afterLook = counts(first, "Kinderen");
  EXPECT_EQ(counts(first, "Totarbeid").rows, totals.rows);
  // Its own writes, in a transaction or alone, are not taken for foreign ones.
  first.execute("UPDATE Totarbeid SET LONEN = 5 WHERE ID = 1");
  const Counts ownTotals = counts(first, "Totarbeid");
  second.execute("UPDATE Belplichtige SET SOFINUMMER = '555666777' WHERE ID = 2");
  first.touchRead();
  EXPECT_EQ(counts(first, "Kinderen").rows, afterLook.rows);
  EXPECT_EQ(counts(first, "Totarbeid").rows, ownTotals.rows);
}

// What the counters spare: a detail whose rows nobody changed is not read
// again; one whose rows changed elsewhere shows them as stored now.
TEST_F(ChangeCounters, ADetailIsReadAgainOnlyWhenItsRowsChangedElsewhere) {
  Database first(path);
  Database second(path);
  Table clients("Tbl_BelPlichtige");
  clients.setDatabase(&first);
  clients.setTableDef(clientsDef());
  clients.open();
  DataSource source;
  source.setDataSet(&clients);
  Table kids("Tbl_Kinderen");
  kids.setDatabase(&first);
  kids.setTableDef(childrenDef());
  kids.setIndexName("Index_Kinderen");
  kids.setMasterSource(&source);
  kids.setMasterFields("ID");
  kids.open();
  ASSERT_EQ(kids.recordCount(), 2);
  int syncs = 0;
  kids.afterScroll = [&](DataSet&) { ++syncs; };

  second.execute("UPDATE Belplichtige SET SOFINUMMER = '999888777' WHERE ID = 2");
  clients.edit();
  clients.fieldByName("SOFINUMMER").setAsString("123123123");
  clients.post();
  EXPECT_EQ(syncs, 0);
  clients.next();
  EXPECT_EQ(clients.fieldByName("SOFINUMMER").asString(), "999888777");
  clients.prior();
  const int before = syncs;

  second.execute("UPDATE Kinderen SET VOORLETTERS = 'AA' WHERE VOORLETTERS = 'A'");
  clients.refresh();
  EXPECT_GT(syncs, before);
  kids.first();
  EXPECT_EQ(kids.fieldByName("VOORLETTERS").asString(), "AA");
}

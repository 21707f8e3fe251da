// Master links, filters, indexes and several components over one table.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/db/datasource.h"
#include "platform/db/table.h"
#include "tests/platform/db/dbfixture.h"

using namespace zelvo;
using namespace zelvo::db;
using namespace zelvo::db::test;

namespace {

class LinkTest : public DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    // Three clients; client 1 has two children and two situation rows, client 2 one child.
    for (const char* n : {"Aal", "Bos", "Cor"})
      db->execute("INSERT INTO Belplichtige (ZOEKNAAM) VALUES (?)", {QString(n)});
    db->execute("INSERT INTO Kinderen (ID, VOORLETTERS) VALUES (1, 'A'), (1, 'B'), (2, 'C')");
    db->execute("INSERT INTO Situaties (ID, AANGEVER, B3_INKOMSTEN) VALUES (1, '1', 10000), (1, '2', 20000), (2, '2', 30000)");
    clients.setDatabase(db.get());
    clients.setTableDef(clientsDef());
    clients.open();
  }
  void link(Table& t, const TableDef& def, const QString& index) {
    t.setDatabase(db.get());
    t.setTableDef(def);
    t.open();  // opened first, then indexed and linked, as the data module does
    t.setIndexName(index);
    t.setMasterSource(&source);
    t.setMasterFields("ID");
  }
  QStringList initials(Table& kids) {
    QStringList out;
    kids.first();
    while (!kids.eof()) {
      out << kids.fieldByName("VOORLETTERS").asString();
      kids.next();
    }
    return out;
  }
  Table clients{"Tbl_BelPlichtige"};
  DataSource source{"DtSrc_BelPlichtige", &clients};
};

}  // namespace

TEST_F(LinkTest, DetailFollowsTheMasterAndReSyncsOnlyWhenTheKeyChanges) {
  Table kids("Tbl_Kinderen");
  kids.setDatabase(db.get());
  kids.setTableDef(childrenDef());
  kids.open();
  EXPECT_EQ(kids.recordCount(), 3);  // not linked yet: all rows
  kids.setIndexName("Index_Kinderen");
  kids.setMasterSource(&source);
  kids.setMasterFields("ID");
  // Linking an open table positions it on the current master record.
  EXPECT_EQ(initials(kids), QStringList({"A", "B"}));
  int syncs = 0;
  kids.afterScroll = [&](DataSet&) { ++syncs; };
  clients.next();
  EXPECT_EQ(syncs, 1);
  EXPECT_EQ(kids.recordCount(), 1);
  EXPECT_EQ(kids.fieldByName("VOORLETTERS").asString(), "C");
  // Re-reading the master or changing another of its fields does not re-sync.
  clients.refresh();
  clients.edit();
  clients.fieldByName("ZOEKNAAM").setAsString("Bos2");
  clients.post();
  EXPECT_EQ(syncs, 1);
  clients.next();
  EXPECT_TRUE(kids.isEmpty());
  EXPECT_TRUE(kids.fieldByName("VOORLETTERS").isNull());
  // A new child gets the client's ID without being told.
  kids.append();
  kids.fieldByName("VOORLETTERS").setAsString("D");
  kids.post();
  EXPECT_EQ(kids.fieldByName("ID").asInteger(), 3);
  // A new client (no ID yet) shows no children; after its post it has its own (none).
  clients.append();
  EXPECT_TRUE(kids.isEmpty());
  clients.fieldByName("ZOEKNAAM").setAsString("Dirk");
  clients.post();
  EXPECT_EQ(clients.fieldByName("ID").asInteger(), 4);
  EXPECT_TRUE(kids.isEmpty());
  clients.first();
  EXPECT_EQ(initials(kids), QStringList({"A", "B"}));
}

TEST_F(LinkTest, PendingDetailEditIsPostedBeforeTheMasterMoves) {
  Table kids("Tbl_Kinderen");
  link(kids, childrenDef(), "Index_Kinderen");
  kids.edit();
  kids.fieldByName("VOORLETTERS").setAsString("AA");
  clients.next();
  EXPECT_EQ(kids.state(), DataSetState::Browse);
  Statement q = db->prepare("SELECT count(*) FROM Kinderen WHERE VOORLETTERS = 'AA' AND ID = 1");
  q.exec();
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 1);
}

TEST_F(LinkTest, FiltersOfThePersonColumnAndTwoComponentsOverOneTable) {
  Table bpl("Tbl_Situaties_Bpl"), par("Tbl_Situaties_Par");
  bpl.setFilter("AANGEVER = 1");  // a number against a one-character text
  par.setFilter("Aangever='2'");
  link(bpl, situationsDef(), "Index_Situaties");
  link(par, situationsDef(), "Index_Situaties");
  EXPECT_EQ(bpl.recordCount(), 1);
  EXPECT_EQ(bpl.fieldByName("B3_INKOMSTEN").asCurrency(), Currency(1));  // 10000 ten-thousandths
  EXPECT_EQ(par.fieldByName("B3_INKOMSTEN").asCurrency(), Currency(2));
  // Each component has its own cursor and buffer.
  par.edit();
  par.fieldByName("B3_INKOMSTEN").setAsCurrency(Currency(5));
  EXPECT_EQ(bpl.fieldByName("B3_INKOMSTEN").asCurrency(), Currency(1));
  par.post();
  clients.next();
  EXPECT_TRUE(bpl.isEmpty());
  EXPECT_EQ(par.fieldByName("B3_INKOMSTEN").asCurrency(), Currency(3));
  // A new record for the person: the filter does not fill it; the rule does.
  bpl.append();
  bpl.fieldByName("AANGEVER").setAsString("1");
  bpl.post();
  EXPECT_EQ(bpl.recordCount(), 1);
  EXPECT_EQ(bpl.fieldByName("ID").asInteger(), 2);
  // Filter forms and an empty filter.
  struct Case {
    const char* filter;
    int rows;
  } cases[] = {{"AANGEVER = 1", 2}, {"AANGEVER=2", 2}, {"AANGEVER = '2'", 2}, {"", 4}, {"AANGEVER = 3", 0}};
  Table all("Situaties");
  all.setDatabase(db.get());
  all.setTableDef(situationsDef());
  for (const Case& c : cases) {
    all.setFilter(c.filter);
    all.open();
    EXPECT_EQ(all.recordCount(), c.rows) << c.filter;
    all.close();
  }
  all.setFilter("AANGEVER = 1");
  all.setFiltered(false);
  all.open();
  EXPECT_EQ(all.recordCount(), 4);
  all.setFiltered(true);
  EXPECT_EQ(all.recordCount(), 2);
  Table mail("TableMailBoxIB");
  mail.setDatabase(db.get());
  mail.setTableDef(mailboxDef());
  mail.setFilter("MailboxType='IB'");
  db->execute("INSERT INTO Mailbox (MailboxType) VALUES ('IB'), ('VPB')");
  mail.open();
  EXPECT_EQ(mail.recordCount(), 1);
  EXPECT_THROW(mail.setFilter("Onbekend = 1"), DbError);
}

TEST_F(LinkTest, IndexOrderFindKeyAndChangingTheIndexOnAnOpenTable) {
  db->execute("INSERT INTO Belplichtige (ZOEKNAAM) VALUES ('aap')");
  EXPECT_EQ(clients.recordCount(), 3);  // read before the insert
  clients.refresh();
  EXPECT_EQ(clients.recordCount(), 4);
  // Primary order: by ID.
  clients.last();
  EXPECT_EQ(clients.fieldByName("ZOEKNAAM").asString(), "aap");
  EXPECT_TRUE(clients.findKey({3}));
  EXPECT_EQ(clients.fieldByName("ZOEKNAAM").asString(), "Cor");
  EXPECT_FALSE(clients.findKey({99}));
  EXPECT_EQ(clients.fieldByName("ZOEKNAAM").asString(), "Cor");  // a failed search stays put
  // A case-insensitive index on the name: Aal, aap, Bos, Cor.
  clients.setIndexName("Index_Zoeknaam");
  EXPECT_EQ(clients.fieldByName("ZOEKNAAM").asString(), "Cor");  // the current record stays
  clients.first();
  EXPECT_EQ(clients.fieldByName("ZOEKNAAM").asString(), "Aal");
  clients.next();
  EXPECT_EQ(clients.fieldByName("ZOEKNAAM").asString(), "aap");
  EXPECT_TRUE(clients.indexNames().contains("Index_Zoeknaam"));
  EXPECT_THROW(clients.setIndexName("Bestaatniet"), DbError);
  // A field's name names the index on that field; index field names also order.
  clients.setIndexName("SOFINUMMER");
  clients.setIndexFieldNames("ZOEKNAAM");
  clients.first();
  EXPECT_EQ(clients.fieldByName("ZOEKNAAM").asString(), "Aal");
  clients.last();
  EXPECT_EQ(clients.fieldByName("ZOEKNAAM").asString(), "aap");  // binary order: lower case last
}

TEST_F(LinkTest, OneRowPerClientTablesAndAMasterThatCloses) {
  Table totals("Tbl_B_TotArbeid");
  link(totals, totalsDef(), "INDEX_Totalen");  // names are matched without regard to case
  EXPECT_TRUE(totals.isEmpty());
  EXPECT_FALSE(totals.findKey({1}));
  totals.append();
  totals.post();
  EXPECT_EQ(totals.fieldByName("ID").asInteger(), 1);
  EXPECT_TRUE(totals.findKey({1}));
  clients.next();
  EXPECT_TRUE(totals.isEmpty());
  clients.close();
  EXPECT_EQ(totals.recordCount(), 1);  // without an open master the detail shows every row
  clients.open();
  EXPECT_EQ(totals.recordCount(), 1);
  clients.last();
  EXPECT_TRUE(totals.isEmpty());
}

// A detail whose following is suspended reads nothing while the master moves,
// and whatever uses it next works on the master's record of then: a move, a
// refresh, an edit or a delete never touches the rows of a record left
// behind. A pending edit is still posted when the master moves on.
TEST_F(LinkTest, ASuspendedDetailCatchesUpWhenItIsUsed) {
  Table kids("Tbl_Kinderen");
  link(kids, childrenDef(), "Index_Kinderen");
  ASSERT_EQ(initials(kids), QStringList({"A", "B"}));
  int syncs = 0;
  kids.afterScroll = [&](DataSet&) { ++syncs; };
  kids.setFollowingSuspended(true);
  clients.next();  // client 2
  EXPECT_EQ(syncs, 0);
  // Each way in: the rows of client 2.
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"refresh", [&] { kids.refresh(); }}, {"first", [&] { kids.first(); }}, {"edit", [&] { kids.edit(); kids.cancel(); }}};
  for (const auto& [naam, way] : ways) {
    SCOPED_TRACE(naam);
    clients.first();
    clients.next();  // client 2 again, unseen by the detail
    way();
    EXPECT_EQ(kids.recordCount(), 1);
    EXPECT_EQ(kids.fieldByName("VOORLETTERS").asString(), "C");
  }
  // An edit and a delete change the row of the client shown.
  auto count = [this](const char* sql) {
    Statement q = db->prepare(QString::fromLatin1(sql));
    q.exec();
    return q.next() ? q.int64(0) : -1;
  };
  clients.first();  // client 1, unseen
  kids.edit();
  kids.fieldByName("VOORLETTERS").setAsString("A2");
  clients.next();  // the pending edit is posted before the master moves on
  EXPECT_EQ(count("SELECT count(*) FROM Kinderen WHERE VOORLETTERS = 'A2' AND ID = 1"), 1);
  kids.deleteRecord();  // client 2's only child, not one of client 1
  EXPECT_EQ(count("SELECT count(*) FROM Kinderen WHERE ID = 2"), 0);
  EXPECT_EQ(count("SELECT count(*) FROM Kinderen WHERE ID = 1"), 2);
  // Following again: the next move is followed at once.
  kids.setFollowingSuspended(false);
  clients.first();
  EXPECT_EQ(initials(kids), QStringList({"A2", "B"}));
}

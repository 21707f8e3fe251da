// The data module's own record rules and its post and close procedures.
#include "mainprogram/engine/datamodule/moduleroutines.h"
#include "platform/ui/exceptions.h"
#include "tests/engine/datamodule/dm_fixture.h"

namespace zelvo::test {
namespace {

// The calculated field shows a star as soon as one source field holds "*"; other content does not
// count, so "N", "J", "x" and a space together still give an empty result.
TEST_F(DataModuleTest, CalcImportedPgaIsStarWhenAnyOfTheFourIsStar) {
  open();
  addClient("Jansen");
  db::Table* c = dm->Tbl_BelPlichtige;
  struct Case {
    const char* kind;
    const char* ziekte;
    const char* giften;
    const char* alimentatie;
    const char* expected;
  };
  const Case cases[] = {
      {"", "", "", "", ""},        {"N", "J", "x", " ", ""},    {"*", "", "", "", "*"},
      {"", "", "", "*", "*"},      {"", "*", "*", "", "*"},     {"", "", "*", "", "*"},
  };
  for (const Case& k : cases) {
    // All four fields are written in every round because the same record is reused; a star left
    // from the previous case would otherwise decide the next one.
    c->edit();
    c->fieldByName("ImportedPGAKind").setAsString(k.kind);
    c->fieldByName("ImportedPGAZiekte").setAsString(k.ziekte);
    c->fieldByName("ImportedPGAGiften").setAsString(k.giften);
    c->fieldByName("ImportedPGAAlimentatie").setAsString(k.alimentatie);
    c->post();
    // Computed when the record is read.
    c->refresh();
    EXPECT_EQ(c->fieldByName("CalcImportedPGA").asString(), QString::fromLatin1(k.expected))
        << k.kind << "|" << k.ziekte << "|" << k.giften << "|" << k.alimentatie;
  }
}

// The record is filled in as "OB" but must reach the database as "IB", so the type is set on the
// way to storage whatever was entered.
TEST_F(DataModuleTest, MailboxRecordIsStoredAsTypeIb) {
  open();
  db::Table* mb = dm->TableMailBoxIB;
  mb->append();
  mb->fieldByName("MailboxType").setAsString("OB");
  mb->fieldByName("Mailboxnaam").setAsString("kantoor");
  mb->post();
  // Reads the row with a separate statement, which shows what was stored rather than what the
  // table component holds in memory.
  db::Statement q = database().prepare("SELECT MailboxType, Mailboxnaam FROM Mailbox");
  database().exec(q);
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), "IB");
  EXPECT_EQ(q.value(1).toString(), "kantoor");
  EXPECT_FALSE(q.next());
  // The record stays visible through the filter on type "IB".
  EXPECT_EQ(mb->recordCount(), 1);
}

// The range check comes ahead of the field's own validation handler, so a refused value never
// reaches that handler. The counter proves it: 6 makes it 1, the three wrong values leave it at 1,
// then 12 and 0 bring it to 3.
TEST_F(DataModuleTest, MonthsInJointHouseholdAreRefusedOutsideZeroToTwelveBeforeAnyRule) {
  open();
  addClient("Jansen");
  db::Table* c = dm->Tbl_BelPlichtige;
  db::Field& months = c->fieldByName("AANT_MND_GEZ_HH");
  int ruleRuns = 0;
  months.onValidate = [&](db::Field&) { ++ruleRuns; };
  c->edit();
  months.setAsFloat(6);
  EXPECT_EQ(ruleRuns, 1);
  for (double wrong : {-1.0, 12.5, 13.0}) {
    EXPECT_THROW(months.setAsFloat(wrong), db::DbError) << wrong;
    // A refused value must leave the earlier one standing, here the 6 set before the loop.
    EXPECT_EQ(months.asFloat(), 6.0);
  }
  EXPECT_EQ(ruleRuns, 1);
  // Both limits belong to the allowed range.
  months.setAsFloat(12);
  months.setAsFloat(0);
  EXPECT_EQ(ruleRuns, 3);
  c->cancel();
}

TEST_F(DataModuleTest, PostTabellenCancelsAnEmptyChildRowAndPostsTheRest) {
  open();
  const int id = addClient("Jansen");
  db::Table* kids = dm->Tbl_Kinderen;
  // An empty pending row is cancelled through the main window's grid.
  kids->append();
  // A second table is left pending with real input, to show that cancelling the empty Kinderen row
  // does not stop the rest from being posted.
  dm->Tbl_Vragen->append();
  dm->Tbl_Vragen->fieldByName("WAJONG_BPL").setAsString("J");
  dm->PostTabellen();
  EXPECT_GE(screen.noEmptyCalls, 1);
  EXPECT_EQ(kids->state(), db::DataSetState::Browse);
  EXPECT_EQ(countRows("Kinderen", id), 0);
  EXPECT_EQ(countRows("Vragen", id), 1);
  EXPECT_EQ(dm->Tbl_Vragen->state(), db::DataSetState::Browse);

  // A row with one column filled is kept.
  kids->append();
  kids->fieldByName("VOORLETTERS").setAsString("AB");
  dm->PostTabellen();
  // The test filled in only VOORLETTERS, yet the row is found under the client's ID, which
  // therefore comes from the link with the current client record.
  EXPECT_EQ(countRows("Kinderen", id), 1);
  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join("|").toStdString();
}

TEST_F(DataModuleTest, PostTabellenShowsAnotherUsersChangeInItsOwnWords) {
  open();
  addClient("Jansen");
  dm->Tbl_Hoofd_Diversen->append();
  const QString conflict = QStringLiteral("Een andere gebruiker heeft dit record intussen gewijzigd.");
  // Throwing from beforePost imitates a conflict without a second connection. The Conflict kind
  // matters: its message is shown as it stands, whereas a plain DbError is replaced by a general
  // warning in the next test.
  dm->Tbl_Hoofd_Diversen->beforePost = [conflict](db::DataSet&) {
    throw db::DbError(conflict, db::DbError::Kind::Conflict);
  };
  EXPECT_THROW(dm->PostTabellen(), Abort);
  EXPECT_EQ(dialogs.texts(), QStringList{conflict});
}

TEST_F(DataModuleTest, PostTabellenFailureWarnsAndAbortsSilently) {
  open();
  addClient("Jansen");
  dm->Tbl_Hoofd_Diversen->append();
  dm->Tbl_Hoofd_Diversen->beforePost = [](db::DataSet&) { throw db::DbError("schijf vol"); };
  // Abort tells the caller to stop; the user has by then seen the one warning, and "schijf vol"
  // itself is not shown.
  EXPECT_THROW(dm->PostTabellen(), Abort);
  EXPECT_EQ(dialogs.texts(), QStringList{"Fout Posttabellen"});
  EXPECT_EQ(dialogs.shown()[0].kind, ui::DialogKind::Warning);

  // Closing still closes every table when posting fails.
  dialogs.clear();
  // The throwing handler is still attached, so posting fails again here. The exception may leave
  // PostAndCloseTables only after the tables have been closed.
  EXPECT_THROW(dm->PostAndCloseTables(), Abort);
  for (db::Table* t : dm->Tables()) EXPECT_FALSE(t->active()) << t->name().toStdString();
}

TEST_F(DataModuleTest, PostAndCloseTablesStoresPendingInputThenClosesAll) {
  open();
  const int id = addClient("Jansen");
  // The edit is deliberately left unposted, so "Utrecht" can reach the database only through
  // PostAndCloseTables.
  dm->Tbl_BelPlichtige->edit();
  dm->Tbl_BelPlichtige->fieldByName("WOONPLAATS").setAsString("Utrecht");
  dm->PostAndCloseTables();
  for (db::Table* t : dm->Tables()) EXPECT_FALSE(t->active()) << t->name().toStdString();
  db::Statement q = database().prepare("SELECT WOONPLAATS FROM Belplichtige WHERE ID = ?");
  q.addBindValue(id);
  database().exec(q);
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), "Utrecht");
}

// DataModule1() gives the living module and null once it is destroyed. Constructing a second one
// beside it throws.
TEST_F(DataModuleTest, OneDataModuleAtATime) {
  open();
  EXPECT_EQ(DataModule1(), dm.get());
  EXPECT_THROW(TDataModule1{}, std::logic_error);
  dm.reset();
  EXPECT_EQ(DataModule1(), nullptr);
}

}  // namespace
}  // namespace zelvo::test

namespace zelvo::test {
namespace {

TEST_F(DataModuleTest, QueriesOnTheCurrentYearTakeBoundValues) {
  open();
  // The quote in this name would end a string literal if the name were pasted into the SQL text.
  // Finding exactly this one record shows that it travels as a bound value.
  addClient("O'Brien'; DROP TABLE Vragen");
  addClient("Jansen");
  auto q = OpenCurrentYearQuery("SELECT ID, ZOEKNAAM FROM \"Belplichtige.db\" WHERE ZOEKNAAM = :NAAM",
                                {QStringLiteral("O'Brien'; DROP TABLE Vragen")});
  ASSERT_TRUE(q->active());
  EXPECT_EQ(q->recordCount(), 1);
  EXPECT_EQ(q->fieldByName("ZOEKNAAM").asString(), "O'Brien'; DROP TABLE Vragen");
  // A query that cannot open raises its failure; nothing is left behind.
  EXPECT_THROW(OpenCurrentYearQuery("SELECT * FROM Bestaat_Niet"), db::DbError);
  // Belplichtige does exist in the current year, as the first query shows, so the previous-year
  // call throws rather than falling back on that database.
  EXPECT_THROW(OpenPreviousYearQuery("SELECT * FROM Belplichtige"), db::DbError);
}

}  // namespace
}  // namespace zelvo::test

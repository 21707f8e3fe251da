// The income-provision expenses over a real database: the category totals
// written by the statements, UIV in the person's final totals, the imported
// mark, the person switch and the category column's key filter.
#include "mainprogram/engine/uiv/uivdatamodule.h"
#include "mainprogram/engine/uiv/uivregels.h"
#include "tests/engine/datamodule/dm_fixture.h"

namespace zelvo::test {
namespace {

// Checks the income-provision module against real tables: the tests on this class put lines in
// Uiv, open a TUivDataModule on a client and read the outcome back from the database with valueOf.
// klant() opens the database and has to come first, because regel() and the module both need it.
// Amounts are stored in units of 1/10000 euro; regel() multiplies and euro() divides, so the tests
// can speak in whole euros. TotUiv and B_Totalen hold the totals of person 1, P_TotUiv and
// P_Totalen those of person 2. The UivRegels tests at the end check the key filter and the
// statement texts without a database.
class UivTest : public DataModuleTest {
protected:
  // Both imported marks start as J, so a test can see that a save clears the mark of the person
  // shown and leaves the other one.
  int klant(const QString& partner = QStringLiteral("J")) {
    open();
    const int id = addClient(QStringLiteral("Jansen"), partner);
    db::Statement q = database().prepare(
        QStringLiteral("UPDATE Belplichtige SET ImportedUivBpl = 'J', ImportedUivPar = 'J' WHERE ID = ?"));
    q.addBindValue(id);
    database().exec(q);
    return id;
  }
  // Takes whole euros: 23 is stored as 230000. The aangever is "1" for the client and "2" for the
  // partner.
  void regel(int id, const char* cat, qint64 euro, const char* aangever) {
    db::Statement q = database().prepare(
        QStringLiteral("INSERT INTO Uiv (ID, CAT, OMSCHRIJVING, BEDRAG, AANGEVER) VALUES (?, ?, 'X', ?, ?)"));
    q.addBindValue(id);
    q.addBindValue(QString::fromLatin1(cat));
    q.addBindValue(euro * 10000);
    q.addBindValue(QString::fromLatin1(aangever));
    database().exec(q);
  }
  // The division drops anything below a euro, and an empty field reads as 0 as well. Where empty
  // and 0 must be told apart, the tests use isNull() on valueOf.
  qint64 euro(const QString& tabel, const QString& veld, int id) { return valueOf(tabel, veld, id).toLongLong() / 10000; }
};

TEST_F(UivTest, ClosingWithoutEditsWritesUivFromTheStoredTotalsAndClearsTheImportedMark) {
  const int id = klant();
  {
    uiv::TUivDataModule m;
    m.ClientId = id;
    m.OpenTabellen();
    // The totals are changed outside the module, which therefore has no edits and no lines to sum.
    // Without the refresh below, the open table could still hold the old values.
    db::Statement q = database().prepare(QStringLiteral(
        "UPDATE TotUiv SET ZIEKTEKOSTEN = 1000000, LIJFRENTE_JAARRUIMTE = 2500000, WAZLOPEND = 990000 WHERE ID = ?"));
    q.addBindValue(id);
    database().exec(q);
    m.Tbl_Totalen->refresh();
    // 100 euro of medical costs and 250 of annuity make 350; the 99 euro in WAZLOPEND is not
    // counted.
    EXPECT_EQ(m.Tbl_Totalen->fieldByName("CALC_TOTALEN").asCurrency(), Currency::fromRaw(3500000));
    EXPECT_EQ(m.Tbl_Totalen->fieldByName("CALC_TOT_LIJFRENTE").asCurrency(), Currency::fromRaw(2500000));
    // Opslaan writes UIV even though nothing was edited. The client has no lines, so the 350
    // checked below can only come from the stored totals and not from a new sum.
    m.Opslaan();
    EXPECT_TRUE(m.Ongewijzigd());
  }
  EXPECT_EQ(euro("B_Totalen", "UIV", id), 350);
  EXPECT_EQ(valueOf("Belplichtige", "ImportedUivBpl", id).toString(), QString());
  EXPECT_EQ(valueOf("Belplichtige", "ImportedUivPar", id).toString(), QStringLiteral("J"));
  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join("|").toStdString();
}

TEST_F(UivTest, LinesAreSummedPerCategoryAndPersonAndEmptyCategoriesStayEmpty) {
  const int id = klant();
  const int ander = addClient(QStringLiteral("Pietersen"));
  regel(id, "3", 100, "1");
  regel(id, "3", 23, "1");
  regel(id, "6", 400, "1");
  regel(id, "4", 999, "1");   // a category without a total field counts nowhere
  regel(id, "3", 50, "2");    // the partner's
  regel(ander, "3", 70, "1");  // another client's
  uiv::TUivDataModule m;
  m.ClientId = id;
  m.OpenTabellen();
  // The two lines of category 3, the one of 6 and the one of 4. The screen does show category 4,
  // although it adds to no total.
  ASSERT_EQ(m.Tbl_Uiv->recordCount(), 4);
  // A new line typed on the screen: it belongs to the client and the person shown.
  m.Tbl_Uiv->append();
  m.Tbl_Uiv->fieldByName("CAT").setAsString("8");
  // Raw -10000 is minus one euro; a negative amount is accepted and lowers the total.
  m.Tbl_Uiv->fieldByName("BEDRAG").setAsCurrency(Currency::fromRaw(-10000));
  m.PostRegel();
  // Posting a line is not saving: the module counts as changed until Opslaan has run.
  EXPECT_FALSE(m.Ongewijzigd());
  m.Opslaan();

  EXPECT_EQ(euro("TotUiv", "ZIEKTEKOSTEN", id), 123);
  EXPECT_EQ(euro("TotUiv", "LIJFRENTE_JAARRUIMTE", id), 400);
  EXPECT_EQ(euro("TotUiv", "AFNEMING", id), -1);
  // A SUM over no rows gives NULL, so a category without lines leaves its total empty and not 0.
  for (const char* leeg : {"LIJFRENTE_BASIS", "INVALIDE", "WAZVOORGAANDE", "LIJFRENTE_RESRUIMTE", "WAZLOPEND"})
    EXPECT_TRUE(valueOf("TotUiv", leeg, id).isNull()) << leeg;
  // 123 + 400 - 1 = 522. The 999 of category 4 and the partner's 50 are not in it.
  EXPECT_EQ(euro("B_Totalen", "UIV", id), 522);
  // Saving person 1 leaves the partner's totals alone, even though the partner has a line of 50
  // waiting.
  EXPECT_TRUE(valueOf("P_TotUiv", "ZIEKTEKOSTEN", id).isNull());
  EXPECT_TRUE(valueOf("TotUiv", "ZIEKTEKOSTEN", ander).isNull());

  // The main data module reads the amount the calculation uses once it refreshes.
  dm->Tbl_B_EindTotalen->refresh();
  // There are two clients, so the main table is put on this one before its totals are read.
  ASSERT_TRUE(dm->Tbl_BelPlichtige->locate("ID", id));
  EXPECT_EQ(dm->Tbl_B_EindTotalen->fieldByName("UIV").asCurrency(), Currency::fromRaw(5220000));
  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join("|").toStdString();
}

TEST_F(UivTest, PersonSwitchSavesTheFirstPersonAndShowsTheOthersLines) {
  const int id = klant(QStringLiteral("N"));
  regel(id, "5", 30, "1");
  regel(id, "2", 7, "2");
  uiv::TUivDataModule m;
  m.ClientId = id;
  // The person is chosen before the tables open, so the first lines shown are already the
  // partner's.
  m.Persoon = 2;
  m.OpenTabellen();
  // The spaces around the name belong to the result; the comparison is exact.
  EXPECT_EQ(m.StatementTabel(), QStringLiteral(" P_TotUiv.db "));
  EXPECT_FALSE(m.HeeftFiscaalPartner());
  ASSERT_EQ(m.Tbl_Uiv->recordCount(), 1);
  m.Tbl_Uiv->edit();
  // The amount goes from 7 to 8 euro and the edit is left open. No PostRegel follows, so the
  // switch itself has to post and save it, or the 8 below would still be 7.
  m.Tbl_Uiv->fieldByName("BEDRAG").setAsCurrency(Currency::fromRaw(80000));
  m.WisselPersoon(1);
  EXPECT_EQ(m.Persoon, 1);
  EXPECT_EQ(m.Tbl_Uiv->recordCount(), 1);
  EXPECT_EQ(m.Tbl_Uiv->fieldByName("CAT").asString(), QStringLiteral("5"));
  EXPECT_EQ(euro("P_TotUiv", "INVALIDE", id), 8);
  EXPECT_EQ(euro("P_Totalen", "UIV", id), 8);
  // The switch is a full save for the person being left: it also clears that person's imported
  // mark.
  EXPECT_EQ(valueOf("Belplichtige", "ImportedUivPar", id).toString(), QString());
  m.Opslaan();
  EXPECT_EQ(euro("B_Totalen", "UIV", id), 30);
}

TEST(UivRegels, OnlyTheCategoriesStillInUseCanBeTyped) {
  const struct {
    QChar typed;
    bool passes;
  } cases[] = {{u'1', false}, {u'2', true}, {u'3', true}, {u'4', false}, {u'5', true}, {u'6', true},
               {u'7', true},  {u'8', true}, {u'9', false}, {u'0', false}, {u'-', false}, {u'a', false}};
  for (const auto& c : cases) {
    TypedKey key = TypedKey::character(c.typed);
    uiv::KeyFilterUivCategorie(key);
    EXPECT_EQ(!key.refused(), c.passes) << QString(c.typed).toStdString();
  }
  // Character 8 is the backspace. It has to get through, or a wrongly typed category could not be
  // erased.
  TypedKey backspace = TypedKey::character(QChar(8));
  uiv::KeyFilterUivCategorie(backspace);
  EXPECT_FALSE(backspace.refused());
}

TEST(UivRegels, TheStatementsNameThePersonsTotalsAndBindEveryValue) {
  const auto updates = uiv::TotaalUpdates(2);
  // An ASSERT, because front(), back() and index 3 below may not be used on a shorter list.
  ASSERT_EQ(updates.size(), 7u);
  EXPECT_EQ(updates.front().veld, QStringLiteral("LIJFRENTE_BASIS"));
  EXPECT_EQ(updates.back().veld, QStringLiteral("AFNEMING"));
  EXPECT_EQ(updates[3].categorie, QStringLiteral("5"));
  // Person 2 gives P_TotUiv as the target. The second line uses :IDD twice, once to choose the
  // lines that are summed and once for the totals record that is updated; without the last WHERE
  // the update would hit the totals of all clients.
  EXPECT_EQ(updates[0].sql.value(0),
            QStringLiteral("UPDATE P_TotUiv.db SET LIJFRENTE_BASIS = (SELECT SUM (Bedrag) FROM \"Uiv.db\""));
  EXPECT_EQ(updates[0].sql.value(1), QStringLiteral("WHERE CAT = :CAT AND AANGEVER = :IDNR AND ID = :IDD) WHERE ID = :IDD"));
}

}  // namespace
}  // namespace zelvo::test

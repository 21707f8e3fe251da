// The income-tax calculation through the real data module: facts typed into
// the tables, results read from B_Totalen's calculated fields.
#include "mainprogram/engine/calc/calcresult.h"
#include "mainprogram/engine/datamodule/calcdriver.h"
#include "tests/engine/datamodule/dm_fixture.h"

namespace zelvo::test {
namespace {

class CalcDriverTest : public DataModuleTest {
protected:
  // Stores an amount in the current client's record of a totals table.
  void setAmount(db::Table* t, const char* field, int euros) {
    t->edit();
    t->fieldByName(QLatin1String(field)).setAsCurrency(Currency::fromEuros(euros));
    t->post();
  }
  Currency calc(const char* field) { return dm->Tbl_B_EindTotalen->fieldByName(QLatin1String(field)).asCurrency(); }
  void moveTo(int id) { ASSERT_TRUE(dm->Tbl_BelPlichtige->locate("ID", id)); }
  QList<qint64> allCalcFields() {
    QList<qint64> out;
    for (const CalcVeld& v : calcVelden()) out << calc(v.naam).raw();
    return out;
  }
};

// Single taxpayer under 65, full premium year, labour income 30,000 and
// nothing else, no fiscal partner.
TEST_F(CalcDriverTest, SinglePersonWithLabourIncomeEndToEnd) {
  open();
  const int id = addClient("Jansen");
  setAmount(dm->Tbl_B_EindTotalen, "ARBEID", 30000);

  // Box 1: 30,000 + nothing else.
  EXPECT_EQ(calc("CALC_VIKOVBPL"), Currency::fromEuros(30000));
  EXPECT_EQ(calc("CALC_TOT_BPL"), Currency::fromEuros(30000));
  EXPECT_EQ(calc("CALC_GEZDRKOV"), Currency::fromEuros(30000));
  EXPECT_EQ(calc("CALC_VERZAMELINKOMEN123_BPL"), Currency::fromEuros(30000));
  // Tax: first bracket 344, then AfrondenOmlaag(11,372 x 10.8 %) = 1,228.
  EXPECT_EQ(calc("CALC_IB_BPL"), Currency::fromEuros(1572));
  // Premiums AfrondenOmlaag(30,000 x 31.15 %) = 9,345 on an AOW base of 30,000.
  EXPECT_EQ(calc("CALC_AOWPREMIEINK_BPL"), Currency::fromEuros(30000));
  EXPECT_EQ(calc("CALC_AOWVERSCHULDIGD_BPL"), Currency::fromEuros(9345));
  // 1,572 + 9,345 - no box-2 credit.
  EXPECT_EQ(calc("CALC_IB_PVV_BPL"), Currency::fromEuros(10917));
  // No partner: the partner's side stays 0 and the column is hidden.
  EXPECT_EQ(calc("CALC_TOT_PAR"), Currency());
  EXPECT_EQ(calc("CALC_IB_PAR"), Currency());
  ASSERT_FALSE(screen.partnerColumn.isEmpty());
  EXPECT_FALSE(screen.partnerColumn.last());
  // TAlles carries the same box-1 income for the screens.
  EXPECT_EQ(dm->Alles().slot(277), Currency::fromEuros(30000));

  // Thresholds written back to the client's Tot_Pga record: care costs
  // 1.65 % of 30,000 = 495 (single), gifts 1 % of 30,000 = 300, family help
  // 0 below 30,082.
  db::Table* pga = dm->Tbl_TotPga;
  ASSERT_EQ(pga->recordCount(), 1);
  EXPECT_EQ(pga->fieldByName("ID").asInteger(), id);
  EXPECT_EQ(pga->fieldByName("DR_ZIEKTEKOSTEN").asCurrency(), Currency::fromEuros(495));
  EXPECT_EQ(pga->fieldByName("DR_GIFTEN").asCurrency(), Currency::fromEuros(300));
  EXPECT_EQ(pga->fieldByName("DR_GEZINSHULP").asCurrency(), Currency());
  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join("|").toStdString();
}

TEST_F(CalcDriverTest, ClientTableClosedMeansNothingAtAll) {
  open();
  addClient("Jansen");
  setAmount(dm->Tbl_B_EindTotalen, "ARBEID", 30000);
  const int runs = dm->Berekening().runs();
  const TAlles before = dm->Alles();
  const int shown = screen.partnerColumn.size();
  dm->Tbl_BelPlichtige->close();
  dm->Tbl_B_EindTotalen->open();
  dm->Berekening().BerekenVoorB();
  EXPECT_EQ(dm->Berekening().runs(), runs);
  EXPECT_TRUE(dm->Alles() == before);
  EXPECT_EQ(screen.partnerColumn.size(), shown);
  EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(CalcDriverTest, ClosedTotPgaIsReportedThenTheRunFailsOnce) {
  open();
  addClient("Jansen");
  setAmount(dm->Tbl_B_EindTotalen, "ARBEID", 30000);
  ASSERT_NE(calc("CALC_TOT_BPL"), Currency());
  dialogs.clear();

  dm->Tbl_TotPga->close();
  dm->Tbl_B_EindTotalen->refresh();
  EXPECT_EQ(dialogs.texts(), (QStringList{"16 Gesloten database tabel",
                                          "Fout: Hoofdberekening\nCannot perform this operation on a closed dataset"}));
  EXPECT_EQ(dialogs.shown().last().kind, ui::DialogKind::Error);
  // The record computation was dropped: the calculated fields read 0.
  EXPECT_EQ(calc("CALC_TOT_BPL"), Currency());
  EXPECT_EQ(calc("CALC_IB_PVV_BPL"), Currency());

  // Reading the same facts again, through either totals table, says nothing
  // more, and the run stays failed: empty fields with its error, never a
  // result of zero.
  dm->Tbl_B_EindTotalen->refresh();
  dm->Tbl_P_EindTotalen->refresh();
  EXPECT_EQ(dialogs.shown().size(), 2);
  EXPECT_TRUE(dm->Tbl_B_EindTotalen->fieldByName("CALC_TOT_BPL").isNull());
  EXPECT_TRUE(dm->Tbl_B_EindTotalen->lastCalcError().contains("closed dataset"))
      << dm->Tbl_B_EindTotalen->lastCalcError().toStdString();

  // Moving to another client: one report of each, not one per totals table.
  const int first = dm->Tbl_BelPlichtige->fieldByName("ID").asInteger();
  dm->Tbl_TotPga->open();
  addClient("Pietersen");
  dm->Tbl_TotPga->close();
  dialogs.clear();
  moveTo(first);
  EXPECT_EQ(dialogs.texts(), (QStringList{"16 Gesloten database tabel",
                                          "Fout: Hoofdberekening\nCannot perform this operation on a closed dataset"}));
}

// A dialog that re-reads the totals while it is up (as a repaint of the main
// window may) does not start the calculation again.
TEST_F(CalcDriverTest, DialogsInsideTheRunDoNotRetriggerIt) {
  open();
  addClient("Jansen");
  setAmount(dm->Tbl_B_EindTotalen, "ARBEID", 30000);
  dm->Tbl_TotPga->close();

  class RereadingDialogs : public ui::ScriptedDialogs {
  public:
    TDataModule1* dm = nullptr;
    ui::Button show(const ui::DialogRequest& request) override {
      dm->Tbl_B_EindTotalen->refresh();
      dm->Tbl_P_EindTotalen->refresh();
      return ui::ScriptedDialogs::show(request);
    }
  } rereading;
  rereading.dm = dm.get();
  ui::DialogsScope inner(rereading);
  const int runs = dm->Berekening().runs();
  dm->Tbl_B_EindTotalen->refresh();
  EXPECT_EQ(dm->Berekening().runs(), runs + 1);
  EXPECT_EQ(rereading.shown().size(), 2);
}

// Client A, then B (another income, a fiscal partner), then A again: A's
// figures are exactly those of the first time.
TEST_F(CalcDriverTest, ResultsDoNotDependOnTheClientShownBefore) {
  open();
  const int a = addClient("Aalders");
  setAmount(dm->Tbl_B_EindTotalen, "ARBEID", 30000);
  setAmount(dm->Tbl_B_EindTotalen, "BOX3_TIJDELIJK", 100000);
  const QList<qint64> first = allCalcFields();
  const TAlles firstAlles = dm->Alles();

  const int b = addClient("Bakker", "J");
  dm->Tbl_BelPlichtige->edit();
  dm->Tbl_BelPlichtige->fieldByName("P_GEBOORTEDATUM").setAsDate(DateTime::fromYmd(1940, 2, 3));
  dm->Tbl_BelPlichtige->post();
  // A fiscal partner over 64 without joint household gets the single-elderly
  // flag, which the record rules warn about; the runs below must add nothing.
  dialogs.clear();
  setAmount(dm->Tbl_B_EindTotalen, "ARBEID", 80000);
  setAmount(dm->Tbl_P_EindTotalen, "ARBEID", 12000);
  setAmount(dm->Tbl_B_TotArbeid, "ONDER_12", 1);
  // Profit counts as labour income for the labour credit; TotWinst is among
  // the last tables to follow the client.
  setAmount(dm->TableTotWinst, "COMMERCIELE_WINST", 5000);
  dm->Tbl_B_EindTotalen->refresh();
  const QList<qint64> second = allCalcFields();
  EXPECT_NE(second, first);
  EXPECT_NE(calc("CALC_ARBHK_BPL"), Currency());
  ASSERT_FALSE(screen.partnerColumn.isEmpty());
  EXPECT_TRUE(screen.partnerColumn.last());

  // One client move is one run of the calculation.
  const int runs = dm->Berekening().runs();
  moveTo(a);
  EXPECT_EQ(dm->Berekening().runs(), runs + 1);
  EXPECT_EQ(dm->Tbl_B_EindTotalen->fieldByName("ARBEID").asCurrency(), Currency::fromEuros(30000));
  EXPECT_EQ(allCalcFields(), first);
  EXPECT_TRUE(dm->Alles() == firstAlles);
  EXPECT_FALSE(screen.partnerColumn.last());

  moveTo(b);
  EXPECT_EQ(calc("CALC_VIKOVBPL"), Currency::fromEuros(80000));
  EXPECT_EQ(calc("CALC_VIKOVPAR"), Currency::fromEuros(12000));
  EXPECT_EQ(allCalcFields(), second);
  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join("|").toStdString();
}

TEST_F(CalcDriverTest, StoredAmountsAreWrittenOnlyWhenTheyChange) {
  open();
  addClient("Jansen");
  setAmount(dm->Tbl_B_EindTotalen, "ARBEID", 30000);
  int pgaPosts = 0, bPosts = 0, pPosts = 0;
  dm->Tbl_TotPga->afterPost = [&](db::DataSet&) { ++pgaPosts; };
  dm->TableB_Berekend->afterPost = [&](db::DataSet&) { ++bPosts; };
  dm->TableP_Berekend->afterPost = [&](db::DataSet&) { ++pPosts; };

  // Another fact that leaves every threshold as it is: nothing is written.
  setAmount(dm->Tbl_B_TotArbeid, "LOON_HEFFING", 9000);
  dm->Tbl_B_EindTotalen->refresh();
  EXPECT_EQ(pgaPosts, 0);
  EXPECT_EQ(bPosts, 0);
  EXPECT_EQ(pPosts, 0);

  // A higher income moves the thresholds: one write.
  setAmount(dm->Tbl_B_EindTotalen, "ARBEID", 40000);
  EXPECT_EQ(pgaPosts, 1);
  EXPECT_EQ(dm->Tbl_TotPga->fieldByName("DR_GIFTEN").asCurrency(), Currency::fromEuros(400));
}

// While the user edits the Tot_Pga record, the calculation leaves it alone,
// and its results are the same as if it had written.
TEST_F(CalcDriverTest, RecordTheUserEditsIsNeverPostedByTheCalculation) {
  open();
  addClient("Jansen");
  setAmount(dm->Tbl_B_EindTotalen, "ARBEID", 30000);
  db::Table* pga = dm->Tbl_TotPga;
  pga->edit();
  pga->fieldByName("GEZINSHULP").setAsCurrency(Currency::fromEuros(10));

  setAmount(dm->Tbl_B_EindTotalen, "ARBEID", 50000);
  EXPECT_EQ(pga->state(), db::DataSetState::Edit);
  EXPECT_EQ(pga->fieldByName("GEZINSHULP").asCurrency(), Currency::fromEuros(10));
  EXPECT_EQ(pga->fieldByName("DR_GIFTEN").asCurrency(), Currency::fromEuros(300));
  const QList<qint64> whileEditing = allCalcFields();

  // Once the user's record is stored, the write-back follows and the results stay.
  pga->post();
  dm->Tbl_B_EindTotalen->refresh();
  EXPECT_EQ(pga->fieldByName("DR_GIFTEN").asCurrency(), Currency::fromEuros(500));
  EXPECT_EQ(allCalcFields(), whileEditing);
}

}  // namespace
}  // namespace zelvo::test

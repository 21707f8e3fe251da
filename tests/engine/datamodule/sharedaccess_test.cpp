// Several workstations on one database: browsing and calculating never wait
// for another workstation's save, and see what others stored.
#include <QProcess>

#include "mainprogram/engine/datamodule/calcdriver.h"
#include "tests/engine/datamodule/dm_fixture.h"

namespace zelvo::test {
namespace {

class SharedAccessTest : public DataModuleTest {
protected:
  void TearDown() override {
    db::Session::instance().setBusyTimeoutMs(db::Database::DefaultBusyTimeoutMs);
    DataModuleTest::TearDown();
  }
  void setAmount(db::Table* t, const char* field, int euros) {
    t->edit();
    t->fieldByName(QLatin1String(field)).setAsCurrency(Currency::fromEuros(euros));
    t->post();
  }
  Currency calc(const char* field) { return dm->Tbl_B_EindTotalen->fieldByName(QLatin1String(field)).asCurrency(); }
  QString text(db::Table* t, const char* field) { return t->fieldByName(QLatin1String(field)).asString(); }
  void moveTo(int id) { ASSERT_TRUE(dm->Tbl_BelPlichtige->locate("ID", id)); }
};

// A lock wait would end in "De database is bezet" after the short busy
// timeout, an unscripted dialog that fails the test.
TEST_F(SharedAccessTest, MovesAndCalculationsGoOnWhileAnotherWorkstationHoldsTheWriteLock) {
  db::Session::instance().setBusyTimeoutMs(300);
  open();
  QList<int> ids;
  for (int i = 0; i < 3; ++i) {
    ids << addClient(QStringLiteral("Klant %1").arg(i));
    setAmount(dm->Tbl_B_EindTotalen, "ARBEID", 30000 + 10000 * i);
  }
  QList<Currency> before;
  for (int id : ids) {
    moveTo(id);
    before << calc("CALC_TOT_BPL");
  }

  QProcess holder;
  holder.start(ZELVO_WRITE_HOLDER, {databaseFile()});
  ASSERT_TRUE(holder.waitForReadyRead(10000));
  ASSERT_EQ(holder.readLine().trimmed(), "ready") << holder.readAllStandardError().toStdString();

  const int runs = dm->Berekening().runs();
  for (int round = 0; round < 2; ++round) {
    dm->Tbl_BelPlichtige->first();
    for (int i = 0; i < ids.size(); ++i) {
      EXPECT_EQ(dm->Tbl_BelPlichtige->fieldByName("ID").asInteger(), ids[i]);
      EXPECT_EQ(calc("CALC_TOT_BPL"), before[i]);
      EXPECT_TRUE(dm->Tbl_B_EindTotalen->lastCalcError().isEmpty());
      dm->Berekening().Herbereken();
      dm->Tbl_BelPlichtige->next();
    }
  }
  EXPECT_GT(dm->Berekening().runs(), runs);
  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(" | ").toStdString();
  EXPECT_NE(text(dm->Tbl_BelPlichtige, "WOONPLAATS"), "Elders");  // its change is not committed

  holder.closeWriteChannel();
  ASSERT_TRUE(holder.waitForFinished(10000));
}

TEST_F(SharedAccessTest, AChangeByAnotherWorkstationShowsWhenReturningToTheClient) {
  open();
  const int a = addClient("Albers");
  setAmount(dm->Tbl_B_EindTotalen, "ARBEID", 30000);
  const Currency taxBefore = calc("CALC_TOT_BPL");
  const int b = addClient("Bakker");
  moveTo(a);
  moveTo(b);

  {
    db::Database other(databaseFile());
    other.execute("UPDATE Belplichtige SET WOONPLAATS = 'Zwolle' WHERE ID = ?", {a});
    other.execute("UPDATE B_Totalen SET ARBEID = ? WHERE ID = ?", {qlonglong(Currency::fromEuros(45000).raw()), a});
  }
  moveTo(a);
  EXPECT_EQ(text(dm->Tbl_BelPlichtige, "WOONPLAATS"), "Zwolle");
  EXPECT_EQ(dm->Tbl_B_EindTotalen->fieldByName("ARBEID").asCurrency(), Currency::fromEuros(45000));
  EXPECT_GT(calc("CALC_TOT_BPL"), taxBefore);  // calculated from the new income

  // Also without leaving the client: the next re-read shows the change.
  {
    db::Database other(databaseFile());
    other.execute("UPDATE Belplichtige SET WOONPLAATS = 'Kampen' WHERE ID = ?", {a});
  }
  dm->Tbl_BelPlichtige->refresh();
  EXPECT_EQ(text(dm->Tbl_BelPlichtige, "WOONPLAATS"), "Kampen");
}

}  // namespace
}  // namespace zelvo::test

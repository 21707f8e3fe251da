// The run as a whole: the closed-table checks, the profit rows, the
// failures, and what a run carries over to the next.
#include <stdexcept>

#include "tests/engine/calc/calc_fixtures.h"

namespace zelvo {
namespace {

using testcalc::KlantId;
using testcalc::werknemer;

// A single parent with a child under 12 and only cessation profit: the
// combination credit shows which profit row counted.
CalcInputs metWinstRijen(std::vector<WinstFiscusRij> rijen) {
  CalcInputs in = testcalc::alleenstaande();
  in.bpl.totArbeid.ONDER_12 = 1;
  in.winstFiscus.rijen = std::move(rijen);
  return in;
}

TEST(CalcDriver, TheLastProfitRowOfAPersonCounts) {
  HoofdBerekening hb;
  CalcResult r;
  ASSERT_TRUE(hb.run(metWinstRijen({{KlantId, 1, 20000, "N"}, {KlantId, 2, 5000, "N"},
                                    {KlantId, 1, 10000, "J"}}),
                     r));
  // Labour income 10,000: 780 + omhoog(3.8 % x 5,266 = 200.11) = 981
  // (20,000 would have given 1,361).
  EXPECT_EQ(r.CALC_COMBIKINDERHK_BPL, Currency(981));

  // Self-employed (the last row's flag) keeps the credit below 4,734.
  ASSERT_TRUE(hb.run(metWinstRijen({{KlantId, 1, 4000, "N"}, {KlantId, 1, 4000, "J"}}), r));
  EXPECT_EQ(r.CALC_COMBIKINDERHK_BPL, Currency(780));  // increase omhoog(negative) -> 0
  ASSERT_TRUE(hb.run(metWinstRijen({{KlantId, 1, 4000, "J"}, {KlantId, 1, 4000, "N"}}), r));
  EXPECT_EQ(r.CALC_COMBIKINDERHK_BPL, Currency());
}

TEST(CalcDriver, AProfitRowOfAnotherClientIsAnAssertionFailure) {
  HoofdBerekening hb;
  CalcResult r;
  try {
    hb.run(metWinstRijen({{KlantId, 1, 1000, "N"}, {KlantId + 1, 1, 1000, "N"}}), r);
    FAIL() << "no failure";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Assertion failed (HoofdBerekening, line 391)");
  }
}

TEST(CalcDriver, ClosedTablesAreReportedInOrderAndTheRunGoesOn) {
  CalcInputs in = werknemer(30000, 0);
  in.winstFiscus.open = false;
  in.bpl.totArbeid.open = false;
  in.kinderen.open = false;
  in.par.cBiljet.open = false;
  in.bpl.totArbeid = TotArbeidInvoer{};  // a closed table reads as empty
  in.bpl.totArbeid.open = false;
  HoofdBerekening hb;
  CalcResult r;
  ASSERT_TRUE(hb.run(in, r));
  EXPECT_EQ(r.meldingen, QStringList({"3 Gesloten database tabel", "5 Gesloten database tabel",
                                      "8b Gesloten database tabel", "10 Gesloten database tabel",
                                      "17 Gesloten database tabel"}));
  EXPECT_EQ(r.CALC_IB_BPL, Currency(1572));
}

TEST(CalcDriver, AClosedDeductionsTableFailsAtItsFirstWrite) {
  CalcInputs in = werknemer(30000, 0);
  in.totPga.open = false;
  HoofdBerekening hb;
  CalcResult r;
  EXPECT_THROW(hb.run(in, r), std::runtime_error);
  EXPECT_EQ(r.meldingen, QStringList({"16 Gesloten database tabel"}));
}

TEST(CalcDriver, WithoutTheClientTableNothingHappens) {
  CalcInputs in = werknemer(30000, 0);
  HoofdBerekening hb;
  CalcResult r;
  ASSERT_TRUE(hb.run(in, r));
  const TAlles voor = hb.alles();
  const CalcResult resultaatVoor = r;
  in.belplichtige.open = false;
  in.bpl.totalen.ARBEID = 99999;
  EXPECT_FALSE(hb.run(in, r));
  EXPECT_EQ(r, resultaatVoor);
  EXPECT_TRUE(hb.alles() == voor);
}

TEST(CalcDriver, RefundsOfExtraordinaryExpensesStartFromZero) {
  // Stored values of an earlier run do not add up: the partner's refund is
  // cleared at the start, the taxpayer's set anew.
  CalcInputs in = werknemer(30000, 0);
  in.bpl.berekend.TBU_Inkomen = 700;
  in.bpl.berekend.TBU_Teruggave = 400;
  in.par.berekend.TBU_Inkomen = 800;
  in.par.berekend.TBU_Teruggave = 500;
  HoofdBerekening hb;
  CalcResult r;
  ASSERT_TRUE(hb.run(in, r));
  EXPECT_EQ(r.bBerekend, (BerekendTerugschrijving{true, Currency(), Currency()}));
  EXPECT_EQ(r.pBerekend, (BerekendTerugschrijving{true, Currency(), Currency()}));
  EXPECT_EQ(r.CALC_EINDTOTAAL2_BPL, Currency(7356));

  // A closed table is not written and reads as 0.
  in.bpl.berekend.open = false;
  in.par.berekend.open = false;
  ASSERT_TRUE(hb.run(in, r));
  EXPECT_FALSE(r.bBerekend.geschreven);
  EXPECT_FALSE(r.pBerekend.geschreven);
  EXPECT_EQ(r.CALC_EINDTOTAAL2_BPL, Currency(7356));
}

// Foreign income: all box-1 income earned abroad, a social-investment credit.
CalcInputs buitenlandKlant() {
  CalcInputs in = werknemer(30000, 0);
  in.bpl.totalen.BUIT_INKOMEN_BOX1 = 30000;
  in.bpl.totalen.DRMAATSCH_BEGIN = 10000;
  return in;
}

TEST(CalcDriver, APercentageCreditSeesTheForeignFlagOfThePreviousRun) {
  HoofdBerekening hb;
  CalcResult r;
  // First run from nothing: 1 % of 10,000 = 100 with its tax part kept.
  ASSERT_TRUE(hb.runOnce(buitenlandKlant(), r));
  EXPECT_EQ(r.CALC_MAATSCHHK_BPL, Currency(100));
  // The next run sees "90 % abroad": tax part omlaag(100 x 1.85 / 33 =
  // 5.61) = 5 comes off: 95.
  ASSERT_TRUE(hb.runOnce(buitenlandKlant(), r));
  EXPECT_EQ(r.CALC_MAATSCHHK_BPL, Currency(95));
  // Reduction for foreign income: 30,000 / 30,000 x 1,572 = all box-1 tax.
  EXPECT_EQ(r.CALC_ELDERS1_BPL, Currency(1572));
  EXPECT_EQ(r.CALC_IB_PVV_SCHERM_BPL, Currency(10917 - 1572));

  // run() settles at once on the same figures; after clearCarryOver a
  // single run starts from nothing again.
  HoofdBerekening vers;
  CalcResult r2;
  ASSERT_TRUE(vers.run(buitenlandKlant(), r2));
  EXPECT_EQ(r2, r);
  hb.clearCarryOver();
  ASSERT_TRUE(hb.runOnce(buitenlandKlant(), r));
  EXPECT_EQ(r.CALC_MAATSCHHK_BPL, Currency(100));
}

TEST(CalcDriver, AClientsFiguresDoNotDependOnTheClientBefore) {
  CalcInputs a = buitenlandKlant();
  CalcInputs b = werknemer(60000, 20000);
  b.ID = KlantId + 1;
  b.belplichtige.FISCAAL_PARTNER = "J";
  b.belplichtige.P_GEBOORTEDATUM = DateTime::fromYmd(1980, 3, 1);
  b.bpl.totalen.BUIT_INKOMEN_BOX1 = 5000;
  b.par.totalen.DRMAATSCH_BEGIN = 3000;

  HoofdBerekening hb;
  CalcResult eerst, tussen, weer;
  ASSERT_TRUE(hb.run(a, eerst));
  const TAlles allesEerst = hb.alles();
  hb.clearCarryOver();  // another client
  ASSERT_TRUE(hb.run(b, tussen));
  hb.clearCarryOver();
  ASSERT_TRUE(hb.run(a, weer));
  EXPECT_EQ(weer, eerst);
  EXPECT_TRUE(hb.alles() == allesEerst);
  EXPECT_NE(tussen, eerst);
}

}  // namespace
}  // namespace zelvo

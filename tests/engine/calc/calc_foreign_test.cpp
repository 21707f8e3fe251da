// Foreign box-1 income, the limitation of the credits it causes in the next
// run, and a Belgian non-resident's pro-rata deductions; figures by hand.
#include "mainprogram/engine/calc/berekenpersoon.h"
#include "tests/engine/calc/calc_fixtures.h"

namespace zelvo {
namespace {

TEST(CalcForeign, ReductionForForeignBox1Income) {
  // The 30,000 employee: box-1 tax 1,572 over a world income of 30,000.
  struct Geval {
    int buiten, gebruikt, overschot, elders;
  } gevallen[] = {
      {15000, 15000, 0, 786},      // omhoog(15,000 / 30,000 x 1,572)
      {40000, 30000, 10000, 1572}, // at most the world income
  };
  for (const Geval& g : gevallen) {
    CalcInputs in = testcalc::werknemer(30000, 0);
    in.bpl.totalen.BUIT_INKOMEN_BOX1 = g.buiten;
    HoofdBerekening hb;
    CalcResult r;
    ASSERT_TRUE(hb.run(in, r));
    EXPECT_EQ(hb.alles().slot(97), Currency(30000));
    EXPECT_EQ(hb.alles().slot(125), Currency(g.gebruikt)) << g.buiten;
    EXPECT_EQ(hb.alles().slot(131), Currency(g.overschot)) << g.buiten;
    EXPECT_EQ(r.CALC_ELDERS1_BPL, Currency(g.elders)) << g.buiten;
    // 1,572 + 9,345 - reduction
    EXPECT_EQ(r.CALC_IB_PVV_SCHERM_BPL, Currency(10917 - g.elders)) << g.buiten;
    EXPECT_EQ(r.CALC_IB_PVVINCL_BPL, Currency(10917 - g.elders)) << g.buiten;
    EXPECT_EQ(hb.alles().slot(158), Currency(g.elders)) << g.buiten;
  }
}

TEST(CalcForeign, AReductionThatIsAWholeEuroOnPaperIsThatEuro) {
  // Box-1 tax on 30,008: 344 + omlaag(10.8 % x 11,380 = 1,229.04) = 1,573.
  // 7,688 / 30,008 x 1,573 = 12,093,224 / 30,008 = 403 exactly, so rounding
  // up leaves it at 403 (in binary floating point it lies just above).
  CalcInputs in = testcalc::werknemer(30008, 0);
  in.bpl.totalen.BUIT_INKOMEN_BOX1 = 7688;
  HoofdBerekening hb;
  CalcResult r;
  ASSERT_TRUE(hb.run(in, r));
  EXPECT_EQ(hb.alles().slot(97), Currency(30008));
  EXPECT_EQ(r.CALC_ELDERS1_BPL, Currency(403));
}

TEST(CalcExact, WholeEurosHalfToEvenFromTheExactValue) {
  const struct {
    Rational value;
    int euros;
  } cases[] = {
      {Rational::ratio(5, 2), 2},         {Rational::ratio(7, 2), 4},
      {Rational::ratio(-5, 2), -2},       {Rational::ratio(-7, 2), -4},
      {Rational::decimal(250001, 5), 3},  {Rational::decimal(49999, 5), 0},
      {Rational::ratio(1209, 3), 403},    {Rational::decimal(-249999, 5), -2},
  };
  for (const auto& c : cases) EXPECT_EQ(heleEurosHalfEven(c.value), Currency(c.euros)) << c.value.approx();
}

TEST(CalcForeign, CreditsLimitedWhenTheForeignReductionTakesTheTax) {
  // All box-1 income foreign: reduction 1,572 = the whole box-1 tax. A box-2
  // tax credit takes part of box 1 + premiums (10,917) away, so that the
  // previous run's IB_PVVINCL is SUB_IBPVV - 1,572.
  // Next run: slot 4 = 1,572; slot 55 = 112 + 88 = 200; slot 6 = 1,572 - 1,572
  // = 0; reduction 200 - 0 = 200, at most k = 3,561 - IB_PVVINCL.
  struct Geval {
    int taxcredit, ibPvvIncl, reductie;
  } gevallen[] = {
      {10917, -1572, 200},  // k = 3,561 + 1,572 = 5,133: the full 200
      {5845, 3500, 61},     // SUB_IBPVV 5,072; k = 3,561 - 3,500 = 61
  };
  for (const Geval& g : gevallen) {
    CalcInputs in = testcalc::werknemer(30000, 0);
    in.bpl.totalen.BUIT_INKOMEN_BOX1 = 30000;
    in.bpl.totalen.TAXCREDIT_BOX2 = g.taxcredit;
    HoofdBerekening hb;
    CalcResult r;
    ASSERT_TRUE(hb.run(in, r));
    const TAlles& a = hb.alles();
    EXPECT_EQ(r.CALC_ELDERS1_BPL, Currency(1572));
    EXPECT_EQ(r.CALC_IB_PVVINCL_BPL, Currency(g.ibPvvIncl)) << g.taxcredit;
    EXPECT_EQ(a.slot(4), Currency(1572));
    EXPECT_EQ(a.slot(55), Currency(200));
    EXPECT_EQ(a.slot(6), Currency());
    EXPECT_EQ(a.slot(8), Currency(g.reductie)) << g.taxcredit;
    EXPECT_EQ(r.CALC_HEFFING_BPL, Currency(3561));
    EXPECT_EQ(r.CALC_HEFFINGEIND_BPL, Currency(3561 - g.reductie)) << g.taxcredit;
    // Balance: max(0, 10,917 - tax credit) - 1,572 - credits.
    const Currency saldo = nonNegative(Currency(10917 - g.taxcredit)) - Currency(1572 + 3561 - g.reductie);
    EXPECT_EQ(r.CALC_SALDO_BPL, saldo) << g.taxcredit;
    // Alone, a negative balance is not paid out.
    EXPECT_EQ(r.CALC_SALDOEIND_BPL, nonNegative(saldo)) << g.taxcredit;
  }
}

TEST(CalcForeign, BelgianProRataOfANonResident) {
  // Return "C", Belgian, pro rata 0.5, liable to Dutch premiums. Work 30,000,
  // study costs 1,000, alimony 2,000: PGA 3,000, after pro rata 1,500; box 1
  // 28,500.
  // Brackets: base v = study 1,000 -> 500; income 28,500 + 500 = 29,000;
  // tax 344 + omlaag(10.8 % x 10,372 = 1,120.18) = 1,464.
  // Premium income 28,500 - omhoog(0.5 x 3,000) = 27,000; premiums
  // omlaag(27,000 x 31.15 % = 8,410.5) = 8,410; the base shown is
  // omlaag(27,000 - 1,500 x 0.5 / 0.5) = 25,500, for AWBZ as well.
  CalcInputs in = testcalc::werknemer(30000, 0);
  in.belplichtige.SOORT_BILJET = "C";
  in.bpl.cBiljet.BE_SU_NEDANTILLE = "J";
  in.bpl.cBiljet.NL_PREMIEPLICHTIG = "J";
  in.bpl.cBiljet.ProRataBelgie = Currency::fromRaw(5000);
  in.bpl.totalen.PGA_SCHOLING = 1000;
  in.bpl.totalen.PGA_ALIMENTATIE = 2000;
  HoofdBerekening hb;
  CalcResult r;
  ASSERT_TRUE(hb.run(in, r));
  EXPECT_EQ(r.CALC_EINDSALDOPGA_BPL, Currency(1500));
  EXPECT_EQ(r.CALC_TOT_BPL, Currency(28500));
  EXPECT_EQ(r.Calc_Tot_IB_Corr_Bpl, Currency(29000));
  EXPECT_EQ(r.CALC_IB_BPL, Currency(1464));
  EXPECT_EQ(r.CALC_AOWVERSCHULDIGD_BPL, Currency(8410));
  EXPECT_EQ(r.CALC_AOWPREMIEINK_BPL, Currency(25500));
  EXPECT_EQ(r.CALC_AWBZPREMIEINK_BPL, Currency(25500));
}

}  // namespace
}  // namespace zelvo

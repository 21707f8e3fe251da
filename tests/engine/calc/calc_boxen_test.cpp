// Income per box and the personal deductions: the less travelled branches
// (foreign reductions, box-2 loss, world income, shares between partners,
// listed buildings, the Belgian pro rata and the elderly allowance of a
// non-resident), each figure worked out by hand beside the case.
#include "tests/engine/calc/calc_fixtures.h"

namespace zelvo {
namespace {

CalcResult bereken(const CalcInputs& in, HoofdBerekening& hb) {
  CalcResult r;
  EXPECT_TRUE(hb.run(in, r));
  return r;
}

TEST(CalcBoxen, ForeignReductionsOfBoxes2And3) {
  // Single, 39, box 3 base 60,000: yield 2,400, tax 720.
  // Box 2 20,000 with a loss of 4,000: after loss 16,000, tax 4,000.
  struct Geval {
    int buitGem, gemBezit, elders3;
    int b2Belasting, elders2;
  } gevallen[] = {
      // 720 x 7,001 / 60,000 = 84.012 -> up 85; 4,000 x 5,000 / 16,000 = 1,250, 2,000 is not below
      {7001, 60000, 85, 2000, 1250},
      // the smaller average 30,000 counts: 720 x 30,000 / 60,000 = 360; withheld 900 replaces 1,250
      {40000, 30000, 360, 900, 900},
      // 720 x 1.5 = 1,080, at most the tax 720
      {90000, 90000, 720, 2000, 1250},
      // no average assets in box 3: no reduction
      {7001, 0, 0, 2000, 1250},
  };
  for (const Geval& g : gevallen) {
    CalcInputs in = testcalc::alleenstaande();
    in.bpl.totalen.BOX3_TIJDELIJK = 60000;
    in.bpl.totalen.BUIT_GEM_BOX3 = g.buitGem;
    in.bpl.totalen.GEMIDDELDBEZIT_BOX3 = g.gemBezit;
    in.bpl.totalen.BOX2 = 20000;
    in.bpl.totalen.BOX2VERLIES = 4000;
    in.bpl.totalen.BUIT_INKOMEN_BOX2 = 5000;
    in.bpl.situaties.B2_BELASTING = g.b2Belasting;
    HoofdBerekening hb;
    const CalcResult r = bereken(in, hb);
    EXPECT_EQ(r.CALC_BELASTINGBOX3_BPL, Currency(720));
    EXPECT_EQ(r.CALC_ELDERS3_BPL, Currency(g.elders3)) << g.buitGem;
    EXPECT_EQ(hb.alles().slot(42), Currency(20000));
    EXPECT_EQ(hb.alles().slot(121), Currency(16000));
    EXPECT_EQ(hb.alles().slot(44), Currency());
    EXPECT_EQ(r.CALC_TOT_BOX2_BPL, Currency(16000));
    EXPECT_EQ(r.CALC_BELASTINGBOX2_BPL, Currency(4000));
    EXPECT_EQ(r.CALC_ELDERS2_BPL, Currency(g.elders2)) << g.b2Belasting;
    // Collective income takes box 2 before the loss: 2,400 + 0 + 20,000.
    EXPECT_EQ(r.CALC_VERZAMELINKOMEN123_BPL, Currency(22400));
  }
}

TEST(CalcBoxen, Box2LossLargerThanTheIncomeAndBox3ReductionAfterTheAllowance) {
  // Box 2 3,000 with a loss of 4,000: after loss -1,000, 1,000 left over,
  // nothing taxed, no reduction; withheld 900 is not below 0.
  CalcInputs in = testcalc::alleenstaande();
  in.bpl.totalen.BOX2 = 3000;
  in.bpl.totalen.BOX2VERLIES = 4000;
  in.bpl.totalen.BUIT_INKOMEN_BOX2 = 5000;
  in.bpl.situaties.B2_BELASTING = 900;
  // Aged 70 with box-1 income 10,000: full allowance 27,516 on a base of
  // 100,000; yield omlaag(72,484 x 4 % = 2,899.36) = 2,899, tax 869.
  // Reduction on the base after the allowance: 869 x 10,000 / 72,484 =
  // 119.89 -> up 120 (on 100,000 it would be 87).
  in.belplichtige.GEB_DATUM = DateTime::fromYmd(1940, 6, 1);
  in.bpl.totalen.PU = 10000;
  in.bpl.totalen.BOX3_TIJDELIJK = 100000;
  in.bpl.totalen.BUIT_GEM_BOX3 = 10000;
  in.bpl.totalen.GEMIDDELDBEZIT_BOX3 = 100000;
  HoofdBerekening hb;
  const CalcResult r = bereken(in, hb);
  EXPECT_EQ(hb.alles().slot(121), Currency(-1000));
  EXPECT_EQ(hb.alles().slot(44), Currency(1000));
  EXPECT_EQ(r.CALC_TOT_BOX2_BPL, Currency());
  EXPECT_EQ(r.CALC_BELASTINGBOX2_BPL, Currency());
  EXPECT_EQ(r.CALC_ELDERS2_BPL, Currency());
  EXPECT_EQ(hb.alles().slot(95), Currency(27516));
  EXPECT_EQ(r.CALC_BELASTINGBOX3_BPL, Currency(869));
  EXPECT_EQ(r.CALC_ELDERS3_BPL, Currency(120));
}

TEST(CalcBoxen, WorldIncomeOfBox1) {
  // Box 1 20,000 - UIV 2,000 = 18,000; alimony 3,000: start 15,000; UIV +
  // PGA total = 5,000.
  struct Geval {
    const char* biljet;
    const char* nlBeschouwd;
    const char* inkomen90;
    const char* pgaUiv;
    int afrekenoptie;
    int wereld;
  } gevallen[] = {
      {"A", "", "J", "", 0, 20000},     // 15,000 + 5,000
      {"C", "J", "", "", 0, 20000},     // non-resident treated as resident
      {"A", "", "N", "J", 4000, 19000},  // settlement option 4,000
      {"A", "", "N", "J", 7000, 20000},  // 7,000 capped at 5,000
      {"A", "", "", "J", 4000, 15000},   // not "N": nothing added
  };
  for (const Geval& g : gevallen) {
    CalcInputs in = testcalc::alleenstaande();
    in.belplichtige.SOORT_BILJET = g.biljet;
    in.bpl.cBiljet.NL_BELPLBESCHOUWD = g.nlBeschouwd;
    in.bpl.situaties.IF_INKOMEN90BUITLND = g.inkomen90;
    in.bpl.situaties.IF_PGA_UIV_BUITLND = g.pgaUiv;
    in.bpl.situaties.AFREKENOPTIE = g.afrekenoptie;
    in.bpl.totalen.PU = 20000;
    in.bpl.totalen.UIV = 2000;
    in.bpl.totalen.PGA_ALIMENTATIE = 3000;
    HoofdBerekening hb;
    const CalcResult r = bereken(in, hb);
    EXPECT_EQ(r.CALC_VIKOVBPL, Currency(18000));
    EXPECT_EQ(r.CALC_UIVKOV_BPL, Currency(2000));
    EXPECT_EQ(r.CALC_TOT_BPL, Currency(15000));
    EXPECT_EQ(hb.alles().slot(97), Currency(g.wereld)) << g.biljet << g.inkomen90 << g.afrekenoptie;
  }
}

TEST(CalcBoxen, SharesOfThePartnersListedBuildingsAndBelgianProRata) {
  // Partners, both 40; taxpayer's box 1 20,000, the partner none: threshold
  // income 20,000. Care costs 2,000, threshold 1.65 % = 330 (partner flag,
  // above 14,664): deductible 1,670.
  CalcInputs in = testcalc::alleenstaande();
  in.belplichtige.FISCAAL_PARTNER = "J";
  in.belplichtige.P_GEBOORTEDATUM = DateTime::fromYmd(1970, 6, 1);
  in.bpl.totalen.PU = 20000;
  in.totPga.ZIEKTENKOSTEN = 2000;
  in.totPga.WEEKEND = 333;
  in.bpl.totalen.BUITGAVENAANDEEL_PAR = 35;
  // Listed building in box 3: 5,000, threshold 4 % of 1,000 = 40, 4,960 at
  // most the bare-ownership value 1,000; a quarter for the partner.
  in.totPga.MONUM_CAT2 = 5000;
  in.b3Totaal.BEZITBEGIN_CAT3 = 1000;
  in.b3Totaal.BLOOTEIGENDOM = "J";
  in.totPga.MONUMENTEN_AANDEELPAR = 25;
  in.totPga.PGABuitenland_Bpl = 53;
  // The partner files a non-resident return under the Belgian treaty.
  in.belplichtige.P_SOORT_BILJET = "C";
  in.par.cBiljet.NL_BELPLBESCHOUWD = "N";
  in.par.cBiljet.BE_SU_NEDANTILLE = "J";
  in.par.cBiljet.ProRataBelgie = Currency::fromRaw(3333);  // 0.3333
  HoofdBerekening hb;
  const CalcResult r = bereken(in, hb);
  const TAlles& a = hb.alles();
  EXPECT_EQ(r.CALC_DRPGA, Currency(20000));
  EXPECT_EQ(r.totPga.DR_ZIEKTEKOSTEN, Currency(330));
  EXPECT_EQ(a.slot(24), Currency(1670));
  EXPECT_EQ(a.slot(109), Currency(1086));  // up(65 % x 1,670 = 1,085.5)
  EXPECT_EQ(a.slot(110), Currency(585));   // up(35 % x 1,670 = 584.5)
  EXPECT_EQ(a.slot(113), Currency(217));   // up(333 x 65 % = 216.45)
  EXPECT_EQ(a.slot(114), Currency(117));   // up(333 x 35 % = 116.55)
  EXPECT_EQ(a.slot(111), Currency(1303));
  EXPECT_EQ(a.slot(112), Currency(702));
  EXPECT_EQ(r.totPga.DR_MONUM_CAT1, Currency());  // no listed home
  EXPECT_EQ(r.totPga.DR_MONUM_CAT2, Currency(40));
  EXPECT_EQ(a.slot(31), Currency(1000));
  EXPECT_EQ(a.slot(29), Currency(1000));
  EXPECT_EQ(a.slot(117), Currency(750));
  EXPECT_EQ(a.slot(118), Currency(250));
  // Taxpayer: 1,303 + 750 = 2,053 - 53 from abroad = 2,000.
  EXPECT_EQ(r.CALC_EINDSALDOPGA_BPL, Currency(2000));
  EXPECT_EQ(a.slot(34), Currency(2000));
  EXPECT_EQ(r.CALC_TOT_BPL, Currency(18000));
  // Partner: 702 + 250 = 952 x 0.3333 = 317.30 -> up 318.
  EXPECT_EQ(r.CALC_EINDSALDOPGA_PAR, Currency(318));
  EXPECT_EQ(a.slot(35), Currency(318));
  // Nothing to deduct from: all of it is left after box 1, 3 and 2.
  EXPECT_EQ(a.slot(49), Currency(318));
  EXPECT_EQ(a.slot(50), Currency(318));
}

TEST(CalcBoxen, ElderlyAllowanceToThePartnerWithTheLargerBase) {
  // Both 70 with box-1 income 10,000: each the full 27,516 (limit 550,064
  // above 300,000). The partner's base is the larger.
  struct Geval {
    const char* pBiljet;
    const char* duitsland;
    const char* beSu;
    int bpl, par;
  } gevallen[] = {
      {"A", "", "", 0, 55032},        // moves to the partner
      {"C", "", "", 27516, 0},        // non-resident without treaty flag: no own allowance, no transfer
      {"C", "J", "", 0, 55032},       // with a treaty flag: as a resident
      {"A", "", "J", 27516, 27516},   // Belgian/Surinam/Antilles flag: no transfer
  };
  for (const Geval& g : gevallen) {
    CalcInputs in = testcalc::alleenstaande();
    in.belplichtige.FISCAAL_PARTNER = "J";
    in.belplichtige.GEB_DATUM = DateTime::fromYmd(1940, 6, 1);
    in.belplichtige.P_GEBOORTEDATUM = DateTime::fromYmd(1940, 6, 1);
    in.belplichtige.P_SOORT_BILJET = g.pBiljet;
    in.par.cBiljet.DUITSLAND = g.duitsland;
    in.par.cBiljet.BE_SU_NEDANTILLE = g.beSu;
    in.bpl.totalen.PU = 10000;
    in.par.totalen.PU = 10000;
    in.par.totalen.BOX3_TIJDELIJK = 300000;
    in.bpl.totalen.BOX3_OUDERENTOESLAG = "J";
    HoofdBerekening hb;
    const CalcResult r = bereken(in, hb);
    EXPECT_EQ(hb.alles().slot(95), Currency(g.bpl)) << g.pBiljet << g.duitsland << g.beSu;
    EXPECT_EQ(hb.alles().slot(96), Currency(g.par)) << g.pBiljet << g.duitsland << g.beSu;
    // Partner's yield: omlaag((300,000 - allowance) x 4 %).
    const Currency rendement = omlaag(product(Currency(300000) - Currency(g.par), Currency::fromRaw(400)));
    EXPECT_EQ(r.CALC_VI_BOX3_PAR, rendement);
    EXPECT_EQ(r.CALC_VI_BOX3_BPL, Currency());  // the taxpayer has no base
    EXPECT_EQ(hb.alles().tekst(2, TAlles::DUITSLAND), QString::fromLatin1(g.duitsland));
  }
}

}  // namespace
}  // namespace zelvo

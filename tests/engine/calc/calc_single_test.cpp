// A person without fiscal partner: box 1, box 3, deductions, credits and the
// final balance, each figure worked out by hand beside the case.
#include "tests/engine/calc/calc_fixtures.h"

namespace zelvo {
namespace {

using testcalc::verwachtAlleVelden;
using testcalc::werknemer;

CalcResult bereken(const CalcInputs& in, HoofdBerekening* hb = nullptr) {
  HoofdBerekening eigen;
  CalcResult r;
  EXPECT_TRUE((hb ? hb : &eigen)->run(in, r));
  return r;
}

TEST(CalcSingle, EmployeeWith30000EveryCalculatedField) {
  HoofdBerekening hb;
  CalcResult r;
  ASSERT_TRUE(hb.run(werknemer(30000, 9000), r));
  // Box 1: 30,000, no deductions (thresholds only).
  // Tax: 344 + omlaag(10.8 % x (30,000 - 18,628) = 1,228.176) = 1,572.
  // Premiums: base min(33,436, 30,000) = 30,000; 30,000 x 31.15 % = 9,345.
  // Credits: general 1,987; labour: phase 1 min(515, 158) = 158, phase 2
  // min(omhoog(12.152 % x 20,791) = 2,527, 1,574), sum capped at 1,574.
  // Balance: 1,572 + 9,345 - (1,987 + 1,574) = 7,356; withheld 9,000 -> -1,644.
  verwachtAlleVelden(r, {
      {"CALC_VIKOVBPL", 30000}, {"CALC_GEZDRKOV", 30000}, {"CALC_DRPGA", 30000},
      {"CALC_TOT_BPL", 30000}, {"CALC_VERZAMELINKOMEN123_BPL", 30000},
      {"CALC_ALGHK_BPL", 1987}, {"CALC_ARBHK_BPL", 1574},
      {"CALC_HEFFING_BPL", 3561}, {"CALC_HEFFINGEIND_BPL", 3561},
      {"CALC_IB_BPL", 1572}, {"CALC_AOWVERSCHULDIGD_BPL", 9345},
      {"CALC_AOWPREMIEINK_BPL", 30000}, {"CALC_AWBZPREMIEINK_BPL", 30000},
      {"CALC_IB_PVV_BPL", 10917}, {"CALC_IB_PVV_SCHERM_BPL", 10917}, {"Calc_Tot_IB_Corr_Bpl", 30000},
      {"CALC_PREMIE_BPL", 9345}, {"CALC_SALDO_BPL", 7356}, {"CALC_SALDOEIND_BPL", 7356},
      {"CALC_VOORHEFFING_SCHERM_BPL", 9000}, {"CALC_EINDTOTAAL_BPL", -1644},
      {"CALC_EINDTOTAAL2_BPL", -1644}, {"CALC_TOTLH_BPL", 9000}, {"CALC_SUBEIND_BPL", -1644},
      {"CALC_SUB_IBPVV_BPL", 10917}, {"CALC_IB_PVVEXCL_BPL", 10917}, {"CALC_IB_PVVINCL_BPL", 10917},
      {"CALC_SCHERMARBEID_BPL", 30000}, {"CALC_VI_BOX1_BPL", 30000},
      {"CALC_SCHERM_OPT_BPL", -1644}, {"CALC_SCHERM_OPT_TOTAAL", -1644},
  });
  const TAlles& a = hb.alles();
  EXPECT_EQ(a.slot(56), Currency(112));  // tax part of the general credit
  EXPECT_EQ(a.slot(58), Currency(88));   // omlaag(1,574 x 1.85 / 33 = 88.24)
  EXPECT_EQ(a.slot(55), Currency(200));
  EXPECT_EQ(a.slot(8), Currency());      // no foreign reduction, no limitation
  EXPECT_EQ(a.slot(71), Currency(7356));
  EXPECT_EQ(a.slot(273), Currency(1644));
  EXPECT_EQ(a.slot(133), Currency(1));   // all tax is box 1
  EXPECT_EQ(a.slot(22), Currency(495));  // care threshold 1.65 % of 30,000
  EXPECT_EQ(a.slot(26), Currency(300));  // gifts threshold 1 %
  EXPECT_EQ(a.slot(36), Currency(30000));
  EXPECT_EQ(a.slot(99), Currency(30000));
  EXPECT_EQ(a.slot(156), Currency(30000));
  EXPECT_EQ(a.slot(157), Currency(1572));
  EXPECT_EQ(a.slot(163), Currency(9345));
  EXPECT_EQ(a.slot(173), Currency(10917));
  EXPECT_EQ(a.slot(178), Currency(1987));
  EXPECT_EQ(a.slot(180), Currency(1574));
  EXPECT_EQ(a.slot(235), Currency(7356));
  EXPECT_EQ(a.slot(234), Currency(-1644));
  EXPECT_EQ(a.slot(238), Currency(3561));
  EXPECT_EQ(a.slot(240), Currency(9000));
  EXPECT_EQ(a.slot(76), Currency(30000));
  EXPECT_EQ(a.slot(103), Currency(30000));
  EXPECT_EQ(a.slot(105), Currency(30000));
  EXPECT_EQ(a.slot(277), Currency(30000));
  EXPECT_EQ(a.slot(292), Currency(-1644));
  EXPECT_EQ(a.slot(294), Currency(30000));

  EXPECT_TRUE(r.totPga.geschreven);
  EXPECT_EQ(r.totPga.DR_ZIEKTEKOSTEN, Currency(495));
  EXPECT_EQ(r.totPga.DR_GIFTEN, Currency(300));
  EXPECT_EQ(r.totPga.DR_GEZINSHULP, Currency());  // below 30,082
  EXPECT_TRUE(r.bBerekend.geschreven);
  EXPECT_EQ(r.bBerekend.TBU_Teruggave, Currency());
  EXPECT_TRUE(r.pBerekend.geschreven);
  EXPECT_FALSE(r.partnerKolomZichtbaar);
  EXPECT_TRUE(r.meldingen.isEmpty());
}

TEST(CalcSingle, PremiumBaseStopsAtTheSecondBracket) {
  const CalcResult r = bereken(werknemer(40000, 0));
  // Tax: 344 + 1,599 + omlaag(42 % x 6,564 = 2,756.88) = 4,699.
  EXPECT_EQ(r.CALC_IB_BPL, Currency(4699));
  // Premiums: base 33,436; 33,436 x 31.15 % = 10,415.31.
  EXPECT_EQ(r.CALC_AOWPREMIEINK_BPL, Currency(33436));
  EXPECT_EQ(r.CALC_AWBZPREMIEINK_BPL, Currency(33436));
  EXPECT_EQ(r.CALC_AOWVERSCHULDIGD_BPL, Currency(10415));
  EXPECT_EQ(r.CALC_ARBHK_BPL, Currency(1574));
}

TEST(CalcSingle, ElderlyAllowanceOfBox3) {
  struct Geval {
    int box1;
    int toeslag, rendement, belasting;
  } gevallen[] = {
      // 66 years old, box-3 base 100,000:
      // 14,062: full 27,516; yield omlaag(72,484 x 4 %) = 2,899; tax omlaag(869.7) = 869
      {14062, 27516, 2899, 869},
      // 14,063: half 13,758; yield omlaag(86,242 x 4 % = 3,449.68); tax omlaag(1,034.7)
      {14063, 13758, 3449, 1034},
      // 19,563: none; yield 4,000; tax 1,200
      {19563, 0, 4000, 1200},
  };
  for (const Geval& g : gevallen) {
    CalcInputs in = testcalc::alleenstaande();
    in.belplichtige.GEB_DATUM = DateTime::fromYmd(1944, 6, 1);
    in.bpl.totalen.PU = g.box1;
    in.bpl.totalen.BOX3_TIJDELIJK = 100000;
    in.bpl.cBiljet.NL_BELPLBESCHOUWD = "N";
    HoofdBerekening hb;
    const CalcResult r = bereken(in, &hb);
    EXPECT_EQ(hb.alles().slot(95), Currency(g.toeslag)) << g.box1;
    EXPECT_EQ(r.CALC_VI_BOX3_BPL, Currency(g.rendement)) << g.box1;
    EXPECT_EQ(r.CALC_TOT_BOX3_BPL, Currency(g.rendement)) << g.box1;
    EXPECT_EQ(r.CALC_BELASTINGBOX3_BPL, Currency(g.belasting)) << g.box1;
    EXPECT_EQ(hb.alles().slot(10), Currency(g.rendement)) << g.box1;
    EXPECT_EQ(hb.alles().slot(123), Currency(100000)) << g.box1;
    // The treaty flags are copied in the allowance branch only.
    EXPECT_EQ(hb.alles().tekst(1, TAlles::NL_BELPLBESCHOUWD), "N");
  }
}

TEST(CalcSingle, GiftsAboveTheThresholdCappedAtTenPercent) {
  CalcInputs in = werknemer(30000, 0);
  in.totPga.NORM_GIFTEN = 5000;
  HoofdBerekening hb;
  const CalcResult r = bereken(in, &hb);
  // Threshold 1 % of 30,000 = 300; 5,000 - 300 = 4,700 capped at 10 % = 3,000.
  EXPECT_EQ(r.totPga.DR_GIFTEN, Currency(300));
  EXPECT_EQ(hb.alles().slot(27), Currency(3000));
  EXPECT_EQ(hb.alles().slot(115), Currency(3000));  // no partner share
  EXPECT_EQ(r.CALC_EINDSALDOPGA_BPL, Currency(3000));
  EXPECT_EQ(r.CALC_TOT_BPL, Currency(27000));
}

TEST(CalcSingle, DeductionsLeftAfterBox1LowerBox3FirstThenBox2) {
  // Box 1 1,000; alimony 5,000; box-3 base 50,000 (yield 2,000); box 2 10,000.
  // Left after box 1: 4,000; box 3 takes 2,000; box 2 the remaining 2,000.
  CalcInputs in = testcalc::alleenstaande();
  in.bpl.totalen.PU = 1000;
  in.bpl.totalen.PGA_ALIMENTATIE = 5000;
  in.bpl.totalen.BOX3_TIJDELIJK = 50000;
  in.bpl.totalen.BOX2 = 10000;
  HoofdBerekening hb;
  const CalcResult r = bereken(in, &hb);
  EXPECT_EQ(r.CALC_TOT_BPL, Currency());
  EXPECT_EQ(hb.alles().slot(46), Currency(4000));
  EXPECT_EQ(r.CALC_VI_BOX3_BPL, Currency(2000));
  EXPECT_EQ(r.CALC_TOT_BOX3_BPL, Currency());
  EXPECT_EQ(hb.alles().slot(48), Currency(2000));
  EXPECT_EQ(r.CALC_TOT_BOX2_BPL, Currency(8000));
  EXPECT_EQ(r.CALC_BELASTINGBOX2_BPL, Currency(2000));  // 25 %
  EXPECT_EQ(hb.alles().slot(47), Currency());
  EXPECT_EQ(hb.alles().slot(42), Currency(10000));
}

TEST(CalcSingle, DeathSurchargeAboveTheSecondBracket) {
  CalcInputs in = werknemer(36436, 0);
  in.bpl.situaties.OVERLIJDEN = 5000;
  HoofdBerekening hb;
  const CalcResult r = bereken(in, &hb);
  // d = min(36,436 - 33,436, 5,000) = 3,000; surcharge 20 % = 600. The
  // brackets see 33,436: 344 + omlaag(10.8 % x 14,808 = 1,599.26) = 1,943.
  EXPECT_EQ(hb.alles().slot(288), Currency(600));
  EXPECT_EQ(r.CALC_IB_BPL, Currency(1943 + 600));
  EXPECT_EQ(r.CALC_AOWVERSCHULDIGD_BPL, Currency(10415));  // premiums on the capped base
}

TEST(CalcSingle, ParentalLeaveCredit) {
  struct Geval {
    int uren, terugval;
    DateTime geboren;
    int verwacht;
  } gevallen[] = {
      {100, 1000, DateTime::fromYmd(1971, 6, 1), 411},  // omhoog(100 x 4.11)
      {100, 300, DateTime::fromYmd(1971, 6, 1), 300},   // at most the fallback in income
      {100, 1000, DateTime::fromYmd(1945, 6, 1), 0},    // 65 on 1 January 2011
  };
  for (const Geval& g : gevallen) {
    CalcInputs in = werknemer(30000, 0);
    in.belplichtige.GEB_DATUM = g.geboren;
    in.bpl.bezittingen.OUDERSCHAPSVERLOFUREN = g.uren;
    in.bpl.bezittingen.OUDERSCHAPSVERLOFTERUGVAL = g.terugval;
    EXPECT_EQ(bereken(in).CALC_OUDERSCHAPSVERLOFHK_BPL, Currency(g.verwacht)) << g.terugval;
  }
}

TEST(CalcSingle, SeniorCreditFromTheYearOfTurning65) {
  // Born 1 January 1946: 64 on 1 January 2011, 65 on 31 December, so the
  // senior credits apply with the from-65 amounts over the whole year:
  // omhoog(739 x 1.0000) = 739, additional omhoog(421 x 1.0000) = 421.
  CalcInputs in = testcalc::alleenstaande();
  in.belplichtige.GEB_DATUM = DateTime::fromYmd(1946, 1, 1);
  in.bpl.totalen.PU = 20000;
  HoofdBerekening hb;
  CalcResult r = bereken(in, &hb);
  EXPECT_EQ(hb.leeftijdBpl(), 64);
  EXPECT_EQ(r.CALC_SENIORHK_BPL, Currency(739));
  EXPECT_EQ(hb.alles().slot(66), Currency(91));
  EXPECT_EQ(r.CALC_AANVSENIORHK_BPL, Currency(421));
  EXPECT_EQ(hb.alles().slot(67), Currency(52));

  // A collective income of at most 34,857: the senior credit; one euro more: none.
  for (const auto& [pu, senior] : {std::pair{34857, 739}, std::pair{34858, 0}}) {
    in.bpl.totalen.PU = pu;
    EXPECT_EQ(bereken(in).CALC_SENIORHK_BPL, Currency(senior)) << pu;
  }

  // A deceased person's return, death before the 65th birthday: none.
  in.bpl.totalen.PU = 20000;
  in.belplichtige.GEB_DATUM = DateTime::fromYmd(1946, 6, 1);
  in.belplichtige.SOORT_BILJET = "F";
  in.belplichtige.P_OVERLIJDEN_BELPL = DateTime::fromYmd(2011, 5, 1);
  HoofdBerekening hb2;
  r = bereken(in, &hb2);
  EXPECT_EQ(r.CALC_SENIORHK_BPL, Currency());
  EXPECT_EQ(hb2.alles().slot(66), Currency());
}

TEST(CalcSingle, WajongCreditGivesWayToTheSeniorCredit) {
  struct Geval {
    DateTime geboren;
    int pu, senior, wajong, wajongDeel;
  } gevallen[] = {
      {DateTime::fromYmd(1971, 6, 1), 20000, 0, 696, 40},  // young: the full Wajong credit
      // Turning 65 in June: part of the year under 65, but the senior credit
      // applies and the Wajong credit gives way to it.
      {DateTime::fromYmd(1946, 6, 15), 20000, 739, 0, 0},
      // The same person above the senior credit's income limit: Wajong for
      // the five months before the month of the 65th birthday, 696 x 0,4167
      // = 290,02 -> 290; the key's fixed tax part 40.
      {DateTime::fromYmd(1946, 6, 15), 34858, 0, 290, 40},
  };
  for (const Geval& g : gevallen) {
    CalcInputs in = testcalc::alleenstaande();
    in.belplichtige.GEB_DATUM = g.geboren;
    in.bpl.totalen.PU = g.pu;
    in.vragen.WAJONG_BPL = "J";
    HoofdBerekening hb;
    const CalcResult r = bereken(in, &hb);
    EXPECT_EQ(r.CALC_SENIORHK_BPL, Currency(g.senior)) << g.pu;
    EXPECT_EQ(r.CALC_WAJONGHK_BPL, Currency(g.wajong)) << g.pu;
    EXPECT_EQ(hb.alles().slot(68), Currency(g.wajongDeel)) << g.pu;
  }
}

TEST(CalcSingle, SmallAmountsOfTheEndTotal) {
  // The balance of the 30,000 employee is 7,356 (see above); withheld taxes
  // set the end total.
  struct Geval {
    int loonheffing, eind, teruggaaf;
  } gevallen[] = {
      {7356 - 44, 0, 0},     // 44 to pay: not collected
      {7356 - 45, 45, 0},    // 45 to pay
      {7356 + 14, 0, 14},    // 14 to receive: not paid
      {7356 + 15, -15, 15},  // 15 to receive
  };
  for (const Geval& g : gevallen) {
    HoofdBerekening hb;
    const CalcResult r = bereken(werknemer(30000, g.loonheffing), &hb);
    EXPECT_EQ(r.CALC_SALDOEIND_BPL, Currency(7356));
    EXPECT_EQ(r.CALC_EINDTOTAAL_BPL, Currency(g.eind)) << g.loonheffing;
    EXPECT_EQ(r.CALC_EINDTOTAAL2_BPL, Currency(g.eind)) << g.loonheffing;
    EXPECT_EQ(hb.alles().slot(273), Currency(g.teruggaaf)) << g.loonheffing;
  }
}

TEST(CalcSingle, RefundOfExtraordinaryExpensesNotBelow15) {
  // Work income 5,000, care costs above the threshold of 122 (at most 7,332
  // of income). The credits (1,987 + 86) exceed the tax with and without the
  // deduction, so the refund is tax without - tax with:
  //   without: omlaag(1.85 % x 5,000) = 92 + omlaag(31.15 % x 5,000) = 1,557 -> 1,649
  //   care 1,000: 4,000 -> 74 + 1,246 = 1,320, refund 329
  //   care 44: 4,956 -> 91 + omlaag(1,543.79) = 1,634, refund 15
  //   care 43: 4,957 -> 91 + omlaag(1,544.11) = 1,635, refund 14 -> 0
  struct Geval {
    int zorg, teruggaaf;
  } gevallen[] = {{1000, 329}, {44, 15}, {43, 0}};
  for (const Geval& g : gevallen) {
    CalcInputs in = werknemer(5000, 0);
    in.totPga.ZIEKTENKOSTEN = 122 + g.zorg;
    HoofdBerekening hb;
    const CalcResult r = bereken(in, &hb);
    EXPECT_EQ(hb.alles().slot(109), Currency(g.zorg));
    EXPECT_TRUE(r.bBerekend.geschreven);
    EXPECT_EQ(r.bBerekend.TBU_Inkomen, Currency(5000)) << g.zorg;
    EXPECT_EQ(r.bBerekend.TBU_Teruggave, Currency(g.teruggaaf)) << g.zorg;
    // Alone, a negative balance is not paid out; the refund is.
    EXPECT_EQ(r.CALC_SALDOEIND_BPL, Currency());
    EXPECT_EQ(r.CALC_EINDTOTAAL2_BPL, Currency(-g.teruggaaf)) << g.zorg;
  }
}

TEST(CalcSingle, BelgianCompensationsOfACrossBorderWorker) {
  // Box 1 30,000, no Dutch premium days, Belgian wage tax 12,000, Belgian
  // credits 1,000. Box-1 tax 1,572; premiums that would have been due
  // omlaag(30,000 x 31.15 %) = 9,345; w = 1,572 + 9,345 - 1,000 = 9,917;
  // general 12,000 - 9,917 = 2,083. Special: w = omhoog(1,000 x 1.85 / 33 =
  // 56.06) + 1 = 58, then 1,572 - 58 = 1,514; 12,000 - 1,514 - 2,083 = 8,403.
  CalcInputs in = werknemer(30000, 0);
  in.hoofdDiversen.NulDgAOWANW_Bpl = true;
  in.hoofdDiversen.NulDgAWBZ_Bpl = true;
  in.bpl.situaties.BelgInk100Proc = "J";
  in.bpl.situaties.ALGBELGCOMP = "J";
  in.bpl.situaties.BIJZBELGCOMP = "J";
  in.bpl.situaties.BELGLOONHEFFING = 12000;
  in.bpl.situaties.BelgHKTotaal = 1000;
  HoofdBerekening hb;
  const CalcResult r = bereken(in, &hb);
  EXPECT_EQ(r.CALC_IB_BPL, Currency(1572));
  EXPECT_EQ(r.CALC_AOWVERSCHULDIGD_BPL, Currency());
  EXPECT_EQ(hb.alles().slot(290), Currency(2083));
  EXPECT_EQ(hb.alles().slot(291), Currency(8403));
  EXPECT_EQ(r.CALC_EINDTOTAAL2_BPL, r.CALC_EINDTOTAAL_BPL - Currency(2083 + 8403));
  EXPECT_EQ(hb.AlgBelgCompensatiePar(), Currency());

  // With premium days there is nothing to compensate.
  in.hoofdDiversen.NulDgAOWANW_Bpl = false;
  HoofdBerekening hb2;
  bereken(in, &hb2);
  EXPECT_EQ(hb2.alles().slot(290), Currency());
}

TEST(CalcSingle, NonResidentReturn) {
  CalcInputs in = werknemer(30000, 0);
  in.belplichtige.SOORT_BILJET = "C";
  // Without premium liability in the Netherlands: no premium days at all.
  CalcResult r = bereken(in);
  EXPECT_EQ(r.CALC_IB_BPL, Currency(1572));
  EXPECT_EQ(r.CALC_AOWVERSCHULDIGD_BPL, Currency());
  EXPECT_EQ(r.CALC_AOWPREMIEINK_BPL, Currency());
  EXPECT_EQ(r.CALC_AWBZPREMIEINK_BPL, Currency());
  EXPECT_EQ(r.Calc_Tot_IB_Corr_Bpl, Currency(30000));

  // Liable to premiums: AOW days only, premiums with 13.25 % for ANW+AWBZ:
  // omlaag(30,000 x 17.9 % + 30,000 x 13.25 %) = 9,345; the AWBZ base shown
  // is the AOW base.
  in.bpl.cBiljet.NL_PREMIEPLICHTIG = "J";
  r = bereken(in);
  EXPECT_EQ(r.CALC_AOWVERSCHULDIGD_BPL, Currency(9345));
  EXPECT_EQ(r.CALC_AOWPREMIEINK_BPL, Currency(30000));
  EXPECT_EQ(r.CALC_AWBZPREMIEINK_BPL, Currency(30000));

  // Treated as resident: the credits' tax parts are the premium share, and
  // the net box-1 part (all tax is box 1) is taken off the tax shown.
  in.bpl.cBiljet.NL_BELPLBESCHOUWD = "J";
  HoofdBerekening hb;
  r = bereken(in, &hb);
  EXPECT_EQ(r.CALC_IBDEELHEFFING_BPL, hb.alles().slot(55));
  EXPECT_GT(r.CALC_IBDEELHEFFING_BPL, Currency());
  EXPECT_EQ(r.CALC_NETTOBOX1DEEL_BPL, minOf(r.CALC_IBDEELHEFFING_BPL, r.CALC_IB_BPL));
  EXPECT_EQ(r.CALC_NETTO123DEEL_BPL, r.CALC_NETTOBOX1DEEL_BPL);
  EXPECT_EQ(r.CALC_XXX_BPL, r.CALC_NETTO123DEEL_BPL);
  EXPECT_EQ(r.CALC_IB_PVV_SCHERM_BPL, r.CALC_IB_PVV_BPL - r.CALC_NETTO123DEEL_BPL);

  // Not liable to Dutch tax: premiums only.
  in.bpl.cBiljet.NL_BELPLICHTIG = "N";
  r = bereken(in);
  EXPECT_EQ(r.CALC_IB_BPL, Currency());
  EXPECT_EQ(r.CALC_AOWVERSCHULDIGD_BPL, Currency(9345));
}

}  // namespace
}  // namespace zelvo

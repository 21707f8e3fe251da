// Fiscal partners: shared deductions, the partner's credits between two tax
// passes, and the payout of the general credit to a partner without income.
#include "tests/engine/calc/calc_fixtures.h"

namespace zelvo {
namespace {

using testcalc::verwachtAlleVelden;

// Taxpayer born 1-6-1970 earning 50,000 (withheld 15,000); partner born
// 1-6-1972 earning 20,000 (withheld 3,000); a child under 12; gifts 1,700
// shared half and half.
CalcInputs stel() {
  CalcInputs in = testcalc::werknemer(50000, 15000);
  in.belplichtige.GEB_DATUM = DateTime::fromYmd(1970, 6, 1);
  in.belplichtige.FISCAAL_PARTNER = "J";
  in.belplichtige.P_GEBOORTEDATUM = DateTime::fromYmd(1972, 6, 1);
  in.belplichtige.AANT_MND_GEZ_HH = 12;
  in.par.totalen.ARBEID = 20000;
  in.par.totalen.SUBARBEID = 20000;
  in.par.totArbeid.LOON_HEFFING = 3000;
  in.bpl.totArbeid.ONDER_12 = 1;
  in.totPga.NORM_GIFTEN = 1700;
  in.totPga.GIFTEN_AANDEELPAR = 50;
  return in;
}

TEST(CalcCouple, TwoEarnersEveryCalculatedField) {
  HoofdBerekening hb;
  CalcResult r;
  ASSERT_TRUE(hb.run(stel(), r));
  // Threshold income 70,000. Family help threshold 3 % = 2,100; care costs
  // (partner) 642 + 5.75 % x 31,045 = 2,427.09 -> 2,427; gifts 1 % = 700,
  // 1,700 - 700 = 1,000, halves of 500 each.
  // Taxpayer: box 1 49,500. Tax 344 + 1,599 + omlaag(42 % x 16,064 =
  // 6,746.88) = 8,689; premiums on 33,436 = 10,415. Credits: general 1,987;
  // labour: reduction omlaag(1.25 % x 5,874) = 73, capped maximum 1,501; no
  // combination credit (the higher earner).
  // Partner: box 1 19,500. Tax 344 + omlaag(10.8 % x 872 = 94.18) = 438;
  // premiums omlaag(19,500 x 31.15 % = 6,074.25). General 1,987 (tax and
  // premiums 6,512 exceed it); combination 780 + omhoog(3.8 % x 15,266 =
  // 580.11) = 1,361; labour 158 + omhoog(12.152 % x 10,791 = 1,311.32) = 1,470.
  // Balances: 8,689 + 10,415 - 3,488 = 15,616 and 6,512 - 4,818 = 1,694.
  verwachtAlleVelden(r, {
      {"CALC_VIKOVBPL", 50000}, {"CALC_VIKOVPAR", 20000}, {"CALC_GEZDRKOV", 70000}, {"CALC_DRPGA", 70000},
      {"CALC_EINDSALDOPGA_BPL", 500}, {"CALC_EINDSALDOPGA_PAR", 500},
      {"CALC_TOT_BPL", 49500}, {"CALC_TOT_PAR", 19500},
      {"CALC_VERZAMELINKOMEN123_BPL", 49500}, {"CALC_VERZAMELINKOMEN123_PAR", 19500},
      {"CALC_ALGHK_BPL", 1987}, {"CALC_ARBHK_BPL", 1501},
      {"CALC_HEFFING_BPL", 3488}, {"CALC_HEFFINGEIND_BPL", 3488},
      {"CALC_IB_BPL", 8689}, {"CALC_AOWVERSCHULDIGD_BPL", 10415},
      {"CALC_AOWPREMIEINK_BPL", 33436}, {"CALC_AWBZPREMIEINK_BPL", 33436},
      {"CALC_IB_PVV_BPL", 19104}, {"CALC_IB_PVV_SCHERM_BPL", 19104}, {"Calc_Tot_IB_Corr_Bpl", 49500},
      {"CALC_PREMIE_BPL", 10415}, {"CALC_SALDO_BPL", 15616}, {"CALC_SALDOEIND_BPL", 15616},
      {"CALC_VOORHEFFING_SCHERM_BPL", 15000}, {"CALC_EINDTOTAAL_BPL", 616}, {"CALC_EINDTOTAAL2_BPL", 616},
      {"CALC_TOTLH_BPL", 15000}, {"CALC_SUBEIND_BPL", 616},
      {"CALC_SUB_IBPVV_BPL", 19104}, {"CALC_IB_PVVEXCL_BPL", 19104}, {"CALC_IB_PVVINCL_BPL", 19104},
      {"CALC_SCHERMARBEID_BPL", 50000}, {"CALC_VI_BOX1_BPL", 49500}, {"CALC_SCHERM_OPT_BPL", 616},
      {"CALC_ALGHK_PAR", 1987}, {"CALC_COMBIKINDERHK_PAR", 1361}, {"CALC_ARBHK_PAR", 1470},
      {"CALC_HEFFING_PAR", 4818}, {"CALC_HEFFINGEIND_PAR", 4818},
      {"CALC_IB_PAR", 438}, {"CALC_AOWVERSCHULDIGD_PAR", 6074},
      {"CALC_AOWPREMIEINK_PAR", 19500}, {"CALC_AWBZPREMIEINK_PAR", 19500},
      {"CALC_IB_PVV_PAR", 6512}, {"CALC_IB_PVV_SCHERM_PAR", 6512}, {"Calc_Tot_IB_Corr_Par", 19500},
      {"CALC_PREMIE_PAR", 6074}, {"CALC_SALDOEIND_PAR", 1694},
      {"CALC_VOORHEFFING_SCHERM_PAR", 3000}, {"CALC_EINDTOTAAL_PAR", -1306}, {"CALC_EINDTOTAAL2_PAR", -1306},
      {"CALC_TOTLH_PAR", 3000}, {"CALC_SUBEIND_PAR", -1306},
      {"CALC_SUB_IBPVV_PAR", 6512}, {"CALC_IB_PVVEXCL_PAR", 6512}, {"CALC_IB_PVVINCL_PAR", 6512},
      {"CALC_SCHERMARBEID_PAR", 20000}, {"CALC_VI_BOX1_PAR", 19500}, {"CALC_SCHERM_OPT_PAR", -1306},
      {"CALC_SCHERM_OPT_TOTAAL", 616 - 1306},
  });
  const TAlles& a = hb.alles();
  EXPECT_EQ(a.slot(115), Currency(500));
  EXPECT_EQ(a.slot(116), Currency(500));
  EXPECT_EQ(a.slot(52), Currency(69000));
  EXPECT_EQ(a.slot(79), Currency(112));  // partner's general credit tax part
  EXPECT_EQ(a.slot(85), Currency(76));   // omlaag(1,361 x 1.85 / 33 = 76.30)
  EXPECT_EQ(a.slot(81), Currency(82));   // omlaag(1,470 x 1.85 / 33 = 82.41)
  EXPECT_EQ(a.slot(78), Currency(270));
  EXPECT_EQ(a.slot(58), Currency(84));   // omlaag(1,501 x 1.85 / 33 = 84.15)
  EXPECT_EQ(a.slot(147), Currency(1694));  // no payout: the partner's tax covers the credits
  EXPECT_EQ(a.slot(94), Currency(1694));
  EXPECT_EQ(a.slot(274), Currency(1306));
  EXPECT_EQ(a.slot(195), Currency(19500));
  EXPECT_EQ(a.slot(212), Currency(6512));
  EXPECT_EQ(a.slot(217), Currency(1987));
  EXPECT_EQ(a.slot(222), Currency(1361));
  EXPECT_EQ(a.slot(237), Currency(1694));
  EXPECT_EQ(a.slot(282), Currency(19500));
  EXPECT_EQ(a.slot(293), Currency(-1306));
  EXPECT_EQ(r.totPga.DR_GEZINSHULP, Currency(2100));
  EXPECT_EQ(r.totPga.DR_ZIEKTEKOSTEN, Currency(2427));
  EXPECT_EQ(r.totPga.DR_GIFTEN, Currency(700));
  EXPECT_TRUE(r.partnerKolomZichtbaar);
}

TEST(CalcCouple, EqualLabourIncomesGiveThePartnerTheCombinationCredit) {
  CalcInputs in = stel();
  in.par.totalen.ARBEID = 50000;
  in.par.totalen.SUBARBEID = 50000;
  const CalcResult r = [&] { HoofdBerekening hb; CalcResult x; hb.run(in, x); return x; }();
  EXPECT_EQ(r.CALC_COMBIKINDERHK_BPL, Currency());
  // 780 + omhoog(3.8 % x 45,266 = 1,720.11) = 2,501, capped at 1,871.
  EXPECT_EQ(r.CALC_COMBIKINDERHK_PAR, Currency(1871));
}

TEST(CalcCouple, CombinationCreditHouseholdRuleOnlyForAnAnsweredNoPartner) {
  // Taxpayer earning 30,000 with a child under 12, a joint household all year
  // and a housemate earning 20,000. 780 + omhoog(3.8 % x 25,266 = 960.11) = 1,741.
  struct Geval {
    const char* fiscaalPartner;
    int combi;
  } gevallen[] = {
      {"N", 0},     // no partner, the housemate earns less: no credit
      {"", 1741},   // not answered: neither clause applies
      {"X", 1741},  // neither "J" nor "N"
  };
  for (const Geval& g : gevallen) {
    CalcInputs in = testcalc::werknemer(30000, 0);
    in.belplichtige.FISCAAL_PARTNER = g.fiscaalPartner;
    in.belplichtige.AANT_MND_GEZ_HH = 12;
    in.bpl.totArbeid.ONDER_12 = 1;
    in.vragen.VerzamelinkomenPartner_KK = 20000;
    HoofdBerekening hb;
    CalcResult r;
    ASSERT_TRUE(hb.run(in, r));
    EXPECT_EQ(r.CALC_COMBIKINDERHK_BPL, Currency(g.combi)) << '"' << g.fiscaalPartner << '"';
  }
}

TEST(CalcCouple, GeneralCreditPaidToAPartnerWithoutIncome) {
  // Taxpayer earns 40,000 (balance 4,699 + 10,415 - 3,561 = 11,553); the
  // partner, born 1 March 1980, has no income at all.
  struct Geval {
    double onder6;
    int alghk;
  } gevallen[] = {
      // No child under 6: born after 1971, so the payout is limited to 1,590.
      {0, 1590},
      // A child under 6: the full 1,987 of the partner's general credit.
      {1, 1987},
  };
  for (const Geval& g : gevallen) {
    CalcInputs in = testcalc::werknemer(40000, 0);
    in.belplichtige.FISCAAL_PARTNER = "J";
    in.belplichtige.AANT_MND_GEZ_HH = 12;
    in.belplichtige.P_GEBOORTEDATUM = DateTime::fromYmd(1980, 3, 1);
    in.bpl.totArbeid.ONDER_12 = g.onder6;
    in.bpl.totArbeid.Onder_6 = g.onder6;
    HoofdBerekening hb;
    CalcResult r;
    ASSERT_TRUE(hb.run(in, r));
    EXPECT_EQ(r.CALC_SALDOEIND_BPL, Currency(11553));
    EXPECT_EQ(r.CALC_ALGHK_PAR, Currency(g.alghk)) << g.onder6;
    EXPECT_EQ(r.CALC_HEFFINGEIND_PAR, Currency(g.alghk));
    EXPECT_EQ(hb.alles().slot(147), Currency(-g.alghk));  // tax 0 - credits
    EXPECT_EQ(hb.alles().slot(141), Currency(g.alghk));   // payable credits
    EXPECT_EQ(r.CALC_SALDOEIND_PAR, Currency(-g.alghk));
    EXPECT_EQ(r.CALC_EINDTOTAAL_PAR, Currency(-g.alghk));
    EXPECT_EQ(r.CALC_SCHERM_OPT_TOTAAL, Currency(11553 - g.alghk));
  }
}

TEST(CalcCouple, GeneralCreditPaidToATaxpayerWhoIsTheLowerEarner) {
  // The mirror: the taxpayer, born 1 March 1980, has no income; the partner,
  // born 1 June 1971, earns 40,000 (balance 4,699 + 10,415 - 3,561 = 11,553).
  struct Geval {
    double onder6;
    int alghk;
  } gevallen[] = {
      {0, 1590},  // born after 1971 without a child under 6: at most 1,590
      {1, 1987},  // a child under 6: the full general credit
  };
  for (const Geval& g : gevallen) {
    CalcInputs in = testcalc::alleenstaande();
    in.belplichtige.GEB_DATUM = DateTime::fromYmd(1980, 3, 1);
    in.belplichtige.FISCAAL_PARTNER = "J";
    in.belplichtige.AANT_MND_GEZ_HH = 12;
    in.belplichtige.P_GEBOORTEDATUM = DateTime::fromYmd(1971, 6, 1);
    in.par.totalen.ARBEID = 40000;
    in.par.totalen.SUBARBEID = 40000;
    in.bpl.totArbeid.ONDER_12 = g.onder6;
    in.bpl.totArbeid.Onder_6 = g.onder6;
    HoofdBerekening hb;
    CalcResult r;
    ASSERT_TRUE(hb.run(in, r));
    const TAlles& a = hb.alles();
    EXPECT_EQ(r.CALC_SALDOEIND_PAR, Currency(11553)) << g.onder6;
    EXPECT_EQ(a.slot(94), Currency(11553));
    EXPECT_EQ(r.CALC_HEFFING_BPL, Currency(1987));
    EXPECT_EQ(a.slot(146), Currency(-1987));  // no tax less the credits
    EXPECT_EQ(r.CALC_ALGHK_BPL, Currency(g.alghk)) << g.onder6;
    EXPECT_EQ(a.slot(140), Currency(g.alghk));  // payable credits
    EXPECT_EQ(a.slot(148), Currency());         // nothing left over
    EXPECT_EQ(r.CALC_HEFFINGEIND_BPL, Currency(g.alghk));
    EXPECT_EQ(a.slot(144), Currency(11553 - g.alghk));  // 0 - payable credits + the partner's balance
    // The taxpayer's balance was made before this payout and keeps the whole
    // general credit: a partner who earns more is the case the program warns
    // about before filing (its figures may differ from the tax office's).
    EXPECT_EQ(r.CALC_SALDOEIND_BPL, Currency(-1987));
    EXPECT_EQ(r.CALC_EINDTOTAAL_BPL, Currency(-1987));
    EXPECT_EQ(a.slot(273), Currency(1987));  // the refund
    EXPECT_EQ(r.CALC_SCHERM_OPT_TOTAAL, Currency(11553 - 1987));
  }
}

TEST(CalcCouple, NoPayoutWithSixMonthsOfJointHousehold) {
  CalcInputs in = testcalc::werknemer(40000, 0);
  in.belplichtige.FISCAAL_PARTNER = "J";
  in.belplichtige.AANT_MND_GEZ_HH = 6;
  in.belplichtige.P_GEBOORTEDATUM = DateTime::fromYmd(1980, 3, 1);
  HoofdBerekening hb;
  CalcResult r;
  ASSERT_TRUE(hb.run(in, r));
  EXPECT_EQ(r.CALC_SALDOEIND_PAR, Currency());
  EXPECT_EQ(r.CALC_EINDTOTAAL_PAR, Currency());
}

TEST(CalcCouple, CareCostIncreaseIs40PercentOnlyWhenBothAreUnder65) {
  // Specific care costs 1,000 at a threshold income of 20,000.
  struct Geval {
    DateTime bpl, par;
    int toeslag;
  } gevallen[] = {
      {DateTime::fromYmd(1946, 6, 1), DateTime::fromYmd(1944, 6, 1), 1130},  // 64 and 66: 113 %
      {DateTime::fromYmd(1946, 6, 1), DateTime::fromYmd(1947, 6, 1), 400},   // 64 and 63: 40 %
  };
  for (const Geval& g : gevallen) {
    CalcInputs in = testcalc::alleenstaande();
    in.belplichtige.FISCAAL_PARTNER = "J";
    in.belplichtige.GEB_DATUM = g.bpl;
    in.belplichtige.P_GEBOORTEDATUM = g.par;
    in.bpl.totalen.PU = 20000;
    in.totPga.ZIEKTEKOSTEN_CAT2 = 1000;
    HoofdBerekening hb;
    CalcResult r;
    ASSERT_TRUE(hb.run(in, r));
    EXPECT_EQ(r.totPga.ZIEKTEKOSTEN_TOESLAG, Currency(g.toeslag)) << g.toeslag;
  }
}

TEST(CalcCouple, ElderlyAllowanceMovesToTheLargerBase) {
  // Both 70, each with 10,000 of box-1 income: each has the full 27,516;
  // the limit is 2 x 275,032 = 550,064 >= 300,000. With the transfer the
  // taxpayer (larger base) gets 55,032 and the partner none.
  CalcInputs in = testcalc::alleenstaande();
  in.belplichtige.FISCAAL_PARTNER = "J";
  in.belplichtige.GEB_DATUM = DateTime::fromYmd(1940, 6, 1);
  in.belplichtige.P_GEBOORTEDATUM = DateTime::fromYmd(1940, 6, 1);
  in.bpl.totalen.PU = 10000;
  in.par.totalen.PU = 10000;
  in.bpl.totalen.BOX3_TIJDELIJK = 300000;
  HoofdBerekening hb;
  CalcResult r;
  ASSERT_TRUE(hb.run(in, r));
  EXPECT_EQ(hb.alles().slot(95), Currency(27516));
  EXPECT_EQ(hb.alles().slot(96), Currency(27516));
  in.bpl.totalen.BOX3_OUDERENTOESLAG = "J";
  ASSERT_TRUE(hb.run(in, r));
  EXPECT_EQ(hb.alles().slot(95), Currency(55032));
  EXPECT_EQ(hb.alles().slot(96), Currency());
  // Yield omlaag((300,000 - 55,032) x 4 % = 9,798.72) = 9,798.
  EXPECT_EQ(r.CALC_VI_BOX3_BPL, Currency(9798));
}

}  // namespace
}  // namespace zelvo

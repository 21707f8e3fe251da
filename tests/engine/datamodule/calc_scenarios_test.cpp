// Whole returns through the real data module: each scenario stores only the
// few facts it needs in the client's tables (everything else empty), lets
// B_Totalen compute, and checks every calculated field (the ones not listed
// must read 0), the amounts written back and the TAlles slots other screens
// read. Every expected figure is worked out by hand beside the case.
#include <map>
#include <string>
#include <utility>
#include <variant>

#include "mainprogram/engine/calc/calcresult.h"
#include "tests/engine/datamodule/dm_fixture.h"

namespace zelvo::test {
namespace {

using Velden = std::map<std::string, int>;
// A value for a field: whole euros (or a count for number fields), a text,
// a date or a flag.
using Waarde = std::variant<int, const char*, DateTime, bool>;
using Rij = std::initializer_list<std::pair<const char*, Waarde>>;

class CalcScenarioTest : public DataModuleTest {
protected:
  static void assign(db::Field& f, const Waarde& w) {
    if (const int* n = std::get_if<int>(&w)) {
      switch (f.type()) {
        case db::FieldType::Currency: f.setAsCurrency(Currency::fromEuros(*n)); break;
        case db::FieldType::Float: f.setAsFloat(*n); break;
        default: f.setAsInteger(*n); break;
      }
    } else if (const char* const* s = std::get_if<const char*>(&w)) {
      f.setAsString(QString::fromUtf8(*s));
    } else if (const DateTime* d = std::get_if<DateTime>(&w)) {
      f.setAsDate(*d);
    } else {
      f.setAsBoolean(std::get<bool>(w));
    }
  }

  // Stores values in the current client's record of a table; a table without
  // one gets a new record (the client link fills its ID).
  void zet(db::Table* t, Rij values) {
    t->edit();
    for (const auto& [name, w] : values) assign(t->fieldByName(QLatin1String(name)), w);
    t->post();
  }

  // A row of Vr_CBiljet for one person, stored the way the non-resident
  // screen stores it; the taxpayer's component itself is read-only.
  void cBiljetRij(int id, const char* aangever, std::initializer_list<std::pair<const char*, const char*>> flags) {
    QStringList columns{QStringLiteral("ID"), QStringLiteral("AANGEVER")};
    QVariantList values{id, QString::fromLatin1(aangever)};
    for (const auto& [column, flag] : flags) {
      columns << QLatin1String(column);
      values << QString::fromLatin1(flag);
    }
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
    database().execute(QStringLiteral("INSERT INTO Vr_CBiljet (%1) VALUES (%2)")
                           .arg(columns.join(QLatin1String(", ")), marks.join(QLatin1String(", "))),
                       values);
    dm->Tbl_C_Biljet_Bpl->refresh();
    dm->Tbl_C_Biljet_Par->refresh();
  }

  void herbereken() { dm->Tbl_B_EindTotalen->refresh(); }

  Currency calc(const char* field) { return dm->Tbl_B_EindTotalen->fieldByName(QLatin1String(field)).asCurrency(); }
  Currency stored(db::Table* t, const char* field) { return t->fieldByName(QLatin1String(field)).asCurrency(); }
  Currency slot(int k) { return dm->Alles().slot(k); }

  // Every calculated field of B_Totalen holds its listed value; the others 0.
  void verwachtAlleVelden(const Velden& nietNul) {
    Velden rest = nietNul;
    for (const CalcVeld& v : calcVelden()) {
      const auto it = rest.find(v.naam);
      EXPECT_EQ(calc(v.naam), Currency::fromEuros(it == rest.end() ? 0 : it->second)) << v.naam;
      if (it != rest.end()) rest.erase(it);
    }
    for (const auto& [naam, waarde] : rest) ADD_FAILURE() << "no calculated field " << naam;
  }

  void geenMeldingen() { EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join("|").toStdString(); }
};

// An employee born 1-5-1970 (40 on 1 January 2011), no partner, wage 30,000
// with wage tax and pension tax withheld, interest 500 in box 1.
TEST_F(CalcScenarioTest, EmployeeWhoseWithheldTaxesSettleTheBalance) {
  open();
  addClient("Jansen");
  zet(dm->Tbl_B_TotArbeid, {{"LOON_HEFFING", 7200}, {"PENSIOEN_LH", 330}});
  zet(dm->Tbl_TotRente, {{"T_CAT7", 500}});
  zet(dm->Tbl_B_EindTotalen, {{"ARBEID", 30000}, {"SUBARBEID", 30000}});
  herbereken();

  // Box 1: 30,000 + 500 = 30,500; no deductions.
  // Tax: 344 + omlaag(10.8 % x (30,500 - 18,628) = 1,282.18) = 1,626.
  // Premiums on 30,500 (below 33,436): omlaag(30,500 x 31.15 % = 9,500.75) = 9,500.
  // Credits: general 1,987; labour on SUBARBEID 30,000: phase 1 omhoog(514.8)
  // = 515 capped at 158, phase 2 omhoog(12.152 % x 20,791 = 2,526.52) = 2,527
  // capped at 1,574, sum capped at 1,574; together 3,561.
  // Balance 1,626 + 9,500 - 3,561 = 7,565; withheld 7,200 + 330 = 7,530;
  // 35 left to pay is at most 44, so the end total is 0.
  verwachtAlleVelden({
      {"CALC_VIKOVBPL", 30500}, {"CALC_GEZDRKOV", 30500}, {"CALC_DRPGA", 30500},
      {"CALC_TOT_BPL", 30500}, {"CALC_VERZAMELINKOMEN123_BPL", 30500}, {"Calc_Tot_IB_Corr_Bpl", 30500},
      {"CALC_ALGHK_BPL", 1987}, {"CALC_ARBHK_BPL", 1574}, {"CALC_HEFFING_BPL", 3561}, {"CALC_HEFFINGEIND_BPL", 3561},
      {"CALC_IB_BPL", 1626}, {"CALC_AOWVERSCHULDIGD_BPL", 9500}, {"CALC_PREMIE_BPL", 9500},
      {"CALC_AOWPREMIEINK_BPL", 30500}, {"CALC_AWBZPREMIEINK_BPL", 30500},
      {"CALC_IB_PVV_BPL", 11126}, {"CALC_IB_PVV_SCHERM_BPL", 11126}, {"CALC_SUB_IBPVV_BPL", 11126},
      {"CALC_IB_PVVEXCL_BPL", 11126}, {"CALC_IB_PVVINCL_BPL", 11126},
      {"CALC_SALDO_BPL", 7565}, {"CALC_SALDOEIND_BPL", 7565},
      {"CALC_VOORHEFFING_SCHERM_BPL", 7530}, {"CALC_TOTLH_BPL", 7530}, {"CALC_SUBEIND_BPL", 35},
      {"CALC_SCHERMARBEID_BPL", 30000}, {"CALC_SCHERMDIVERSEN_BPL", 500}, {"CALC_VI_BOX1_BPL", 30500},
  });
  EXPECT_EQ(slot(273), Currency());  // nothing to refund
  // Thresholds at 30,500: family help 1 % = 305 (from 30,082), care costs
  // 1.65 % = 503.25 -> 503, gifts 1 % = 305.
  EXPECT_EQ(stored(dm->Tbl_TotPga, "DR_GEZINSHULP"), Currency(305));
  EXPECT_EQ(stored(dm->Tbl_TotPga, "DR_ZIEKTEKOSTEN"), Currency(503));
  EXPECT_EQ(stored(dm->Tbl_TotPga, "DR_GIFTEN"), Currency(305));
  ASSERT_FALSE(screen.partnerColumn.isEmpty());
  EXPECT_FALSE(screen.partnerColumn.last());
  geenMeldingen();
}

// Born 1-6-1944 (66 on 1 January 2011, bracket-2 bound 33,485), a pension of
// 14,062 or 14,063 in box 1 and a box-3 base of 100,000.
TEST_F(CalcScenarioTest, ElderlyAllowanceAroundItsIncomeLimit) {
  struct Geval {
    int box1, toeslag, rendement, box3, drempelInk, zorg, giften, ib, premie, saldo;
  } gevallen[] = {
      // allowance 27,516; yield omlaag(72,484 x 4 % = 2,899.36); tax omlaag(869.7);
      // threshold income 14,062 + 2,899 = 16,961: care 1.65 % = 279.86 -> 279,
      // gifts 169.61 -> 169; box-1 tax omlaag(1.85 % x 14,062 = 260.15);
      // premiums from 65 (no AOW): omlaag(14,062 x 13.25 % = 1,863.22);
      // balance 260 + 1,863 + 869 - 2,070 = 922
      {14062, 27516, 2899, 869, 16961, 279, 169, 260, 1863, 922},
      // allowance 13,758; yield omlaag(86,242 x 4 % = 3,449.68); tax omlaag(1,034.7);
      // threshold income 17,512: care 288.95 -> 288, gifts 175.12 -> 175;
      // tax omlaag(260.17); premiums omlaag(1,863.35); 260 + 1,863 + 1,034 - 2,070 = 1,087
      {14063, 13758, 3449, 1034, 17512, 288, 175, 260, 1863, 1087},
  };
  open();
  addClient("Ouderling");
  zet(dm->Tbl_BelPlichtige, {{"GEB_DATUM", DateTime::fromYmd(1944, 6, 1)}});
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.box1);
    zet(dm->Tbl_B_EindTotalen, {{"PU", g.box1}, {"BOX3_TIJDELIJK", 100000}});
    herbereken();
    // Credits from 65 (share factor (1.85 + 1.10 + 12.15) / 15.10 = 1): general
    // omhoog(910) = 910; senior 739 (collective income at most 34,857);
    // additional senior 421 (no joint household); together 2,070.
    verwachtAlleVelden({
        {"CALC_VIKOVBPL", g.box1}, {"CALC_TOT_BPL", g.box1}, {"CALC_VI_BOX1_BPL", g.box1},
        {"CALC_SCHERMPERSUITK_BPL", g.box1}, {"Calc_Tot_IB_Corr_Bpl", g.box1},
        {"CALC_AOWPREMIEINK_BPL", g.box1}, {"CALC_AWBZPREMIEINK_BPL", g.box1},
        {"CALC_GEZDRKOV", g.drempelInk}, {"CALC_DRPGA", g.drempelInk}, {"CALC_VERZAMELINKOMEN123_BPL", g.drempelInk},
        {"CALC_VI_BOX3_BPL", g.rendement}, {"CALC_TOT_BOX3_BPL", g.rendement}, {"CALC_BELASTINGBOX3_BPL", g.box3},
        {"CALC_ALGHK_BPL", 910}, {"CALC_SENIORHK_BPL", 739}, {"CALC_AANVSENIORHK_BPL", 421},
        {"CALC_HEFFING_BPL", 2070}, {"CALC_HEFFINGEIND_BPL", 2070},
        {"CALC_IB_BPL", g.ib}, {"CALC_AOWVERSCHULDIGD_BPL", g.premie}, {"CALC_PREMIE_BPL", g.premie},
        {"CALC_IB_PVV_BPL", g.ib + g.premie}, {"CALC_SUB_IBPVV_BPL", g.ib + g.premie},
        {"CALC_IB_PVV_SCHERM_BPL", g.ib + g.premie + g.box3}, {"CALC_IB_PVVEXCL_BPL", g.ib + g.premie + g.box3},
        {"CALC_IB_PVVINCL_BPL", g.ib + g.premie + g.box3},
        {"CALC_SALDO_BPL", g.saldo}, {"CALC_SALDOEIND_BPL", g.saldo}, {"CALC_EINDTOTAAL_BPL", g.saldo},
        {"CALC_EINDTOTAAL2_BPL", g.saldo}, {"CALC_SUBEIND_BPL", g.saldo},
        {"CALC_SCHERM_OPT_BPL", g.saldo}, {"CALC_SCHERM_OPT_TOTAAL", g.saldo},
    });
    EXPECT_EQ(slot(95), Currency(g.toeslag));
    EXPECT_EQ(slot(123), Currency(100000));
    EXPECT_EQ(slot(99), Currency(g.box1));
    EXPECT_EQ(slot(10), Currency(g.rendement));
    EXPECT_EQ(slot(277), Currency(g.box1));
    EXPECT_EQ(slot(279), Currency(g.rendement));
    EXPECT_EQ(stored(dm->Tbl_TotPga, "DR_ZIEKTEKOSTEN"), Currency(g.zorg));
    EXPECT_EQ(stored(dm->Tbl_TotPga, "DR_GIFTEN"), Currency(g.giften));
  }
  geenMeldingen();
}

// The employee of 30,000 (no tax withheld) with personal deductions of every
// kind; no partner, both "under 65", so the care increase is 40 %.
TEST_F(CalcScenarioTest, PersonalDeductionsAndTheirThresholds) {
  open();
  const int id = addClient("Gever");
  zet(dm->Tbl_TotPga, {{"NORM_GIFTEN", 5000},
                       {"GEZINSHULP", 400},
                       {"ZIEKTENKOSTEN", 1000},
                       {"ZIEKTEKOSTEN_CAT2", 600},
                       {"ZIEKTEVERGOED_CAT2", 100},
                       {"MONUM_CAT1", 2000},
                       {"MONUM_CAT2", 1000}});
  zet(dm->Tbl_TotWoning, {{"WOZ_CAT2", 200000}});
  zet(dm->Tbl_TotBox3, {{"BEZITBEGIN_CAT3", 10000}});
  zet(dm->Tbl_B_EindTotalen, {{"ARBEID", 30000}, {"SUBARBEID", 30000}, {"PGA_ALIMENTATIE", 235}});
  herbereken();

  // Threshold income 30,000.
  // Family help: threshold 0 (below 30,082), deductible 400.
  // Care increase omhoog((600 - 100 + 400) x 40 %) = 360; costs 1,000 + 360;
  // threshold 1.65 % = 495; deductible 400 + 1,360 - 495 = 1,265, all the
  // taxpayer's.
  // Gifts: threshold 1 % = 300; 5,000 - 300 = 4,700 capped at 10 % = 3,000.
  // Listed buildings: home 2,000 - 0.8 % x 200,000 = 400; box 3 1,000 - 4 %
  // x 10,000 = 600; 1,000.
  // Deductions 1,265 + 3,000 + 1,000 + alimony 235 = 5,500; box 1 24,500.
  // Tax 344 + omlaag(10.8 % x 5,872 = 634.18) = 978; premiums
  // omlaag(24,500 x 31.15 % = 7,631.75) = 7,631; credits 3,561 (labour
  // income stays 30,000); balance 978 + 7,631 - 3,561 = 5,048.
  verwachtAlleVelden({
      {"CALC_VIKOVBPL", 30000}, {"CALC_GEZDRKOV", 30000}, {"CALC_DRPGA", 30000},
      {"CALC_EINDSALDOPGA_BPL", 5500},
      {"CALC_TOT_BPL", 24500}, {"CALC_VERZAMELINKOMEN123_BPL", 24500}, {"Calc_Tot_IB_Corr_Bpl", 24500},
      {"CALC_VI_BOX1_BPL", 24500}, {"CALC_SCHERMARBEID_BPL", 30000},
      {"CALC_ALGHK_BPL", 1987}, {"CALC_ARBHK_BPL", 1574}, {"CALC_HEFFING_BPL", 3561}, {"CALC_HEFFINGEIND_BPL", 3561},
      {"CALC_IB_BPL", 978}, {"CALC_AOWVERSCHULDIGD_BPL", 7631}, {"CALC_PREMIE_BPL", 7631},
      {"CALC_AOWPREMIEINK_BPL", 24500}, {"CALC_AWBZPREMIEINK_BPL", 24500},
      {"CALC_IB_PVV_BPL", 8609}, {"CALC_IB_PVV_SCHERM_BPL", 8609}, {"CALC_SUB_IBPVV_BPL", 8609},
      {"CALC_IB_PVVEXCL_BPL", 8609}, {"CALC_IB_PVVINCL_BPL", 8609},
      {"CALC_SALDO_BPL", 5048}, {"CALC_SALDOEIND_BPL", 5048}, {"CALC_EINDTOTAAL_BPL", 5048},
      {"CALC_EINDTOTAAL2_BPL", 5048}, {"CALC_SUBEIND_BPL", 5048},
      {"CALC_SCHERM_OPT_BPL", 5048}, {"CALC_SCHERM_OPT_TOTAAL", 5048},
  });
  EXPECT_EQ(slot(23), Currency(400));
  EXPECT_EQ(slot(109), Currency(1265));
  EXPECT_EQ(slot(27), Currency(3000));
  EXPECT_EQ(slot(115), Currency(3000));
  EXPECT_EQ(slot(117), Currency(1000));

  db::Table* pga = dm->Tbl_TotPga;
  ASSERT_EQ(pga->fieldByName("ID").asInteger(), id);
  EXPECT_EQ(stored(pga, "DR_GEZINSHULP"), Currency());
  EXPECT_EQ(stored(pga, "ZIEKTEKOSTEN_TOESLAG"), Currency(360));
  EXPECT_EQ(stored(pga, "DR_ZIEKTEKOSTEN"), Currency(495));
  EXPECT_EQ(stored(pga, "DR_GIFTEN"), Currency(300));
  EXPECT_EQ(stored(pga, "DR_MONUM_CAT1"), Currency(1600));
  EXPECT_EQ(stored(pga, "DR_MONUM_CAT2"), Currency(400));
  // Care costs were deducted: the income without them is 30,000 - 5,500 +
  // 1,265 = 25,765. Without them the balance is 1,114 + 8,025 = 9,139
  // (344 + omlaag(10.8 % x 7,137 = 770.80); omlaag(25,765 x 31.15 % =
  // 8,025.80)); the credits 3,561 stay below the tax of 8,609, so no refund.
  EXPECT_EQ(stored(dm->TableB_Berekend, "TBU_Inkomen"), Currency(25765));
  EXPECT_EQ(stored(dm->TableB_Berekend, "TBU_Teruggave"), Currency());
  // The 0 the calculation sets is stored, not left empty.
  EXPECT_FALSE(dm->TableB_Berekend->fieldByName("TBU_Teruggave").isNull());
  {
    db::Statement q = dm->TableB_Berekend->database()->prepare(
        QStringLiteral("SELECT count(*) FROM B_Berekend WHERE ID = ? AND TBU_Teruggave = 0"));
    q.addBindValue(id);
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
  }
  EXPECT_EQ(slot(71), Currency(9139 - 3561));
  geenMeldingen();
}

// Taxpayer born 1-6-1970 earning 50,000 (withheld 15,000), box 2 2,000 and a
// box-3 base of 25,000; partner born 1-6-1972 earning 20,000 (withheld
// 3,000), box 2 1,000 and a box-3 base of 50,000; a child under 12; gifts of
// 1,700 shared half and half.
TEST_F(CalcScenarioTest, FiscalPartnersWithSharedDeductions) {
  open();
  addClient("Bakker", "J");
  zet(dm->Tbl_BelPlichtige, {{"GEB_DATUM", DateTime::fromYmd(1970, 6, 1)},
                             {"P_GEBOORTEDATUM", DateTime::fromYmd(1972, 6, 1)},
                             {"AANT_MND_GEZ_HH", 12}});
  zet(dm->Tbl_B_TotArbeid, {{"LOON_HEFFING", 15000}, {"ONDER_12", 1}});
  zet(dm->Tbl_P_TotArbeid, {{"LOON_HEFFING", 3000}});
  zet(dm->Tbl_TotPga, {{"NORM_GIFTEN", 1700}, {"GIFTEN_AANDEELPAR", 50}});
  zet(dm->Tbl_P_EindTotalen, {{"ARBEID", 20000}, {"SUBARBEID", 20000}, {"BOX2", 1000}, {"BOX3_TIJDELIJK", 50000}});
  zet(dm->Tbl_B_EindTotalen, {{"ARBEID", 50000}, {"SUBARBEID", 50000}, {"BOX2", 2000}, {"BOX3_TIJDELIJK", 25000}});
  herbereken();

  // Box-3 yields 4 % (nobody above 63, no allowance): 1,000 and 2,000; taxes
  // 30 %: 300 and 600. Box-2 taxes 25 %: 500 and 250.
  // Threshold income 50,000 + 2,000 + 1,000 + 20,000 + 1,000 + 2,000 = 76,000:
  // family help 3 % = 2,280; care (partner) 642 + 5.75 % x 37,045 = 2,772.09
  // -> 2,772; gifts 1 % = 760, 1,700 - 760 = 940, halves of 470.
  // Taxpayer: box 1 49,530; tax 344 + 1,599 + omlaag(42 % x 16,094 =
  // 6,759.48) = 8,702; premiums on 33,436 = 10,415. Credits: general 1,987;
  // labour: reduction omlaag(1.25 % x 5,874) = 73, capped maximum 1,501; no
  // combination credit (the higher labour income). Balance 8,702 + 10,415 +
  // 500 + 300 - 3,488 = 16,429; end total 16,429 - 15,000 = 1,429.
  // Partner: box 1 19,530; tax 344 + omlaag(10.8 % x 902 = 97.42) = 441;
  // premiums omlaag(19,530 x 31.15 % = 6,083.60) = 6,083; shown 441 + 6,083
  // + 250 + 600 = 7,374. General 1,987 (7,374 exceeds it); combination 780 +
  // omhoog(3.8 % x 15,266 = 580.11) = 1,361; labour 158 + omhoog(12.152 % x
  // 10,791 = 1,311.32) = 1,470; 4,818. Balance 7,374 - 4,818 = 2,556 (no
  // payout); end total 2,556 - 3,000 = -444.
  verwachtAlleVelden({
      {"CALC_VIKOVBPL", 50000}, {"CALC_VIKOVPAR", 20000}, {"CALC_GEZDRKOV", 76000}, {"CALC_DRPGA", 76000},
      {"CALC_EINDSALDOPGA_BPL", 470}, {"CALC_EINDSALDOPGA_PAR", 470},
      {"CALC_TOT_BPL", 49530}, {"CALC_TOT_PAR", 19530},
      {"CALC_VI_BOX3_BPL", 1000}, {"CALC_VI_BOX3_PAR", 2000},
      {"CALC_TOT_BOX3_BPL", 1000}, {"CALC_TOT_BOX3_PAR", 2000},
      {"CALC_BELASTINGBOX3_BPL", 300}, {"CALC_BELASTINGBOX3_PAR", 600},
      {"CALC_TOT_BOX2_BPL", 2000}, {"CALC_TOT_BOX2_PAR", 1000},
      {"CALC_BELASTINGBOX2_BPL", 500}, {"CALC_BELASTINGBOX2_PAR", 250},
      {"CALC_VERZAMELINKOMEN123_BPL", 52530}, {"CALC_VERZAMELINKOMEN123_PAR", 22530},
      // taxpayer
      {"CALC_ALGHK_BPL", 1987}, {"CALC_ARBHK_BPL", 1501}, {"CALC_HEFFING_BPL", 3488}, {"CALC_HEFFINGEIND_BPL", 3488},
      {"CALC_IB_BPL", 8702}, {"CALC_AOWVERSCHULDIGD_BPL", 10415}, {"CALC_PREMIE_BPL", 10415},
      {"CALC_AOWPREMIEINK_BPL", 33436}, {"CALC_AWBZPREMIEINK_BPL", 33436}, {"Calc_Tot_IB_Corr_Bpl", 49530},
      {"CALC_IB_PVV_BPL", 19117}, {"CALC_SUB_IBPVV_BPL", 19117}, {"CALC_IB_PVV_SCHERM_BPL", 19917},
      {"CALC_IB_PVVEXCL_BPL", 19917}, {"CALC_IB_PVVINCL_BPL", 19917},
      {"CALC_SALDO_BPL", 16429}, {"CALC_SALDOEIND_BPL", 16429},
      {"CALC_VOORHEFFING_SCHERM_BPL", 15000}, {"CALC_TOTLH_BPL", 15000},
      {"CALC_EINDTOTAAL_BPL", 1429}, {"CALC_EINDTOTAAL2_BPL", 1429}, {"CALC_SUBEIND_BPL", 1429},
      {"CALC_SCHERMARBEID_BPL", 50000}, {"CALC_VI_BOX1_BPL", 49530}, {"CALC_VI_BOX2_BPL", 2000},
      {"CALC_SCHERM_OPT_BPL", 1429},
      // partner
      {"CALC_ALGHK_PAR", 1987}, {"CALC_COMBIKINDERHK_PAR", 1361}, {"CALC_ARBHK_PAR", 1470},
      {"CALC_HEFFING_PAR", 4818}, {"CALC_HEFFINGEIND_PAR", 4818},
      {"CALC_IB_PAR", 441}, {"CALC_AOWVERSCHULDIGD_PAR", 6083}, {"CALC_PREMIE_PAR", 6083},
      {"CALC_AOWPREMIEINK_PAR", 19530}, {"CALC_AWBZPREMIEINK_PAR", 19530}, {"Calc_Tot_IB_Corr_Par", 19530},
      {"CALC_IB_PVV_PAR", 6524}, {"CALC_SUB_IBPVV_PAR", 6524}, {"CALC_IB_PVV_SCHERM_PAR", 7374},
      {"CALC_IB_PVVEXCL_PAR", 7374}, {"CALC_IB_PVVINCL_PAR", 7374},
      {"CALC_SALDOEIND_PAR", 2556},
      {"CALC_VOORHEFFING_SCHERM_PAR", 3000}, {"CALC_TOTLH_PAR", 3000},
      {"CALC_EINDTOTAAL_PAR", -444}, {"CALC_EINDTOTAAL2_PAR", -444}, {"CALC_SUBEIND_PAR", -444},
      {"CALC_SCHERMARBEID_PAR", 20000}, {"CALC_VI_BOX1_PAR", 19530}, {"CALC_VI_BOX2_PAR", 1000},
      {"CALC_SCHERM_OPT_PAR", -444}, {"CALC_SCHERM_OPT_TOTAAL", 1429 - 444},
  });
  // The slots the main window reads.
  EXPECT_EQ(slot(10), Currency(1000));
  EXPECT_EQ(slot(11), Currency(2000));
  EXPECT_EQ(slot(42), Currency(2000));
  EXPECT_EQ(slot(43), Currency(1000));
  EXPECT_EQ(slot(123), Currency(25000));
  EXPECT_EQ(slot(124), Currency(50000));
  EXPECT_EQ(slot(277), Currency(49530));
  EXPECT_EQ(slot(278), Currency(2000));
  EXPECT_EQ(slot(279), Currency(1000));
  EXPECT_EQ(slot(282), Currency(19530));
  EXPECT_EQ(slot(283), Currency(1000));
  EXPECT_EQ(slot(284), Currency(2000));
  EXPECT_EQ(slot(115), Currency(470));
  EXPECT_EQ(slot(116), Currency(470));
  EXPECT_EQ(slot(274), Currency(444));  // the partner's refund
  EXPECT_EQ(stored(dm->Tbl_TotPga, "DR_GEZINSHULP"), Currency(2280));
  EXPECT_EQ(stored(dm->Tbl_TotPga, "DR_ZIEKTEKOSTEN"), Currency(2772));
  EXPECT_EQ(stored(dm->Tbl_TotPga, "DR_GIFTEN"), Currency(760));
  ASSERT_FALSE(screen.partnerColumn.isEmpty());
  EXPECT_TRUE(screen.partnerColumn.last());
  geenMeldingen();
}

// Taxpayer born 1-5-1970 earning 40,000; fiscal partner born 1-3-1980
// without any income.
TEST_F(CalcScenarioTest, GeneralCreditPaidToAPartnerWithoutIncome) {
  struct Geval {
    int onder6, alghk;
  } gevallen[] = {
      // No child under 6 and the partner born after 1971: the credit is
      // recomputed on 1,590 (omlaag(1,590 x 1.0000)), and the payout keeps it
      // at 1,590 (no tax below the other credits + 1,590).
      {0, 1590},
      // A child under 6: the full general credit 1,987.
      {1, 1987},
  };
  open();
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.onder6);
    addClient(QStringLiteral("Stel%1").arg(g.onder6), "J");
    zet(dm->Tbl_BelPlichtige, {{"P_GEBOORTEDATUM", DateTime::fromYmd(1980, 3, 1)}, {"AANT_MND_GEZ_HH", 12}});
    zet(dm->Tbl_B_TotArbeid, {{"ONDER_12", g.onder6}, {"Onder_6", g.onder6}});
    zet(dm->Tbl_B_EindTotalen, {{"ARBEID", 40000}, {"SUBARBEID", 40000}});
    herbereken();
    // Taxpayer: tax 344 + 1,599 + omlaag(42 % x 6,564 = 2,756.88) = 4,699;
    // premiums on 33,436 = 10,415; credits 1,987 + 1,574; balance 11,553.
    // Partner: no tax or premiums; the payable credits are paid out.
    verwachtAlleVelden({
        {"CALC_VIKOVBPL", 40000}, {"CALC_GEZDRKOV", 40000}, {"CALC_DRPGA", 40000},
        {"CALC_TOT_BPL", 40000}, {"CALC_VERZAMELINKOMEN123_BPL", 40000}, {"Calc_Tot_IB_Corr_Bpl", 40000},
        {"CALC_ALGHK_BPL", 1987}, {"CALC_ARBHK_BPL", 1574}, {"CALC_HEFFING_BPL", 3561},
        {"CALC_HEFFINGEIND_BPL", 3561},
        {"CALC_IB_BPL", 4699}, {"CALC_AOWVERSCHULDIGD_BPL", 10415}, {"CALC_PREMIE_BPL", 10415},
        {"CALC_AOWPREMIEINK_BPL", 33436}, {"CALC_AWBZPREMIEINK_BPL", 33436},
        {"CALC_IB_PVV_BPL", 15114}, {"CALC_IB_PVV_SCHERM_BPL", 15114}, {"CALC_SUB_IBPVV_BPL", 15114},
        {"CALC_IB_PVVEXCL_BPL", 15114}, {"CALC_IB_PVVINCL_BPL", 15114},
        {"CALC_SALDO_BPL", 11553}, {"CALC_SALDOEIND_BPL", 11553}, {"CALC_EINDTOTAAL_BPL", 11553},
        {"CALC_EINDTOTAAL2_BPL", 11553}, {"CALC_SUBEIND_BPL", 11553},
        {"CALC_SCHERMARBEID_BPL", 40000}, {"CALC_VI_BOX1_BPL", 40000}, {"CALC_SCHERM_OPT_BPL", 11553},
        {"CALC_ALGHK_PAR", g.alghk}, {"CALC_HEFFING_PAR", g.alghk}, {"CALC_HEFFINGEIND_PAR", g.alghk},
        {"CALC_SALDOEIND_PAR", -g.alghk}, {"CALC_EINDTOTAAL_PAR", -g.alghk}, {"CALC_EINDTOTAAL2_PAR", -g.alghk},
        {"CALC_SUBEIND_PAR", -g.alghk}, {"CALC_SCHERM_OPT_PAR", -g.alghk},
        {"CALC_SCHERM_OPT_TOTAAL", 11553 - g.alghk},
    });
    EXPECT_EQ(slot(147), Currency(-g.alghk));  // no tax less the credits
    EXPECT_EQ(slot(141), Currency(g.alghk));   // payable credits
    EXPECT_EQ(slot(274), Currency(g.alghk));   // the partner's refund
    // Thresholds at 40,000 with a partner: family help 1 % = 400; care 642 +
    // 5.75 % x 1,045 = 702.09 -> 702; gifts 400.
    EXPECT_EQ(stored(dm->Tbl_TotPga, "DR_GEZINSHULP"), Currency(400));
    EXPECT_EQ(stored(dm->Tbl_TotPga, "DR_ZIEKTEKOSTEN"), Currency(702));
    EXPECT_EQ(stored(dm->Tbl_TotPga, "DR_GIFTEN"), Currency(400));
    geenMeldingen();
  }
}

// A non-resident ("C") with a pension of 30,000 in box 1, liable to the
// Dutch premiums and treated as a resident. The partner's row of the same
// table says otherwise and must not count for the taxpayer.
TEST_F(CalcScenarioTest, NonResidentReturnUsesTheTaxpayersOwnQuestions) {
  open();
  const int id = addClient("Grensganger");
  zet(dm->Tbl_BelPlichtige, {{"SOORT_BILJET", "C"}});
  cBiljetRij(id, "2", {{"NL_PREMIEPLICHTIG", "N"}, {"NL_BELPLBESCHOUWD", "N"}, {"BE_SU_NEDANTILLE", "J"}});
  cBiljetRij(id, "1", {{"NL_PREMIEPLICHTIG", "J"}, {"NL_BELPLBESCHOUWD", "J"}});
  ASSERT_EQ(dm->Tbl_C_Biljet_Bpl->recordCount(), 1);
  zet(dm->Tbl_B_EindTotalen, {{"PU", 30000}});
  herbereken();

  // General credit of a non-resident: the AOW share becomes 17.90 + 12.15 = 30.05 %, no
  // tax part, no AWBZ days: share (30.05 + 1.10) / 33 = 0.9439; omlaag(1,987
  // x 0.9439 = 1,875.53) = 1,875, with the fixed tax part 112.
  // Tax 344 + omlaag(10.8 % x 11,372 = 1,228.18) = 1,572 on 30,000.
  // Premiums: AOW days only, omlaag(30,000 x 17.9 % + 30,000 x 13.25 %) =
  // 9,345; the AWBZ base shown is the AOW base.
  // Treated as resident: the credits' tax parts (112) are the premium share;
  // all tax is box 1, so the net box-1 part is 112 and the tax shown is
  // 1,572 + 9,345 - 112 = 10,805. Balance 10,917 - 112 - 1,875 = 8,930.
  verwachtAlleVelden({
      {"CALC_VIKOVBPL", 30000}, {"CALC_GEZDRKOV", 30000}, {"CALC_DRPGA", 30000},
      {"CALC_TOT_BPL", 30000}, {"CALC_VERZAMELINKOMEN123_BPL", 30000}, {"Calc_Tot_IB_Corr_Bpl", 30000},
      {"CALC_SCHERMPERSUITK_BPL", 30000}, {"CALC_VI_BOX1_BPL", 30000},
      {"CALC_ALGHK_BPL", 1875}, {"CALC_HEFFING_BPL", 1875}, {"CALC_HEFFINGEIND_BPL", 1875},
      {"CALC_IBDEELHEFFING_BPL", 112}, {"CALC_XXX_BPL", 112}, {"CALC_NETTOBOX1DEEL_BPL", 112},
      {"CALC_NETTO123DEEL_BPL", 112},
      {"CALC_IB_BPL", 1572}, {"CALC_AOWVERSCHULDIGD_BPL", 9345}, {"CALC_PREMIE_BPL", 9345},
      {"CALC_AOWPREMIEINK_BPL", 30000}, {"CALC_AWBZPREMIEINK_BPL", 30000},
      {"CALC_IB_PVV_BPL", 10917}, {"CALC_SUB_IBPVV_BPL", 10917}, {"CALC_IB_PVVEXCL_BPL", 10917},
      {"CALC_IB_PVVINCL_BPL", 10917}, {"CALC_IB_PVV_SCHERM_BPL", 10805},
      {"CALC_SALDO_BPL", 8930}, {"CALC_SALDOEIND_BPL", 8930}, {"CALC_EINDTOTAAL_BPL", 8930},
      {"CALC_EINDTOTAAL2_BPL", 8930}, {"CALC_SUBEIND_BPL", 8930},
      {"CALC_SCHERM_OPT_BPL", 8930}, {"CALC_SCHERM_OPT_TOTAAL", 8930},
  });
  EXPECT_EQ(slot(56), Currency(112));
  EXPECT_EQ(slot(55), Currency(112));
  EXPECT_EQ(slot(133), Currency(1));  // the share of box 1 in the tax
  geenMeldingen();
}

// An employee born 1-5-1970 with 36,436 in box 1 who died in the year;
// OVERLIJDEN 5,000 in the taxpayer's special situations. The partner's row
// (1,000) must not count.
TEST_F(CalcScenarioTest, DeathSurchargeFromTheTaxpayersSituation) {
  open();
  addClient("Overleden");
  zet(dm->Tbl_Situaties_Par, {{"AANGEVER", "2"}, {"OVERLIJDEN", 1000}});
  zet(dm->Tbl_Situaties_Bpl, {{"AANGEVER", "1"}, {"OVERLIJDEN", 5000}});
  ASSERT_EQ(dm->Tbl_Situaties_Bpl->recordCount(), 1);
  zet(dm->Tbl_B_EindTotalen, {{"ARBEID", 36436}, {"SUBARBEID", 36436}});
  herbereken();

  // d = min(36,436 - 33,436, 5,000) = 3,000; surcharge omlaag(20 % x 3,000) =
  // 600; the brackets see 33,436: 344 + omlaag(10.8 % x 14,808 = 1,599.26) =
  // 1,943; tax 2,543. Premiums on the capped base 33,436 = 10,415. Credits
  // 1,987 + 1,574 (labour income below 44,126). Balance 12,958 - 3,561 = 9,397.
  verwachtAlleVelden({
      {"CALC_VIKOVBPL", 36436}, {"CALC_GEZDRKOV", 36436}, {"CALC_DRPGA", 36436},
      {"CALC_TOT_BPL", 36436}, {"CALC_VERZAMELINKOMEN123_BPL", 36436}, {"Calc_Tot_IB_Corr_Bpl", 33436},
      {"CALC_SCHERMARBEID_BPL", 36436}, {"CALC_VI_BOX1_BPL", 36436},
      {"CALC_ALGHK_BPL", 1987}, {"CALC_ARBHK_BPL", 1574}, {"CALC_HEFFING_BPL", 3561}, {"CALC_HEFFINGEIND_BPL", 3561},
      {"CALC_IB_BPL", 2543}, {"CALC_AOWVERSCHULDIGD_BPL", 10415}, {"CALC_PREMIE_BPL", 10415},
      {"CALC_AOWPREMIEINK_BPL", 33436}, {"CALC_AWBZPREMIEINK_BPL", 33436},
      {"CALC_IB_PVV_BPL", 12958}, {"CALC_IB_PVV_SCHERM_BPL", 12958}, {"CALC_SUB_IBPVV_BPL", 12958},
      {"CALC_IB_PVVEXCL_BPL", 12958}, {"CALC_IB_PVVINCL_BPL", 12958},
      {"CALC_SALDO_BPL", 9397}, {"CALC_SALDOEIND_BPL", 9397}, {"CALC_EINDTOTAAL_BPL", 9397},
      {"CALC_EINDTOTAAL2_BPL", 9397}, {"CALC_SUBEIND_BPL", 9397},
      {"CALC_SCHERM_OPT_BPL", 9397}, {"CALC_SCHERM_OPT_TOTAAL", 9397},
  });
  EXPECT_EQ(slot(288), Currency(600));
  // Thresholds at 36,436: family help and gifts 1 % = 364.36 -> 364, care
  // 1.65 % = 601.19 -> 601.
  EXPECT_EQ(stored(dm->Tbl_TotPga, "DR_GEZINSHULP"), Currency(364));
  EXPECT_EQ(stored(dm->Tbl_TotPga, "DR_ZIEKTEKOSTEN"), Currency(601));
  EXPECT_EQ(stored(dm->Tbl_TotPga, "DR_GIFTEN"), Currency(364));
  geenMeldingen();
}

// The employee of 30,000 (born 1-5-1970), liable to AOW/ANW only from 1 July
// to 31 December: (30 - 1) + 4 x 30 + 31 = 180 premium days; AWBZ all year
// ((30 - 1) + 10 x 30 + 31 = 360 days). The AWBZ period is stored first, so
// it is not defaulted from the AOW period.
TEST_F(CalcScenarioTest, HalfAYearOfOldAgePremiums) {
  open();
  addClient("Immigrant");
  zet(dm->Tbl_Hoofd_Diversen, {{"VAN_AWBZ_BELPL", DateTime::fromYmd(2011, 1, 1)},
                               {"TM_AWBZ_BELPL", DateTime::fromYmd(2011, 12, 31)},
                               {"VAN_AOW_BELPL", DateTime::fromYmd(2011, 7, 1)},
                               {"TM_AOW_BELPL", DateTime::fromYmd(2011, 12, 31)}});
  zet(dm->Tbl_B_EindTotalen, {{"ARBEID", 30000}, {"SUBARBEID", 30000}});
  herbereken();

  // AOW base: min(omlaag(180/360 x 33,436) = 16,718, 30,000, omlaag(180/360
  // x 30,000) = 15,000) = 15,000; AWBZ base 30,000. Premiums omlaag(15,000 x
  // 17.9 % + 15,000 x 1.1 % + 30,000 x 12.15 %) = 2,685 + 165 + 3,645 = 6,495.
  // The credits only change when the days are 0: 1,987 + 1,574. Tax 1,572;
  // balance 1,572 + 6,495 - 3,561 = 4,506.
  verwachtAlleVelden({
      {"CALC_VIKOVBPL", 30000}, {"CALC_GEZDRKOV", 30000}, {"CALC_DRPGA", 30000},
      {"CALC_TOT_BPL", 30000}, {"CALC_VERZAMELINKOMEN123_BPL", 30000}, {"Calc_Tot_IB_Corr_Bpl", 30000},
      {"CALC_SCHERMARBEID_BPL", 30000}, {"CALC_VI_BOX1_BPL", 30000},
      {"CALC_ALGHK_BPL", 1987}, {"CALC_ARBHK_BPL", 1574}, {"CALC_HEFFING_BPL", 3561}, {"CALC_HEFFINGEIND_BPL", 3561},
      {"CALC_IB_BPL", 1572}, {"CALC_AOWVERSCHULDIGD_BPL", 6495}, {"CALC_PREMIE_BPL", 6495},
      {"CALC_AOWPREMIEINK_BPL", 15000}, {"CALC_AWBZPREMIEINK_BPL", 30000},
      {"CALC_IB_PVV_BPL", 8067}, {"CALC_IB_PVV_SCHERM_BPL", 8067}, {"CALC_SUB_IBPVV_BPL", 8067},
      {"CALC_IB_PVVEXCL_BPL", 8067}, {"CALC_IB_PVVINCL_BPL", 8067},
      {"CALC_SALDO_BPL", 4506}, {"CALC_SALDOEIND_BPL", 4506}, {"CALC_EINDTOTAAL_BPL", 4506},
      {"CALC_EINDTOTAAL2_BPL", 4506}, {"CALC_SUBEIND_BPL", 4506},
      {"CALC_SCHERM_OPT_BPL", 4506}, {"CALC_SCHERM_OPT_TOTAAL", 4506},
  });

  // The zero-days flag wins over the dates: no AOW/ANW at all. Premiums
  // omlaag(30,000 x 12.15 %) = 3,645. The credits lose the AOW and ANW
  // parts: share (1.85 + 12.15) / 33 = 0.4242; general omlaag(1,987 x 0.4242
  // = 842.89) = 842; labour: phase-1 cap omhoog(158 x 0.4242 = 67.02) = 68,
  // capped maximum omhoog(1,574 x 0.4242 = 667.69) = 668, phase 1 above 68
  // and phase 2 above 668, so 668.
  zet(dm->Tbl_Hoofd_Diversen, {{"NulDgAOWANW_Bpl", true}});
  herbereken();
  EXPECT_EQ(calc("CALC_AOWPREMIEINK_BPL"), Currency());
  EXPECT_EQ(calc("CALC_AWBZPREMIEINK_BPL"), Currency(30000));
  EXPECT_EQ(calc("CALC_AOWVERSCHULDIGD_BPL"), Currency(3645));
  EXPECT_EQ(calc("CALC_ALGHK_BPL"), Currency(842));
  EXPECT_EQ(calc("CALC_ARBHK_BPL"), Currency(668));
  EXPECT_EQ(calc("CALC_SALDOEIND_BPL"), Currency(1572 + 3645 - 842 - 668));
  geenMeldingen();
}

}  // namespace
}  // namespace zelvo::test

/*
 * Puts rows for one client in the database, runs the page filling in Preview and compares the
 * values it offers, by name, with sums worked out beforehand. A test takes an id from klant, adds
 * or changes rows, and then calls vul; a changed row shows only after another vul. The values in
 * waarden are those offered, also for fields the description lacks, so a description with one
 * field is enough. A name that is absent means something else than a name with an empty text, and
 * the tests check for both.
 */
#include <gtest/gtest.h>

#include "tests/pdfforms/returnform_fixture.h"

namespace zelvo::pdfforms {
namespace {

// The rules of the work, home, boxes and deductions parts, checked on the
// values the page filling offers.
class RulesTest : public test::ReturnFormTest {
protected:
  // An override replaces the base SetUp, so it is called here, before the description is written.
  void SetUp() override {
    ReturnFormTest::SetUp();
    description("F-1.txt", {{"Naam"}});
  }
  // Both persons get the same kind of form, so the result does not depend on which of them is
  // printed.
  int klant(const QString& soort, const QString& partner = "N") {
    return client({{"SOORT_BILJET", soort}, {"P_SOORT_BILJET", soort}, {"FISCAAL_PARTNER", partner}});
  }
  // Emptying waarden keeps a value of an earlier run from satisfying a check, and a new data
  // module reads the rows as they are now. ASSERT_EQ leaves only this function on failure, not the
  // test that called it.
  void vul(int id, int persoon = 1) {
    waarden.clear();
    TPdfRapportDataModule rapport;
    rapport.OpenQueries(id, persoon);
    bool gedrukt = false;
    ASSERT_EQ(VulPdfFormulier(rapport, persoon, "Preview", gedrukt, dm->Alles(), QDir(pdfMap).filePath("F-1.txt")),
              VulUitkomst::Klaar);
  }
  // AANGEVER is fixed at 1, the person vul prints unless told otherwise.
  void loon(int id, const char* tabel, const char* cat, const QString& werkgever, int bruto, int lh = 0) {
    insert(tabel, {{"ID", id}, {"AANGEVER", "1"}, {"CAT", cat}, {"WERKGEVER", werkgever}, {"BRUTO", money(bruto)},
                   {"LOONHEFFING", money(lh)}});
  }
};

TEST_F(RulesTest, ListsOverflowIntoTheirLastLine) {
  const int id = klant("F");
  // Five employers for four lines, numbered 0 to 3. The last line adds up the rest: 4000 + 5000 =
  // 9000 wages and 400 + 500 = 900 tax, while the total stays 15000.
  for (int i = 1; i <= 5; ++i) loon(id, "NedLoon", "1", QStringLiteral("Werkgever %1").arg(i), 1000 * i, 100 * i);
  for (int i = 1; i <= 3; ++i) insert("BuitLoon", {{"ID", id}, {"AANGEVER", "1"}, {"CAT", "1"},
                                                   {"WERKGEVER", QStringLiteral("Buitenland %1").arg(i)},
                                                   {"BRUTO", money(10 * i)}});
  loon(id, "NedLoon", "4", "Pensioenfonds", 700, 70);
  vul(id);
  EXPECT_EQ(waarden.value("nedloon_werkgever0_cat1"), "Werkgever 1");
  EXPECT_EQ(waarden.value("nedloon_werkgever2_cat1"), "Werkgever 3");
  EXPECT_EQ(waarden.value("nedloon_werkgever3_cat1"), "Diverse werkgevers");
  EXPECT_EQ(waarden.value("nedloon_bruto3_cat1"), "9000");
  EXPECT_EQ(waarden.value("nedloon_loonheffing3_cat1"), "900");
  EXPECT_EQ(waarden.value("totarbeid_nedloon"), "15000");
  EXPECT_EQ(waarden.value("buitloon_werkgever0_cat1"), "Buitenland 1");
  EXPECT_EQ(waarden.value("buitloon_werkgever1_cat1"), "Diversen buitenlands loon");
  // Foreign wages have two lines, so the second adds 20 + 30.
  EXPECT_EQ(waarden.value("buitloon_bruto1_cat1"), "50");
  // Category 4 is a benefit and a buy-out of a pension at once.
  EXPECT_EQ(waarden.value("nedloon_werkgever0_cat2"), "Pensioenfonds");
  EXPECT_EQ(waarden.value("nedloon_werkgever0_cat4"), "Pensioenfonds");
  EXPECT_EQ(waarden.value("totarbeid_afkooppensioen_lh"), "70");

  // Four employers fit exactly, and the last line then shows the employer's own name and amount,
  // not a collective one.
  database().execute("DELETE FROM NedLoon WHERE WERKGEVER = ?", {"Werkgever 5"});
  vul(id);
  EXPECT_EQ(waarden.value("nedloon_werkgever3_cat1"), "Werkgever 4");
  EXPECT_EQ(waarden.value("nedloon_bruto3_cat1"), "4000");
}

TEST_F(RulesTest, Box3ThresholdsAndTheForeignBankShare) {
  const int id = klant("F");
  set("B3Totaal", id, {{"ONV_BEZIT", money(20785)}, {"KAPBEGIN_CAT4", money(1000, 99)}});
  set("B3Diversen", id, {{"BANK_AANDEELPARTNER", 30}});
  set("B_Totalen", id, {{"BANK_BEGIN", money(5000)}, {"TOTBEZIT_BEGIN", money(30000)},
                        {"HEFFINGSVRIJVERM", money(20785)}});
  vul(id);
  // The possessions are equal to the limit of 20785, and that is not enough; with one euro more,
  // below, the values appear.
  EXPECT_FALSE(waarden.contains("bank_begin"));
  EXPECT_FALSE(waarden.contains("netto1"));

  set("B3Totaal", id, {{"ONV_BEZIT", money(20786)}});
  vul(id);
  EXPECT_EQ(waarden.value("bank_buitenland_begin"), "700");  // 70 % of 1.000,99, whole euros down
  // The bank total of 5000 less the foreign share of 700.
  EXPECT_EQ(waarden.value("bank_begin"), "4300");
  EXPECT_EQ(waarden.value("gemiddeld_rendementsgrondslag"), "30000");
  // 30000 less the exempt amount of 20785.
  EXPECT_EQ(waarden.value("netto1"), "9215");
  EXPECT_EQ(waarden.value("netto3"), "9215");

  // With a fiscal partner the limit doubles.
  database().execute("UPDATE Belplichtige SET FISCAAL_PARTNER = 'J' WHERE ID = ?", {id});
  set("B3Totaal", id, {{"ONV_BEZIT", money(41570)}});
  vul(id);
  // 41570 is twice 20785, so the amount again equals the limit and nothing is offered.
  EXPECT_FALSE(waarden.contains("bank_begin"));
}

TEST_F(RulesTest, ChronicIllnessCostsAreTheStoredFieldAndEmptyWhenItIsEmpty) {
  const int id = klant("F");
  set("Tot_Pga", id, {{"ZIEKTEKOSTEN_CAT1", money(100)}});
  vul(id);
  // The second argument is returned only for an absent name, so this proves that the value was
  // offered and is empty.
  EXPECT_EQ(waarden.value("pga_kst_chronisch", "niet gezet"), "");
  EXPECT_EQ(waarden.value("pga_kst_algemeen"), "100");  // a computed amount keeps its 0 rule

  set("Tot_Pga", id, {{"ZIEKTEKOSTEN_CAT3", money(250, 50)}});
  vul(id);
  // Amounts use a comma and drop the closing zero: 250.50 becomes 250,5.
  EXPECT_EQ(waarden.value("pga_kst_chronisch"), "250,5");
  // The 100 of the first part is still in the row, since set changed only the other column: 100 +
  // 250.50.
  EXPECT_EQ(waarden.value("pga_subtotaal"), "350,5");
}

TEST_F(RulesTest, Net3StopsAtZeroOnlyOnTheCForm) {
  for (const char* soort : {"F", "C"}) {
    const int id = klant(soort);
    set("B3Totaal", id, {{"ONV_BEZIT", money(30000)}, {"BEZITBEGIN_CAT1", money(30000)}});
    set("B_Totalen", id, {{"TOTBEZIT_BEGIN", money(30000)}, {"HEFFINGSVRIJVERM", money(20000)}});
    // Set before vul, which passes these slots on. netto3 comes out as netto2 less this amount:
    // 10000 - 12000 = -2000, which the C form shows as 0.
    dm->Alles().setSlot(95, Currency(12000));
    vul(id);
    EXPECT_EQ(waarden.value("netto2"), "10000") << soort;
    // QLatin1String makes this a comparison of text; two char pointers would compare addresses.
    EXPECT_EQ(waarden.value("netto3"), soort == QLatin1String("F") ? "-2000" : "0") << soort;
  }
}

TEST_F(RulesTest, ForeignBankLinesAndForeignIncomeOfTheCForm) {
  const int id = klant("C");
  // Four accounts for three lines, here counted from 1. The third adds 300 + 400 = 700.
  for (int i = 1; i <= 4; ++i)
    insert("B3Bank", {{"ID", id}, {"CAT", "3"}, {"OMSCHRIJVING", QStringLiteral("Rekening %1").arg(i)},
                      {"Landcode", "BEL"}, {"START", money(100 * i)}, {"EIND", money(0)}});
  set("Vr_CBiljet", id, {{"NL_BELPLBESCHOUWD", "N"}}, "1");
  set("Situaties", id, {{"B1_OMSCHRIJVING1", "Loon"}, {"B1_INKOMSTEN2", money(10)}, {"B1_INKOMSTEN3", money(5)}},
      "1");
  vul(id);
  EXPECT_EQ(waarden.value("bank_buitenland_omschrijving2"), "Rekening 2");
  EXPECT_EQ(waarden.value("bank_buitenland_omschrijving3"), "Div buitenl bankrekeningen");
  // The collective line gets XXX even though both accounts in it are in BEL.
  EXPECT_EQ(waarden.value("bank_buitenland_landcode3"), "XXX");
  EXPECT_EQ(waarden.value("bank_buitenland_begin3"), "700");
  EXPECT_FALSE(waarden.contains("bank_buitenland_eind3"));  // a sum of 0 is left out
  EXPECT_EQ(waarden.value("C_situaties_b1_omschrijving1"), "Loon");
  EXPECT_EQ(waarden.value("C_situaties_b1_omschrijving2"), "Diversen");
  // The second and third income share one line: 10 + 5.
  EXPECT_EQ(waarden.value("C_situaties_b1_inkomsten2"), "15");
  EXPECT_EQ(waarden.value("C_situaties_b1_landcode2"), "XXX");
  EXPECT_FALSE(waarden.contains("situaties_b1_omschrijving1"));

  set("Vr_CBiljet", id, {{"NL_BELPLBESCHOUWD", "J"}}, "1");
  vul(id);
  // The answer J moves the same rows to the names without the C_ prefix; the two sets are not
  // offered together.
  EXPECT_EQ(waarden.value("situaties_b1_omschrijving1"), "Loon");
  EXPECT_FALSE(waarden.contains("C_situaties_b1_omschrijving1"));
}

TEST_F(RulesTest, HomesPremiumPeriodsAndTheContributionLimit) {
  const int id = klant("F");
  // Three homes for two lines: the first keeps its own, the other two are added up to 100000 +
  // 50000 = 150000.
  insert("Woning", {{"ID", id}, {"OMSCHRIJVING", "Huis"}, {"WOZ", money(250000)}});
  insert("Woning", {{"ID", id}, {"OMSCHRIJVING", "Zomerhuis"}, {"WOZ", money(100000)}, {"VAN", date(2011, 5, 1)}});
  insert("Woning", {{"ID", id}, {"OMSCHRIJVING", "Flat"}, {"WOZ", money(50000)}});
  set("Hoofd_Diversen", id, {{"TM_AOW_BELPL", date(2011, 6, 30)}});
  set("B_Totalen", id, {{"SUBARBEID", money(33427)}});
  vul(id);
  // A home whose dates are empty prints no date.
  EXPECT_EQ(waarden.value("woning_omschr1"), "Huis");
  EXPECT_FALSE(waarden.contains("woning_van1"));
  EXPECT_EQ(waarden.value("woning_omschr2"), "Diverse woningen");
  EXPECT_EQ(waarden.value("woning_woz2"), "150000");
  // Day and month without the year: 1 May, from the only one of the two homes that has a date.
  EXPECT_EQ(waarden.value("woning_van2"), "0105");
  // Only an end date is stored; the period then starts on 1 January.
  EXPECT_EQ(waarden.value("van_aow_periode"), "0101");
  EXPECT_EQ(waarden.value("tm_aow_periode"), "3006");
  EXPECT_EQ(waarden.value("tm_aow_periode_dag"), "30");
  // The boundary lies between 33426 and 33427: this amount crosses the higher box, one euro less
  // crosses the lower.
  EXPECT_EQ(waarden.value("if_loon_zvw_hoger"), "X");
  EXPECT_FALSE(waarden.contains("if_loon_zvw_lager"));

  set("B_Totalen", id, {{"SUBARBEID", money(33426)}});
  vul(id);
  EXPECT_EQ(waarden.value("if_loon_zvw_lager"), "X");
}

}  // namespace
}  // namespace zelvo::pdfforms

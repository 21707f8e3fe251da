// Children's age flags and their sums, and the premium periods.
#include "mainprogram/engine/rules/childrules.h"

#include "tests/engine/rules/rules_fixture.h"

namespace zelvo::test {
namespace {

TEST(KindVlaggen, AgeOnFirstOfJanuaryDecidesTheFlags) {
  struct Case {
    DateTime born;
    bool akwEnMhh, geenBox3, co;
    // onder 6, 12, 16, 17, 18, 27, box 3, box 3 co-parenting
    int expected[8];
  } cases[] = {
      // d = 2011 - 2005 - 1 = 5 (birthday on 1 January not reached yet)
      {DateTime::fromYmd(2005, 1, 1), true, false, false, {1, 1, 1, 1, 1, 1, 1, 0}},
      // d = 6
      {DateTime::fromYmd(2004, 1, 1), true, false, true, {0, 1, 1, 1, 1, 1, 1, 1}},
      // born on 01-01-2011: d = 0
      {DateTime::fromYmd(2011, 1, 1), true, false, false, {1, 1, 1, 1, 1, 1, 1, 0}},
      // 15-06-1993: January before June, d = 2011 - 1993 - 1 = 17
      {DateTime::fromYmd(1993, 6, 15), true, false, false, {0, 0, 0, 0, 1, 1, 1, 0}},
      // 31-12-1992: d = 2011 - 1992 - 1 = 18: no box 3 flag any more
      {DateTime::fromYmd(1992, 12, 31), true, false, true, {0, 0, 0, 0, 0, 1, 0, 0}},
      // no child benefit in the household: six flags 0, box 3 by age
      {DateTime::fromYmd(2005, 1, 1), false, false, true, {0, 0, 0, 0, 0, 0, 1, 1}},
      // not counted in box 3
      {DateTime::fromYmd(2005, 1, 1), true, true, true, {1, 1, 1, 1, 1, 1, 0, 0}},
      // no birth date: day 0 of 1899, 111 years
      {DateTime(), true, false, false, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const KindVlaggen v = BerekenKindVlaggen(c.born, c.akwEnMhh, c.geenBox3, c.co);
    const int got[8] = {v.onder6, v.onder12, v.onder16, v.onder17, v.onder18, v.onder27, v.onder17Box3,
                        v.onder17Box3CoOudersch};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(got[i], c.expected[i]) << c.born.toText().toStdString() << " flag " << i;
  }
}

class ChildrenTest : public RulesTest {
protected:
  void addChild(DateTime born, const char* akw, const char* mhh, const char* co = "N") {
    db::Table& k = *dm->Tbl_Kinderen;
    k.append();
    k.fieldByName("GEBOORTEDATUM").setAsDate(born);
    k.fieldByName("AKW").setAsString(akw);
    k.fieldByName("MHH").setAsString(mhh);
    k.fieldByName("CoOuderschap").setAsString(co);
    k.post();
  }
  QVariant sum(const char* name) { return stored("Totarbeid", name, "ID = ?", {id}); }
  int id = 0;
};

TEST_F(ChildrenTest, SumsAndCountsFollowInsertEditAndDelete) {
  id = addClient("Aalders");
  EXPECT_EQ(count("Totarbeid", id), 0);
  addChild(DateTime::fromYmd(2005, 1, 1), "J", "J");  // d = 5
  // The new row made the client's work totals record.
  EXPECT_EQ(count("Totarbeid", id), 1);
  EXPECT_TRUE(screen.calls.contains("FirstChildColumn"));
  EXPECT_EQ(dm->Tbl_Kinderen->fieldByName("Onder_6").asInteger(), 1);
  addChild(DateTime::fromYmd(2004, 1, 1), "J", "J", "J");  // d = 6, co-parenting

  // Onder_6: 1 + 0; ONDER_12 ... ONDER_27: 1 + 1; box 3: 1 + 1; co-parenting: 0 + 1.
  EXPECT_EQ(sum("Onder_6").toDouble(), 1.0);
  EXPECT_EQ(sum("ONDER_12").toDouble(), 2.0);
  EXPECT_EQ(sum("ONDER_27").toDouble(), 2.0);
  EXPECT_EQ(sum("Onder_17_Box3").toDouble(), 2.0);
  EXPECT_EQ(sum("Onder_17_Box3_CoOudersch").toDouble(), 1.0);
  EXPECT_EQ(dm->Tbl_B_TotArbeid->fieldByName("ONDER_12").asInteger(), 2);
  EXPECT_EQ(screen.childLabels["Lbl_kind6"], "6 jaar op 01/01:  1 ");
  EXPECT_EQ(screen.childLabels["Lbl_kind12"], "12 jaar op 01/01:  2 ");
  EXPECT_EQ(screen.childLabels["Lbl_Kind16"], "16 jaar op 01/01:  2 ");
  EXPECT_EQ(screen.childLabels["Lbl_Kind17"], "17 jaar op 01/01:  2 ");
  EXPECT_EQ(screen.childLabels["Lbl_Kind18"], "18 jaar op 01/01:  2 ");
  EXPECT_EQ(screen.childLabels["Lbl_Kind27"], "27 jaar op 01/01:  2 ");
  // The bar runs over the eight statements and goes back to 0.
  EXPECT_TRUE(screen.progress.contains("8/8"));
  EXPECT_EQ(screen.progress.last(), "0/8");

  // The second child born in 2006 instead (d = 4): both under 6 now.
  db::Table& k = *dm->Tbl_Kinderen;
  ASSERT_TRUE(k.locate("GEBOORTEDATUM", DateTime::fromYmd(2004, 1, 1).value()));
  k.edit();
  k.fieldByName("GEBOORTEDATUM").setAsDate(DateTime::fromYmd(2006, 1, 1));
  k.post();
  EXPECT_EQ(sum("Onder_6").toDouble(), 2.0);
  EXPECT_EQ(screen.childLabels["Lbl_kind6"], "6 jaar op 01/01:  2 ");

  // Without children the sums are empty and the labels show 0.
  k.first();
  k.deleteRecord();
  EXPECT_EQ(sum("Onder_6").toDouble(), 1.0);
  k.deleteRecord();
  EXPECT_TRUE(k.isEmpty());
  for (const char* name : {"ONDER_12", "ONDER_16", "ONDER_17", "ONDER_18", "ONDER_27", "Onder_17_Box3", "Onder_6",
                           "Onder_17_Box3_CoOudersch"})
    EXPECT_TRUE(sum(name).isNull()) << name;
  EXPECT_EQ(screen.childLabels["Lbl_kind6"], "6 jaar op 01/01:  0 ");
  EXPECT_EQ(screen.childLabels["Lbl_Kind27"], "27 jaar op 01/01:  0 ");
  EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join("|").toStdString();
}

TEST_F(ChildrenTest, AFailingSumStatementIsReportedAndTheChildStays) {
  id = addClient("Aalders");
  addChild(DateTime::fromYmd(2005, 1, 1), "J", "J");
  dialogs.clear();
  // The database refuses every change of the work totals from now on.
  database().execute(
      "CREATE TRIGGER weiger_totarbeid BEFORE UPDATE ON Totarbeid BEGIN SELECT RAISE(ABORT, 'bijwerken geweigerd'); END");
  // The child's save was committed: it is reported as saved, the failing sum
  // says so in its own words.
  EXPECT_NO_THROW(addChild(DateTime::fromYmd(2008, 1, 1), "J", "J"));
  ASSERT_EQ(dialogs.shown().size(), 1) << dialogs.texts().join("|").toStdString();
  EXPECT_EQ(dialogs.shown()[0].kind, ui::DialogKind::Error);
  EXPECT_TRUE(dialogs.shown()[0].text.startsWith("Fout: Berekenen kinderen\n")) << dialogs.shown()[0].text.toStdString();
  EXPECT_TRUE(dialogs.shown()[0].text.contains("bijwerken geweigerd")) << dialogs.shown()[0].text.toStdString();
  // The child is stored; the sums stay as the first child left them.
  EXPECT_EQ(count("Kinderen", id), 2);
  EXPECT_EQ(sum("Onder_6").toDouble(), 1.0);
}

TEST_F(ChildrenTest, OtherClientsSumsAreLeftAlone) {
  const int other = addClient("Bakker");
  id = other;
  addChild(DateTime::fromYmd(2008, 3, 1), "J", "J");
  EXPECT_EQ(sum("Onder_6").toDouble(), 1.0);
  id = addClient("Aalders");
  addChild(DateTime::fromYmd(2000, 3, 1), "J", "J");  // d = 10
  EXPECT_EQ(sum("Onder_6").toDouble(), 0.0);
  EXPECT_EQ(stored("Totarbeid", "Onder_6", "ID = ?", {other}).toDouble(), 1.0);
}

const QString Premieplicht = QStringLiteral(
    "Lees eerst in de Help-file het onderwerp Premieplicht !\n"
    "Normaal gesproken vult u hier geen datum in, tenzij er\n"
    "sprake is van vrijstelling ivm buitenlands inkomen.");

TEST_F(RulesTest, PremiumPeriodsFollowTheOldAgePensionPeriod) {
  addClient("Aalders", {{"SOORT_BILJET", "O"}, {"P_SOORT_BILJET", "C"}});
  db::Table& h = *dm->Tbl_Hoofd_Diversen;
  auto f = [&h](const char* name) -> db::Field& { return h.fieldByName(QLatin1String(name)); };
  h.append();
  f("NulDgAWBZ_Bpl").setAsBoolean(true);
  f("VAN_ANW_BELPL").setAsDate(DateTime::fromYmd(2011, 2, 1));
  f("VAN_AOW_BELPL").setAsDate(DateTime::fromYmd(2011, 3, 1));
  EXPECT_EQ(f("VAN_ANW_BELPL").asDate(), DateTime::fromYmd(2011, 2, 1));  // filled: left alone
  EXPECT_EQ(f("VAN_AWBZ_BELPL").asDate(), DateTime::fromYmd(2011, 3, 1));
  EXPECT_FALSE(f("NulDgAWBZ_Bpl").asBoolean());
  f("TM_AOW_BELPL").setAsDate(DateTime::fromYmd(2011, 11, 30));
  EXPECT_EQ(f("TM_ANW_BELPL").asDate(), DateTime::fromYmd(2011, 11, 30));
  EXPECT_EQ(f("TM_AWBZ_BELPL").asDate(), DateTime::fromYmd(2011, 11, 30));
  // The partner's C-return: nothing is defaulted.
  f("VAN_AOW_PAR").setAsDate(DateTime::fromYmd(2011, 3, 1));
  f("TM_AOW_PAR").setAsDate(DateTime::fromYmd(2011, 11, 30));
  EXPECT_TRUE(f("VAN_ANW_PAR").isNull());
  EXPECT_TRUE(f("VAN_AWBZ_PAR").isNull());
  EXPECT_TRUE(f("TM_ANW_PAR").isNull());
  EXPECT_TRUE(f("TM_AWBZ_PAR").isNull());
  h.post();
  EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join("|").toStdString();

  // The partner died on 10-05-2011 and files an F-return.
  client().edit();
  field("P_SOORT_BILJET").setAsString("F");
  field("P_OVERLIJDEN_PARTNER").setAsDate(DateTime::fromYmd(2011, 5, 10));
  client().post();
  h.edit();
  f("TM_AOW_PAR").clear();
  f("TM_ANW_PAR").clear();
  f("TM_AWBZ_PAR").setAsDate(DateTime::fromYmd(2011, 5, 9));  // not the date of death
  EXPECT_TRUE(dialogs.texts().isEmpty());
  f("TM_AWBZ_PAR").setAsDate(DateTime::fromYmd(2011, 5, 10));
  EXPECT_EQ(dialogs.texts(), QStringList{Premieplicht});
  f("TM_AWBZ_PAR").clear();
  // The AOW end date on the date of death: the empty AWBZ end date takes it
  // (and warns for itself), then the AOW end date warns; nothing is refused.
  dialogs.clear();
  f("TM_AOW_PAR").setAsDate(DateTime::fromYmd(2011, 5, 10));
  EXPECT_EQ(dialogs.texts(), (QStringList{Premieplicht, Premieplicht}));
  EXPECT_EQ(f("TM_AOW_PAR").asDate(), DateTime::fromYmd(2011, 5, 10));
  EXPECT_EQ(f("TM_ANW_PAR").asDate(), DateTime::fromYmd(2011, 5, 10));
  EXPECT_EQ(f("TM_AWBZ_PAR").asDate(), DateTime::fromYmd(2011, 5, 10));

  // An import defaults the periods too.
  ImportBezig = true;
  f("VAN_AOW_PAR").setAsDate(DateTime::fromYmd(2011, 4, 1));
  EXPECT_EQ(f("VAN_ANW_PAR").asDate(), DateTime::fromYmd(2011, 4, 1));
}

}  // namespace
}  // namespace zelvo::test

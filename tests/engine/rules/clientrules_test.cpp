// The rules of the client record, on a real data module.
#include "mainprogram/engine/rules/clientrules.h"

#include "tests/engine/rules/rules_fixture.h"

namespace zelvo::test {
namespace {

const QString Foutief = QStringLiteral(
    "Dit sofinummer is foutief.\nHeeft u een voorloop nul ingevuld ?\n\n"
    "Wanneer u geen sofinummer weet, kunt u voorlopig een nul invullen");
const QString BestaatAl = QStringLiteral(
    "Dit sofinummer bestaat al.\n\nWanneer u geen sofinummer weet, kunt u voorlopig een nul invullen");
const QString NietToegestaan = QStringLiteral("Deze combinatie is niet toegestaan !\nFiscaal partnerschap moet \"J\" zijn");
const QString FiscaalPartnerF = QStringLiteral(
    "Aangezien er gekozen is voor Fiscaal Partnerschap = Ja\n"
    "kunnen deze aangiften pas ingestuurd worden na afloop\n"
    "van dit belastingjaar (2011).\n"
    "Wilt u toch eerder aangifte doen, dan zal er voor\n"
    "Fiscaal Partnerschap = Nee gekozen moeten worden.");
const QString MaandenF = QStringLiteral("Aantal maanden gezamenlijk gehuwd mag voor een F-biljet maximaal 11 zijn.");
const QString AnderJaar = QStringLiteral("Datum valt in ander belastingjaar");

// Sets a text field and tells whether the value was taken.
bool take(db::Field& f, const QString& value) {
  try {
    f.setAsString(value);
    return true;
  } catch (const Abort&) {
    return false;
  }
}

TEST_F(RulesTest, CitizenNumbersOfTaxpayerAndPartner) {
  // 111222333: 9+8+7+12+10+8+9+6 = 69, 69 mod 11 = 3 = last digit.
  // 123456782: 9+16+21+24+25+24+21+16 = 156, 156 mod 11 = 2 = last digit.
  // 111111110: 9+8+7+6+5+4+3+2 = 44, mod 11 = 0; 222222220: 88, mod 11 = 0.
  // 123456789: remainder 2, not 9.
  addClient("Aalders", {{"SOFINUMMER", "111222333"}, {"P_SOFINUMMER", "123456782"}});
  addClient("Bakker");
  client().edit();
  struct Case {
    const char* field;
    const char* value;
    bool taken;
    QString message;  // empty: silent
  } cases[] = {
      {"SOFINUMMER", "123456789", false, Foutief},
      {"SOFINUMMER", "12345678", false, Foutief},
      {"SOFINUMMER", "0", true, {}},
      {"SOFINUMMER", "111222333", false, BestaatAl},  // another client's taxpayer
      {"SOFINUMMER", "123456782", false, BestaatAl},  // another client's partner
      {"SOFINUMMER", "111111110", true, {}},
      {"P_SOFINUMMER", "111111110", false, BestaatAl},  // the client's own taxpayer number
      {"P_SOFINUMMER", "0", true, {}},
      {"P_SOFINUMMER", "123456789", false, Foutief},
      {"P_SOFINUMMER", "111222333", false, BestaatAl},
      {"P_SOFINUMMER", "222222220", true, {}},
  };
  for (const Case& c : cases) {
    dialogs.clear();
    db::Field& f = field(c.field);
    const QString before = f.asString();
    EXPECT_EQ(take(f, QLatin1String(c.value)), c.taken) << c.field << " " << c.value;
    EXPECT_EQ(f.asString(), c.taken ? QLatin1String(c.value) : before) << c.value;
    EXPECT_EQ(dialogs.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.value;
  }
  EXPECT_EQ(client().state(), db::DataSetState::Edit);
  client().post();

  // Typing the client's own stored numbers again is no duplicate.
  dialogs.clear();
  client().edit();
  EXPECT_TRUE(take(field("SOFINUMMER"), "111111110"));
  EXPECT_TRUE(take(field("P_SOFINUMMER"), "222222220"));
  EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join("|").toStdString();
  client().post();

  // Without a field being validated, every stored record counts.
  EXPECT_TRUE(SofinummerExists(*dm, "111111110"));
  EXPECT_TRUE(SofinummerExists(*dm, "123456782"));
  EXPECT_FALSE(SofinummerExists(*dm, "333333330"));
  EXPECT_FALSE(SofinummerExists(*dm, "0"));
}

TEST_F(RulesTest, MarriedWithTwelveMonthsNeedsFiscalPartner) {
  addClient("Aalders", {{"FISCAAL_PARTNER", "N"}});
  client().edit();
  field("AANT_MND_GEZ_HH").setAsFloat(12);
  EXPECT_TRUE(dialogs.texts().isEmpty());
  field("ALLEENST_AOW_BPL").setAsString("J");  // each warned about (12 months)
  field("ALLEENST_AOW_PAR").setAsString("J");
  EXPECT_EQ(dialogs.texts().size(), 2);
  // Marriage is the last fact: the warning, the partnership emptied, both flags N.
  dialogs.clear();
  field("GEHUWD").setAsString("J");
  EXPECT_EQ(field("GEHUWD").asString(), "J");
  EXPECT_EQ(dialogs.texts(), QStringList{NietToegestaan});
  EXPECT_TRUE(field("FISCAAL_PARTNER").isNull());
  EXPECT_EQ(field("ALLEENST_AOW_BPL").asString(), "N");
  EXPECT_EQ(field("ALLEENST_AOW_PAR").asString(), "N");

  // Typing "N" as the partnership itself: warned, and it ends empty.
  dialogs.clear();
  field("FISCAAL_PARTNER").setAsString("N");
  EXPECT_EQ(dialogs.texts(), QStringList{NietToegestaan});
  EXPECT_TRUE(field("FISCAAL_PARTNER").isNull());
  // "J" is fine.
  dialogs.clear();
  field("FISCAAL_PARTNER").setAsString("J");
  EXPECT_TRUE(dialogs.texts().isEmpty());
  EXPECT_EQ(screen.partnerButton.last(), true);
}

TEST_F(RulesTest, FReturnWithFiscalPartnerInformsDuringTheTaxYear) {
  addClient("Aalders", {{"FISCAAL_PARTNER", "J"}, {"SOORT_BILJET", "O"}});
  screen.dbEdit34Active = true;  // the date of death is being typed: no reminder
  client().edit();
  field("SOORT_BILJET").setAsString("F");
  // CheckOverlijdenBelpl is silent, CheckBiljetPartner gives the partnership note.
  EXPECT_EQ(dialogs.texts(), QStringList{FiscaalPartnerF});

  // 12 months on an F-return: CheckFiscaalPartner's note (not married, so only
  // step 2), then CheckBiljetPartner's months note with the focus on the
  // months, and its partnership note again.
  dialogs.clear();
  field("AANT_MND_GEZ_HH").setAsFloat(12);
  EXPECT_EQ(dialogs.texts(), (QStringList{FiscaalPartnerF, MaandenF, FiscaalPartnerF}));
  EXPECT_EQ(field("AANT_MND_GEZ_HH").asFloat(), 12.0);
  EXPECT_TRUE(screen.calls.contains("FocusGezamenlijkeHuishouding"));

  // After 2011 the partnership note is no longer needed.
  Clock::setFixed(QDateTime(QDate(2012, 2, 1), QTime(9, 0)));
  dialogs.clear();
  field("AANT_MND_GEZ_HH").setAsFloat(12);
  EXPECT_EQ(dialogs.texts(), QStringList{MaandenF});

  // Without the focus on the date of death an F-return reminds of it; the
  // months note follows (still 12).
  screen.dbEdit34Active = false;
  dialogs.clear();
  field("P_SOORT_BILJET").setAsString("F");
  EXPECT_EQ(dialogs.texts(), (QStringList{"Vergeet niet overlijdensdatum in te vullen", MaandenF}));
}

TEST_F(RulesTest, DatesOfDeath) {
  addClient("Aalders", {{"SOORT_BILJET", "O"}});
  client().edit();
  // The partner's date must lie in 2011: another year is refused.
  EXPECT_THROW(field("P_OVERLIJDEN_PARTNER").setAsDate(DateTime::fromYmd(2010, 3, 15)), Abort);
  EXPECT_TRUE(field("P_OVERLIJDEN_PARTNER").isNull());
  EXPECT_EQ(dialogs.texts(), QStringList{AnderJaar});
  dialogs.clear();
  field("P_OVERLIJDEN_PARTNER").setAsDate(DateTime::fromYmd(2011, 3, 15));
  EXPECT_TRUE(dialogs.texts().isEmpty());

  // The taxpayer's date is only warned about: not an F-return, and 2010.
  field("P_OVERLIJDEN_BELPL").setAsDate(DateTime::fromYmd(2010, 3, 15));
  EXPECT_EQ(dialogs.texts(), (QStringList{"Overlijdensdatum weghalen met backspace knop", AnderJaar}));
  EXPECT_EQ(field("P_OVERLIJDEN_BELPL").asDate(), DateTime::fromYmd(2010, 3, 15));
}

TEST_F(RulesTest, SingleElderlyFlagFollowsAgeOnFirstOfJanuary) {
  addClient("Aalders");
  client().edit();
  struct Case {
    const char* birthField;
    const char* flagField;
    int person;
    DateTime born;
    double months;
    const char* flag;  // "" for empty
    bool enabled;
  } cases[] = {
      // 01-01-1946: 64 by LeeftijdVoorPeildatum (2011-1946-1), minus 1 for the
      // 1 January birthday: 63 -> "N", disabled.
      {"GEB_DATUM", "ALLEENST_AOW_BPL", 1, DateTime::fromYmd(1946, 1, 1), 0, "N", false},
      // 02-01-1946: 64, no joint household -> "J", disabled.
      {"GEB_DATUM", "ALLEENST_AOW_BPL", 1, DateTime::fromYmd(1946, 1, 2), 0, "J", false},
      // 64 with 6 months of joint household -> emptied, enabled.
      {"P_GEBOORTEDATUM", "ALLEENST_AOW_PAR", 2, DateTime::fromYmd(1946, 1, 2), 6, "", true},
      // No birth date: -1 -> "N", disabled.
      {"P_GEBOORTEDATUM", "ALLEENST_AOW_PAR", 2, DateTime(), 6, "N", false},
  };
  for (const Case& c : cases) {
    field("AANT_MND_GEZ_HH").setAsFloat(c.months);
    if (c.born.isEmpty()) {
      field(c.birthField).setAsDate(DateTime::fromYmd(1940, 1, 2));  // a change to clear
      field(c.birthField).clear();
    } else {
      field(c.birthField).setAsDate(c.born);
    }
    EXPECT_EQ(field(c.flagField).asString(), QLatin1String(c.flag)) << c.born.toText().toStdString();
    EXPECT_EQ(screen.aowEditEnabled.value(c.person), c.enabled) << c.born.toText().toStdString();
    EXPECT_EQ(screen.shownDates.value(c.person == 1 ? "GeboorteBpl" : "GeboortePar"), c.born);
  }
  EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join("|").toStdString();

  // Changing the months recomputes both flags: the taxpayer (64) without
  // joint household becomes "J".
  field("AANT_MND_GEZ_HH").setAsFloat(0);
  EXPECT_EQ(field("ALLEENST_AOW_BPL").asString(), "J");
}

TEST_F(RulesTest, SingleElderlyYesWithPartnershipIsWarnedButKept) {
  addClient("Aalders", {{"FISCAAL_PARTNER", "N"}});
  client().edit();
  field("AANT_MND_GEZ_HH").setAsFloat(12);
  dialogs.clear();
  field("ALLEENST_AOW_BPL").setAsString("J");
  ASSERT_EQ(dialogs.texts().size(), 1);
  EXPECT_EQ(dialogs.texts()[0],
            "Let op:\nDe combinatie van (12 maanden gezamenlijke huishouding en/of Fiscaal partner Ja)\n"
            "en alleenstaande ouderenkorting Ja is alleen mogelijk\nbij bepaalde samenlevingsverbanden.\n"
            "Bijvoorbeeld ouder en volwassen kind wonen samen.");
  EXPECT_EQ(field("ALLEENST_AOW_BPL").asString(), "J");
  dialogs.clear();
  field("ALLEENST_AOW_PAR").setAsString("N");
  EXPECT_TRUE(dialogs.texts().isEmpty());
}

TEST_F(RulesTest, ImportSuspendsTheChecksButNotTheFlagsNorTheMarriageRule) {
  addClient("Aalders", {{"SOFINUMMER", "111222333"}});
  addClient("Bakker", {{"FISCAAL_PARTNER", "N"}, {"SOORT_BILJET", "O"}, {"GEB_DATUM", "02-01-1946"}});
  ImportBezig = true;
  client().edit();
  field("SOFINUMMER").setAsString("123456789");   // invalid
  field("P_SOFINUMMER").setAsString("111222333");  // duplicate
  field("P_OVERLIJDEN_PARTNER").setAsDate(DateTime::fromYmd(2010, 5, 1));
  field("P_OVERLIJDEN_BELPL").setAsDate(DateTime::fromYmd(2010, 5, 1));
  field("SOORT_BILJET").setAsString("F");
  EXPECT_EQ(field("SOFINUMMER").asString(), "123456789");
  EXPECT_EQ(field("P_SOFINUMMER").asString(), "111222333");
  EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join("|").toStdString();

  // The month count's range still applies.
  EXPECT_THROW(field("AANT_MND_GEZ_HH").setAsFloat(13), db::DbError);
  // 12 months: no partnership check while importing, but the flags follow
  // (64, with joint household: emptied).
  field("AANT_MND_GEZ_HH").setAsFloat(12);
  EXPECT_TRUE(dialogs.texts().isEmpty());
  EXPECT_TRUE(field("ALLEENST_AOW_BPL").isNull());
  // Marriage still runs the partnership check.
  field("GEHUWD").setAsString("J");
  EXPECT_EQ(dialogs.texts(), QStringList{NietToegestaan});
  EXPECT_TRUE(field("FISCAAL_PARTNER").isNull());
}

TEST_F(RulesTest, NewClientsGetStatusCodesAlsoOnAnEmptyDatabase) {
  const int first = addClient("Aalders");
  EXPECT_TRUE(screen.calls.contains("FocusZoeknaam"));
  EXPECT_EQ(stored("Belplichtige", "Statuscode", "ID = ?", {first}).toInt(), 0);
  EXPECT_FALSE(stored("Belplichtige", "Statuscode", "ID = ?", {first}).isNull());
  EXPECT_EQ(stored("Belplichtige", "Statusnaam", "ID = ?", {first}).toString(), "Nieuw");
  EXPECT_EQ(stored("Belplichtige", "P_Statusnaam", "ID = ?", {first}).toString(), "Nieuw");

  dm->SetLastIDBeforeAppend(first);
  const int second = addClient("Bakker");
  EXPECT_FALSE(stored("Belplichtige", "P_Statuscode", "ID = ?", {second}).isNull());
  EXPECT_EQ(stored("Belplichtige", "Statusnaam", "ID = ?", {second}).toString(), "Nieuw");
}

TEST_F(RulesTest, ScrollingShowsTheClientAndKeepsThePartnerButtonInStep) {
  const int a = addClient("Aalders", {{"FISCAAL_PARTNER", "J"},
                                      {"GEB_DATUM", "03-04-1960"},
                                      {"P_GEBOORTEDATUM", "05-06-1962"},
                                      {"DAT_AANGIFTE", "01-03-2011"},
                                      {"IDDOC_TYPE", "Paspoort"},
                                      {"IDDOC_NUMMER", "NX12"},
                                      {"IDDOC_GELDIG", "16-06-2011"}});
  const int b = addClient("Bakker", {{"FISCAAL_PARTNER", "N"}});
  ASSERT_TRUE(client().locate("ID", a));
  EXPECT_EQ(screen.partnerButton.last(), true);
  EXPECT_EQ(screen.shownDates["GeboorteBpl"], DateTime::fromYmd(1960, 4, 3));
  EXPECT_EQ(screen.shownDates["GeboortePar"], DateTime::fromYmd(1962, 6, 5));
  EXPECT_EQ(screen.shownDates["AangifteBpl"], DateTime::fromYmd(2011, 3, 1));
  EXPECT_TRUE(screen.shownDates["AangiftePar"].isEmpty());
  // Valid until tomorrow (today is 15-06-2011).
  EXPECT_EQ(screen.idDoc[1], "OK   ");
  EXPECT_EQ(screen.idDoc[2], "Onvolledig   ");

  // On the partner, moving to a client without a fiscal partner goes back to
  // the taxpayer.
  screen.person = 2;
  ASSERT_TRUE(client().locate("ID", b));
  EXPECT_EQ(screen.partnerButton.last(), false);
  EXPECT_EQ(screen.calls.count("SwitchToTaxpayer"), 1);
  EXPECT_EQ(screen.person, 1);

  // The partnership's change event does the same.
  client().edit();
  field("FISCAAL_PARTNER").setAsString("J");
  EXPECT_EQ(screen.partnerButton.last(), true);
}

TEST_F(RulesTest, IdDocumentStatusTexts) {
  // Mid-morning of 15 June 2011.
  const DateTime now = DateTime::fromDateTime(QDateTime(QDate(2011, 6, 15), QTime(10, 30)));
  struct Case {
    const char* type;
    const char* nummer;
    DateTime geldig;
    const char* status;
  } cases[] = {
      {"Paspoort", "NX12", DateTime::fromYmd(2011, 6, 16), "OK   "},
      {"Paspoort", "NX12", DateTime::fromYmd(2011, 6, 15), "Verlopen   "},  // valid until today
      {"Paspoort", "NX12", DateTime::fromYmd(2011, 6, 14), "Verlopen   "},
      {"", "NX12", DateTime::fromYmd(2012, 1, 1), "Onvolledig   "},
      {"Paspoort", "", DateTime::fromYmd(2012, 1, 1), "Onvolledig   "},
      {"Paspoort", "NX12", DateTime(), "Onvolledig   "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IDDocStatusText(c.type, c.nummer, c.geldig, now), QLatin1String(c.status)) << c.geldig.toText().toStdString();
  // At midnight, the first moment of its last day, it has expired already.
  EXPECT_EQ(IDDocStatusText("Paspoort", "NX12", DateTime::fromYmd(2011, 6, 15), DateTime::fromYmd(2011, 6, 15)),
            QLatin1String("Verlopen   "));
  EXPECT_EQ(IDDocStatusText("Paspoort", "NX12", DateTime::fromYmd(2011, 6, 16), DateTime::fromYmd(2011, 6, 15)),
            QLatin1String("OK   "));

  // The partner's document goes to the partner's label.
  addClient("Aalders", {{"P_IDDOC_TYPE", "ID-kaart"}, {"P_IDDOC_NUMMER", "7"}, {"P_IDDOC_GELDIG", "14-06-2011"}});
  ShowIDDocStatus(*dm);
  EXPECT_EQ(screen.idDoc[1], "Onvolledig   ");
  EXPECT_EQ(screen.idDoc[2], "Verlopen   ");
}

TEST_F(RulesTest, DataSourcesShowTheirTableStateOnTheirPage) {
  addClient("Aalders");
  client().edit();
  EXPECT_EQ(screen.tableState["StatusBar_Belpl"], "Wijzigen");
  EXPECT_EQ(screen.tableState["StatusBar_Partner"], "Wijzigen");
  client().post();
  EXPECT_EQ(screen.tableState["StatusBar_Belpl"], "Bladeren");
  dm->Tbl_Kinderen->append();
  EXPECT_EQ(screen.tableState["StatusBar_Kinderen"], "Invoegen");
  dm->Tbl_Kinderen->cancel();
  dm->Tbl_Hoofd_Diversen->append();
  EXPECT_EQ(screen.tableState["StatusBar_Hoofd_Diversen"], "Invoegen");
  dm->Tbl_Hoofd_Diversen->cancel();
  dm->Tbl_Vragen->close();
  EXPECT_EQ(screen.tableState["StatusBar_Vragen"], "Niet Actief");
}

}  // namespace
}  // namespace zelvo::test

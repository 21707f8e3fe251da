// The definitive return stamp and the status-bar texts.
#include "mainprogram/engine/rules/definitiveaangifte.h"

#include "tests/engine/rules/rules_fixture.h"

namespace zelvo::test {
namespace {

// Compared as a whole, including the spaces before the line breaks.
const QString Vraag = QStringLiteral(
    "Is dit de definitieve uitdraai ? \nAls u Ja zegt wordt de huidige datum als datum \n"
    "aangifte weggeschreven en een eventueel eerder \nweggeschreven datum aangifte wordt gewist.");

class StampTest : public RulesTest {
protected:
  // Gives the client a number and a partner's name but no partner's number; the partner test
  // depends on that gap.
  void SetUp() override {
    RulesTest::SetUp();
    id = addClient("Aalders", {{"SOFINUMMER", "111222333"}, {"P_NAAM", "Bakker"}});
    // The postponement module's list has a row per person.
    for (const char* person : {"1", "2"})
      database().execute("INSERT INTO UITSTELLIJST (ID, AANGEVER, DATUM, JAAR) VALUES (?, ?, ?, ?)",
                         {id, person, DateTime::fromYmd(2011, 4, 1).value(), "2011"});
    // The indexes into texts() and shown() below count from the stamp's own question.
    dialogs.clear();
  }
  // Reads the stored row rather than the dataset, so a change that was never posted does not show.
  QVariant klant(const char* column) { return stored("Belplichtige", column, "ID = ?", {id}); }
  // The list has one row per client and person, hence the second condition; Uitstel is looked up
  // by client alone.
  QVariant lijst(const char* person) {
    return stored("UITSTELLIJST", "DATUM", "ID = ? AND AANGEVER = ?", {id, QString::fromLatin1(person)});
  }
  QVariant uitstel(const char* column) { return stored("Uitstel", column, "ID = ?", {id}); }

  // Filled in SetUp; the three readers above need it.
  int id = 0;
  // 15-06-2011 10:30 is day 40709 and 10.5 / 24 of a day.
  const double nu = DateTime::fromDateTime(QDateTime(QDate(2011, 6, 15), QTime(10, 30))).value();
};

TEST_F(StampTest, AnsweringNoChangesNothing) {
  // The answer is queued before the call, since the stamp asks its question while it runs.
  dialogs.answer(ui::Button::No);
  StampDefinitiveReturn(*dm, "1");
  EXPECT_EQ(dialogs.texts(), QStringList{Vraag});
  EXPECT_EQ(dialogs.shown()[0].buttons, ui::Button::Yes | ui::Button::No);
  EXPECT_TRUE(klant("DAT_AANGIFTE").isNull());
  EXPECT_EQ(klant("Statuscode").toInt(), 0);
  // The row keeps the first of April that SetUp gave it.
  EXPECT_EQ(lijst("1").toDouble(), DateTime::fromYmd(2011, 4, 1).value());
  EXPECT_EQ(count("Uitstel", id), 0);
}

TEST_F(StampTest, TaxpayerStampWritesRecordListAndANewUitstelRecord) {
  dialogs.answer(ui::Button::Yes);
  StampDefinitiveReturn(*dm, "1");
  EXPECT_EQ(dialogs.texts(), QStringList{Vraag});
  // Date and time together: 40709 + 0.4375 = 40709.4375.
  EXPECT_DOUBLE_EQ(klant("DAT_AANGIFTE").toDouble(), nu);
  EXPECT_EQ(klant("Statuscode").toInt(), 30);
  EXPECT_EQ(klant("Statusnaam").toString(), "Definitief");
  // Stamping person 1 must leave the partner's column empty.
  EXPECT_TRUE(klant("P_DAT_AANGIFTE").isNull());
  EXPECT_EQ(screen.shownDates["AangifteBpl"].value(), nu);
  // Only the taxpayer's row of the list.
  EXPECT_DOUBLE_EQ(lijst("1").toDouble(), nu);
  EXPECT_EQ(lijst("2").toDouble(), DateTime::fromYmd(2011, 4, 1).value());
  EXPECT_EQ(stored("UITSTELLIJST", "JAAR", "ID = ? AND AANGEVER = '1'", {id}).toString(), "2011");
  // The Uitstel record: today's date, the person, 01-01-2011, name and number.
  ASSERT_EQ(count("Uitstel", id), 1);
  // Only the day is stored here, 40709 without the fraction, unlike the client's and the list's
  // date.
  EXPECT_EQ(uitstel("DATUM").toDouble(), DateTime::fromYmd(2011, 6, 15).value());
  EXPECT_EQ(uitstel("AANGEVER").toString(), "1");
  // A date field in this table, so the year 2011 is held as its first day; the list holds it as
  // the text 2011.
  EXPECT_EQ(uitstel("JAAR").toDouble(), DateTime::fromYmd(2011, 1, 1).value());
  EXPECT_EQ(uitstel("CORRESP_NAAM").toString(), "Aalders");
  EXPECT_EQ(uitstel("SOFINUMMER").toString(), "111222333");
}

// There is one Uitstel record per client, not per person. Each stamp reuses it and changes the
// person, name and date, while the number from the first stamp is still there after the partner's.
TEST_F(StampTest, PartnerStampKeepsTheNumberAndASecondStampOverwrites) {
  dialogs.answer(ui::Button::Yes);
  StampDefinitiveReturn(*dm, "1");
  Clock::setFixed(QDateTime(QDate(2011, 7, 1), QTime(9, 0)));
  dialogs.answer(ui::Button::Yes);
  StampDefinitiveReturn(*dm, "2");
  // Sixteen days later at nine o'clock: 40725 + 0.375 = 40725.375.
  const double juli = DateTime::fromDateTime(QDateTime(QDate(2011, 7, 1), QTime(9, 0))).value();
  EXPECT_DOUBLE_EQ(klant("P_DAT_AANGIFTE").toDouble(), juli);
  EXPECT_EQ(klant("P_Statuscode").toInt(), 30);
  EXPECT_DOUBLE_EQ(klant("DAT_AANGIFTE").toDouble(), nu);  // the taxpayer's stays
  EXPECT_DOUBLE_EQ(lijst("2").toDouble(), juli);
  // Guards the reads below, which would otherwise take whichever row came first.
  ASSERT_EQ(count("Uitstel", id), 1);
  EXPECT_EQ(uitstel("AANGEVER").toString(), "2");
  EXPECT_EQ(uitstel("CORRESP_NAAM").toString(), "Bakker");
  EXPECT_EQ(uitstel("SOFINUMMER").toString(), "111222333");
  EXPECT_EQ(uitstel("DATUM").toDouble(), DateTime::fromYmd(2011, 7, 1).value());

  // The taxpayer's return printed again: the later date replaces the first.
  dialogs.answer(ui::Button::Yes);
  // The clock still stands at the first of July, so the taxpayer's date moves from 40709.4375 to
  // 40725.375.
  StampDefinitiveReturn(*dm, "1");
  EXPECT_DOUBLE_EQ(klant("DAT_AANGIFTE").toDouble(), juli);
  EXPECT_EQ(count("Uitstel", id), 1);
  // Three questions were asked and three answers queued; nothing else was shown.
  EXPECT_EQ(dialogs.unexpected(), QStringList());
}

TEST_F(StampTest, ClientBeingEditedIsPostedThenStamped) {
  // Leaves an unposted change in the dataset, which the stamp has to save rather than lose or trip
  // over.
  client().edit();
  field("WOONPLAATS").setAsString("Utrecht");
  dialogs.answer(ui::Button::Yes);
  StampDefinitiveReturn(*dm, "1");
  EXPECT_EQ(client().state(), db::DataSetState::Browse);
  EXPECT_EQ(klant("WOONPLAATS").toString(), "Utrecht");
  EXPECT_DOUBLE_EQ(klant("DAT_AANGIFTE").toDouble(), nu);
  EXPECT_EQ(count("Uitstel", id), 1);
}

TEST_F(StampTest, FailingUitstelWriteLeavesEverythingAsItWas) {
  // Makes the Uitstel write fail after the question has been answered with Yes, to show that the
  // stamp is all or nothing: the client's date and status and the list's row must not survive
  // without the Uitstel record.
  dm->Tbl_UitStel->setReadOnly(true);
  dialogs.answer(ui::Button::Yes);
  EXPECT_THROW(StampDefinitiveReturn(*dm, "1"), Abort);
  // The question comes first, then the warning; the size is asserted because the next lines index
  // the second.
  ASSERT_EQ(dialogs.texts().size(), 2);
  EXPECT_TRUE(dialogs.texts()[1].startsWith("Fout: Edit Uitstel.db\n")) << dialogs.texts()[1].toStdString();
  EXPECT_EQ(dialogs.shown()[1].kind, ui::DialogKind::Warning);
  EXPECT_TRUE(klant("DAT_AANGIFTE").isNull());
  EXPECT_EQ(klant("Statuscode").toInt(), 0);
  EXPECT_EQ(lijst("1").toDouble(), DateTime::fromYmd(2011, 4, 1).value());
  EXPECT_EQ(count("Uitstel", id), 0);
  // The screen's record is the stored one again.
  EXPECT_TRUE(field("DAT_AANGIFTE").isNull());
  EXPECT_EQ(client().state(), db::DataSetState::Browse);
}

// Uses the base fixture, as no stamp is involved. The leading space belongs to the text. Panels 0
// and 3 and persons 0 and 3 give no value at all, which differs from an empty text.
TEST_F(RulesTest, StatusPanelsShowTheCurrentPerson) {
  addClient("Aalders", {{"P_NAAM", "Bakker"}});
  struct Case {
    int person, panel;
    std::optional<QString> text;
  } cases[] = {
      {1, 1, QStringLiteral(" Aalders")}, {1, 2, QStringLiteral(" Bel.plichtige")},
      {2, 1, QStringLiteral(" Bakker")},  {2, 2, QStringLiteral(" Partner")},
      {1, 0, std::nullopt},               {2, 3, std::nullopt},
      {0, 1, std::nullopt},               {3, 2, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(DrawStatusPanel(*dm, c.person, c.panel), c.text) << c.person << "/" << c.panel;

  // The position in the array is the page number.
  const char* bars[] = {"StatusBar_Belpl",          "StatusBar_Partner", "StatusBar_Kinderen",
                        "StatusBar_Hoofd_Diversen", "StatusBar_Vragen",  "StatusBar_Menu"};
  for (int page = 0; page < 6; ++page) {
    screen.page = page;
    RepaintActiveStatusBar(*dm);
    EXPECT_EQ(screen.repainted.last(), QLatin1String(bars[page]));
  }
  // One past the last page with a bar: nothing is repainted, so the count stays at the six from
  // the loop.
  screen.page = 6;
  RepaintActiveStatusBar(*dm);
  EXPECT_EQ(screen.repainted.size(), 6);
}

}  // namespace
}  // namespace zelvo::test

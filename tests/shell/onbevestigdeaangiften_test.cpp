// The start-up warning on definitive returns sent but not confirmed in time,
// or whose sending failed, over a real client table and a fixed clock.
#include <gtest/gtest.h>

#include "mainprogram/shell/schermen/onbevestigdeaangiften.h"
#include "platform/core/appservices.h"
#include "tests/shell/resultaat_fixture.h"

using namespace zelvo;
using namespace zelvo::shell;

namespace {

// Clients with a chosen status and sending moment go into the table, and the tests check which of
// them the warning lists and what its box says. klant adds the client through the base fixture and
// then writes its status columns directly. The list function receives nu as an argument, while the
// box function receives no moment, so the clock is fixed at that same nu and the lines of both can
// be compared.
class Onbevestigd : public zelvo::shell::test::ResultaatFixture {
protected:
  void SetUp() override {
    ResultaatFixture::SetUp();
    Clock::setFixed(nu);
    open();
  }
  void TearDown() override {
    // The clock is global to the test program, so nu is taken off it here before the base fixture
    // is torn down.
    Clock::setFixed(QDateTime());
    ResultaatFixture::TearDown();
  }
  // A client whose person (1 or 2) has the status, sent at the moment given.
  void klant(const QString& naam, int persoon, int status, const QDateTime& verzonden = {}) {
    const int id = addClient(naam);
    const QString p = persoon == 1 ? QString() : QStringLiteral("P_");
    // The date column does not follow the P_ prefix of the other partner columns, so its name is
    // chosen separately.
    const QString veld = persoon == 1 ? QStringLiteral("SortDatumNaarBD") : QStringLiteral("SortPDatumNaarBD");
    // Column names cannot be bound as parameters, so only they are filled in as text and the
    // values are bound in the order of the question marks. Without a valid sending moment the date
    // becomes NULL.
    database().execute(QStringLiteral("UPDATE Belplichtige SET %1Statuscode = ?, %1Statusnaam = ?, %1EIGEN_KLANTNR = ?, "
                                      "%1SOFINUMMER = ?, %1ZOEKNAAM = ?, %2 = ? WHERE ID = ?")
                           .arg(p, veld),
                       {status, QStringLiteral("Status %1").arg(status), QStringLiteral("K%1").arg(id),
                        QStringLiteral("12345678%1").arg(persoon), naam,
                        verzonden.isValid() ? QVariant(DateTime::fromDateTime(verzonden).value()) : QVariant(), id});
  }
  const QDateTime nu{QDate(2012, 3, 10), QTime(12, 0, 0)};
};

}  // namespace

TEST_F(Onbevestigd, SentThreeDaysAgoToTheSecondIsNotYetListed) {
  // The limit is 7 March 12:00:00, and only a moment before it counts as late.
  klant("Precies", 1, 10, nu.addDays(-3));                // exactly three days: not yet
  klant("Eerder", 1, 10, nu.addDays(-3).addSecs(-1));     // a second earlier: listed
  klant("Gisteren", 1, 10, nu.addDays(-1));
  // A failed sending is listed although it has no date.
  klant("Mislukt", 1, 90);
  klant("Bevestigd", 1, 20, nu.addDays(-10));
  klant("PartnerOud", 2, 10, nu.addDays(-5));
  klant("PartnerMislukt", 2, 91);
  const QStringList regels = OnbevestigdeAangiften(*dm, nu);
  // Four of the seven clients remain, taxpayers before partners. The assertion stops the test
  // here, because the lines below index into the list.
  ASSERT_EQ(regels.size(), 4) << regels.join("|").toStdString();
  EXPECT_TRUE(regels[0].startsWith("B  K")) << regels[0].toStdString();
  EXPECT_TRUE(regels[0].endsWith("  123456781  Eerder   [Status 10]")) << regels[0].toStdString();
  EXPECT_TRUE(regels[1].endsWith("  Mislukt   [Status 90]")) << regels[1].toStdString();
  EXPECT_TRUE(regels[2].startsWith("P  K")) << regels[2].toStdString();
  EXPECT_TRUE(regels[2].endsWith("  123456782  PartnerOud   [Status 10]")) << regels[2].toStdString();
  EXPECT_TRUE(regels[3].endsWith("  PartnerMislukt   [Status 91]")) << regels[3].toStdString();

  ToonOnbevestigdeAangiften(*dm);
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_EQ(dialogs.shown()[0].kind, ui::DialogKind::Warning);
  EXPECT_EQ(dialogs.shown()[0].buttons, ui::Button::Ok);
  EXPECT_EQ(dialogs.shown()[0].text,
            "Er zijn 1 of meer Definitieve aangiften IB die al wel Verstuurd zijn maar nog niet Bevestigd.\n"
            "De Belastingdienst heeft maximaal 3 werkdagen nodig om een retourbericht te sturen.\n"
            "Hieronder volgen de aangiften (max. 25) waarvoor die periode inmiddels voorbij is.\n"
            "Wij adviseren u om deze aangiften opnieuw in te sturen.\n"
            "(B = Belastingplichtige, P = Partner)\n\n" +
                regels.join('\n') + '\n');
}

TEST_F(Onbevestigd, AtMost25LinesAndNoBoxWithoutAny) {
  ToonOnbevestigdeAangiften(*dm);
  EXPECT_TRUE(dialogs.shown().isEmpty());
  // The 30 failed taxpayers use up the limit of 25 on their own, so the partner added after them
  // no longer fits.
  for (int i = 0; i < 30; ++i) klant(QStringLiteral("Klant%1").arg(i), 1, 90);
  klant("Partner", 2, 90);
  const QStringList regels = OnbevestigdeAangiften(*dm, nu);
  EXPECT_EQ(regels.size(), 25);
  for (const QString& r : regels) EXPECT_TRUE(r.startsWith("B  ")) << r.toStdString();
}

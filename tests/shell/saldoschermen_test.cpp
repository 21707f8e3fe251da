// The balance and credit screens over a real data module: an employee whose
// figures are worked by hand (wage 30,000, interest 500, wage tax 7,200 and
// pension tax 330 withheld), the partner panels' rule per screen, the
// computed rows and the keys that close them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

#include "mainprogram/shell/schermen/saldoschermen.h"
#include "tests/shell/resultaat_fixture.h"

using namespace zelvo;
using namespace zelvo::shell;

namespace {

// Builds the four result screens over a data module with hand-worked figures and compares the
// texts they show. The fixture's werknemer opens the database, adds a client and posts the
// amounts; a Maker function then builds a screen from that module, and bedragTekst reads one cell,
// with 1 as its last argument for the taxpayer and 2 for the partner. The records must be posted
// and refreshed before a screen is made, since the computed amounts come from them. The last test
// needs no database and calls the calculation and note functions directly.
class SaldoSchermen : public zelvo::shell::test::ResultaatFixture {
protected:
  // sendEvent delivers the key before it returns, so visibility can be read at once. Showing the
  // screen first lets the same screen be tried with several keys in turn, even after one has
  // closed it.
  static bool sluitMet(SaldoScherm& s, int key) {
    s.show();
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&s, &e);
    return !s.isVisible();
  }
};

using Maker = std::unique_ptr<SaldoScherm> (*)(TDataModule1&, QWidget*);

}  // namespace

TEST_F(SaldoSchermen, EachScreenShowsTheCalculationsFigures) {
  werknemer();
  QWidget hoofd;
  // Set before the screens are made, because they are expected to take over this geometry.
  hoofd.setGeometry(40, 50, 800, 600);

  auto kortingen = MaakKortingen(*dm, &hoofd);
  kortingen->show();
  EXPECT_EQ(kortingen->windowTitle(), "Overzicht heffingskortingen");
  EXPECT_EQ(kortingen->geometry(), hoofd.geometry());
  EXPECT_EQ(kortingen->caption(0, 0)->text(), "Algemene heffingskorting    ");
  EXPECT_EQ(kortingen->bedragTekst(0, 0, 1), "1.987");
  // 1,987 + 1,574 = 3,561, the credits total that the balance screen shows below.
  EXPECT_EQ(kortingen->bedragTekst(0, 1, 1), "1.574");
  EXPECT_EQ(kortingen->bedragTekst(0, 8, 1), "0");  // no senior credit
  EXPECT_TRUE(kortingen->findChild<QPlainTextEdit*>("Memo1")->toPlainText().isEmpty());  // slots 8 and 9 are 0

  auto saldo = MaakSaldo(*dm, &hoofd);
  saldo->show();
  EXPECT_EQ(saldo->windowTitle(), "Saldo");
  EXPECT_EQ(saldo->bedragTekst(0, 0, 1), "11.126");  // 1,626 + 9,500
  EXPECT_EQ(saldo->bedragTekst(0, 1, 1), "3.561");
  EXPECT_EQ(saldo->bedragTekst(0, 2, 1), "7.565");   // 11,126 - 3,561
  EXPECT_EQ(saldo->bedragTekst(0, 3, 1), "0");       // 7,565 - 7,565
  EXPECT_EQ(saldo->bedragTekst(0, 4, 1), "7.565");

  auto eind1 = MaakEindsaldo1(*dm, &hoofd);
  eind1->show();
  EXPECT_EQ(eind1->windowTitle(), "Eindsaldo I");
  // 7,200 wage tax + 330 pension tax = 7,530, which leaves 7,565 - 7,530 = 35 on the next row.
  EXPECT_EQ(eind1->bedragTekst(0, 3, 1), "7.530");  // withheld
  EXPECT_EQ(eind1->bedragTekst(0, 4, 1), "35");
  EXPECT_EQ(eind1->bedragTekst(1, 8, 1), "35");     // X = 35, end total 0
  EXPECT_EQ(eind1->bedragTekst(1, 9, 1), "0");
  EXPECT_EQ(eind1->caption(1, 6)->toolTip(), "Af: Bronbelasting buitenland");
  // It keeps its place on the main window's corner.
  eind1->move(300, 300);
  EXPECT_EQ(eind1->pos(), hoofd.pos());

  auto eind2 = MaakEindsaldo2(*dm, &hoofd);
  eind2->show();
  EXPECT_EQ(eind2->windowTitle(), "Eindsaldo II");
  EXPECT_EQ(eind2->bedragTekst(0, 1, 1), "7.565");  // 7,565 - end total 0
  EXPECT_EQ(eind2->bedragTekst(0, 5, 1), "0");
  EXPECT_EQ(eind2->bedragTekst(0, 8, 1), "0");
  // Reading the fields for all four screens must not have raised a message.
  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join("|").toStdString();
}

TEST_F(SaldoSchermen, AmountsWithCentsAreRoundedToWholeEuros) {
  werknemer();
  // Wage tax with cents; the revision interest as stored, with cents.
  dm->Tbl_B_TotArbeid->edit();
  // Raw values count ten-thousandths of a euro, so 80005200 is 8,000.52. With the 330 pension tax,
  // 8,330.52 is withheld against a balance of 7,565, which makes the end total negative.
  dm->Tbl_B_TotArbeid->fieldByName("LOON_HEFFING").setAsCurrency(Currency::fromRaw(80005200));  // 8.000,52: a refund
  dm->Tbl_B_TotArbeid->post();
  dm->Tbl_Vragen->edit();
  dm->Tbl_Vragen->fieldByName("RevisieRente_BPL").setAsCurrency(Currency::fromRaw(185200));      // 18,52
  dm->Tbl_Vragen->fieldByName("RevisieRente_PAR").setAsCurrency(Currency::fromRaw(12345600));    // 1.234,56
  dm->Tbl_Vragen->post();
  // The computed fields read next depend on the records just posted, so the totals are fetched
  // again first.
  dm->Tbl_B_EindTotalen->refresh();
  const Currency saldo = dm->Tbl_B_EindTotalen->fieldByName("CALC_SALDOEIND_BPL").asCurrency();
  const Currency eind = dm->Tbl_B_EindTotalen->fieldByName("CALC_EINDTOTAAL_BPL").asCurrency();
  // Without cents in the difference the rounding checks below would prove nothing.
  ASSERT_NE((saldo - eind).raw() % 10000, 0) << "the withheld taxes carry cents";

  auto eind2 = MaakEindsaldo2(*dm, nullptr);
  eind2->show();
  EXPECT_EQ(eind2->bedragTekst(0, 1, 1), AfgerondeEurosTekst(saldo - eind));
  EXPECT_EQ(eind2->bedragTekst(0, 1, 1), "8.331");  // 8.000,52 + 330
  EXPECT_EQ(eind2->bedragTekst(0, 7, 1), "19");
  EXPECT_EQ(eind2->bedragTekst(0, 7, 2), "1.235");

  // Halves go up and anything less goes down: raw 5000 is 0.50 and gives 1, while 4999 gives 0.
  // Negative amounts round by size, so -18.52 becomes -19.
  struct Geval {
    qint64 raw;
    const char* tekst;
  } gevallen[] = {{185200, "19"}, {184900, "18"}, {12345600, "1.235"}, {5000, "1"}, {4999, "0"},
                  {-185200, "-19"}, {0, "0"}, {10000000000, "1.000.000"}};
  for (const Geval& g : gevallen) EXPECT_EQ(AfgerondeEurosTekst(Currency::fromRaw(g.raw)), g.tekst) << g.raw;
}

TEST_F(SaldoSchermen, PartnerPanelsPerScreenAndClosingKeys) {
  struct Case {
    const char* fiscaalPartner;
    // The credits screen shows the partner only on "J"; the other three hide the partner only on
    // "N", so an empty answer separates them.
    bool kortingen, overige;
  } cases[] = {{"N", false, false}, {"", false, true}, {"J", true, true}};
  const Maker makers[] = {MaakKortingen, MaakSaldo, MaakEindsaldo1, MaakEindsaldo2};
  for (const Case& c : cases) {
    werknemer(c.fiscaalPartner);
    for (Maker maak : makers) {
      auto s = maak(*dm, nullptr);
      const bool verwacht = maak == MaakKortingen ? c.kortingen : c.overige;
      // The rule is known before the window is shown, but isVisible() on a panel is true only once
      // its window is, hence the show() in between.
      EXPECT_EQ(s->partnerZichtbaar(), verwacht) << s->objectName().toStdString() << " '" << c.fiscaalPartner << "'";
      s->show();
      EXPECT_EQ(s->paneel(0, 2)->isVisible(), verwacht) << s->objectName().toStdString();
      EXPECT_TRUE(s->paneel(0, 1)->isVisible());
    }
  }
  for (Maker maak : makers) {
    auto s = maak(*dm, nullptr);
    EXPECT_FALSE(sluitMet(*s, Qt::Key_A)) << s->objectName().toStdString();
    EXPECT_TRUE(sluitMet(*s, Qt::Key_Escape)) << s->objectName().toStdString();
    EXPECT_TRUE(sluitMet(*s, Qt::Key_F12)) << s->objectName().toStdString();
  }
}

// Amounts come off the first argument except the eighth, which is added. The result is X less the
// last argument, held at zero: 830 - 800 = 30, but 830 - 831 gives 0 and not -1.
TEST(SaldoRegels, NihilaanslagAndTheCreditNote) {
  // X = 1,000 - 100 - 0 - 0 - 50 - 0 - 25 + 10 - 5 = 830.
  EXPECT_EQ(NihilaanslagCorrectie(1000, 100, 0, 0, 50, 0, 25, 10, 5, 800), 30);
  EXPECT_EQ(NihilaanslagCorrectie(1000, 100, 0, 0, 50, 0, 25, 10, 5, 831), 0);  // X below the end total
  // With both amounts zero even the heading is left out.
  EXPECT_EQ(KortingenNotitie(Currency(), Currency()), "");
  const QString kop =
      "Bij de berekening van\nhet saldo dient het totaal\nvan de heffingskortingen\nverminderd te worden met\n"
      "(een gedeelte van) het IB deel\nuit de heffingskortingen, t.w.:\n";
  EXPECT_EQ(KortingenNotitie(Currency(200), Currency()), kop + "Bel.plichtige: 200");
  // Raw 615000 is 61.50: the note keeps the decimals, drops the trailing zero and leaves out the
  // person whose amount is zero.
  EXPECT_EQ(KortingenNotitie(Currency(), Currency::fromRaw(615000)), kop + "Partner: 61,5");
  EXPECT_EQ(KortingenNotitie(Currency(1), Currency(2)), kop + "Bel.plichtige: 1\nPartner: 2");
}

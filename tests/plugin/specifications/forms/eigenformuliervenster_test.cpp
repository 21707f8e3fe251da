// The dialogs of the dedicated forms offscreen: Enter walks the edits the
// user can enter, an input error blocks Opslaan, rows hide and show as the
// form says, the buttons and the window close the form.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "dialoogstap.h"
#include "plugin/specifications/forms/specificatiebepverliesverroverdrachtsjaar.h"
#include "plugin/specifications/forms/specificatiebtw.h"
#include "plugin/specifications/forms/specificatiefor.h"
#include "plugin/specifications/forms/specificatiegebouwen.h"
#include "plugin/specifications/forms/specificatiehoudsteractiviteiten.h"
#include "plugin/specifications/forms/specificatiemaxverlies.h"
#include "plugin/specifications/forms/specificatieonderneminggestaakt.h"
#include "plugin/specifications/forms/specificatiestakingsresultaat.h"
#include "plugin/specifications/forms/widgets/specificatievenstertoner.h"
#include "plugin/specifications/widgets/oltradateedit.h"

using namespace zelvo;
using namespace zelvo::oltra;
using specifications::TOltraCalcEdit;

namespace {

// The key goes straight to the given widget, even when it does not have the focus. That is why the
// tests check the focus separately after an Enter.
void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

}  // namespace

TEST(EigenDialoog, EnterSkipsTheDerivedEditsAndTheErrorBlocksOpslaanUntilTheWindowCloses) {
  TSpecificatieVensterToner toner;
  TSpecificatieFOR f(&toner);
  f.SetGrondslagToelichting("8a + saldo 9a; nog niet allebei ingevuld.");
  // The callback runs while ToonModaal holds the dialog open, so it has to be in place before that
  // call. The count afterwards proves that the checks inside have run at all.
  EigenVenster v([&](TfrmSpecificatieBasis& d) {
    EXPECT_EQ(d.windowTitle(), "Fiscale Oudedags Reserve (FOR)");
    EXPECT_EQ(kind<QLabel>(d, "lblRekenhulp")->text(), "REKENHULP");
    EXPECT_EQ(kind<QLabel>(d, "StatusBar1Paneel")->text(),
              "<TAB> of <ENTER> volgende vraag | <SHIFT-TAB> vorige vraag | <ALT-OMLAAG> rekenmachine");
    EXPECT_EQ(kind<QLabel>(d, "lblWinstUitAangifte")->text(),
              "In deze aangifte: 8a + saldo 9a; nog niet allebei ingevuld.");
    QWidget* pnl = kind(d, "pnlFOR");
    EXPECT_EQ(kind(*pnl, "edtBeginstand")->x(), 394);
    EXPECT_TRUE(kind(d, "edtBeginstand")->hasFocus());
    typ(kind(d, "edtBeginstand"), "20000");
    enter(kind(d, "edtBeginstand"));
    EXPECT_TRUE(kind(d, "edtFORwinst")->hasFocus());
    QTest::keyClicks(kind(d, "edtFORwinst"), "50000");
    // The proposal follows the keystrokes: the label already shows 12% of 50000 before Enter
    // leaves the edit.
    EXPECT_EQ(kind<QLabel>(d, "lblJaardotatie")->text(), "Jaardotatie (voorstel: 6000 euro)");
    enter(kind(d, "edtFORwinst"));
    QTest::keyClicks(kind(d, "edtJaardotatie"), "7000");
    enter(kind(d, "edtJaardotatie"));
    enter(kind(d, "edtExtraToevoegingen"));  // over the switched-off total of the additions
    EXPECT_TRUE(kind(d, "edtOmzettingLijfrente")->hasFocus());
    enter(kind(d, "edtOmzettingLijfrente"));
    enter(kind(d, "edtVerplichteAfname"));  // the rest is derived: the focus stays
    EXPECT_TRUE(kind(d, "edtVerplichteAfname")->hasFocus());
    // The end is 20000 + 7000 = 27000. It is computed although the contribution is 1000 above the
    // proposal: the error blocks saving, not the sums.
    EXPECT_EQ(kind<TOltraCalcEdit>(d, "edtEindstand")->Value(), 27000);
    EXPECT_FALSE(kind<TOltraCalcEdit>(d, "edtEindstand")->Enabled());
    auto* fout = kind<QLabel>(d, "lblInvoerfout");
    EXPECT_TRUE(fout->isVisible());
    EXPECT_EQ(fout->text(), "De maximale mutatie dit jaar is 6000  (excl. inhaaldotaties)");
    QWidget* opslaan = kind(d, "btnOpslaan");
    EXPECT_FALSE(opslaan->isEnabled());
    // Neither a click on the disabled button nor Escape may close the dialog. Only closing the
    // window itself gets past the error, and that keeps the entries.
    QTest::mouseClick(opslaan, Qt::LeftButton);
    QTest::keyClick(kind(d, "edtVerplichteAfname"), Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    d.close();
    EXPECT_FALSE(d.isVisible());
  });
  f.ToonModaal();
  EXPECT_EQ(v.getoond, 1);
  EXPECT_FALSE(f.Geannuleerd());  // closing the window saves
  EXPECT_TRUE(f.SaveToXml().startsWith("<BEGINSTAND>20000</BEGINSTAND><JAARDOTATIE>7000</JAARDOTATIE>"));
}

TEST(EigenDialoog, TheCapitalRowsShowOnlyWhileTheTestBalancesAreNegative) {
  using M = TSpecificatieMaxVerliesBijMedegerechtigdheid;
  TSpecificatieVensterToner toner;
  M m(&toner);
  // Last year's add-back is set to 0 here, since the dialog has no entry for it to come from.
  m.SetBijtellingVorigBoekjaar(0);
  EigenVenster v([&](TfrmSpecificatieBasis& d) {
    EXPECT_EQ(d.windowTitle(), "Berekening maximumverliesbepaling bij medegerechtigdheid");
    QWidget* d1 = kind(d, "edtToetsvermogenVorigJaar");
    // With nothing entered the sum of the test balances is 0, and 0 is not negative, so the
    // capital edits start hidden.
    EXPECT_FALSE(d1->isVisible());
    EXPECT_TRUE(kind(d, "lblToetsvermogenVorigJaar")->isVisible());  // the labels stay
    typ(kind(d, "edtToetssaldoVorigeJaren"), "-10000");
    EXPECT_TRUE(d1->isVisible());
    EXPECT_TRUE(kind(d, "edtToetsvermogenDitJaar")->isVisible());
    enter(kind(d, "edtToetssaldoVorigeJaren"));
    enter(kind(d, "edtToetssaldoDitJaar"));
    // The row that appeared during typing must also join the Enter order at once: the focus goes
    // from this year's balance to the capital edit that was hidden before.
    EXPECT_TRUE(d1->hasFocus());
    QTest::keyClicks(d1, "8000");
    // The add-back is the shortfall that remains: -10000 + 8000 = -2000 gives 2000, which is also
    // the form's total after saving.
    EXPECT_EQ(kind<TOltraCalcEdit>(d, "edtBijtellingMaximumverliesbepaling")->Value(), 2000);
    QTest::mouseClick(kind(d, "btnOpslaan"), Qt::LeftButton);
  });
  m.ToonModaal();
  EXPECT_EQ(v.getoond, 1);
  EXPECT_FALSE(m.Geannuleerd());
  EXPECT_EQ(m.Totaal(), 2000);
}

TEST(EigenDialoog, EachFormShowsItsOwnPanelAndAnnulerenCancels) {
  TSpecificatieVensterToner toner;
  // A function per row makes the form only when its turn comes. The forms hold a pointer to the
  // shared toner, which therefore has to outlive them.
  struct Case {
    std::function<std::unique_ptr<TSpecificatieBasis>()> maak;
    QString caption, paneel, status;
  } cases[] = {
      {[&] { return std::make_unique<TSpecificatieBTW2>(&toner); }, "Specificatie omzetbelasting", "pnlBTW2",
       "<TAB> volgende vraag | <SHIFT-TAB> vorige vraag | <ALT-OMLAAG> rekenmachine"},
      {[&] { return std::make_unique<TSpecificatieStakingsresultaat>(&toner); },
       "Specificatie samenstelling stakingsresultaat", "pnlStakingsresultaat",
       "<TAB> volgende vraag | <SHIFT-TAB> vorige vraag"},
      {[&] { return std::make_unique<TSpecificatieFOR>(&toner); }, "Fiscale Oudedags Reserve (FOR)", "pnlFOR",
       "<TAB> of <ENTER> volgende vraag | <SHIFT-TAB> vorige vraag | <ALT-OMLAAG> rekenmachine"},
  };
  for (const Case& c : cases) {
    std::unique_ptr<TSpecificatieBasis> f = c.maak();
    EigenVenster v([&](TfrmSpecificatieBasis& d) {
      EXPECT_EQ(d.windowTitle(), c.caption);
      EXPECT_TRUE(d.findChild<QWidget*>(c.paneel)) << c.paneel.toStdString();
      EXPECT_EQ(kind<QLabel>(d, "StatusBar1Paneel")->text(), c.status);
      TOltraCalcEdit* eerste = EersteInvoer(d);
      // ASSERT leaves only this callback and not the whole test; it keeps the lines below from
      // using a null pointer.
      ASSERT_TRUE(eerste);
      EXPECT_TRUE(eerste->hasFocus());
      // Something is typed first, so that Annuleren has an entry to leave behind and not just an
      // untouched form.
      QTest::keyClicks(eerste, "5");
      QTest::mouseClick(kind(d, "btnAnnuleren"), Qt::LeftButton);
      EXPECT_FALSE(d.isVisible());
    });
    f->ToonModaal();
    EXPECT_EQ(v.getoond, 1) << c.paneel.toStdString();
    EXPECT_TRUE(f->Geannuleerd()) << c.paneel.toStdString();
  }
}

TEST(EigenDialoog, AYesNoPairCanShowNeitherAndOpslaanWaitsForBothAnswers) {
  using H = TSpecificatieHoudsteractiviteiten;
  TSpecificatieVensterToner toner;
  H h(&toner);
  // The first answer has a tag pair without a value, the second says Ja. The first pair must then
  // show neither button as chosen, and not fall back to Nee.
  h.LoadFromXml(
      "<FIN_DIENSTEN_ZONDER_AANWEZIGHEID_IN_NL></FIN_DIENSTEN_ZONDER_AANWEZIGHEID_IN_NL>"
      "<FIN_DIENSTEN_ZONDER_RISICO>Ja</FIN_DIENSTEN_ZONDER_RISICO><OPBRENGST_HOUDSTER>0</OPBRENGST_HOUDSTER>"
      "<OPBRENGST_LICENTIE>1000</OPBRENGST_LICENTIE><OPBRENGST_FINANCIERING>0</OPBRENGST_FINANCIERING>"
      "<OPBRENGST_OVERIGE>0</OPBRENGST_OVERIGE><KOSTEN_HOUDSTER>0</KOSTEN_HOUDSTER><KOSTEN_LICENTIE>0</KOSTEN_LICENTIE>"
      "<KOSTEN_FINANCIERING>0</KOSTEN_FINANCIERING><KOSTEN_OVERIGE>0</KOSTEN_OVERIGE>");
  EigenVenster v([&](TfrmSpecificatieBasis& d) {
    EXPECT_EQ(d.windowTitle(), "Activiteiten");
    auto* nee = kind<QRadioButton>(d, "radFinDienstenZonderAanwezigheidInNL_Nee");
    auto* ja = kind<QRadioButton>(d, "radFinDienstenZonderAanwezigheidInNL_Ja");
    EXPECT_FALSE(nee->isChecked());
    EXPECT_FALSE(ja->isChecked());
    EXPECT_TRUE(kind<QRadioButton>(d, "radFinDienstenZonderRisico_Ja")->isChecked());
    EXPECT_LT(nee->x(), ja->x());  // "Nee" first
    // One open answer is enough to block saving, even though the other question is answered and
    // the amounts can be read.
    EXPECT_EQ(kind<QLabel>(d, "lblInvoerfout")->text(), "Kies Ja of Nee");
    EXPECT_FALSE(kind(d, "btnOpslaan")->isEnabled());
    typ(kind(d, "edtKostKol2"), "1500");
    // The balance of the column is income minus costs, 1000 - 1500 = -500. The other columns are
    // 0, so this is the form's total as well.
    EXPECT_EQ(kind<TOltraCalcEdit>(d, "edtAftrKol2")->Value(), -500);
    enter(kind(d, "edtKostKol2"));
    EXPECT_TRUE(kind(d, "edtOpbrKol3")->hasFocus());  // over the balance, to the next column
    // The click lands near the left edge, on the button's circle. A radio button reacts only on
    // its circle and text, so the middle of a wide one could miss.
    QTest::mouseClick(nee, Qt::LeftButton, {}, QPoint(4, nee->height() / 2));
    EXPECT_TRUE(nee->isChecked());
    EXPECT_FALSE(kind(d, "lblInvoerfout")->isVisible());
    QTest::mouseClick(kind(d, "btnOpslaan"), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
  });
  h.ToonModaal();
  EXPECT_EQ(v.getoond, 1);
  EXPECT_FALSE(h.Geannuleerd());
  // The chosen button must have reached the form itself, as the dialog is already closed here.
  EXPECT_EQ(h.JaNee(H::FinDienstenZonderAanwezigheidInNL), TJaNee::Nee);
  EXPECT_EQ(h.Totaal(), -500);
}

TEST(EigenDialoog, TheCeasedBusinessStartsAtItsDateWithEveryAnswerNee) {
  using G = TSpecificatieOndernemingGestaakt;
  TSpecificatieVensterToner toner;
  G g(&toner);
  EigenVenster v([&](TfrmSpecificatieBasis& d) {
    auto* datum = kind<specifications::TOltraDateEdit>(d, "edtStakingsdatum");
    EXPECT_TRUE(datum->hasFocus());
    EXPECT_EQ(datum->Date(), 2.0);
    // The names of the pairs are part of the widget names: "rad", the pair, then "Nee" or "Ja".
    // Renaming a question in the form breaks these lookups.
    for (const char* paar : {"IsOvergedragen", "NaarPrive", "IsIngebrachtInBVofNV", "IsGeruisloosIngebrachtInBVofNV",
                             "IsOvergedragenAanWerknemer", "IsDoorgeschoven"})
      EXPECT_TRUE(kind<QRadioButton>(d, QStringLiteral("rad%1Nee").arg(paar))->isChecked()) << paar;
    EXPECT_TRUE(kind(d, "pnlIsGeruisloosIngebrachtInBVofNVJa"));
    auto* ja = kind<QRadioButton>(d, "radNaarPriveJa");
    QTest::mouseClick(ja, Qt::LeftButton, {}, QPoint(4, ja->height() / 2));
    // The two buttons of a pair exclude each other, so choosing Ja has to release Nee.
    EXPECT_FALSE(kind<QRadioButton>(d, "radNaarPriveNee")->isChecked());
    // The date typed last is taken by Opslaan, though the caret is still in it.
    datum->setFocus(Qt::TabFocusReason);
    // The date is typed as bare digits in the order day, month, year, so 15031999 is read as 15
    // March 1999.
    QTest::keyClicks(datum, "15031999");
    QTest::mouseClick(kind(d, "btnOpslaan"), Qt::LeftButton);
  });
  g.ToonModaal();
  EXPECT_EQ(v.getoond, 1);
  EXPECT_EQ(g.Stakingsdatum(), DateTime::fromYmd(1999, 3, 15));
  EXPECT_EQ(g.JaNee(G::NaarPrive), TJaNee::Ja);
}

TEST(EigenDialoog, TheTickBoxSwitchesTheProfitBeforeOnAndOff) {
  using Vl = TSpecificatieBepVerliesverrOverdrachtsjaar;
  TSpecificatieVensterToner toner;
  Vl f(&toner);
  // The subtotal of -3000 comes from outside. The form divides it into a part before and a part
  // after the change, which together always make up this amount.
  f.SetTussentelling(-3000);
  f.LoadFromXml("");
  EigenVenster v([&](TfrmSpecificatieBasis& d) {
    auto* voor = kind<TOltraCalcEdit>(d, "edtWinstVoorTijdstipBelangenwijz");
    auto* vink = kind<QCheckBox>(d, "cbxBeperkVerliesverrOverdrachtsjaar");
    // While the box is not ticked there is nothing to divide: the profit before cannot be entered
    // and the focus starts on the box.
    EXPECT_FALSE(voor->Enabled());
    EXPECT_TRUE(vink->hasFocus());
    EXPECT_EQ(kind<TOltraCalcEdit>(d, "edtTotaal")->Value(), -3000);
    QTest::mouseClick(vink, Qt::LeftButton, {}, QPoint(4, vink->height() / 2));
    EXPECT_TRUE(voor->Enabled());
    typ(voor, "2000");
    // The profit after is what remains of the subtotal, -3000 - 2000 = -5000, and that loss is
    // eliminated as a positive 5000.
    EXPECT_EQ(kind<TOltraCalcEdit>(d, "edtWinstNaTijdstipBelangenwijz")->Value(), -5000);
    EXPECT_EQ(kind<TOltraCalcEdit>(d, "edtEliminatieVerliesBoekjaar")->Value(), 5000);
    QTest::mouseClick(vink, Qt::LeftButton, {}, QPoint(4, vink->height() / 2));
    EXPECT_FALSE(voor->Enabled());
    // Taking the tick away clears the 2000, it does not just lock the edit. Ticking again
    // therefore starts from 0, and the saved text has 0 before and the full -3000 after.
    EXPECT_EQ(voor->Value(), 0);
    QTest::mouseClick(vink, Qt::LeftButton, {}, QPoint(4, vink->height() / 2));
    EXPECT_TRUE(kind(d, "btnOpslaan")->isEnabled());
    QTest::mouseClick(kind(d, "btnOpslaan"), Qt::LeftButton);
  });
  f.ToonModaal();
  EXPECT_EQ(v.getoond, 1);
  EXPECT_EQ(f.SaveToXml(),
            "<BeperkVerliesverrOverdrachtsjaar>Ja</BeperkVerliesverrOverdrachtsjaar>"
            "<WinstVoorTijdstipBelangenwijz>0</WinstVoorTijdstipBelangenwijz>"
            "<WinstNaTijdstipBelangenwijz>-3000</WinstNaTijdstipBelangenwijz>");
}

TEST(EigenDialoog, TheDepreciationOfBuildingsShowsOneColumnAndNoHint) {
  TSpecificatieVensterToner toner;
  // Both modes go through the same checks. The flag below states what must differ: the book value
  // shows the extra columns, the hint and an input error, the depreciation does not.
  for (TGebouwen modus : {GEB_BOEKWAARDE, GEB_AFSCHRIJVING}) {
    TSpecificatieGebouwen g(&toner, modus);
    const bool boekwaarde = modus == GEB_BOEKWAARDE;
    EigenVenster v([&](TfrmSpecificatieBasis& d) {
      EXPECT_EQ(d.windowTitle(), "Bedrijfsgebouwen incl. ondergrond");
      // The lookup goes through findChild because the edit may be absent: in the depreciation mode
      // A1 and E2 are not made at all, whereas the label of column E exists but is hidden.
      EXPECT_EQ(d.findChild<QWidget*>("A1") != nullptr, boekwaarde);
      EXPECT_EQ(d.findChild<QWidget*>("E2") != nullptr, boekwaarde);
      EXPECT_EQ(kind(d, "lblE")->isVisible(), boekwaarde);
      EXPECT_EQ(kind(d, "lblHulpscherm")->isVisible(), boekwaarde);
      EXPECT_EQ(kind<QLabel>(d, "lblKolom2Kop2")->text(), boekwaarde ? "einde boekjaar" : "Afschrijving");
      EXPECT_EQ(kind(d, "C2")->x(), 410);
      typ(kind(d, "C2"), "100000");
      // An amount in C2 alone is an input error for the book value and blocks Opslaan, but is
      // complete for the depreciation. The total is 100000 in both modes, so the error does not
      // hold back the sum.
      EXPECT_EQ(kind(d, "lblInvoerfout")->isVisible(), boekwaarde);
      EXPECT_EQ(kind(d, "btnOpslaan")->isEnabled(), !boekwaarde);
      EXPECT_EQ(kind<TOltraCalcEdit>(d, "edtTotaal")->Value(), 100000);
      // Annuleren must work in both modes, including the one where the error has just disabled
      // Opslaan.
      QTest::mouseClick(kind(d, "btnAnnuleren"), Qt::LeftButton);
    });
    g.ToonModaal();
    EXPECT_EQ(v.getoond, 1);
    EXPECT_TRUE(g.Geannuleerd());
  }
}

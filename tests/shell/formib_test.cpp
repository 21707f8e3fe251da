// The tax build-up screen over a real data module: a client's figures as the
// calculation holds them, the bracket table, the captions and the partner
// sheet's rule. Figures worked by hand beside each case.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>

#include "mainprogram/shell/common/dbedit.h"
#include "mainprogram/shell/schermen/formib.h"
#include "tests/shell/resultaat_fixture.h"

using namespace zelvo;
using namespace zelvo::shell;

namespace {

// Compares the amounts, rates and captions of the screen with figures worked by hand. Each test
// enters a client through the fixture's data module, opens TFrm_IB on that module and reads the
// result back: the bracket table by row number, the other fields by sheet number and field name.
// The screen is made after the amounts are stored, and a totals table whose figures depend on
// another table is refreshed first.
class IBScherm : public zelvo::shell::test::ResultaatFixture {
protected:
  // Joins the income and the tax of one bracket, so a failure prints both. The row number is not
  // checked and must exist in both columns.
  static QStringList rij(const TFrm_IB::Blad& b, int s) { return {b.inkomen[s]->text(), b.belasting[s]->text()}; }
};

}  // namespace

TEST_F(IBScherm, AnEmployeeWithoutPartner) {
  werknemer();

  QWidget hoofd;
  // An unusual place and size, so the equal geometry below can only have been taken from the
  // parent.
  hoofd.setGeometry(20, 30, 900, 700);
  TFrm_IB scherm(*dm, &hoofd);
  scherm.show();
  EXPECT_EQ(scherm.windowTitle(), "Overzicht opbouw verschuldigde belasting premie");
  EXPECT_EQ(scherm.geometry(), hoofd.geometry());
  EXPECT_FALSE(scherm.partnerZichtbaar());
  EXPECT_EQ(scherm.PageControl1->currentIndex(), 0);

  // Box 1: 30,500. Brackets: 18,628 at 344; 11,872 x 10,8 % = 1.282,18.
  EXPECT_EQ(rij(scherm.BelP, 0), (QStringList{"18.628", "344"}));
  EXPECT_EQ(rij(scherm.BelP, 1), (QStringList{"11.872", "1.282"}));
  EXPECT_EQ(rij(scherm.BelP, 2), (QStringList{"0", "0"}));
  EXPECT_EQ(rij(scherm.BelP, 3), (QStringList{"0", "0"}));
  EXPECT_EQ(scherm.BelP.tarief[1]->text(), "10,80 %");
  EXPECT_EQ(scherm.Partner.tarief[1]->text(), "x %");  // no fiscal partner

  // The fields as the calculation holds them: tax 344 + 1,282 = 1,626,
  // premiums omlaag(30,500 x 31,15 %) = 9,500, together 11,126.
  const struct {
    const char* veld;
    Currency waarde;
  } velden[] = {{"Calc_Tot_IB_Corr_Bpl", 30500}, {"CALC_IB_BPL", 1626},        {"CALC_AOWVERSCHULDIGD_BPL", 9500},
                {"CALC_SUB_IBPVV_BPL", 11126},   {"CALC_IB_PVVEXCL_BPL", 11126}, {"CALC_IB_PVV_SCHERM_BPL", 11126},
                {"CALC_AOWPREMIEINK_BPL", 30500}};
  // Checks the amount in the field and then the text in the edit. The text is compared with the
  // field's own displayText, so this loop does not depend on how an amount is formatted. The null
  // checks are ASSERTs because the lines after them use the pointers.
  for (const auto& v : velden) {
    TDBEdit* e = scherm.veld(1, v.veld);
    ASSERT_NE(e, nullptr) << v.veld;
    ASSERT_NE(e->field(), nullptr) << v.veld;
    EXPECT_EQ(e->field()->asCurrency(), v.waarde) << v.veld;
    EXPECT_EQ(e->text(), e->field()->displayText()) << v.veld;
    EXPECT_TRUE(e->isReadOnly()) << v.veld;
  }
  EXPECT_EQ(scherm.BelP.subtotaal->text(), "Subtotaal box I    ");
  EXPECT_EQ(scherm.BelP.bronbelasting->text(), "af: Te verrekenen buitenlandse bronbelasting Box III, max 0");
  // No Belgian compensation: both pairs of labels hidden.
  for (QLabel* l : {scherm.LabelAlgBelgComp, scherm.LabelAlgBelgCompBedrag, scherm.LabelBijzBelgComp,
                    scherm.LabelBijzBelgCompBedrag})
    EXPECT_FALSE(l->isVisible()) << l->objectName().toStdString();
  EXPECT_TRUE(scherm.grab().toImage().save(zelvo::test::freshDir("look") + "/ib.png"));

  QKeyEvent f12(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
  // sendEvent delivers the key directly and returns after it is handled, so the window needs no
  // focus and its visibility can be tested at once.
  QCoreApplication::sendEvent(&scherm, &f12);
  EXPECT_FALSE(scherm.isVisible());
  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join("|").toStdString();
}

// 31 December 1945 is the last birth date that falls under the older bound, so a shift of one day
// in the rule shows up here.
TEST_F(IBScherm, AFiscalPartnerBornBefore1946GetsTheSheetWithTheOlderBound) {
  open();
  addClient("Jansen", "J");
  dm->Tbl_BelPlichtige->edit();
  dm->Tbl_BelPlichtige->fieldByName("P_GEBOORTEDATUM").setAsDate(DateTime::fromYmd(1945, 12, 31));
  dm->Tbl_BelPlichtige->fieldByName("AANT_MND_GEZ_HH").setAsFloat(12);
  dm->Tbl_BelPlichtige->post();
  bedragen(dm->Tbl_P_EindTotalen, {{"PU", 60000}, {"TAXCREDIT_BOX2", 10}});
  // The partner's amounts were posted to one table, while CALC_TOT_PAR is read from the other; the
  // refresh makes that one calculate again.
  dm->Tbl_B_EindTotalen->refresh();

  TFrm_IB scherm(*dm);
  scherm.show();
  ASSERT_TRUE(scherm.partnerZichtbaar());
  const Currency tot = dm->Tbl_B_EindTotalen->fieldByName("CALC_TOT_PAR").asCurrency();
  // The bracket figures below hold only for this total, so a wrong total stops the test here. Row
  // 1 also shows that tax is cut to whole euros: 14,857 x 10.8 % = 1,604.55 gives 1,604.
  ASSERT_EQ(tot, Currency(60000));
  // 33,485 as the second bound: 14,857 at 1,604; 22,209 at 9,327; 4,306 x 52 % = 2.239,12.
  EXPECT_EQ(rij(scherm.Partner, 1), (QStringList{"14.857", "1.604"}));
  EXPECT_EQ(rij(scherm.Partner, 2), (QStringList{"22.209", "9.327"}));
  // What is left above the lower brackets: 60,000 - 18,628 - 14,857 - 22,209 = 4,306.
  EXPECT_EQ(rij(scherm.Partner, 3), (QStringList{"4.306", "2.239"}));
  EXPECT_EQ(scherm.Partner.tarief[3]->text(), "52,00 %");
  EXPECT_EQ(scherm.Partner.subtotaal->text(), "Subtotaal box I, min. Tax Credit Box 2   ");
  // The credit was stored on the partner's record, so the taxpayer's caption keeps its plain form.
  EXPECT_EQ(scherm.BelP.subtotaal->text(), "Subtotaal box I    ");
  TDBEdit* ib = scherm.veld(2, "CALC_IB_PAR");
  ASSERT_NE(ib, nullptr);
  EXPECT_EQ(ib->dataField(), "CALC_IB_PAR");
  // The partner's source tax comes from the partner's own totals record.
  EXPECT_EQ(scherm.veld(2, "BUIT_TOTBRONBEL")->dataSet(), dm->Tbl_P_EindTotalen);
}

/*
 * Types and clicks through the client dialog for a new client and checks that each edit reaches
 * the model at once. The model gets its context before Toon fills the widgets; a save then runs
 * the checks, and a failed one reports its message and puts the focus on the field concerned. The
 * same dialog is corrected step by step until the save is accepted, so the order of the steps
 * matters.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "klantenomgeving.h"
#include "plugin/clients/klanten/widgets/frmklant.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {
class FrmKlant : public zelvo::test::KlantenOmgeving {};
}  // namespace

TEST_F(FrmKlant, TheDialogMirrorsTheModelAndFocusesWhatTheChecksName) {
  TfrmKlant form;
  form.Model().SetVolgnummerContext(VC_DOCHTER_VAN_FE);
  form.Model().SetOndergeschiktAan("Moeder B.V.");
  form.Toon();
  form.show();
  QApplication::setActiveWindow(&form);
  EXPECT_EQ(form.windowTitle(), "NIEUWE KLANT");
  // An untouched client offers OK; the first change brings up the save button.
  EXPECT_TRUE(form.btnOK->isVisible());
  EXPECT_FALSE(form.btnOpslaan->isVisible());
  EXPECT_FALSE(form.rgpAgrarischeOnderneming->isEnabled());
  EXPECT_FALSE(form.grpRechtsvorm->isEnabled());

  form.edtKlantcode->setFocus();
  QTest::keyClicks(form.edtKlantcode, "K9");
  EXPECT_EQ(form.Model().Klantcode, "K9");
  EXPECT_TRUE(form.btnOpslaan->isVisible());
  QTest::keyClick(form.edtKlantcode, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), form.edtNaam);

  QTest::keyClicks(form.edtFiscNr, "123456782");
  EXPECT_EQ(form.Model().FiscNr, "123456782");
  QTest::keyClicks(form.edtOndernemingVolgnr, "2");
  QTest::mouseClick(form.btnOpslaan, Qt::LeftButton);
  // The number 2 is below the minimum of 3 for this context, so the dialog does not finish.
  EXPECT_EQ(form.result(), 0);
  EXPECT_EQ(dialogs.texts(), QStringList{"Te laag ondernemingsvolgnr; moet minimaal 3 zijn."});
  EXPECT_EQ(QApplication::focusWidget(), form.edtOndernemingVolgnr);

  // Choosing IB switches the legal forms on and the team number off.
  form.aanslagKnoppen[1]->click();
  EXPECT_TRUE(form.grpRechtsvorm->isEnabled());
  EXPECT_FALSE(form.edtTeamNr->isEnabled());
  EXPECT_FALSE(form.grpSpecificatieSamenwerkingsverband->isEnabled());
  // The third legal form is the one that opens the partnership group, from which a choice is then
  // made.
  form.rechtsvormKnoppen[2]->click();
  EXPECT_TRUE(form.grpSpecificatieSamenwerkingsverband->isEnabled());
  form.specificatieKnoppen[0]->click();
  // Backspace removes the 2 typed earlier, so the field reads 3, exactly the minimum, and the save
  // passes.
  QTest::keyClick(form.edtOndernemingVolgnr, Qt::Key_Backspace);
  QTest::keyClicks(form.edtOndernemingVolgnr, "3");
  QTest::mouseClick(form.btnOpslaan, Qt::LeftButton);
  EXPECT_EQ(form.result(), QDialog::Accepted);
}

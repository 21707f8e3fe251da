/*
 * Drives the settings dialog with real key and mouse events over a TInstellingen object that each
 * test owns. The form shows those settings from construction on, keeps edits in its own widgets,
 * and passes them to the object and to VPBCFG11.XML only when the save is accepted. Questions and
 * folder choices are answered by the fixture's scripted dialogs, so an answer has to be queued
 * before the click that needs it.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "klantenomgeving.h"
#include "plugin/clients/instellingen/instellingen.h"
#include "plugin/clients/instellingen/widgets/frminstellingen.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {
class FrmInstellingen : public zelvo::test::KlantenOmgeving {};
}  // namespace

TEST_F(FrmInstellingen, SavingChecksTheBeconNumberAndKeepsTheDialogOpenWhenRefused) {
  // The form works on this object, so its fields tell whether a save went through.
  TInstellingen instellingen;
  instellingen.AdmKtrNaam = "Oud kantoor";
  TfrmInstellingen form(instellingen);
  EXPECT_EQ(form.edtAdmKtrNaam->text(), "Oud kantoor");
  EXPECT_EQ(form.btnOK->text(), "&Opslaan");
  EXPECT_EQ(form.lblKavo01DataDir->text(), "Directory waarin Oltra10 was geinstalleerd:");
  form.show();

  form.edtAdmKtrNaam->setText("Kantoor & Co");
  form.edtBeconNr->setText("12.456");
  QTest::mouseClick(form.btnOK, Qt::LeftButton);
  // 0 is also the value of QDialog::Rejected, so only the visibility check proves that the dialog
  // is still open.
  EXPECT_EQ(form.result(), 0);
  EXPECT_TRUE(form.isVisible());
  // A refused save leaves no trace: the object keeps the old name and no settings file appears.
  EXPECT_EQ(instellingen.AdmKtrNaam, "Oud kantoor");
  EXPECT_FALSE(QFileInfo::exists(map + "VPBCFG11.XML"));
  ASSERT_EQ(dialogs.texts().size(), 1);

  dialogs.answerFolder("/data/oltra10");
  QTest::mouseClick(form.btnKavo01DataDir, Qt::LeftButton);
  EXPECT_EQ(form.edtKavo01DataDir->text(), "/data/oltra10");
  form.edtBeconNr->setText("123456");
  QTest::mouseClick(form.btnOK, Qt::LeftButton);
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(instellingen.AdmKtrNaam, "Kantoor & Co");
  EXPECT_EQ(instellingen.Kavo01DataDir, "/data/oltra10");
  // The ampersand is escaped in the file only; the object above holds it as typed.
  EXPECT_TRUE(lees(map + "VPBCFG11.XML").contains("<ADMKTRNAAM>Kantoor &amp; Co</ADMKTRNAAM>"));
}

TEST_F(FrmInstellingen, EnterWalksTheOfficeFieldsAndOnlyTheOfficeCanBeShown) {
  TInstellingen instellingen;
  TfrmInstellingen form(instellingen);
  form.show();
  // Focus is reported only for the active window, so the form is activated before the first field
  // gets it.
  QApplication::setActiveWindow(&form);
  form.edtAdmKtrNaam->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), form.edtAdmKtrNaam);
  const QLineEdit* keten[] = {form.edtBeconNr, form.edtAdmKtrAdres, form.edtAdmKtrPc, form.edtAdmKtrWpl,
                              form.edtAdmKtrTel, form.edtContactNaam, form.edtContactTel};
  for (const QLineEdit* volgende : keten) {
    // The key goes to whichever field has focus now, so each step builds on the one before and the
    // first wrong link fails.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), volgende);
  }
  // Seven Enters must not have accepted the dialog through its save button.
  EXPECT_EQ(form.result(), 0);

  form.SetAlleenConsulentGegevens(true);
  EXPECT_TRUE(form.AlleenConsulentGegevens());
  EXPECT_FALSE(form.edtKavo01DataDir->isVisible());
  EXPECT_FALSE(form.lblKavo01DataDir->isVisible());
  EXPECT_TRUE(form.edtAdmKtrNaam->isVisible());
  form.SetAlleenConsulentGegevens(false);
  EXPECT_TRUE(form.edtKavo01DataDir->isVisible());
}

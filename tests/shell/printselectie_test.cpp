// The print selection: which boxes enable "&Print", the order and flag of the
// report commands it runs, and the person it prints for.
#include "mainprogram/shell/dialogen/printselectie.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "mainprogram/shell/common/colours.h"
#include "platform/ui/scripteddialogs.h"

namespace zelvo::shell {
namespace {

// Plays the main window for the form. Person switches and reports go into one list, so their order
// relative to each other is checked too.
class RecordingHost : public PrintSelectieHost {
public:
  int CurrentPerson() const override { return person; }
  // The choice is kept, so the form reads the new person back through CurrentPerson.
  void SelectPerson(int p) override {
    person = p;
    calls << QStringLiteral("persoon %1").arg(p);
  }
  // Notes the person current at that moment, as in "Machtiging (1) voor 2", and answers whether
  // the report was sent.
  bool RunReport(const QString& command, int print) override {
    calls << QStringLiteral("%1 (%2) voor %3").arg(command).arg(print).arg(person);
    return !notSent.contains(command);
  }
  int person = 1;
  QStringList notSent;  // reports whose library is missing
  QStringList calls;
};

class PrintselectieTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Turns whatever the scripted dialogs report as unexpected into a failure of the running test.
    dialogs.onUnexpected = [](const QString& what) { ADD_FAILURE() << what.toStdString(); };
    form.setHost(&host);
  }
  // The six visible boxes, in the order in which their reports are run. The KOV box is left out
  // because the form hides it.
  QList<QCheckBox*> zes() const {
    return {form.CheckBoxPrintConsulentRapport, form.CheckBoxPrintAanbiedingsbrief, form.CheckBoxPrintFiscaalRapport,
            form.CheckBoxPrintSpecificaties,   form.CheckBoxPrintDoorzendbrief,    form.CheckBoxPrintMachtiging};
  }

  // The order matters at the end of a test: the form goes before the host it points to, and the
  // scope before the dialogs it refers to.
  ui::ScriptedDialogs dialogs;
  ui::DialogsScope scope{dialogs};
  RecordingHost host;
  TFrm_Printselectie form;
};

TEST_F(PrintselectieTest, PrintIsEnabledExactlyWhenAVisibleBoxIsTicked) {
  form.show();
  EXPECT_EQ(form.windowTitle(), "Print selectie");
  EXPECT_FALSE(form.ButtonPrint->isEnabled());
  EXPECT_FALSE(form.CheckBoxPrintKOVRapport->isVisible());
  // The hidden box takes part in nothing.
  form.CheckBoxPrintKOVRapport->setChecked(true);
  // Setting a box from code does not emit clicked, so the handler is called by hand.
  form.CheckBoxClick();
  EXPECT_FALSE(form.ButtonPrint->isEnabled());
  for (QCheckBox* box : zes()) {
    // A real click runs the handler by itself. Each box is ticked alone and unticked again, so
    // each proves that it can enable the button without the others.
    box->click();
    EXPECT_TRUE(form.ButtonPrint->isEnabled()) << box->objectName().toStdString();
    box->click();
    EXPECT_FALSE(form.ButtonPrint->isEnabled()) << box->objectName().toStdString();
  }
  QTest::mouseClick(form.ButtonAllesSelecteren, Qt::LeftButton);
  for (QCheckBox* box : zes()) EXPECT_TRUE(box->isChecked());
  EXPECT_TRUE(form.ButtonPrint->isEnabled());
}

// The boxes are ticked in a different order from the expected calls, which shows that the form's
// order counts and not the user's.
TEST_F(PrintselectieTest, PrintRunsTheTickedReportsInOrderEveryTime) {
  host.person = 2;
  form.show();
  EXPECT_EQ(form.LabelPersoon->text(), "Partner");
  EXPECT_EQ(fontColour(form.LabelPersoon), windowsColour(kKleurPartner));
  EXPECT_EQ(controlColour(form.PanelPersoon), windowsColour(kKleurPartner));
  form.CheckBoxPrintMachtiging->setChecked(true);
  form.CheckBoxPrintConsulentRapport->setChecked(true);
  form.CheckBoxPrintSpecificaties->setChecked(true);
  // Needed after setChecked: the button would stay disabled and the clicks below would do nothing.
  form.CheckBoxClick();
  for (int run = 0; run < 2; ++run) QTest::mouseClick(form.ButtonPrint, Qt::LeftButton);
  const QStringList eenmaal{"Consulenten rapport (1) voor 2", "Specificaties (1) voor 2", "Machtiging (1) voor 2"};
  EXPECT_EQ(host.calls, eenmaal + eenmaal);
  // One message for each run, not one for each report.
  EXPECT_EQ(dialogs.texts(), QStringList(2, "Rapport(en) verzonden naar printer"));
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(form.CheckBoxPrintSpecificaties->isChecked());
  // No wait cursor may be left behind after printing.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A report that is not sent does not stop the ones after it: all six are tried, and one success
// among them is enough for the message.
TEST_F(PrintselectieTest, SuccessIsSaidOnlyWhenAReportWasSent) {
  form.show();
  form.AllesSelecterenClick();
  host.notSent = form.GekozenRapporten();
  QTest::mouseClick(form.ButtonPrint, Qt::LeftButton);
  EXPECT_EQ(host.calls.size(), 6);
  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join("|").toStdString();

  host.notSent.removeAll("Fiscaal rapport");
  QTest::mouseClick(form.ButtonPrint, Qt::LeftButton);
  EXPECT_EQ(dialogs.texts(), QStringList{"Rapport(en) verzonden naar printer"});
}

TEST_F(PrintselectieTest, PersonButtonsSwitchTheMainWindowsPerson) {
  form.show();
  EXPECT_EQ(form.LabelPersoon->text(), "Belastingplichtige");
  EXPECT_EQ(fontColour(form.LabelPersoon), windowsColour(kKleurBelastingplichtige));
  QTest::mouseClick(form.PartnerSpeedButton, Qt::LeftButton);
  EXPECT_EQ(form.LabelPersoon->text(), "Partner");
  EXPECT_EQ(form.Persoon(), 2);
  QTest::mouseClick(form.BelPlichtigeSpeedButton, Qt::LeftButton);
  EXPECT_EQ(form.LabelPersoon->text(), "Belastingplichtige");
  EXPECT_EQ(controlColour(form.PanelPersoon), windowsColour(kKleurBelastingplichtige));
  // Each button passes its choice to the host exactly once.
  EXPECT_EQ(host.calls, (QStringList{"persoon 2", "persoon 1"}));
  EXPECT_EQ(form.BelPlichtigeSpeedButton->toolTip(), "Klik hier om te zoeken op belastingplichtige");
  EXPECT_EQ(form.PartnerSpeedButton->toolTip(), "Klik hier om te zoeken op partner");
}

// Closing only hides the form, so the same one is shown again for the second key.
TEST_F(PrintselectieTest, EscapeAndF12Close) {
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_F12}) {
    form.show();
    // Waits until the window is really on screen before it is activated and gets the key.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    QTest::keyClick(&form, key);
    EXPECT_FALSE(form.isVisible()) << key;
  }
}

}  // namespace
}  // namespace zelvo::shell

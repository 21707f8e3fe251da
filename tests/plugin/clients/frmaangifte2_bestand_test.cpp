// The return form's save button offscreen: the file written and the errors
// shown in the message list; a refused save told, the form still changed.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "klantenomgeving.h"
#include "plugin/clients/aangifte/aangiftecontrole.h"
#include "plugin/clients/aangifte/widgets/aangiftegrid.h"
#include "plugin/clients/aangifte/widgets/frmaangifte2.h"
#include "plugin/questions/model/antwoordcontrol.h"
#include "plugin/questions/model/vraag.h"

using namespace zelvo::oltra;

namespace {

struct StillePiep : IPiep {
  void Piep() override {}
};

class FrmAangifte2Bestand : public zelvo::test::KlantenOmgeving {};

}  // namespace

TEST_F(FrmAangifte2Bestand, SaveButtonWritesTheFileAndShowsTheErrorsOrTellsWhyNot) {
  StillePiep piep;
  TfrmAangifte2 f(TAangifteVariant::VPB_1Balans, &piep);
  f.InitialiseerVragen();
  f.Leegmaken();
  TAangifteModel& m = f.Model();
  m.Klant().Naam = "Voorbeeld BV";
  m.Klant().Aanslagtype = atVPB;
  m.AangifteBestandsnaam = map + "aangifte.xml";
  ASSERT_TRUE(f.LaadKlantGegevens());
  EXPECT_TRUE(f.windowTitle().startsWith("OLTRA11 - Aangifte "));
  auto* opslaan = f.findChild<QPushButton*>("btnOpslaan");
  ASSERT_TRUE(m.Gewijzigd());
  ASSERT_TRUE(opslaan->isEnabled());

  // In multi-user work without the lock: refused, told, still changed.
  m.SlotVereist = true;
  dialogs.answer(zelvo::ui::Button::Ok);
  opslaan->click();
  EXPECT_TRUE(dialogs.texts().value(0).startsWith("Het aangiftebestand (" + m.AangifteBestandsnaam));
  EXPECT_TRUE(m.Gewijzigd());
  EXPECT_FALSE(QFile::exists(m.AangifteBestandsnaam));

  // Written: the errors in the message list (the front sheet's agreement is
  // not given), the form unchanged, Sluiten in Opslaan's place.
  m.SlotVereist = false;
  opslaan->click();
  EXPECT_TRUE(lees(m.AangifteBestandsnaam).startsWith("<HARVELIN_OLTRA>\r\n<VERSIE>17</VERSIE>\r\n<STATUS>\r\nFouten aanwezig"));
  ASSERT_EQ(dialogs.texts().size(), 2);
  EXPECT_TRUE(dialogs.texts()[1].startsWith(InvoerfoutenKoptekst + "\n"));
  EXPECT_TRUE(dialogs.texts()[1].contains("Op het voorblad heeft u nog niet aangegeven of de eventueel opgelegde VA juist is."));
  EXPECT_FALSE(m.Gewijzigd());
  EXPECT_FALSE(opslaan->isVisibleTo(&f));
  EXPECT_TRUE(f.findChild<QPushButton*>("btnOK")->isVisibleTo(&f));
}

TEST_F(FrmAangifte2Bestand, ACellItsRuleRefusesKeepsTheFormOpenAndWritesNothing) {
  StillePiep piep;
  TfrmAangifte2 f(TAangifteVariant::VPB_1Balans, &piep);
  f.InitialiseerVragen();
  f.Leegmaken();
  TAangifteModel& m = f.Model();
  m.Klant().Aanslagtype = atVPB;
  m.AangifteBestandsnaam = map + "aangifte.xml";
  ASSERT_TRUE(f.LaadKlantGegevens());
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  auto* grid = f.findChild<TAangifteGrid*>("grdS1D");
  ASSERT_NE(grid, nullptr);
  grid->setCurrentCell(0, 2);
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_F2);
  ASSERT_NE(grid->Editor(), nullptr);
  QTest::keyClicks(grid->Editor(), "449");
  dialogs.answer(zelvo::ui::Button::Ok);
  f.findChild<QPushButton*>("btnOpslaan")->click();
  EXPECT_EQ(dialogs.texts(), QStringList{"Geheel getal, minimaal 450"});
  EXPECT_FALSE(QFile::exists(m.AangifteBestandsnaam));
  EXPECT_TRUE(m.Gewijzigd());
  EXPECT_EQ(grid->currentColumn(), 2);

  // Corrected, the cursor goes home and the return is written.
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_F2);
  ASSERT_NE(grid->Editor(), nullptr);
  grid->Editor()->selectAll();
  QTest::keyClicks(grid->Editor(), "2500");
  f.findChild<QPushButton*>("btnOpslaan")->click();
  EXPECT_TRUE(QFile::exists(m.AangifteBestandsnaam));
  EXPECT_EQ(grid->currentRow(), 0);
  EXPECT_EQ(grid->currentColumn(), 0);
}

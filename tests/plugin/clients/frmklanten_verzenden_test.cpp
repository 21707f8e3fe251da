// The client list window's estimate and filing actions: "VA" opens the
// program's estimate window, the two filing actions run through the module
// folder and the window shows the rows afterwards.
#include <gtest/gtest.h>

#include <QAction>

#include "klantenomgeving.h"
#include "plugin/clients/instellingen/instellingen.h"
#include "plugin/clients/klantenlijst/aangifteopenen.h"
#include "plugin/clients/klantenlijst/widgets/frmklanten.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

class FrmKlantenVerzenden : public zelvo::test::KlantenOmgeving {
protected:
  void SetUp() override {
    KlantenOmgeving::SetUp();
    schrijf(map + "Klanten11.xml", lees(QStringLiteral(ZELVO_CLIENTS_TESTDATA "/Klanten11.xml")));
    instellingen.Laad();
    instellingen.MultiUserMode = false;
  }
  void TearDown() override {
    SetSchattingFormulier(nullptr);
    KlantenOmgeving::TearDown();
  }
  TInstellingen instellingen;
};

}  // namespace

TEST_F(FrmKlantenVerzenden, VaEnInleverenZijnAangesloten) {
  TfrmKlanten venster(instellingen);
  venster.Init();
  venster.SelecteerKlant(222333444, 1);
  venster.Actie(TActie::Schatting)->trigger();  // the estimate window, shown through the dialogs
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_EQ(dialogs.shown()[0].caption, "Voorlopige aanslag vennootschapsbelasting");
  EXPECT_EQ(dialogs.shown()[0].text, map + "F222333444V01J11Schatting.XML");

  dialogs.clear();
  EXPECT_TRUE(venster.Actie(TActie::AangifteElektronischInleveren)->isVisible());
  EXPECT_TRUE(venster.Actie(TActie::SchattingElektronischInleveren)->isVisible());
  venster.Actie(TActie::AangifteElektronischInleveren)->trigger();  // no filing library beside the tests
  venster.Actie(TActie::SchattingElektronischInleveren)->trigger();
  EXPECT_EQ(dialogs.texts(), (QStringList{"ZelvoDepos.dll kan niet geladen worden", "Schatting.dll kan niet geladen worden"}));
}

// The main window's print and filing commands by their handler names: the
// library calls they make through a recording loader, the page they leave
// the window on, and the print selection with the window as its host.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "mainprogram/shell/dialogen/printselectie.h"
#include "tests/shell/paginas_fixture.h"
#include "tests/shell/rapportlader.h"

namespace zelvo::shell::paginatest {
namespace {

class PrintenTest : public PaginaFixture {
protected:
  void SetUp() override {
    // The loader is a member of the fixture, so the shared pointer gets a deleter that does
    // nothing; the default one would delete an object that was not allocated with new. It is set
    // before the base SetUp, so that anything run there with these services already finds the
    // recording loader.
    diensten.moduleLader = [this] { return std::shared_ptr<ModuleLader>(&lader, [](ModuleLader*) {}); };
    PaginaFixture::SetUp();
    // Drops dialogs recorded during the set-up, so a test sees only its own.
    dialogs.clear();
  }
  proef::RapportLader lader;
};

TEST_F(PrintenTest, CommandsCallTheirLibrariesForTheCurrentClient) {
  const QString vraag = QStringLiteral(
      "Voordat u dit scherm kunt verlaten dient u de volgende vraag in te vullen:\nEchtgenoot/huisgenoot [J/N]");
  struct Case {
    const char* handler;
    int persoon;
    const char* echtgenoot;  // EchtgenootHuisgenoot of the client
    QString call;            // empty: none
    int pagina;
    QStringList meldingen;
  };
  // Both Dossierconsultant1Click and WetID1Click start with the partner current and still expect
  // persoon 1, while Aanbiedingsbrief3Click passes persoon 2 on. Pagina 0 means the command left
  // the window where it started.
  const Case cases[] = {
      {"Aanbiedingsbrief3Click", 2, nullptr, "Loadrapport CoverLetter.dll GetReport persoon 2 klant 1 print 0", 5, {}},
      {"Dossierconsultant1Click", 2, nullptr, "Loadrapport RepAdvisers.dll GetReport persoon 1 klant 1 print 0", 5, {}},
      {"Doorstuurbrief3Click", 1, nullptr, "LoadrapportDiv RepLetters.dll GetReport persoon 1 klant 1 print 0 Doorstuur", 0,
       {}},
      {"WetID1Click", 2, nullptr, "Loadrapport IdentityCheck.dll GetReport persoon 1 klant 1 print 0", 0, {}},
      // The taxpayer page's own question must be answered before filing.
      {"SpeedButtonElektronischAangevenClick", 1, nullptr, {}, 0, {vraag}},
      {"SpeedButtonElektronischAangevenClick", 1, "N",
       "LoadmoduleMetAlles ZelvoDepos.dll GetZelvoDeposIB persoon 1 klant 1", 5, {}},
      {"VoorlopigeAanslagviaDepos1Click", 2, "N",
       "LoadmoduleMetAlles ZelvoVADepos.dll GetZelvoVADeposIB persoon 2 klant 1", 5, {}},
      // A partner without income of any box: nothing to divide.
      {"SpeedButton3Click", 1, "N", {}, 0,
       {"Partner heeft geen Persoonlijk inkomen Box 1.\nTevens is er geen inkomen in Box2 en Box3.\n"
        "Optimalisatie is niet mogelijk."}},
      {"Printerselecteren1Click", 1, "N", {}, 0,
       {"In het instellingen menu kunnen\n\rprinters geselecteerd worden.\n\r\n\rBeheer - Algemene Instellingen\n\r"
        "Tabblad 'Diversen II'."}},
  };
  for (const Case& c : cases) {
    // A null echtgenoot is bound as a null value and so empties the field, which is what makes the
    // question count as unanswered. The update bypasses the open table, hence the refresh that
    // follows.
    db::Session::instance().database(AliasHuidigJaar).execute(
        "UPDATE Belplichtige SET EchtgenootHuisgenoot = ? WHERE ID = 1",
        {c.echtgenoot ? QVariant(QString::fromLatin1(c.echtgenoot)) : QVariant()});
    dm().Tbl_BelPlichtige->refresh();
    toonPagina(0);
    if (c.persoon == 2) venster->KiesPartner();
    else venster->KiesBelastingplichtige();
    // Cleared only now, because changing page and person may record calls or dialogs of its own;
    // what is there after the command is the command's.
    lader.calls.clear();
    dialogs.clear();
    const bool voorlopig = QLatin1String(c.handler).startsWith(QLatin1String("Voorlopige"));
    if (voorlopig) dialogs.answer(ui::Button::Ok);  // it asks first
    EXPECT_TRUE(venster->commandos().voerUit(QLatin1String(c.handler))) << c.handler;
    EXPECT_EQ(lader.calls, c.call.isEmpty() ? QStringList() : QStringList{c.call}) << c.handler;
    EXPECT_EQ(venster->PageControl1->currentIndex(), c.pagina) << c.handler;
    // The confirmation question is the first text recorded for the Voorlopige case; mid(1) drops
    // it, leaving an empty list to match meldingen.
    EXPECT_EQ(voorlopig ? dialogs.texts().mid(1) : dialogs.texts(), c.meldingen) << c.handler;
    EXPECT_TRUE(dialogs.unexpected().isEmpty()) << c.handler;
  }
}

TEST_F(PrintenTest, PrintSelectionPrintsForThePartnerThroughTheWindow) {
  venster->KiesPartner();
  EXPECT_TRUE(venster->commandos().voerUit(QStringLiteral("PrintSelectie1Click")));
  TFrm_Printselectie* s = venster->Frm_Printselectie();
  settle();
  EXPECT_TRUE(s->isVisible());
  EXPECT_EQ(s->LabelPersoon->text(), "Partner");
  EXPECT_FALSE(s->ButtonPrint->isEnabled());
  s->CheckBoxPrintMachtiging->click();
  s->CheckBoxPrintConsulentRapport->click();
  EXPECT_TRUE(s->ButtonPrint->isEnabled());
  s->ButtonPrint->click();
  // The order is that of the printing, not of the clicks: the consultant report comes first
  // although it was ticked second. It asks for persoon 1 even with the partner current, and both
  // calls carry print 1 where the menu commands pass print 0.
  EXPECT_EQ(lader.calls, (QStringList{"Loadrapport RepAdvisers.dll GetReport persoon 1 klant 1 print 1",
                                      "Loadrapport Mandate.dll GetReport persoon 2 klant 1 print 1"}));
  EXPECT_EQ(dialogs.texts(), QStringList{"Rapport(en) verzonden naar printer"});
  // The taxpayer button makes the taxpayer the window's person.
  s->BelPlichtigeSpeedButton->click();
  EXPECT_EQ(venster->Bel_Aangever(), 1);
  s->close();
}

}  // namespace
}  // namespace zelvo::shell::paginatest

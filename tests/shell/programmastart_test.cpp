// The program's start: the forms in their order, the titles, the data module
// after the main window, the splash window's life.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/shell/start/standaarddiensten.h"
#include "mainprogram/shell/common/splash.h"
#include "mainprogram/shell/start/eersteinstallatie.h"
#include "mainprogram/shell/hoofdvenster/hoofdvenster.h"
#include "mainprogram/shell/start/programmastart.h"
#include "platform/registry/registry.h"
#include "platform/ui/dialogs.h"
#include "tests/shell/hoofdvenster_fixture.h"

using namespace zelvo;
using namespace zelvo::shell;

namespace {

// Starts the program in pieces and compares what it did, in which order, with what is expected.
// Each test swaps only the service or data module maker it needs in the fixture's diensten, builds
// a ProgrammaStart or calls eersteInstallatie, and then reads the recorded names, messages,
// aliases and registry values. toonSplash, where used, comes before maakFormulieren, and it is
// maakFormulieren that calls the maker. The maker hands the fixture's log to the data module, so
// calls made on that module can be checked afterwards.
class Start : public hoofdtest::HoofdFixture {};

}  // namespace

TEST_F(Start, FormsAreMadeInTheirOrderWithTheDataModuleRightAfterTheMainWindow) {
  QString titelBijKleurtest;
  // This service is called before the final title is set, so it doubles as a probe for the title
  // at that moment.
  diensten.kleurDiepte = [&] {
    titelBijKleurtest = Application::title();
    return 24;
  };
  // The maker has to look at the start that owns it, which does not exist yet when the lambda is
  // written. The pointer is filled after construction; a maker run inside the constructor would
  // find it null and leave hoofdBestondAl false.
  ProgrammaStart* startRef = nullptr;
  bool hoofdBestondAl = false;
  ProgrammaStart start(diensten, [&]() -> std::unique_ptr<Gegevensmodule> {
    hoofdBestondAl = startRef && startRef->hoofdvenster() != nullptr;
    return std::make_unique<hoofdtest::NepGegevens>(&log);
  });
  startRef = &start;
  start.maakFormulieren();

  EXPECT_EQ(start.aanmaakVolgorde(),
            (QStringList{"Frm_Hoofd", "DataModule1", "Frm_Printselectie", "FormSaldo", "FormEindSaldo2",
                         "FormKorteInvoer", "FormMailbox", "FormIDDoc"}));
  EXPECT_TRUE(hoofdBestondAl);
  // The start's title until the main window's creation sets the product's.
  EXPECT_EQ(titelBijKleurtest, "ZELVO IB 2010");
  EXPECT_EQ(Application::title(), "Zelvo IB 2011");
  // No display name of its own, so Qt appends nothing to the captions.
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());

  const QStringList captions{"Print selectie", "Saldo", "Eindsaldo II", "Snel-invoer klanten", "Mailbox gegevens",
                             "Gegevens i.v.m. WID"};
  // Six of the eight names above: the main window and the data module are not in this list. It is
  // an ASSERT because the loop below indexes it.
  ASSERT_EQ(start.formulieren().size(), 6u);
  for (int i = 0; i < 6; ++i) {
    QWidget* form = start.formulieren()[static_cast<std::size_t>(i)].get();
    EXPECT_EQ(form->windowTitle(), captions[i]);
    EXPECT_TRUE(form->isWindow());
    EXPECT_FALSE(form->isVisible());
  }
  EXPECT_TRUE(dialogs.shown().isEmpty());

  // The main window closes through the data module that was made.
  start.hoofdvenster()->show();
  // Given before close(), so that the answer is ready if closing asks for one.
  dialogs.answer(ui::Button::Ok);
  EXPECT_TRUE(start.hoofdvenster()->close());
  // The log belongs to the module the maker returned, so these entries show that the window was
  // bound to it and that posting comes before closing.
  EXPECT_EQ(log, (QStringList{"PostTabellen", "PostAndCloseTables"}));
}

TEST_F(Start, AProgramToldToEndDuringCreationNeverOpensTheDatabase) {
  registry::Registry reg(registry::Root::LocalMachine);
  ASSERT_TRUE(reg.openKey(zelvo::RegKeyGebruiker, true));
  // Must be written before maakFormulieren, which acts on the flag while the forms are made.
  reg.writeBool("LiveUpdateRunning", true);
  bool gemaakt = false;
  ProgrammaStart start(diensten, [&]() -> std::unique_ptr<Gegevensmodule> {
    gemaakt = true;
    return std::make_unique<hoofdtest::NepGegevens>(&log);
  });
  start.maakFormulieren();
  EXPECT_TRUE(Application::terminateRequested());
  EXPECT_FALSE(gemaakt);
  // Eight names less DataModule1: the other forms are still made after the request to end.
  EXPECT_EQ(start.aanmaakVolgorde().size(), 7);
  EXPECT_EQ(dialogs.texts(),
            QStringList{"U kunt Zelvo niet gebruiken als Liveupdate uitgevoerd wordt \nProgramma wordt afgesloten"});
}

TEST_F(Start, TheSplashWindowLivesUntilTheMainWindowIsFirstShown) {
  // An empty maker is allowed; the start then goes on without a data module.
  ProgrammaStart start(diensten, {});
  start.toonSplash();
  ASSERT_NE(start.splash(), nullptr);
  EXPECT_TRUE(start.splash()->isVisible());
  // While the data module is made, its folder dialog finds the splash window.
  EXPECT_EQ(splashVenster(), start.splash());
  start.maakFormulieren();
  EXPECT_NE(start.splash(), nullptr);
  EXPECT_EQ(splashVenster(), start.splash());
  start.hoofdvenster()->show();
  // Both the start's own pointer and the shared lookup must be cleared as soon as show() returns,
  // or later code would reach a window that is gone.
  EXPECT_EQ(start.splash(), nullptr);
  EXPECT_EQ(splashVenster(), nullptr);
  EXPECT_EQ(start.aanmaakVolgorde().first(), "Frm_Hoofd");
  EXPECT_EQ(start.aanmaakVolgorde().size(), 7);  // no data module bound
}

TEST_F(Start, AMessageOfTheStartIsNotHiddenBehindTheSplashWindow) {
  ProgrammaStart* startRef = nullptr;
  // Both begin as the opposite of what is expected, so a maker that is not run fails the test.
  bool zichtbaarVoor = false, zichtbaarNa = true;
  ProgrammaStart start(diensten, [&]() -> std::unique_ptr<Gegevensmodule> {
    zichtbaarVoor = startRef->splash()->isVisible();
    // Goes through the global ui::dialogs() and not the fixture's object, because the start puts
    // its own dialogs in between while it runs.
    ui::dialogs().error("Veld ontbreekt");
    // A splash window that is gone counts the same as one that is hidden.
    zichtbaarNa = startRef->splash() && startRef->splash()->isVisible();
    return std::make_unique<hoofdtest::NepGegevens>(&log);
  });
  startRef = &start;
  start.toonSplash();
  start.maakFormulieren();
  EXPECT_TRUE(zichtbaarVoor);
  EXPECT_FALSE(zichtbaarNa);
  EXPECT_EQ(dialogs.texts(), QStringList{"Veld ontbreekt"});
  // After the start, messages go to the program's own dialogs again.
  EXPECT_EQ(&ui::dialogs(), &dialogs);
}

TEST_F(Start, FirstInstallationRecordsTheDefaultFolderOnlyWhenTheAliasHasNone) {
  EXPECT_EQ(standaardDatabaseMap(), qEnvironmentVariable("XDG_DATA_HOME") + "/zelvo/Database");
  const QString map = zelvo::test::freshDir("eerste") + "/zelvo/Database";
  QString bekend;
  // Captures bekend by reference: empty now, and filled further down to act as an alias that
  // already has a folder.
  diensten.aliasMap = [&](const QString&) { return bekend; };
  EXPECT_TRUE(eersteInstallatie(diensten, map));
  EXPECT_TRUE(QDir(map).exists());
  EXPECT_EQ(aliassen, QStringList{"ZELVO11=" + map});

  // The database tools find the folder and themselves where an installation
  // records them.
  registry::Registry reg(registry::Root::LocalMachine);
  ASSERT_TRUE(reg.openKeyReadOnly("\\Software\\Zelvo\\Z2011"));
  EXPECT_EQ(reg.readString("Database"), map);
  EXPECT_EQ(reg.readString("Tools"), programMap);

  bekend = "/elders/Database";
  EXPECT_FALSE(eersteInstallatie(diensten, map));
  // Still the one entry of the first call, so the second call recorded no alias.
  EXPECT_EQ(aliassen.size(), 1);
}

TEST_F(Start, FirstStartAfterAnAliasOnlyStartRecordsTheAliasFolderForTheTools) {
  diensten.aliasMap = [](const QString&) { return QString("/elders/Database"); };
  // False only says that no alias was recorded. The registry is written all the same, with the
  // alias's folder and not the one passed in here.
  EXPECT_FALSE(eersteInstallatie(diensten, zelvo::test::freshDir("eerste2") + "/zelvo/Database"));
  EXPECT_TRUE(aliassen.isEmpty());
  registry::Registry reg(registry::Root::LocalMachine);
  ASSERT_TRUE(reg.openKeyReadOnly("\\Software\\Zelvo\\Z2011"));
  EXPECT_EQ(reg.readString("Database"), "/elders/Database");
}

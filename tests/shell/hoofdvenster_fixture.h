/*
 * Swaps the window's surroundings for test doubles before each test and clears most of the
 * process-wide ones afterwards. SetUp fills a HoofdDiensten with lambdas that read the fixture's
 * own members at the moment of the call, so a test steers folders, screen size and colour depth by
 * assigning a member. The lambdas for the alias and the folder question also record that they were
 * asked. They capture the fixture itself, so a window built on diensten must not outlive it.
 */
#pragma once
// A main window on the offscreen platform with services the test controls:
// memory registries, scripted dialogs, a fake data module and a fixed screen.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <memory>

#include "mainprogram/shell/hoofdvenster/hoofddiensten.h"
#include "mainprogram/shell/instellingen/programmastaat.h"
#include "platform/core/appservices.h"
#include "platform/registry/registrystore.h"
#include "platform/ui/scripteddialogs.h"
#include "tests/support/temp_env.h"

namespace zelvo::shell::hoofdtest {

// Records the calls the window makes, in order.
class NepGegevens : public Gegevensmodule {
public:
  explicit NepGegevens(QStringList* log) : log_(log) {}
  void PostTabellen() override { *log_ << "PostTabellen"; }
  void PostAndCloseTables() override { *log_ << "PostAndCloseTables"; }
  // Counted apart from the log, so comparisons of the log see only the posting and closing calls.
  void ToonOnbevestigdeAangiften() override { ++onbevestigdGetoond; }
  int onbevestigdGetoond = 0;

private:
  QStringList* log_;
};

class HoofdFixture : public ::testing::Test {
protected:
  void SetUp() override {
    Application::resetTerminate();
    registry::setRegistryStore(registry::Root::LocalMachine, std::make_shared<registry::MemoryRegistryStore>());
    registry::setRegistryStore(registry::Root::CurrentUser, std::make_shared<registry::MemoryRegistryStore>());
    programmaStaat() = ProgrammaStaat{};
    dialogs.onUnexpected = [](const QString& why) { ADD_FAILURE() << why.toStdString(); };
    databaseMap = zelvo::test::freshDir("Database");
    appData = zelvo::test::freshDir("appdata");
    programMap = zelvo::test::freshDir("bin");
    diensten.aliasMap = [this](const QString& alias) {
        aliasVragen << alias;
        return databaseMap;
    };
    diensten.maakAlias = [this](const QString& alias, const QString& folder) { aliassen << alias + "=" + folder; };
    diensten.vraagDatabaseMap = [this](QWidget*) {
      ++mapVragen;
      return QString();
    };
    diensten.applicatieData = [this] { return appData; };
    diensten.programmaMap = [this] { return programMap; };
    diensten.schermGrootte = [this] { return scherm; };
    diensten.kleurDiepte = [this] { return kleurDiepte; };
    // Whole-number division: 800 / 640 and 1024 / 640 both give 1, and 1280 is the first width to
    // give 2.
    diensten.schaalFactor = [this] { return scherm.width() / 640; };
    diensten.sluitHintMs = 30;
  }
  void TearDown() override {
    registry::setRegistryStore(registry::Root::LocalMachine, nullptr);
    registry::setRegistryStore(registry::Root::CurrentUser, nullptr);
    Application::resetTerminate();
  }

  ui::ScriptedDialogs dialogs;
  // Declared after dialogs, so it is destroyed before the object it refers to.
  ui::DialogsScope scope{dialogs};
  HoofdDiensten diensten;
  QString databaseMap, appData, programMap;
  QStringList aliasVragen, aliassen, log;
  int mapVragen = 0;
  QSize scherm{800, 600};
  int kleurDiepte = 24;
};

}  // namespace zelvo::shell::hoofdtest

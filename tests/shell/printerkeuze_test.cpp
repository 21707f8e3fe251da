// The printer of each kind of output: the stored index, the name stored
// beside it, and the printer found again by that name when the list moved.
#include "mainprogram/shell/printen/printerkeuze.h"

#include <gtest/gtest.h>

#include "mainprogram/engine/settings/regsettings.h"
#include "mainprogram/shell/instellingen/hoofdinstellingen.h"
#include "mainprogram/shell/instellingen/programmastaat.h"
#include "platform/registry/registrystore.h"

namespace zelvo::shell {
namespace {

class PrinterKeuzeTest : public ::testing::Test {
protected:
  void SetUp() override {
    registry::setRegistryStore(registry::Root::CurrentUser, std::make_shared<registry::MemoryRegistryStore>());
    programmaStaat() = ProgrammaStaat{};
    kiesPrinter(-1);
  }
  void TearDown() override {
    kiesStandaardPrinter();
    zetPrinterLijst(std::nullopt);
    programmaStaat() = ProgrammaStaat{};
    registry::setRegistryStore(registry::Root::CurrentUser, nullptr);
  }
  QString opgeslagenNaam() const {
    return ReadRegString(printerInfoSleutel(), QStringLiteral("RapportenNaam"), QStringLiteral("-"));
  }
};

TEST_F(PrinterKeuzeTest, FoundByNameAfterTheListChanged) {
  struct Stap {
    const char* wat;
    QStringList printers;
    int index;  // as the settings hold it
    int verwacht;
    QString naam;  // stored beside it afterwards
  };
  const Stap stappen[] = {
      {"the default printer stores nothing", {"A", "B", "C"}, -1, -1, "-"},
      {"a chosen index stores its printer's name", {"A", "B", "C"}, 1, 1, "B"},
      {"a printer added before it", {"A", "Nieuw", "B", "C"}, 1, 2, "B"},
      {"its printer gone: the index as stored", {"A", "C"}, 1, 1, "B"},
      {"back again", {"B", "A", "C"}, 1, 0, "B"},
      {"another index chosen in the settings", {"B", "A", "C"}, 2, 2, "C"},
      {"an index outside the list", {"A"}, 5, 5, "C"},
  };
  for (const Stap& s : stappen) {
    zetPrinterLijst(s.printers);
    programmaStaat().printers.Rapporten = s.index;
    EXPECT_EQ(printerVoor(PrinterSoort::Rapporten), s.verwacht) << s.wat;
    EXPECT_EQ(opgeslagenNaam(), s.naam) << s.wat;
  }
  // The kinds keep their own names.
  EXPECT_EQ(ReadRegString(printerInfoSleutel(), QStringLiteral("BiljettenNaam"), QStringLiteral("-")), "-");
}

TEST_F(PrinterKeuzeTest, ChoosingMakesThePrinterCurrentForLpUntilSetBack) {
  // What LPDEST held before the program chose a printer is the default.
  const bool eerderGezet = qEnvironmentVariableIsSet("LPDEST");
  const QByteArray eerder = qgetenv("LPDEST");
  zetPrinterLijst(QStringList{"A", "B"});
  programmaStaat().printers = {1, 0, -1, 7, false};
  programmaStaat().printerBijStart = -1;
  {
    StandaardPrinterTerug terug;
    EXPECT_TRUE(kiesPrinterVoor(PrinterSoort::Biljetten));
    EXPECT_EQ(huidigePrinter(), 1);
    EXPECT_EQ(qgetenv("LPDEST"), "B");
    EXPECT_FALSE(kiesPrinterVoor(PrinterSoort::Rekeningen));  // not listed: the current printer stays
    EXPECT_EQ(huidigePrinter(), 1);
    EXPECT_TRUE(kiesPrinterVoor(PrinterSoort::Rapporten));
    EXPECT_EQ(qgetenv("LPDEST"), "A");
  }
  EXPECT_EQ(huidigePrinter(), -1);
  EXPECT_EQ(qEnvironmentVariableIsSet("LPDEST"), eerderGezet);
  EXPECT_EQ(qgetenv("LPDEST"), eerder);
}

}  // namespace
}  // namespace zelvo::shell

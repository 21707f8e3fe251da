// The main window's settings and arithmetic, without a window.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/shell/instellingen/hoofdinstellingen.h"
#include "platform/registry/registry.h"
#include "platform/registry/registrystore.h"
#include "tests/support/memory_registry.h"

using namespace zelvo::shell;
using zelvo::registry::Registry;
using zelvo::registry::Root;

namespace {

// Checks the sizing functions with plain numbers and the settings readers against a registry held
// in memory. A test writes values through open and then calls a reader, which takes no registry
// object and looks up its keys by itself. Each test has its own fixture object and with it its own
// MemoryRegistries. Defaults are read before the first write, because they show only while nothing
// is stored.
class Instellingen : public ::testing::Test {
protected:
  zelvo::test::MemoryRegistries registries;
  // Creates the key when it is absent and hands back the registry opened on it, ready for writing.
  // EXPECT is used because a gtest ASSERT cannot stand in a function that returns a value.
  static Registry open(Root root, const QString& key) {
    Registry reg(root);
    EXPECT_TRUE(reg.openKey(key, true));
    return reg;
  }
};

}  // namespace

TEST(TabBreedte, WindowWidthLessSeventeenPerScaleStepInSix) {
  struct Case {
    int width, scale, expected;
  } cases[] = {
      {800, 1, 130},   // (800 - 17) div 6 = 783 div 6 = 130 (130.5 truncated)
      {640, 1, 103},   // 623 div 6 = 103
      {1280, 2, 207},  // (1280 - 34) div 6 = 1246 div 6 = 207
      {1024, 1, 167},  // 1007 div 6 = 167
  };
  // Both divisions drop the remainder: 1007 / 6 is 167.83 and gives 167, where rounding would give
  // 168.
  for (const Case& c : cases) EXPECT_EQ(tabBreedte(c.width, c.scale), c.expected) << c.width << " x " << c.scale;
}

// Both ends of the range are accepted and one step beyond either end throws. A silent conversion
// to sixteen bits would turn 32768 into -32768.
TEST(TabHoogte, SixteenBitSignedRange) {
  EXPECT_EQ(tabHoogte(30), 30);
  EXPECT_EQ(tabHoogte(32767), 32767);
  EXPECT_EQ(tabHoogte(-32768), -32768);
  EXPECT_THROW(tabHoogte(32768), std::range_error);
  EXPECT_THROW(tabHoogte(40000), std::range_error);
  EXPECT_THROW(tabHoogte(-32769), std::range_error);
}

TEST(PriveMap, BelowApplicationDataWithoutDoubleSeparator) {
  EXPECT_EQ(priveMap("/home/a/.local/share"), "/home/a/.local/share/Zelvo/Z2011/Temp");
  EXPECT_EQ(priveMap("/home/a/.local/share/"), "/home/a/.local/share/Zelvo/Z2011/Temp");
}

TEST_F(Instellingen, WindowInfoDefaultsToTheWholeWorkAreaAndDoesNotCreateTheKey) {
  VensterInfo v = leesVensterInfo(QRect(0, 0, 1024, 768));
  EXPECT_EQ(v.Left, 0);
  EXPECT_EQ(v.Top, 0);
  EXPECT_EQ(v.Width, 1024);
  EXPECT_EQ(v.Height, 768);
  // A desktop panel at the top: the window starts below it and fits what is left.
  v = leesVensterInfo(QRect(0, 28, 1024, 740));
  EXPECT_EQ(QRect(v.Left, v.Top, v.Width, v.Height), QRect(0, 28, 1024, 740));
  EXPECT_EQ(v.TabHeight, 30);
  // Asking for the defaults must leave no trace in the registry.
  EXPECT_FALSE(Registry(Root::CurrentUser).keyExists(zelvo::RegKeyGebruiker + "WindowInfo"));
}

// Top and Width are not stored and come from the work area, so one stored value does not switch
// off the defaults of the others.
TEST_F(Instellingen, WindowInfoStoredValuesWinValueByValue) {
  Registry reg = open(Root::CurrentUser, zelvo::RegKeyGebruiker + "WindowInfo");
  reg.writeInteger("Left", 12);
  reg.writeInteger("Height", 500);
  reg.writeInteger("TabHeight", 40000);  // read as stored; the window refuses it
  const VensterInfo v = leesVensterInfo(QRect(0, 0, 800, 600));
  EXPECT_EQ(v.Left, 12);
  EXPECT_EQ(v.Top, 0);
  EXPECT_EQ(v.Width, 800);
  EXPECT_EQ(v.Height, 500);
  EXPECT_EQ(v.TabHeight, 40000);
}

TEST_F(Instellingen, InstallationValuesOnlyWhenPresent) {
  InstallatieInstellingen leeg = leesInstallatieInstellingen();
  EXPECT_FALSE(leeg.LiveUpdateRunning);
  EXPECT_TRUE(leeg.Tools.isEmpty());

  Registry reg = open(Root::LocalMachine, zelvo::RegKeyGebruiker);
  reg.writeBool("LiveUpdateRunning", true);
  reg.writeString("Documenten", "/opt/zelvo/doc");
  // An empty stored text reads the same as an absent one: Tools is written and Programma is not,
  // and both come back empty.
  reg.writeString("Tools", "");
  reg.writeBool("ConversieDone", true);
  const InstallatieInstellingen s = leesInstallatieInstellingen();
  EXPECT_TRUE(s.LiveUpdateRunning);
  EXPECT_EQ(s.Documenten, "/opt/zelvo/doc");
  EXPECT_TRUE(s.Tools.isEmpty());
  EXPECT_TRUE(s.Programma.isEmpty());
  EXPECT_TRUE(s.ConversieDone);
}

TEST_F(Instellingen, PrinterChoicesUnderTheDoubleBackslashKey) {
  // The doubled separator is part of the key. Writer and reader have to use the same spelling, or
  // stored choices are no longer found.
  EXPECT_EQ(printerInfoSleutel(), "\\Software\\Zelvo\\Z2011\\\\PrinterInfo");
  PrinterInstellingen leeg = leesPrinterInstellingen();
  // -1 marks a printer without a stored choice, which leaves 0 free as a real choice, as
  // RapportenExtra shows below.
  EXPECT_EQ(leeg.Biljetten, -1);
  EXPECT_EQ(leeg.Rekeningen, -1);
  EXPECT_FALSE(leeg.UseRapportExtra);

  Registry reg = open(Root::CurrentUser, printerInfoSleutel());
  reg.writeInteger("Rapporten", 2);
  reg.writeInteger("RapportenExtra", 0);
  // The flag is stored as the text "1" and read back as a boolean.
  reg.writeString("UseRapportExtra", "1");
  const PrinterInstellingen p = leesPrinterInstellingen();
  EXPECT_EQ(p.Biljetten, -1);
  EXPECT_EQ(p.Rapporten, 2);
  EXPECT_EQ(p.RapportenExtra, 0);
  EXPECT_TRUE(p.UseRapportExtra);
}

/*
 * Runs one command register through registering, calling by name, replacing and a throwing
 * command, whose report lands in the scripted dialogs.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "mainprogram/shell/hoofdvenster/commandoregister.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/scripteddialogs.h"

using zelvo::shell::CommandoRegister;

TEST(CommandoRegister, RunsByNameReplacesAndReportsAFailureUnderItsName) {
  CommandoRegister c;
  int keer = 0;
  c.zet("Nieuw1Click", [&] { ++keer; });
  EXPECT_TRUE(c.voerUit("Nieuw1Click"));
  EXPECT_FALSE(c.voerUit("Onbekend1Click"));
  c.zet("Nieuw1Click", [&] { keer += 10; });
  c.voerUit("Nieuw1Click");
  // 1 from the first command plus 10 from its replacement; had both run the second time, it would
  // be 12.
  EXPECT_EQ(keer, 11);

  auto& d = dynamic_cast<zelvo::ui::ScriptedDialogs&>(zelvo::ui::dialogs());
  c.zet("Fout1Click", [] { throw std::runtime_error("kapot"); });
  EXPECT_TRUE(c.voerUit("Fout1Click"));
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("Fout: Fout1Click\nkapot")});
  EXPECT_EQ(c.namen(), (QStringList{"Fout1Click", "Nieuw1Click"}));
}

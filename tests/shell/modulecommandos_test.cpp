// The module commands through a loader that only records what it is asked.
#include "mainprogram/shell/modules/modulecommandos.h"

#include <gtest/gtest.h>

#include "platform/ui/scripteddialogs.h"
#include "tests/shell/opnamelader.h"

using namespace zelvo;
using namespace zelvo::shell;
using zelvo::shell::proef::OpnameLader;

namespace {

// Writes its calls to the same list as the recording loader, so one comparison checks both what
// was called and whether the re-reads came after the module call.
class Omgeving : public CommandoOmgeving {
public:
  QString soort;
  // Not owned. It must point to a list before a command runs, because the overrides write through
  // it directly.
  QStringList* log = nullptr;
  QString biljet() const override { return soort; }
  void herleesTabel(const QString& t) override { *log << t; }
  void herleesTotalen(char w) override { *log << QString(QLatin1Char(w)); }
  // The "wis " prefix keeps a cleared mark apart from a table re-read in the shared log.
  void wisMarkering(const QString& v) override { *log << "wis " + v; }
};

// One command run for one kind of form, with the loader's result fixed beforehand and the full log
// expected afterwards.
struct Geval {
  const char* commando;
  const char* biljet;
  ModuleUitkomst lader;  // what the loader returns
  QString melding;       // information box shown first; empty: none
  QStringList log;
};

}  // namespace

TEST(ModuleCommandos, CheckCallAndReReadInTheirOrder) {
  // A notice only: the E row shows it and still calls the module with the same log as the C row,
  // which shows nothing.
  const QString winst = QString::fromUtf8(
      "Let op: Op een P, E of T-biljet kunt u geen Winst kwijt !\nVergeet dus niet eventueel uw soort biljet te wijzigen !");
  // This one ends the command: the P row expects an empty log after the message, while the F row
  // calls the module without any message.
  const QString cf = QString::fromUtf8(
      "Deze module is alleen van toepassing voor C- en F-biljet.\nInvesteringsaftrek voor Ondernemers gaat via Zelvo OLTRA");
  // The re-reads also follow a failed load: "4. Woning" with NietGeladen still logs P, B, P, B and
  // then clears its mark. Order counts too, as "Ink. Box II" ends in B, P where others end in P,
  // B.
  const std::vector<Geval> gevallen = {
      {"1. Arbeid ", "C", ModuleUitkomst::Uitgevoerd, "",
       {"Loadmodule Labour.DLL GetLabour", "Bezittingen", "P", "B", "P", "B", "P", "B"}},
      {"2. Winst", "E", ModuleUitkomst::Uitgevoerd, winst,
       {"Loadmodule Profit.DLL GetProfit", "P_TotWinst", "TotWinst", "P", "B", "P", "B"}},
      {"2. Winst", "C", ModuleUitkomst::Uitgevoerd, "",
       {"Loadmodule Profit.DLL GetProfit", "P_TotWinst", "TotWinst", "P", "B", "P", "B"}},
      {"4. Woning", "C", ModuleUitkomst::NietGeladen, "",
       {"Loadmodule Dwelling.dll GetDwelling", "P", "B", "P", "B", "wis ImportedWoning"}},
      {"Ink. Box II", "C", ModuleUitkomst::Uitgevoerd, "", {"Loadmodule Shareholding.dll GetShareholding", "P", "B", "B", "P"}},
      {"Ink. Box III", "C", ModuleUitkomst::GeenProcedure, "",
       {"Loadmodule Savings.dll GetSavings", "P", "B", "P", "B", "wis ImportedBox3"}},
      {"Zorgverzekering (gegevens invoeren ivm VA)    ", "C", ModuleUitkomst::Uitgevoerd, "",
       {"LoadmoduleMetAlles HealthCover.dll GetHealthCover", "P", "B"}},
      {"Investeringsaftrek ", "P", ModuleUitkomst::Uitgevoerd, cf, {}},
      {"Investeringsaftrek ", "F", ModuleUitkomst::Uitgevoerd, "", {"Loadmodule CapitalAllowance.DLL GetCapitalAllowance"}},
      {"Uitstelregeling", "C", ModuleUitkomst::Uitgevoerd, "", {"LoadmoduleUitstel Extensions.dll GetExtensions"}},
  };
  for (const Geval& c : gevallen) {
    SCOPED_TRACE(std::string(c.commando) + " " + c.biljet);
    ui::ScriptedDialogs dialogs;
    ui::DialogsScope scope(dialogs);
    // An answer is queued only where a box is expected.
    if (!c.melding.isEmpty()) dialogs.answer(ui::Button::Ok);
    QStringList log;
    OpnameLader lader;
    lader.log = &log;
    lader.uitkomst = c.lader;
    Omgeving omgeving;
    omgeving.log = &log;
    omgeving.soort = QString::fromLatin1(c.biljet);
    const ModuleCommando* commando = moduleCommando(QString::fromUtf8(c.commando));
    ASSERT_NE(commando, nullptr);
    TAlles alles;
    voerCommandoUit(*commando, lader, ModuleAanroep{}, alles, omgeving);
    EXPECT_EQ(log, c.log);
    // Checked with ASSERT because the next line indexes the first dialog.
    ASSERT_EQ(dialogs.shown().size(), c.melding.isEmpty() ? 0 : 1);
    if (!c.melding.isEmpty()) EXPECT_EQ(dialogs.shown()[0].text, c.melding);
  }
}

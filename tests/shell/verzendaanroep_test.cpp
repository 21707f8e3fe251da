// The chains' library call reaches the loader with the chain's person and
// client, the window's part of the call and the calculation record.
#include "mainprogram/shell/modules/verzendaanroep.h"

#include <gtest/gtest.h>

namespace zelvo::shell {
namespace {

class RecordingLader : public ModuleLader {
public:
  RecordingLader() : ModuleLader(QStringLiteral("/nergens")) {}
  ModuleUitkomst LoadmoduleMetAlles(const QString& bibliotheek, const QString& procedure, const shell::ModuleAanroep& a,
                                    TAlles& alles) override {
    calls << QStringLiteral("%1 %2 %3 %4 %5").arg(bibliotheek, procedure).arg(a.persoon).arg(a.id).arg(a.grenzen.Left);
    gezien = &alles;
    return ModuleUitkomst::GeenProcedure;
  }
  QStringList calls;
  TAlles* gezien = nullptr;
};

TEST(LaderVerzendAanroep, HandsTheChainsPersonAndClientToTheLoader) {
  RecordingLader lader;
  TAlles alles;
  LaderVerzendAanroep aanroep(lader, alles, [] {
    shell::ModuleAanroep a;
    a.persoon = 1;
    a.grenzen.Left = 40;
    return a;
  });
  aanroep.RoepAan(DeposBibliotheek, DeposProcedure, 2, 17);
  EXPECT_EQ(lader.calls, QStringList{"ZelvoDepos.dll GetZelvoDeposIB 2 17 40"});
  EXPECT_EQ(lader.gezien, &alles);
  EXPECT_EQ(aanroep.Uitkomst(), ModuleUitkomst::GeenProcedure);
}

}  // namespace
}  // namespace zelvo::shell

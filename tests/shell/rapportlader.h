#pragma once
// A module loader that loads nothing: it records each report and module call
// with the printer that is current at that moment, and answers what the test
// chose (or throws it).
#include <QStringList>
#include <functional>

#include "mainprogram/shell/modules/modulelader.h"
#include "mainprogram/shell/instellingen/programmastaat.h"

namespace zelvo::shell::proef {

class RapportLader : public ModuleLader {
public:
  RapportLader() : ModuleLader(QStringLiteral("/nergens")) {}

  ModuleUitkomst Loadrapport(const QString& b, const QString& p, const ModuleAanroep& a, TAlles&, bool printen) override {
    return neem(QStringLiteral("Loadrapport %1 %2 persoon %3 klant %4 print %5").arg(b, p).arg(a.persoon).arg(a.id).arg(printen));
  }
  ModuleUitkomst LoadrapportZonderAlles(const QString& b, const QString& p, const ModuleAanroep& a, bool printen) override {
    return neem(
        QStringLiteral("LoadrapportZonderAlles %1 %2 persoon %3 klant %4 print %5").arg(b, p).arg(a.persoon).arg(a.id).arg(printen));
  }
  ModuleUitkomst LoadrapportDiv(const QString& b, const QString& p, const ModuleAanroep& a, TAlles&, bool printen,
                                const QString& soort) override {
    return neem(QStringLiteral("LoadrapportDiv %1 %2 persoon %3 klant %4 print %5 %6")
                    .arg(b, p).arg(a.persoon).arg(a.id).arg(printen).arg(soort));
  }
  ModuleUitkomst LoadmoduleMetAlles(const QString& b, const QString& p, const ModuleAanroep& a, TAlles&) override {
    return neem(QStringLiteral("LoadmoduleMetAlles %1 %2 persoon %3 klant %4").arg(b, p).arg(a.persoon).arg(a.id));
  }

  // Each call, and the index of the printer current during it.
  QStringList calls;
  QList<int> printers;
  ModuleUitkomst uitkomst = ModuleUitkomst::Uitgevoerd;
  // Runs inside each call (to throw, as a failing library call would).
  std::function<void()> tijdens;

private:
  ModuleUitkomst neem(const QString& call) {
    calls << call;
    printers << huidigePrinter();
    if (tijdens) tijdens();
    return uitkomst;
  }
};

}  // namespace zelvo::shell::proef

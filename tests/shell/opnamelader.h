#pragma once
// A module loader that calls no library: it records each call as
// "<loader> <library> <procedure>" (with " p<person>" when asked) and answers
// with the outcome the test chose.
#include <QStringList>

#include "mainprogram/shell/modules/modulelader.h"

namespace zelvo::shell::proef {

class OpnameLader : public ModuleLader {
public:
  OpnameLader() : ModuleLader(QStringLiteral("/nergens")) {}
  QStringList* log = nullptr;
  bool metPersoon = false;
  ModuleUitkomst uitkomst = ModuleUitkomst::Uitgevoerd;

  ModuleUitkomst Loadmodule(const QString& b, const QString& p, const ModuleAanroep& a) override {
    return noteer("Loadmodule", b, p, a);
  }
  ModuleUitkomst LoadmoduleMetAlles(const QString& b, const QString& p, const ModuleAanroep& a, TAlles&) override {
    return noteer("LoadmoduleMetAlles", b, p, a);
  }
  ModuleUitkomst LoadmoduleUitstel(const QString& b, const QString& p, const ModuleAanroep& a) override {
    return noteer("LoadmoduleUitstel", b, p, a);
  }
  ModuleUitkomst LoadCalendar(const QString& p, const ModuleAanroep& a) override {
    return noteer("LoadCalendar", QStringLiteral("Calendar.dll"), p, a);
  }

private:
  ModuleUitkomst noteer(const char* soort, const QString& b, const QString& p, const ModuleAanroep& a) {
    QString regel = QLatin1String(soort) + QLatin1Char(' ') + b + QLatin1Char(' ') + p;
    if (metPersoon) regel += QStringLiteral(" p%1").arg(a.persoon);
    *log << regel;
    return uitkomst;
  }
};

}  // namespace zelvo::shell::proef

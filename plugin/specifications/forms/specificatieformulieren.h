#pragma once
// The factory of the specification forms the question list opens: one maker
// a kind, in one table. Every kind has its form but the pages of the return
// form, which get none (the question refuses a kind without one). Forms made here show
// themselves through the runner given (the dialogs in the running program);
// without one they refresh, consolidate and print, but cannot be shown.
#include <memory>

#include "plugin/questions/model/vraaghost.h"

namespace zelvo::oltra {

class ISpecificatieToner;
class TSpecificatieTemplate;

class TSpecificatieFormulieren : public ISpecificatieFormulieren {
public:
  explicit TSpecificatieFormulieren(ISpecificatieToner* toner = nullptr) : m_toner(toner) {}
  std::unique_ptr<ISpecificatieFormulier> Maak(TSpecificatie soort) override;
  // Whether the kind has a form here.
  static bool HeeftFormulier(TSpecificatie soort);
  void SetToner(ISpecificatieToner* toner) { m_toner = toner; }

private:
  ISpecificatieToner* m_toner;
};

}  // namespace zelvo::oltra

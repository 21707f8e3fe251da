#pragma once
// The filing and optimisation chains call their library through the module
// loader: the person and client of the chain, the main window's part of the
// call (window, bounds, posting pending edits) and the calculation record.
#include <functional>

#include "mainprogram/engine/controles/verzendketens.h"
#include "mainprogram/shell/modules/modulelader.h"

namespace zelvo::shell {

class LaderVerzendAanroep : public zelvo::ModuleAanroep {
public:
  // `venster` gives the main window's part of a call as it stands now.
  LaderVerzendAanroep(ModuleLader& lader, TAlles& alles, std::function<shell::ModuleAanroep()> venster)
      : m_lader(lader), m_alles(alles), m_venster(std::move(venster)) {}

  void RoepAan(const QString& bibliotheek, const QString& procedure, int persoon, int klantId) override;
  // The loader's answer of the last call.
  ModuleUitkomst Uitkomst() const { return m_uitkomst; }

private:
  ModuleLader& m_lader;
  TAlles& m_alles;
  std::function<shell::ModuleAanroep()> m_venster;
  ModuleUitkomst m_uitkomst = ModuleUitkomst::NietGeladen;
};

}  // namespace zelvo::shell

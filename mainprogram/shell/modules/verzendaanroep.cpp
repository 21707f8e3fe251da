/*
 * Takes the window's part of a call, puts the chain's person and client over it, and keeps the
 * loader's outcome.
 */
#include "mainprogram/shell/modules/verzendaanroep.h"

namespace zelvo::shell {

void LaderVerzendAanroep::RoepAan(const QString& bibliotheek, const QString& procedure, int persoon, int klantId) {
  shell::ModuleAanroep a = m_venster ? m_venster() : shell::ModuleAanroep{};
  a.persoon = persoon;
  a.id = klantId;
  m_uitkomst = m_lader.LoadmoduleMetAlles(bibliotheek, procedure, a, m_alles);
}

}  // namespace zelvo::shell

// The return form's file: loading into the form and the save button.
#include "platform/ui/dialogs.h"
#include "plugin/clients/aangifte/aangiftebestand.h"
#include "plugin/clients/aangifte/aangiftecontrole.h"
#include "plugin/clients/aangifte/widgets/aangiftegrid.h"
#include "plugin/clients/aangifte/widgets/frmaangifte2.h"
#include "plugin/clients/printen/widgets/frmtoonlijst.h"

namespace zelvo::oltra {

bool TfrmAangifte2::LaadKlantGegevens() {
  const bool tonen = LaadAangifte(*m_model);
  setWindowTitle(AangifteVensterTitel(*m_model));
  ToonModel();
  return tonen;
}

bool TfrmAangifte2::OpslaanKlantgegevens(bool stil) {
  // Every grid's cursor goes home first, so the cell being typed in is
  // checked; a refused cell keeps the form open and writes nothing.
  bool allesThuis = true;
  for (TAangifteGrid* grid : findChildren<TAangifteGrid*>()) allesThuis = grid->NaarBegin() && allesThuis;
  if (!allesThuis) return false;
  const TOpslagUitkomst uitkomst = SlaAangifteOp(*m_model);
  if (!uitkomst.opgeslagen) {
    ui::dialogs().error(uitkomst.melding);
    return false;
  }
  if (!stil) ToonFoutenOfWaarschuwingen(*m_model, uitkomst.fouten, ToonLijst);
  return true;
}

}  // namespace zelvo::oltra

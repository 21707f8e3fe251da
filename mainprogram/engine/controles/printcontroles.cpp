/*
 * Chains the checks from aangiftecontroles so that the first refusal ends the command and later
 * checks, with their dialogs, no longer run.
 */
#include "mainprogram/engine/controles/printcontroles.h"

#include "mainprogram/engine/controles/aangiftecontroles.h"

namespace zelvo {

bool ControleerVoorRapport(TDataModule1& dm, RapportControles soort, int persoon) {
  if (!ControleerMeestverdiener(dm)) return false;
  if (soort != RapportControles::Kort) {
    // The notices follow the income question, so a command cancelled there shows none of them.
    MeldFBiljet65(dm);
    MeldFBiljetPartnerMaanden(dm);
  }
  if (!ControleerInBewerking(dm, persoon, false)) return false;
  if (soort != RapportControles::Fiscaal) return true;
  return ControleerWoninggegevens(dm) && ControleerVerdelingBox3(dm) && ControleerCategorie4(dm) &&
         ControleerZvwInkomen(dm, persoon);
}

bool ControleerVoorBiljet(TDataModule1& dm, int persoon) {
  if (!ControleerMeestverdiener(dm)) return false;
  MeldFBiljetPartnerMaanden(dm);
  return ControleerInBewerking(dm, persoon, true);
}

}  // namespace zelvo

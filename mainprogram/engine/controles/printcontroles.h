#pragma once
// Which checks run, in which order, before a report or the return form of the
// current person goes to the printer. Any check that answers false ends the
// command; the information-only checks never do.
#include "mainprogram/engine/datamodule/gegevens.h"

namespace zelvo {

enum class RapportControles {
  Kort,        // the higher earner and the in-progress mark
  Aanbieding,  // as Kort, with the two F-return notices before the mark
  Fiscaal,     // as Aanbieding, then the home, box-3, category-4 and health-insurance checks
};

// The checks before a report or letter for `persoon` (the current person,
// also for the reports that are made for the taxpayer).
bool ControleerVoorRapport(TDataModule1& dm, RapportControles soort, int persoon);

// The checks before the return form of `persoon` is shown: the higher earner,
// the F-return notice and the in-progress mark (as for sending).
bool ControleerVoorBiljet(TDataModule1& dm, int persoon);

}  // namespace zelvo

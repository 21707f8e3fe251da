#pragma once
// Builds the question tree of one return form from the catalogue: every main
// group, group and question the form's flags call for, each in its slot of
// the form's question list, numbered and lettered, with its typed set-up,
// texts, links and settings. Headless: the row widgets attach to the nodes
// afterwards, walking the list's tree order.
#include "plugin/questions/catalogus/catalogusregels.h"
#include "plugin/questions/typen/vraagtypes.h"

namespace zelvo::oltra {

class TVraagLijst;

// Fills `lijst` (whose slots are empty) for the assessment type and the four
// flags of the form. atOnbekend raises "Nog geen aanslagtype bekend." and
// builds nothing. In debug mode every pair of slots with the same first text
// is reported.
void BouwVragen(TVraagLijst& lijst, TAanslagtype aanslagtype, bool winstUitOndernemingTonen,
                bool agrarischeOnderneming, bool onderdeelVanFE, bool eenmanszaak);
void BouwVragen(TVraagLijst& lijst, const VariantVlaggen& vlaggen);

// The pairs of filled slots whose first texts are equal, as the debug check
// reports them.
QStringList DubbeleTeksten(const TVraagLijst& lijst);

}  // namespace zelvo::oltra

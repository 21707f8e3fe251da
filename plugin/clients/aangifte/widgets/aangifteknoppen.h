#pragma once
// The return form's hand-overs to other windows and its small layout rules:
// "&Printen" (the check, then the print dialog with the letter's amounts),
// "&Totalen", "&Help" and F1, "&Specificeren", the buttons shown for a
// fiscal unity, the special panels widening with the form, and the wheel
// over the question list.
#include <functional>

class QTreeWidgetItem;

namespace zelvo::oltra {

class TAangifteModel;
class TfrmAangifte2;
class TVraag;

// The first node of the index, in index order, whose text is the question's
// text line 0; none when there is none (two questions of one text both get
// the first such node).
QTreeWidgetItem* NodeBijVraag(const TfrmAangifte2& form, const TVraag* vraag);

void KoppelAangifteKnoppen(TfrmAangifte2& form);

void btnPrintenClick(TfrmAangifte2& form);
void btnTotalenClick(TfrmAangifte2& form);

// Printing runs the consistency check first (ControleerEnToonFouten: the
// errors, or the warnings when there are none; printing goes on either way).
// A test may put another step in its place; nullptr restores the check.
void SetControleVoorPrinten(std::function<void(TAangifteModel&)> controle);

}  // namespace zelvo::oltra

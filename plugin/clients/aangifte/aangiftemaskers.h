#pragma once
// The grids' edit masks: the masks of the layouts are written in the form's
// own mask letters ("99999999990;0;_": mask, whether literals are kept,
// blank character), which differ from Qt's input masks. One table maps every
// letter; the text a masked editor holds is turned into the cell text the
// rules and calculations read, and back.
#include <QChar>
#include <QString>
#include <vector>

namespace zelvo::oltra {

// One mask letter of the layouts and what it becomes in a Qt input mask.
struct TMaskerLetter {
  QChar letter;     // as the layouts write it
  QString qt;       // in the Qt input mask; empty: left out
  const char* betekenis;
};
// Every letter with a meaning of its own; any other character is a literal
// (escaped where Qt would read it as a letter).
const std::vector<TMaskerLetter>& MaskerLetters();

// The layout's mask in parts.
struct TMasker {
  QString letters;          // the mask itself, "99999999990"
  bool letterlijkBewaren = true;  // the second part: "1" keeps literals in the cell text
  QChar blanco = QLatin1Char('_');  // the third part
};
TMasker LeesMasker(const QString& masker);

// The Qt input mask of a layout's mask ("99999999990;0;_" becomes
// "00000000009;_"); empty for no mask.
QString QtInvoerMasker(const QString& masker);

// The cell text of what a masked editor holds (its text as Qt gives it: the
// blanks of unfilled positions left out, the literals kept). Nothing typed in
// any position is the empty cell; literals are dropped unless the mask keeps
// them; a "." literal is the decimal comma ("041.50%" becomes "041,50%"), and
// dropped when no decimal follows it ("45.%" becomes "45%"); the rest is
// trimmed. Without a mask the text stays as it is.
QString CelTekstVanMasker(const QString& masker, const QString& editorTekst);
// What a masked editor is given to show a cell's text: the decimal comma as
// the mask's "." again.
QString MaskerTekstVanCel(const QString& masker, const QString& celTekst);

}  // namespace zelvo::oltra

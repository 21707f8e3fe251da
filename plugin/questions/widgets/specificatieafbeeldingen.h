#pragma once
// The pictures of a specification's status icon, one per status from
// SPECSTS_LEEG on, in the order of the statuses: an empty sheet, a written
// sheet, a sheet with a red mark, and a sheet in dotted grey for an optional
// specification left empty.
#include <QPixmap>

namespace zelvo::oltra {

inline constexpr int AantalSpecificatieAfbeeldingen = 4;

// Picture `index` (status - 1); a null picture outside the list.
QPixmap SpecificatieAfbeelding(int index);

}  // namespace zelvo::oltra

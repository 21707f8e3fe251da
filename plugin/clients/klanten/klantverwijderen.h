#pragma once
// Deleting a client from the client list together with its files, or only its
// return data.
#include <QString>
#include <functional>

#include "plugin/clients/klanten/klantenlijst.h"

namespace zelvo::oltra {

// The client's files of this year in the data folder.
QString AangifteBestandVan(int fiscaalNr, int volgNr);   // "AangifteEnOpgaaf", "XML"
QString SchattingBestandVan(int fiscaalNr, int volgNr);  // "Schatting", "XML"
QString BriefBestandVan(int fiscaalNr, int volgNr);      // "U<fiscal>V<seq>J11Brief.rtf"

// Deletes a data file (when it exists) and the lock beside it; false when
// the file stays.
bool VerwijderBestandMetSlot(const QString& file);

// Asks a yes/no question ("Ja", "Nee", default "Nee"); true for "Ja".
using JaNeeVraag = std::function<bool(const QString& vraag)>;

// On the selected client row: deletes its return file, letter file and
// estimate file, and with `heleKlant` then the row and its node, and writes
// the list file. With `vraag` the user is asked twice first; without it
// nothing is asked. In multi-user work a return file another user holds is
// left alone ("... is nog in gebruik!"); a file that cannot be deleted keeps
// the client ("Kon aangiftebestanden ... niet volledig verwijderen."). A
// client that still has members under it is not deleted: their rows would
// vanish from the list while their files stay. True when the row was removed.
bool VerwijderKlantOfAangifte(TKlantenLijst& lijst, bool heleKlant, bool multiUser, const JaNeeVraag& vraag);

// Selects the client with these numbers and, when found, deletes it with its
// files without asking. Numbers that match no client change nothing.
bool VerwijderKlant(TKlantenLijst& lijst, int fiscaalNr, int volgNr, bool multiUser);

}  // namespace zelvo::oltra

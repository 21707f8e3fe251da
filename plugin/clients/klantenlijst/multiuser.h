#pragma once
// Switching multi-user work on and off from the client list, and the
// office's standard letter, which lives in the data folder beside the
// clients' files.
#include <QString>

#include "plugin/clients/instellingen/instellingen.h"
#include "plugin/clients/klanten/klantenlijst.h"
#include "plugin/clients/klanten/klantenslot.h"

namespace zelvo::oltra {

// Switches the mode and saves the setting at once, so the next start keeps
// it. Switching off is refused while other users hold locks (the message
// names one); it gives back this window's list lock. Switching on clears
// every lock first. False when nothing changed.
bool WisselMultiUserModus(TKlantenLijst& lijst, TInstellingen& instellingen, KlantenlijstSlot& slot);

// The office's letter template "BRIEF.RTF" in the data folder; the program
// folder may be read-only, so the shipped one is copied there on the first
// edit (an empty letter when none was shipped).
QString StandaardBriefBestand();
// Prepares the letter for editing and takes its lock; false (the user was
// told) when another user edits it or it cannot be made.
bool NeemStandaardBrief(TKlantenLijst& lijst);
void GeefStandaardBriefTerug();

}  // namespace zelvo::oltra

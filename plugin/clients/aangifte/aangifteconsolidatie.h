#pragma once
// The consolidation of a fiscal unity: the members' return files are added
// together into the unity's open return. Every member file is read and
// checked whole before anything of the return changes, so a missing file, a
// member with errors, a layout fault or an answer that cannot be added leaves
// the return exactly as it was.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "plugin/clients/aangifte/aangiftemodel.h"

namespace zelvo::oltra {

// One question element of a member's return as the consolidation takes it.
struct TLidAntwoord {
  int slot = 0;
  bool metAntwoord = false;
  QString antwoord;  // upper-cased as read, "<BR/>" already CR LF
};

// A member's return file, read and checked.
struct TLidAangifte {
  TFEOnderdeel lid;
  std::vector<TLidAntwoord> antwoorden;
  // The three VAT values of slot 226's specification (0 when missing).
  std::int64_t obBoekjaar = 0, obBoekjaarMinus1 = 0, obOudereBoekjaren = 0;
};

// The member's return file of this year.
QString LidAangifteBestandsnaam(const TFEOnderdeel& lid);

// Every consolidating question's answers cleared (its specification text
// kept), then their answer controls.
void ResetAntwoordenFE(TAangifteModel& m);

// Adds the members, read before, into the return: the consolidating
// answers cleared, the members' answers added, slot 226's VAT
// specification and the other specifications brought to the consolidated
// totals. A fault on the way puts the return back as it was and raises
// the fault again.
void VoegLedenSamen(TAangifteModel& m, const std::vector<TLidAangifte>& leden);

// The whole run of "Consolideren": nothing with fewer than two entries in
// FE_Onderdelen. A missing member file is told and nothing changes; a
// member whose return another user has open is named and `vraag` asks
// whether to go on ("Nee" ends the run). Then every member is read and
// checked, the members are added, and `vraag` offers the elimination.
// Faults raise Fout with the return unchanged. True when the members were
// added. `bezig` (when given) hears true when the reading starts and false
// when the run ends, on every path: the window's hourglass.
bool Consolideer(TAangifteModel& m, const TVraagDialoog& vraag, const std::function<void(bool)>& bezig = {});

// Nets two amount questions column by column (0 and 1): the first keeps its
// excess over the second, or the second its excess over the first; the other
// stays empty in that column. Nothing unless both slots hold questions.
void ElimineerDeelnemingen(TAangifteModel& m, int eerste, int tweede);
// Participations (slot 520) against paid-up capital (slot 197), then the
// message "Elimineren gereed".
void Elimineren(TAangifteModel& m);

}  // namespace zelvo::oltra

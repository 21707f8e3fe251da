#pragma once
// Choosing and adding clients on the data module: the client record moved to
// a chosen ID, one step or to either end; a new client appended or inserted;
// the record re-read after a delete; a child of the current client deleted;
// the totals re-read that recalculates both persons. What only the main
// window shows (pages, cursor, library calls) stays with the window.
#include <QtGlobal>

namespace zelvo {

class TDataModule1;

// Positions the client record on `id`. A client that no longer exists: the
// warning "Fout: zoeken" and false.
bool ZoekKlantOp(TDataModule1& dm, qint64 id);

enum class KlantStap { Eerste, Vorige, Volgende, Laatste };
// Moves the client record. The previous and next steps stay put on the first
// and last client. True when the record was moved.
bool StapNaarKlant(TDataModule1& dm, KlantStap stap);

// P_Totalen, then B_Totalen, re-read (which recalculates both persons).
void HerleesTotalen(TDataModule1& dm);

// "Nieuw": on the taxpayer page, after a confirmation, a new record appended
// to the client table for the user to fill in; elsewhere only the pointer to
// that page. Pending edits are posted first.
void NieuweKlant(TDataModule1& dm);
// Pending edits posted; true when the taxpayer page is shown. Elsewhere the
// user is pointed there (the answer changes nothing). Adding clients starts
// only from that page.
bool OpBelastingplichtigePagina(TDataModule1& dm);
// "Nieuw, alternatief": as above, but the client row is inserted through the
// update query and then opened for editing with its status codes set.
void NieuweKlantAlternatief(TDataModule1& dm);

// After a client's return was deleted: the taxpayer page's status bar
// repainted, the client table re-read (it now stands on a neighbouring
// client, or is empty) and that client's ages shown.
void ToonKlantNaVerwijderen(TDataModule1& dm);

// The children page's "Verwijder": when the client has children, asks and
// deletes the selected one. True when a child was deleted.
bool VerwijderKind(TDataModule1& dm);

}  // namespace zelvo

#pragma once
// Deleting a client's whole return (and the client count): the client record and every row hanging on
// its ID in the tables of a return, as one transaction. Either all of it is
// gone, or (on any failure) nothing is deleted and the user sees the error.
// The window re-reads its datasets afterwards.
#include <QString>
#include <QStringList>
#include <functional>

namespace zelvo {

namespace db {
class Database;
}

// The tables of a return in the order in which they are cleared; the client
// record itself comes last.
const QStringList& TabellenVanAangifte();

// What the caller does around the delete: `bevestigd` once the user has
// confirmed, before anything is deleted (pending edits posted, the hourglass
// shown); `verwijderd` once every row is gone, before "Aangifte verwijderd "
// (the window re-reads and shows the neighbouring client).
struct VerwijderStappen {
  std::function<void()> bevestigd;
  std::function<void()> verwijderd;
};

// Asks for confirmation and deletes the client's return. `opBelastingplichtige`
// is false when the user is not on the taxpayer page: then only the instruction
// is shown. Returns true when the client was deleted.
bool VerwijderAangifte(db::Database& database, qint64 klantId, bool opBelastingplichtige,
                       const VerwijderStappen& stappen = {});

// "Er zijn N klanten in het systeem aanwezig."
void ToonAantalKlanten(db::Database& database);

}  // namespace zelvo

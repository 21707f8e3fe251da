#pragma once
// The import of the client's return of last year ("Import '10"): last year's
// answers become this year's figures of last year, the book year moves on a
// year, the signature and currency data are copied, and for a company the
// participations and the shareholders are taken over. The investment grids
// and the merger frames stay as they are. Last year's file is read and
// checked whole before the return is reset, so a refused or damaged file
// leaves the return as it was.
#include <QString>
#include <functional>
#include <optional>

#include "plugin/clients/aangifte/aangiftemodel.h"

namespace zelvo::oltra {

// Asks for last year's folder (the take-over dialog in its settings-only
// mode): the folder when its start button was pressed, else nothing.
using TVorigJaarMapVrager = std::function<std::optional<QString>()>;

// The slots whose answers are never taken over: the year's additions to and
// withdrawals from the reserves.
bool IsReserveMutatieSlot(int slot);

// The remedy that ends every message on a fault in last year's file.
extern const QString VorigJaarRemedieTekst;
// The message on a file of version 12 or lower.
extern const QString VorigJaarTeOudTekst;

// The whole import. When last year's file (AangifteBestandsnaamVJ, its name
// found without regard to case) is missing, `mapVrager` asks for the folder
// and the name is made again in it; still missing: told, nothing changes.
// With an answer in slot 289 `vraag` asks before it is overwritten. A file of
// version 12 or lower is told and changes nothing. A fault outside the
// answers (a line that is not the one expected, the end of the file inside
// the answers too, a grid block or frame that cannot be read) raises Fout
// with the return unchanged; a fault inside one answer is shown with the
// remedy and the import goes on. A finished import marks the return changed
// and says "Succesvol ingelezen.". True when the return was imported.
bool ImporteerVorigJaar(TAangifteModel& m, const TVraagDialoog& vraag, const TVorigJaarMapVrager& mapVrager);

// The same on last year's lines (as AangifteBestandRegels gives them), from
// the question about slot 289 on; `bestand` names the file in messages.
bool ImporteerVorigJaarUit(TAangifteModel& m, const QStringList& regels, const QString& bestand,
                           const TVraagDialoog& vraag);

}  // namespace zelvo::oltra

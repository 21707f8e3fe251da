#pragma once
// The lock that marks a client's file as in use by one user in multi-user
// work. It is a lock file beside the data file ("<file>.lock"), created
// atomically (written in full under a name of its own, then linked to the
// lock's name, which fails when a lock exists), holding the user, the host and
// the process id with its start time. So two users can never both take it,
// and a lock whose process is gone on the same host is stale and may be taken
// over, as is an empty or damaged lock file, which no living process left. A
// lock from another host is never taken over.
#include <QDateTime>
#include <QString>
#include <optional>

namespace zelvo::oltra {

struct SlotHouder {
  QString gebruiker;
  QString host;
  qint64 pid = 0;
  QString start;  // the process's start time, so a reused process id is not taken for its holder

  bool operator==(const SlotHouder&) const = default;
};

QString SlotBestandsnaam(const QString& file);
// Who holds the lock of the file, if anyone (an empty, damaged or unreadable
// lock file gives a holder without a name).
std::optional<SlotHouder> SlotHouderVan(const QString& file);
// This process.
SlotHouder DitProces();
// Whether the holder's process is gone on this host.
bool SlotIsVerlopen(const SlotHouder& holder);

// Takes the lock of a name whether or not its file exists yet (a first list,
// a new client's first return): true when it was free (or stale) and is now
// this process's. False when another process, or this one, holds it.
bool NeemSlot(const QString& file);
// Gives the lock of a name back whether or not its file exists: true when
// this process held it and it is removed.
bool GeefSlot(const QString& file);
// Whether this process holds the lock of the name.
bool HoudtSlot(const QString& file);
// Removes the lock whoever holds it (the reset of all locks by hand); true
// when no lock is left.
bool VerwijderSlot(const QString& file);
// Since when the lock is held: its file's time; nothing when there is none.
std::optional<QDateTime> SlotSinds(const QString& file);

// Takes the lock of an existing file: true when it was free (or stale: its
// process is gone, or the lock file is empty or damaged) and is now this
// process's. False for a missing file or a lock another process
// holds, this one included (a second take fails, as before).
bool MaakSchrijfbaar(const QString& file);
// Gives the lock back: true when this process held it and it is removed.
// False for a missing file, a free file or another process's lock.
bool MaakAlleenLezen(const QString& file);

}  // namespace zelvo::oltra

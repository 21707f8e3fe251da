#pragma once
// The return file: every answer with its specification text, the derived
// totals other programs read, the front sheet, the investment grids and, for
// a company, the frames and the shareholders. It looks like XML but is a
// line format: each element on its own line(s), read line by line in the
// written order. Windows-1252 with CR LF; free texts are escaped, so a
// character without a Windows-1252 byte survives as a numeric entity (in the
// few texts written as they stand it becomes "?").
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

#include "plugin/questions/bestanden/gridblok.h"

namespace zelvo::oltra {

class TAangifteModel;

// The version this program writes; a newer file is refused.
constexpr int AangifteBestandVersie = 17;

// The lines of the file (without line ends) for the return as it stands and
// the error list of its consistency check.
QStringList AangifteRegels(TAangifteModel& m, const QStringList& fouten);
// The same lines as the file's bytes: Windows-1252, each line ended by CR LF.
QByteArray AangifteInhoud(TAangifteModel& m, const QStringList& fouten);

// What a save found: the check's errors (in the order it produced them) and
// whether the file was written. When it was not, `melding` says why; the
// return stays changed and the old file stays whole.
struct TOpslagUitkomst {
  bool opgeslagen = false;
  QStringList fouten;
  QString melding;
};

// Writes the return to its file (`AangifteBestandsnaam`): first the check's
// errors, then, in multi-user work (`SlotVereist`), only while this process
// still holds the file's lock; the file is replaced whole. Only a written
// file clears the changed mark.
TOpslagUitkomst SlaAangifteOp(TAangifteModel& m);

// What a load tells the user about one question element that could not be
// read (reading goes on with the next element); the default shows an error.
using TLeesMelding = std::function<void(const QString&)>;

// The text on a file's errors that asks to save the income-tax return again
// in the income-tax program; a file whose error list holds it opens changed.
extern const QString IbOpnieuwOpslaanTekst;
// The message for a file of a newer version.
extern const QString NieuwereVersieTekst;

// Loads the return from its file after resetting everything of the return
// (the client and the file names stay). True when the form may be shown: the
// file was read, or there is none yet. False for a file of a newer version
// (the user was told). Other faults raise Fout: a line that is not the one
// expected ("... verwacht op regel n van <file>"), also at the end of the
// file, and faults of the file system; a question element that cannot be
// read is reported through `melding` and skipped.
bool LaadAangifte(TAangifteModel& m, const TLeesMelding& melding = {});
// The same on the file's bytes, for callers that read them themselves;
// `bestand` names the file in messages.
bool LaadAangifteUit(TAangifteModel& m, const QByteArray& inhoud, const QString& bestand,
                     const TLeesMelding& melding = {});

// A return file's bytes as its lines: Windows-1252, CR LF or LF, without
// the line ends (the lines themselves are not trimmed).
QStringList AangifteBestandRegels(const QByteArray& inhoud);
// A return file's bytes, read whole; a file that cannot be opened or read
// raises Fout naming it.
QByteArray LeesAangifteBestand(const QString& bestand);

// The window's caption for the client's return.
QString AangifteVensterTitel(const TAangifteModel& m);

}  // namespace zelvo::oltra

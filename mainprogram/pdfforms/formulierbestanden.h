#pragma once
// The folder the filled forms are written to. A filled form holds citizen
// numbers and incomes, so it goes into a folder only the user can enter (below
// the user's runtime folder when there is one, else the system's temporary
// folder), each file under a name of its own with owner-only permissions, and
// the whole folder is removed when the program ends.
#include <QByteArray>
#include <QString>

namespace zelvo::pdfforms {

// The folder, created on first use (owner-only). Throws Fout when it cannot be made.
QString FormulierMap();
// Writes `bytes` to a new file in that folder whose name begins with `stem`
// (its letters, digits, "-" and "_"), followed by a unique part and `suffix`
// (".fdf"); the file is readable and writable by the owner only. Returns its
// path; throws Fout when it cannot be written.
QString SchrijfPriveBestand(const QString& stem, const QString& suffix, const QByteArray& bytes);
// A new, empty file of that kind, for writers that open the path themselves.
QString NieuwPriveBestand(const QString& stem, const QString& suffix);
// Removes the folder with everything in it now (it is removed at program end
// anyway); the next use makes a new one.
void RuimFormulierMapOp();

}  // namespace zelvo::pdfforms

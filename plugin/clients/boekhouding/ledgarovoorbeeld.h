#pragma once
// For the makers of bookkeeping packages: the list of import codes that the
// questions of a return variant accept, the schema of the import file with
// those codes, and an example file with one record per code.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

namespace zelvo::oltra {

class TVraagLijst;

// Slot 0..579, and within a slot the answer columns 0..6: every import code
// that is not empty and does not end in "_vj" (last year's column), in that
// order, repeats kept.
QStringList LedgaroCodes(const TVraagLijst& lijst);
// The same for a variant by its class ("TfrmAangifte2VPB_Agri"), on a
// question list built for it alone (no form is made); Fout for a class the
// catalogue does not know.
QStringList LedgaroCodesVanVariant(const QString& klasse);

// The files' bytes: Windows-1252 with CR LF line ends.
QByteArray LedgaroSchema(const QStringList& codes);
// The comment carries the date as "d-m-yyyy".
QByteArray LedgaroVoorbeeld(const QStringList& codes, const QDate& datum);

// Writes the example file (today's date from Clock) and the schema beside
// it, each whole or not at all; Fout names a file that cannot be written.
void SchrijfVoorbeeldBestanden(const QString& voorbeeldBestand, const QString& schemaNaam, const QString& klasse);

}  // namespace zelvo::oltra

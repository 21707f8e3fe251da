#pragma once
// Taking new clients over from the intermediate files that the export tools of
// other client administrations write: 8-bit (Windows-1252, or UTF-8) text, one client per
// line, fields separated by ";", the text before a line's first ";" ignored.
// The first line names the columns, which must be fields of the client table;
// every further line becomes one new client record.
//
// The header is checked as a whole before anything is written: a column that
// is no field of the client table or one only the program fills (the key,
// the import marks, the link to last year, status and filing stamps), or too
// few columns, ends the import with a
// message that names it. Column names are used only in the spelling the
// database has for them; every value is bound. A line is written whole or not
// at all (one insert); a line that fails is reported with its number (line
// and error cut to a readable length), and the import goes on (Elsevier) or
// ends there (Kluwer, Unit4), the lines before it staying imported. After a
// few failing lines Elsevier asks whether to go on (then silently past the
// failing ones) or stop; the last message counts the lines left out.
//
// The date routine of these files (`DatumNaarCijfers`) lives in
// mainprogram/engine/base/datumcijfers.h, where the main window's date fields
// use it too.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <stdexcept>

#include "platform/core/datetime.h"

namespace zelvo {

namespace db {
class Database;
}

// One of the three kinds of intermediate file.
struct KlantImportSoort {
  QString menuTitel;  // "Uit Elsevier"
  QString handler;    // "UitElsevier1Click"
  QString bestand;    // the file the export tool writes, named in the confirmation
  QString filter;     // the open dialog's filter, "description|pattern"
  int kolommen = 0;   // the columns a line fills (counted after the ignored text)
  bool doorNaFout = false;  // a failing line is reported and the next one read
};

const KlantImportSoort& ImportUitElsevier();
const KlantImportSoort& ImportUitKluwer();
const KlantImportSoort& ImportUitUnit4();
const QList<KlantImportSoort>& KlantImportSoorten();

// The open dialog's filter as "description (pattern)" for a file dialog.
QString FilterVoorDialoog(const KlantImportSoort& soort);

// Explains what the import does and asks whether to go on; true on OK.
bool BevestigKlantImport(const KlantImportSoort& soort);

// The fields of one line: what follows its first ";", split on ";". A line
// without any ";" has no fields.
QStringList TussenbestandVelden(const QString& regel);

// The text of an intermediate file: UTF-8 when it has UTF-8's byte-order mark
// or is valid UTF-8 with a character beyond ASCII, else Windows-1252. Throws
// KlantImportFout for a file with NUL bytes, or with the mark but no UTF-8.
QString TekstVanTussenbestand(const QByteArray& inhoud, const QString& pad);

// The lines of an intermediate file, decoded by TekstVanTussenbestand; CR LF,
// LF and CR each end a line, and a last line end adds no empty line. Throws
// KlantImportFout when the file cannot be opened or read.
QStringList LeesTussenbestand(const QString& pad);
// The same for a text already decoded.
QStringList TussenbestandRegels(const QString& tekst);

// A date of these files: the text as digits (`DatumNaarCijfers`), day = digits
// 1 and 2, month = 3 and 4, year = 5 to 8. Throws KlantImportFout naming the
// text when that is no date.
DateTime ImportDatum(const QString& tekst);

class KlantImportFout : public std::runtime_error {
public:
  explicit KlantImportFout(const QString& tekst) : std::runtime_error(tekst.toStdString()), tekst_(tekst) {}
  const QString& tekst() const { return tekst_; }

private:
  QString tekst_;
};

struct KlantImportUitslag {
  int geimporteerd = 0;   // lines written
  bool voltooid = false;  // the end of the file was reached (the count was shown)
};

// Imports the file (the confirmation and the file choice come first, from the
// caller) and shows the messages itself: a failing line, a header or file that
// cannot be used, at the end "Er zijn N klanten geïmporteerd.". The caller
// re-reads its client datasets afterwards.
KlantImportUitslag ImporteerKlanten(db::Database& database, const KlantImportSoort& soort, const QString& pad);

}  // namespace zelvo

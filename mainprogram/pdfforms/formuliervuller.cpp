/*
 * Reads a form description into a list of fields, holds a value for each, and turns the filled
 * fields into an FDF file and a filled PDF. Setting a description only records its name; the first
 * method that needs its contents loads it through zorgGeladen. Values live in the field list
 * itself, so loading again discards them. SchrijfFdf must run before showing or printing, since
 * those two work on the PDF path it stores.
 */
#include "mainprogram/pdfforms/formuliervuller.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaType>
#include <algorithm>

#include "mainprogram/pdfforms/formulierbestanden.h"
#include "mainprogram/pdfforms/formulieruitvoer.h"
#include "mainprogram/pdfforms/stringgrid.h"
#include "platform/core/cp1252.h"
#include "platform/ui/exceptions.h"

namespace zelvo::pdfforms {

namespace {

constexpr const char* Crlf = "\r\n";

// Characters whose Windows-1252 byte means the same in the encoding a PDF
// reader applies to a literal string: ASCII and the Latin-1 letters and signs
// (not 0xA0 and 0xAD, which that encoding gives other meanings; 0x80-0x9F
// differ throughout).
bool sameInBoth(QChar c) {
  const char16_t u = c.unicode();
  if (u == '\t' || u == '\n' || u == '\r') return true;
  if (u >= 0x20 && u <= 0x7E) return true;
  return u >= 0xA1 && u <= 0xFF && u != 0xAD;
}

// Inside a literal a reader takes "\\", "(" and ")" as syntax and every raw
// end of line (CR, LF or CR LF) as one LF: those bytes go as escapes, also
// where they are half of a UTF-16 character (U+010D "č" is 01 0D).
void escapeInto(QByteArray& out, const QByteArray& bytes) {
  // Works on bytes after encoding, not on characters: "Ĩ" (U+0128) is 01 28 in UTF-16, and its
  // second byte is "(", so it needs a backslash too.
  for (char b : bytes) {
    if (b == '\r') {
      out += "\\r";
      continue;
    }
    if (b == '\n') {
      out += "\\n";
      continue;
    }
    if (b == '\\' || b == '(' || b == ')') out += '\\';
    out += b;
  }
}

}  // namespace

namespace {
// 8-bit text that begins as a byte-order mark ("þÿ" is FE FF, "ï»¿" EF BB BF)
// would be read as UTF-16 or UTF-8.
bool beginsLikeAMark(const QString& text) {
  return text.startsWith(QString::fromUtf8("\xC3\xBE\xC3\xBF")) ||
         text.startsWith(QString::fromUtf8("\xC3\xAF\xC2\xBB\xC2\xBF"));
}
}  // namespace

// Picks one encoding for the whole string. "a(b)" stays 8-bit and becomes (a\(b\)); "€" has a
// different byte in the two encodings, so it goes as FE FF 20 AC. An empty text gives "()".
QByteArray PdfLiteral(const QString& text) {
  QByteArray out = "(";
  if (std::all_of(text.begin(), text.end(), sameInBoth) && !beginsLikeAMark(text)) {
    escapeInto(out, cp1252::encode(text));
  } else {
    QByteArray utf16("\xFE\xFF", 2);
    // Goes by UTF-16 unit, high byte first, so a character outside the basic plane comes out as
    // its surrogate pair.
    for (QChar c : text) {
      utf16 += char(c.unicode() >> 8);
      utf16 += char(c.unicode() & 0xFF);
    }
    escapeInto(out, utf16);
  }
  out += ')';
  return out;
}

// Searches for both separators itself, because descriptions hold Windows paths and QFileInfo does
// not split at "\" on other systems. ".\Pdf\a.pdf" and "C:a.pdf" both give "a.pdf".
QString KaleBestandsnaam(const QString& pdfFile) {
  QString name = pdfFile;
  const qsizetype slash = std::max(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/')));
  if (slash >= 0) name = name.mid(slash + 1);
  const qsizetype colon = name.indexOf(QLatin1Char(':'));
  if (colon >= 0) name = name.mid(colon + 1);
  return name;
}

void TFormulierVuller::SetBeschrijving(const QString& fileName) {
  if (!QFileInfo(fileName).isFile()) throw Fout(QStringLiteral("Bestand ") + fileName + QStringLiteral(" bestaat niet."));
  FBeschrijving = fileName;
  // Makes the next access load the new file; until then the fields of the previous one are still
  // in memory.
  FLoaded = false;
}

// Cells are addressed as column, row: row 0 is the signature, row 1 describes the form and the
// page blocks start at row 2. FLoaded is set last, so after an exception the next access tries
// again.
void TFormulierVuller::Laad() {
  TStringGrid grid;
  FileToStringGrid(FBeschrijving, grid);
  if (grid.Cell(0, 0) != QLatin1String("Formulierbeschrijver") || grid.Cell(1, 0) != QLatin1String("1.1"))
    throw Fout(QStringLiteral("Bestand %1 is geen formulierbeschrijving (verwacht \"Formulierbeschrijver\", \"1.1\").")
                   .arg(FBeschrijving));
  FFormulierNaam = grid.Cell(0, 1);
  FAantalPaginas = StrToInt(grid.Cell(1, 1));
  FPdfBestand = grid.Cell(2, 1);
  FFdfBestand = grid.Cell(3, 1);
  FDrempel = StrToInt(grid.Cell(4, 1));
  FPaginas.clear();
  FVelden.clear();
  FZoek.clear();
  int row = 2;
  // A page's number is its position, not the text of its row: with rows Pagina1, #, #, Pagina2, #
  // the fields get pages 1, 1 and 2. Reading stops at the stated page count or at the end of the
  // grid.
  for (int page = 1; page <= FAantalPaginas && row < grid.RowCount(); ++page) {
    QStringList pageCells;
    for (int c = 0; c < 13; ++c) pageCells.append(grid.Cell(c, row));
    FPaginas.append(pageCells);
    ++row;
    while (row < grid.RowCount() && grid.Cell(0, row) == QLatin1String("#")) {
      Veld v;
      v.pagina = page;
      // Cell 0 is the "#" marker and is not kept, so cel(v, 1) reads cellen[0].
      for (int c = 1; c <= 9; ++c) v.cellen.append(grid.Cell(c, row));
      FVelden.append(v);
      ++row;
    }
  }
  for (int i = 0; i < FVelden.size(); ++i) {
    const QString key = zoeknaam(FVelden[i]);
    // When names repeat, the first field keeps the entry, as ZoekVeld promises.
    if (!FZoek.contains(key)) FZoek.insert(key, i);
  }
  FLoaded = true;
}

void TFormulierVuller::zorgGeladen() {
  if (!FLoaded) Laad();
}

// The logical name "kind" with index 2 is found as "kind2"; with index 0, or a cell that is not a
// number, as "kind".
QString TFormulierVuller::zoeknaam(const Veld& v) const {
  const int index = StrToIntDef(cel(v, 4), 0);
  return index != 0 ? cel(v, 3) + QString::number(index) : cel(v, 3);
}

// Loads when needed and checks the range for the methods that take an index. The reference points
// into FVelden, so it does not survive another Laad.
const TFormulierVuller::Veld& TFormulierVuller::veld(int index) {
  zorgGeladen();
  if (index < 0 || index >= FVelden.size()) throw Fout(QStringLiteral("Veldindex out of range"));
  return FVelden[index];
}

int TFormulierVuller::AantalVelden() {
  zorgGeladen();
  return static_cast<int>(FVelden.size());
}

// The type cell is checked here on use, not while loading, so a description with an unknown type
// still loads.
QString TFormulierVuller::VeldType(int index) {
  const QString type = cel(veld(index), 5);
  if (type == QLatin1String("T") || type == QLatin1String("B") || type == QLatin1String("K")) return type;
  throw Fout(QStringLiteral("Onbekend gegevenstype: ") + type);
}

TVeldInfo TFormulierVuller::GetVeldInfo(int index) {
  const Veld& v = veld(index);
  TVeldInfo info;
  info.Pagina = v.pagina;
  info.PdfNaam = cel(v, 1);
  info.VrijeTekst = cel(v, 2);
  info.LogischeNaam = cel(v, 3);
  info.Index = StrToIntDef(cel(v, 4), 0);
  const QString type = VeldType(index);
  // VeldType has already thrown for other texts, so what remains here is "K".
  info.GegevensType = type == QLatin1String("T") ? 0 : type == QLatin1String("B") ? 1 : 2;
  info.Waarde = v.waarde;
  return info;
}

QString TFormulierVuller::PdfBestand() { zorgGeladen(); return FPdfBestand; }
QString TFormulierVuller::FdfBestand() { zorgGeladen(); return FFdfBestand; }
QString TFormulierVuller::FormulierNaam() { zorgGeladen(); return FFormulierNaam; }
int TFormulierVuller::AantalPaginas() { zorgGeladen(); return FAantalPaginas; }
int TFormulierVuller::Drempel() { zorgGeladen(); return FDrempel; }

void TFormulierVuller::SetWaarde(int index, const QVariant& value) {
  // Called for its loading and range check; it returns a const reference, so the writable one is
  // taken afterwards.
  veld(index);
  Veld& v = FVelden[index];
  // Clearing comes before the type check, so it works for a field of any type.
  if (!value.isValid()) {
    v.waarde.clear();
    return;
  }
  const QString type = VeldType(index);
  const int kind = value.metaType().id();
  const bool isString = kind == QMetaType::QString;
  // Bool is not in this list, so a Boolean for an amount field ends in the exception below.
  const bool isInteger = kind == QMetaType::Int || kind == QMetaType::LongLong || kind == QMetaType::Short ||
                         kind == QMetaType::UInt || kind == QMetaType::ULongLong || kind == QMetaType::UShort ||
                         kind == QMetaType::Char || kind == QMetaType::SChar || kind == QMetaType::UChar;
  if (type == QLatin1String("T") && isString) {
    v.waarde = value.toString();
    return;
  }
  if (type == QLatin1String("B") && isInteger) {
    v.waarde = QString::number(value.toLongLong());
    return;
  }
  if (type == QLatin1String("K")) {
    if (isString) {
      const QString s = value.toString().toUpper();
      // A ticked box is stored as "X" and an unticked one as empty text, which leaves it out of
      // the FDF and of Waarden().
      if (s == QLatin1String("J")) { v.waarde = QStringLiteral("X"); return; }
      if (s == QLatin1String("N")) { v.waarde.clear(); return; }
      throw Fout(QStringLiteral("Gebruik J of N voor K-velden"));
    }
    if (kind == QMetaType::Bool) {
      v.waarde = value.toBool() ? QStringLiteral("X") : QString();
      return;
    }
  }
  throw Fout(QStringLiteral("Waarde van de verkeerde soort (%1) voor veld %2 van type %3")
                 .arg(QString::fromLatin1(value.typeName()), cel(v, 1), type));
}

QString TFormulierVuller::Waarde(int index) { return veld(index).waarde; }

int TFormulierVuller::ZoekVeld(const QString& name) {
  zorgGeladen();
  return FZoek.value(name, -1);
}

QByteArray TFormulierVuller::FdfTekst() {
  zorgGeladen();
  QByteArray out;
  out.reserve(256 + FVelden.size() * 48);
  out += "%FDF-1.2";
  out += Crlf;
  out += QByteArray("%\xE2\xE3\xCF\xD3", 5);
  out += Crlf;
  out += "1 0 obj";
  out += Crlf;
  out += "<<";
  out += Crlf;
  out += "/FDF << /Fields [";
  out += Crlf;
  for (const Veld& v : FVelden) {
    // Fields without a value are left out. A ticked box named a.b gives "<< /V (X)/T (a.b)>> ".
    if (v.waarde.isEmpty()) continue;
    out += "<< /V ";
    out += PdfLiteral(v.waarde);
    out += "/T ";
    out += PdfLiteral(cel(v, 1));
    out += ">> ";
    out += Crlf;
  }
  out += "]";
  out += Crlf;
  out += "/F ";
  out += PdfLiteral(KaleBestandsnaam(FPdfBestand));
  out += ">>";
  out += Crlf;
  for (const char* line : {">>", "endobj", "trailer", "<<", "/Root 1 0 R", "", ">>", "%%EOF"}) {
    out += line;
    out += Crlf;
  }
  return out;
}

PdfWaarden TFormulierVuller::Waarden() {
  zorgGeladen();
  PdfWaarden out;
  for (const Veld& v : FVelden)
    if (!v.waarde.isEmpty()) out.append({cel(v, 1), v.waarde});
  return out;
}

// The folder in the description's PDF path is ignored: /x/a.txt naming .\Pdf\a.pdf leads to
// /x/a.pdf.
QString TFormulierVuller::PdfFormulier() {
  zorgGeladen();
  return QFileInfo(FBeschrijving).absoluteDir().filePath(KaleBestandsnaam(FPdfBestand));
}

void TFormulierVuller::SchrijfFdf() {
  // Comes first because it also loads the description, which FFdfBestand on the next line depends
  // on.
  const QByteArray fdf = FdfTekst();
  const QString stem = QFileInfo(KaleBestandsnaam(FFdfBestand)).completeBaseName();
  FGeschrevenFdf = SchrijfPriveBestand(stem, QStringLiteral(".fdf"), fdf);
  // Creates the empty file beforehand, so it has owner-only permissions before any values go into
  // it.
  const QString pdf = NieuwPriveBestand(stem, QStringLiteral(".pdf"));
  FGevuldePdf = pdf;
  VulPdfVelden(PdfFormulier(), Waarden(), pdf);
}

// The output returns true on success and this returns true on failure, hence the negation. With no
// filled PDF yet it fails without calling the output.
bool TFormulierVuller::ToonFdf() { return FGevuldePdf.isEmpty() || !formulierUitvoer().Toon(FGevuldePdf); }

bool TFormulierVuller::PrintFdf() { return FGevuldePdf.isEmpty() || !formulierUitvoer().Druk(FGevuldePdf); }

}  // namespace zelvo::pdfforms

#pragma once
// The form filler: one loaded form description, a value per field, the values
// written as form data (FDF 1.2) and as the filled form itself (a PDF), and the
// filled form shown or printed.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "mainprogram/pdfforms/pdfinvullen.h"

namespace zelvo::pdfforms {

struct TVeldInfo {
  int Pagina = 0;           // 1-based page block
  QString Leeg;             // stays empty
  QString PdfNaam;          // full field name in the PDF form
  QString VrijeTekst;       // cell 2, not interpreted
  QString LogischeNaam;
  int Index = 0;            // 0 when the cell is not a number
  quint8 GegevensType = 0;  // 0 text "T", 1 amount "B", 2 check box "K"
  QString Waarde;
};

// A PDF literal string "(...)" of `text`: Windows-1252 bytes when every
// character reads the same in the PDF's own text encoding, otherwise UTF-16BE
// with its byte-order mark; "\", "(" and ")" get a backslash before them.
QByteArray PdfLiteral(const QString& text);
// The FDF's "/F" name: everything up to the last "\" or "/" goes, then
// everything up to the first ":".
QString KaleBestandsnaam(const QString& pdfFile);

class TFormulierVuller {
public:
  TFormulierVuller() = default;

  // Throws Fout "Bestand <file> bestaat niet." when the file does not exist.
  void SetBeschrijving(const QString& fileName);
  const QString& Beschrijving() const { return FBeschrijving; }
  // Reads the description (see FileToStringGrid); throws Fout for a wrong
  // header or a page count that is not a number.
  void Laad();
  bool Loaded() const { return FLoaded; }

  int AantalVelden();
  // Throws Fout "Veldindex out of range" outside 0 .. AantalVelden()-1.
  TVeldInfo GetVeldInfo(int index);
  void GetVeldInfo(int index, TVeldInfo& info) { info = GetVeldInfo(index); }
  // "T", "B" or "K"; other texts throw Fout "Onbekend gegevenstype: <text>".
  QString VeldType(int index);
  QString PdfBestand();
  QString FdfBestand();
  QString FormulierNaam();
  int AantalPaginas();
  int Drempel();

  // Stores a value: an invalid variant clears; text fields take a string,
  // amount fields an integer, check boxes "J"/"N" (any case) or a Boolean.
  void SetWaarde(int index, const QVariant& value);
  QString Waarde(int index);
  // The first field whose logical name (with its index appended when not 0)
  // equals `name` exactly; -1 when none.
  int ZoekVeld(const QString& name);

  // The FDF as bytes (CR LF lines).
  QByteArray FdfTekst();
  // The fields with a value, as PDF name and value, in list order.
  PdfWaarden Waarden();
  // The form PDF: row 1's PDF file, found in the description file's folder.
  QString PdfFormulier();

  // Writes the FDF and the filled PDF into the private form folder, under new
  // names each time. Throws Fout when either cannot be written.
  void SchrijfFdf();
  const QString& GeschrevenFdf() const { return FGeschrevenFdf; }
  const QString& GevuldePdf() const { return FGevuldePdf; }
  // Hand the filled PDF to the viewer or the printer; true on failure.
  bool ToonFdf();
  bool PrintFdf();

private:
  struct Veld {
    int pagina = 0;
    QStringList cellen;  // cells 1..9 of the field row (index 0 = cell 1)
    QString waarde;
  };
  void zorgGeladen();
  const Veld& veld(int index);
  QString cel(const Veld& v, int cell) const { return cell - 1 < v.cellen.size() ? v.cellen[cell - 1] : QString(); }
  QString zoeknaam(const Veld& v) const;

  bool FLoaded = false;
  QString FBeschrijving;
  QString FFormulierNaam, FPdfBestand, FFdfBestand;
  int FAantalPaginas = 0;
  int FDrempel = 0;
  QVector<QStringList> FPaginas;
  QVector<Veld> FVelden;
  QHash<QString, int> FZoek;  // search name -> first index
  QString FGeschrevenFdf, FGevuldePdf;
};

}  // namespace zelvo::pdfforms

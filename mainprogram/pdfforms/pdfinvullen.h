#pragma once
// Filling a PDF form in process: every field of the form whose full name has a
// value gets it, with an appearance generated so that any viewer shows it.
#include <QList>
#include <QPair>
#include <QString>

namespace zelvo::pdfforms {

// Field name (the full, dot-separated name) and value, in UTF-8 inside.
using PdfWaarden = QList<QPair<QString, QString>>;

// Reads the form PDF `formulier`, fills the fields, writes the result to
// `uitvoer`. Text fields take the text; a check box is ticked for a non-empty
// value. Names the form lacks are ignored. Throws Fout with the reason when the
// form cannot be read or the result not written.
void VulPdfVelden(const QString& formulier, const PdfWaarden& waarden, const QString& uitvoer);

// The text of one PDF string object ("(…)" or "<…>") as a PDF reader gets it
// (PDFDocEncoding, or UTF-16BE after its byte-order mark); the check of what
// the FDF writer writes. Throws Fout when it is no string object.
QString LeesPdfTekst(const QByteArray& object);

// Writes a copy of a filled form whose fields are drawn into its pages, for a
// window that shows pages only. Throws Fout when it cannot.
void MaakVlakkePdf(const QString& gevuld, const QString& uitvoer);

}  // namespace zelvo::pdfforms

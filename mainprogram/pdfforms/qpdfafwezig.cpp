// The fuzz build's stand-in for qpdfaanroepen.cpp: that build's compiler
// cannot read the PDF library's headers, and no fuzz target makes or fills a
// PDF. Each call says so.
#include "mainprogram/pdfforms/formulierpdf.h"
#include "mainprogram/pdfforms/pdfinvullen.h"
#include "platform/ui/exceptions.h"

namespace zelvo::pdfforms {

namespace {
[[noreturn]] void afwezig() { throw Fout(QStringLiteral("Deze uitvoering van het programma kan geen PDF-bestanden lezen of maken.")); }
}  // namespace

void VulPdfVelden(const QString&, const PdfWaarden&, const QString&) { afwezig(); }
QString LeesPdfTekst(const QByteArray&) { afwezig(); }
void MaakFormulierPdf(const QString&, const QString&, int, const QList<PdfVeldOpmaak>&) { afwezig(); }
void MaakVlakkePdf(const QString&, const QString&) { afwezig(); }

}  // namespace zelvo::pdfforms

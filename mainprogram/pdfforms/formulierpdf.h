#pragma once
// Makes a PDF form: A4 pages, each field a text field with its label beside it,
// laid out top to bottom (two columns when a page holds many). The shipped
// forms, the tests and the benchmark make their forms with it.
#include <QList>
#include <QString>

namespace zelvo::pdfforms {

struct PdfVeldOpmaak {
  int pagina = 1;      // 1-based
  QString naam;        // full field name; dots make a hierarchy ("a.b" is field b below a)
  QString label;       // printed beside the field
  QString kop;         // when set: a heading printed on a line of its own above the field
};

// Writes the form to `pad` with `paginas` pages (at least the highest page of a
// field) and `titel` at the top of each page. Throws Fout when it cannot be written.
void MaakFormulierPdf(const QString& pad, const QString& titel, int paginas, const QList<PdfVeldOpmaak>& velden);

}  // namespace zelvo::pdfforms

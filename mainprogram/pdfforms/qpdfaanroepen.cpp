// Every call of the PDF library (libqpdf) lives in this one file: filling a
// form, reading a string object back, making a form. Its headers need a
// compiler the fuzz build (clang) does not offer, so that build puts
// qpdfafwezig.cpp in its place and every other form source still fuzzes.
#include "mainprogram/pdfforms/formulierpdf.h"
#include "mainprogram/pdfforms/pdfinvullen.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFFormFieldObjectHelper.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <algorithm>
#include <exception>
#include <map>

#include "platform/core/cp1252.h"
#include "platform/ui/exceptions.h"

namespace zelvo::pdfforms {


// Copies the form to uitvoer with the given values in its fields, matched by full dotted name. The
// two paths must differ: qpdf reads objects from the input while it writes, so writing over the
// form would destroy its own source. Without a matching value the output is still written, as an
// unfilled copy.
void VulPdfVelden(const QString& formulier, const PdfWaarden& waarden, const QString& uitvoer) {
  if (!QFileInfo(formulier).isFile()) throw Fout(QStringLiteral("Kan bestand niet vinden: ") + formulier);
  QHash<QByteArray, QByteArray> byName;
  byName.reserve(waarden.size());
  // The first value wins when a name occurs twice. Names are compared as UTF-8 bytes, the encoding
  // in which qpdf returns them.
  for (const auto& [naam, waarde] : waarden)
    if (!byName.contains(naam.toUtf8())) byName.insert(naam.toUtf8(), waarde.toUtf8());
  try {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    const QByteArray input = QFile::encodeName(formulier);
    pdf.processFile(input.constData());
    QPDFAcroFormDocumentHelper acroForm(pdf);
    bool changed = false;
    for (QPDFFormFieldObjectHelper& field : acroForm.getFormFields()) {
      const std::string name = field.getFullyQualifiedName();
      const auto it = byName.constFind(QByteArray::fromStdString(name));
      // An empty value counts as no value: the field keeps what the form already has in it.
      if (it == byName.constEnd() || it->isEmpty()) continue;
      // Whatever non-empty text is given ticks the box, as qpdf takes a name other than /Off to
      // mean checked. The false leaves the form-wide appearance flag alone until the loop is done.
      if (field.isCheckbox())
        field.setV(QPDFObjectHandle::newName("/Yes"), false);
      else
        field.setV(it->toStdString(), false);
      changed = true;
    }
    // Set once for all fields: asking it per field makes a new helper that
    // reads the whole form again each time.
    if (changed) {
      // The order matters: generateAppearancesIfNeeded does nothing unless the flag is set, and
      // clears it when done. Without the generated appearances MaakVlakkePdf would have no field
      // text to put on the page.
      acroForm.setNeedAppearances(true);
      acroForm.generateAppearancesIfNeeded();
    }
    // The writer keeps the name pointer until it has written.
    const QByteArray output = QFile::encodeName(uitvoer);
    QPDFWriter writer(pdf, output.constData());
    writer.write();
  } catch (const Fout&) {
    // The handler for Fout stands first so that its text passes on unchanged, whatever Fout
    // derives from.
    throw;
  } catch (const std::exception& e) {
    throw Fout(QStringLiteral("Het formulier %1 kan niet worden ingevuld: %2").arg(formulier, QString::fromUtf8(e.what())));
  }
}

// Parses one object in PDF syntax and decodes its text, whether stored as UTF-16 with a byte order
// mark or in PDF's own 8-bit encoding: (Jan \(sr\)) gives "Jan (sr)", and <FEFF20AC> gives the
// euro sign. A name such as /Yes is refused because it is not a string.
QString LeesPdfTekst(const QByteArray& object) {
  try {
    QPDFObjectHandle h = QPDFObjectHandle::parse(object.toStdString(), "FDF-waarde");
    // Only the first 80 bytes go into the message, which keeps it readable for a large object.
    if (!h.isString()) throw Fout(QStringLiteral("Geen PDF-tekst: ") + QString::fromLatin1(object.left(80)));
    return QString::fromStdString(h.getUTF8Value());
  } catch (const Fout&) {
    throw;
  } catch (const std::exception& e) {
    throw Fout(QStringLiteral("Geen PDF-tekst: ") + QString::fromUtf8(e.what()));
  }
}

// ---- making a form ---------------------------------------------------------


namespace {

// Measures are in points with the origin at the bottom left of an A4 page, so each further row has
// a lower y.
constexpr double PageWidth = 595, PageHeight = 842;
constexpr double Top = 790, Bottom = 40, RowHeight = 17, FieldHeight = 13;

// A literal string of the page's text in the font's encoding (Windows-1252).
std::string literal(const QString& text) {
  // Unescaped, a parenthesis could end the string early and a backslash would swallow the next
  // character: "Box (1)" becomes (Box \(1\)). The encoding has to stay in step with the font's
  // /WinAnsiEncoding.
  std::string out = "(";
  for (char c : cp1252::encode(text)) {
    if (c == '\\' || c == '(' || c == ')') out += '\\';
    out += c;
  }
  return out + ")";
}

// The text must include the leading slash, as in "/Font".
QPDFObjectHandle name(const char* n) { return QPDFObjectHandle::newName(n); }
QPDFObjectHandle real(double v) { return QPDFObjectHandle::newReal(v, 2); }

// Takes the lower left corner first, then the upper right.
QPDFObjectHandle rect(double x1, double y1, double x2, double y2) {
  QPDFObjectHandle a = QPDFObjectHandle::newArray();
  for (double v : {x1, y1, x2, y2}) a.appendItem(real(v));
  return a;
}

}  // namespace

// Makes an empty form: per page it lays out headings, captions and boxes as page content, and
// hangs the text fields in a tree by their dotted names. The field tree and the resources span the
// pages, while the layout starts afresh on each.
void MaakFormulierPdf(const QString& pad, const QString& titel, int paginas, const QList<PdfVeldOpmaak>& velden) {
  // The page count grows to the highest page a field asks for: 2 pages with a field on page 5
  // makes 5. A document has at least one page, even without fields.
  for (const PdfVeldOpmaak& v : velden) paginas = std::max(paginas, v.pagina);
  paginas = std::max(paginas, 1);
  try {
    QPDF pdf;
    pdf.emptyPDF();
    // Being indirect, the font is written once and referred to by the pages and by the form's /DR,
    // where the name /Helv in a field's /DA is looked up.
    QPDFObjectHandle font = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    font.replaceKey("/Type", name("/Font"));
    font.replaceKey("/Subtype", name("/Type1"));
    font.replaceKey("/BaseFont", name("/Helvetica"));
    font.replaceKey("/Encoding", name("/WinAnsiEncoding"));
    QPDFObjectHandle fonts = QPDFObjectHandle::newDictionary();
    fonts.replaceKey("/Helv", font);
    QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
    resources.replaceKey("/Font", fonts);

    QPDFObjectHandle topFields = QPDFObjectHandle::newArray();
    // Lives outside the page loop so that "a.b" on page 1 and "a.c" on page 3 share one parent
    // "a"; two separate parents would give the form two fields of the same name.
    std::map<std::string, QPDFObjectHandle> parents;  // "a", "a.b" -> the field dictionary
    QPDFPageDocumentHelper pages(pdf);

    for (int p = 1; p <= paginas; ++p) {
      QList<const PdfVeldOpmaak*> onPage;
      for (const PdfVeldOpmaak& v : velden)
        if (v.pagina == p) onPage.append(&v);
      // (790 - 40) / 17 is 44.1, so 44 lines fit in a column and the last one stands at y = 59.
      const int perColumn = int((Top - Bottom) / RowHeight);
      // A heading takes a line of its own above its field.
      int lines = 0;
      for (const PdfVeldOpmaak* v : onPage) lines += v->kop.isEmpty() ? 1 : 2;
      // Headings count too: 30 fields of which 15 have a heading need 45 lines, one too many, so
      // the page gets two columns of 267.5 points instead of one of 535.
      const bool twoColumns = lines > perColumn;
      const double columnWidth = twoColumns ? (PageWidth - 60) / 2 : PageWidth - 60;

      std::string content = "BT /Helv 11 Tf 30 815 Td " + literal(titel + QStringLiteral(" - pagina ") +
                                                                 QString::number(p)) + " Tj ET\n";
      QPDFObjectHandle annots = QPDFObjectHandle::newArray();
      // Created before its contents because the fields below refer to it through /P; its own keys
      // follow after the loop.
      QPDFObjectHandle page = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
      int line = 0;
      for (int i = 0; i < onPage.size(); ++i) {
        const PdfVeldOpmaak& v = *onPage[i];
        // A heading never stands alone at the foot of a column.
        if (!v.kop.isEmpty() && twoColumns && line % perColumn == perColumn - 1) ++line;
        if (!v.kop.isEmpty()) {
          const int column = twoColumns ? line / perColumn : 0;
          const int row = twoColumns ? line % perColumn : line;
          content += "BT /Helv 9 Tf " + std::to_string(int(30 + column * columnWidth)) + " " +
                     std::to_string(int(Top - row * RowHeight + 3)) + " Td " + literal(v.kop.left(60)) + " Tj ET\n";
          ++line;
        }
        // Worked out again because a heading has just used up a line; the skip above keeps both in
        // the same column.
        const int column = twoColumns ? line / perColumn : 0;
        const int row = twoColumns ? line % perColumn : line;
        ++line;
        const double x = 30 + column * columnWidth;
        const double y = Top - row * RowHeight;
        const double labelWidth = columnWidth * 0.55;
        // A long caption in a narrow column is set smaller rather than cut.
        const bool klein = twoColumns && v.label.size() > 40;
        // Coordinates go out as whole numbers: std::to_string on a double follows the C locale and
        // might write a decimal comma, which is not valid in page content.
        content += std::string(klein ? "BT /Helv 5 Tf " : "BT /Helv 7 Tf ") + std::to_string(int(x)) + " " +
                   std::to_string(int(y + 3)) + " Td " + literal(v.label.left(twoColumns ? 56 : 80)) + " Tj ET\n";
        // The field's box, drawn on the page so that an empty field shows too.
        content += "0.6 G 0.5 w " + std::to_string(int(x + labelWidth)) + " " + std::to_string(int(y)) + " " +
                   std::to_string(int(columnWidth - 8 - labelWidth)) + " " + std::to_string(int(FieldHeight)) +
                   " re S 0 G\n";

        // The field, below its parents when its name has dots.
        const QStringList parts = v.naam.split(QLatin1Char('.'));
        // Stays uninitialized for a name without dots, and that is the test below for a top-level
        // field.
        QPDFObjectHandle parent;
        std::string path;
        // Walks the parts except the last. For "a.b.c" it finds or makes "a" and then "a.b", after
        // which the field itself is named just "c".
        for (int k = 0; k + 1 < parts.size(); ++k) {
          path += (k ? "." : "") + parts[k].toStdString();
          auto it = parents.find(path);
          if (it == parents.end()) {
            QPDFObjectHandle node = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
            node.replaceKey("/T", QPDFObjectHandle::newUnicodeString(parts[k].toStdString()));
            node.replaceKey("/Kids", QPDFObjectHandle::newArray());
            if (parent.isInitialized()) {
              node.replaceKey("/Parent", parent);
              parent.getKey("/Kids").appendItem(node);
            } else {
              topFields.appendItem(node);
            }
            it = parents.emplace(path, node).first;
          }
          // Handles share the underlying object, so children added through this copy also appear
          // in the node kept in the map.
          parent = it->second;
        }
        QPDFObjectHandle field = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        field.replaceKey("/Type", name("/Annot"));
        field.replaceKey("/Subtype", name("/Widget"));
        field.replaceKey("/FT", name("/Tx"));
        field.replaceKey("/T", QPDFObjectHandle::newUnicodeString(parts.last().toStdString()));
        field.replaceKey("/Rect", rect(x + labelWidth, y, x + columnWidth - 8, y + FieldHeight));
        // The annotation flag Print: without it a viewer shows the field but leaves it off the
        // paper.
        field.replaceKey("/F", QPDFObjectHandle::newInteger(4));
        field.replaceKey("/P", page);
        field.replaceKey("/DA", QPDFObjectHandle::newString("/Helv 8 Tf 0 g"));
        QPDFObjectHandle mk = QPDFObjectHandle::newDictionary();
        QPDFObjectHandle border = QPDFObjectHandle::newArray();
        for (double c : {0.6, 0.6, 0.6}) border.appendItem(real(c));
        mk.replaceKey("/BC", border);
        field.replaceKey("/MK", mk);
        if (parent.isInitialized()) {
          field.replaceKey("/Parent", parent);
          parent.getKey("/Kids").appendItem(field);
        } else {
          topFields.appendItem(field);
        }
        // One dictionary serves as both form field and page annotation, so it must be listed here
        // as well as in the field tree.
        annots.appendItem(field);
      }
      page.replaceKey("/Type", name("/Page"));
      page.replaceKey("/MediaBox", rect(0, 0, PageWidth, PageHeight));
      page.replaceKey("/Resources", resources);
      page.replaceKey("/Contents", pdf.newStream(content));
      page.replaceKey("/Annots", annots);
      // The false appends the page at the end, which keeps the pages in the order of the loop.
      pages.addPage(QPDFPageObjectHelper(page), false);
    }

    QPDFObjectHandle acroForm = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    acroForm.replaceKey("/Fields", topFields);
    acroForm.replaceKey("/DR", resources);
    acroForm.replaceKey("/DA", QPDFObjectHandle::newString("/Helv 8 Tf 0 g"));
    pdf.getRoot().replaceKey("/AcroForm", acroForm);

    // The writer keeps the name pointer until it has written.
    const QByteArray output = QFile::encodeName(pad);
    QPDFWriter writer(pdf, output.constData());
    // Derives the file's ID from its contents rather than from time and path, so equal input gives
    // equal bytes.
    writer.setDeterministicID(true);
    writer.write();
  } catch (const std::exception& e) {
    throw Fout(QStringLiteral("Het formulier %1 kan niet worden gemaakt: %2").arg(pad, QString::fromUtf8(e.what())));
  }
}

// Turns a filled form into plain pages without fields. It works on the appearances stored in the
// file, so it belongs after VulPdfVelden, and the output must be another file than the input.
void MaakVlakkePdf(const QString& gevuld, const QString& uitvoer) {
  try {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    const QByteArray input = QFile::encodeName(gevuld);
    pdf.processFile(input.constData());
    // The fields' appearances become part of each page, as printed.
    QPDFPageDocumentHelper(pdf).flattenAnnotations();
    const QByteArray output = QFile::encodeName(uitvoer);
    QPDFWriter writer(pdf, output.constData());
    writer.write();
  } catch (const std::exception& e) {
    throw Fout(QStringLiteral("Het formulier %1 kan niet worden getoond: %2").arg(gevuld, QString::fromUtf8(e.what())));
  }
}

}  // namespace zelvo::pdfforms

/*
 * Fills a form with qpdf: the values are indexed by field name in UTF-8, the form's own fields are
 * looked up in that index, and the document is written to uitvoer even when no field matched.
 * Errors from qpdf leave as Fout with the form's path in the message.
 */
#include "mainprogram/pdfforms/pdfinvullen.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFFormFieldObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QFileInfo>
#include <QHash>
#include <exception>

#include "platform/ui/exceptions.h"

namespace zelvo::pdfforms {

void VulPdfVelden(const QString& formulier, const PdfWaarden& waarden, const QString& uitvoer) {
  if (!QFileInfo(formulier).isFile()) throw Fout(QStringLiteral("Kan bestand niet vinden: ") + formulier);
  QHash<QByteArray, QByteArray> byName;
  byName.reserve(waarden.size());
  // The first of several values for one name wins.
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
      // An empty value leaves whatever the form already holds.
      if (it == byName.constEnd() || it->isEmpty()) continue;
      // A check box takes a PDF name instead of text, so beyond being non-empty its value has no
      // influence.
      if (field.isCheckbox())
        field.setV(QPDFObjectHandle::newName("/Yes"), false);
      else
        field.setV(it->toStdString(), false);
      changed = true;
    }
    // Set once for all fields: asking it per field makes a new helper that
    // reads the whole form again each time.
    if (changed) {
      // generateAppearancesIfNeeded works only while this flag is set, so the flag has to come
      // first.
      acroForm.setNeedAppearances(true);
      acroForm.generateAppearancesIfNeeded();
    }
    // The writer keeps the name pointer until it has written.
    const QByteArray output = QFile::encodeName(uitvoer);
    QPDFWriter writer(pdf, output.constData());
    writer.write();
  } catch (const Fout&) {
    throw;
  } catch (const std::exception& e) {
    throw Fout(QStringLiteral("Het formulier %1 kan niet worden ingevuld: %2").arg(formulier, QString::fromUtf8(e.what())));
  }
}

}  // namespace zelvo::pdfforms

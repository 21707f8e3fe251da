#pragma once
// The one entry point of the return-form printing: the official income-tax
// return form of the taxpayer or the partner, filled and shown ("Preview", the
// whole form) or printed ("Print", page by page and the cover sheet last).
// The print commands of the main window call it.
#include <QString>
#include <QStringList>

namespace zelvo {
class TDataModule1;
}

namespace zelvo::pdfforms {

enum class PrintUitkomst {
  Gemaakt,     // the form was produced (also when the action text was unknown)
  Geweigerd,   // the return type cannot be printed; the user was told why
  Afgebroken,  // ended without a result of its own (no return type, unknown person, an error already shown)
};

// The description files of a return type, by their names in the folder "Pdf".
struct BiljetTekstbestand {
  int aantalPaginas = 0;
  QString soort;
  QString geheelBiljet;    // "F-Biljet.txt"
  QString voorblad;        // "F-voor1.txt"
  QStringList paginas;     // 20 entries: "F-1.txt" .. and "Leeg" for unused slots
};
// The six return types in their order: O, P, F, E, T, C.
const QList<BiljetTekstbestand>& BiljetTekstbestanden();

// The folder of the description files and form PDFs: "Pdf" in the program's
// folder unless set otherwise (tests).
QString PdfMap();
void setPdfMap(const QString& folder);

// Person 1 (taxpayer) or 2 (partner) of the client `id`, on whose record the
// data module's Tbl_BelPlichtige stands. Errors while a description is read or
// a form written pass to the caller (after everything was freed).
PrintUitkomst PrintReturnForm(TDataModule1& dm, int id, int persoon, const QString& actie);
// The same through the data module that exists now.
PrintUitkomst PrintReturnForm(int id, int persoon, const QString& actie);

}  // namespace zelvo::pdfforms

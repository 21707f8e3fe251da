#pragma once
// The page filling: one description file (a whole form, one page or the cover
// sheet) filled with one person's return, written, and shown or printed.
#include <QString>
#include <functional>

#include "mainprogram/engine/calc/alles.h"
#include "mainprogram/pdfforms/pdfrapport.h"

namespace zelvo::pdfforms {

enum class VulUitkomst {
  Klaar,       // the file was filled (and shown or printed as asked)
  Afgebroken,  // an error was reported; the whole print action ends silently
};

// What the user is told when the filled form could not be shown or printed:
// where the filled form is.
QString MeldingNietGetoond(const QString& pdf);
QString MeldingNietAfgedrukt(const QString& pdf);

// Fills `bestand` for person 1 or 2 with action "Preview" (show) or "Print";
// `gedrukt` tells whether the page went to the printer (its filled-field count
// above the description's threshold). The cover sheet (a file whose own name
// contains "VOOR") crosses "A1".."A23" from the page flags in `alles`. Errors
// while the description is loaded or the files written pass on as exceptions.
VulUitkomst VulPdfFormulier(TPdfRapportDataModule& dm, int persoon, const QString& actie, bool& gedrukt,
                            const TAlles& alles, const QString& bestand);

// The wait after a page went to the printer (one second); tests set none.
void setPrintWacht(std::function<void(int milliseconds)> wacht);

}  // namespace zelvo::pdfforms

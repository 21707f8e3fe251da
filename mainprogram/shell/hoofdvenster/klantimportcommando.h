#pragma once
// The main window's three commands that take clients over from another
// client administration's intermediate file ("Klanten importeren" > "Uit
// Elsevier", "Uit Kluwer", "Uit Unit4"): the confirmation, the open dialog in
// the installation's tools folder, the import, and the client table read again.
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace zelvo {
class TDataModule1;
struct KlantImportSoort;
}  // namespace zelvo

namespace zelvo::shell {

// Asks for the file to import: the folder to start in and the filter
// ("Tussenbestand Kluwer > Harvelin (*.K2H)"); nothing when the user cancels.
using ImportBestandKiezer =
    std::function<std::optional<QString>(QWidget* ouder, const QString& startMap, const QString& filter)>;

// Replaces the open dialog (tests script it); an empty function puts the
// real dialog back. Returns the one that was in use.
ImportBestandKiezer zetImportBestandKiezer(ImportBestandKiezer kiezer);

// One import command. `dm` may be null (no client table to read again).
void VoerKlantImportUit(const KlantImportSoort& soort, TDataModule1* dm, QWidget* ouder);

}  // namespace zelvo::shell

#pragma once
// What the main window keeps for the whole run and the rest of the program
// reads: the installation's folders, the database folders, the printer
// choices and the page the user last chose.
#include <QString>
#include <QStringList>
#include <optional>

#include "mainprogram/shell/instellingen/hoofdinstellingen.h"

namespace zelvo::shell {

struct ProgrammaStaat {
  InstallatieInstellingen installatie;
  QString netwerkMap;  // the folder of the current year's database alias
  QString priveMap;    // the user's own temporary folder
  PrinterInstellingen printers;
  int printerBijStart = -1;  // the printer that was current at the first show
  int laatstePagina = 0;     // the page the user last changed to
};

ProgrammaStaat& programmaStaat();

// The printers the system lists, in its order.
QStringList beschikbarePrinters();
// Tests: a list in place of the system's; an empty optional gives it back.
void zetPrinterLijst(std::optional<QStringList> printers);
// The current printer as an index into that list; -1 is the default printer.
int huidigePrinter();
// Makes the printer current; an index outside the list is refused (false).
bool kiesPrinter(int index);

}  // namespace zelvo::shell

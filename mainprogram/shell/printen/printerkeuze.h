#pragma once
// The printer each kind of output goes to. The settings keep, per kind, an
// index into the printers the system lists ("\PrinterInfo"); that index moves
// when a printer is added or removed. So the name of the printer the index
// stood for is stored beside it ("<kind>Naam", with the index it was taken
// from in "<kind>NaamIndex"), and as long as the index was not changed since,
// the printer is found again by that name.
//
// The printer made current here is the process's current printer: the chosen
// name is also put in LPDEST, where `lp` (the return form's printing and any
// library that prints through it) takes its destination from.
#include <QString>

namespace zelvo::shell {

enum class PrinterSoort { Biljetten, Rapporten, RapportenExtra, Rekeningen };

// The registry name of the kind's index ("Biljetten", ...).
QString printerWaardeNaam(PrinterSoort soort);

// The index among the listed printers to use for this kind; -1 is the default
// printer. Stores the name beside an index that was (newly) chosen.
int printerVoor(PrinterSoort soort);

// Makes the kind's printer current; false when its index is not among the
// listed printers (the current printer then stays).
bool kiesPrinterVoor(PrinterSoort soort);
// Makes the printer that was current when the main window was shown current
// again.
void kiesStandaardPrinter();

// Sets the default printer back when it goes out of scope, on every path out
// of a print command (also when a library call fails).
class StandaardPrinterTerug {
public:
  StandaardPrinterTerug() = default;
  ~StandaardPrinterTerug();
  StandaardPrinterTerug(const StandaardPrinterTerug&) = delete;
  StandaardPrinterTerug& operator=(const StandaardPrinterTerug&) = delete;
};

}  // namespace zelvo::shell

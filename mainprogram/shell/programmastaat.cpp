/*
 * Holds the program-wide state and the chosen printer's index, -1 until one is chosen.
 */
#include "mainprogram/shell/programmastaat.h"

#include <QPrinterInfo>

namespace zelvo::shell {

namespace {
int g_huidigePrinter = -1;
}

ProgrammaStaat& programmaStaat() {
  static ProgrammaStaat staat;
  return staat;
}

QStringList beschikbarePrinters() { return QPrinterInfo::availablePrinterNames(); }

int huidigePrinter() { return g_huidigePrinter; }

// With two printers, -1 to 1 are accepted; 2 is refused and the earlier choice stays.
bool kiesPrinter(int index) {
  if (index < -1 || index >= beschikbarePrinters().size()) return false;
  g_huidigePrinter = index;
  return true;
}

}  // namespace zelvo::shell

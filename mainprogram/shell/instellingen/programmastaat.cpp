/*
 * Holds program-wide state: one shared ProgrammaStaat, the chosen printer and an optional list
 * that replaces the system's printers.
 */
#include "mainprogram/shell/instellingen/programmastaat.h"

#include <QPrinterInfo>

namespace zelvo::shell {

namespace {
int g_huidigePrinter = -1;
std::optional<QStringList> g_printerLijst;
}  // namespace

ProgrammaStaat& programmaStaat() {
  static ProgrammaStaat staat;
  return staat;
}

QStringList beschikbarePrinters() {
  return g_printerLijst ? *g_printerLijst : QPrinterInfo::availablePrinterNames();
}

void zetPrinterLijst(std::optional<QStringList> printers) { g_printerLijst = std::move(printers); }

int huidigePrinter() { return g_huidigePrinter; }

bool kiesPrinter(int index) {
  // -1 is accepted as the default printer; a refused index leaves the earlier choice standing.
  if (index < -1 || index >= beschikbarePrinters().size()) return false;
  g_huidigePrinter = index;
  return true;
}

}  // namespace zelvo::shell

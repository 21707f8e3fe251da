#include "mainprogram/shell/printen/printerkeuze.h"

#include <QByteArray>
#include <QStringList>
#include <optional>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/settings/regsettings.h"
#include "mainprogram/shell/instellingen/hoofdinstellingen.h"
#include "mainprogram/shell/instellingen/programmastaat.h"

namespace zelvo::shell {
namespace {

const char* const Bestemming = "LPDEST";

int opgeslagenIndex(PrinterSoort soort) {
  const PrinterInstellingen& p = programmaStaat().printers;
  switch (soort) {
    case PrinterSoort::Biljetten: return p.Biljetten;
    case PrinterSoort::Rapporten: return p.Rapporten;
    case PrinterSoort::RapportenExtra: return p.RapportenExtra;
    case PrinterSoort::Rekeningen: return p.Rekeningen;
  }
  return -1;
}

// LPDEST as the program found it: what "the default printer" means to `lp`.
const std::optional<QByteArray>& oorspronkelijkeBestemming() {
  static const std::optional<QByteArray> waarde =
      qEnvironmentVariableIsSet(Bestemming) ? std::optional<QByteArray>(qgetenv(Bestemming)) : std::nullopt;
  return waarde;
}

bool maakHuidig(int index) {
  oorspronkelijkeBestemming();  // taken before the first change
  if (!kiesPrinter(index)) return false;
  if (index >= 0) {
    qputenv(Bestemming, beschikbarePrinters().at(index).toLocal8Bit());
  } else if (oorspronkelijkeBestemming()) {
    qputenv(Bestemming, *oorspronkelijkeBestemming());
  } else {
    qunsetenv(Bestemming);
  }
  return true;
}

}  // namespace

QString printerWaardeNaam(PrinterSoort soort) {
  switch (soort) {
    case PrinterSoort::Biljetten: return RegPrinterBiljetten;
    case PrinterSoort::Rapporten: return RegPrinterRapporten;
    case PrinterSoort::RapportenExtra: return RegPrinterRapportenExtra;
    case PrinterSoort::Rekeningen: return RegPrinterRekeningen;
  }
  return {};
}

int printerVoor(PrinterSoort soort) {
  const QString sleutel = printerInfoSleutel();
  const QString waarde = printerWaardeNaam(soort);
  const int index = opgeslagenIndex(soort);
  const QStringList printers = beschikbarePrinters();
  const QString naam = ReadRegString(sleutel, waarde + QStringLiteral("Naam"), QString());
  const int naamIndex = ReadRegInteger(sleutel, waarde + QStringLiteral("NaamIndex"), -2);
  if (!naam.isEmpty() && naamIndex == index) {
    const int gevonden = printers.indexOf(naam);
    // A printer that is gone: the index as it was stored.
    return gevonden >= 0 ? gevonden : index;
  }
  // The index was chosen since the name was stored (or never had one): it
  // holds, and the printer it stands for now is the one to find again later.
  if (index >= 0 && index < printers.size()) {
    WriteRegString(sleutel, waarde + QStringLiteral("Naam"), printers.at(index));
    WriteRegInteger(sleutel, waarde + QStringLiteral("NaamIndex"), index);
  }
  return index;
}

bool kiesPrinterVoor(PrinterSoort soort) { return maakHuidig(printerVoor(soort)); }

void kiesStandaardPrinter() { maakHuidig(programmaStaat().printerBijStart); }

StandaardPrinterTerug::~StandaardPrinterTerug() {
  try {
    kiesStandaardPrinter();
  } catch (...) {
    // Setting the printer back never replaces the command's own failure.
  }
}

}  // namespace zelvo::shell

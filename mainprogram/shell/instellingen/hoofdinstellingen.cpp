/*
 * Reads the main window's stored settings and does the small sums and texts that go with them,
 * without touching a widget. Each reader starts from defaults and replaces them by what the
 * registry holds, so a fresh installation gets usable values. The window and printer values are
 * passed on as stored; checking them is left to tabHoogte and to the code that uses them. The
 * remaining functions depend only on their arguments and the program's constants.
 */
#include "mainprogram/shell/instellingen/hoofdinstellingen.h"

#include <limits>
#include <stdexcept>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/settings/regsettings.h"
#include "platform/registry/registry.h"

namespace zelvo::shell {

using registry::Registry;
using registry::Root;

// When the key cannot be opened the caller gets the struct's defaults, empty paths and false
// flags, and no error; it cannot tell this from a key without values.
InstallatieInstellingen leesInstallatieInstellingen() {
  InstallatieInstellingen s;
  Registry reg(Root::LocalMachine);
  if (!reg.openKeyReadOnly(RegKeyGebruiker)) return s;
  // Writes to the target only when the value exists, so the default set by the struct survives a
  // missing one.
  auto text = [&reg](const char* name, QString& into) {
    if (reg.valueExists(QLatin1String(name))) into = reg.readString(QLatin1String(name));
  };
  auto flag = [&reg](const char* name, bool& into) {
    if (reg.valueExists(QLatin1String(name))) into = reg.readBool(QLatin1String(name));
  };
  flag("LiveUpdateRunning", s.LiveUpdateRunning);
  text("Programma", s.Programma);
  text("Admin", s.Admin);
  text("Bin", s.Bin);
  text("Conversie", s.Conversie);
  text("Documenten", s.Documenten);
  text("Gebruiker", s.Gebruiker);
  text("LiveUpdate", s.LiveUpdate);
  text("Patches", s.Patches);
  text("Runtime", s.Runtime);
  text("Temp", s.Temp);
  text("Tools", s.Tools);
  flag("ConversieDone", s.ConversieDone);
  reg.closeKey();
  return s;
}

// Each value falls back on its own: with only "Width" stored, the place and height still come from
// the work area. Nothing is clamped here, so a window stored on a screen that is now gone keeps
// its old coordinates.
VensterInfo leesVensterInfo(const QRect& werkGebied) {
  const QString key = RegKeyGebruiker + RegWindowInfo;
  VensterInfo v;
  v.Left = ReadRegInteger(key, RegLeft, werkGebied.left());
  v.Top = ReadRegInteger(key, RegTop, werkGebied.top());
  v.Width = ReadRegInteger(key, RegWidth, werkGebied.width());
  v.Height = ReadRegInteger(key, RegHeight, werkGebied.height());
  v.TabHeight = ReadRegInteger(key, RegTabHeight, 30);
  return v;
}

// Both limits are allowed: 32767 comes back unchanged, 32768 throws.
int tabHoogte(int opgeslagen) {
  if (opgeslagen < std::numeric_limits<qint16>::min() || opgeslagen > std::numeric_limits<qint16>::max())
    throw std::range_error("Range check error");
  return opgeslagen;
}

QString printerInfoSleutel() { return RegKeyGebruiker + RegPrinterInfo; }

PrinterInstellingen leesPrinterInstellingen() {
  const QString key = printerInfoSleutel();
  PrinterInstellingen p;
  // -1 stands for the default printer, so a missing choice falls back to that one and not to the
  // first in the list, index 0.
  p.Biljetten = ReadRegInteger(key, RegPrinterBiljetten, -1);
  p.Rapporten = ReadRegInteger(key, RegPrinterRapporten, -1);
  p.RapportenExtra = ReadRegInteger(key, RegPrinterRapportenExtra, -1);
  p.Rekeningen = ReadRegInteger(key, RegPrinterRekeningen, -1);
  // Kept as the text "0" or "1".
  p.UseRapportExtra = ReadRegString(key, RegUseRapportExtra, QStringLiteral("0")).trimmed() == QLatin1String("1");
  return p;
}

// Integer division drops the remainder: 1024 wide at scale 1 gives 1007 / 6 = 167, and six tabs
// then take 1002. A window narrower than 17 times the scale gives zero or a negative width.
int tabBreedte(int vensterBreedte, int schaalFactor) { return (vensterBreedte - 17 * schaalFactor) / 6; }

// All trailing separators of either kind are dropped, and the subfolder is then joined without
// adding one, so PriveMapDatabase has to bring its own leading separator. Backslashes inside the
// given folder stay as they are.
QString priveMap(const QString& applicatieData) {
  QString base = applicatieData;
  while (base.endsWith(QLatin1Char('/')) || base.endsWith(QLatin1Char('\\'))) base.chop(1);
  // Works on a copy, because replace() changes the string in place and the constant is shared.
  QString sub = PriveMapDatabase;
  sub.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return base + sub;
}

QString liveUpdateTekst() {
  return QStringLiteral("U kunt Zelvo niet gebruiken als Liveupdate uitgevoerd wordt \nProgramma wordt afgesloten");
}

QString kleurenTekst() {
  return QStringLiteral(
      "Aantal kleuren van scherm moet minimaal\nop \"hoge kleuren staan (16k)\" \n"
      "Ga naar Configuratiescherm / Beeldscherm en stel min 16.000 kleuren in");
}

QString netfiledirTekst() { return QStringLiteral("Netfiledir niet gevonden"); }

QString afsluitenVraagTekst() { return QStringLiteral("Wilt u het programma afsluiten ?"); }

QString backupHintTekst() {
  return QStringLiteral(
      "Maak iedere dag een backup !\nDit kan via het icoon Zelvo Backup.\n"
      "U kunt ook uw Database veilig bij ons parkeren.");
}

QString resolutieTekst() {
  return QStringLiteral(
      "U heeft de resolutie veranderd, Ga naar \"Menu: Beheer/Scherm\" en verander scherm/grootte ");
}

QString laptopTekst() { return QStringLiteral("U dient het icoon DevivEruvadizidoz op de Desktop gebruiken."); }

QString versieTekst() { return QStringLiteral("Versie: 8 augustus 2013"); }

// The title is also the name of the single-instance lock, so programs built with different titles
// do not see each other as running.
QString productTitel() { return QStringLiteral("Zelvo IB ") + Belastingjaar; }

}  // namespace zelvo::shell

/*
 * Runs the plug-in as a desktop program and, when asked by a switch, first registers it for the
 * user. The main function makes the application object before anything else, handles the
 * installation, and then either shows the client window or, when start parameters can be read,
 * takes one pass over the host road without showing it. Settings are loaded first, because the
 * window is built on them. The exit code starts at 1, so leaving the guarded work early counts as
 * a failure.
 */
#include "plugin/clients/ingang/bureaublad.h"

#include <QDir>
#include <QStandardPaths>
#include <cstdio>

#include "platform/core/filelock.h"
#include "platform/ui/exceptions.h"
#include "platform/ui/guard.h"
#include "platform/ui/guardedapplication.h"
#include "platform/ui/qtdialogs.h"
#include "platform/ui/qttranslations.h"
#include "plugin/clients/aangifte/widgets/aangiftevensters.h"
#include "plugin/clients/aangifte/aangiftevarianten.h"
#include "plugin/clients/ingang/opstartroute.h"
#include "plugin/clients/instellingen/instellingen.h"
#include "plugin/clients/klanten/klantenbestand.h"
#include "plugin/clients/klanten/opstartparameters.h"
#include "plugin/clients/klantenlijst/widgets/frmklanten.h"
#include "plugin/questions/bestanden/oltramappen.h"

namespace zelvo::oltra {

namespace {

// One argument of an Exec line: quoted when it holds a reserved character,
// with the characters the quoting reserves escaped; then every backslash is
// doubled and "%" written "%%", as the key's value is read.
QString execArgument(const QString& arg) {
  // For example, the path /opt/a b$/x becomes "/opt/a b\\$/x": the space forces the quotes, the
  // dollar sign gets one backslash, and the later doubling makes that two.
  static const QString gereserveerd = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
  // An empty argument is quoted too, since without quotes it would leave no trace on the line.
  bool quoten = arg.isEmpty();
  for (const QChar c : arg)
    if (gereserveerd.contains(c)) quoten = true;
  QString uit;
  for (const QChar c : arg) {
    if (quoten && (c == '"' || c == '`' || c == '$' || c == '\\')) uit += '\\';
    uit += c;
  }
  if (quoten) uit = '"' + uit + '"';
  // This must follow the quoting, so that the backslashes added there are doubled as well; one
  // backslash in the argument ends up as four.
  uit.replace('\\', QStringLiteral("\\\\"));
  uit.replace('%', QStringLiteral("%%"));
  return uit;
}

}  // namespace

QString StandaardOltraDatabaseMap() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/zelvo/O2011/Database");
}

QString BureaubladItemBestand() {
  return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) +
         QStringLiteral("/zelvo-oltra-2011.desktop");
}

QByteArray BureaubladItem(const QString& programma) {
  QString naam = QStringLiteral("Zelvo OLTRA 2011");
  return ("[Desktop Entry]\n"
          "Type=Application\n"
          "Version=1.0\n"
          "Name=" + naam + "\n"
          "Comment=Aangifte vennootschapsbelasting en winst, belastingjaar 2011\n"
          "Exec=" + execArgument(programma) + "\n"
          "Icon=x-office-document\n"
          "Terminal=false\n"
          "Categories=Office;Finance;\n")
      .toUtf8();
}

void EersteInstallatieOltra(const QString& programma, const QString& map) {
  // A folder already recorded is kept and `map` is then not used; the desktop entry below is
  // rewritten on each call.
  if (LeesRegistryLM(OltraRegistryKey, QStringLiteral("Database")).isEmpty()) {
    if (!QDir().mkpath(map)) throw Fout("Kan map niet maken: " + map);
    if (!SchrijfRegistryLM(OltraRegistryKey, QStringLiteral("Database"), MetBackslash(map)))
      throw Fout(QStringLiteral("Kan de databasemap niet in het register plaatsen."));
  }
  const QString item = BureaubladItemBestand();
  QDir().mkpath(QFileInfo(item).absolutePath());
  QString reden;
  if (!writeWholeFile(item, BureaubladItem(programma), &reden))
    throw Fout("Kan het bureaubladitem " + item + " niet schrijven (" + reden + ").");
}

int ZelvoOltra2011Main(int argc, char** argv) {
  ui::GuardedApplication app(argc, argv);
  ui::QtDialogs::install();
  ui::installQtDutch();
  QStringList parameters = QCoreApplication::arguments().mid(1);
  // The switch is taken out of the list, because what remains decides between the window and the
  // host road.
  if (parameters.removeAll(QStringLiteral("--eerste-installatie")) > 0) {
    // This runs outside the guarded block and so catches for itself: a failure goes to standard
    // error and ends the program before a window opens.
    try {
      EersteInstallatieOltra(QCoreApplication::applicationFilePath());
    } catch (...) {
      std::fprintf(stderr, "%s\n", qPrintable(ui::exceptionText(std::current_exception())));
      return 1;
    }
  }
  int rc = 1;
  ui::guarded(QStringLiteral("ZelvoOltra2011"), [&] {
    TInstellingen instellingen;
    instellingen.Laad();
    if (InstallatieOnvolledig()) return;
    InstalleerAangifteVensters();
    TfrmKlanten venster(instellingen);
    venster.Init();
    TZelvoNaarOltraInfo in{};
    if (!parameters.isEmpty() && LeesOpstartparameters(parameters, in)) {
      std::uint8_t geannuleerd = 1;
      TOltraNaarZelvoInfo uit{};
      // The road keeps a list of its own; the window was made and loaded as
      // on the host's road, but is never shown.
      TKlantenLijst lijst;
      LoadListviewFromFile(lijst, DatabaseMap(), 2011);
      VerwerkOpstartparameters(lijst, instellingen, in, geannuleerd, uit);
      rc = geannuleerd ? 1 : 0;
      return;
    }
    venster.show();
    // The user finds the client he left the window on.
    venster.OphalenGeselecteerdeKlant();
    if (parameters.isEmpty()) venster.CheckOpEersteUitvoering();
    const int einde = QApplication::exec();
    // Parameters that were given but could not be read still open the window, but the exit code is
    // then 1 whatever the event loop returned.
    rc = parameters.isEmpty() ? einde : 1;
  });
  // The return forms go before the application they were made under.
  AangifteVarianten::instance().Wis();
  return rc;
}

}  // namespace zelvo::oltra

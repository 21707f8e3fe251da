/*
 * Looks up folders and settings in the registry and builds from them the paths the rest of the
 * plug-in opens. Lookups go through one shared state object that lives as long as the program, so
 * a registry change is not seen once a folder has been cached. Registry failures come back as an
 * empty text or false, while a failing debug log raises Fout. File names for 2010 come from an
 * installed callback instead of the registry.
 */
#include "plugin/questions/bestanden/oltramappen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/core/appservices.h"
#include "platform/os/desktopshell.h"
#include "platform/os/folders.h"
#include "platform/registry/registry.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"
#include "plugin/questions/bestanden/getallen.h"

namespace zelvo::oltra {

namespace {

using registry::Registry;
using registry::Root;

QString lees(Root root, const QString& key, const QString& name) {
  try {
    Registry reg(root);
    if (!reg.openKeyReadOnly(key)) return QString();
    return reg.readString(name);
  } catch (const std::exception&) {
    return QString();
  }
}

// The key object is gone before the read-back, which opens the key anew through lees. A write that
// raised no error but did not take effect is therefore reported as false too.
bool schrijf(Root root, const QString& key, const QString& name, const QString& value) {
  try {
    Registry reg(root);
    if (!reg.openKey(key, true)) return false;
    reg.writeString(name, value);
  } catch (const std::exception&) {
    return false;
  }
  return lees(root, key, name) == value;
}

struct State {
  QString databaseMap;
  bool onvolledig = false;
  // Needed beside importMap because an empty import folder is a valid, final answer.
  bool importGelezen = false;
  QString importMap;
  // Three states: -1 not tested, 0 off, 1 on.
  int debug = -1;  // not yet tested
  std::function<QString()> vorigJaar;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

QString LeesRegistryLM(const QString& key, const QString& name) { return lees(Root::LocalMachine, key, name); }
QString LeesRegistryCU(const QString& key, const QString& name) { return lees(Root::CurrentUser, key, name); }
bool SchrijfRegistryLM(const QString& key, const QString& name, const QString& value) {
  return schrijf(Root::LocalMachine, key, name, value);
}
bool SchrijfRegistryCU(const QString& key, const QString& name, const QString& value) {
  return schrijf(Root::CurrentUser, key, name, value);
}

QString DatabaseMap() {
  State& s = state();
  // Empty doubles as "not read yet", since MetBackslash never returns an empty text. A failure is
  // not cached, so each further call reads the registry and shows the message again.
  if (s.databaseMap.isEmpty()) {
    const QString folder = LeesRegistryLM(OltraRegistryKey, "Database");
    if (folder.isEmpty()) {
      s.onvolledig = true;
      ui::dialogs().error(
          "Dit programma is onvolledig of onjuist geinstalleerd:\r\n"
          "De map voor de data-bestanden kan niet worden opgehaald uit het register\r\n"
          "(\\LOCAL_MACHINE\\SOFTWARE\\Zelvo\\O2011\\Database)\r\n\r\n"
          "Neem contact op met Harvelin voor instructies.");
      return QString();
    }
    s.databaseMap = MetBackslash(folder);
    s.onvolledig = false;
  }
  return s.databaseMap;
}

// Reflects the last lookup by DatabaseMap; before the first call it is false without anything
// having been checked.
bool InstallatieOnvolledig() { return state().onvolledig; }

QString ImportMap() {
  State& s = state();
  if (!s.importGelezen) {
    const QString folder = LeesRegistryLM(OltraRegistryKey, "Import");
    // The empty case is kept apart because MetBackslash would turn it into "/", the root folder.
    s.importMap = folder.isEmpty() ? QString() : MetBackslash(folder);
    s.importGelezen = true;
  }
  return s.importMap;
}

QString ProgrammaMap() {
  QString folder = os::programFolder();
  while (folder.size() > 1 && folder.endsWith(QChar('/'))) folder.chop(1);
  return folder;
}

// The installed source for last year's folder is kept.
void VergeetMappen() {
  State& s = state();
  s.databaseMap.clear();
  s.onvolledig = false;
  s.importGelezen = false;
  s.importMap.clear();
  s.debug = -1;
}

QString MetBackslash(const QString& folder) {
  if (folder.endsWith(QChar('/')) || folder.endsWith(QChar('\\'))) return folder;
  return folder + "/";
}

QString BestandsnaamZonderPad(const QString& path) {
  // Without a separator both searches give -1, so mid(0) returns the whole text.
  const qsizetype at = std::max(path.lastIndexOf(QChar('/')), path.lastIndexOf(QChar('\\')));
  return path.mid(at + 1);
}

QString BestandOngeachtHoofdletters(const QString& path) {
  const QFileInfo info(path);
  if (info.isFile()) return path;
  const QString naam = info.fileName();
  // A path that ends in a separator has no name to match.
  if (naam.isEmpty()) return path;
  const QStringList entries = info.dir().entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  for (const QString& entry : entries)
    if (entry.compare(naam, Qt::CaseInsensitive) == 0) return path.left(path.size() - naam.size()) + entry;
  return path;
}

void SetVorigJaarDataMapBron(std::function<QString()> source) { state().vorigJaar = std::move(source); }

// For example, sequence number 3, year 2011, kind "A" and extension "xml" end the name in
// "V03J11A.xml". The source for 2010 is asked again on every call, so a changed setting takes
// effect at once.
QString AangifteBestandsnaam(int fiscaalNummer, int volgNummer, int jaar, const QString& soort,
                             const QString& extensie) {
  QString folder;
  if (jaar == 2010)
    folder = state().vorigJaar ? state().vorigJaar() : QString();
  else
    folder = DatabaseMap();
  auto twee = [](int n) { return QString::number(n).rightJustified(2, QChar('0')); };
  return MetBackslash(folder) + "F" + FiscaalNrTekst(fiscaalNummer) + "V" + twee(volgNummer) + "J" + twee(jaar - 2000) +
         soort + "." + extensie;
}

// The folder is joined as given, so it must already end in a separator.
QString ConfigBestandsnaam(const QString& folder, int jaar) {
  return folder + "VPBCFG" + QString::number(jaar - 2000).rightJustified(2, QChar('0')) + ".XML";
}

bool OpenDocument(const QString& fileName) { return !os::shellOpen(fileName); }
bool PrintDocument(const QString& fileName) { return !os::shellPrint(fileName); }

bool DebugModus() {
  State& s = state();
  // Creating or deleting Debug.txt later has no effect until VergeetMappen resets the state.
  if (s.debug < 0) s.debug = QFileInfo::exists(QDir::current().filePath("Debug.txt")) ? 1 : 0;
  return s.debug == 1;
}

void DebugLog(const QString& text) {
  if (!DebugModus()) return;
  QFile file(QDir::current().filePath("DebugLog.txt"));
  const QByteArray line = (Clock::now().toString("yyyy-MM-dd hh:mm:zzz") + " : " + text + "\r\n").toUtf8();
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(line) != line.size())
    throw Fout("Kan het bestand DebugLog.txt niet schrijven: " + file.errorString());
}

}  // namespace zelvo::oltra

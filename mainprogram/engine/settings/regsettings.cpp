/*
 * Reads and writes single registry values and looks up a few system folders. Each read opens its
 * key without creating it and falls back to a default or an empty string, while each write creates
 * the key when needed. No registry object is kept between calls, so the routines share no state
 * and can be called in any order.
 */
#include "mainprogram/engine/settings/regsettings.h"

#include <QStandardPaths>

#include "mainprogram/engine/base/constants.h"
#include "platform/registry/registry.h"

namespace zelvo {

using registry::Registry;
using registry::Root;

QString ReadRegStringHKLMDefault(const QString& key, const QString& name, const QString& defaultValue) {
  Registry reg(Root::LocalMachine);
  // The key must be open before valueExists can look in it, so the order of the two tests matters.
  // The default is used when either one fails.
  if (reg.openKeyReadOnly(key) && reg.valueExists(name)) return reg.readString(name);
  return defaultValue;
}

QString ReadRegStringHKLM(const QString& key, const QString& name) {
  // With an empty default, a missing key, a missing value and a stored empty string all look alike
  // to the caller.
  return ReadRegStringHKLMDefault(key, name, QString());
}

qint32 ReadRegInteger(const QString& key, const QString& name, qint32 defaultValue) {
  Registry reg(Root::CurrentUser);
  // The false keeps openKey from creating the key; the write routines pass true.
  if (reg.openKey(key, false) && reg.valueExists(name)) return reg.readInteger(name);
  return defaultValue;
}

QString ReadRegString(const QString& key, const QString& name, const QString& defaultValue) {
  Registry reg(Root::CurrentUser);
  if (reg.openKey(key, false) && reg.valueExists(name)) return reg.readString(name);
  return defaultValue;
}

void WriteRegInteger(const QString& key, const QString& name, qint32 value) {
  Registry reg(Root::CurrentUser);
  // The caller gets no sign of a key that could not be opened.
  if (reg.openKey(key, true)) reg.writeInteger(name, value);
}

void WriteRegString(const QString& key, const QString& name, const QString& value) {
  Registry reg(Root::CurrentUser);
  if (reg.openKey(key, true)) reg.writeString(name, value);
}

void WriteRegBool(const QString& key, const QString& name, bool value) {
  Registry reg(Root::CurrentUser);
  if (reg.openKey(key, true)) reg.writeBool(name, value);
}

void SaveWindowBounds(const WindowBounds& bounds) {
  // All five values share this key. Each call opens it anew, and the first one creates it when it
  // is missing.
  const QString key = RegKeyGebruiker + RegWindowInfo;
  WriteRegInteger(key, RegLeft, bounds.Left);
  WriteRegInteger(key, RegTop, bounds.Top);
  WriteRegInteger(key, RegWidth, bounds.Width);
  WriteRegInteger(key, RegHeight, bounds.Height);
  WriteRegInteger(key, RegTabHeight, bounds.TabHeight);
}

QString GetMSInfoPath() {
  Registry reg(Root::LocalMachine);
  if (!reg.openKeyReadOnly(QStringLiteral("Software\\Microsoft\\Shared Tools\\MSInfo"))) return QString();
  return reg.readString(QStringLiteral("Path"));
}

// The position is the meaning here: ReadShellFolders fills its array by these indexes, so a name
// moved in this list needs its index changed there as well.
const std::array<const char*, ShellFolderCount> ShellFolderNames = {
    "Desktop", "Favorites", "Fonts",      "NetHood", "Personal", "Programs",
    "Recent",  "SendTo",    "Start Menu", "Startup", "Templates"};

void ReadShellFolders(std::array<QString, ShellFolderCount>& folders) {
  // Only these have a counterpart among the desktop's user folders.
  const struct {
    int index;
    QStandardPaths::StandardLocation location;
  } known[] = {{0, QStandardPaths::DesktopLocation},
               {4, QStandardPaths::DocumentsLocation},
               {10, QStandardPaths::TemplatesLocation}};
  for (const auto& k : known) {
    // Qt returns an empty string for a location it cannot determine; the entry then keeps the
    // caller's value. Index 4, "Personal", receives the documents folder.
    const QString folder = QStandardPaths::writableLocation(k.location);
    if (!folder.isEmpty()) folders[k.index] = folder;
  }
}

}  // namespace zelvo

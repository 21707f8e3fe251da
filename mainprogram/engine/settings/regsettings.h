#pragma once
// The main program's settings in the registry. Installation values lie under
// the local machine's root, the user's settings under the current user's. Each
// routine uses a registry object of its own, so it always sees the file as it
// is now.
#include <QString>
#include <array>

namespace zelvo {

// Local machine, key opened read-only: the string value when the key and the
// value exist (an empty string included), else the default.
QString ReadRegStringHKLMDefault(const QString& key, const QString& name, const QString& defaultValue);
QString ReadRegStringHKLM(const QString& key, const QString& name);

// Current user, key opened without creating it: the value when key and value
// exist, else the default. Reading never creates a key.
qint32 ReadRegInteger(const QString& key, const QString& name, qint32 defaultValue);
QString ReadRegString(const QString& key, const QString& name, const QString& defaultValue);

// Current user, key created when missing; nothing happens when the key cannot
// be opened.
void WriteRegInteger(const QString& key, const QString& name, qint32 value);
void WriteRegString(const QString& key, const QString& name, const QString& value);
void WriteRegBool(const QString& key, const QString& name, bool value);

struct WindowBounds {
  qint32 Left = 0;
  qint32 Top = 0;
  qint32 Width = 0;
  qint32 Height = 0;
  qint32 TabHeight = 0;
};
// Writes the main window's bounds under "\Software\Zelvo\Z2011\WindowInfo".
void SaveWindowBounds(const WindowBounds& bounds);

// The "Path" value of the system-information tool's key; empty when the key
// cannot be opened.
QString GetMSInfoPath();

// The shell folders in this order.
inline constexpr int ShellFolderCount = 11;
extern const std::array<const char*, ShellFolderCount> ShellFolderNames;
// Fills the folders this desktop knows (Desktop, Personal as the documents
// folder, Templates); the others keep what they held.
void ReadShellFolders(std::array<QString, ShellFolderCount>& folders);

}  // namespace zelvo

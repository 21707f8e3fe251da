#pragma once
// Where outside libraries are loaded from and the checks before one is
// loaded, shared by the main program's modules and the plug-in's filing
// libraries. A library is only ever loaded by an absolute path from the
// module folder, never through the system loader's search order, and only
// when nobody but root and the user could have put it there.
#include <QString>

namespace zelvo::os {

// The installation's "Modules" value (under the main program's key), else
// "modules" beside the program; a relative folder is the program's.
QString StandaardModuleMap();

// The name resolved first (links followed): a regular file owned by root or
// the user and writable by neither group nor others, in a folder with the
// same rights, found in a module folder with them too.
struct ModuleBestand {
  QString pad;      // the resolved file to load (empty when refused)
  QString bezwaar;  // why it is refused, one Dutch line; empty when it may be loaded
};
ModuleBestand ControleerModuleBestand(const QString& pad);

// An open library, closed when it goes out of scope.
class Bibliotheek {
public:
  Bibliotheek() = default;
  explicit Bibliotheek(const QString& pad);
  ~Bibliotheek();
  Bibliotheek(const Bibliotheek&) = delete;
  Bibliotheek& operator=(const Bibliotheek&) = delete;
  bool geladen() const { return m_handle != nullptr; }
  void* procedure(const QString& naam) const;
  // Loads the file by this path (the one loaded before is closed first).
  void open(const QString& pad);
  void sluit();

private:
  void* m_handle = nullptr;
};

}  // namespace zelvo::os

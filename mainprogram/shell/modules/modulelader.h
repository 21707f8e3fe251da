#pragma once
// Loads an outside module library by its logical name ("Labour.DLL"), calls one
// of its procedures once and releases it again. The logical name maps to
// "<module folder>/<name without .dll>.so"; the path handed to the system
// loader is always absolute, so the library is never searched for elsewhere,
// and is loaded only after its file and folders pass ControleerModuleBestand.
// The procedures' C signatures are in include/zelvo/modules.h.
#include <QString>
#include <functional>

#include "mainprogram/engine/calc/alles.h"
#include "mainprogram/engine/settings/regsettings.h"
#include "platform/os/modulebestand.h"

namespace zelvo::shell {

// What the main window hands a loader for one call.
struct ModuleAanroep {
  int persoon = 1;       // 1 taxpayer, 2 partner
  qint32 id = 0;         // ID of the current client record
  void* venster = nullptr;  // the application's window, opaque to libraries
  WindowBounds grenzen;  // the main window as it stands now
  // Pending edits to the tables, posted before the library sees them.
  std::function<void()> postTabellen;
  // Re-reads the client record (the extension-scheme module only).
  std::function<void()> herleesBelplichtige;
};

enum class ModuleUitkomst {
  Uitgevoerd,     // the procedure was called
  NietGeladen,    // the library could not be loaded; the command goes on
  GeenProcedure,  // the procedure is missing; the command goes on
  Afgebroken,     // the command ends here
};

struct FinderUitkomst {
  ModuleUitkomst uitkomst = ModuleUitkomst::NietGeladen;
  qint32 id = -1;     // the chosen client, -1 for none
  qint32 pagina = 0;  // the page the main window shows afterwards
};

// A library file is loaded only when nobody but root and the user could have
// put it there (platform/os/modulebestand.h).
using os::ModuleBestand;
using os::ControleerModuleBestand;

class ModuleLader {
public:
  // The folder the libraries are read from; relative folders are taken from
  // the current folder once, here.
  explicit ModuleLader(const QString& moduleMap = standaardModuleMap());
  virtual ~ModuleLader() = default;

  // The installation's "Modules" value, else "modules" beside the program.
  static QString standaardModuleMap();
  QString moduleMap() const { return m_map; }
  // The absolute file a logical library name stands for.
  QString bestand(const QString& bibliotheek) const;

  virtual ModuleUitkomst Loadmodule(const QString& bibliotheek, const QString& procedure, const ModuleAanroep& a);
  virtual ModuleUitkomst LoadmoduleMetAlles(const QString& bibliotheek, const QString& procedure,
                                            const ModuleAanroep& a, TAlles& alles);
  virtual ModuleUitkomst LoadmoduleUitstel(const QString& bibliotheek, const QString& procedure,
                                           const ModuleAanroep& a);
  // Always "Calendar.dll".
  virtual ModuleUitkomst LoadCalendar(const QString& procedure, const ModuleAanroep& a);
  // Always "Finder.dll".
  virtual FinderUitkomst LoadFinder(const QString& procedure, const ModuleAanroep& a);
  virtual ModuleUitkomst Loadrapport(const QString& bibliotheek, const QString& procedure, const ModuleAanroep& a,
                                     TAlles& alles, bool printen);
  virtual ModuleUitkomst LoadrapportZonderAlles(const QString& bibliotheek, const QString& procedure,
                                                const ModuleAanroep& a, bool printen);
  virtual ModuleUitkomst LoadrapportDiv(const QString& bibliotheek, const QString& procedure, const ModuleAanroep& a,
                                        TAlles& alles, bool printen, const QString& briefsoort);

private:
  // Loads the library, looks the procedure up and hands it to roep; shows the
  // load and look-up messages. The library is released on every path.
  ModuleUitkomst voerUit(const QString& bibliotheek, const QString& procedure, const ModuleAanroep& a,
                         const std::function<void(void* procedure)>& roep);

  QString m_map;
};

}  // namespace zelvo::shell

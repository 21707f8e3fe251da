#pragma once
// What the main window needs from outside: the database aliases, the folder
// dialog, the screen, the program's folder and the data module. The program
// binds the real services; tests put their own in.
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace zelvo {
class TDataModule1;
}

namespace zelvo::shell {

class ModuleLader;

// The part of the data module that the main window's life needs.
class Gegevensmodule {
public:
  virtual ~Gegevensmodule() = default;
  virtual void PostTabellen() = 0;
  virtual void PostAndCloseTables() = 0;
  // The first show's warning on filings sent but not confirmed.
  virtual void ToonOnbevestigdeAangiften() {}
  // The data module the pages bind to; none for a stand-in.
  virtual TDataModule1* dataModule() { return nullptr; }
};

struct HoofdDiensten {
  // The folder of an alias; empty when it has none.
  std::function<QString(const QString& alias)> aliasMap;
  // Deletes and adds the alias on the folder; throws with the layer's message.
  std::function<void(const QString& alias, const QString& folder)> maakAlias;
  // Asks the user for the database folder (next to the splash window).
  std::function<QString(QWidget* splash)> vraagDatabaseMap;
  // The user's application-data folder.
  std::function<QString()> applicatieData;
  std::function<QString()> programmaMap;
  std::function<QSize()> schermGrootte;
  // The part of the screen that windows may cover (without the desktop's
  // panels); unset: the whole screen from its top left corner.
  std::function<QRect()> werkGebied;
  std::function<int()> kleurDiepte;
  std::function<int()> schaalFactor;
  // How long the closing hint stays (milliseconds).
  int sluitHintMs = 2000;
  // The loader of the outside module libraries (the client search's finder
  // among them); unset: the window calls no library.
  std::function<std::shared_ptr<ModuleLader>()> moduleLader;
};

// Makes the data module after the main window; empty until one is bound.
using GegevensmoduleMaker = std::function<std::unique_ptr<Gegevensmodule>()>;

}  // namespace zelvo::shell

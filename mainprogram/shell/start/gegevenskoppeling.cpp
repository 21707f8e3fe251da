// The data module the program makes right after the main window.
#include "mainprogram/shell/start/standaarddiensten.h"

#include <QApplication>
#include <QWidget>

#ifdef ZELVO_HAS_DATAMODULE
#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/shell/schermen/onbevestigdeaangiften.h"
#endif

namespace zelvo::shell {

QWidget* splashVenster() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("Frm_Splash")) return w;
  return nullptr;
}

#ifdef ZELVO_HAS_DATAMODULE
namespace {

class Module : public Gegevensmodule {
public:
  explicit Module(DataModuleHooks hooks) : module_(std::move(hooks)) {}
  void PostTabellen() override { module_.PostTabellen(); }
  void PostAndCloseTables() override { module_.PostAndCloseTables(); }
  void ToonOnbevestigdeAangiften() override { shell::ToonOnbevestigdeAangiften(module_); }
  TDataModule1* dataModule() override { return &module_; }

private:
  TDataModule1 module_;
};

}  // namespace

GegevensmoduleMaker standaardGegevensmodule(const HoofdDiensten& diensten) {
  return [vraag = diensten.vraagDatabaseMap]() -> std::unique_ptr<Gegevensmodule> {
    DataModuleHooks hooks;
    // The module is made while the splash window is still up: the folder
    // dialog takes its place and closes it when the program ends.
    if (vraag) hooks.askDatabaseFolder = [vraag] { vraag(splashVenster()); };
    return std::make_unique<Module>(std::move(hooks));
  };
}
#else
GegevensmoduleMaker standaardGegevensmodule(const HoofdDiensten&) { return {}; }
#endif

}  // namespace zelvo::shell

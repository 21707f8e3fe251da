// The main window's commands, registered by handler name. Each group of
// commands that lives in a file of its own registers itself from here.
#include "mainprogram/shell/hoofdvenster/hoofdvenster.h"

namespace zelvo::shell {

void TFrm_Hoofd::registreerCommandos() {
  CommandoRegister& c = commandos_;
  c.zet(QStringLiteral("Afsluiten1Click"), [this] { Afsluiten1Click(); });
  c.zet(QStringLiteral("SpeedButton10Click"), [this] { SpeedButton10Click(); });
  c.zet(QStringLiteral("Scherm1Click"), [this] { Scherm1Click(); });
  c.zet(QStringLiteral("Menu_GrootschermClick"), [this] { Menu_GrootschermClick(); });
  c.zet(QStringLiteral("Menu_MiddelgrootClick"), [this] { Menu_MiddelgrootClick(); });
  c.zet(QStringLiteral("Menu_KleinschermClick"), [this] { Menu_KleinschermClick(); });
  c.zet(QStringLiteral("LaptopMenuItemClick"), [this] { LaptopMenuItemClick(); });
  c.zet(QStringLiteral("Belastigplichtige1Click"), [this] { KiesBelastingplichtige(); });
  c.zet(QStringLiteral("Partner1Click"), [this] { KiesPartner(); });
  c.zet(QStringLiteral("SpdBttn_ManClick"), [this] { KiesBelastingplichtige(); });
  c.zet(QStringLiteral("SpdBttn_VrouwClick"), [this] { KiesPartner(); });

  // Further groups of commands, one call each:
  registreerKlantCommandos();
  registreerImportCommandos();
  registreerMenuCommandos();
  registreerPrintCommandos();
  registreerModuleCommandos();
  registreerDialoogCommandos();
}

}  // namespace zelvo::shell

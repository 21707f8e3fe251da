// A look host for the main window's keys and pages on a real display (not
// shipped): a fresh database with one client who has two children and has not
// answered the partner question, the window shown on the page asked for.
//   toetsenkijker [PAGE]   (keys for the look: LOOK_KEYS="Next" shows the leaving check)
#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/shell/hoofddiensten.h"
#include "mainprogram/shell/hoofdvenster.h"
#include "platform/db/aliasstore.h"
#include "platform/db/session.h"
#include "platform/ui/guardedapplication.h"
#include "platform/ui/qtdialogs.h"

using namespace zelvo;

namespace {
class Koppeling : public shell::Gegevensmodule {
public:
  Koppeling() : module_(std::make_unique<TDataModule1>()) {}
  void PostTabellen() override { module_->PostTabellen(); }
  void PostAndCloseTables() override { module_->PostAndCloseTables(); }
  TDataModule1* dataModule() override { return module_.get(); }

private:
  std::unique_ptr<TDataModule1> module_;
};
}  // namespace

int main(int argc, char** argv) {
  ui::GuardedApplication app(argc, argv);
  ui::QtDialogs dialogs;
  ui::DialogsScope scope(dialogs);
  QTemporaryDir dir;
  qputenv("ZELVO_CONFIG_DIR", dir.path().toLocal8Bit());
  db::Session::instance().setAliasStore(std::make_unique<db::MemoryAliasStore>());
  db::Session::instance().createAlias(AliasHuidigJaar, dir.path());
  { TDataModule1 leeg; }
  db::Database& db = db::Session::instance().database(AliasHuidigJaar);
  db.execute("INSERT INTO Belplichtige (ID, ZOEKNAAM, CORRESP_NAAM, SOORT_BILJET, FISCAAL_PARTNER, GEB_DATUM, "
             "SOFINUMMER) VALUES (1, 'JANSEN', 'J. Jansen', 'O', 'J', ?, '123456782')",
             {DateTime::fromYmd(1955, 3, 14).value()});
  db.execute("INSERT INTO Kinderen (ID, VOORLETTERS, GEBOORTEDATUM, AKW) VALUES (1, 'P', ?, 'J')",
             {DateTime::fromYmd(2001, 5, 5).value()});
  db.execute("INSERT INTO Kinderen (ID, VOORLETTERS, GEBOORTEDATUM) VALUES (1, 'AM', ?)",
             {DateTime::fromYmd(2005, 9, 15).value()});
  shell::HoofdDiensten diensten = shell::standaardDiensten();
  diensten.aliasMap = [&dir](const QString&) { return dir.path(); };
  diensten.vraagDatabaseMap = {};
  shell::TFrm_Hoofd venster(diensten);
  Koppeling koppeling;
  venster.setGegevensmodule(&koppeling);
  venster.show();
  if (argc > 1) {
    venster.kiesPagina(QString::fromLocal8Bit(argv[1]).toInt(), shell::TFrm_Hoofd::PaginaWissel::Direct);
    venster.PageControl1Change();  // prepared as a page the user chose
  }
  const int uit = QApplication::exec();
  venster.setGegevensmodule(nullptr);
  return uit;
}

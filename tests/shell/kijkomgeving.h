#pragma once
// What the look hosts (small programs that open a window of the main program
// on a real desktop, never shipped) have in common: a settings folder and an
// empty database of the current year in a temporary folder, and the data
// module handed to the main window.
#include <QTemporaryDir>
#include <memory>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/shell/start/standaarddiensten.h"
#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/shell/hoofdvenster/hoofddiensten.h"
#include "platform/db/aliasstore.h"
#include "platform/db/database.h"
#include "platform/db/session.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guardedapplication.h"
#include "platform/ui/qtdialogs.h"

namespace zelvo::shell::kijk {

// The data module as the program hands it to the window.
class Koppeling : public Gegevensmodule {
public:
  Koppeling() : module_(std::make_unique<TDataModule1>()) {}
  void PostTabellen() override { module_->PostTabellen(); }
  void PostAndCloseTables() override { module_->PostAndCloseTables(); }
  TDataModule1* dataModule() override { return module_.get(); }
  TDataModule1& dm() { return *module_; }

private:
  std::unique_ptr<TDataModule1> module_;
};

// The folder, its settings and its empty database; the services of the
// program pointed at it, without the database-folder question.
class LegeDatabase {
public:
  LegeDatabase() {
    qputenv("ZELVO_CONFIG_DIR", dir_.path().toLocal8Bit());
    db::Session::instance().setAliasStore(std::make_unique<db::MemoryAliasStore>());
    db::Session::instance().createAlias(AliasHuidigJaar, dir_.path());
    { TDataModule1 leeg; }  // makes the empty database
  }
  db::Database& db() { return db::Session::instance().database(AliasHuidigJaar); }
  HoofdDiensten diensten() const {
    HoofdDiensten d = standaardDiensten();
    const QString map = dir_.path();
    d.aliasMap = [map](const QString&) { return map; };
    d.vraagDatabaseMap = {};
    return d;
  }

private:
  QTemporaryDir dir_;
};

// A look host's start: the application with the real dialogs, and the empty
// database beside it.
class Kijkprogramma {
  ui::GuardedApplication app_;
  ui::QtDialogs dialogs_;
  ui::DialogsScope scope_;

public:
  Kijkprogramma(int& argc, char** argv) : app_(argc, argv), scope_(dialogs_) {}
  LegeDatabase leeg;  // made after the application
};

}  // namespace zelvo::shell::kijk

#pragma once
// The tools' world in a fresh folder: the installation's registry values, the
// registry's alias store, scripted dialogs, and a database "made by an older
// version" (the update's columns and one lookup table missing, clients in it).
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <memory>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/tables/tabledefs.h"
#include "platform/db/database.h"
#include "platform/db/registryaliasstore.h"
#include "platform/db/statement.h"
#include "platform/db/session.h"
#include "platform/registry/registry.h"
#include "platform/ui/scripteddialogs.h"
#include "tests/support/temp_env.h"
#include "tools/dbupdate.h"

namespace zelvo::test {

inline const QString ToolsFolder = QStringLiteral("/opt/zelvo/tools");

class ToolsTest : public ::testing::Test {
public:
  void SetUp() override {
    db::Session::instance().setAliasStore(std::make_unique<db::RegistryAliasStore>());
    db::Session::instance().setBusyTimeoutMs(db::Database::DefaultBusyTimeoutMs);
    {
      registry::Registry reg(registry::Root::LocalMachine);
      reg.deleteKey(QStringLiteral("\\Software\\Zelvo"));
    }
    folder = freshDir(QStringLiteral("tools"));
    setMachineValue(QStringLiteral("Database"), folder);
    setMachineValue(QStringLiteral("Tools"), ToolsFolder);
    dialogs.clear();
    dialogs.onUnexpected = [](const QString& what) { ADD_FAILURE() << what.toStdString(); };
    scope = std::make_unique<ui::DialogsScope>(dialogs);
  }
  void TearDown() override {
    db::Session::instance().closeAll();
    db::Session::instance().setBusyTimeoutMs(db::Database::DefaultBusyTimeoutMs);
    scope.reset();
  }

  static void setMachineValue(const QString& name, const QString& value) {
    registry::Registry reg(registry::Root::LocalMachine);
    ASSERT_TRUE(reg.openKey(tools::ToolsRegKey, true));
    reg.writeString(name, value);
  }
  static void removeMachineValue(const QString& name) {
    registry::Registry reg(registry::Root::LocalMachine);
    if (reg.openKey(tools::ToolsRegKey, false)) reg.deleteValue(name);
  }

  QString databaseFile() const { return db::Database::fileInFolder(folder); }

  // The definitions without the update's columns, the lookup table Biljet,
  // the travel-costs table of a module, Statuscodes' last field and the
  // indexes of Inspecties; `clients` clients with a child each.
  void makeOldDatabase(int clients = 3) {
    QList<db::TableDef> defs;
    for (db::TableDef t : tables::tableDefinitions()) {
      if (t.name == QLatin1String("Biljet") || t.name == QLatin1String("Reiskosten")) continue;
      if (t.name == QLatin1String("Inspecties")) t.indexes.clear();
      for (const tools::UpdateColumn& c : tools::UpdateColumns())
        if (c.table.compare(t.name, Qt::CaseInsensitive) == 0)
          for (int i = 0; i < t.fields.size(); ++i)
            if (t.fields[i].name.compare(c.column, Qt::CaseInsensitive) == 0) t.fields.removeAt(i--);
      if (t.name == QLatin1String("Statuscodes")) t.fields.removeLast();
      defs << t;
    }
    db::Database db(databaseFile(), db::Database::OpenMode::Create);
    db.createTables(defs);
    db.beginTransaction(QStringLiteral("Klanten"));
    for (int i = 1; i <= clients; ++i) {
      db.execute(QStringLiteral("INSERT INTO Belplichtige (ID, ZOEKNAAM) VALUES (?, ?)"),
                 {i, QStringLiteral("Klant %1").arg(i)});
      db.execute(QStringLiteral("INSERT INTO Kinderen (ID, VOORLETTERS) VALUES (?, ?)"), {i, QStringLiteral("K.")});
    }
    db.commitTransaction();
  }
  void makeAlias() { db::Session::instance().createAlias(AliasHuidigJaar, folder); }

  // Every table's columns, "Table.Column", as the file holds them now.
  QStringList schemaOf() {
    db::Database db(databaseFile());
    QStringList out;
    for (const QString& t : db.tableNames())
      for (const db::ColumnInfo& c : db.tableInfo(t).columns) out << t + QLatin1Char('.') + c.name;
    return out;
  }
  QStringList clientNames() {
    db::Database db(databaseFile());
    db::Statement q = db.prepare(QStringLiteral("SELECT ZOEKNAAM FROM Belplichtige ORDER BY ID"));
    db.exec(q);
    QStringList out;
    while (q.next()) out << q.value(0).toString();
    return out;
  }

  QString folder;
  ui::ScriptedDialogs dialogs;
  std::unique_ptr<ui::DialogsScope> scope;
};

// Runs one of the built programs to its end; returns its exit code.
inline int runProgram(const QString& program, const QStringList& args = {}, int timeoutMs = 60000) {
  QProcess p;
  p.setProgram(program);
  p.setArguments(args);
  p.start();
  if (!p.waitForFinished(timeoutMs)) {
    p.kill();
    p.waitForFinished();
    ADD_FAILURE() << program.toStdString() << " did not end: " << p.readAllStandardError().toStdString();
    return -1;
  }
  if (p.exitStatus() != QProcess::NormalExit) return -2;
  return p.exitCode();
}

}  // namespace zelvo::test

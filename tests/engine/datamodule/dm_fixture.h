#pragma once
// A data module over a real SQLite database in a fresh folder of its own,
// with scripted dialogs and a recording stand-in for the main window.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <memory>
#include <ostream>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/engine/tables/tabledefs.h"
#include "platform/core/appservices.h"
#include "platform/db/database.h"
#include "platform/db/session.h"
#include "platform/ui/scripteddialogs.h"
#include "tests/support/temp_env.h"

namespace zelvo {

// Amounts in failure messages as "1234,5600". Every test file of this binary
// includes this header, so all of them print amounts the same way.
inline void PrintTo(const Currency& c, std::ostream* os) { *os << c.toPlainString().toStdString(); }

}  // namespace zelvo

namespace zelvo::test {

// The main window as the data module sees it.
class FakeClientScreen : public ClientScreen {
public:
  explicit FakeClientScreen(TDataModule1** dm) : m_dm(dm) {}
  // Like the children grid: a pending row whose columns are all empty goes.
  void NoEmptyRecordKinderen() override {
    ++noEmptyCalls;
    db::Table* t = (*m_dm)->Tbl_Kinderen;
    if (t->state() != db::DataSetState::Edit && t->state() != db::DataSetState::Insert) return;
    for (const char* column : {"GEBOORTEDATUM", "VOORLETTERS", "AKW", "G_ONDERHOUD", "MHH"})
      if (!t->fieldByName(QLatin1String(column)).isNull()) return;
    t->cancel();
  }
  void ShowPartnerColumn(bool visible) override { partnerColumn << visible; }

  int noEmptyCalls = 0;
  QList<bool> partnerColumn;

private:
  TDataModule1** m_dm;
};

class DataModuleTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder = freshDir(QStringLiteral("dm"));
    db::Session::instance().setAliasStore(std::make_unique<db::MemoryAliasStore>());
    db::Session::instance().createAlias(AliasHuidigJaar, folder);
    Application::resetTerminate();
    dialogs.onUnexpected = [](const QString& what) { ADD_FAILURE() << what.toStdString(); };
    scope = std::make_unique<ui::DialogsScope>(dialogs);
  }
  void TearDown() override {
    dm.reset();
    db::Session::instance().closeAll();
    scope.reset();
    Application::resetTerminate();
  }

  TDataModule1& open() {
    dm.reset();
    raw = nullptr;
    DataModuleHooks hooks;
    hooks.screen = &screen;
    hooks.askDatabaseFolder = [this] { ++folderAsked; };
    dm = std::make_unique<TDataModule1>(hooks);
    raw = dm.get();
    return *dm;
  }

  db::Database& database() { return db::Session::instance().database(AliasHuidigJaar); }
  QString databaseFile() const { return db::Database::fileInFolder(folder); }

  // A database made from the definitions, with one table lacking one field.
  void createDatabaseWithout(const QString& table, const QString& field) {
    QList<db::TableDef> defs = tables::tableDefinitions();
    for (db::TableDef& t : defs) {
      if (t.name.compare(table, Qt::CaseInsensitive) != 0) continue;
      for (int i = 0; i < t.fields.size(); ++i)
        if (t.fields[i].name.compare(field, Qt::CaseInsensitive) == 0) t.fields.removeAt(i--);
    }
    db::Database& db = db::Session::instance().createDatabase(AliasHuidigJaar);
    db.createTables(defs);
    db::Session::instance().closeDatabase(AliasHuidigJaar);
  }

  // A new client through the client table; returns its ID.
  int addClient(const QString& name, const QString& fiscaalPartner = QStringLiteral("N")) {
    db::Table* c = dm->Tbl_BelPlichtige;
    c->append();
    c->fieldByName(QStringLiteral("ZOEKNAAM")).setAsString(name);
    c->fieldByName(QStringLiteral("SOORT_BILJET")).setAsString(QStringLiteral("O"));
    c->fieldByName(QStringLiteral("FISCAAL_PARTNER")).setAsString(fiscaalPartner);
    c->fieldByName(QStringLiteral("GEB_DATUM")).setAsDate(DateTime::fromYmd(1970, 5, 1));
    c->post();
    return c->fieldByName(QStringLiteral("ID")).asInteger();
  }

  int countRows(const QString& table, int id) {
    db::Statement q = database().prepare(QStringLiteral("SELECT count(*) FROM %1 WHERE ID = ?").arg(table));
    q.addBindValue(id);
    database().exec(q);
    q.next();
    return q.value(0).toInt();
  }

  // One field of the client's row of a table, as stored (null when empty or absent).
  QVariant valueOf(const QString& table, const QString& field, int id) {
    db::Statement q = database().prepare(QStringLiteral("SELECT %1 FROM %2 WHERE ID = ?").arg(field, table));
    q.addBindValue(id);
    database().exec(q);
    return q.next() ? q.value(0) : QVariant();
  }

  static QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  QString folder;
  ui::ScriptedDialogs dialogs;
  std::unique_ptr<ui::DialogsScope> scope;
  TDataModule1* raw = nullptr;
  FakeClientScreen screen{&raw};
  int folderAsked = 0;
  std::unique_ptr<TDataModule1> dm;
};

}  // namespace zelvo::test

/*
 * SetUp creates both tables in a new database, opens them, fills the clients and ties each table
 * to a data source, to which a test then attaches its controls. Dialogs are scripted for the
 * fixture's whole lifetime, and TearDown turns an unexpected one into a failure. The order of the
 * members matters, because they are destroyed from the last to the first.
 */
#pragma once
// A small real database for the data-aware controls: a client table with an
// amount shown as "#,0" and a number of months limited to 0..12, and a
// children table, in a fresh temporary folder; plus a window to put the
// controls on and the scripted dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <memory>

#include "platform/db/database.h"
#include "platform/db/datasource.h"
#include "platform/db/table.h"
#include "platform/ui/scripteddialogs.h"
#include "tests/support/temp_env.h"

namespace zelvo::shell::test {

inline db::FieldDef fieldDef(const QString& name, db::FieldType type, int size = 0) {
  db::FieldDef f;
  f.name = name;
  f.type = type;
  f.size = size;
  // The number comes from the database, which is why addClient fills the other fields and leaves
  // ID alone.
  if (type == db::FieldType::AutoInc) f.readOnly = true;
  return f;
}

inline db::TableDef clientDef() {
  db::TableDef t;
  t.name = "Klant";
  db::FieldDef amount = fieldDef("BEDRAG", db::FieldType::Currency);
  amount.displayFormat = "#,0";
  db::FieldDef months = fieldDef("MAANDEN", db::FieldType::Float);
  months.minValue = 0;
  // The limit itself is a valid value: SetUp stores 12 for the second client.
  months.maxValue = 12;
  t.fields = {fieldDef("ID", db::FieldType::AutoInc), fieldDef("NAAM", db::FieldType::String, 20), amount, months,
              fieldDef("NOTITIE", db::FieldType::Memo)};
  return t;
}

inline db::TableDef childDef() {
  db::TableDef t;
  t.name = "Kinderen";
  db::FieldDef born = fieldDef("GEBOORTEDATUM", db::FieldType::Date);
  born.displayFormat = "DD-MM-YYYY";
  t.fields = {fieldDef("ID", db::FieldType::Integer), fieldDef("VOORLETTERS", db::FieldType::String, 4), born,
              fieldDef("CoOuderschap", db::FieldType::String, 1)};
  return t;
}

class DataControlsTest : public ::testing::Test {
protected:
  // A derived fixture runs this before it binds its controls. Afterwards clients stands on Jansen,
  // the first of two records, and children is open but empty.
  void SetUp() override {
    const QString folder = zelvo::test::freshDir("controls");
    database = std::make_unique<db::Database>(db::Database::fileInFolder(folder), db::Database::OpenMode::Create);
    database->createTables({clientDef(), childDef()});
    clients.setDatabase(database.get());
    clients.setTableDef(clientDef());
    clients.open();
    addClient("Jansen", 1234, 6);
    addClient("De Vries", 50, 12);
    clients.first();
    children.setDatabase(database.get());
    children.setTableDef(childDef());
    children.open();
    clientSource.setDataSet(&clients);
    childSource.setDataSet(&children);
    window.resize(600, 400);
  }
  void TearDown() override { EXPECT_TRUE(dialogs.unexpected().isEmpty()) << dialogs.unexpected().join('\n').toStdString(); }

  void addClient(const QString& name, qint64 euros, double months) {
    clients.append();
    clients.fieldByName("NAAM").setAsString(name);
    clients.fieldByName("BEDRAG").setAsCurrency(Currency::fromEuros(euros));
    clients.fieldByName("MAANDEN").setAsFloat(months);
    clients.post();
  }
  // ID is a plain integer in this table, so it is set by hand, to 1 for each child. An empty born
  // text leaves the date cell empty.
  void addChild(const QString& initials, const QString& born) {
    children.append();
    children.fieldByName("ID").setAsInteger(1);
    children.fieldByName("VOORLETTERS").setAsString(initials);
    children.fieldByName("GEBOORTEDATUM").setAsString(born);
    children.post();
  }
  void show() {
    window.show();
    QApplication::setActiveWindow(&window);
  }
  // Lets queued work run: a committed cell, a refused value's report.
  static void settle() {
    // Work done in one round can queue more, so one round might not be enough.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  ui::ScriptedDialogs dialogs;
  // Declared after dialogs, so the scope ends while the object it refers to still exists.
  ui::DialogsScope dialogScope{dialogs};
  std::unique_ptr<db::Database> database;
  db::Table clients{"Tbl_Klant"};
  db::Table children{"Tbl_Kinderen"};
  db::DataSource clientSource{"DtSrc_Klant"};
  db::DataSource childSource{"DtSrc_Kinderen"};
  // The last member, so the window and the controls parented to it go before the sources, tables
  // and database they use.
  QWidget window;
};

}  // namespace zelvo::shell::test

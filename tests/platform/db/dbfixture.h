/*
 * Small builders assemble field, index and table definitions, and the fixture turns the whole set
 * into a new database file before each test. Tests pass the same definitions to their Table
 * objects, so a table is opened with the layout it was created from. Column counts, names and
 * sizes are asserted in the tests, so a change to a definition here can break them.
 */
#pragma once
// A small database of a few tables shaped like the program's, in a fresh
// temporary folder, for the dataset layer's tests.
#include <gtest/gtest.h>

#include <QFile>
#include <memory>

#include "platform/db/database.h"
#include "platform/db/schema.h"
#include "tests/support/temp_env.h"

namespace zelvo::db::test {

inline FieldDef fd(const QString& name, FieldType type, int size = 0) {
  FieldDef f;
  f.name = name;
  f.type = type;
  f.size = size;
  // The database hands out this number, so inserts leave the column out.
  if (type == FieldType::AutoInc) f.readOnly = true;
  return f;
}

inline FieldDef calc(const QString& name, FieldType type, int size = 0) {
  FieldDef f = fd(name, type, size);
  // Calculated fields belong to the definition only; the created table gets no column for them.
  f.calculated = true;
  return f;
}

inline IndexDef ix(const QString& name, QStringList fields, bool ci = false) {
  IndexDef i;
  i.name = name;
  i.fields = fields;
  i.caseInsensitive = ci;
  return i;
}

inline TableDef clientsDef() {
  TableDef t;
  t.name = "Belplichtige";
  FieldDef months = fd("AANT_MND_GEZ_HH", FieldType::Float);
  months.minValue = 0;
  months.maxValue = 12;
  FieldDef fee = fd("HONORARIUM", FieldType::Currency);
  fee.displayFormat = "0.00";
  t.fields = {fd("ID", FieldType::AutoInc), fd("ZOEKNAAM", FieldType::String, 30), fd("SOFINUMMER", FieldType::String, 9),
              months, fee, fd("GEB_DATUM", FieldType::Date), fd("ImportedPGAKind", FieldType::String, 1),
              fd("ImportedPGAZiekte", FieldType::String, 1), calc("CalcImportedPGA", FieldType::String, 1)};
  // Set by position: counting from 0, field 5 is GEB_DATUM. A field inserted before it would shift
  // the format to another one.
  t.fields[5].displayFormat = "DD-MM-YYYY";
  t.indexes = {ix("Index_Zoeknaam", {"ZOEKNAAM"}, true)};
  return t;
}

inline TableDef childrenDef() {
  TableDef t;
  t.name = "Kinderen";
  FieldDef nr = fd("NR", FieldType::AutoInc);
  nr.declared = false;
  // CoOuderschap has to stay last: the column update test drops the last field to imitate an older
  // table and expects this one to be reported missing.
  t.fields = {nr, fd("ID", FieldType::Integer), fd("GEBOORTEDATUM", FieldType::Date), fd("VOORLETTERS", FieldType::String, 4),
              fd("ONDER_12", FieldType::Float), fd("CoOuderschap", FieldType::String, 1)};
  t.indexes = {ix("Index_Kinderen", {"ID"}, true), ix("ID", {"ID"})};
  return t;
}

inline TableDef totalsDef(const QString& name = "Totarbeid") {
  TableDef t;
  t.name = name;
  t.fields = {fd("ID", FieldType::Integer), fd("ONDER_12", FieldType::Float), fd("LONEN", FieldType::Currency),
              calc("CALC_TOTAAL", FieldType::Currency)};
  t.indexes = {ix("Index_Totalen", {"ID"})};
  return t;
}

inline TableDef situationsDef() {
  TableDef t;
  t.name = "Situaties";
  t.fields = {fd("ID", FieldType::Integer), fd("AANGEVER", FieldType::String, 1), fd("B3_INKOMSTEN", FieldType::Currency)};
  t.indexes = {ix("Index_Situaties", {"ID", "AANGEVER"})};
  return t;
}

inline TableDef mailboxDef() {
  TableDef t;
  t.name = "Mailbox";
  t.fields = {fd("MailboxType", FieldType::String, 8), fd("Mailboxnaam", FieldType::String, 64),
              fd("UseAltSMTPPort", FieldType::Boolean), fd("Notitie", FieldType::Memo), fd("Plaatje", FieldType::Blob)};
  return t;
}

inline QList<TableDef> allDefs() { return {clientsDef(), childrenDef(), totalsDef(), situationsDef(), mailboxDef()}; }

class DbTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Create mode refuses a file that already exists, hence a new folder for each test.
    folder = zelvo::test::freshDir("db");
    path = Database::fileInFolder(folder);
    db = std::make_unique<Database>(path, Database::OpenMode::Create);
    db->createTables(allDefs());
  }
  QString folder;
  QString path;
  // Owned by the fixture, so it outlives tables declared in a test body. A derived fixture may
  // reset it and reopen the file through path.
  std::unique_ptr<Database> db;
};

inline QByteArray fileBytes(const QString& path) {
  QFile f(path);
  // A file that cannot be opened gives the same result as an empty one.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

}  // namespace zelvo::db::test

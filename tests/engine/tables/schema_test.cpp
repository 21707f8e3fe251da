// The database that the table definitions create, compared as a whole with the
// reviewed listing beside this test (schema.txt): every table with every
// stored field, its stored type and size, and its key. A field that is added,
// dropped, renamed, retyped or resized anywhere fails here; after a deliberate
// change, run it with ZELVO_SCHEMA_OUT naming a file, review the listing it
// writes there, and put it in place.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include "mainprogram/engine/tables/tabledefs.h"
#include "platform/db/database.h"
#include "tests/support/temp_env.h"

using namespace zelvo;

namespace {

QString listing(db::Database& database) {
  QStringList tables;
  db::Statement names = database.prepare(
      "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name COLLATE NOCASE");
  database.exec(names);
  while (names.next()) tables << names.value(0).toString();

  QString text;
  for (const QString& table : tables) {
    text += table + '\n';
    db::Statement columns = database.prepare(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
    database.exec(columns);
    while (columns.next()) {
      text += "  " + columns.value(1).toString() + ' ' + columns.value(2).toString();
      if (columns.value(5).toInt() > 0) text += " PRIMARY KEY";
      text += '\n';
    }
  }
  return text;
}

}  // namespace

TEST(Schema, TheCreatedDatabaseIsTheReviewedListing) {
  const QString folder = test::freshDir("schema");
  db::Database database(db::Database::fileInFolder(folder), db::Database::OpenMode::Create);
  database.createTables(tables::tableDefinitions());
  const QString actual = listing(database);

  QFile reviewed(QStringLiteral(ZELVO_SCHEMA_LISTING));
  ASSERT_TRUE(reviewed.open(QIODevice::ReadOnly)) << ZELVO_SCHEMA_LISTING;
  const QString expected = QString::fromUtf8(reviewed.readAll());
  if (actual == expected) return;

  // The first lines that differ, and the whole listing to compare.
  const QStringList a = actual.split('\n'), e = expected.split('\n');
  int i = 0;
  while (i < a.size() && i < e.size() && a[i] == e[i]) ++i;
  QString table;
  for (int k = i; k >= 0; --k)
    if (k < a.size() && !a[k].startsWith(' ')) {
      table = a[k];
      break;
    }
  ADD_FAILURE() << "line " << i + 1 << " (table " << table.toStdString() << "): created \""
                << (i < a.size() ? a[i] : QString()).toStdString() << "\", listed \""
                << (i < e.size() ? e[i] : QString()).toStdString() << "\"";
  if (const QString out = qEnvironmentVariable("ZELVO_SCHEMA_OUT"); !out.isEmpty()) {
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << out.toStdString();
    ASSERT_EQ(file.write(actual.toUtf8()), actual.toUtf8().size());
  }
}

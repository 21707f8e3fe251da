// Database files, schema support, aliases, transactions and locking.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <sqlite3.h>

#include "platform/db/datasource.h"
#include "platform/db/query.h"
#include "platform/db/registryaliasstore.h"
#include "platform/db/session.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/registry/registry.h"
#include "tests/platform/db/dbfixture.h"

using namespace zelvo::db;
using namespace zelvo::db::test;

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// A valid SQLite file made by some other program.
void writeForeignSqlite(const QString& path) {
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &other), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(other, "CREATE TABLE notes (x TEXT); INSERT INTO notes VALUES ('hallo')", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(other);
}

}  // namespace

TEST_F(DbTest, CreatedSchemaHasEveryStoredFieldWithItsTypeAndNamedIndexes) {
  const TableInfo& kids = db->tableInfo("kinderen.DB");
  ASSERT_EQ(kids.columns.size(), 6);  // NR is stored although no component declares it
  EXPECT_EQ(kids.autoIncColumn, "NR");
  EXPECT_EQ(kids.column("voorletters")->type, FieldType::String);
  EXPECT_EQ(kids.column("VOORLETTERS")->size, 4);
  EXPECT_EQ(kids.column("GEBOORTEDATUM")->type, FieldType::Date);
  ASSERT_NE(kids.index("INDEX_KINDEREN"), nullptr);
  EXPECT_TRUE(kids.index("Index_Kinderen")->caseInsensitive);
  EXPECT_EQ(kids.index("ID")->fields, QStringList{"ID"});
  // Two tables may carry an index of the same name.
  EXPECT_NE(db->tableInfo("Totarbeid").index("Index_Totalen"), nullptr);
  // Calculated fields are not stored.
  EXPECT_EQ(db->tableInfo("Belplichtige").column("CalcImportedPGA"), nullptr);
  EXPECT_EQ(db->tableInfo("Belplichtige").column("HONORARIUM")->type, FieldType::Currency);
  EXPECT_EQ(db->integrityCheck(), "ok");
}

TEST(DatabaseFile, OpeningNeverCreatesAndRefusesFilesThatAreNotOurs) {
  const QString folder = zelvo::test::freshDir("dbfiles");
  // A missing file is not created by opening.
  const QString missing = Database::fileInFolder(folder);
  try {
    Database d(missing);
    FAIL();
  } catch (const DbError& e) {
    EXPECT_EQ(e.kind(), DbError::Kind::NotFound);
  }
  EXPECT_FALSE(QFile::exists(missing));
  // A folder that does not exist.
  try {
    Database d(folder + "/nergens/" + Database::FileName);
    FAIL();
  } catch (const DbError& e) {
    EXPECT_EQ(e.kind(), DbError::Kind::Unreachable);
  }

  // A text file, a foreign SQLite file, an empty file, a damaged and a
  // truncated database of ours: each is refused with its reason and left
  // byte for byte.
  const QString text = folder + "/text.sqlite";
  writeFile(text, QByteArray("Dit is geen database maar een briefje.\n").repeated(200));
  const QString foreign = folder + "/foreign.sqlite";
  writeForeignSqlite(foreign);
  const QString empty = folder + "/empty.sqlite";
  writeFile(empty, QByteArray());
  const QString damaged = folder + "/damaged.sqlite";
  {
    Database d(damaged, Database::OpenMode::Create);
    d.createTables(allDefs());
  }
  QByteArray bytes = fileBytes(damaged);
  ASSERT_GT(bytes.size(), 4096);
  for (int i = 100; i < 4096; ++i) bytes[i] = char(0xA5);  // the schema page, after the header
  writeFile(damaged, bytes);

  // A copy cut short by a page (a copy that did not finish).
  const QString truncated = folder + "/truncated.sqlite";
  {
    Database d(truncated, Database::OpenMode::Create);
    d.createTables(allDefs());
  }
  writeFile(truncated, fileBytes(truncated).chopped(4096));

  struct Case {
    QString path;
    const char* reason;
  } cases[] = {{text, "file is not a database"},
               {foreign, "not a database of this program"},
               {empty, "not a database of this program"},
               {damaged, "malformed"},
               {truncated, "malformed"}};
  for (const Case& c : cases) {
    const QByteArray before = fileBytes(c.path);
    try {
      Database d(c.path);
      ADD_FAILURE() << "opened " << c.path.toStdString();
    } catch (const DbError& e) {
      EXPECT_EQ(e.kind(), DbError::Kind::NotADatabase) << c.path.toStdString();
      EXPECT_TRUE(e.message().contains(c.reason)) << e.message().toStdString();
    }
    EXPECT_EQ(fileBytes(c.path), before) << c.path.toStdString();
    EXPECT_FALSE(QFile::exists(c.path + "-journal"));
  }
  // Creating over an existing file is refused too.
  EXPECT_THROW(Database(foreign, Database::OpenMode::Create), DbError);
}

TEST_F(DbTest, UpdateToolAddsExactlyTheMissingColumns) {
  // An older database: the children table without the co-parenting columns.
  TableDef older = childrenDef();
  older.name = "KinderenOud";
  older.fields.removeLast();
  db->createTable(older);
  TableDef current = childrenDef();
  current.name = "KinderenOud";
  current.fields << fd("Onder_17_Box3_CoOudersch", FieldType::Float);
  const QList<FieldDef> missing = db->missingColumns(current);
  ASSERT_EQ(missing.size(), 2);
  EXPECT_EQ(missing[0].name, "CoOuderschap");
  EXPECT_EQ(missing[1].name, "Onder_17_Box3_CoOudersch");

  // The tool's own statements: look, then add with its types.
  Query q;
  q.setDatabase(db.get());
  q.setSql("SELECT * FROM \"KinderenOud.DB\"");
  q.open();
  EXPECT_EQ(q.findField("CoOuderschap"), nullptr);
  q.close();
  q.setSql(QStringList{"ALTER TABLE \"KinderenOud.DB\" ", "ADD CoOuderschap CHAR(1)"});
  q.execSql();
  q.setSql(QStringList{"ALTER TABLE \"KinderenOud.DB\" ", "ADD Onder_17_Box3_CoOudersch NUMERIC"});
  q.execSql();
  q.setSql(QStringList{"ALTER TABLE \"Totarbeid.DB\" ", "ADD BONUS MONEY"});
  q.execSql();
  EXPECT_TRUE(db->missingColumns(current).isEmpty());
  EXPECT_EQ(db->tableInfo("KinderenOud").column("CoOuderschap")->size, 1);
  EXPECT_EQ(db->tableInfo("KinderenOud").column("Onder_17_Box3_CoOudersch")->type, FieldType::Float);
  EXPECT_EQ(db->tableInfo("Totarbeid").column("BONUS")->type, FieldType::Currency);
  // A second run finds the column and adds nothing; adding it again is refused by the engine.
  q.setSql("SELECT * FROM \"KinderenOud.DB\"");
  q.open();
  EXPECT_NE(q.findField("CoOuderschap"), nullptr);
  q.close();
  EXPECT_THROW(db->addColumn("KinderenOud", "CoOuderschap", "CHAR(1)"), DbError);
  EXPECT_THROW(db->addColumn("KinderenOud", "Iets", "GEHEIM(3)"), DbError);
}

TEST(Aliases, RegistryStoreKeepsFolderUnderTheSharedKeyAndSessionUsesIt) {
  RegistryAliasStore store;
  const QString folder = zelvo::test::freshDir("alias");
  store.setPath("ZELVO11", folder);
  {
    zelvo::registry::Registry reg(zelvo::registry::Root::LocalMachine);
    ASSERT_TRUE(reg.openKeyReadOnly("\\Software\\Zelvo\\DatabaseAliases\\ZELVO11"));
    EXPECT_EQ(reg.readString("Path"), folder);
  }
  EXPECT_EQ(store.path("zelvo11"), folder);
  EXPECT_TRUE(store.names().contains("ZELVO11"));
  EXPECT_EQ(store.path("ZELVO10"), "");
  EXPECT_TRUE(store.remove("ZELVO11"));
  EXPECT_FALSE(store.remove("ZELVO11"));
  EXPECT_EQ(store.path("ZELVO11"), "");

  Session& s = Session::instance();
  s.setAliasStore(std::make_unique<MemoryAliasStore>());
  EXPECT_EQ(s.aliasPath("ZELVO11"), "");
  EXPECT_THROW(s.database("ZELVO11"), DbError);
  s.createAlias("ZELVO11", folder);
  EXPECT_EQ(s.aliasPath("zelvo11"), folder);
  EXPECT_THROW(s.database("ZELVO11"), DbError);  // no database in the folder yet
  s.createDatabase("ZELVO11").createTables(allDefs());
  Table t("Tbl_BelPlichtige");
  t.setDatabaseName("ZELVO11");
  t.setTableDef(clientsDef());
  t.open();
  EXPECT_TRUE(t.isEmpty());
  t.close();
  s.deleteAlias("ZELVO11");
  s.deleteAlias("ZELVO11");  // an unknown alias is no error
  EXPECT_FALSE(s.hasAlias("ZELVO11"));
  s.setAliasStore(nullptr);
}

TEST(Aliases, NamesWithSeparatorsOrControlCharactersAreRefused) {
  RegistryAliasStore store;
  const QString folder = zelvo::test::freshDir("alias-names");
  store.setPath("ZELVO11", folder);
  store.setPath("ZELVO10", folder);
  Session& s = Session::instance();
  for (const char* bad : {"\\", "ZELVO11\\", "\\ZELVO11", "A/B", "A\tB", "A\nB", "\x7f", "  ", "A\xe2\x80\xa8" "B"}) {
    const QString name = QString::fromUtf8(bad);
    EXPECT_THROW(store.setPath(name, folder), DbError) << bad;
    EXPECT_THROW(store.remove(name), DbError) << bad;
    EXPECT_EQ(store.path(name), "") << bad;
    EXPECT_THROW(s.createAlias(name, folder), DbError) << bad;
    EXPECT_THROW(s.deleteAlias(name), DbError) << bad;
  }
  // Every other alias is still there.
  EXPECT_EQ(store.path("ZELVO11"), folder);
  EXPECT_EQ(store.path("ZELVO10"), folder);
  // Blanks, dots and letters beyond ASCII are fine.
  store.setPath("Zelvo 2011.oud-\xc3\xa9", folder);
  EXPECT_EQ(store.path("Zelvo 2011.oud-\xc3\xa9"), folder);
}

TEST_F(DbTest, NamedTransactionCommitsOrRollsBackWhole) {
  Table t("T");
  t.setDatabase(db.get());
  t.setTableDef(totalsDef());
  t.open();
  {
    Transaction tx(*db, "Klant aanmaken");
    for (int id : {1, 2}) {
      t.append();
      t.fieldByName("ID").setAsInteger(id);
      t.post();
    }
    tx.commit();
  }
  EXPECT_EQ(t.recordCount(), 2);
  {
    Transaction tx(*db, "Klant verwijderen");
    t.first();
    t.deleteRecord();
    EXPECT_EQ(t.recordCount(), 1);
    // no commit: the scope ends and everything since the start is undone
  }
  EXPECT_EQ(t.recordCount(), 2);  // the buffer was read again after the rollback
  // A failing part makes the whole action roll back.
  {
    Transaction outer(*db, "Import");
    t.append();
    t.fieldByName("ID").setAsInteger(3);
    t.post();
    {
      Transaction inner(*db, "Deel");
    }  // ends without commit
    EXPECT_THROW(outer.commit(), DbError);
  }
  EXPECT_EQ(t.recordCount(), 2);
  EXPECT_FALSE(db->inTransaction());
}

TEST_F(DbTest, LockHeldByAnotherUserGivesTheBusyMessage) {
  Database other(path, Database::OpenMode::Existing, 200);
  Table t("T");
  t.setDatabase(&other);
  t.setTableDef(totalsDef());
  t.open();
  db->beginTransaction("Lang werk");  // the first user's first write takes the write lock
  db->execute("INSERT INTO Totarbeid (ID) VALUES (1)");
  t.append();
  t.fieldByName("ID").setAsInteger(7);
  try {
    t.post();
    FAIL();
  } catch (const DbError& e) {
    EXPECT_EQ(e.kind(), DbError::Kind::Busy);
    EXPECT_TRUE(e.message().startsWith("De database is bezet door een andere gebruiker")) << e.message().toStdString();
  }
  EXPECT_EQ(t.state(), DataSetState::Insert);  // the input is kept for another try
  db->commitTransaction();
  t.post();
  EXPECT_EQ(t.fieldByName("ID").asInteger(), 7);
  EXPECT_EQ(t.recordCount(), 2);
}

// The folder of an alias changes (the user points at another one) after a
// table failed to open: the old database closes, and the table neither keeps
// it nor touches it again.
TEST(Closing, ATableWhoseOpenFailedKeepsNoDatabase) {
  Session& s = Session::instance();
  s.setAliasStore(std::make_unique<MemoryAliasStore>());
  const QString first = zelvo::test::freshDir("eerste"), second = zelvo::test::freshDir("tweede");
  s.createAlias("ZELVO11", first);
  s.createDatabase("ZELVO11").createTables({childrenDef()});  // no client table here
  s.closeDatabase("ZELVO11");
  Database(Database::fileInFolder(second), Database::OpenMode::Create).createTables(allDefs());
  {
    Table t("Tbl_BelPlichtige");
    t.setDatabaseName("ZELVO11");
    t.setTableDef(clientsDef());
    EXPECT_THROW(t.open(), DbError);
    EXPECT_EQ(t.database(), nullptr);
    s.createAlias("ZELVO11", second);  // closes the first database
    t.open();
    EXPECT_TRUE(t.active());
    EXPECT_EQ(t.database()->filePath(), Database::fileInFolder(second));
    // A screen that fails while the open table is closed with its database.
    struct FailingScreen : DataLink {
      void stateChanged(DataSet&) override { throw std::runtime_error("scherm mislukt"); }
    } screen;
    DataSource source("DtSrc_BelPlichtige", &t);
    source.addLink(&screen);
    EXPECT_NO_THROW(s.closeDatabase("ZELVO11"));
    EXPECT_FALSE(t.active());
    EXPECT_EQ(t.database(), nullptr);
    source.removeLink(&screen);
  }
  s.closeAll();
  s.setAliasStore(nullptr);
}

// Leaving a transaction that was not committed rolls it back and re-reads the
// open tables; when that re-read fails the failure stays inside, because it
// happens in a destructor.
TEST_F(DbTest, ARereadThatFailsAfterAnUncommittedTransactionDoesNotEscape) {
  Table clients("Tbl_BelPlichtige"), totals("Tbl_TotArbeid");
  clients.setDatabase(db.get());
  clients.setTableDef(clientsDef());
  totals.setDatabase(db.get());
  totals.setTableDef(totalsDef());
  // A screen that fails to show the record read again.
  struct FailingScreen : DataLink {
    bool fail = false;
    void recordChanged(DataSet&, Field*) override {
      if (fail) throw std::runtime_error("scherm mislukt");
    }
  } screen;
  bool& fail = screen.fail;
  DataSource source("DtSrc_BelPlichtige", &clients);
  source.addLink(&screen);
  clients.open();
  totals.open();
  clients.append();
  clients.fieldByName("ZOEKNAAM").setAsString("Jansen");
  clients.post();
  EXPECT_NO_THROW({
    Transaction tx(*db, "Wijzigen");
    totals.append();
    totals.fieldByName("ID").setAsInteger(1);
    totals.post();
    clients.edit();
    clients.fieldByName("ZOEKNAAM").setAsString("Pietersen");
    clients.post();
    fail = true;
  });
  fail = false;
  // Both rolled back; the table whose re-read failed reads again when it moves.
  clients.first();
  EXPECT_EQ(clients.fieldByName("ZOEKNAAM").asString(), "Jansen");
  totals.refresh();
  EXPECT_TRUE(totals.isEmpty());
}

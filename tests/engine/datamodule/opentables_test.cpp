// Opening the data module: a new database on an empty folder, the open order
// with its step labels, and the failures that end the program.

#include "mainprogram/engine/datamodule/lockfiles.h"
#include "mainprogram/engine/tables/components.h"
#include "platform/os/folders.h"
#include "platform/registry/registry.h"
#include "tests/engine/datamodule/dm_fixture.h"

namespace zelvo::test {
namespace {

TEST_F(DataModuleTest, FirstStartOnEmptyFolderCreatesDatabaseWithEveryTableAndField) {
  TDataModule1& m = open();
  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join("|").toStdString();
  EXPECT_FALSE(Application::terminateRequested());
  EXPECT_TRUE(QFile::exists(databaseFile()));

  db::Database& db = database();
  for (const db::TableDef& t : tables::tableDefinitions()) {
    SCOPED_TRACE(t.name.toStdString());
    const db::TableInfo& info = db.tableInfo(t.name);
    for (const db::FieldDef& f : t.fields) {
      if (f.calculated) continue;
      const db::ColumnInfo* c = info.column(f.name);
      ASSERT_NE(c, nullptr) << f.name.toStdString();
      EXPECT_EQ(c->type, f.type) << f.name.toStdString();
      if (f.type == db::FieldType::String) {
        EXPECT_EQ(c->size, f.size) << f.name.toStdString();
      }
    }
    for (const db::IndexDef& i : t.indexes) {
      if (!i.primary) {
        EXPECT_NE(info.index(i.name), nullptr) << i.name.toStdString();
      }
    }
  }

  // Every table of the module is open; the client table is empty, so no
  // totals record was made; the lookup of return types has its rows.
  for (db::Table* t : m.Tables()) EXPECT_TRUE(t->active()) << t->name().toStdString();
  EXPECT_EQ(m.StepLabel(), QStringLiteral("Landcodes"));
  EXPECT_TRUE(m.Tbl_BelPlichtige->isEmpty());
  EXPECT_EQ(m.Tbl_B_TotArbeid->recordCount(), 0);
  EXPECT_EQ(m.Tbl_P_TotArbeid->recordCount(), 0);
  EXPECT_EQ(m.Tbl_Biljet->recordCount(), 8);
}

TEST_F(DataModuleTest, ComponentsAreFoundByNameWithTheirLinksAndFilters) {
  TDataModule1& m = open();
  EXPECT_EQ(m.FindTable("tbl_belplichtige"), m.Tbl_BelPlichtige);
  EXPECT_EQ(m.FindComponent("QueryUpdate"), m.QueryUpdate);
  EXPECT_EQ(m.FindQuery("Qry_Uitstel"), m.Qry_Uitstel);
  EXPECT_EQ(m.FindDataSource("DtSrc_Partner")->dataSet(), m.Tbl_BelPlichtige);
  EXPECT_EQ(m.FindDataSource("DtSrc_TotBox3")->dataSet(), nullptr);
  EXPECT_EQ(m.FindComponent("Tbl_Onbekend"), nullptr);
  EXPECT_EQ(m.Components().size(), tables::components().size());

  EXPECT_EQ(m.Tbl_Kinderen->masterSource(), m.DtSrc_BelPlichtige);
  EXPECT_EQ(m.Tbl_Kinderen->indexName(), QStringLiteral("Index_Kinderen"));
  EXPECT_EQ(m.TableB_Bezittingen->masterSource(), m.DtSrc_BelPlichtige);
  EXPECT_EQ(m.Tbl_Biljet->masterSource(), nullptr);
  EXPECT_EQ(m.Tbl_C_Biljet_Bpl->filter(), QStringLiteral("AANGEVER = 1"));
  EXPECT_TRUE(m.Tbl_C_Biljet_Bpl->readOnly());
  EXPECT_FALSE(m.Tbl_C_Biljet_Par->readOnly());
  for (db::DataSet* c : m.Components()) EXPECT_EQ(c->databaseName(), AliasHuidigJaar);
}

TEST_F(DataModuleTest, OpeningAClientMakesItsWorkTotalsRecordsOnce) {
  open();
  const int id = addClient("Jansen");
  // The record is made while the tables open, with only ID filled.
  open();
  EXPECT_EQ(countRows("Totarbeid", id), 1);
  EXPECT_EQ(countRows("P_Totarbeid", id), 1);
  EXPECT_TRUE(dm->Tbl_B_TotArbeid->fieldByName("LONEN").isNull());
  EXPECT_EQ(dm->Tbl_B_TotArbeid->fieldByName("ID").asInteger(), id);

  // Asking again for a record that exists changes nothing.
  dm->FillTotalsRecord(*dm->Tbl_B_TotArbeid, id);
  dm->FillTotalsRecord(*dm->Tbl_TotPga, id);
  dm->FillTotalsRecord(*dm->Tbl_TotPga, id);
  EXPECT_EQ(countRows("Totarbeid", id), 1);
  EXPECT_EQ(countRows("Tot_Pga", id), 1);
  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join("|").toStdString();

  // A record that cannot be made: the message, the table out of insert, and
  // the caller goes on.
  database().execute(
      "CREATE TRIGGER weiger_tot_pga BEFORE INSERT ON Tot_Pga BEGIN SELECT RAISE(ABORT, 'toevoegen geweigerd'); END");
  const int nieuw = id + 1000;
  dm->FillTotalsRecord(*dm->Tbl_TotPga, nieuw);
  ASSERT_EQ(dialogs.shown().size(), 1) << dialogs.texts().join("|").toStdString();
  EXPECT_EQ(dialogs.shown()[0].kind, ui::DialogKind::Error);
  EXPECT_TRUE(dialogs.shown()[0].text.startsWith("Fout: Fill \n")) << dialogs.shown()[0].text.toStdString();
  EXPECT_TRUE(dialogs.shown()[0].text.contains("toevoegen geweigerd")) << dialogs.shown()[0].text.toStdString();
  EXPECT_EQ(dm->Tbl_TotPga->state(), db::DataSetState::Browse);
  EXPECT_EQ(countRows("Tot_Pga", nieuw), 0);
}

// A field missing from the table of step N: the module stops at that step
// with its label, the tables before it stay open, those after stay closed.
TEST_F(DataModuleTest, MissingFieldStopsAtItsStepWithItsLabel) {
  struct Case {
    const char* table;
    const char* field;
    int step;
    const char* label;
  };
  const Case cases[] = {
      {"Kinderen", "VOORLETTERS", 3, "Kinderen"},
      {"Tot_Pga", "GEZINSHULP", 7, "Tbl_TotPga"},
      {"Mailbox", "SMTPServer", 29, "Mailbox IB"},
      {"P_Totalen", "ARBEID", 34, "P_EindTotalen"},
      {"Bezittingen", "LEVENSLOOPVERLOFJAREN", 37, "B_Bezittingen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    dm.reset();
    db::Session::instance().closeAll();
    QFile::remove(databaseFile());
    dialogs.clear();
    Application::resetTerminate();
    createDatabaseWithout(c.table, c.field);

    TDataModule1& m = open();
    EXPECT_EQ(m.StepLabel(), QString::fromLatin1(c.label));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("Bezig met tabel: ") + c.label + "\n\r"));
    EXPECT_TRUE(Application::terminateRequested());
    for (const tables::OpenStep& s : tables::openSteps()) {
      // Two components may share a table: only the order up to the step counts.
      const bool expectOpen = s.number < c.step;
      EXPECT_EQ(m.FindTable(s.component)->active(), expectOpen) << s.label.toStdString();
    }
  }
}

TEST_F(DataModuleTest, MissingFieldInHoofdDiversenNamesTheUpdateToolAndCleansUpLockFiles) {
  createDatabaseWithout("Hoofd_Diversen", "OMSCHRIJVING_BELPL");
  {
    registry::Registry reg(registry::Root::LocalMachine);
    ASSERT_TRUE(reg.openKey("\\Software\\Zelvo\\Z2011\\", true));
    reg.writeString("Tools", "/opt/zelvo/tools");
  }
  // The old engine's lock files, SQLite's own journal and an unrelated file.
  const QString temp = freshDir("tmp");
  const QByteArray oldTmp = qgetenv("TMPDIR");
  qputenv("TMPDIR", temp.toUtf8());
  writeFile(folder + "/Paradox.lck", "x");
  writeFile(folder + "/PDOXUSRS.NET", "x");
  writeFile(temp + "/Pdoxusrs.lck", "x");
  writeFile(temp + "/Pdoxusrs.net", "x");
  writeFile(temp + "/bewaren.txt", "x");
  // A journal whose first byte is zero is not one SQLite would play back.
  const QByteArray journal(16, '\0');
  writeFile(databaseFile() + "-journal", journal);
  const QByteArray before = readAll(databaseFile());

  TDataModule1& m = open();
  qputenv("TMPDIR", oldTmp);

  EXPECT_EQ(m.StepLabel(), QStringLiteral("Hoofd_Diversen"));
  EXPECT_TRUE(m.Tbl_BelPlichtige->active());
  EXPECT_FALSE(m.Tbl_Hoofd_Diversen->active());
  EXPECT_FALSE(m.Tbl_Kinderen->active());
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_EQ(dialogs.shown()[0].kind, ui::DialogKind::Information);
  EXPECT_EQ(dialogs.shown()[0].text,
            QStringLiteral("Er ontbreekt een (nieuw) veld in de Database.\n\rBezig met tabel: Hoofd_Diversen\n\r"
                           "Field 'OMSCHRIJVING_BELPL' not found\n\nDe Database dient eerst uitgebreid te worden.\n"
                           "Sluit zometeen eerst dit Zelvo IB Programma af en start daarna het volgende bestand:\n"
                           "/opt/zelvo/tools/ZelvoIB2011DBUpdate\"."));
  EXPECT_TRUE(Application::terminateRequested());

  EXPECT_FALSE(QFile::exists(folder + "/Paradox.lck"));
  EXPECT_FALSE(QFile::exists(folder + "/PDOXUSRS.NET"));
  EXPECT_FALSE(QFile::exists(temp + "/Pdoxusrs.lck"));
  EXPECT_FALSE(QFile::exists(temp + "/Pdoxusrs.net"));
  EXPECT_TRUE(QFile::exists(temp + "/bewaren.txt"));
  EXPECT_EQ(readAll(databaseFile() + "-journal"), journal);
  EXPECT_EQ(readAll(databaseFile()), before);
}

TEST_F(DataModuleTest, WithoutAToolsFolderTheToolBesideTheProgramIsNamed) {
  {
    registry::Registry reg(registry::Root::LocalMachine);
    if (reg.openKey("\\Software\\Zelvo\\Z2011\\", false)) reg.deleteValue("Tools");
  }
  createDatabaseWithout("Hoofd_Diversen", "OMSCHRIJVING_BELPL");
  open();
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_TRUE(dialogs.shown()[0].text.endsWith("\n" + os::programFolder() + "/ZelvoIB2011DBUpdate\"."))
      << dialogs.shown()[0].text.toStdString();
}

// A file in the folder that is not one of our databases: the restart message
// with the engine's reason, and not one byte of the file changes.
TEST_F(DataModuleTest, ForeignOrDamagedDatabaseFileIsReportedAndLeftAlone) {
  // A foreign SQLite database (another program's), then a text file.
  {
    db::Database foreign(folder + "/foreign.sqlite", db::Database::OpenMode::Create);
    foreign.execute("PRAGMA application_id=0");
    foreign.execute("CREATE TABLE Belplichtige (ID INTEGER)");
  }
  QFile::rename(folder + "/foreign.sqlite", databaseFile());
  for (const QByteArray& replacement : {QByteArray(), QByteArray("Dit is geen database.\n")}) {
    if (!replacement.isEmpty()) writeFile(databaseFile(), replacement);
    dialogs.clear();
    Application::resetTerminate();
    db::Session::instance().closeAll();
    const QByteArray before = readAll(databaseFile());

    TDataModule1& m = open();
    EXPECT_EQ(readAll(databaseFile()), before);
    EXPECT_FALSE(QFile::exists(databaseFile() + "-journal"));
    EXPECT_FALSE(m.Tbl_BelPlichtige->active());
    ASSERT_EQ(dialogs.shown().size(), 1);
    const QString text = dialogs.shown()[0].text;
    EXPECT_TRUE(text.startsWith("Start Zelvo opnieuw a.u.b.\n\rBezig met BelPlichtige\n\r")) << text.toStdString();
    EXPECT_TRUE(text.contains("geen database van dit programma")) << text.toStdString();
    EXPECT_TRUE(Application::terminateRequested());
    EXPECT_EQ(folderAsked, 0);
  }
}

// The database cannot be reached: the folder dialog, whose own closing message
// is the last word, and the end of the program, never a half-open module.
TEST_F(DataModuleTest, UnreachableDatabaseAsksForTheFolderThenEnds) {
  db::Session::instance().createAlias(AliasHuidigJaar, folder + "/bestaat-niet");
  TDataModule1& m = open();
  EXPECT_EQ(folderAsked, 1);
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_EQ(dialogs.shown()[0].kind, ui::DialogKind::Error);
  EXPECT_TRUE(dialogs.shown()[0].text.startsWith(
      "Er is een probleem met het openen van de database ! \n\rBezig met BelPlichtige\n\r"));
  EXPECT_TRUE(Application::terminateRequested());
  EXPECT_FALSE(m.Tbl_BelPlichtige->active());
  EXPECT_FALSE(QDir(folder + "/bestaat-niet").exists());
}

TEST(LockFiles, OnlyTheThreeNamesGoWhateverTheirCase) {
  const QString dir = freshDir("locks");
  for (const char* name : {"paradox.LCK", "Pdoxusrs.lck", "ZelvoIB2011.sqlite", "ZelvoIB2011.sqlite-journal",
                           "Paradox.lck.bak", "Pdoxusrs.net2"}) {
    QFile f(dir + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  const QStringList removed = RemoveOldLockFiles({dir, dir + "/ontbreekt"});
  EXPECT_EQ(removed.size(), 2);
  EXPECT_EQ(QDir(dir).entryList(QDir::Files).size(), 4);
  EXPECT_TRUE(QFile::exists(dir + "/ZelvoIB2011.sqlite-journal"));
}

}  // namespace
}  // namespace zelvo::test

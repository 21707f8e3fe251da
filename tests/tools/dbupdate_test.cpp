// The update tool: an older database updated once (and a second run changing
// nothing), its checks with their messages, a busy database, a run killed in
// the middle, and the program itself as a process.
#include <QElapsedTimer>

#include "mainprogram/engine/datamodule/gegevens.h"
#include "platform/core/appservices.h"
#include "platform/db/schema.h"
#include "platform/db/statement.h"
#include "platform/db/tableinfo.h"
#include "tests/tools/tools_fixture.h"

namespace zelvo::test {
namespace {

using tools::RunDatabaseUpdate;

// UpdateDatabaseSchema takes a column's type from the table definitions and never reads sqlType,
// so this test is what keeps the two in step.
TEST(UpdateColumns, EveryListedColumnIsDefinedWithTheTypeItWasIntroducedWith) {
  for (const tools::UpdateColumn& c : tools::UpdateColumns()) {
    SCOPED_TRACE((c.table + QLatin1Char('.') + c.column).toStdString());
    const db::TableDef* t = tables::findTable(c.table);
    ASSERT_NE(t, nullptr);
    const db::FieldDef* f = tables::findField(*t, c.column);
    ASSERT_NE(f, nullptr);
    db::FieldType type;
    int size = 0;
    ASSERT_TRUE(db::fieldTypeFromSql(c.sqlType, type, size));
    EXPECT_EQ(f->type, type);
    // Only text has a length to compare: a CHAR(70) entry needs a definition 70 long, while MONEY
    // and NUMERIC entries give none.
    if (type == db::FieldType::String) {
      EXPECT_EQ(f->size, size);
    }
  }
}

class DbUpdate : public ToolsTest {};

TEST_F(DbUpdate, AnOldDatabaseGetsTheListedColumnsInOrderThenTheRestAndASecondRunChangesNothing) {
  makeOldDatabase();
  makeAlias();
  {
    db::Database& db = db::Session::instance().database(AliasHuidigJaar);
    const tools::UpdateResult r = tools::UpdateDatabaseSchema(db);
    QStringList listed;
    // The update records the table name as the database spells it, which can differ in case from
    // the list, so the expected names are looked up the same way.
    for (const tools::UpdateColumn& c : tools::UpdateColumns())
      listed << db.tableInfo(c.table).name + QLatin1Char('.') + c.column;
    // One more than the list, because makeOldDatabase also drops the last field of Statuscodes.
    // Being an ASSERT, it also keeps last() below from running on an empty list.
    ASSERT_GE(r.columnsAdded.size(), listed.size() + 1);
    // The update goes through the list first and only then compares the remaining definitions, so
    // the listed columns must lead the result in list order.
    EXPECT_EQ(r.columnsAdded.mid(0, listed.size()), listed);
    EXPECT_TRUE(r.columnsAdded.last().startsWith(QLatin1String("Statuscodes."))) << r.columnsAdded.last().toStdString();
    EXPECT_EQ(r.tablesCreated, (QStringList{"Biljet", "Reiskosten"}));
    // makeOldDatabase clears every index of Inspecties; the update brings back those that have a
    // name and are not primary.
    EXPECT_EQ(r.indexesCreated, (QStringList{"Inspecties.Index_Code", "Inspecties.Index_Woonplaats"}));
    EXPECT_NE(db.tableInfo(QStringLiteral("Inspecties")).index(QStringLiteral("Index_Woonplaats")), nullptr);
    // An auto-increment field is the one kind of missing column that the update may leave out,
    // since it cannot be added to a table with rows.
    for (const db::TableDef& t : tables::tableDefinitions())
      for (const db::FieldDef& f : db.missingColumns(t))
        EXPECT_EQ(f.type, db::FieldType::AutoInc) << t.name.toStdString() << "." << f.name.toStdString();
    // Every table, old or new, has its change counter.
    for (const QString& t : db.tableNames()) EXPECT_TRUE(db.changesCounted(t)) << t.toStdString();
    // The lookup that came new has its starting rows; the data is untouched.
    db::Statement q = db.prepare(QStringLiteral("SELECT count(*) FROM Biljet"));
    db.exec(q);
    ASSERT_TRUE(q.next());
    // Starting rows are filled in only for tables created in this run, so a count above zero shows
    // that Biljet went through that step.
    EXPECT_GT(q.value(0).toInt(), 0);
    // Ends the read before the integrity check and before the connection under the statement is
    // closed.
    q.finish();
    EXPECT_EQ(db.integrityCheck(), QStringLiteral("ok"));
    // `db` refers to a connection the session owns and is not used after this. The checks that
    // follow open the file anew and so see what was committed.
    db::Session::instance().closeAll();
  }
  EXPECT_EQ(clientNames(), (QStringList{"Klant 1", "Klant 2", "Klant 3"}));
  const QStringList updated = schemaOf();

  // The tool's own run on the updated database: no message, nothing added.
  EXPECT_TRUE(RunDatabaseUpdate());
  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join("|").toStdString();
  EXPECT_EQ(schemaOf(), updated);
}

TEST_F(DbUpdate, TheProgramRefusesTheOldDatabaseAndOpensItOnceUpdated) {
  makeOldDatabase();
  makeAlias();
  Application::resetTerminate();
  // The refusal is expected to show a dialog here; with the fixture's handler in place that dialog
  // would fail the test.
  dialogs.onUnexpected = nullptr;
  { TDataModule1 dm; }
  EXPECT_TRUE(Application::terminateRequested());
  EXPECT_FALSE(dialogs.shown().isEmpty());
  // Drops the session's connection from the refused start, so that the update opens the database
  // afresh.
  db::Session::instance().closeAll();

  dialogs.clear();
  dialogs.onUnexpected = [](const QString& what) { ADD_FAILURE() << what.toStdString(); };
  // The terminate flag outlives the data module; without this reset the check after the second
  // open would still see the first refusal.
  Application::resetTerminate();
  EXPECT_TRUE(RunDatabaseUpdate());
  {
    TDataModule1 dm;
    EXPECT_TRUE(dm.Tbl_Vragen->active());
    EXPECT_NE(dm.Tbl_Vragen->findField(QStringLiteral("TrustBox3Bezit_Par")), nullptr);
  }
  EXPECT_FALSE(Application::terminateRequested());
  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join("|").toStdString();
  // Leaves no terminate request behind for tests that run later in this process.
  Application::resetTerminate();
}

// The program's own open only checks every page after a crash; the tool
// checks every page before it changes anything.
TEST_F(DbUpdate, ADamagedPageIsFoundAndNothingIsChanged) {
  // 400 clients instead of the usual 3 make the tables span several pages, which the choice of the
  // last page below relies on.
  makeOldDatabase(400);
  makeAlias();
  QFile file(databaseFile());
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  // The damage covers bytes 8 to 599 of the last 4096, 592 in all, and leaves the length of the
  // file as it was.
  QByteArray bytes = file.readAll();
  // The last page holds rows of the clients or children, not a root.
  for (qsizetype i = bytes.size() - 4096 + 8; i < bytes.size() - 4096 + 600; ++i) bytes[i] = char(0x5A);
  // readAll left the position at the end; without the seek the damaged copy would be appended
  // instead of written over the original.
  file.seek(0);
  file.write(bytes);
  file.close();
  EXPECT_FALSE(RunDatabaseUpdate());
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_EQ(dialogs.shown()[0].kind, ui::DialogKind::Error);
  // The findings at the end of the message depend on the damage, so only its fixed beginning is
  // compared; trimmed() takes off the line break that an empty findings text leaves.
  EXPECT_TRUE(dialogs.texts().value(0).startsWith(
      tools::MeldingDatabaseBeschadigd(QDir::toNativeSeparators(databaseFile()), QString()).trimmed()))
      << dialogs.texts().value(0).toStdString();
  QFile after(databaseFile());
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  // Comparing all bytes also catches a write that would leave the schema unchanged.
  EXPECT_EQ(after.readAll(), bytes);
}

TEST_F(DbUpdate, FailedChecksShowTheirMessageAndNeverCreateOrChangeAFile) {
  struct Case {
    const char* what;
    std::function<void(DbUpdate&)> arrange;
    // Called after arrange and the run, because SetUp gives each case a new folder and a case may
    // replace it: the text must name the folder then in use.
    std::function<QString(DbUpdate&)> message;
  };
  // The parent folder exists but this path is never made, as with a mount point whose share is
  // absent.
  const QString unmounted = QDir(freshDir(QStringLiteral("share"))).filePath(QStringLiteral("niet-aangekoppeld"));
  const QList<Case> cases = {
      {"no alias", [](DbUpdate& t) { t.makeOldDatabase(); },
       [](DbUpdate&) { return tools::MeldingGeenAlias(ToolsFolder); }},
      {"no alias, no tools folder recorded",
       [](DbUpdate& t) {
         t.makeOldDatabase();
         removeMachineValue(QStringLiteral("Tools"));
       },
       [](DbUpdate&) { return tools::MeldingGeenAlias(QStringLiteral("onbekend")); }},
      {"no folder in the registry",
       [](DbUpdate& t) {
         t.makeOldDatabase();
         t.makeAlias();
         removeMachineValue(QStringLiteral("Database"));
       },
       [](DbUpdate&) { return QStringLiteral("Kan de Zelvo IB 2011 Database directory niet vinden in het register."); }},
      {"no database file in the folder", [](DbUpdate& t) { t.makeAlias(); },
       [](DbUpdate& t) { return tools::MeldingSchijfNietBeschikbaar(t.folder, ToolsFolder); }},
      {"the folder itself missing (share not mounted)",
       [unmounted](DbUpdate& t) {
         t.folder = unmounted;
         setMachineValue(QStringLiteral("Database"), unmounted);
         t.makeAlias();
       },
       [unmounted](DbUpdate&) { return tools::MeldingSchijfNietBeschikbaar(unmounted, ToolsFolder); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a new folder, registry values and dialog list. TearDown goes first so
    // that the old dialog scope ends before SetUp builds the next; the framework's own TearDown
    // closes the last case.
    TearDown();
    SetUp();
    c.arrange(*this);
    const bool hadFile = QFileInfo::exists(databaseFile());
    // schemaOf opens the database file, so it is called only where there is one to open.
    const QStringList before = hadFile ? schemaOf() : QStringList();
    EXPECT_FALSE(RunDatabaseUpdate());
    EXPECT_EQ(dialogs.texts(), QStringList{c.message(*this)});
    // Stops here when no dialog was shown, since the next line indexes the first one.
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].kind, ui::DialogKind::Error);
    EXPECT_EQ(QFileInfo::exists(databaseFile()), hadFile);
    if (hadFile) {
      EXPECT_EQ(schemaOf(), before);
    }
  }
  // Neither making the alias on the absent folder nor the refused run may have created it.
  EXPECT_FALSE(QFileInfo::exists(unmounted));
}

// The parameter is the mode handed to the helper's "hold" command: "exclusive" takes the write
// lock, "read" keeps a read transaction open.
class HeldDatabase : public ToolsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HeldDatabase, WaitsForTheBusyTimeoutThenSaysItIsInUseAndChangesNothing) {
  makeOldDatabase();
  makeAlias();
  const QStringList before = schemaOf();
  QProcess holder;
  holder.start(QStringLiteral(ZELVO_TOOLS_HELPER), {QStringLiteral("hold"), databaseFile(), QString::fromLatin1(GetParam())});
  // The helper prints "ready" only after it has begun its transaction and read from the database;
  // starting the update earlier would race with it.
  ASSERT_TRUE(holder.waitForReadyRead(10000)) << holder.readAllStandardError().toStdString();
  ASSERT_EQ(holder.readAllStandardOutput().trimmed(), "ready");

  // Shortens the wait for this test only; the fixture's TearDown restores the default.
  db::Session::instance().setBusyTimeoutMs(300);
  QElapsedTimer timer;
  timer.start();
  EXPECT_FALSE(RunDatabaseUpdate());
  // Shows that the update waited instead of giving up at once; 250 against a timeout of 300 leaves
  // room for timer inaccuracy.
  EXPECT_GE(timer.elapsed(), 250);
  EXPECT_EQ(dialogs.texts(), QStringList{tools::MeldingDatabaseInGebruik()});

  // The helper holds the database in an endless loop, so it has to be killed and waited for before
  // the file is read again.
  holder.kill();
  holder.waitForFinished();
  EXPECT_EQ(schemaOf(), before);
  EXPECT_EQ(clientNames().size(), 3);
}

INSTANTIATE_TEST_SUITE_P(Holders, HeldDatabase, ::testing::Values("exclusive", "read"));

TEST_F(DbUpdate, AKilledUpdateLeavesTheDatabaseAsItWasAndTheNextRunCompletesIt) {
  makeOldDatabase();
  makeAlias();
  const QStringList before = schemaOf();
  // The list has 19 columns, all missing here, so step 1 is the first of them, step 10 falls among
  // them and step 20 is the first of the pass over the remaining definitions. All three come
  // before the commit.
  for (int killAt : {1, 10, 20}) {
    SCOPED_TRACE(killAt);
    QProcess p;
    p.start(QStringLiteral(ZELVO_TOOLS_HELPER), {QStringLiteral("killafter"), QString::number(killAt)});
    ASSERT_TRUE(p.waitForFinished(60000));
    // Proves that the kill took place: with fewer steps than asked for, the helper would exit
    // normally with code 3.
    ASSERT_EQ(p.exitStatus(), QProcess::CrashExit) << p.readAllStandardError().toStdString();
    // The first connection rolls the hot journal back.
    EXPECT_EQ(schemaOf(), before);
    db::Database db(databaseFile());
    EXPECT_EQ(db.integrityCheck(), QStringLiteral("ok"));
  }
  // Runs on the same file that went through the three kills, so it also shows that none of them
  // blocks a later update.
  EXPECT_TRUE(RunDatabaseUpdate());
  EXPECT_GT(schemaOf().size(), before.size());
  EXPECT_EQ(clientNames().size(), 3);
}

TEST_F(DbUpdate, TheProgramUpdatesAnOldDatabaseAndEnds) {
  makeOldDatabase();
  makeAlias();
  const QStringList before = schemaOf();
  EXPECT_EQ(runProgram(QStringLiteral(ZELVO_DBUPDATE_EXE)), 0);
  const QStringList after = schemaOf();
  for (const tools::UpdateColumn& c : tools::UpdateColumns()) {
    const QString name = c.table.compare(QLatin1String("TotArbeid"), Qt::CaseInsensitive) == 0
                             ? QStringLiteral("Totarbeid.") + c.column
                             : c.table + QLatin1Char('.') + c.column;
    // Case is ignored because the list and the database may spell a table name differently.
    EXPECT_TRUE(after.contains(name, Qt::CaseInsensitive)) << name.toStdString();
  }
  EXPECT_GT(after.size(), before.size());
  EXPECT_EQ(clientNames().size(), 3);
}

}  // namespace
}  // namespace zelvo::test

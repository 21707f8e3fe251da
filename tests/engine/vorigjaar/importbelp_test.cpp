// Importing the clients of the previous version: the client records with
// their children, the consultant and mailbox data into empty places only, the
// "laatkomers", a database held by another user, and a run that fails.
#include "mainprogram/engine/vorigjaar/importbelp.h"

#include <QProcess>
#include <functional>

#include "platform/db/datasource.h"
#include "platform/db/table.h"
#include "platform/ui/exceptions.h"
#include "tests/engine/vorigjaar/vorigjaar_fixture.h"

namespace zelvo::test {
namespace {

// Fills last year's database with clients, children, consultants and a mailbox, runs
// ImportBelastingplichtigen and reads this year's tables to see what arrived. A client run returns
// the number of clients added, 0 when there is nothing new and -1 when another user holds the
// database; it throws when a client cannot be copied. ID_VORIG_JAAR ties a new client to the old
// one, and the tests use it to pair them. ImportBezig is shared by the whole program and has to be
// false again after every outcome, so several tests check it last.
class ImportBelP : public VorigJaarTest {
public:
  // The two children are fixed, so after any run a client that came over must have exactly two.
  // The extra values go into the client record.
  int vorigeKlantMetKinderen(const QString& naam, const QVariantMap& extra = {}) {
    const int id = vorigeKlant(naam, extra);
    for (const char* v : {"A.", "B."})
      voegToe(AliasVorigJaar, QStringLiteral("Kinderen"),
              {{"ID", id}, {"VOORLETTERS", v}, {"GEBOORTEDATUM", dag(2001, 6, 1)}});
    return id;
  }
  // Makes a new importer for each call, so a repeated run can know what was done before only from
  // the database. The messages pile up in log and status; a test that wants those of one run
  // clears them first.
  int importeerKlanten() {
    ImportBelastingplichtigen imp(*dm, {[this](const QString& s) { log << s; }, [this](const QString& s) { status << s; }});
    return imp.ImporteerKlanten();
  }
  // The tests read these columns by position: 0 ID, 1 name, 2 last year's ID, 3 months, 4 the date
  // of the return.
  QList<QVariantList> klanten() {
    return rijen(AliasHuidigJaar, QStringLiteral("SELECT ID, ZOEKNAAM, ID_VORIG_JAAR, AANT_MND_GEZ_HH, DAT_AANGIFTE "
                                                 "FROM Belplichtige ORDER BY ID"));
  }
  int kinderenVan(int id) {
    return waarde(AliasHuidigJaar, QStringLiteral("SELECT count(*) FROM Kinderen WHERE ID = ?"), {id}).toInt();
  }

  QStringList log, status;
};

TEST_F(ImportBelP, ClientsComeWithTheirChildrenOnceAndLaatkomersLater) {
  struct Klant {
    const char* naam;
    QVariant maanden;
    const char* partner;
    int verwacht;
  };
  // Shows how the months are carried over. Seven months, a part of the year, become 12 with a
  // fiscal partner and 0 without one; a full 12 stays 12 even without a partner, and 0 stays 0
  // even with one.
  const QList<Klant> lijst = {{"Zeven met partner", 7, "J", 12},
                              {"Zeven zonder partner", 7, "N", 0},
                              {"Heel jaar", 12, "N", 12},
                              {"Geen", 0, "J", 0}};
  // Keeps the old IDs in the order of the list. The loop below matches them by index, which also
  // demands that the import adds the clients in that order.
  QList<int> oud;
  for (const Klant& k : lijst)
    oud << vorigeKlantMetKinderen(QString::fromLatin1(k.naam), {{"AANT_MND_GEZ_HH", k.maanden},
                                                               {"FISCAAL_PARTNER", k.partner},
                                                               {"DAT_AANGIFTE", dag(2011, 4, 1)}});
  open();
  EXPECT_EQ(importeerKlanten(), 4);
  EXPECT_EQ(status, (QStringList{"Voorbereiding - deel 1", "Voorbereiding - deel 2", "Voorbereiding gereed."}));
  EXPECT_TRUE(log.contains(QStringLiteral("Geïmporteerd: Heel jaar")));
  EXPECT_EQ(log.last(), QStringLiteral("4 klanten geïmporteerd."));
  EXPECT_FALSE(ImportBezig);

  const QList<QVariantList> rows = klanten();
  // An ASSERT, because the loop below reads four rows by index.
  ASSERT_EQ(rows.size(), 4);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(lijst[i].naam);
    EXPECT_EQ(rows[i][1].toString(), QString::fromLatin1(lijst[i].naam));
    EXPECT_EQ(rows[i][2].toInt(), oud[i]);
    EXPECT_EQ(rows[i][3].toInt(), lijst[i].verwacht);
    EXPECT_TRUE(rows[i][4].isNull());  // this year's processing starts empty
    EXPECT_EQ(kinderenVan(rows[i][0].toInt()), 2);
    // The totals record exists, and the children's rules have run.
    EXPECT_EQ(waarde(AliasHuidigJaar, QStringLiteral("SELECT count(*) FROM Totarbeid WHERE ID = ?"), {rows[i][0]}).toInt(), 1);
  }

  // All four clients are linked by now, so a second run skips them and adds no children either.
  log.clear();
  EXPECT_EQ(importeerKlanten(), 0);
  EXPECT_EQ(log.last(), QStringLiteral("0 klanten geïmporteerd."));
  EXPECT_EQ(klanten().size(), 4);

  // A client added to last year's database after the first run is picked up alone; the four others
  // are not copied again.
  vorigeKlantMetKinderen(QStringLiteral("Laatkomer"));
  EXPECT_EQ(importeerKlanten(), 1);
  EXPECT_EQ(klanten().size(), 5);
  EXPECT_EQ(kinderenVan(klanten().last()[0].toInt()), 2);
  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join("|").toStdString();
}

// One source query and one target component serve the whole run: each client
// gets its own children (none, one or three, in last year's order), and the
// children's rules run for every child and total them on its own client.
TEST_F(ImportBelP, EveryClientGetsItsOwnChildrenAndTheirTotals) {
  // The client without children comes right after one with three: if the shared query or target
  // still held the former client's rows, they would show up here.
  const QList<QStringList> kinderen = {{"A1.", "A2.", "A3."}, {}, {"C1."}, {"D1.", "D2."}};
  QList<int> oud;
  for (int i = 0; i < kinderen.size(); ++i) {
    oud << vorigeKlant(QStringLiteral("Klant %1").arg(i));
    for (const QString& v : kinderen[i])
      voegToe(AliasVorigJaar, QStringLiteral("Kinderen"), {{"ID", oud[i]}, {"VOORLETTERS", v}, {"GEBOORTEDATUM", dag(2001, 6, 1)}});
  }
  open();
  EXPECT_EQ(importeerKlanten(), kinderen.size());
  for (int i = 0; i < kinderen.size(); ++i) {
    SCOPED_TRACE(i);
    const QVariant id = waarde(AliasHuidigJaar, QStringLiteral("SELECT ID FROM Belplichtige WHERE ID_VORIG_JAAR = ?"), {oud[i]});
    QStringList gekregen;
    // NR follows the order in which the rows were added, so sorting on it shows whether last
    // year's order was kept.
    for (const QVariantList& r : rijen(AliasHuidigJaar, QStringLiteral("SELECT VOORLETTERS, ONDER_17_BOX3 FROM Kinderen "
                                                                      "WHERE ID = ? ORDER BY NR"), {id})) {
      gekregen << r[0].toString();
      EXPECT_EQ(r[1].toInt(), 1) << r[0].toString().toStdString();  // the child's flags were computed
    }
    EXPECT_EQ(gekregen, kinderen[i]);
    // Every child here has the flag set, so the client's total must equal the number of children:
    // 3, 0, 1 and 2.
    EXPECT_EQ(waarde(AliasHuidigJaar, QStringLiteral("SELECT ONDER_17_BOX3 FROM Totarbeid WHERE ID = ?"), {id}).toInt(),
              kinderen[i].size());
  }
  // The detail tables that did not follow the clients during the run follow
  // again, and show the client shown.
  const int eerste = dm->Tbl_BelPlichtige->fieldByName(QStringLiteral("ID")).asInteger();
  for (db::Table* t : dm->Tables()) {
    // Only open tables that hang directly under the client table are of interest; the others did
    // not follow it in the first place.
    if (!t->masterSource() || t->masterSource()->dataSet() != dm->Tbl_BelPlichtige || !t->active()) continue;
    SCOPED_TRACE(t->name().toStdString());
    EXPECT_FALSE(t->followingSuspended());
    // A table without an ID column, or without rows for this client, has nothing to compare. For
    // those, the check on followingSuspended() has to do.
    if (const db::Field* id = t->findField(QStringLiteral("ID")); id && !t->isEmpty()) {
      EXPECT_EQ(id->asInteger(), eerste);
    }
  }
  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join("|").toStdString();
}

// The fields only this year fills are left out whatever the case of their name.
TEST(ImportBelPVelden, LeftOutFieldsAreKnownInAnyCase) {
  // Names are compared without regard to case, as the three spellings of the status code show.
  for (const char* naam : {"ID_VORIG_JAAR", "id_vorig_jaar", "Statuscode", "STATUSCODE", "statuscode", "VADatumNaarBD"})
    EXPECT_TRUE(ImportBelastingplichtigen::IsUitgeslotenVeld(QString::fromLatin1(naam))) << naam;
  // ID is not on this list, and neither is an empty name.
  for (const char* naam : {"ZOEKNAAM", "Zoeknaam", "ID", "AANT_MND_GEZ_HH", ""})
    EXPECT_FALSE(ImportBelastingplichtigen::IsUitgeslotenVeld(QString::fromLatin1(naam))) << naam;
}

TEST_F(ImportBelP, ConsultantAndMailboxGoOnlyIntoEmptyPlaces) {
  voegToe(AliasVorigJaar, QStringLiteral("Consulent"),
          {{"NAAM1", "Kantoor Oud"}, {"BECONNR", "123456"}, {"TELEFOON", "030-1234567"}});
  voegToe(AliasVorigJaar, QStringLiteral("Consulenten"), {{"Beconnummer", "111111"}, {"Naam", "Eerste"}});
  voegToe(AliasVorigJaar, QStringLiteral("Consulenten"), {{"Beconnummer", "222222"}, {"Naam", "Tweede"}});
  voegToe(AliasVorigJaar, QStringLiteral("Mailbox"),
          {{"MailboxType", "IB"}, {"Mailboxnaam", "oud"}, {"ProcesIDKlant", "P-1"}, {"UseAltSMTPPort", 1}});
  // This year already has a mailbox of the same type, with a name but without the other two
  // values. The import has to fill those in and leave the name: the result is nieuw/P-1/1.
  voegToe(AliasHuidigJaar, QStringLiteral("Mailbox"), {{"MailboxType", "IB"}, {"Mailboxnaam", "nieuw"}});
  open();
  // The second callback is left empty; the import must cope without one.
  ImportBelastingplichtigen imp(*dm, {[this](const QString& s) { log << s; }, {}});
  imp.ImporteerConsulent();
  imp.ImporteerMailbox();
  EXPECT_EQ(log, (QStringList{"Consulentgegevens overgenomen.", "Consulentengegevens overgenomen.",
                              "Mailboxgegevens overgenomen."}));
  EXPECT_EQ(waarde(AliasHuidigJaar, QStringLiteral("SELECT NAAM1 || '/' || BECONNR FROM Consulent")).toString(),
            QStringLiteral("Kantoor Oud/123456"));
  EXPECT_EQ(rijen(AliasHuidigJaar, QStringLiteral("SELECT Naam FROM Consulenten ORDER BY ID")).size(), 2);
  EXPECT_EQ(waarde(AliasHuidigJaar, QStringLiteral("SELECT Mailboxnaam || '/' || ProcesIDKlant || '/' || UseAltSMTPPort "
                                                   "FROM Mailbox")).toString(),
            QStringLiteral("nieuw/P-1/1"));

  // A second run changes nothing and says nothing was taken.
  jaar(AliasVorigJaar).execute(QStringLiteral("UPDATE Consulent SET NAAM1 = 'Anders'"));
  // With last year's row gone, the second run has no mailbox to offer. That is reported, and this
  // year's row stays.
  jaar(AliasVorigJaar).execute(QStringLiteral("DELETE FROM Mailbox"));
  log.clear();
  imp.ImporteerConsulent();
  imp.ImporteerMailbox();
  // The comparison is exact, so the consultant step must have logged nothing: its places were
  // already filled, and the changed name Anders was not taken.
  EXPECT_EQ(log, QStringList{"Geen mailboxgegevens aangetroffen!"});
  EXPECT_EQ(waarde(AliasHuidigJaar, QStringLiteral("SELECT NAAM1 FROM Consulent")).toString(), QStringLiteral("Kantoor Oud"));
  EXPECT_EQ(waarde(AliasHuidigJaar, QStringLiteral("SELECT count(*) FROM Mailbox")).toInt(), 1);
}

TEST_F(ImportBelP, ConsultantsFromTheConsultantRowWhenLastYearHadNoConsultantsTable) {
  // Without this table, the import has to make a consultant from the single Consulent row. The two
  // contact columns are added below because the test database does not have them.
  jaar(AliasVorigJaar).execute(QStringLiteral("DROP TABLE Consulenten"));
  for (const char* kolom : {"GMD_CNT_NAAM", "GMD_CNT_TELEFOON"})
    jaar(AliasVorigJaar).addColumn(QStringLiteral("Consulent"), QString::fromLatin1(kolom), QStringLiteral("CHAR(35)"));
  voegToe(AliasVorigJaar, QStringLiteral("Consulent"),
          {{"BECONNR", "123456"}, {"GMD_CNT_NAAM", "Pietersen"}, {"GMD_CNT_TELEFOON", "06-1"}});
  open();
  ImportBelastingplichtigen imp(*dm, {[this](const QString& s) { log << s; }, {}});
  imp.ImporteerConsulent();
  // BECONNR becomes Beconnummer, and the two GMD_CNT columns become Naam and Telefoon.
  EXPECT_EQ(waarde(AliasHuidigJaar, QStringLiteral("SELECT Beconnummer || '/' || Naam || '/' || Telefoon FROM Consulenten"))
                .toString(),
            QStringLiteral("123456/Pietersen/06-1"));
  EXPECT_EQ(log.last(), QStringLiteral("Consulentengegevens overgenomen."));
}

TEST_F(ImportBelP, WithoutLastYearsDatabaseTheFirstStepFailsWithTheConsultantMessage) {
  vorigeKlantMetKinderen(QStringLiteral("Jansen"));
  open();
  const QString leeg = freshDir(QStringLiteral("leeg"));
  // The two ways in which last year can be missing: an alias that does not exist, and one that
  // points to an empty folder. Both have to give the same message.
  for (bool alias : {false, true}) {
    SCOPED_TRACE(alias ? "alias on a folder without a database" : "no alias");
    db::Session::instance().deleteAlias(AliasVorigJaar);
    if (alias) db::Session::instance().createAlias(AliasVorigJaar, leeg);
    ImportBelastingplichtigen imp(*dm, {});
    try {
      // Runs the whole import and not just the clients. The consultant data come first, so that is
      // the step whose message appears.
      imp.Importeer();
      ADD_FAILURE() << "no error";
    } catch (const Fout& e) {
      // Only the beginning is compared; what follows depends on which of the two errors occurred.
      EXPECT_TRUE(e.message().startsWith(QStringLiteral(
          "Er is een fout opgetreden bij het ophalen van de consulentgegevens uit de vorige versie: \r\n")))
          << e.message().toStdString();
    }
    EXPECT_TRUE(klanten().isEmpty());
    // SQLite normally creates a file when it opens one that does not exist. Looking for last
    // year's data must not leave an empty database behind.
    EXPECT_TRUE(QDir(leeg).isEmpty());  // nothing is created there
  }
}

TEST_F(ImportBelP, ADatabaseHeldByAnotherUserIsToldAndNothingIsImported) {
  vorigeKlantMetKinderen(QStringLiteral("Jansen"));
  // Keeps the wait for the lock short; the import gives up after about 200 ms.
  db::Session::instance().setBusyTimeoutMs(200);
  open();
  db::Database ander(db::Database::fileInFolder(huidigeMap));
  // Takes the write lock on this year's file from a second connection and holds it until the
  // ROLLBACK below. Reading stays possible, writing does not.
  ander.execute(QStringLiteral("BEGIN IMMEDIATE"));
  // -1 stands for "could not start", as opposed to 0 for "nothing new". No exception is thrown;
  // the user gets one message.
  EXPECT_EQ(importeerKlanten(), -1);
  EXPECT_EQ(dialogs.texts(), QStringList{ImportBelastingplichtigen::TekstDatabaseBezet()});
  ander.execute(QStringLiteral("ROLLBACK"));
  EXPECT_TRUE(klanten().isEmpty());
  EXPECT_FALSE(ImportBezig);
}

// Last year's database is only read: a file and folder the user may not
// write are no obstacle, and nothing is ever written through it.
TEST_F(ImportBelP, LastYearsDatabaseIsOpenedReadOnly) {
  vorigeKlantMetKinderen(QStringLiteral("Jansen"));
  // Closes the connections before the files are locked, so that open() and the import have to open
  // last year's file while it cannot be written.
  db::Session::instance().closeAll();
  const QString bestand = db::Database::fileInFolder(vorigeMap);
  // chattr +i: even root cannot write the file or into the folder.
  const auto onveranderbaar = [](const QString& p, bool aan) {
    return QProcess::execute(QStringLiteral("chattr"), {aan ? QStringLiteral("+i") : QStringLiteral("-i"), p}) == 0;
  };
  // False when the command is missing or not permitted, for instance without root rights. If the
  // file cannot be locked, the folder is not tried.
  const bool vast = onveranderbaar(bestand, true) && onveranderbaar(vorigeMap, true);
  // Undoes the lock in its destructor, so also when an exception ends the test early. A folder
  // that stayed immutable could not be removed afterwards.
  struct Terug {
    std::function<void()> doe;
    ~Terug() { doe(); }
  } terug{[&] {
    // The folder is released first, then the file. The results are ignored, so this does no harm
    // when the lock never took hold.
    onveranderbaar(vorigeMap, false);
    onveranderbaar(bestand, false);
  }};
  open();
  EXPECT_EQ(importeerKlanten(), 1);
  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join("|").toStdString();
  EXPECT_EQ(klanten().size(), 1);
  // Does not depend on chattr: the connection itself has to refuse the write, even where the file
  // could be written.
  EXPECT_THROW(db::Session::instance().database(AliasVorigJaar).execute(QStringLiteral("DELETE FROM Kinderen")),
               db::DbError);
  // Comes after all the checks, so they have run either way and a failure still counts. The skip
  // just tells that the file was not really locked.
  if (!vast) GTEST_SKIP() << "chattr is not available here: only the read-only connection was checked";
}

TEST_F(ImportBelP, AFailingClientLeavesNoClientBehind) {
  // This client has nothing wrong with it and is created first. That it is gone at the end shows
  // that the run is undone as a whole and not per client.
  vorigeKlantMetKinderen(QStringLiteral("Eerste"));
  // A child whose initials do not fit this year's field.
  const int tweede = vorigeKlant(QStringLiteral("Tweede"));
  voegToe(AliasVorigJaar, QStringLiteral("Kinderen"),
          {{"ID", tweede}, {"VOORLETTERS", QStringLiteral("veel te lange voorletters voor dit veld")}});
  open();
  // The error reaches the caller, but the log must already have its closing line and ImportBezig
  // must be reset.
  EXPECT_ANY_THROW(importeerKlanten());
  EXPECT_EQ(log.last(), QStringLiteral("Er zijn geen klanten geïmporteerd."));
  EXPECT_TRUE(klanten().isEmpty());
  EXPECT_EQ(waarde(AliasHuidigJaar, QStringLiteral("SELECT count(*) FROM Kinderen")).toInt(), 0);
  EXPECT_FALSE(ImportBezig);
}

TEST_F(ImportBelP, AKilledImportLeavesEveryClientWholeOrAbsent) {
  for (int i = 0; i < 30; ++i) vorigeKlantMetKinderen(QStringLiteral("Klant %1").arg(i));
  // Another process is about to write to this database, so this one lets go of its connections
  // first.
  db::Session::instance().closeAll();
  QProcess p;
  p.start(QStringLiteral(ZELVO_VORIGJAAR_HELPER), {huidigeMap, vorigeMap, QStringLiteral("12")});
  ASSERT_TRUE(p.waitForFinished(60000));
  // The helper must have been killed. A normal exit would mean that the import ended by itself,
  // and the checks below would prove nothing about a broken-off run.
  ASSERT_EQ(p.exitStatus(), QProcess::CrashExit) << p.readAllStandardError().toStdString();
  // How many clients survive depends on the moment of the kill, so the number is not checked.
  // Those that are there must have both children.
  for (const QVariantList& k : klanten()) EXPECT_EQ(kinderenVan(k[0].toInt()), 2) << k[1].toString().toStdString();
  EXPECT_EQ(waarde(AliasHuidigJaar, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));

  open();
  const int voor = int(klanten().size());
  // The new run adds just the missing clients: if 10 had survived, 20 are due. A client that was
  // left half done would be linked already and skipped, and the last loop would find it without
  // its children.
  EXPECT_EQ(importeerKlanten(), 30 - voor);
  EXPECT_EQ(klanten().size(), 30);
  for (const QVariantList& k : klanten()) EXPECT_EQ(kinderenVan(k[0].toInt()), 2);
}

}  // namespace
}  // namespace zelvo::test

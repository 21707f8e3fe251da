// Importing a client's return from last year: the copy rules per table, the
// marks, the problems that block the import, and runs that fail (nothing kept,
// so a retry never copies a row twice).
#include "mainprogram/engine/vorigjaar/importaangifte.h"

#include "mainprogram/engine/datamodule/klantverwijderen.h"
#include "mainprogram/engine/vorigjaar/vorigjaarkopie.h"
#include "platform/db/table.h"
#include "platform/ui/exceptions.h"
#include "tests/engine/vorigjaar/vorigjaar_fixture.h"

namespace zelvo::test {
namespace {

// Runs ImportAangifteVorigJaar from a filled database of last year into this year's and checks
// what arrived. TabellenAangifteVorigJaar drives the filling, the counting and several checks, so
// a table added to that list is taken along here, but the fixed counts of 17 and 18 must then
// change too. The import tests choose a client with ZetKlant, call Importeer and judge the run by
// its result, Probleem(), the dialogs shown and the rows found under nieuwId.
class ImportAangifte : public VorigJaarTest {
public:
  // A last-year client with one row in every table (two in Winst, one of
  // them of an unknown category), and this year's client linked to it. Each
  // row fills the columns its table has.
  void SetUp() override {
    VorigJaarTest::SetUp();
    oudId = vorigeKlant(QStringLiteral("Jansen"));
    // The last argument links the client to last year's record. The import depends on that link: a
    // client made with 0 there is refused in the problem test.
    nieuwId = huidigeKlant(QStringLiteral("Jansen"), oudId);
    for (const TabelVorigJaar& t : TabellenAangifteVorigJaar()) {
      // Bezittingen keeps a begin and an end column per kind of asset, which the general set of
      // values below does not fill. It gets its own row after the loop.
      if (t.tabel == QLatin1String("Bezittingen")) continue;
      // Several values are there to be recognised later: NR 77 must not come back, OUDVELD is a
      // column this year lacks, and EIND 250 has to turn up as START in place of the 100. The Uiv
      // row is the partner's, which is why ImportedUivPar gets a mark and ImportedUivBpl stays
      // empty.
      voegToeWatPast(AliasVorigJaar, t.tabel,
                     {{"NR", 77}, {"ID", oudId}, {"AANGEVER", t.tabel == QLatin1String("Uiv") ? "2" : "1"},
                      {"CAT", "1"}, {"PLAATS", "Utrecht"}, {"VERGOEDING", euro(300)}, {"VAN", dag(2010, 3, 1)},
                      {"TOT", dag(2012, 2, 29)}, {"START", euro(100)}, {"EIND", euro(250)},
                      {"OMSCHRIJVING", t.tabel}, {"WERKGEVER", t.tabel}, {"OUDVELD", "weg"}});
    }
    voegToe(AliasVorigJaar, QStringLiteral("Bezittingen"),
            {{"ID", oudId}, {"AANGEVER", "1"}, {"BEGIN_ONROERENDEGOEDEREN", euro(1000)},
             {"EIND_ONROERENDEGOEDEREN", euro(1500)}, {"BEGIN_SCHULDEN", euro(20)}, {"EIND_SCHULDEN", euro(30)}});
    voegToe(AliasVorigJaar, QStringLiteral("Winst"), {{"ID", oudId}, {"CAT", "4"}});
    // Besides the Uiv row, this is the one row of the partner's. The mark ImportedArbeidPar rests
    // on it.
    voegToe(AliasVorigJaar, QStringLiteral("Reiskosten"),
            {{"ID", oudId}, {"AANGEVER", "2"}, {"CAT", "2"}, {"PLAATS", "Zeist"}, {"VERGOEDING", euro(80)}});
    // VAN and TOT are left out, for the check that shifting the period by a year keeps an empty
    // date empty.
    voegToe(AliasVorigJaar, QStringLiteral("Woning"), {{"ID", oudId}, {"OMSCHRIJVING", "leeg"}});
    // Another client's rows never come along.
    voegToe(AliasVorigJaar, QStringLiteral("Nedloon"), {{"ID", oudId + 1}, {"WERKGEVER", "ander"}});
    open();
  }

  // A table name cannot be bound as a parameter, so it is put into the text; the client's ID is
  // bound.
  int rijenVan(const QString& tabel) {
    return waarde(AliasHuidigJaar, QStringLiteral("SELECT count(*) FROM %1 WHERE ID = ?").arg(tabel), {nieuwId}).toInt();
  }
  // 0 means that not one table kept a row for this client, whichever table the run failed on.
  int alleRijen() {
    int n = 0;
    for (const TabelVorigJaar& t : TabellenAangifteVorigJaar()) n += rijenVan(t.tabel);
    return n;
  }
  // An empty field comes back as an empty string, so a mark that was not set compares equal to
  // QString().
  QString klantVeld(const char* veld) {
    return waarde(AliasHuidigJaar, QStringLiteral("SELECT %1 FROM Belplichtige WHERE ID = ?").arg(veld), {nieuwId}).toString();
  }

  int oudId = 0;
  int nieuwId = 0;
};

TEST_F(ImportAangifte, CopiesEveryTableWithTheYearChangeRulesAndMarksTheReturn) {
  ImportAangifteVorigJaar imp(*dm);
  imp.ZetKlant(nieuwId);
  ASSERT_TRUE(imp.KanImporteren()) << imp.Probleem().toStdString();
  EXPECT_EQ(imp.NaamTekst(), QStringLiteral("Jansen & partner"));
  QList<int> stappen;
  // Each progress step is packed into one number, done * 100 + total, so step 17 of 17 becomes
  // 1717. The second callback is left empty.
  EXPECT_TRUE(imp.Importeer({[&](int gedaan, int totaal) { stappen << gedaan * 100 + totaal; }, {}}));
  EXPECT_EQ(stappen.size(), 17);
  EXPECT_EQ(stappen.last(), 1717);
  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join("|").toStdString();
  // Success is reported through Probleem() as well, and that text blocks a second import of the
  // same client.
  EXPECT_EQ(imp.Probleem(), ImportAangifteVorigJaar::TekstGereed());
  EXPECT_FALSE(imp.KanImporteren());
  EXPECT_EQ(klantVeld("AANGI_GEIMPORTEERD"), QStringLiteral("J"));

  struct Regel {
    const char* wat;
    // The new client's ID is the one bound value. The query that joins three tables writes ?1 each
    // time, so the same value serves all three.
    const char* sql;  // one value of this client's rows
    // Compared as text, so numbers, dates and joined strings can share one list.
    QVariant verwacht;
  };
  // Amounts are in units of 1/10000 euro: the old EIND of 250 euro reads 2500000 as the new START.
  // Dates move up a year: 1 March 2010 becomes 1 March 2011, and 29 February 2012 becomes 28
  // February 2013, as 2013 has no 29th.
  const QList<Regel> regels = {
      {"Bezittingen: end becomes begin", "SELECT BEGIN_ONROERENDEGOEDEREN FROM Bezittingen WHERE ID = ?", euro(1500)},
      {"Bezittingen: this year's end 0", "SELECT EIND_ONROERENDEGOEDEREN FROM Bezittingen WHERE ID = ?", euro(0)},
      {"Bezittingen: debts too", "SELECT BEGIN_SCHULDEN || '/' || EIND_SCHULDEN FROM Bezittingen WHERE ID = ?",
       QStringLiteral("300000/0")},
      {"B3: EIND to START, EIND 0", "SELECT START || '/' || EIND FROM B3Bank WHERE ID = ?", QStringLiteral("2500000/0")},
      {"B3Schuld too", "SELECT START || '/' || EIND FROM B3Schuld WHERE ID = ?", QStringLiteral("2500000/0")},
      {"B3Beleggingen, B3KapVerz, B3Bezit too",
       "SELECT group_concat(s, ' ') FROM (SELECT START || '/' || EIND AS s FROM B3Beleggingen WHERE ID = ?1 "
       "UNION ALL SELECT START || '/' || EIND FROM B3KapVerz WHERE ID = ?1 "
       "UNION ALL SELECT START || '/' || EIND FROM B3Bezit WHERE ID = ?1)",
       QStringLiteral("2500000/0 2500000/0 2500000/0")},
      {"Reiskosten category 2 lapses",
       "SELECT PLAATS || '/' || VERGOEDING FROM Reiskosten WHERE ID = ? AND CAT = '2'", QStringLiteral("vervallen/0")},
      {"Reiskosten category 1 kept",
       "SELECT PLAATS || '/' || VERGOEDING FROM Reiskosten WHERE ID = ? AND CAT = '1'", QStringLiteral("Utrecht/3000000")},
      {"period one year on", "SELECT VAN FROM Reiskosten WHERE ID = ? AND CAT = '1'", dag(2011, 3, 1)},
      {"29 February to 28 February", "SELECT TOT FROM WoningAftr WHERE ID = ?", dag(2013, 2, 28)},
      {"an empty date stays empty", "SELECT count(*) FROM Woning WHERE ID = ? AND VAN IS NULL AND TOT IS NULL", 1},
      {"NR is the new row's own", "SELECT count(*) FROM Reiskosten WHERE ID = ? AND NR = 77", 0},
      {"a row with a field this year lacks still comes over", "SELECT WERKGEVER FROM Nedloon WHERE ID = ?", QStringLiteral("Nedloon")},
      {"Winst of an unknown category not added", "SELECT count(*) FROM Winst WHERE ID = ?", 1},
      {"other clients' rows stay behind", "SELECT count(*) FROM Nedloon WHERE ID = ?", 1},
  };
  for (const Regel& r : regels) {
    SCOPED_TRACE(r.wat);
    EXPECT_EQ(waarde(AliasHuidigJaar, QString::fromLatin1(r.sql), {nieuwId}).toString(), r.verwacht.toString());
  }
  // Also covers the tables that have no rule of their own in the list above: at least one row must
  // have come over.
  for (const TabelVorigJaar& t : TabellenAangifteVorigJaar())
    EXPECT_GE(rijenVan(t.tabel), 1) << t.tabel.toStdString();

  // The marks, per person where the table is kept per person.
  for (auto [veld, verwacht] : {std::pair{"ImportedArbeidBpl", "*"}, std::pair{"ImportedArbeidPar", "*"},
                                std::pair{"ImportedWinstBpl", "*"}, std::pair{"ImportedWinstPar", ""},
                                std::pair{"ImportedWoning", "*"}, std::pair{"ImportedBox3", "*"},
                                std::pair{"ImportedPGAGiften", "*"}, std::pair{"ImportedPUBpl", "*"},
                                std::pair{"ImportedUivPar", "*"}, std::pair{"ImportedUivBpl", ""},
                                std::pair{"ImportedPGAAlimentatie", "*"}})
    EXPECT_EQ(klantVeld(veld), QString::fromLatin1(verwacht)) << veld;
}

TEST_F(ImportAangifte, ANewDatabaseHoldsEveryTableTheImportCopiesAndTheDeleteClears) {
  // The tables that the delete clears and those that the import copies are two separate lists. A
  // name that is in both is simply checked twice.
  QStringList tabellen = TabellenVanAangifte();
  for (const TabelVorigJaar& t : TabellenAangifteVorigJaar()) tabellen << t.tabel;
  for (const QString& t : tabellen) EXPECT_TRUE(jaar(AliasHuidigJaar).hasTable(db::physicalTableName(t))) << t.toStdString();
}

TEST_F(ImportAangifte, ProblemsFoundBeforeImportingBlockIt) {
  const int nieuw = huidigeKlant(QStringLiteral("Nieuw"), 0);
  // This client does have a valid link to last year; the J alone is enough to refuse it.
  const int gedaan = huidigeKlant(QStringLiteral("Gedaan"), oudId, {{"AANGI_GEIMPORTEERD", "J"}});
  ImportAangifteVorigJaar imp(*dm);
  // One importer gets the three clients in turn. The good one comes last, which shows that
  // ZetKlant wipes the problem of the client before it.
  for (auto [id, tekst] : {std::pair{nieuw, ImportAangifteVorigJaar::TekstBestondNiet()},
                           std::pair{gedaan, ImportAangifteVorigJaar::TekstAlGeimporteerd()},
                           std::pair{nieuwId, QString()}}) {
    imp.ZetKlant(id);
    EXPECT_EQ(imp.Probleem(), tekst);
    EXPECT_EQ(imp.KanImporteren(), tekst.isEmpty());
  }
  imp.ZetKlant(nieuw);
  // A refused import just returns false. The count below has no client filter, so it would also
  // notice rows stored under a wrong ID.
  EXPECT_FALSE(imp.Importeer());
  EXPECT_EQ(waarde(AliasHuidigJaar, QStringLiteral("SELECT count(*) FROM Nedloon")).toInt(), 0);
  try {
    imp.ZetKlant(9999);
    // Reached only when ZetKlant does not throw; without this line a missing error would pass
    // unnoticed.
    ADD_FAILURE() << "no error for an unknown client";
  } catch (const Fout& e) {
    EXPECT_EQ(e.message(), QStringLiteral("ID-vorig-jaar opzoeken"));
  }
}

TEST_F(ImportAangifte, ARunWithAFailedTableKeepsNothingAndTheRetryCopiesEachRowOnce) {
  // B3Bank's second row has a description longer than the field holds.
  voegToe(AliasVorigJaar, QStringLiteral("B3Bank"), {{"ID", oudId}, {"OMSCHRIJVING", QString(60, QLatin1Char('x'))}});
  // Going on or stopping after the error makes no difference to what is kept. The second round
  // starts from the state the first one left, so it is also a retry after a failure.
  for (ui::Button antwoord : {ui::Button::Yes, ui::Button::No}) {
    SCOPED_TRACE(ui::buttonName(antwoord).toStdString());
    dialogs.clear();
    dialogs.answer(antwoord);
    ImportAangifteVorigJaar imp(*dm);
    imp.ZetKlant(nieuwId);
    EXPECT_FALSE(imp.Importeer());
    // One question about the failed table and one closing notice. An ASSERT, because both texts
    // are read by index below.
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_TRUE(dialogs.texts()[0].startsWith(QStringLiteral("Er is een fout opgetreden bij het overnemen van de gegevens uit B3Bank: ")));
    EXPECT_TRUE(dialogs.texts()[0].endsWith(QStringLiteral(" Doorgaan?")));
    EXPECT_EQ(dialogs.shown()[0].buttons, ui::Button::Yes | ui::Button::No);
    EXPECT_EQ(dialogs.texts()[1], ImportAangifteVorigJaar::TekstNietsOvergenomen());
    // This includes the tables that were copied without trouble: one failed table undoes the whole
    // run.
    EXPECT_EQ(alleRijen(), 0);
    EXPECT_EQ(klantVeld("AANGI_GEIMPORTEERD"), QString());
    EXPECT_EQ(klantVeld("ImportedArbeidBpl"), QString());
    // No mark was set, so the client can be tried again.
    EXPECT_TRUE(imp.KanImporteren());
  }
  // The derived records were brought up to date all the same.
  EXPECT_EQ(waarde(AliasHuidigJaar, QStringLiteral("SELECT count(*) FROM Totarbeid WHERE ID = ?"), {nieuwId}).toInt(), 1);

  // Gives both B3Bank rows of the client a text that fits, so the next run has nothing left to
  // fail on.
  jaar(AliasVorigJaar).execute(QStringLiteral("UPDATE B3Bank SET OMSCHRIJVING = 'kort' WHERE ID = ?"), {oudId});
  dialogs.clear();
  ImportAangifteVorigJaar imp(*dm);
  imp.ZetKlant(nieuwId);
  EXPECT_TRUE(imp.Importeer());
  // The row from SetUp and the one added in this test. Had either failed run left rows behind,
  // these counts would be higher.
  EXPECT_EQ(rijenVan(QStringLiteral("B3Bank")), 2);
  EXPECT_EQ(rijenVan(QStringLiteral("Nedloon")), 1);
  EXPECT_EQ(rijenVan(QStringLiteral("Reiskosten")), 2);
}

TEST_F(ImportAangifte, WithoutLastYearsAliasEveryTableFailsAndNothingIsMarked) {
  db::Session::instance().deleteAlias(AliasVorigJaar);
  // One Yes for each of the 17 tables, so the run goes on to the end in spite of the errors.
  for (int i = 0; i < 17; ++i) dialogs.answer(ui::Button::Yes);
  ImportAangifteVorigJaar imp(*dm);
  imp.ZetKlant(nieuwId);
  EXPECT_FALSE(imp.Importeer());
  // 17 questions and the closing notice.
  ASSERT_EQ(dialogs.shown().size(), 18);
  // Index 16 is the seventeenth question, so the last table was still tried after sixteen
  // failures.
  EXPECT_TRUE(dialogs.texts()[16].startsWith(
      QStringLiteral("Er is een fout opgetreden bij het overnemen van de gegevens uit PGA_AlimentatieAlg: ")));
  EXPECT_EQ(klantVeld("AANGI_GEIMPORTEERD"), QString());
  EXPECT_EQ(alleRijen(), 0);
}

}  // namespace
}  // namespace zelvo::test

// Taking last year over on real databases: (a) importing 5,000 clients with
// two children each from last year's database (goal: under 10 s), against the
// baseline of inserting the same rows with prepared statements in one
// transaction; (b) importing one client's return with a row in each of the 17
// tables (goal: under 50 ms), against the baseline of only reading those rows
// from last year's database.
#include <benchmark/benchmark.h>

#include "bench/klein.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/engine/datamodule/moduleroutines.h"
#include "mainprogram/engine/datamodule/newdatabase.h"
#include "mainprogram/engine/tables/tabledefs.h"
#include "mainprogram/engine/vorigjaar/importaangifte.h"
#include "mainprogram/engine/vorigjaar/importbelp.h"
#include "platform/db/database.h"
#include "platform/db/session.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"

using namespace zelvo;

namespace {

// Sizes the fixture and is also the count the client import has to return, so a change here moves
// both together.
const int Clients = bench::grootte(5000);

db::FieldDef veld(const char* naam, db::FieldType type, int maat = 0) {
  db::FieldDef f;
  f.name = QString::fromLatin1(naam);
  f.type = type;
  f.size = maat;
  return f;
}

// A return's detail tables, in the layout their module libraries keep.
QList<db::TableDef> jaarTabellen() {
  using T = db::FieldType;
  // The program's own definitions come first; the module tables are then added to them or merged
  // into them.
  QList<db::TableDef> defs = tables::tableDefinitions();
  for (const TabelVorigJaar& t : TabellenAangifteVorigJaar()) {
    // Bezittingen keeps the program's definition untouched. The fixture still inserts a row into
    // it, so that definition has to supply ID and AANGEVER.
    if (t.tabel == QLatin1String("Bezittingen")) continue;
    db::TableDef d;
    d.name = t.tabel;
    d.fields = {veld("NR", T::AutoInc), veld("ID", T::Integer), veld("AANGEVER", T::String, 1), veld("CAT", T::String, 1),
                veld("VAN", T::Date),   veld("TOT", T::Date),   veld("START", T::Currency),      veld("EIND", T::Currency),
                veld("OMSCHRIJVING", T::String, 40)};
    db::IndexDef pk;
    pk.name = QStringLiteral("NR");
    pk.fields = {QStringLiteral("NR")};
    pk.primary = true;
    d.indexes << pk;
    // A table the program defines too (for the return forms) keeps its own
    // fields and gets the module's that it lacks.
    auto same = std::find_if(defs.begin(), defs.end(),
                             [&](const db::TableDef& x) { return x.name.compare(d.name, Qt::CaseInsensitive) == 0; });
    // A table not yet in the list goes in whole, key included. The continue matters: same is the
    // end iterator here, and the append may invalidate it, so the merge below must not run.
    if (same == defs.end()) {
      defs << d;
      continue;
    }
    for (const db::FieldDef& f : d.fields) {
      const bool has = std::any_of(same->fields.cbegin(), same->fields.cend(), [&](const db::FieldDef& g) {
        return g.name.compare(f.name, Qt::CaseInsensitive) == 0;
      });
      // NR is left out of the merge, and so is its index: a table that already exists keeps its
      // own key.
      if (!has && f.type != T::AutoInc) same->fields << f;
    }
  }
  return defs;
}

// Both years' databases in a temporary folder, shared by the benchmarks. Last year's is filled
// once and then only read; this year's is put back to its starting state with huidigLeeg.
struct Wereld {
  QTemporaryDir dir;
  QString huidig, vorig, leegHuidig;
  Wereld() {
    huidig = dir.filePath(QStringLiteral("zelvo11"));
    vorig = dir.filePath(QStringLiteral("zelvo10"));
    QDir().mkpath(huidig);
    QDir().mkpath(vorig);
    db::Session& s = db::Session::instance();
    s.setAliasStore(std::make_unique<db::MemoryAliasStore>());
    s.createAlias(AliasHuidigJaar, huidig);
    s.createAlias(AliasVorigJaar, vorig);
    // Both years get the same layout, so the import and its baseline find the same columns on
    // either side.
    for (const QString& alias : {AliasHuidigJaar, AliasVorigJaar}) {
      db::Database& d = s.createDatabase(alias);
      d.createTables(jaarTabellen());
      FillInitialRows(d);
    }
    db::Database& v = s.database(AliasVorigJaar);
    // One transaction around the whole fill; otherwise each of the thousands of inserts would be
    // committed on its own.
    db::Transaction tx(v, QStringLiteral("Vorig jaar"));
    db::Statement klant = v.prepare(QStringLiteral(
        "INSERT INTO Belplichtige (ID, ZOEKNAAM, CORRESP_NAAM, FISCAAL_PARTNER, AANT_MND_GEZ_HH) VALUES (?, ?, ?, ?, ?)"));
    db::Statement kind = v.prepare(QStringLiteral("INSERT INTO Kinderen (ID, VOORLETTERS, GEBOORTEDATUM) VALUES (?, ?, ?)"));
    for (int i = 1; i <= Clients; ++i) {
      // Values are bound by position, so this order must follow the column list above. Odd IDs get
      // "J" as FISCAAL_PARTNER, even ones "N".
      for (const QVariant& x : {QVariant(i), QVariant(QStringLiteral("Klant %1").arg(i)),
                                QVariant(QStringLiteral("Naam %1").arg(i)), QVariant(i % 2 ? "J" : "N"), QVariant(7)})
        klant.addBindValue(x);
      klant.exec();
      // Inside this loop v is the child's initials and hides the database v.
      for (const char* v : {"A.", "B."}) {
        kind.addBindValue(i);
        kind.addBindValue(QString::fromLatin1(v));
        // The month stays within 1 to 12: client 11 gives December, client 12 January.
        kind.addBindValue(DateTime::fromYmd(2003, 1 + i % 12, 1).value());
        kind.exec();
      }
    }
    // Only client 1 gets detail rows, which is why both return benchmarks work with ID 1.
    for (const TabelVorigJaar& t : TabellenAangifteVorigJaar())
      v.execute(QStringLiteral("INSERT INTO %1 (ID, AANGEVER) VALUES (1, '1')").arg(t.tabel));
    tx.commit();
    // The files are closed before the copy below, so that it holds everything written so far.
    s.closeAll();
    // Empty of clients only: the copy has the tables and the initial rows.
    leegHuidig = dir.filePath(QStringLiteral("leeg.sqlite"));
    QFile::copy(db::Database::fileInFolder(huidig), leegHuidig);
  }
  // Puts this year's database back to its state before the first import. The order counts: the
  // connection is closed before its file goes, and the old file is removed first because
  // QFile::copy does not overwrite.
  void huidigLeeg() {
    db::Session::instance().closeDatabase(AliasHuidigJaar);
    QFile::remove(db::Database::fileInFolder(huidig));
    QFile::copy(leegHuidig, db::Database::fileInFolder(huidig));
  }
};

// Built on first use, thus inside a running benchmark and after main has created the application
// object. A global object would be built too early.
Wereld& wereld() {
  static Wereld w;
  return w;
}

void BM_ImportKlanten(benchmark::State& state) {
  Wereld& w = wereld();
  for (auto _ : state) {
    // Restoring the file and building the data module stay outside the measured time.
    state.PauseTiming();
    w.huidigLeeg();
    auto dm = std::make_unique<TDataModule1>();
    int statussen = 0;
    ImportBelastingplichtigen imp(*dm, {[](const QString&) {}, [&](const QString&) { ++statussen; }});
    state.ResumeTiming();
    // A wrong count marks the run as failed, so a partial import cannot pass for a fast one.
    if (imp.ImporteerKlanten() != Clients) state.SkipWithError("not every client imported");
    state.PauseTiming();
    dm.reset();
    // The timer has to be running again before the next pass pauses it.
    state.ResumeTiming();
  }
}

void BM_BaselineKlantenInvoegen(benchmark::State& state) {
  Wereld& w = wereld();
  for (auto _ : state) {
    state.PauseTiming();
    w.huidigLeeg();
    state.ResumeTiming();
    // Fetching the database and opening both queries is timed here too.
    db::Database& h = db::Session::instance().database(AliasHuidigJaar);
    std::unique_ptr<db::Query> vorig = OpenPreviousYearQuery(QStringLiteral("SELECT * FROM \"BELPLICHTIGE.DB\""));
    std::unique_ptr<db::Query> kinderen = OpenPreviousYearQuery(QStringLiteral("SELECT ID, VOORLETTERS, GEBOORTEDATUM FROM Kinderen"));
    db::Transaction tx(h, QStringLiteral("Basis"));
    db::Statement klant = h.prepare(QStringLiteral(
        "INSERT INTO Belplichtige (ZOEKNAAM, CORRESP_NAAM, FISCAAL_PARTNER, AANT_MND_GEZ_HH, ID_VORIG_JAAR) VALUES (?, ?, ?, ?, ?)"));
    db::Statement kind = h.prepare(QStringLiteral("INSERT INTO Kinderen (ID, VOORLETTERS, GEBOORTEDATUM) VALUES (?, ?, ?)"));
    for (vorig->first(); !vorig->eof(); vorig->next()) {
      // ID is read last because it lands in ID_VORIG_JAAR; the new row's own ID is not given.
      // Children below are copied with last year's ID as it stands, without looking up the new
      // client.
      for (const char* f : {"ZOEKNAAM", "CORRESP_NAAM", "FISCAAL_PARTNER", "AANT_MND_GEZ_HH", "ID"})
        klant.addBindValue(vorig->fieldByName(QLatin1String(f)).value());
      klant.exec();
    }
    for (kinderen->first(); !kinderen->eof(); kinderen->next()) {
      for (int c = 0; c < 3; ++c) kind.addBindValue(kinderen->field(c).value());
      kind.exec();
    }
    tx.commit();
  }
}

// The database is restored once, not per pass; each pass only undoes what the previous import left
// for client 1.
void BM_ImportAangifte(benchmark::State& state) {
  Wereld& w = wereld();
  w.huidigLeeg();
  db::Database& h = db::Session::instance().database(AliasHuidigJaar);
  h.execute(QStringLiteral("INSERT INTO Belplichtige (ID, ZOEKNAAM, ID_VORIG_JAAR) VALUES (1, 'Klant', 1)"));
  auto dm = std::make_unique<TDataModule1>();
  for (auto _ : state) {
    state.PauseTiming();
    // Clears the import mark and the detail rows, so each pass starts from a return not yet taken
    // over.
    h.execute(QStringLiteral("UPDATE Belplichtige SET AANGI_GEIMPORTEERD = NULL WHERE ID = 1"));
    for (const TabelVorigJaar& t : TabellenAangifteVorigJaar())
      h.execute(QStringLiteral("DELETE FROM %1 WHERE ID = 1").arg(t.tabel));
    // The update above went past this table in plain SQL, so it is reread before the import uses
    // it.
    dm->Tbl_BelPlichtige->refresh();
    ImportAangifteVorigJaar imp(*dm);
    imp.ZetKlant(1);
    state.ResumeTiming();
    if (!imp.Importeer()) state.SkipWithError("return not imported");
  }
}

void BM_BaselineAangifteLezen(benchmark::State& state) {
  // Called only to build the fixture, in case this benchmark is run on its own.
  wereld();
  for (auto _ : state) {
    int rijen = 0;
    for (const TabelVorigJaar& t : TabellenAangifteVorigJaar())
      rijen += OpenPreviousYearQuery(QStringLiteral("SELECT * FROM \"%1.DB\" WHERE ID = :ID").arg(t.tabel), {1})->recordCount();
    benchmark::DoNotOptimize(rijen);
  }
}

}  // namespace

// The pass count is fixed because the library would otherwise choose it by timed work alone, and
// the untimed restore in each pass could make the run very long.
BENCHMARK(BM_ImportKlanten)->Unit(benchmark::kMillisecond)->Iterations(bench::iteraties(3));
BENCHMARK(BM_BaselineKlantenInvoegen)->Unit(benchmark::kMillisecond)->Iterations(bench::iteraties(3));
BENCHMARK(BM_ImportAangifte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineAangifteLezen)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Closes the databases while the application object still exists and before the fixture's
  // temporary folder is deleted at exit.
  db::Session::instance().closeAll();
  return 0;
}

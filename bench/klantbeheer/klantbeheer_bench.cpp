// Client management on a real database of 5,000 clients (a file on disk,
// synchronous commits):
// (a) deleting a client with a row in every table of a return (goal: under
//     20 ms), beside deleting the client record alone in one committed
//     transaction, the cost of any delete that reaches the disk;
// (b) importing a 1,000-line intermediate file (goal: under 1 s), beside
//     inserting the same 1,000 rows with one prepared statement in one
//     transaction.
#include <benchmark/benchmark.h>

#include "bench/klein.h"

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "mainprogram/engine/datamodule/klantimport.h"
#include "mainprogram/engine/datamodule/klantverwijderen.h"
#include "mainprogram/engine/tables/tabledefs.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "platform/ui/scripteddialogs.h"

using namespace zelvo;

namespace {

const int Klanten = bench::grootte(5000);
const int Regels = bench::grootte(1000);

const QStringList Kop{"ZOEKNAAM", "CORRESP_NAAM", "GEB_DATUM",  "ADRES",          "HUISNUMMER",
                      "POSTCODE", "WOONPLAATS",   "TEL_PRIVE",  "TEL_WERK",       "EMAIL",
                      "GESLACHT", "BEROEP",       "EIGEN_KLANTNR", "GEHUWD",      "FISCAAL_PARTNER",
                      "REK_NR_TERUGGAVE", "TEL_MOBIEL", "SOORT_BILJET", "INSPECTIECODE", "TEAM_DOSSIERNR",
                      "CONTACT_FISCUS", "P_NAAM", "P_GEBOORTEDATUM", "P_SOFINUMMER", "P_GESLACHT"};

struct Wereld {
  QTemporaryDir dir;
  std::unique_ptr<db::Database> database;
  QStringList tabellen;  // the tables of a return in this database, the client record last
  QString bestand;
  ui::ScriptedDialogs dialogs;
  ui::DialogsScope scope{dialogs};

  Wereld() {
    database = std::make_unique<db::Database>(dir.filePath("bench.sqlite"), db::Database::OpenMode::Create);
    database->createTables(tables::tableDefinitions());
    // The tables only the module libraries write, as they keep them: keyed on the client.
    for (const QString& t : TabellenVanAangifte())
      if (!database->hasTable(t)) {
        const QString naam = db::physicalTableName(t);
        database->execute(QStringLiteral("CREATE TABLE \"%1\" (ID INTEGER, AANGEVER VARCHAR(1), OMSCHRIJVING VARCHAR(40))")
                              .arg(naam));
        database->execute(QStringLiteral("CREATE INDEX \"%1__ID\" ON \"%1\" (ID)").arg(naam));
      }
    database->invalidateSchema();
    for (const QString& t : TabellenVanAangifte()) tabellen << database->resolveTable(t);
    db::Transaction tx(*database, QStringLiteral("Vullen"));
    for (int id = 1; id <= Klanten; ++id) voegKlantToe(id);
    tx.commit();
    bestand = schrijfBestand();
  }

  // The client record and a row of every table of the return (two for the
  // tables that hold both persons).
  void voegKlantToe(int id) {
    for (const QString& t : tabellen) {
      if (t == QLatin1String("Belplichtige")) {
        db::Statement& s = database->cached(QStringLiteral("INSERT INTO Belplichtige (ID, ZOEKNAAM) VALUES (?, ?)"));
        s.addBindValue(id);
        s.addBindValue(QStringLiteral("KLANT %1").arg(id));
        s.exec();
        continue;
      }
      const bool perPersoon = database->tableInfo(t).column(QStringLiteral("AANGEVER")) != nullptr;
      for (int p = 1; p <= (perPersoon ? 2 : 1); ++p) {
        db::Statement& s = database->cached(
            perPersoon ? QStringLiteral("INSERT INTO \"%1\" (ID, AANGEVER) VALUES (?, ?)").arg(t)
                       : QStringLiteral("INSERT INTO \"%1\" (ID) VALUES (?)").arg(t));
        s.addBindValue(id);
        if (perPersoon) s.addBindValue(QString::number(p));
        s.exec();
      }
    }
  }

  // The fields of data line i as the export tool writes them.
  static QStringList velden(int i) {
    QStringList v;
    for (int k = 0; k < Kop.size(); ++k) v << QString();
    v[0] = QStringLiteral("Import %1").arg(i);
    v[1] = QStringLiteral("De heer %1").arg(i);
    v[2] = QStringLiteral("%1-%2-19%3").arg(1 + i % 28).arg(1 + i % 12).arg(40 + i % 50);
    v[3] = QStringLiteral("Dorpsstraat");
    v[4] = QString::number(i % 200);
    v[5] = QStringLiteral("1234 AB");
    v[6] = QStringLiteral("Amersfoort");
    v[10] = QStringLiteral("m");
    v[13] = QStringLiteral("J");
    v[14] = QStringLiteral("J");
    v[17] = QStringLiteral("O");
    v[21] = QStringLiteral("Mevrouw %1").arg(i);
    v[22] = QStringLiteral("%1-%2-19%3").arg(1 + i % 27).arg(1 + i % 11).arg(42 + i % 50);
    v[24] = QStringLiteral("v");
    return v;
  }

  QString schrijfBestand() {
    const QString pad = dir.filePath("Else4CAS.E2H");
    QFile f(pad);
    f.open(QIODevice::WriteOnly);
    f.write(("0;" + Kop.join(';') + "\r\n").toLatin1());
    for (int i = 1; i <= Regels; ++i) f.write((QString::number(i) + ";" + velden(i).join(';') + "\r\n").toLatin1());
    return pad;
  }

  void verwijderImport() { database->execute(QStringLiteral("DELETE FROM Belplichtige WHERE ID > ?"), {Klanten}); }
};

Wereld& wereld() {
  static Wereld w;
  return w;
}

void BM_KlantGeheelVerwijderen(benchmark::State& state) {
  Wereld& w = wereld();
  int id = 100000;
  for (auto _ : state) {
    state.PauseTiming();
    ++id;
    {
      db::Transaction tx(*w.database, QStringLiteral("Klant"));
      w.voegKlantToe(id);
      tx.commit();
    }
    w.dialogs.clear();
    w.dialogs.answer(ui::Button::Ok);
    state.ResumeTiming();
    if (!VerwijderAangifte(*w.database, id, true)) state.SkipWithError("niet verwijderd");
  }
  state.counters["tabellen"] = w.tabellen.size();
}
BENCHMARK(BM_KlantGeheelVerwijderen)->Unit(benchmark::kMillisecond)->MinTime(bench::klein() ? 0.001 : 3.0);

// Lower bound: the client record alone, one statement in one committed transaction.
void BM_AlleenKlantrecordVerwijderen(benchmark::State& state) {
  Wereld& w = wereld();
  int id = 200000;
  for (auto _ : state) {
    state.PauseTiming();
    ++id;
    w.database->execute(QStringLiteral("INSERT INTO Belplichtige (ID, ZOEKNAAM) VALUES (?, 'x')"), {id});
    state.ResumeTiming();
    db::Transaction tx(*w.database, QStringLiteral("Klant"));
    w.database->execute(QStringLiteral("DELETE FROM Belplichtige WHERE ID = ?"), {id});
    tx.commit();
  }
}
BENCHMARK(BM_AlleenKlantrecordVerwijderen)->Unit(benchmark::kMillisecond)->MinTime(bench::klein() ? 0.001 : 3.0);

void BM_BestandImporteren(benchmark::State& state) {
  Wereld& w = wereld();
  for (auto _ : state) {
    const KlantImportUitslag u = ImporteerKlanten(*w.database, ImportUitElsevier(), w.bestand);
    state.PauseTiming();
    if (u.geimporteerd != Regels) state.SkipWithError("niet alles geïmporteerd");
    w.verwijderImport();
    w.dialogs.clear();
    state.ResumeTiming();
  }
  state.counters["regels"] = Regels;
}
BENCHMARK(BM_BestandImporteren)->Unit(benchmark::kMillisecond)->MinTime(bench::klein() ? 0.001 : 3.0);

// Lower bound: the same 1,000 rows, values ready, one prepared insert, one transaction.
void BM_RijenInvoegenOnderGrens(benchmark::State& state) {
  Wereld& w = wereld();
  // Converted beforehand: dates as day counts, upper case where the import
  // puts it, empty fields as null.
  QList<QVariantList> rijen;
  for (int i = 1; i <= Regels; ++i) {
    QVariantList r;
    const QStringList v = Wereld::velden(i);
    for (int k = 0; k < v.size(); ++k) {
      if (k == 2 || k == 22) r << ImportDatum(v[k]).value();
      else if (v[k].isEmpty()) r << QVariant();
      else r << (k == 10 || k == 24 ? v[k].toUpper() : v[k]);
    }
    rijen << r;
  }
  QStringList vraag;
  for (int k = 0; k < Kop.size(); ++k) vraag << QStringLiteral("?");
  const QString sql =
      QStringLiteral("INSERT INTO Belplichtige (%1) VALUES (%2)").arg(Kop.join(QLatin1Char(',')), vraag.join(','));
  for (auto _ : state) {
    {
      db::Transaction tx(*w.database, QStringLiteral("Invoegen"));
      for (const QVariantList& r : rijen) {
        db::Statement& s = w.database->cached(sql);
        for (const QVariant& v : r) s.addBindValue(v);
        s.exec();
      }
      tx.commit();
    }
    state.PauseTiming();
    w.verwijderImport();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RijenInvoegenOnderGrens)->Unit(benchmark::kMillisecond)->MinTime(bench::klein() ? 0.001 : 3.0);

}  // namespace

BENCHMARK_MAIN();

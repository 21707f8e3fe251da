// The whole data module open on a database of 5,000 clients; one iteration
// moves to the next client (wrapping round after 1,000), which re-reads every
// detail table and, with the calculation on, computes the client's return.
// Goal: under 2 ms per move, with and without the calculation. The first
// pass with the calculation also stores each client's thresholds once (one
// committed write per client, bound by the disk); the pass after it shows
// the calculation alone.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/datamodule/calcdriver.h"
#include "mainprogram/engine/datamodule/gegevens.h"
#include "platform/db/database.h"
#include "platform/db/session.h"
#include "platform/db/transaction.h"

namespace {

using namespace zelvo;

constexpr int Clients = 5000;
constexpr int Moves = 1000;

struct Fixture {
  QTemporaryDir dir;
  std::unique_ptr<TDataModule1> dm;

  Fixture() {
    qputenv("ZELVO_CONFIG_DIR", (dir.path() + "/config").toUtf8());
    db::Session::instance().setAliasStore(std::make_unique<db::MemoryAliasStore>());
    db::Session::instance().createAlias(AliasHuidigJaar, dir.path());
    dm = std::make_unique<TDataModule1>();  // makes the empty database
    dm.reset();
    fill(db::Session::instance().database(AliasHuidigJaar));
    dm = std::make_unique<TDataModule1>();
  }

  static void fill(db::Database& db) {
    db::Transaction tx(db, "Vullen");
    const double born = DateTime::fromYmd(1965, 3, 1).value();
    for (int i = 1; i <= Clients; ++i) {
      const bool partner = i % 3 == 0;
      db.execute("INSERT INTO Belplichtige (ID, ZOEKNAAM, SOORT_BILJET, FISCAAL_PARTNER, GEB_DATUM, P_GEBOORTEDATUM) "
                 "VALUES (?, ?, 'O', ?, ?, ?)",
                 {i, QStringLiteral("Klant %1").arg(i), partner ? "J" : "N", born, born + 400});
      const qlonglong arbeid = Currency::fromEuros(20000 + (i * 37) % 60000).raw();
      db.execute("INSERT INTO B_Totalen (ID, ARBEID, BOX3_TIJDELIJK) VALUES (?, ?, ?)",
                 {i, arbeid, qlonglong(Currency::fromEuros((i * 101) % 150000).raw())});
      db.execute("INSERT INTO P_Totalen (ID, ARBEID) VALUES (?, ?)", {i, partner ? arbeid / 2 : 0});
      db.execute("INSERT INTO Totarbeid (ID, LOON_HEFFING) VALUES (?, ?)", {i, arbeid / 3});
      db.execute("INSERT INTO P_Totarbeid (ID) VALUES (?)", {i});
      db.execute("INSERT INTO Tot_Pga (ID, NORM_GIFTEN) VALUES (?, ?)", {i, qlonglong(Currency::fromEuros(i % 900).raw())});
      db.execute("INSERT INTO Hoofd_Diversen (ID) VALUES (?)", {i});
      db.execute("INSERT INTO Vragen (ID) VALUES (?)", {i});
    }
    tx.commit();
  }

  void move() {
    db::Table* c = dm->Tbl_BelPlichtige;
    if (c->recNo() >= Moves)
      c->first();
    else
      c->next();
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

void BM_ClientMove(benchmark::State& state) {
  Fixture& f = fixture();
  TDataModule1& dm = *f.dm;
  const bool withCalc = state.range(0) != 0;
  if (!withCalc) {
    dm.Tbl_B_EindTotalen->onCalcFields = nullptr;
    dm.Tbl_P_EindTotalen->onCalcFields = nullptr;
  }
  const int runsBefore = dm.Berekening().runs();
  for (auto _ : state) f.move();
  state.counters["berekeningen"] = dm.Berekening().runs() - runsBefore;
  if (!withCalc) {
    dm.Tbl_B_EindTotalen->onCalcFields = [&dm](db::DataSet& ds) { dm.Tbl_B_EindTotalenCalcFields(ds); };
    dm.Tbl_P_EindTotalen->onCalcFields = [&dm](db::DataSet& ds) { dm.Tbl_P_EindTotalenCalcFields(ds); };
  }
}
BENCHMARK(BM_ClientMove)->Arg(0)->Arg(1)->Arg(1)->ArgName("berekening")->Iterations(Moves)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

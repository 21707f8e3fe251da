// The data module open on a database of 5,000 clients; one iteration moves to
// the next client (wrapping round after 1,000) and lets the window's events
// run, which re-reads every detail table and computes the client's return.
// Measured first with the module alone, then with the main window built
// offscreen and all its pages bound to the module, in one run.
// Goal: a move with the window shown at most 2.5 times the module alone, with
// the window hidden at most 1.5 times.
// ZELVO_BENCH_VERBORGEN=1 keeps the window hidden, which leaves out painting.
#include <benchmark/benchmark.h>

#include "bench/klein.h"

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/shell/hoofdvenster/hoofdvenster.h"
#include "platform/db/database.h"
#include "platform/db/session.h"
#include "platform/db/transaction.h"
#include "platform/ui/scripteddialogs.h"

namespace {

using namespace zelvo;

const int Clients = bench::grootte(5000);
constexpr int Moves = 1000;

class Koppeling : public shell::Gegevensmodule {
public:
  explicit Koppeling(TDataModule1& dm) : dm_(dm) {}
  void PostTabellen() override { dm_.PostTabellen(); }
  void PostAndCloseTables() override { dm_.PostAndCloseTables(); }
  TDataModule1* dataModule() override { return &dm_; }

private:
  TDataModule1& dm_;
};

struct Fixture {
  QString folder;
  std::unique_ptr<TDataModule1> dm;
  std::unique_ptr<Koppeling> koppeling;
  std::unique_ptr<shell::TFrm_Hoofd> venster;

  explicit Fixture(const QString& map) : folder(map) {
    db::Session::instance().setAliasStore(std::make_unique<db::MemoryAliasStore>());
    db::Session::instance().createAlias(AliasHuidigJaar, folder);
    dm = std::make_unique<TDataModule1>();  // makes the empty database
    dm.reset();
    fill(db::Session::instance().database(AliasHuidigJaar));
    dm = std::make_unique<TDataModule1>();
    // Every client's thresholds are stored once by its first calculation;
    // that pass is not what is measured.
    for (int i = 0; i < Moves; ++i) move();
  }

  static void fill(db::Database& db) {
    db::Transaction tx(db, "Vullen");
    const double born = DateTime::fromYmd(1965, 3, 1).value();
    for (int i = 1; i <= Clients; ++i) {
      const bool partner = i % 3 == 0;
      db.execute("INSERT INTO Belplichtige (ID, ZOEKNAAM, CORRESP_NAAM, SOORT_BILJET, FISCAAL_PARTNER, GEB_DATUM, "
                 "P_GEBOORTEDATUM, P_NAAM) VALUES (?, ?, ?, 'O', ?, ?, ?, ?)",
                 {i, QStringLiteral("Klant %1").arg(i), QStringLiteral("K. Klant %1").arg(i), partner ? "J" : "N", born,
                  born + 400, partner ? QStringLiteral("P. Partner") : QString()});
      const qlonglong arbeid = Currency::fromEuros(20000 + (i * 37) % 60000).raw();
      db.execute("INSERT INTO B_Totalen (ID, ARBEID) VALUES (?, ?)", {i, arbeid});
      db.execute("INSERT INTO P_Totalen (ID, ARBEID) VALUES (?, ?)", {i, partner ? arbeid / 2 : 0});
      db.execute("INSERT INTO Totarbeid (ID, LOON_HEFFING) VALUES (?, ?)", {i, arbeid / 3});
      db.execute("INSERT INTO P_Totarbeid (ID) VALUES (?)", {i});
      db.execute("INSERT INTO Tot_Pga (ID) VALUES (?)", {i});
      db.execute("INSERT INTO Hoofd_Diversen (ID, VAN_AOW_BELPL) VALUES (?, ?)",
                 {i, DateTime::fromYmd(2011, 1 + i % 12, 1).value()});
      db.execute("INSERT INTO Vragen (ID, WAJONG_BPL) VALUES (?, 'N')", {i});
      if (i % 2 == 0)
        db.execute("INSERT INTO Kinderen (ID, VOORLETTERS, GEBOORTEDATUM) VALUES (?, 'A', ?)",
                   {i, DateTime::fromYmd(2003, 4, 1).value()});
    }
    tx.commit();
  }

  void move() {
    db::Table* c = dm->Tbl_BelPlichtige;
    if (c->recNo() >= Moves)
      c->first();
    else
      c->next();
    QCoreApplication::processEvents();
  }

  void bouwVenster() {
    shell::HoofdDiensten diensten;
    diensten.aliasMap = [this](const QString&) { return folder; };
    venster = std::make_unique<shell::TFrm_Hoofd>(diensten);
    koppeling = std::make_unique<Koppeling>(*dm);
    venster->setGegevensmodule(koppeling.get());
    venster->resize(1024, 700);
    if (!qEnvironmentVariableIsSet("ZELVO_BENCH_VERBORGEN")) venster->show();
    QCoreApplication::processEvents();
  }
  void sloopVenster() {
    venster->setGegevensmodule(nullptr);
    venster.reset();
    koppeling.reset();
  }
};

Fixture* g_fixture = nullptr;
ui::ScriptedDialogs* g_dialogs = nullptr;

void BM_KlantWissel(benchmark::State& state) {
  Fixture& f = *g_fixture;
  const bool metVenster = state.range(0) != 0;
  if (metVenster) f.bouwVenster();
  for (auto _ : state) f.move();
  if (!g_dialogs->shown().isEmpty())
    state.SkipWithError(qPrintable(QStringLiteral("unexpected: ") + g_dialogs->texts().join(QStringLiteral(" | "))));
  if (metVenster) f.sloopVenster();
  state.counters["klanten"] = Clients;
}
BENCHMARK(BM_KlantWissel)->Arg(0)->Arg(1)->Arg(0)->Arg(1)->ArgName("venster")->Iterations(bench::iteraties(Moves))->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir root;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("ZELVO_CONFIG_DIR", (root.path() + "/config").toUtf8());
  qputenv("XDG_DATA_HOME", (root.path() + "/data").toUtf8());
  QApplication app(argc, argv);
  ui::ScriptedDialogs dialogs;
  g_dialogs = &dialogs;
  ui::DialogsScope scope(dialogs);
  {
    Fixture fixture(root.path());
    g_fixture = &fixture;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_fixture = nullptr;
  }
  db::Session::instance().closeAll();
  return 0;
}

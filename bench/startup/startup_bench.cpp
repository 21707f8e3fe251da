// From the creation of the main window to its first show, with the data
// module opening every table of a database of 5,000 clients; offscreen, with
// settings and data in a temporary folder.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/shell/hoofdvenster.h"
#include "mainprogram/shell/programmastart.h"
#include "platform/ui/scripteddialogs.h"

#ifdef ZELVO_BENCH_DATAMODULE
#include "mainprogram/engine/datamodule/newdatabase.h"
#include "platform/db/session.h"
#endif

namespace {

constexpr int kKlanten = 5000;
zelvo::ui::ScriptedDialogs* g_dialogs = nullptr;

void vulDatabase(const QString& folder) {
#ifdef ZELVO_BENCH_DATAMODULE
  auto& session = zelvo::db::Session::instance();
  session.createAlias(zelvo::AliasHuidigJaar, folder);
  zelvo::EnsureDatabase(zelvo::AliasHuidigJaar);
  zelvo::db::Database& database = session.database(zelvo::AliasHuidigJaar);
  database.beginTransaction(QStringLiteral("klanten"));
  for (int i = 0; i < kKlanten; ++i)
    database.execute(QStringLiteral("INSERT INTO Belplichtige (ZOEKNAAM) VALUES (?)"),
                     {QStringLiteral("KLANT %1").arg(i, 5, 10, QLatin1Char('0'))});
  database.commitTransaction();
#else
  (void)folder;
#endif
}

void BM_StartTotHoofdvenster(benchmark::State& state) {
  const zelvo::shell::HoofdDiensten diensten = zelvo::shell::standaardDiensten();
  for (auto _ : state) {
    auto start = std::make_unique<zelvo::shell::ProgrammaStart>(diensten,
                                                                 zelvo::shell::standaardGegevensmodule(diensten));
    start->maakFormulieren();
    start->hoofdvenster()->show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(start->hoofdvenster()->getoond());
    state.PauseTiming();
    if (!start->hoofdvenster()->getoond() || !g_dialogs->shown().isEmpty()) {
      state.SkipWithError(qPrintable(QStringLiteral("unexpected: ") + g_dialogs->texts().join(QStringLiteral(" | "))));
      break;
    }
    start.reset();
    state.ResumeTiming();
  }
  state.counters["klanten"] = kKlanten;
}
BENCHMARK(BM_StartTotHoofdvenster)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir root;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("ZELVO_CONFIG_DIR", (root.path() + "/config").toUtf8());
  qputenv("XDG_DATA_HOME", (root.path() + "/data").toUtf8());
  QApplication app(argc, argv);
  zelvo::ui::ScriptedDialogs dialogs;
  g_dialogs = &dialogs;
  zelvo::ui::DialogsScope scope(dialogs);
  const QString folder = root.path() + "/Database";
  QDir().mkpath(folder);
  vulDatabase(folder);

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
#ifdef ZELVO_BENCH_DATAMODULE
  zelvo::db::Session::instance().closeAll();  // before the SQL driver's globals go at exit
#endif
  return 0;
}

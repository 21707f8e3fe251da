// From the creation of the main window to its first show, with the data
// module opening every table of a database of 1,000, 10,000 and 100,000
// clients with a row of every linked table per client (two where the table
// has AANGEVER); offscreen, with settings and data in a temporary folder.
// Goal: under 300 ms at 100,000 clients.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QSet>
#include <QTemporaryDir>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/shell/hoofdvenster.h"
#include "mainprogram/shell/programmastart.h"
#include "platform/ui/scripteddialogs.h"

#ifdef ZELVO_BENCH_DATAMODULE
#include "bench/datamodule/fullfill.h"
#include "platform/db/session.h"
#endif

namespace {

zelvo::ui::ScriptedDialogs* g_dialogs = nullptr;
QString g_root;

void useDatabaseOf(int clients) {
#ifdef ZELVO_BENCH_DATAMODULE
  static QSet<int> filled;
  const QString folder = g_root + QStringLiteral("/Database%1").arg(clients);
  if (!filled.contains(clients)) {
    zelvo::bench::fillFullDatabase(folder, clients);
    filled.insert(clients);
  }
  zelvo::db::Session::instance().closeAll();
  zelvo::db::Session::instance().createAlias(zelvo::AliasHuidigJaar, folder);
#else
  (void)clients;
#endif
}

void BM_StartTotHoofdvenster(benchmark::State& state) {
  useDatabaseOf(static_cast<int>(state.range(0)));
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
  state.counters["klanten"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_StartTotHoofdvenster)->Arg(1000)->Arg(10000)->Arg(100000)->ArgName("klanten")->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir root;
  g_root = root.path();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("ZELVO_CONFIG_DIR", (root.path() + "/config").toUtf8());
  qputenv("XDG_DATA_HOME", (root.path() + "/data").toUtf8());
  QApplication app(argc, argv);
  zelvo::ui::ScriptedDialogs dialogs;
  g_dialogs = &dialogs;
  zelvo::ui::DialogsScope scope(dialogs);

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
#ifdef ZELVO_BENCH_DATAMODULE
  zelvo::db::Session::instance().closeAll();
#endif
  return 0;
}

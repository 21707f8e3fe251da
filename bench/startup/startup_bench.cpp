// Whole starts of the main program, from the process's start to the main
// window's first paint, over databases of 1,000 to 100,000 clients with every
// linked table filled; each iteration starts a fresh process (one open of the
// database each), and in the same iteration a process that only shows a
// minimal Qt window, the baseline. Reported: the start's time, the baseline's
// (median) and the median of the ratios. Offscreen, with settings and data in
// a temporary folder. Goal: under 300 ms at 100,000 clients and at most 6x
// the minimal window.
#include <benchmark/benchmark.h>

#include "bench/klein.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/shell/start/standaarddiensten.h"
#include "mainprogram/shell/hoofdvenster/hoofdvenster.h"
#include "mainprogram/shell/start/programmastart.h"
#include "platform/ui/scripteddialogs.h"

#ifdef ZELVO_BENCH_DATAMODULE
#include "bench/datamodule/fullfill.h"
#include "platform/db/database.h"
#include "platform/db/session.h"
#endif

namespace {

QString g_self;
QString g_root;
constexpr const char* Painted = "geschilderd";

// The child's side: says so on its output at the first paint of `window`.
class FirstPaint : public QObject {
public:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && !m_done) {
      m_done = true;
      std::fputs(Painted, stdout);
      std::fputc('\n', stdout);
      std::fflush(stdout);
      QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }
    return false;
  }
  bool m_done = false;
};

int childMinimal(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(1000, 700);
  FirstPaint paint;
  window.installEventFilter(&paint);
  window.show();
  return app.exec();
}

int childStart(int argc, char** argv, const QString& folder) {
  QApplication app(argc, argv);
  zelvo::ui::ScriptedDialogs dialogs;
  zelvo::ui::DialogsScope scope(dialogs);
  int rc = 0;
  {
#ifdef ZELVO_BENCH_DATAMODULE
    zelvo::db::Session::instance().createAlias(zelvo::AliasHuidigJaar, folder);
#else
    (void)folder;
#endif
    const zelvo::shell::HoofdDiensten diensten = zelvo::shell::standaardDiensten();
    zelvo::shell::ProgrammaStart start(diensten, zelvo::shell::standaardGegevensmodule(diensten));
    start.maakFormulieren();
    FirstPaint paint;
    start.hoofdvenster()->installEventFilter(&paint);
    start.hoofdvenster()->show();
    if (!paint.m_done) app.exec();
    if (!start.hoofdvenster()->getoond() || !dialogs.shown().isEmpty()) {
      std::fprintf(stderr, "unexpected: %s\n", qPrintable(dialogs.texts().join(QStringLiteral(" | "))));
      rc = 2;
    }
  }
#ifdef ZELVO_BENCH_DATAMODULE
  zelvo::db::Session::instance().closeAll();
#endif
  return rc;
}

// The parent's side: the time from the start of the process to its line.
double timedStart(const QStringList& args, QString& error) {
  QProcess p;
  p.setProcessChannelMode(QProcess::SeparateChannels);
  QElapsedTimer t;
  t.start();
  p.start(g_self, args);
  double ms = -1;
  while (p.waitForReadyRead(60000)) {
    if (p.readAllStandardOutput().contains(Painted)) {
      ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
      break;
    }
  }
  p.waitForFinished(60000);
  if (ms < 0 || p.exitCode() != 0)
    error = QStringLiteral("child %1 failed: %2").arg(args.join(QLatin1Char(' ')), QString::fromLocal8Bit(p.readAllStandardError()));
  return ms;
}

QString databaseOf(int clients) {
  const QString folder = g_root + QStringLiteral("/Database%1").arg(clients);
#ifdef ZELVO_BENCH_DATAMODULE
  static QSet<int> filled;
  if (!filled.contains(clients) && !QFile::exists(zelvo::db::Database::fileInFolder(folder))) {
    zelvo::bench::fillFullDatabase(folder, zelvo::bench::grootte(clients));
    zelvo::db::Session::instance().closeAll();
    filled.insert(clients);
  }
#endif
  return folder;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void BM_StartTotEersteSchildering(benchmark::State& state) {
  const QString folder = databaseOf(static_cast<int>(state.range(0)));
  std::vector<double> minimal, ratios;
  for (auto _ : state) {
    QString error;
    const double base = timedStart({QStringLiteral("--kind-minimaal")}, error);
    const double start = timedStart({QStringLiteral("--kind-start"), folder}, error);
    if (!error.isEmpty()) {
      state.SkipWithError(qPrintable(error));
      break;
    }
    state.SetIterationTime(start / 1000.0);
    minimal.push_back(base);
    ratios.push_back(start / base);
  }
  state.counters["klanten"] = static_cast<double>(state.range(0));
  state.counters["minimaal_ms"] = median(minimal);
  state.counters["verhouding"] = median(ratios);
}
BENCHMARK(BM_StartTotEersteSchildering)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->ArgName("klanten")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(zelvo::bench::iteraties(10));

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc >= 2 && std::string(argv[1]) == "--kind-minimaal") return childMinimal(argc, argv);
  if (argc >= 3 && std::string(argv[1]) == "--kind-start") return childStart(argc, argv, QString::fromLocal8Bit(argv[2]));

  // ZELVO_BENCH_MAP keeps the databases (and settings) in a folder of one's
  // own, to profile a start by hand: bench_startup --kind-start <map>/Database100000
  QTemporaryDir temporary;
  const QString kept = qEnvironmentVariable("ZELVO_BENCH_MAP");
  QDir root(kept.isEmpty() ? temporary.path() : kept);
  root.mkpath(QStringLiteral("."));
  g_root = root.path();
  qputenv("ZELVO_CONFIG_DIR", (root.path() + "/config").toUtf8());
  qputenv("XDG_DATA_HOME", (root.path() + "/data").toUtf8());
  qputenv("XDG_RUNTIME_DIR", (root.path() + "/runtime").toUtf8());
  QDir().mkpath(root.path() + "/runtime");
  QFile::setPermissions(root.path() + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QApplication app(argc, argv);
  g_self = QCoreApplication::applicationFilePath();
  zelvo::ui::ScriptedDialogs dialogs;
  zelvo::ui::DialogsScope scope(dialogs);

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
#ifdef ZELVO_BENCH_DATAMODULE
  zelvo::db::Session::instance().closeAll();
#endif
  return 0;
}

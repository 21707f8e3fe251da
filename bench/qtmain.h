#pragma once
// The main of a benchmark program that needs widgets: Qt on its offscreen
// platform, one application object for the whole run.
#include <benchmark/benchmark.h>

#include <QApplication>

namespace zelvo::bench {

inline int MetQtUitvoeren(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace zelvo::bench

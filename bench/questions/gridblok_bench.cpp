// Reading a <GRID> block whose row never closes (a damaged or hostile file)
// beside the baseline of a well-formed block of as many lines: both must cost
// one pass over the lines, so the damaged block may not grow faster than the
// good one as the lines double.
#include <benchmark/benchmark.h>

#include "platform/ui/exceptions.h"
#include "plugin/questions/bestanden/gridblok.h"

using namespace zelvo::oltra;

namespace {

QStringList kop(int rijen) {
  return {"<GRID>", "<CONTENTS>X</CONTENTS>", "<COLCOUNT>1</COLCOUNT>",
          "<ROWCOUNT>" + QString::number(rijen) + "</ROWCOUNT>"};
}

void BM_GridRijZonderEindtag(benchmark::State& state) {
  const int n = int(state.range(0));
  QStringList lines = kop(1);
  lines << "<ROW1><COL1>begin</COL1>";
  for (int i = 0; i < n; ++i) lines << QString(40, QChar('x'));
  lines << "</GRID>";
  for (auto _ : state) {
    GridModel g(2, 2, 1, 1);
    LijstLezer in(lines);
    try {
      XmlNaarGrid(g, in, "X", false, false, false);
    } catch (const zelvo::Fout&) {
    }
    benchmark::DoNotOptimize(in.Positie());
  }
}

// Baseline: a well-formed block of as many rows, each a line of its own.
void BM_GridGewoonBlok(benchmark::State& state) {
  const int n = int(state.range(0));
  QStringList lines = kop(n);
  for (int i = 1; i <= n; ++i) {
    const QString r = QString::number(i);
    lines << "<ROW" + r + "><COL1>" + QString(26, QChar('x')) + "</COL1></ROW" + r + ">";
  }
  lines << "</GRID>";
  for (auto _ : state) {
    GridModel g(2, 2, 1, 1);
    LijstLezer in(lines);
    XmlNaarGrid(g, in, "X", false, false, false);
    benchmark::DoNotOptimize(g.Cell(1, 1));
  }
}

}  // namespace

BENCHMARK(BM_GridRijZonderEindtag)->RangeMultiplier(2)->Range(1000, 8000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridGewoonBlok)->RangeMultiplier(2)->Range(1000, 8000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

// Decoding a long text full of numeric entities (a hostile memo line or grid
// cell) beside the baseline of decoding a text of the same length without any:
// both must cost one pass over the text.
#include <benchmark/benchmark.h>

#include "plugin/questions/bestanden/tekstroutines.h"

using namespace zelvo::oltra;

namespace {

void BM_XmlDecodeVolEntiteiten(benchmark::State& state) {
  const QString tekst = QStringLiteral("&#233;").repeated(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(XmlDecode(tekst));
}

void BM_XmlDecodeZonderEntiteiten(benchmark::State& state) {
  const QString tekst = QStringLiteral("abcdef").repeated(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(XmlDecode(tekst));
}

}  // namespace

BENCHMARK(BM_XmlDecodeVolEntiteiten)->RangeMultiplier(4)->Range(10000, 160000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XmlDecodeZonderEntiteiten)->RangeMultiplier(4)->Range(10000, 160000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

// Building the widget rows of the largest return variant and showing them
// offscreen (goal: under 300 ms), beside the baseline of the same variant's
// tree without widgets, and of as many bare labels as the rows have widgets.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "plugin/questions/catalogus/bouwvragen.h"
#include "plugin/questions/catalogus/vragencatalogus.h"
#include "plugin/questions/model/vragenlijst.h"
#include "plugin/questions/widgets/vragenvenster.h"
#include "bench/qtmain.h"
#include "bench/grootstevariant.h"

using namespace zelvo::oltra;

namespace {

struct StillePiep : IPiep {
  void Piep() override {}
};

void BM_VraagRijenTonen(benchmark::State& state) {
  const AangifteVariant& v = zelvo::bench::grootsteVariant();
  state.SetLabel(v.label.toStdString());
  StillePiep piep;
  for (auto _ : state) {
    TVraagLijst lijst;
    BouwVragen(lijst, v.vlaggen);
    TVragenVenster venster(lijst, &piep);
    venster.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(venster.Rijen().size());
  }
  state.counters["rijen"] = double(Bouwplan(v.vlaggen).size());
}

// Baseline: the tree alone.
void BM_AlleenBoom(benchmark::State& state) {
  const AangifteVariant& v = zelvo::bench::grootsteVariant();
  state.SetLabel(v.label.toStdString());
  for (auto _ : state) {
    TVraagLijst lijst;
    BouwVragen(lijst, v.vlaggen);
    benchmark::DoNotOptimize(lijst.Vraag(1));
  }
}

// Baseline: a window of as many plain labels as the rows have widgets.
void BM_KaleLabels(benchmark::State& state) {
  const AangifteVariant& v = zelvo::bench::grootsteVariant();
  TVraagLijst lijst;
  BouwVragen(lijst, v.vlaggen);
  StillePiep piep;
  int widgets = 0;
  {
    TVragenVenster venster(lijst, &piep);
    widgets = int(venster.findChildren<QWidget*>().size());
  }
  for (auto _ : state) {
    QWidget w;
    auto* l = new QVBoxLayout(&w);
    for (int i = 0; i < widgets; ++i) l->addWidget(new QLabel("x", &w));
    w.show();
    QApplication::processEvents();
  }
  state.counters["widgets"] = widgets;
}

BENCHMARK(BM_VraagRijenTonen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlleenBoom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KaleLabels)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return zelvo::bench::MetQtUitvoeren(argc, argv); }

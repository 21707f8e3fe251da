// Every specified question of the largest return variant refreshed headless
// through the real forms, as a return does when it loads (goal: under
// 10 ms), beside the same refresh through the engine's fake forms, which
// only keep their text. Each question holds the text its own form saves
// when empty, so every form loads a whole text.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/grootstevariant.h"
#include "fakes.h"
#include "plugin/questions/catalogus/bouwvragen.h"
#include "plugin/questions/catalogus/vragencatalogus.h"
#include "plugin/questions/model/specificatiedienst.h"
#include "plugin/questions/model/vragenlijst.h"
#include "plugin/specifications/forms/specificatieformulieren.h"

using namespace zelvo::oltra;

namespace {

class NepFormulieren : public ISpecificatieFormulieren {
public:
  std::unique_ptr<ISpecificatieFormulier> Maak(TSpecificatie) override {
    return std::make_unique<FakeSpecificatieFormulier>();
  }
};

// The variant's tree with every specified question's text, refreshed once
// through `formulieren` per iteration.
void bijwerken(benchmark::State& state, ISpecificatieFormulieren& formulieren) {
  const AangifteVariant& variant = zelvo::bench::grootsteVariant();
  state.SetLabel(variant.label.toStdString());
  FakeAangifteHost host;
  TVraagLijst lijst(&host);
  BouwVragen(lijst, variant.vlaggen);
  TSpecificatieFormulieren echte;
  std::vector<TVraag*> vragen;
  for (TVraag* v : lijst.BoomVolgorde()) {
    if (v->Specificatie() == SPEC_GEEN || SpecificatieFamilie(v->Specificatie()) == TSpecFamilie::Pagina) continue;
    if (std::unique_ptr<ISpecificatieFormulier> f = echte.Maak(v->Specificatie())) {
      f->SetGebouwenSoort(v->Specificatie());
      f->SetVraag(v);
      f->Init();
      v->SetSpecificatieAsXmlString(f->SaveToXml());
    }
    vragen.push_back(v);
  }
  lijst.SetSpecificatieFormulieren(&formulieren);
  for (auto _ : state)
    for (TVraag* v : vragen) lijst.Specificaties()->StatusBijwerken(*v);
  state.counters["vragen"] = double(vragen.size());
}

void BM_AlleSpecificatiesBijwerken(benchmark::State& state) {
  TSpecificatieFormulieren formulieren;
  bijwerken(state, formulieren);
}

// Baseline: the same questions through forms that only keep their text.
void BM_AlleSpecificatiesBijwerkenNep(benchmark::State& state) {
  NepFormulieren formulieren;
  bijwerken(state, formulieren);
}

BENCHMARK(BM_AlleSpecificatiesBijwerkenNep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlleSpecificatiesBijwerken)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

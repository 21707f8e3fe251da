// Building a return variant's whole question tree (goal: under 10 ms), beside
// the baseline of the same nodes made by hand without the catalogue's plan
// and settings: one main group, the same number of groups and questions.
#include <benchmark/benchmark.h>

#include "plugin/questions/model/antwoordcontrol.h"
#include "plugin/questions/catalogus/bouwvragen.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/questions/catalogus/vragencatalogus.h"
#include "plugin/questions/model/vragenlijst.h"

using namespace zelvo::oltra;

namespace {

const AangifteVariant& variant(int i) { return VragenCatalogus::Instance().Varianten()[size_t(i)]; }

void BM_BouwVragen(benchmark::State& state) {
  const AangifteVariant& v = variant(int(state.range(0)));
  state.SetLabel(v.label.toStdString());
  for (auto _ : state) {
    TVraagLijst lijst;
    BouwVragen(lijst, v.vlaggen);
    benchmark::DoNotOptimize(lijst.Vraag(1));
  }
}

// Baseline: as many bare nodes with an amount question's set-up, no plan.
void BM_KaleKnopen(benchmark::State& state) {
  const AangifteVariant& v = variant(int(state.range(0)));
  const auto plan = Bouwplan(v.vlaggen);
  state.SetLabel(v.label.toStdString());
  for (auto _ : state) {
    TVraagLijst lijst;
    TVraag* h = TVraag::CreateHoofdGroep(lijst, "h", true);
    int nr = 0;
    TVraag* g = TVraag::CreateGroep(h, "g", nr);
    for (size_t i = 2; i < plan.size(); ++i) {
      TVraag* q = TVraag::Create(g);
      q->SetDuoGetallenVraag(NIVO_TOTAAL, kkZONDER);
      g->VolgendeVraagLetter = QChar('a');
    }
    benchmark::DoNotOptimize(lijst.Vraag(1));
  }
}

// Types an amount into every open amount control of the return; gives their number.
int VulBedragen(TVraagLijst& lijst) {
  int n = 0;
  for (TVraag* v : lijst.BoomVolgorde())
    for (int s = 0; s < 8; ++s)
      if (AntwoordControl* c = v->AntwCtrl(s); c && c->Soort() == ControlSoort::Bedrag && c->Enabled()) {
        c->TypTekst(QString::number(1000 + n++));
        c->Verlaat();
      }
  return n;
}

// Writing a full return's answers in their text form: every amount control of
// the largest variant typed, then every question's answer text.
void BM_AntwoordenAlsTekst(benchmark::State& state) {
  TVraagLijst lijst;
  BouwVragen(lijst, variant(7).vlaggen);
  const int n = VulBedragen(lijst);
  qsizetype lengte = 0;
  for (auto _ : state) {
    lengte = 0;
    for (TVraag* v : lijst.BoomVolgorde()) lengte += v->GetAntwAsString().size();
    benchmark::DoNotOptimize(lengte);
  }
  state.counters["getypt"] = n;
  state.counters["tekens"] = double(lengte);
}

// A full return's round trip: every answer text written, then loaded into a
// freshly built return of the same variant (goal: under 5 ms).
void BM_AntwoordenHeenEnWeer(benchmark::State& state) {
  TVraagLijst bron;
  BouwVragen(bron, variant(7).vlaggen);
  VulBedragen(bron);
  TVraagLijst doel;
  BouwVragen(doel, variant(7).vlaggen);
  for (auto _ : state) {
    for (int slot = 0; slot < AantalVraagSlots; ++slot)
      if (TVraag* v = bron.Vraag(slot)) doel.Vraag(slot)->SetAntwAsString(v->GetAntwAsString());
  }
  for (int slot = 0; slot < AantalVraagSlots; ++slot)
    if (TVraag* v = bron.Vraag(slot); v && v->GetAntwAsString() != doel.Vraag(slot)->GetAntwAsString())
      state.SkipWithError("an answer did not load back to what was saved");
}

// Baseline: the same number of lines of three numbers each, formatted
// without the question nodes.
void BM_KaleTekst(benchmark::State& state) {
  TVraagLijst lijst;
  BouwVragen(lijst, variant(7).vlaggen);
  const size_t aantal = lijst.BoomVolgorde().size();
  qsizetype lengte = 0;
  for (auto _ : state) {
    lengte = 0;
    for (size_t i = 0; i < aantal; ++i)
      lengte += (QString::number(1000 + i) + ';' + QString::number(2000 + i) + ';' + QString::number(i)).size();
    benchmark::DoNotOptimize(lengte);
  }
  state.counters["tekens"] = double(lengte);
}

}  // namespace

BENCHMARK(BM_AntwoordenAlsTekst)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AntwoordenHeenEnWeer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KaleTekst)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BouwVragen)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KaleKnopen)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();

// Opening a client in a return form whose variant is already built, without
// a return file (goal: under 100 ms): the form emptied of the previous
// client, given the next one and its rows shown again; beside the baseline
// of clearing the same question list's answers alone.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "plugin/clients/aangifte/widgets/aangiftevensters.h"
#include "plugin/clients/aangifte/widgets/frmaangifte2.h"
#include "plugin/questions/model/antwoordcontrol.h"
#include "plugin/questions/model/vraag.h"

using namespace zelvo::oltra;

namespace {

struct StillePiep : IPiep {
  void Piep() override {}
};

constexpr TAangifteVariant kVariant = TAangifteVariant::VPB_1Balans;

// The previous client's answer, so that there is something to clear.
void beantwoord(TAangifteModel& m) {
  for (TVraag* v : m.Lijst().BoomVolgorde())
    if (v->AntwoordType() == AT_GETAL && !v->IsBerekendAntwoord() && v->AntwCtrl(0)) {
      v->AntwCtrl(0)->TypTekst("1500");
      return;
    }
}

void BM_KlantOpenen(benchmark::State& state) {
  InstalleerAangifteVensters();
  AangifteOpdracht opdracht;
  opdracht.variant = QString::fromLatin1(VariantInstelling(kVariant).klasse);
  opdracht.klant.Naam = QStringLiteral("Voorbeeld BV");
  opdracht.klant.FiscaalNr = 123456782;
  opdracht.klant.VolgnrOnderneming = 1;
  TfrmAangifte2* form = BereidAangifteVoor(opdracht);  // made and built once
  form->show();
  QApplication::processEvents();
  for (auto _ : state) {
    state.PauseTiming();
    beantwoord(form->Model());
    state.ResumeTiming();
    benchmark::DoNotOptimize(BereidAangifteVoor(opdracht));
    QApplication::processEvents();
  }
  state.counters["knopen"] = double(form->Model().Index().size());
  AangifteVarianten::instance().Wis();
}

// Baseline: the same variant's answers cleared, nothing else.
void BM_AlleenAntwoordenWissen(benchmark::State& state) {
  TAangifteModel m(kVariant);
  m.InitialiseerVragen();
  const auto vragen = m.Lijst().BoomVolgorde();
  for (auto _ : state) {
    state.PauseTiming();
    beantwoord(m);
    state.ResumeTiming();
    for (TVraag* v : vragen) v->WisAntwoorden(true);
  }
}

BENCHMARK(BM_KlantOpenen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlleenAntwoordenWissen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// Consolidating a fiscal unity of 20 members whose returns answer every
// question (goal: under 1 s), beside its baseline from the same run: reading
// the 20 files and decoding them into lines, nothing else.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "bench/klein.h"
#include "platform/core/filelock.h"
#include "platform/registry/registrystore.h"
#include "platform/ui/exceptions.h"
#include "platform/ui/scripteddialogs.h"
#include "plugin/clients/aangifte/aangiftebestand.h"
#include "plugin/clients/aangifte/aangifteconsolidatie.h"
#include "plugin/questions/bestanden/oltramappen.h"
#include "plugin/questions/model/vraag.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

constexpr int kLeden = 20;

int nee(const QString&, const QString&, const QStringList&) { return 1; }

struct Eenheid {
  QTemporaryDir map;
  ui::ScriptedDialogs dialogs;
  ui::DialogsScope scope{dialogs};
  TAangifteModel model{TAangifteVariant::VPB_1Balans};
  std::vector<QString> bestanden;

  Eenheid() {
    registry::setRegistryStore(registry::Root::LocalMachine, std::make_shared<registry::MemoryRegistryStore>());
    VergeetMappen();
    SchrijfRegistryLM(OltraRegistryKey, "Database", map.path() + "/");
    model.InitialiseerVragen();
    // A member's full return: every question that takes input answered with
    // the first of these texts it accepts.
    const QStringList proeven{"Ja", "1200;800;300;1700", "1200;800;300", "1200;800", "1200", "01-03-2011"};
    for (int slot = 0; slot < 580; ++slot) {
      TVraag* v = model.Vraag(slot);
      if (!v || v->IsBerekendAntwoord()) continue;
      for (const QString& p : proeven) try {
          v->SetAntwAsString(p);
          break;
        } catch (const Fout&) {
        }
    }
    const QByteArray inhoud = AangifteInhoud(model, {});
    model.Leegmaken();
    model.Klant().FiscaleEenheid = true;
    model.FE_Onderdelen.push_back({100000000, 1});
    for (int i = 1; i <= kLeden; ++i) {
      const TFEOnderdeel lid{100000000 + i, 1};
      model.FE_Onderdelen.push_back(lid);
      bestanden.push_back(LidAangifteBestandsnaam(lid));
      writeWholeFile(bestanden.back(), inhoud);
    }
  }
};

Eenheid& eenheid() {
  static Eenheid e;
  return e;
}

void BM_Consolideren(benchmark::State& state) {
  Eenheid& e = eenheid();
  for (auto _ : state) benchmark::DoNotOptimize(Consolideer(e.model, nee));
  state.counters["regels"] = double(AangifteBestandRegels(LeesAangifteBestand(e.bestanden[0])).size() * kLeden);
}

// Baseline: the 20 files read and decoded into their lines.
void BM_AlleenLezenEnDecoderen(benchmark::State& state) {
  Eenheid& e = eenheid();
  for (auto _ : state) {
    qsizetype n = 0;
    for (const QString& b : e.bestanden) n += AangifteBestandRegels(LeesAangifteBestand(b)).size();
    benchmark::DoNotOptimize(n);
  }
}

BENCHMARK(BM_Consolideren)->Unit(benchmark::kMillisecond)->Iterations(bench::iteraties(10));
BENCHMARK(BM_AlleenLezenEnDecoderen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

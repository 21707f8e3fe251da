// Every rate building block once for one person: the work the income-tax
// calculation does per person on each recalculation. Goal: well under 10
// microseconds per person.
#include <benchmark/benchmark.h>

#include "mainprogram/engine/base/rates.h"

using namespace zelvo;

// The inputs are filled once, before the timed loop, so an iteration measures the calculations and
// not the setup. One iteration makes fourteen calls, four of them to BerekenHeffingskorting, and
// the reported time is their sum for one person.
static void BM_AllRoutinesForOnePerson(benchmark::State& state) {
  const DateTime geboren = DateTime::fromYmd(1946, 3, 15);  // the split year: every branch
  TBelasting t;
  t.Inkomen = 48250;
  t.PremieInkomen = 51000;
  t.DagenAOW = 287;
  t.DagenAWBZ = 287;
  t.GeboorteDatum = geboren;
  t.NLBelastingplichtig = "J";

  THeffing h;
  h.DagenAOW = 287;
  h.DagenAWBZ = 287;
  h.GeboorteDatum = geboren;

  TArbKorting k;
  k.GeboorteDatum = geboren;
  k.Inkomen = 48250;
  k.DagenAOW = 287;
  k.DagenAWBZ = 287;

  for (auto _ : state) {
    // DoNotOptimize makes each result count as used; without it the compiler could drop a call
    // whose result nobody reads.
    benchmark::DoNotOptimize(BerekenBelasting(t));
    for (const char* sleutel : {"AlgHK", "CombiKinderHK", "AlleenstOuderHK", "OuderenHK"}) {
      h.Sleutel = QString::fromLatin1(sleutel);
      benchmark::DoNotOptimize(BerekenHeffingskorting(h));
    }
    // The loop above leaves h.Sleutel at "OuderenHK". Setting it back gives the calls below that
    // take h the same key in every iteration.
    h.Sleutel = QStringLiteral("AlgHK");
    benchmark::DoNotOptimize(BerekenAlgHKPartner(h, false, 1200));
    benchmark::DoNotOptimize(BerekenCombiKorting(h, 48250));
    benchmark::DoNotOptimize(BerekenArbeidskorting(k));
    benchmark::DoNotOptimize(BerekenPercentageKorting(k));
    benchmark::DoNotOptimize(BerekenDoorwerkbonus(h, 48250));
    benchmark::DoNotOptimize(DrempelZiektekosten(QStringLiteral("J"), 48250));
    benchmark::DoNotOptimize(DrempelGezinshulp(48250));
    benchmark::DoNotOptimize(DrempelGiften(48250));
    benchmark::DoNotOptimize(LeeftijdPerPeildatum(geboren));
  }
}
BENCHMARK(BM_AllRoutinesForOnePerson)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

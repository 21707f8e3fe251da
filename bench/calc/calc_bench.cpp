// The full calculation (repeated until it settles, as the data module calls
// it) for one client, and for 5,000 different clients in a row with the
// carry-over cleared at every change of client.
#include <benchmark/benchmark.h>

#include <vector>

#include "mainprogram/engine/calc/hoofdberekening.h"

namespace {

using namespace zelvo;

// A couple with work, box 2 and 3, deductions and children; `n` varies the
// figures so that every client takes other branches of the rules.
CalcInputs klant(int n) {
  CalcInputs in;
  in.ID = n + 1;
  in.belplichtige.SOORT_BILJET = (n % 17 == 0) ? "C" : "A";
  in.belplichtige.P_SOORT_BILJET = "A";
  in.belplichtige.FISCAAL_PARTNER = (n % 3 == 0) ? "N" : "J";
  in.belplichtige.GEB_DATUM = DateTime::fromYmd(1940 + n % 50, 1 + n % 12, 1 + n % 28);
  in.belplichtige.P_GEBOORTEDATUM = DateTime::fromYmd(1945 + n % 45, 1 + (n / 12) % 12, 1 + n % 27);
  in.belplichtige.AANT_MND_GEZ_HH = n % 13;
  in.bpl.totalen.ARBEID = 10000 + (n * 37) % 90000;
  in.bpl.totalen.SUBARBEID = in.bpl.totalen.ARBEID;
  in.bpl.totalen.WONING = -(n % 7) * 1000;
  in.bpl.totalen.BOX2 = (n % 5) * 4000;
  in.bpl.totalen.BOX3_TIJDELIJK = (n % 11) * 30000;
  in.bpl.totalen.BUIT_INKOMEN_BOX1 = (n % 19 == 0) ? 5000 : 0;
  in.bpl.totalen.DRMAATSCH_BEGIN = (n % 4) * 2500;
  in.bpl.totArbeid.LOON_HEFFING = 2000 + (n * 13) % 20000;
  in.bpl.totArbeid.ONDER_12 = n % 2;
  in.bpl.totArbeid.ONDER_16 = n % 2;
  in.bpl.totArbeid.ONDER_27 = n % 3;
  in.bpl.totArbeid.Onder_6 = n % 4 == 0;
  in.par.totalen.ARBEID = (n * 53) % 40000;
  in.par.totalen.SUBARBEID = in.par.totalen.ARBEID;
  in.par.totArbeid.LOON_HEFFING = (n * 7) % 8000;
  in.totPga.ZIEKTENKOSTEN = (n % 9) * 500;
  in.totPga.NORM_GIFTEN = (n % 6) * 400;
  in.totPga.GIFTEN_AANDEELPAR = 50;
  in.bpl.totalen.BUITGAVENAANDEEL_PAR = (n % 5) * 10;
  in.bpl.bezittingen.OUDERSCHAPSVERLOFUREN = n % 200;
  in.bpl.bezittingen.OUDERSCHAPSVERLOFTERUGVAL = 600;
  if (n % 8 == 0) in.winstFiscus.rijen.push_back({in.ID, 1, Currency(5000), "J"});
  return in;
}

void BM_EenKlant(benchmark::State& state) {
  const CalcInputs in = klant(1);
  HoofdBerekening hb;
  CalcResult r;
  for (auto _ : state) {
    hb.clearCarryOver();
    hb.run(in, r);
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EenKlant);

void BM_VijfduizendKlanten(benchmark::State& state) {
  std::vector<CalcInputs> klanten;
  klanten.reserve(5000);
  for (int n = 0; n < 5000; ++n) klanten.push_back(klant(n));
  HoofdBerekening hb;
  CalcResult r;
  for (auto _ : state) {
    for (const CalcInputs& in : klanten) {
      hb.clearCarryOver();
      try {
        hb.run(in, r);
      } catch (const std::exception&) {
      }
      benchmark::DoNotOptimize(r);
    }
  }
  state.SetItemsProcessed(state.iterations() * int64_t(klanten.size()));
  state.counters["per_klant"] = benchmark::Counter(double(state.iterations()) * double(klanten.size()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_VijfduizendKlanten)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

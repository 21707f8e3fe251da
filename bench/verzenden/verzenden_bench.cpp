// The filing results coming back into a large office's client list: 1,000
// results applied to 10,000 clients (goal: under 100 ms), beside the
// baseline of one pass over the rows reading their numbers.
#include <benchmark/benchmark.h>

#include <cstring>

#include "plugin/clients/verzenden/verzenden.h"
#include "plugin/questions/bestanden/getallen.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

constexpr int kKlanten = 10000;
constexpr int kResultaten = 1000;

struct Lijst {
  Lijst() {
    for (int i = 0; i < kKlanten; ++i) {
      KlantRij* rij = lijst.NieuweRij();
      (*rij)[KV_NAAM] = "Onderneming " + QString::number(i);
      (*rij)[KV_FISCAALNR] = FiscaalNrTekst(100000000 + i);
      (*rij)[KV_VOLGNR] = "1";
      (*rij)[KV_AANSLAGTYPE] = "VPB";
      (*rij)[KV_FISCALE_EENHEID] = "Nee";
      (*rij)[KV_STATUS] = "Verstuurd";
      lijst.VoegToeAanGroep(rij);
    }
    // Spread over the list, the last rows included.
    for (int i = 0; i < kResultaten; ++i) {
      TDeposNaarOltraResultaat r{};
      r.Status = 20;
      r.Belastingjaar = 2011;
      ZetShortString(r.FiscaalNummer, QString::number(100000000 + (i * 10 + 9)));
      ZetShortString(r.NaarBD, "1-2-2012 10:00");
      ZetShortString(r.VanBD, "2-2-2012 11:30");
      resultaten.push_back(r);
    }
  }
  TKlantenLijst lijst;
  std::vector<TDeposNaarOltraResultaat> resultaten;
};

Lijst& lijst() {
  static Lijst l;
  return l;
}

void BM_ResultatenToepassen(benchmark::State& state) {
  Lijst& l = lijst();
  for (auto _ : state) {
    const auto uitslagen = BeoordeelResultaten(l.lijst, DeposKanaal(), kResultaten,
                                               [&l](int i, TDeposNaarOltraResultaat& r) {
                                                 std::memcpy(&r, &l.resultaten[std::size_t(i)], sizeof r);
                                                 return true;
                                               });
    PasUitslagenToe(l.lijst, DeposKanaal(), uitslagen);
    benchmark::DoNotOptimize(uitslagen.data());
  }
}
BENCHMARK(BM_ResultatenToepassen)->Unit(benchmark::kMillisecond);

// Baseline: one pass over the rows reading their fiscal and sequence numbers.
void BM_RijenNummersLezen(benchmark::State& state) {
  Lijst& l = lijst();
  for (auto _ : state) {
    long long som = 0;
    for (int i = 0; i < l.lijst.AantalRijen(); ++i) {
      const KlantRij* rij = l.lijst.Rij(i);
      som += rij->FiscaalNr().value_or(0) + rij->VolgNr().value_or(0);
    }
    benchmark::DoNotOptimize(som);
  }
}
BENCHMARK(BM_RijenNummersLezen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

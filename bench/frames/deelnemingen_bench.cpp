// A participations frame of 30 filled columns loaded into its widgets
// offscreen (goal: under 400 ms), and loaded, saved and checked headless
// (goal: under 10 ms); each beside a joining frame of as many columns doing
// the same, in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/frames/framebench.h"
#include "plugin/specifications/frames/fraspecdeeln.h"
#include "bench/qtmain.h"

using namespace zelvo::oltra;
using F = TfraSpecDeeln;

namespace {

constexpr int Kolommen = 30;

QString deelnemingen() {
  F f;
  for (int k = 1; k <= Kolommen; ++k) {
    const auto n = [k](F::Veld v) { return F::Stam(v) + "_" + QString::number(k); };
    f.TypTekst(n(F::Naam), QStringLiteral("Deelneming %1 & Zn BV").arg(k));
    f.TypTekst(n(F::FiNr), "123456782");
    f.TypTekst(n(F::VestPlaats), "Utrecht");
    f.TypTekst(n(F::VestLand), "NLD");
    f.TypPercentage(n(F::PercAand), TDecimaal::VanEenheden(2550, 2));
    for (F::Veld v : {F::NomWaardeAand, F::OpgBedragAand, F::FiscBalansw, F::NettoVoordelen, F::Vord, F::OntvRente,
                      F::Schuld, F::BetRente, F::LiquidatieVerlies, F::WaardeEconVerkDeeln, F::BrutVoordeel})
      f.TypBedrag(n(v), 1000 * k + int(v));
    f.KiesItem(n(F::VoegOntvFE), 0);
    f.KiesDatum(n(F::DatumVoeg), zelvo::DateTime::fromYmd(2011, 3, 1 + k % 28));
    f.KiesItem(n(F::ToepWaardVoorschr), 0);
  }
  return f.SaveToXml();
}

void BM_DeelnemingenInWidgetsLaden(benchmark::State& state) { LaadInWidgets<F>(state, deelnemingen(), Kolommen); }
// Baseline: the joining frame's widgets for as many columns.
void BM_VoegingInWidgetsLaden(benchmark::State& state) {
  LaadInWidgets<TfraVoegDoMa>(state, VoegingTekst(Kolommen), Kolommen);
}

void BM_DeelnemingenLadenOpslaanControleren(benchmark::State& state) {
  const QString tekst = deelnemingen();
  F f;
  for (auto _ : state) {
    f.LoadFromXml(tekst);
    benchmark::DoNotOptimize(f.SaveToXml());
    QString conditie;
    QStringList noten;
    benchmark::DoNotOptimize(f.VoldoetAanGegevenscondities(conditie));
    benchmark::DoNotOptimize(f.NoteerOnwaarschijnlijkheden(noten));
    benchmark::DoNotOptimize(f.NettoVoordelenDeelnCum());
  }
}

// Baseline: the joining frame loaded and saved headless.
void BM_VoegingLadenEnOpslaan(benchmark::State& state) {
  const QString tekst = VoegingTekst(Kolommen);
  TfraVoegDoMa f;
  for (auto _ : state) {
    f.LoadFromXml(tekst);
    benchmark::DoNotOptimize(f.SaveToXml());
  }
}

BENCHMARK(BM_DeelnemingenInWidgetsLaden)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VoegingInWidgetsLaden)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeelnemingenLadenOpslaanControleren)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VoegingLadenEnOpslaan)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return zelvo::bench::MetQtUitvoeren(argc, argv); }

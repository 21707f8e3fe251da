// A joining frame of 40 filled columns loaded into its widgets offscreen
// (goal: under 200 ms and within twice the baseline), beside a widget of as
// many plain edits (and, for comparison, the same text loaded again into a
// frame whose widgets stand); and the same frame loaded and saved headless (goal:
// under 5 ms), beside the same text only cut at its tags the copying way.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

#include "bench/frames/framebench.h"
#include "plugin/questions/bestanden/tekstroutines.h"
#include "plugin/specifications/frames/fravoegdoma.h"
#include "plugin/specifications/frames/widgets/frarepeterendevragen.h"
#include "bench/qtmain.h"

using namespace zelvo::oltra;

namespace {

constexpr int Kolommen = 40;
const char* const Tags[] = {"NaamGevoegDoMa", "WaardSchuldDo", "WaardVordMa", "VrijvalDo",
                            "WaardSchuldMa", "WaardVordDo", "VrijvalMa", "DeelnDo",
                            "WaardDeelnDo", "FiscVermDo", "HerwDeelnMo", "VermogenssprVoeg"};

QString tekstVan(int kolommen) { return VoegingTekst(kolommen); }

void BM_VoegingInWidgetsLaden(benchmark::State& state) {
  LaadInWidgets<TfraVoegDoMa>(state, tekstVan(Kolommen), Kolommen);
}

// The frame of an open return form taking the next return's text: the
// widgets stand, the values change (two texts in turn).
void BM_VoegingOpnieuwLaden(benchmark::State& state) {
  const QString teksten[] = {tekstVan(Kolommen), tekstVan(Kolommen).replace("Dochter", "Zuster")};
  TfraVoegDoMa f;
  TfraRepeterendeVragen w(f);
  w.resize(900, 600);
  w.show();
  int i = 0;
  for (auto _ : state) {
    f.LoadFromXml(teksten[i++ % 2]);
    QApplication::processEvents();
  }
}

// Baseline: a window of as many plain line edits as the frame has controls.
void BM_KaleEdits(benchmark::State& state) {
  for (auto _ : state) {
    QWidget w;
    w.resize(900, 600);
    for (int k = 0; k <= Kolommen; ++k)
      for (int c = 0; c < 13; ++c) {
        auto* e = new QLineEdit(&w);
        e->setGeometry(k * 170 + 2, 100 + c * 50, 76, 21);
        e->setText(QStringLiteral("1.500"));
      }
    w.show();
    QApplication::processEvents();
  }
}

void BM_VoegingLadenEnOpslaan(benchmark::State& state) {
  const QString tekst = tekstVan(Kolommen);
  TfraVoegDoMa f;
  for (auto _ : state) {
    f.LoadFromXml(tekst);
    benchmark::DoNotOptimize(f.SaveToXml());
  }
}

// Baseline: every element of the same text cut off with KnipTotTag.
void BM_TekstKnippen(benchmark::State& state) {
  const QString tekst = tekstVan(Kolommen);
  QStringList tags{"<SKOLOM>", "<SNR>", "</SNR>"};
  for (const char* t : Tags) tags << QStringLiteral("<%1>").arg(t) << QStringLiteral("</%1>").arg(t);
  tags << "</SKOLOM>";
  for (auto _ : state) {
    QString rest = tekst, deel;
    while (!rest.isEmpty())
      for (const QString& t : tags) KnipTotTag(rest, t, deel);
    benchmark::DoNotOptimize(deel);
  }
}

BENCHMARK(BM_VoegingInWidgetsLaden)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VoegingOpnieuwLaden)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KaleEdits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VoegingLadenEnOpslaan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TekstKnippen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return zelvo::bench::MetQtUitvoeren(argc, argv); }

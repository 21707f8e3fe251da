// The printout of a whole company return (goal: under 100 ms): every part
// bundled into the portrait and the landscape document, both saved; beside
// the baseline of writing as many lines of plain text through the builder
// and saving them, from the same run.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "platform/ui/dialogs.h"
#include "platform/ui/scripteddialogs.h"
#include "plugin/clients/aangifte/aangiftemodel.h"
#include "plugin/clients/aangifte/aangiftertf.h"
#include "plugin/questions/model/antwoordcontrol.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/questions/uitvoer/rtfbuilder.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

// A filled return: every amount a user types, full grids.
TAangifteModel& aangifte() {
  static std::unique_ptr<TAangifteModel> m;
  if (m) return *m;
  m = std::make_unique<TAangifteModel>(TAangifteVariant::VPB_1Balans);
  m->InitialiseerVragen();
  m->Klant().Naam = QStringLiteral("Voorbeeld {Holding} BV");
  m->Klant().FiscaalNr = 123456782;
  m->Klant().VolgnrOnderneming = 1;
  int i = 0;
  for (TVraag* v : m->Lijst().BoomVolgorde())
    if (v->AntwoordType() == AT_GETAL && !v->IsBerekendAntwoord() && v->AntwCtrl(0))
      v->AntwCtrl(0)->TypTekst(QString::number(1000 + 37 * ++i));
  for (int r = 1; r <= 20; ++r) {
    const QString n = QString::number(r);
    for (const auto& [grid, cellen] :
         {std::pair{"grdS1D", QStringList{"Machine " + n, "15-03-2011", "2" + n + "00", "J", "2" + n + "00"}},
          std::pair{"grdS1C", QStringList{"Zonnepaneel " + n, "1" + n + "00", "1-1-2011", "", "M" + n, "41,5"}},
          std::pair{"grdS1E", QStringList{"Auto " + n, "10000", "2009", n, "10", "", "2500"}}})
      for (int c = 0; c < cellen.size(); ++c) m->GridCelBewerkt(QString::fromLatin1(grid), c, r, cellen[c]);
  }
  for (int r = 1; r <= 12; ++r)
    for (int c = 1; c < 15; ++c) m->Grid(QStringLiteral("grdAandeelhouders"))->SetCell(c, r, QString::number(r * c));
  return *m;
}

// Every part in the print run's order, into the builder of its orientation.
void allesGebundeld(const TAangifteRtf& rtf, TRtfBuilder& staand, TRtfBuilder& liggend) {
  rtf.VoorbladRtfHulp(staand);
  rtf.AlgemeenRtfHulp(staand);
  rtf.OpgaafRtfHulp(staand, true);
  rtf.AangifteRtfHulp(staand, true);
  rtf.SpecificatiesRtfHulp(liggend);
  rtf.Spec1RtfHulp(liggend);
  rtf.Spec2RtfHulp(staand);
  rtf.Spec3RtfHulp(liggend);
}

qsizetype regelsVanAangifte() {
  TRtfBuilder staand, liggend;
  allesGebundeld(TAangifteRtf(aangifte(), {}), staand, liggend);
  return staand.Lines().size() + liggend.Lines().size();
}

void BM_HeleAangifteGebundeld(benchmark::State& state) {
  TAangifteModel& m = aangifte();
  const TAangifteRtf rtf(m, {"Adviesbureau", "Markt 3", "3511 AA", "Utrecht", "123456"});
  QTemporaryDir map;
  for (auto _ : state) {
    TRtfBuilder staand, liggend;
    allesGebundeld(rtf, staand, liggend);
    benchmark::DoNotOptimize(staand.SaveToFile(map.path() + "/MultiPortrait.rtf"));
    benchmark::DoNotOptimize(liggend.SaveToFile(map.path() + "/MultiLandscape.rtf"));
  }
  state.counters["regels"] = double(regelsVanAangifte());
}

// Baseline: as many lines of plain text through the builder, saved.
void BM_EvenveelRegelsTekst(benchmark::State& state) {
  const qsizetype regels = regelsVanAangifte();
  QTemporaryDir map;
  for (auto _ : state) {
    TRtfBuilder b;
    for (qsizetype i = 0; i < regels; ++i) {
      b.AddText(QStringLiteral("Een regel gewone tekst van ongeveer een vraag lang"));
      b.NewLine();
    }
    benchmark::DoNotOptimize(b.SaveToFile(map.path() + "/Tekst.rtf"));
  }
  state.counters["regels"] = double(regels);
}

BENCHMARK(BM_HeleAangifteGebundeld)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EvenveelRegelsTekst)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ui::ScriptedDialogs dialogs;
  ui::DialogsScope scope(dialogs);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

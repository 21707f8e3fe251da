// Each dedicated form loaded, recomputed and saved headless (goal: under
// 1 ms), and its dialog shown offscreen (goal: under 50 ms), each beside the
// one-row simple form doing the same in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "plugin/specifications/forms/specificatiebtw.h"
#include "plugin/specifications/forms/specificatiefor.h"
#include "plugin/specifications/forms/specificatiemaxverlies.h"
#include "plugin/specifications/forms/specificatiesimpel.h"
#include "plugin/specifications/forms/specificatiestakingsresultaat.h"
#include "plugin/specifications/forms/widgets/frmspecificatiebasis.h"
#include "plugin/specifications/forms/widgets/frmspecificatietemplate.h"
#include "bench/qtmain.h"

using namespace zelvo::oltra;

namespace {

const QString SimpelTekst =
    "<SREGEL><SNR>1</SNR><OMSCHRIJVING>boete</OMSCHRIJVING><BEDRAG>250</BEDRAG></SREGEL><TOTAAL>250</TOTAAL>";

// One row per dedicated form, so that one benchmark body serves them all. `maak` is a plain
// function pointer, so its lambda can't capture anything. `invoer` is a field number of the form
// class that the same row makes and means nothing for another row's form.
struct Soort {
  const char* naam;
  std::unique_ptr<TSpecificatieBasis> (*maak)();
  QString tekst;
  int invoer;  // the field typed into
};

// The benchmarks pick a row by its position: 0 is FOR, 1 BTW, 2 MaxVerlies and 3
// Stakingsresultaat. A row added or removed means changing both DenseRange(0, 3) registrations,
// since an index past the end isn't checked. The lambdas spell out their return type because
// make_unique yields a pointer to the derived form, which would not fit the type of `maak`.
const Soort Soorten[] = {
    {"FOR", []() -> std::unique_ptr<TSpecificatieBasis> { return std::make_unique<TSpecificatieFOR>(nullptr); },
     "<BEGINSTAND>20000</BEGINSTAND><JAARDOTATIE>6000</JAARDOTATIE><EXTRA_TOEVOEGINGEN>1000</EXTRA_TOEVOEGINGEN>"
     "<OMZETTING_LIJFRENTE>0</OMZETTING_LIJFRENTE><VERPLICHTE_AFNAME>0</VERPLICHTE_AFNAME><FOR_WINST>50000</FOR_WINST>",
     TSpecificatieFOR::edtJaardotatie},
    {"BTW", []() -> std::unique_ptr<TSpecificatieBasis> { return std::make_unique<TSpecificatieBTW2>(nullptr); },
     BtwSpecificatieTekst(700, 200, 100), TSpecificatieBTW2::edtOBBoekjaar},
    {"MaxVerlies",
     []() -> std::unique_ptr<TSpecificatieBasis> {
       return std::make_unique<TSpecificatieMaxVerliesBijMedegerechtigdheid>(nullptr);
     },
     "<TOETSSALDO_VORIGE_JAREN>-10000</TOETSSALDO_VORIGE_JAREN><TOETSSALDO_DIT_JAAR>-5000</TOETSSALDO_DIT_JAAR>"
     "<TOETSVERMOGEN_VORIG_JAAR>8000</TOETSVERMOGEN_VORIG_JAAR><STORTINGEN>1000</STORTINGEN>"
     "<ONTTREKKINGEN>2000</ONTTREKKINGEN>",
     TSpecificatieMaxVerliesBijMedegerechtigdheid::edtStortingen},
    {"Stakingsresultaat",
     []() -> std::unique_ptr<TSpecificatieBasis> { return std::make_unique<TSpecificatieStakingsresultaat>(nullptr); },
     "<PosNegBoekwinst>10000</PosNegBoekwinst><GoodwillStakingsres>-2500</GoodwillStakingsres>"
     "<OvStakingsres>0</OvStakingsres><TOTAAL>7500</TOTAAL>",
     TSpecificatieStakingsresultaat::edtOvStakingsres},
};

void BM_EigenFormulierHeadless(benchmark::State& state) {
  const Soort& s = Soorten[state.range(0)];
  state.SetLabel(s.naam);
  // Each iteration makes a new form, so construction and destruction are timed too. With a form
  // kept between iterations, the second 1234 would be typed over the first instead of over the
  // loaded text.
  for (auto _ : state) {
    std::unique_ptr<TSpecificatieBasis> f = s.maak();
    f->SetBtwEindeBoekjaar(0, 1000);
    f->LoadFromXml(s.tekst);
    f->Typ(s.invoer, 1234);
    benchmark::DoNotOptimize(f->SaveToXml());
  }
}

// Baseline: the one-row simple form through the same steps.
void BM_SimpelEenRegelHeadless(benchmark::State& state) {
  for (auto _ : state) {
    TSpecificatieSimpel f(nullptr);
    f.Init2(SimpelTekst, "Boete");
    // Rows count from 1 here, so this changes the amount of the only row from 250 to 1234 before
    // the save.
    f.TypBedrag(1, TSpecificatieSimpel::KolomBedrag, 1234);
    benchmark::DoNotOptimize(f.SaveToXml());
  }
}

void BM_EigenFormulierTonen(benchmark::State& state) {
  const Soort& s = Soorten[state.range(0)];
  state.SetLabel(s.naam);
  for (auto _ : state) {
    std::unique_ptr<TSpecificatieBasis> f = s.maak();
    f->LoadFromXml(s.tekst);
    // The window works on the form by reference. Being declared later, it is destroyed first,
    // while the form still exists.
    TfrmSpecificatieBasis venster(*f);
    venster.show();
    // show() leaves part of the work to queued events; handling them here brings that work inside
    // the measured time.
    QApplication::processEvents();
    benchmark::DoNotOptimize(venster.Edit(0));
  }
}

// Baseline: the one-row simple form's dialog shown.
void BM_SimpelEenRegelTonen(benchmark::State& state) {
  for (auto _ : state) {
    TSpecificatieSimpel f(nullptr);
    f.Init2(SimpelTekst, "Boete");
    TfrmSpecificatieTemplate venster(f);
    venster.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(venster.CelWidget(1, 1));
  }
}

BENCHMARK(BM_SimpelEenRegelHeadless)->Unit(benchmark::kMicrosecond);
// DenseRange runs the benchmark once for each index from 0 to 3, both ends included, and SetLabel
// puts the form's name beside each result.
BENCHMARK(BM_EigenFormulierHeadless)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimpelEenRegelTonen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EigenFormulierTonen)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

// Widgets need a QApplication, which the standard BENCHMARK_MAIN doesn't create, so the run goes
// through the shared Qt helper.
int main(int argc, char** argv) { return zelvo::bench::MetQtUitvoeren(argc, argv); }

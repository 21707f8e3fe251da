// One keystroke in a 100-row car form and a 100-row dwelling form, which
// recomputes every row (goal: under 2 ms and within five times the baseline),
// beside the same keystroke in a simple form of 100 rows.
// The status refresh of 60 simple specifications of 20 rows each, as a return
// does when it loads (goal: under 10 ms), beside the same texts only cut at
// their tags the copying way; and a 200-row form shown offscreen (goal: under
// 100 ms and within twice the baseline), beside a window of as many plain edits.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <functional>

#include "plugin/questions/bestanden/tekstroutines.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/questions/model/vragenlijst.h"
#include "plugin/specifications/forms/specificatieformulieren.h"
#include "plugin/specifications/forms/specificatieprivegebruikauto.h"
#include "plugin/specifications/forms/specificatieprivewoning.h"
#include "plugin/specifications/forms/specificatiesimpel.h"
#include "plugin/specifications/forms/widgets/frmspecificatietemplate.h"
#include "bench/qtmain.h"

using namespace zelvo::oltra;

namespace {

QString tekstVan(int rijen) {
  QString s;
  for (int r = 1; r <= rijen; ++r)
    s += QStringLiteral("<SREGEL><SNR>%1</SNR><OMSCHRIJVING>Kosten van regel %1 &amp; meer</OMSCHRIJVING>"
                        "<BEDRAG>%2</BEDRAG></SREGEL>")
             .arg(r)
             .arg(r * 125);
  return s + "<TOTAAL>0</TOTAAL>";
}

// A list form's text of 100 rows, every cell filled as a user would.
QString lijstTekst(TSpecificatie soort) {
  auto f = TSpecificatieFormulieren().Maak(soort);
  auto& t = dynamic_cast<TSpecificatieTemplate&>(*f);
  t.Init2("", "t");
  for (int r = 1; r <= 100; ++r)
    for (int k = 0; k < int(t.Kolommen().size()); ++k) {
      const TKolom& kol = t.Kolommen()[size_t(k)];
      switch (kol.soort) {
        case TCelSoort::Tekst:
          t.TypTekst(r, k, QStringLiteral("%1 & <meer>").arg(r).left(kol.maxLengte ? kol.maxLengte : 99));
          break;
        case TCelSoort::Bedrag: t.TypBedrag(r, k, r * 125); break;
        case TCelSoort::Decimaal: t.TypDecimaal(r, k, TDecimaal::VanEenheden(1250 + r, 3)); break;
        case TCelSoort::Datum: t.KiesDatum(r, k, zelvo::DateTime::fromYmd(2011, 12, 31)); break;
        case TCelSoort::Vink: t.KlikVink(r, k, r % 2 == 0); break;
      }
    }
  return t.SaveToXml();
}

// Loading and saving one list form's 100 rows headless, as opening and saving
// it does, beside the simple form's 100 rows (goal: each within twice of it).
void BM_LijstformulierLadenOpslaan(benchmark::State& state) {
  const auto soort = TSpecificatie(state.range(0));
  const QString tekst = soort == SPEC_SIMPEL ? tekstVan(100) : lijstTekst(soort);
  for (auto _ : state) {
    auto f = TSpecificatieFormulieren().Maak(soort);
    auto& t = dynamic_cast<TSpecificatieTemplate&>(*f);
    t.Init2(tekst, "t");
    benchmark::DoNotOptimize(t.SaveToXml());
  }
  state.SetLabel(soort == SPEC_SIMPEL ? "baseline: simple form" : "");
}

BENCHMARK(BM_LijstformulierLadenOpslaan)
    ->Arg(SPEC_SIMPEL)
    ->Arg(SPEC_WILLEKEURIGE_AFSCHRIJVING)
    ->Arg(SPEC_SCHADELOOSSTELLING)
    ->Arg(SPEC_PRIVE_NATURA)
    ->Arg(SPEC_VOORZIENING)
    ->Arg(SPEC_ZEESCHEEPVAART)
    ->Arg(SPEC_GRONDOVERDRACHT)
    ->Arg(SPEC_GRONDONTTREKKING)
    ->Arg(SPEC_HERINVESTERINGSRESERVE)
    ->Unit(benchmark::kMicrosecond);

void BM_SimpeleSpecificatiesBijwerken(benchmark::State& state) {
  TVraagLijst lijst;
  TSpecificatieFormulieren formulieren;
  lijst.SetSpecificatieFormulieren(&formulieren);
  TVraag* hoofd = TVraag::CreateHoofdGroep(lijst, "Balans", true);
  int nr = 0;
  TVraag* groep = TVraag::CreateGroep(hoofd, "Activa", nr);
  std::vector<TVraag*> vragen;
  const QString tekst = tekstVan(20);
  for (int i = 0; i < 60; ++i) {
    TVraag* v = TVraag::Create(groep);
    v->SetTypeVraag(NIVO_TOTAAL, AT_GETAL);
    v->SetSpecificatie(SPEC_SIMPEL);
    v->SetSpecificatieAsXmlString(tekst);
    lijst.ZetVraag(10 + i, v);
    vragen.push_back(v);
  }
  for (auto _ : state)
    for (TVraag* v : vragen) lijst.Specificaties()->StatusBijwerken(*v);
  state.counters["rijen"] = 60 * 20;
}

// Baseline: every element of the same texts cut off with KnipTotTag.
void BM_TekstenKnippen(benchmark::State& state) {
  const QString tekst = tekstVan(20).section("<TOTAAL>", 0, 0);
  const QString tags[] = {"<SREGEL>", "<SNR>", "</SNR>", "<OMSCHRIJVING>", "</OMSCHRIJVING>",
                          "<BEDRAG>", "</BEDRAG>", "</SREGEL>"};
  for (auto _ : state)
    for (int i = 0; i < 60; ++i) {
      QString rest = tekst, deel;
      while (!rest.isEmpty())
        for (const QString& t : tags) KnipTotTag(rest, t, deel);
      benchmark::DoNotOptimize(deel);
    }
}

void BM_LangFormulierTonen(benchmark::State& state) {
  const QString tekst = tekstVan(200);
  for (auto _ : state) {
    TSpecificatieSimpel f(nullptr);
    f.Init2(tekst, "Overige kosten");
    TfrmSpecificatieTemplate venster(f);
    venster.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(venster.CelWidget(200, 1));
  }
}

// Baseline: a window of as many plain line edits as the form has cells.
void BM_KaleEdits(benchmark::State& state) {
  for (auto _ : state) {
    QWidget w;
    for (int i = 0; i < 2 * 201; ++i) {
      auto* e = new QLineEdit(&w);
      e->setGeometry(4 + (i % 2) * 434, 4 + (i / 2) * 25, i % 2 ? 76 : 430, 21);
      e->setText(QStringLiteral("x"));
    }
    w.show();
    QApplication::processEvents();
  }
}

// A form of 100 filled rows; each iteration types a new amount into one cell.
template <class F>
void toetsaanslag(benchmark::State& state, int kolom, const std::function<void(F&, int)>& vul) {
  F f(nullptr);
  f.Init2("", "Vraag");
  for (int r = 1; r <= 100; ++r) vul(f, r);
  std::int64_t bedrag = 1;
  for (auto _ : state) {
    f.TypBedrag(50, kolom, ++bedrag);
    benchmark::DoNotOptimize(f.Totaal());
  }
  state.counters["rijen"] = f.AantalRegels();
}

void BM_ToetsAuto(benchmark::State& state) {
  using A = TSpecificatiePrivegebruikAuto;
  toetsaanslag<A>(state, A::Kosten, [](A& f, int r) {
    f.TypTekst(r, A::Kenteken, "AB-12-CD");
    f.TypBedrag(r, A::Catalogusprijs, 30000 + r);
    f.TypBedrag(r, A::Onttrekking, 100);
  });
}

void BM_ToetsWoning(benchmark::State& state) {
  using W = TSpecificatiePrivewoning;
  toetsaanslag<W>(state, W::Woningwaarde, [](W& f, int r) {
    f.TypTekst(r, W::Adres, "Dorpsstraat");
    f.TypBedrag(r, W::Woningwaarde, 200000 + r);
  });
}

// Baseline: the simple form.
void BM_ToetsSimpel(benchmark::State& state) {
  toetsaanslag<TSpecificatieSimpel>(state, TSpecificatieSimpel::KolomBedrag, [](TSpecificatieSimpel& f, int r) {
    f.TypTekst(r, 0, "Kosten");
    f.TypBedrag(r, 1, 125 * r);
  });
}

BENCHMARK(BM_ToetsAuto)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ToetsWoning)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ToetsSimpel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimpeleSpecificatiesBijwerken)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TekstenKnippen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LangFormulierTonen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KaleEdits)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return zelvo::bench::MetQtUitvoeren(argc, argv); }

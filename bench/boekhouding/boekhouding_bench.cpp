// Importing a bookkeeping file of 5,000 records into an open return (goal:
// under 1 s): the file read and checked against the return, every row given
// its destination and every amount written into its question, which
// recalculates what depends on it; beside the baseline of reading the same
// file's lines alone.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "../klein.h"
#include "plugin/clients/aangifte/aangiftemodel.h"
#include "plugin/clients/boekhouding/ledgarobestand.h"
#include "plugin/clients/boekhouding/ledgaroimport.h"
#include "plugin/clients/boekhouding/ledgarovoorbeeld.h"
#include "plugin/questions/model/vraag.h"

using namespace zelvo::oltra;

namespace {

constexpr TAangifteVariant kVariant = TAangifteVariant::VPB_1Balans;

struct Omgeving {
  Omgeving() {
    model.InitialiseerVragen();
    model.Klant().FiscaalNr = 12345684;
    model.Klant().Naam = QStringLiteral("Testbedrijf");
    // Records over the variant's codes, round and round, with amounts that
    // differ from record to record.
    const QStringList codes = LedgaroCodes(model.Lijst());
    QStringList regels{QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), QStringLiteral("<Root>"),
                       QStringLiteral("  <header>"), QStringLiteral("     <jaar>2011</jaar>"),
                       QStringLiteral("     <bedrijf>Testbedrijf</bedrijf>"),
                       QStringLiteral("     <FiscaalNummer>012345684</FiscaalNummer>"), QStringLiteral("  </header>")};
    const int n = zelvo::bench::grootte(5000);
    for (int i = 0; i < n; ++i) {
      regels << QStringLiteral("  <Record>") << "     <Code>" + codes[i % codes.size()] + "</Code>"
             << "     <Bedrag>" + QString::number(1000 + i) + "</Bedrag>"
             << "     <Bedrag_VJ>" + QString::number(2000 + i) + "</Bedrag_VJ>" << QStringLiteral("  </Record>");
    }
    regels << QStringLiteral("</Root>");
    pad = map.filePath(QStringLiteral("boekhouding.xml"));
    QFile f(pad);
    if (f.open(QIODevice::WriteOnly)) f.write((regels.join(QStringLiteral("\r\n")) + "\r\n").toUtf8());
    records = n;
  }
  void wis() {
    for (TVraag* v : model.Lijst().BoomVolgorde()) v->WisAntwoorden(true);
  }

  QTemporaryDir map;
  QString pad;
  int records = 0;
  TAangifteModel model{kVariant};
};

Omgeving& omgeving() {
  static Omgeving o;
  return o;
}

void BM_ImporterenInOpenAangifte(benchmark::State& state) {
  Omgeving& o = omgeving();
  int geschreven = 0;
  for (auto _ : state) {
    state.PauseTiming();
    o.wis();
    state.ResumeTiming();
    TImportLedgaro imp(o.model.Lijst(), o.model.Klant());
    const auto c = imp.Controleer(o.pad, true, false);
    if (!c || !c->Geslaagd()) {
      state.SkipWithError("de controle faalt");
      return;
    }
    geschreven = imp.Importeer();
  }
  state.counters["records"] = o.records;
  state.counters["geschreven"] = geschreven;
}

// Baseline: the file's bytes read, decoded and split into lines.
void BM_AlleenRegelsLezen(benchmark::State& state) {
  Omgeving& o = omgeving();
  for (auto _ : state) {
    QFile f(o.pad);
    if (!f.open(QIODevice::ReadOnly)) {
      state.SkipWithError("niet te lezen");
      return;
    }
    benchmark::DoNotOptimize(RegelsVanTekst(TekstVanImportbestand(f.readAll())));
  }
}

BENCHMARK(BM_ImporterenInOpenAangifte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlleenRegelsLezen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

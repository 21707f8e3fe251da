// Saving and loading a return in a built return form (goals: under 50 ms to
// save, under 200 ms to load), with every question answered, a
// specification of five rows behind every question of the simple kinds (28
// in this variant; the goal asks 50) and full grids; each beside its baseline from the same run:
// writing the same bytes whole, and reading and decoding them into lines.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "bench/klein.h"
#include "platform/core/cp1252.h"
#include "platform/core/filelock.h"
#include "platform/ui/exceptions.h"
#include "plugin/clients/aangifte/aangiftebestand.h"
#include "plugin/clients/aangifte/widgets/aangiftevensters.h"
#include "plugin/clients/aangifte/widgets/frmaangifte2.h"
#include "plugin/questions/model/antwoordcontrol.h"
#include "plugin/questions/model/vraag.h"

using namespace zelvo::oltra;

namespace {

constexpr TAangifteVariant kVariant = TAangifteVariant::VPB_1Balans;

// Every question that takes input gets an answer of its kind: the first of
// these texts it accepts.
void beantwoordAlles(TAangifteModel& m) {
  const QStringList proeven{"Ja", "1200;800;300;1700", "1200;800;300", "1200;800", "1200", "01-03-2011"};
  int specificaties = 0;
  // The grids' descriptions and amounts (their dates and percentages stay
  // empty, so every row computes).
  for (int slot = 0; slot < 580; ++slot) {
    TVraag* v = m.Vraag(slot);
    if (!v || v->IsBerekendAntwoord()) continue;
    if (v->AntwoordType() == AT_TEKST) v->SetMemoAntwoord(0, "Toelichting bij vraag " + QString::number(slot));
    else
      for (const QString& p : proeven) try {
          v->SetAntwAsString(p);
          break;
        } catch (const zelvo::Fout&) {
        }
    if ((v->Specificatie() == SPEC_SIMPEL || v->Specificatie() == SPEC_OPTIONEEL) && specificaties < 50) {
      ++specificaties;
      QString xml;
      for (int r = 1; r <= 5; ++r)
        xml += "<SREGEL><SNR>" + QString::number(r) + "</SNR><OMSCHRIJVING>Post " + QString::number(r) +
               "</OMSCHRIJVING><BEDRAG>" + QString::number(100 * r) + "</BEDRAG></SREGEL>";
      v->SetSpecificatieAsXmlString(xml + "<TOTAAL>1500</TOTAAL>");
    }
  }
  for (const QString& naam : m.GridNamen()) {
    GridModel* g = m.Grid(naam);
    for (int r = g->FixedRows(); r < g->RowCount(); ++r)
      for (int c : {0, 1}) g->SetCell(c, r, c == 0 ? "Bedrijfsmiddel " + QString::number(r) : QString::number(r * 100));
  }
}

struct Opstelling {
  QTemporaryDir map;
  TfrmAangifte2* form = nullptr;
  QByteArray inhoud;

  Opstelling() {
    InstalleerAangifteVensters();
    AangifteOpdracht opdracht;
    opdracht.variant = QString::fromLatin1(VariantInstelling(kVariant).klasse);
    opdracht.klant.Naam = QStringLiteral("Voorbeeld BV");
    opdracht.klant.Aanslagtype = atVPB;
    opdracht.klant.FiscaalNr = 123456782;
    opdracht.klant.VolgnrOnderneming = 1;
    opdracht.aangifteBestandsnaam = map.filePath("F123456782V01J11AangifteEnOpgaaf.XML");
    form = BereidAangifteVoor(opdracht);
    form->LaadKlantGegevens();
    beantwoordAlles(form->Model());
    form->OpslaanKlantgegevens(true);
    QFile f(opdracht.aangifteBestandsnaam);
    f.open(QIODevice::ReadOnly);
    inhoud = f.readAll();
  }
  QString bestand() const { return form->Model().AangifteBestandsnaam; }
};

Opstelling& opstelling() {
  static Opstelling o;
  return o;
}

void BM_Opslaan(benchmark::State& state) {
  Opstelling& o = opstelling();
  for (auto _ : state) benchmark::DoNotOptimize(o.form->OpslaanKlantgegevens(true));
  state.counters["bytes"] = double(o.inhoud.size());
}

// Baseline: the same bytes written whole, nothing else.
void BM_AlleenSchrijven(benchmark::State& state) {
  Opstelling& o = opstelling();
  const QString doel = o.map.filePath("kopie.XML");
  for (auto _ : state) benchmark::DoNotOptimize(zelvo::writeWholeFile(doel, o.inhoud));
}

void BM_Laden(benchmark::State& state) {
  Opstelling& o = opstelling();
  for (auto _ : state) benchmark::DoNotOptimize(o.form->LaadKlantGegevens());
}

// Baseline: the file read, decoded and split into its lines.
void BM_AlleenLezenEnDecoderen(benchmark::State& state) {
  Opstelling& o = opstelling();
  for (auto _ : state) {
    QFile f(o.bestand());
    f.open(QIODevice::ReadOnly);
    const QStringList regels = zelvo::cp1252::decode(f.readAll()).split(QLatin1String("\r\n"));
    benchmark::DoNotOptimize(regels.size());
  }
}

BENCHMARK(BM_Opslaan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlleenSchrijven)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Laden)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlleenLezenEnDecoderen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  AangifteVarianten::instance().Wis();
  return 0;
}

// A 13-page form with 500 text fields, every field given a value: the filler
// writes the FDF and the filled PDF in process (goal: under 200 ms, at least 5x
// faster than the baseline), against `pdftk form.pdf fill_form x.fdf output
// y.pdf` of the same FDF in the same run. The ratio is printed at the end.
#include <benchmark/benchmark.h>

#include "bench/klein.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

#include "mainprogram/pdfforms/formulierbestanden.h"
#include "mainprogram/pdfforms/formulierpdf.h"
#include "mainprogram/pdfforms/formuliervuller.h"
#include "platform/core/cp1252.h"

using namespace zelvo::pdfforms;

namespace {

// Builds one form in a temporary folder, times two ways of filling it and compares their mean
// times. Form writes the blank PDF, the description the filler reads and a finished FDF, and both
// benchmarks share that one object. The in-process benchmark sets every value anew in each
// iteration, while the pdftk one reuses the stored FDF and starts a process each time. Each leaves
// its mean in a global that main reads after the runs.
constexpr int Pages = 13;
constexpr int Fields = 500;

struct Form {
  QTemporaryDir dir;
  QString description, pdf, fdf;
  Form() {
    QList<PdfVeldOpmaak> layout;
    QStringList lines{"Formulierbeschrijver,1.1", "ColCount=13", "Bench,13,C:\\Pdf\\Bench.pdf,.\\Pdf\\Bench.fdf,0"};
    for (int p = 1; p <= Pages; ++p) {
      lines << QStringLiteral("Pagina%1").arg(p);
      for (int i = 0; i < Fields; ++i) {
        // Integer division spreads the fields over the pages in rising order: 38 * 13 / 500 is 0,
        // so field 38 is on page 1, field 39 opens page 2 and field 499 gives 12, page 13.
        if (i * Pages / Fields + 1 != p) continue;
        const QString name = QStringLiteral("veld%1").arg(i);
        layout.append({p, name, QStringLiteral("Vraag %1").arg(i)});
        // The PDF name counts from 0 and the number near the end from 1, as fill() does: veld0 is
        // written with Veld,1 and looked up as Veld1.
        lines << QStringLiteral("#,%1,\"Vraag %2\",Veld,%3,T").arg(name).arg(i).arg(i + 1);
      }
    }
    pdf = dir.filePath("Bench.pdf");
    MaakFormulierPdf(pdf, "Bench", Pages, layout);
    description = dir.filePath("Bench.txt");
    QFile f(description);
    f.open(QIODevice::WriteOnly);
    for (const QString& l : lines) f.write(zelvo::cp1252::encode(l) + "\r\n");
    // Closed before fill() passes the path on, as buffered lines might not be in the file yet.
    f.close();
    TFormulierVuller filler;
    fill(filler);
    fdf = dir.filePath("Bench.fdf");
    QFile out(fdf);
    out.open(QIODevice::WriteOnly);
    out.write(filler.FdfTekst());
  }
  void fill(TFormulierVuller& filler) const {
    filler.SetBeschrijving(description);
    for (int i = 0; i < Fields; ++i)
      filler.SetWaarde(filler.ZoekVeld(QStringLiteral("Veld%1").arg(i + 1)),
                       QString::fromUtf8("Jansen € %1,50").arg(i * 37));
  }
};

Form& form() {
  static Form f;
  return f;
}

// Each stays 0 when its benchmark is filtered out or skipped, and main then prints no ratio.
double inProcessMs = 0, pdftkMs = 0;

void BM_FillInProcess(benchmark::State& state) {
  Form& f = form();
  double total = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    TFormulierVuller filler;
    f.fill(filler);
    filler.SchrijfFdf();
    total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    // Runs after the clock is read, so the printed mean leaves it out, while the benchmark's own
    // figure includes it.
    RuimFormulierMapOp();
  }
  inProcessMs = total / double(state.iterations());
}

void BM_PdftkFillForm(benchmark::State& state) {
  Form& f = form();
  if (QStandardPaths::findExecutable("pdftk").isEmpty()) {
    state.SkipWithError("pdftk is not installed");
    return;
  }
  const QString out = f.dir.filePath("pdftk-out.pdf");
  double total = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    // Starting the process counts as part of pdftk's time.
    QProcess p;
    p.start("pdftk", {f.pdf, "fill_form", f.fdf, "output", out});
    p.waitForFinished(120000);
    total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (p.exitCode() != 0) state.SkipWithError("pdftk failed");
  }
  pdftkMs = total / double(state.iterations());
}

BENCHMARK(BM_FillInProcess)->Unit(benchmark::kMillisecond)->MinTime(zelvo::bench::klein() ? 0.001 : 2.0);
BENCHMARK(BM_PdftkFillForm)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (inProcessMs > 0 && pdftkMs > 0)
    std::printf("in process %.1f ms, pdftk fill_form %.1f ms: %.1fx faster (goal: 5x, under 200 ms)\n", inProcessMs,
                pdftkMs, pdftkMs / inProcessMs);
  return 0;
}

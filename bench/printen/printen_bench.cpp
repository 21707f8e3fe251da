// The preview of a 40-page return document up to its first page (goal: under
// 1 s): read the RTF, lay it out for the printer's pages and render the
// preview; beside the baseline of laying out the same text, as plain text,
// in a QTextDocument of the same page size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTextDocument>

#include "platform/core/cp1252.h"
#include "plugin/clients/printen/rtflezer.h"
#include "plugin/clients/printen/widgets/frmprintrtf.h"
#include "plugin/questions/uitvoer/rtfbuilder.h"
#include "bench/qtmain.h"

using namespace zelvo::oltra;

namespace {

struct Document {
  Document() {
    TRtfBuilder b;
    b.PaginaMarges(720, 720, 1080, 720);
    for (int pagina = 1; pagina <= 40; ++pagina) {
      b.Font(TFontID::ARIAL12);
      b.BoldOn();
      b.AddText("Aangifte vennootschapsbelasting 2011 - blad " + QString::number(pagina));
      b.BoldOff();
      b.NewLine();
      for (int r = 1; r <= 50; ++r) {
        b.Font(TFontID::ARIAL9);
        b.TabStops({400, 6000});
        b.AddText(QString::number(r));
        b.Tab();
        b.AddUserText("Omschrijving van de vraag nummer " + QString::number(r));
        b.Tab();
        b.Font(TFontID::COURIER9);
        b.AddCurrencyEx(r * 12345, 12, r % 10 == 0, true);
        b.NewLine();
      }
      if (pagina < 40) b.NewPage();
    }
    bestand = dir.path() + "/veertig.rtf";
    b.SaveToFile(bestand);
    tekst = LeesRtfBestand(bestand).document->toPlainText();
  }
  QTemporaryDir dir;
  QString bestand;
  QString tekst;
};

Document& document() {
  static Document d;
  return d;
}

void BM_VoorbeeldTotEersteBlad(benchmark::State& state) {
  Document& d = document();
  int paginas = 0;
  for (auto _ : state) {
    TfrmPrintRtf form;
    form.FileName = d.bestand;
    form.DrawPreview();
    paginas = form.PageCount();
  }
  state.counters["paginas"] = paginas;
}

void BM_GewoneTekstOpmaken(benchmark::State& state) {
  Document& d = document();
  int paginas = 0;
  for (auto _ : state) {
    QTextDocument doc;
    doc.setPlainText(d.tekst);
    doc.setPageSize(QSizeF(700, 1000));
    paginas = doc.pageCount();
  }
  state.counters["paginas"] = paginas;
}

}  // namespace

BENCHMARK(BM_VoorbeeldTotEersteBlad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GewoneTekstOpmaken)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return zelvo::bench::MetQtUitvoeren(argc, argv); }

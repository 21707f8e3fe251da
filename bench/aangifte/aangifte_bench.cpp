// Opening a client in a return form whose variant is already built, without
// a return file (goal: under 100 ms): the form emptied of the previous
// client, given the next one and its rows shown again; beside the baseline
// of clearing the same question list's answers alone.
// One keystroke in the cell editor of a small-scale investment grid of 99
// rows (goal: under 5 ms): stored in the model, the deduction recomputed
// through the KIA, slot 71 and the sum in slot 77, the grid and its totals
// shown again; beside the same keystroke in an editor with the same mask
// whose text is only stored in the cell.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "bench/klein.h"
#include "plugin/clients/aangifte/aangiftemaskers.h"
#include "plugin/clients/aangifte/widgets/aangiftegrid.h"
#include "plugin/clients/aangifte/widgets/aangiftevensters.h"
#include "plugin/clients/aangifte/widgets/frmaangifte2.h"
#include "plugin/questions/model/antwoordcontrol.h"
#include "plugin/questions/model/vraag.h"
#include "bench/qtmain.h"

using namespace zelvo::oltra;

namespace {

struct StillePiep : IPiep {
  void Piep() override {}
};

constexpr TAangifteVariant kVariant = TAangifteVariant::VPB_1Balans;

// The previous client's answer, so that there is something to clear.
void beantwoord(TAangifteModel& m) {
  for (TVraag* v : m.Lijst().BoomVolgorde())
    if (v->AntwoordType() == AT_GETAL && !v->IsBerekendAntwoord() && v->AntwCtrl(0)) {
      v->AntwCtrl(0)->TypTekst("1500");
      return;
    }
}

void BM_KlantOpenen(benchmark::State& state) {
  InstalleerAangifteVensters();
  AangifteOpdracht opdracht;
  opdracht.variant = QString::fromLatin1(VariantInstelling(kVariant).klasse);
  opdracht.klant.Naam = QStringLiteral("Voorbeeld BV");
  opdracht.klant.FiscaalNr = 123456782;
  opdracht.klant.VolgnrOnderneming = 1;
  TfrmAangifte2* form = BereidAangifteVoor(opdracht);  // made and built once
  form->show();
  QApplication::processEvents();
  for (auto _ : state) {
    state.PauseTiming();
    beantwoord(form->Model());
    state.ResumeTiming();
    benchmark::DoNotOptimize(BereidAangifteVoor(opdracht));
    QApplication::processEvents();
  }
  state.counters["knopen"] = double(form->Model().Index().size());
  AangifteVarianten::instance().Wis();
}

// Baseline: the same variant's answers cleared, nothing else.
void BM_AlleenAntwoordenWissen(benchmark::State& state) {
  TAangifteModel m(kVariant);
  m.InitialiseerVragen();
  const auto vragen = m.Lijst().BoomVolgorde();
  for (auto _ : state) {
    state.PauseTiming();
    beantwoord(m);
    state.ResumeTiming();
    for (TVraag* v : vragen) v->WisAntwoorden(true);
  }
}

constexpr int kRijen = 99;
constexpr int kBewerkteRij = 50;  // a data row in the middle
constexpr int kBedragKolom = 2;

// 98 investments, so that the grid has grown to its 99 data rows.
void vulInvesteringen(TAangifteModel& m, int rijen) {
  const char* rij[] = {"Machine", "01-03-2011", "1000", "J", "1000"};
  for (int r = 1; r < rijen; ++r)
    for (int c = 0; c < 5; ++c) m.GridCelBewerkt(QStringLiteral("grdS1D"), c, r, QString::fromLatin1(rij[c]));
}

// The i-th keystroke: a digit typed at the end, the next one taken back, so
// that every keystroke changes the text.
void toets(QWidget* editor, int i) {
  const bool terug = i % 2 == 1;
  const int key = terug ? Qt::Key_Backspace : Qt::Key_5;
  const QString tekst = terug ? QString() : QStringLiteral("5");
  QKeyEvent in(QEvent::KeyPress, key, Qt::NoModifier, tekst);
  QKeyEvent uit(QEvent::KeyRelease, key, Qt::NoModifier, tekst);
  QCoreApplication::sendEvent(editor, &in);
  QCoreApplication::sendEvent(editor, &uit);
}

void BM_ToetsInGridMetHerberekening(benchmark::State& state) {
  StillePiep piep;
  TfrmAangifte2 form(kVariant, &piep);
  form.InitialiseerVragen();
  form.Leegmaken();
  TAangifteModel& m = form.Model();
  vulInvesteringen(m, zelvo::bench::klein() ? 10 : kRijen);
  form.ToonModel();
  form.SelecteerIndex(m.InvesteringsaftrekKnoop());
  form.show();
  QApplication::processEvents();
  auto* grid = form.findChild<TAangifteGrid*>(QStringLiteral("grdS1D"));
  const int rij = std::min(kBewerkteRij, grid->rowCount() - 2);
  grid->setCurrentCell(rij, kBedragKolom);
  grid->edit(grid->currentIndex());
  QLineEdit* editor = grid->Editor();
  if (!editor) {
    state.SkipWithError("no cell editor");
    return;
  }
  editor->deselect();
  editor->setCursorPosition(4);
  int i = 0;
  // Each keystroke with the painting it causes.
  for (auto _ : state) {
    toets(editor, i++);
    QApplication::processEvents();
  }
  state.counters["rijen"] = double(grid->rowCount());
  state.counters["slot77"] = double(m.Vraag(77)->GetAntwoord(0).toLongLong());
  if (m.Vraag(71)->GetAntwoord(0).toLongLong() == 0) state.SkipWithError("no deduction in slot 71");
}

// Baseline: the same keystroke in an editor with the same mask, its text only
// stored in a grid of as many rows.
void BM_ToetsAlleenOpgeslagen(benchmark::State& state) {
  const QString masker = GridIndelingVan(QStringLiteral("grdS1D"))->kolommen[kBedragKolom].masker;
  GridModel grid(7, kRijen + 1, 0, 1);
  QLineEdit editor;
  editor.setInputMask(QtInvoerMasker(masker));
  editor.setText(QStringLiteral("1000"));
  editor.setCursorPosition(4);
  QObject::connect(&editor, &QLineEdit::textEdited, [&](const QString& t) {
    grid.SetCell(kBedragKolom, kBewerkteRij + 1, CelTekstVanMasker(masker, t));
  });
  editor.show();
  QApplication::processEvents();
  int i = 0;
  for (auto _ : state) {
    toets(&editor, i++);
    QApplication::processEvents();
  }
  benchmark::DoNotOptimize(grid.Cell(kBedragKolom, kBewerkteRij + 1));
}

BENCHMARK(BM_ToetsInGridMetHerberekening)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToetsAlleenOpgeslagen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KlantOpenen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlleenAntwoordenWissen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return zelvo::bench::MetQtUitvoeren(argc, argv); }

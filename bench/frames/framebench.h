#pragma once
// What the frame benchmarks share: the stored text of a joining frame of n
// filled columns, and a frame model loaded with a text in its widget
// offscreen, once per iteration.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>

#include "plugin/specifications/frames/fravoegdoma.h"
#include "plugin/specifications/frames/widgets/frarepeterendevragen.h"

inline QString VoegingTekst(int kolommen) {
  zelvo::oltra::TfraVoegDoMa f;
  for (int k = 1; k <= kolommen; ++k) {
    const QString n = "_" + QString::number(k);
    f.TypTekst("edtNaamGevoegDoMa" + n, QStringLiteral("Dochter %1 & Zn BV").arg(k));
    f.TypBedrag("edtWaardSchuldDo" + n, 1500 * k);
    f.TypBedrag("edtWaardVordMa" + n, 1000 * k);
    f.TypBedrag("edtWaardSchuldMa" + n, 700 * k);
    f.TypBedrag("edtWaardVordDo" + n, 900 * k);
    f.TypBedrag("edtDeelnDo" + n, 12000 * k);
    f.TypBedrag("edtWaardDeelnDo" + n, 10000 * k);
    f.TypBedrag("edtFiscVermDo" + n, 9000 * k);
  }
  return f.SaveToXml();
}

template <class Model>
void LaadInWidgets(benchmark::State& state, const QString& tekst, int kolommen) {
  for (auto _ : state) {
    Model f;
    zelvo::oltra::TfraRepeterendeVragen w(f);
    w.resize(900, 600);
    w.show();
    f.LoadFromXml(tekst);
    QApplication::processEvents();
    benchmark::DoNotOptimize(w.KolomPanel(kolommen));
  }
  state.counters["kolommen"] = kolommen;
}

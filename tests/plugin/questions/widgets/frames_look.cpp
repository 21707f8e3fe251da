// Shows the repeated-answer frames over a stand-in return form, to look at
// them on a desktop: frames_look [voeging|ontbinding|deelnemingen|ontvoeging] [--voorbeeld]
// [--bild FILE] (both frames in tabs without a name; --voorbeeld fills two
// columns; --bild saves a picture of the window and ends). The window's title
// says when the return is marked changed; closing it prints each frame's
// stored text.
#include <QApplication>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>

#include "fakes.h"
#include "plugin/specifications/frames/frabeeindontbvereffdo.h"
#include "plugin/specifications/frames/fraontvdoma.h"
#include "plugin/specifications/frames/fraspecdeeln.h"
#include "plugin/specifications/frames/fravoegdoma.h"
#include "plugin/specifications/frames/widgets/frarepeterendevragen.h"

using namespace zelvo::oltra;

namespace {

// Tells the window when the return is marked changed.
class KijkHost : public FakeAangifteHost {
public:
  // Not owned, and null until main has made the window. Changes reported before that are passed to
  // the base class without touching a title.
  QWidget* venster = nullptr;
  void SetGewijzigd(bool changed) override {
    FakeAangifteHost::SetGewijzigd(changed);
    if (venster) venster->setWindowTitle(changed ? "Voegingen en ontbindingen (gewijzigd)" : "Voegingen en ontbindingen");
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  // The first argument is a frame name unless it starts with two dashes. With just --voorbeeld the
  // choice stays empty and all four frames are shown.
  const QString keuze = args.size() > 1 && !args[1].startsWith("--") ? args[1] : QString();
  // Declared before the frames because they are given a pointer to it; it is thus destroyed after
  // them.
  KijkHost host;
  TfraVoegDoMa voeging;
  TfraBeeindOntbVereffDo ontbinding;
  voeging.SetHost(&host);
  ontbinding.SetHost(&host);
  TfraSpecDeeln deelnemingen;
  TfraOntvDoMa ontvoeging;
  deelnemingen.SetHost(&host);
  ontvoeging.SetHost(&host);
  // The example answers go in before the window and the frame widgets exist, so the widgets are
  // built over frames that are already filled.
  if (args.contains("--voorbeeld")) {
    voeging.TypTekst("edtNaamGevoegDoMa_1", "Bouw BV");
    voeging.TypBedrag("edtWaardSchuldDo_1", 15000);
    voeging.TypBedrag("edtWaardVordMa_1", 10000);
    voeging.TypBedrag("edtDeelnDo_1", 120000);
    voeging.TypBedrag("edtWaardDeelnDo_1", 100000);
    voeging.TypBedrag("edtFiscVermDo_1", 90000);
    // The suffix is the column number: _1 and _2 give two filled columns side by side in this
    // frame.
    voeging.TypTekst("edtNaamGevoegDoMa_2", "Beheer BV");
    voeging.TypBedrag("edtDeelnDo_2", 5000);
    ontbinding.TypTekst("edtNaamOntbDoMa_1", "Oud BV");
    ontbinding.KiesDatum("dtpDatumVereffOntbDoMa_1", zelvo::DateTime::fromYmd(2011, 6, 30));
    ontbinding.TypBedrag("edtOnbSchuldVereffDoMa_1", 2500);
    deelnemingen.TypTekst("edtNaamDeeln_1", "Handel BV");
    deelnemingen.TypTekst("edtVestPlaatsDeeln_1", "Antwerpen");
    deelnemingen.TypTekst("edtVestLandDeeln_1", "BEL");
    deelnemingen.TypBedrag("edtNettoVoordelenDeeln_1", 4000);
    ontvoeging.TypTekst("edtNaamOntvDoMa_1", "Vertrek BV");
    ontvoeging.KiesItem("rgpToepArt15ai_1", 0);
    ontvoeging.KiesItem("rgpArt15aiBezitOvern_1", 0);
    ontvoeging.TypBedrag("edtVermBestOntv_1", 1000);
    ontvoeging.TypBedrag("edtBoekwaardeVermBestOntv_1", 300);
  }
  // The tab widget becomes the owner of the frame widgets added below. It stands after the four
  // frames they refer to, so it is destroyed first and no widget outlives its frame.
  QTabWidget tabs;
  host.venster = &tabs;
  // Plain pointers for switching between the frames; deleting them is left to the tabs.
  std::vector<TfraRepeterendeVragen*> frames;
  if (keuze.isEmpty() || keuze == "voeging") {
    frames.push_back(new TfraRepeterendeVragen(voeging));
    tabs.addTab(frames.back(), "Voegingen");
  }
  if (keuze.isEmpty() || keuze == "ontbinding") {
    frames.push_back(new TfraRepeterendeVragen(ontbinding));
    tabs.addTab(frames.back(), QStringLiteral("Beëindiging van een fiscale eenheid"));
  }
  if (keuze.isEmpty() || keuze == "deelnemingen") {
    frames.push_back(new TfraRepeterendeVragen(deelnemingen));
    tabs.addTab(frames.back(), "Deelnemingen");
  }
  if (keuze.isEmpty() || keuze == "ontvoeging") {
    frames.push_back(new TfraRepeterendeVragen(ontvoeging));
    tabs.addTab(frames.back(), "Ontvoegingen");
  }
  // No frame was added, so the name matched none of the four. The program ends with code 2 before
  // any window is shown.
  if (frames.empty()) {
    fprintf(stderr, "Onbekend frame %s (voeging, ontbinding, deelnemingen of ontvoeging)\n", qPrintable(keuze));
    return 2;
  }
  // As the return form does: the captions follow the answers only while
  // their frame is shown.
  auto volg = [&](int index) {
    // Passes over all frames on each change, so that one frame follows its answers and the others
    // stop doing so.
    for (int i = 0; i < int(frames.size()); ++i) frames[size_t(i)]->SetScrollSync(i == index);
  };
  QObject::connect(&tabs, &QTabWidget::currentChanged, volg);
  // Adding the first tab already made it current, before the signal was connected, so the first
  // frame has to be switched on by hand.
  volg(0);
  tabs.setWindowTitle("Voegingen en ontbindingen");
  tabs.resize(900, 600);
  tabs.show();
  const int bild = int(args.indexOf("--bild"));
  // indexOf gives -1 when the option is absent and 0 is the program name, so a real option lies
  // above 0. Without a file name behind it the option is ignored.
  if (bild > 0 && bild + 1 < args.size()) {
    const QString bestand = args[bild + 1];
    // Waits 300 ms in the running event loop so the window can be laid out and painted before the
    // picture. The file name is captured by value because this block has ended by the time the
    // timer fires.
    QTimer::singleShot(300, &tabs, [&tabs, bestand] {
      tabs.grab().save(bestand);
      QApplication::quit();
    });
  }
  const int uit = app.exec();
  // Printed after the event loop has ended, by closing the window or by the picture timer, so the
  // texts hold the final answers.
  printf("VoegDoMa: %s\nTotVermogenssprVoeg: %lld\nBeeindOntbVereffDo: %s\n", qPrintable(voeging.SaveToXml()),
         static_cast<long long>(voeging.TotVermogenssprVoeg()), qPrintable(ontbinding.SaveToXml()));
  printf("SpecDeeln: %s\nNettoVoordelenDeelnCum: %lld\nLiquidatieverliesCum: %lld\nOntvDoMa: %s\n",
         qPrintable(deelnemingen.SaveToXml()), static_cast<long long>(deelnemingen.NettoVoordelenDeelnCum()),
         static_cast<long long>(deelnemingen.LiquidatieverliesCum()), qPrintable(ontvoeging.SaveToXml()));
  return uit;
}

// The main window's print, letter, invoice and list commands, the electronic
// filing and the partner optimisation: registered by handler name, run on the
// current client through the print commands and the filing chains, with the
// window's own part (the current person, the pages, the call's bounds) and
// the print selection's host.
#include <QCoreApplication>
#include <QPointer>
#include <QTabWidget>

#include "mainprogram/engine/controles/verzendketens.h"
#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/shell/hoofdvenster/hoofdvenster.h"
#include "mainprogram/shell/modules/modulelader.h"
#include "mainprogram/shell/printen/printopdrachten.h"
#include "mainprogram/shell/dialogen/printselectie.h"
#include "mainprogram/shell/modules/verzendaanroep.h"

namespace zelvo::shell {

namespace {
// Indexes into the page table with which bouwPaginas fills the tab widget. Moving a page in that
// table means changing these values too.
constexpr int PaginaBelastingplichtige = 0;
constexpr int PaginaPartner = 1;
constexpr int PaginaHoofdmenu = 5;
}  // namespace

// One object plays three parts: the window for the print commands, the window for the filing
// chains and the host of the print selection. It keeps a plain reference to the main window, so it
// must not be used after that window is gone.
struct TFrm_Hoofd::PrintKoppeling : PrintVenster, VerzendVenster, PrintSelectieHost {
  using PaginaWissel = TFrm_Hoofd::PaginaWissel;
  explicit PrintKoppeling(TFrm_Hoofd& h) : hoofd(h) {}

  // Runs a print command on the current client; without a data module or a
  // module loader there is none.
  void opdracht(const std::function<void(PrintOpdrachten&)>& doe) {
    TDataModule1* dm = hoofd.dataModule();
    ModuleLader* lader = hoofd.moduleLader();
    if (!dm || !lader) return;
    // Lives for this one command only, so an action must not keep the reference it receives.
    PrintOpdrachten opdrachten(*dm, *lader, *this);
    doe(opdrachten);
  }

  enum class Verzending { Definitief, Voorlopig, Optimalisatie };
  void verzend(Verzending soort) {
    TDataModule1* dm = hoofd.dataModule();
    ModuleLader* lader = hoofd.moduleLader();
    if (!dm || !lader) return;
    // The call's bounds are passed as a function, so Aanroep is asked for them when a call needs
    // them. The person below is different: it is read once, before the chain starts, and stays the
    // same for the whole chain.
    LaderVerzendAanroep aanroep(*lader, dm->Alles(), [this] { return Aanroep(); });
    const int persoon = hoofd.Bel_Aangever();
    switch (soort) {
      case Verzending::Definitief: AangifteViaDepos(*dm, persoon, *this, aanroep); break;
      case Verzending::Voorlopig: VoorlopigeAanslagViaDepos(*dm, persoon, *this, aanroep); break;
      case Verzending::Optimalisatie: PartnerOptimalisatie(*dm, persoon, aanroep); break;
    }
  }

  // The page made current as the commands do it: set directly (the page
  // being left is not asked), then the new page's preparation, then the
  // pending window messages.
  void toonPagina(int pagina) {
    if (!hoofd.PageControl1) return;
    hoofd.kiesPagina(pagina, PaginaWissel::Direct);
    hoofd.PageControl1Change();
    // Pending events are delivered here, so other handlers can run before this method returns to
    // the command that called it.
    QCoreApplication::processEvents();
  }

  // ---- PrintVenster, VerzendVenster ----
  int HuidigePersoon() const override { return hoofd.Bel_Aangever(); }
  ModuleAanroep Aanroep() override { return hoofd.moduleAanroep(hoofd.Bel_Aangever()); }
  void ToonHoofdmenu() override { toonPagina(PaginaHoofdmenu); }
  void ToonPartner() override { toonPagina(PaginaPartner); }
  bool ToonBelastingplichtigeEnMagVerlaten() override {
    // The page is switched first because PageControl1Changing is asked about the page that is
    // current at that moment.
    toonPagina(PaginaBelastingplichtige);
    return hoofd.PageControl1Changing();
  }

  // ---- PrintSelectieHost ----
  int CurrentPerson() const override { return hoofd.Bel_Aangever(); }
  void SelectPerson(int person) override {
    if (person == 2) hoofd.KiesPartner();
    else hoofd.KiesBelastingplichtige();
  }
  bool RunReport(const QString& command, int print) override {
    // Stays false when opdracht returns early for want of a data module or loader, so the print
    // selection then sees the report as not sent.
    bool verzonden = false;
    opdracht([&](PrintOpdrachten& o) { verzonden = o.Rapport(command, print); });
    return verzonden;
  }

  TFrm_Hoofd& hoofd;
  QPointer<TFrm_Printselectie> selectie;
};

// Made at first use and kept in print_ from then on, so the address given to the print selection
// as its host stays the same.
TFrm_Hoofd::PrintKoppeling& TFrm_Hoofd::printKoppeling() {
  if (!print_) print_ = std::make_shared<PrintKoppeling>(*this);
  return *print_;
}

TFrm_Printselectie* TFrm_Hoofd::Frm_Printselectie() {
  PrintKoppeling& k = printKoppeling();
  // The QPointer turns null by itself when the dialog is destroyed, for instance by its parent.
  // The next request then makes a new dialog and sets its host again; otherwise the existing one
  // is reused.
  if (!k.selectie) {
    k.selectie = new TFrm_Printselectie(this);
    k.selectie->setHost(&k);
  }
  return k.selectie;
}

void TFrm_Hoofd::registreerPrintCommandos() {
  CommandoRegister& c = commandos_;
  // Wraps an action into a command without running it. printKoppeling is called when the command
  // runs, so registering creates no coupling object, and the data module is looked up afresh each
  // time.
  auto opdracht = [this](std::function<void(PrintOpdrachten&)> doe) {
    return [this, doe] { printKoppeling().opdracht(doe); };
  };
  // The menu items that run a report, invoice, letter or list by its caption.
  enum class Soort { Rapport, Rekening, Brief, Lijst };
  // The name is more than a caption: it is the text handed to the print commands to say what to
  // print, so a changed spelling asks for something else.
  struct Item {
    const char* handler;
    Soort soort;
    const char* naam;
  };
  static const Item items[] = {
      {"Aanbiedingsbrief3Click", Soort::Rapport, "Aanbiedingsbrief"},
      {"Machtiging1Click", Soort::Rapport, "Machtiging"},
      {"Doorzendbrief1Click", Soort::Rapport, "Doorzendbrief"},
      {"Klantrapportage2Click", Soort::Rapport, "Fiscaal rapport"},
      {"Specificaties3Click", Soort::Rapport, "Specificaties"},
      {"Dossierconsultant1Click", Soort::Rapport, "Consulenten rapport"},
      {"Standaardrekening1Click", Soort::Rekening, "Standaard rekening"},
      {"StandaardrekAcceptgiro1Click", Soort::Rekening, "Standaard rek. + Acceptgiro"},
      {"Vrijerekening2Click", Soort::Rekening, "Vrije rekening"},
      {"Bezwaarschrift1Click", Soort::Brief, "Bezwaarschrift"},
      {"Losverzoekuitstelindieningbiljet2Click", Soort::Brief, "Los verzoek uitstel indiening aangifte"},
      {"Verzoekinlichtigenivmaanslag3Click", Soort::Brief, "Verzoek inlichtigen i.v.m. aanslag"},
      {"Aanmaningtotbetaling3Click", Soort::Brief, "Aanmaning tot betaling"},
      {"Doorstuurbrief3Click", Soort::Brief, "Doorstuurbrief"},
      {"Uitdraaiadreslabels1Click", Soort::Lijst, "Uitdraai adreslabels"},
      {"Lijstnaamsofinummerinspectie1Click", Soort::Lijst, "Klantenlijst Beperkt"},
      {"Lijstinspecties1Click", Soort::Lijst, "Lijst inspecties"},
      {"MenuitemOpenstaandeAangiftenClick", Soort::Lijst, "Openstaande aangiften"},
      {"MenuitemAfgehandeldeAangiftenClick", Soort::Lijst, "Afgehandelde aangiften"},
      {"WetID1Click", Soort::Lijst, "Wet ID"},
  };
  for (const Item& item : items) {
    const QString naam = QString::fromUtf8(item.naam);
    const Soort soort = item.soort;
    // Name and kind are captured by value, since the loop's own variables are gone by the time a
    // command runs.
    c.zet(QLatin1String(item.handler), opdracht([naam, soort](PrintOpdrachten& o) {
      switch (soort) {
        case Soort::Rapport: o.Rapport(naam, 0); break;
        case Soort::Rekening: o.Rekening(naam); break;
        case Soort::Brief: o.Brief(naam); break;
        case Soort::Lijst: o.Lijst(naam); break;
      }
    }));
  }

  c.zet(QStringLiteral("PrintSelectie1Click"), [this] {
    TFrm_Printselectie* s = Frm_Printselectie();
    s->show();
    s->raise();
    s->activateWindow();
  });
  c.zet(QStringLiteral("Biljettengeheel1Click"), opdracht([](PrintOpdrachten& o) { o.PreviewGeheelBiljet(); }));
  c.zet(QStringLiteral("Biljetteningevulde1Click"), opdracht([](PrintOpdrachten& o) { o.BiljetGevuldeBladen(); }));
  // The printer choice is a static call outside opdracht, so it also works without a data module
  // or module loader.
  c.zet(QStringLiteral("Printerselecteren1Click"), [] { PrintOpdrachten::PrinterSelecteren(); });

  using V = PrintKoppeling::Verzending;
  auto verzend = [this](V soort) { return [this, soort] { printKoppeling().verzend(soort); }; };
  // The menu item and the toolbar button share one action. The second name is the button's object
  // name with "Click" added, as bouwWerkbalk builds it.
  for (const char* naam : {"Elektronischaangeven1Click", "SpeedButtonElektronischAangevenClick"})
    c.zet(QLatin1String(naam), verzend(V::Definitief));
  for (const char* naam : {"VoorlopigeAanslagviaDepos1Click", "SpeedButtonVADeposClick"})
    c.zet(QLatin1String(naam), verzend(V::Voorlopig));
  c.zet(QStringLiteral("SpeedButton3Click"), verzend(V::Optimalisatie));
}

}  // namespace zelvo::shell

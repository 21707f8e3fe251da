/*
 * Takes one form description from loading to paper or screen: three filling routines put one
 * person's values on it, the result is written, and the given action decides between showing and
 * printing. An error while filling is reported here and ends as Afgebroken. A form that cannot be
 * shown or printed, or an unknown action, only gives a warning and still ends as Klaar.
 */
#include "mainprogram/pdfforms/vulpdfformulier.h"

#include <QFileInfo>
#include <QThread>
#include <exception>

#include "mainprogram/pdfforms/formuliervuller.h"
#include "mainprogram/pdfforms/paginavulling.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"

namespace zelvo::pdfforms {

namespace {

// The function-local static is shared by setPrintWacht and the print branch, and is built on first
// use.
std::function<void(int)>& printWacht() {
  static std::function<void(int)> wacht = [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); };
  return wacht;
}

QString melding(const std::exception& e) {
  if (const auto* f = dynamic_cast<const Fout*>(&e)) return f->message();
  return QString::fromUtf8(e.what());
}

}  // namespace

void setPrintWacht(std::function<void(int)> wacht) {
  // An empty function is replaced by one that does nothing, since calling an empty std::function
  // throws.
  printWacht() = wacht ? std::move(wacht) : [](int) {};
}

QString MeldingNietGetoond(const QString& pdf) {
  return QStringLiteral("Geen PDF-lezer beschikbaar: het ingevulde formulier kan niet worden getoond.\n"
                        "Het formulier staat in: ") + pdf;
}

QString MeldingNietAfgedrukt(const QString& pdf) {
  return QStringLiteral("Het ingevulde formulier kan niet worden afgedrukt.\nHet formulier staat in: ") + pdf;
}

VulUitkomst VulPdfFormulier(TPdfRapportDataModule& dm, int persoon, const QString& actie, bool& gedrukt,
                            const TAlles& alles, const QString& bestand) {
  // Cleared before the first return, so the caller does not see the value of an earlier page.
  gedrukt = false;
  if (bestand.isEmpty()) return VulUitkomst::Klaar;
  TFormulierVuller vuller;
  vuller.SetBeschrijving(bestand);
  vuller.Laad();
  PaginaVulling pagina(dm, persoon, alles, vuller, bestand);
  try {
    VulPersoonsgegevens(pagina);
    VulWerkWoningInkomen(pagina);
    VulBoxenAftrekPremies(pagina);
    if (pagina.Bestandsnaam().contains(QLatin1String("VOOR"))) {
      for (int n = 1; n <= TAlles::AantalPaginaVlaggen; ++n)
        pagina.ZetVeldTekst(QStringLiteral("A%1").arg(n), alles.paginaVlag(n) ? QStringLiteral("X") : QString());
    }
  } catch (const std::exception& e) {
    ui::dialogs().warning(QStringLiteral("Fout in schrijftekst\n") + melding(e));
    return VulUitkomst::Afgebroken;
  }

  vuller.SchrijfFdf();
  if (actie == QLatin1String("Preview")) {
    if (vuller.ToonFdf()) ui::dialogs().warning(MeldingNietGetoond(vuller.GevuldePdf()));
  } else if (actie == QLatin1String("Print")) {
    // The count must exceed the threshold: with a threshold of 3, three filled fields print
    // nothing and four do.
    gedrukt = vuller.Drempel() < pagina.Teller();
    if (gedrukt) {
      if (vuller.PrintFdf()) ui::dialogs().warning(MeldingNietAfgedrukt(vuller.GevuldePdf()));
      printWacht()(1000);
    }
  } else {
    ui::dialogs().warning(QStringLiteral("Onbekende actie: ") + actie);
  }
  return VulUitkomst::Klaar;
}

}  // namespace zelvo::pdfforms

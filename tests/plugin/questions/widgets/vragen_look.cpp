// Shows one return variant's question tree and rows, to look at them on a
// desktop: vragen_look [LABEL] [--naar TEXT] (LABEL such as VPB_1Balans;
// --naar focuses the first question whose text holds TEXT). The specification
// icons open their forms.
#include <QApplication>
#include <QTimer>

#include "fakes.h"
#include "plugin/questions/catalogus/bouwvragen.h"
#include "plugin/questions/catalogus/vragencatalogus.h"
#include "plugin/questions/model/vragenlijst.h"
#include "plugin/questions/widgets/vragenvenster.h"
#include "plugin/specifications/forms/specificatieformulieren.h"
#include "plugin/specifications/forms/widgets/specificatievenstertoner.h"

using namespace zelvo::oltra;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  const QString label = args.size() > 1 && !args[1].startsWith("--") ? args[1] : QStringLiteral("VPB_1Balans");
  const AangifteVariant* variant = VragenCatalogus::Instance().VariantBijLabel(label);
  if (!variant) {
    fprintf(stderr, "Onbekende variant %s\n", qPrintable(label));
    return 2;
  }
  FakeAangifteHost host;
  TVraagLijst lijst(&host);
  BouwVragen(lijst, variant->vlaggen);
  TVragenVenster venster(lijst);
  // The icon and "s" open the specification forms over the window.
  TSpecificatieVensterToner toner(&venster);
  TSpecificatieFormulieren formulieren(&toner);
  lijst.SetSpecificatieFormulieren(&formulieren);
  venster.setWindowTitle("Vragen " + label);
  venster.show();
  const int naar = int(args.indexOf("--naar"));
  if (naar > 0 && naar + 1 < args.size()) {
    const QString tekst = args[naar + 1];
    QTimer::singleShot(300, &venster, [&venster, &lijst, tekst] {
      for (TVraag* v : lijst.BoomVolgorde())
        if (v->BevatTekst(tekst)) {
          venster.GaNaar(venster.Navigatie().EersteControl(*v));
          return;
        }
    });
  }
  return app.exec();
}

// Shows a return form to look at it on a desktop:
// aangifte_look [LABEL] [--slot N] (LABEL such as VPB_1Balans; without --slot
// the index stands on its first node, with it on the node of that slot).
#include <QApplication>

#include "plugin/clients/aangifte/widgets/frmaangifte2.h"
#include "plugin/questions/model/vraag.h"

using namespace zelvo::oltra;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  const QString label = args.size() > 1 && !args[1].startsWith("--") ? args[1] : QStringLiteral("VPB_1Balans");
  const AangifteVariant* catalogus = VragenCatalogus::Instance().VariantBijLabel(label);
  const auto variant = catalogus ? VariantBijKlasse(catalogus->klasse) : std::nullopt;
  if (!variant) {
    fprintf(stderr, "Onbekende variant %s\n", qPrintable(label));
    return 2;
  }
  TfrmAangifte2 form(*variant);
  form.InitialiseerVragen();
  form.Leegmaken();
  form.Model().Klant().Naam = QStringLiteral("Voorbeeld");
  form.setWindowTitle("Aangifte " + label);
  const int slot = int(args.indexOf("--slot"));
  if (slot > 0 && slot + 1 < args.size())
    if (TVraag* v = form.Model().Vraag(args[slot + 1].toInt())) form.SelecteerIndex(form.Model().IndexVanVraag(v));
  form.show();
  return app.exec();
}

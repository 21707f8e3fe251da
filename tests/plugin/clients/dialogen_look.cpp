// Shows one of the return form's dialogs to look at it on a desktop:
// dialogen_look printen|totalen|partner|inlezen|overname (a company return
// of the balance variant, empty, stands behind them).
#include <QApplication>

#include "plugin/clients/aangifte/widgets/frmaangifte2.h"
#include "plugin/clients/afdrukken/widgets/frmprinten.h"
#include "plugin/clients/afdrukken/widgets/frmtotalen.h"
#include "plugin/clients/boekhouding/widgets/frmimportledgaro.h"
#include "plugin/clients/boekhouding/widgets/frmpartneridem.h"
#include "plugin/clients/instellingen/instellingen.h"
#include "plugin/clients/klanten/klantenlijst.h"
#include "plugin/clients/overname/widgets/frmimport2001.h"

using namespace zelvo::oltra;

// Opens one dialog, picked by the first argument, over an emptied return and runs the event loop
// until its window is closed. The form is never shown itself; it supplies the model the dialogs
// read, filled with a made-up name and assessment type. The dialog is declared after the form,
// settings and client list, so it is destroyed first and cannot outlive what it was handed.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString welk = app.arguments().value(1, QStringLiteral("printen"));
  TfrmAangifte2 form(TAangifteVariant::VPB_1Balans);
  form.InitialiseerVragen();
  form.Leegmaken();
  TAangifteModel& m = form.Model();
  m.Klant().Naam = QStringLiteral("Voorbeeld BV");
  m.Klant().Aanslagtype = atVPB;
  TInstellingen instellingen;
  TKlantenLijst lijst;
  std::unique_ptr<QDialog> dialoog;
  if (welk == QLatin1String("printen")) {
    auto* d = new TfrmPrinten;
    d->SetfrmAangifte2(&m);
    d->FKlant = m.Klant();
    dialoog.reset(d);
  } else if (welk == QLatin1String("totalen")) {
    auto* d = new TfrmTotalen;
    // The dialog gets its totals from outside: questions 196, 230 and 289 of the cleared model.
    d->SetTotaalBalansDebet(m.Vraag(196));
    d->SetTotaalBalansCredit(m.Vraag(230));
    d->SetTotaalVW(m.Vraag(289));
    dialoog.reset(d);
  } else if (welk == QLatin1String("partner")) {
    dialoog = std::make_unique<TfrmPartnerIdem>();
  } else if (welk == QLatin1String("inlezen")) {
    dialoog = std::make_unique<TfrmImportLedgaro>(m.Lijst(), m.Klant());
  } else if (welk == QLatin1String("overname")) {
    dialoog = std::make_unique<TfrmImport2001>(instellingen, &lijst);
  } else {
    // A missing argument falls back to "printen", so this is reached just for a name that matches
    // no branch.
    fprintf(stderr, "Onbekend venster %s\n", qPrintable(welk));
    return 2;
  }
  dialoog->show();
  return app.exec();
}

// The return form's "Consolideren" and "Import '10": the model does the work,
// the window shows the hourglass and the return again afterwards.
#include <QApplication>
#include <QPushButton>

#include "platform/ui/guard.h"
#include "plugin/clients/aangifte/aangifteconsolidatie.h"
#include "plugin/clients/aangifte/aangifteimportvj.h"
#include "plugin/clients/aangifte/widgets/frmaangifte2.h"
#include "plugin/clients/overname/overname.h"
#include "plugin/specifications/widgets/frmmessagedlgnl.h"

namespace zelvo::oltra {

namespace {
int vraagNL(const QString& vraag, const QString& standaard, const QStringList& knoppen) {
  return specifications::MessageDlgNL(vraag, standaard, knoppen);
}
}  // namespace

void TfrmAangifte2::btnConsoliderenClick() {
  ui::guarded(QStringLiteral("btnConsoliderenClick"), [this] {
    // The return is shown again also when a fault ended the run (it then
    // stands as before).
    try {
      Consolideer(*m_model, vraagNL, [](bool bezig) {
        if (bezig) QApplication::setOverrideCursor(Qt::WaitCursor);
        else QApplication::restoreOverrideCursor();
      });
    } catch (...) {
      ToonModel();
      throw;
    }
    ToonModel();
  });
}

void TfrmAangifte2::btnImportVorigJaarClick() {
  ui::guarded(QStringLiteral("btnImportVorigJaarClick"), [this] {
    try {
      ImporteerVorigJaar(*m_model, vraagNL, VraagVorigJaarMap);
    } catch (...) {
      ToonModel();
      throw;
    }
    ToonModel();
  });
}

}  // namespace zelvo::oltra

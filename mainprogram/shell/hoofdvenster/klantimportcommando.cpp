/*
 * Takes one client import from confirmation to refreshed table, and registers a command for each
 * import kind. Refusing the confirmation or choosing no file ends the run before the import
 * starts. The file chooser is one replaceable function shared by the whole process, looked up anew
 * on each run.
 */
#include "mainprogram/shell/hoofdvenster/klantimportcommando.h"

#include <QFileDialog>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/engine/datamodule/klantimport.h"
#include "mainprogram/engine/settings/regsettings.h"
#include "mainprogram/shell/hoofdvenster/hoofdvenster.h"
#include "platform/db/session.h"
#include "platform/db/table.h"

namespace zelvo::shell {

namespace {

std::optional<QString> kiesMetDialoog(QWidget* ouder, const QString& startMap, const QString& filter) {
  const QString pad = QFileDialog::getOpenFileName(ouder, QString(), startMap, filter);
  if (pad.isEmpty()) return std::nullopt;
  return pad;
}

// Returns a reference, so zetImportBestandKiezer can assign a new chooser through it.
ImportBestandKiezer& kiezer() {
  static ImportBestandKiezer k = kiesMetDialoog;
  return k;
}

}  // namespace

ImportBestandKiezer zetImportBestandKiezer(ImportBestandKiezer nieuw) {
  ImportBestandKiezer oud = kiezer();
  // Calling an empty std::function throws, so an empty argument becomes the real dialog and
  // VoerKlantImportUit can call the result unchecked.
  kiezer() = nieuw ? std::move(nieuw) : ImportBestandKiezer(kiesMetDialoog);
  return oud;
}

void VoerKlantImportUit(const KlantImportSoort& soort, TDataModule1* dm, QWidget* ouder) {
  if (!BevestigKlantImport(soort)) return;
  const QString toolsMap = ReadRegStringHKLM(RegKeyGebruiker, QStringLiteral("Tools"));
  const std::optional<QString> pad = kiezer()(ouder, toolsMap, FilterVoorDialoog(soort));
  if (!pad) return;
  ImporteerKlanten(db::Session::instance().database(AliasHuidigJaar), soort, *pad);
  // The new clients show up in the window's client table. A record being
  // edited is left alone: the table reads the new rows at its next move.
  if (dm && dm->Tbl_BelPlichtige && dm->Tbl_BelPlichtige->state() == db::DataSetState::Browse)
    dm->Tbl_BelPlichtige->refresh();
}

void TFrm_Hoofd::registreerImportCommandos() {
  // The kind is copied into the command, which outlives this loop's reference; dataModule_ is read
  // through this only when the command runs.
  for (const KlantImportSoort& soort : KlantImportSoorten())
    commandos_.zet(soort.handler, [this, soort] { VoerKlantImportUit(soort, dataModule_, this); });
}

}  // namespace zelvo::shell

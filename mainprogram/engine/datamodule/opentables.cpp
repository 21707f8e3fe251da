// Opening all tables of the data module, and what happens when that fails.
#include <QDir>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/datamodule/calcdriver.h"
#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/engine/datamodule/lockfiles.h"
#include "mainprogram/engine/datamodule/newdatabase.h"
#include "mainprogram/engine/settings/regsettings.h"
#include "mainprogram/engine/tables/components.h"
#include "platform/core/appservices.h"
#include "platform/db/dberror.h"
#include "platform/db/session.h"
#include "platform/os/folders.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"

namespace zelvo {

namespace {

const QString LfCr = QStringLiteral("\n\r");

// The update tool that adds missing fields: in the installation's tools
// folder when one is recorded, else beside this program, where it is built
// and installed.
QString updateToolPath() {
  QString tools =
      ReadRegStringHKLMDefault(QStringLiteral("\\Software\\Zelvo\\Z2011\\"), QStringLiteral("Tools"), QString());
  if (tools.isEmpty()) tools = os::programFolder();
  if (!tools.endsWith(QLatin1Char('/')) && !tools.endsWith(QLatin1Char('\\'))) tools += QLatin1Char('/');
  return tools + QStringLiteral("ZelvoIB") + Belastingjaar + QStringLiteral("DBUpdate") + QLatin1Char('"') +
         QLatin1Char('.');
}

}  // namespace

void TDataModule1::OpenDatabaseTables() {
  // No calculation while the tables open one by one: it would read half a
  // module. It runs once, when everything is open.
  HoofdBerekeningDriver::Suspension hold(*FBerekening);
  bool failed = false;
  QString message;
  bool unreachable = false;
  bool fieldMissing = false;
  try {
    for (const tables::OpenStep& step : tables::openSteps()) {
      FStapLabel = step.label;
      // A first start on an empty folder makes the database there.
      if (step.number == 1) EnsureDatabase(AliasHuidigJaar);
      db::Table* table = FindTable(step.component);
      const tables::ComponentDef* def = tables::findComponent(step.component);
      if (!table || !def) throw std::logic_error("Onbekende component in de openvolgorde");
      switch (step.kind) {
        case tables::OpenStepKind::Open:
          table->open();
          break;
        // The link is set before the table opens, so that it reads only the
        // current client's rows, once, and never all rows of the table.
        case tables::OpenStepKind::FillTotalsThenOpenIndexLink: {
          linkToClient(*table, def->runtimeIndex);
          const db::Field& id = Tbl_BelPlichtige->fieldByName(QStringLiteral("ID"));
          if (!id.isNull()) FillTotalsRecord(*table, id.asInteger());
          table->open();
          linkToClient(*table, def->runtimeIndex);
          break;
        }
        case tables::OpenStepKind::OpenIndexLink:
          linkToClient(*table, def->runtimeIndex);
          table->open();
          break;
        case tables::OpenStepKind::OpenWhenClosed:
          if (!table->active()) table->open();
          break;
      }
    }
  } catch (const std::exception& e) {
    failed = true;
    message = ui::exceptionText(std::current_exception());
    if (const auto* dbError = dynamic_cast<const db::DbError*>(&e)) {
      unreachable = dbError->kind() == db::DbError::Kind::Unreachable;
      fieldMissing = dbError->kind() == db::DbError::Kind::FieldNotFound;
    }
    if (!fieldMissing)
      fieldMissing = message.contains(QLatin1String("Field")) && message.contains(QLatin1String("not found"));
  }
  hold.release();
  if (failed) {
    reportOpenFailure(message, unreachable, fieldMissing);
    return;
  }
  // Every table follows the client now: the calculation may run.
  FBerekening->FollowClient(*DtSrc_BelPlichtige);
  FBerekening->Herbereken();
}

void TDataModule1::reportOpenFailure(const QString& message, bool unreachable, bool fieldMissing) {
  const QString restart =
      QStringLiteral("Start Zelvo opnieuw a.u.b.") + LfCr + QStringLiteral("Bezig met ") + FStapLabel + LfCr + message;
  if (unreachable) {
    // The database cannot be reached: let the user point at its folder, then
    // end, so that the program never runs on half a data module.
    ui::dialogs().error(QStringLiteral("Er is een probleem met het openen van de database ! ") + LfCr +
                        QStringLiteral("Bezig met ") + FStapLabel + LfCr + message);
    // The dialog's own closing message is the last word.
    if (FHooks.askDatabaseFolder) {
      try {
        FHooks.askDatabaseFolder();
      } catch (const std::exception&) {
        // The dialog reports its own problems; the program ends below.
      }
    }
    Application::terminate();
    return;
  }

  const QString folder = db::Session::instance().aliasPath(AliasHuidigJaar);
  RemoveOldLockFiles({folder, QDir::tempPath()});
  if (fieldMissing) {
    ui::dialogs().information(
        QStringLiteral("Er ontbreekt een (nieuw) veld in de Database.") + LfCr + QStringLiteral("Bezig met tabel: ") +
        FStapLabel + LfCr + message + QStringLiteral("\n\n") + QStringLiteral("De Database dient eerst uitgebreid te worden.") +
        QLatin1Char('\n') +
        QStringLiteral("Sluit zometeen eerst dit Zelvo IB Programma af en start daarna het volgende bestand:") +
        QLatin1Char('\n') + updateToolPath());
  } else {
    ui::dialogs().information(restart);
  }
  Application::terminate();
}

}  // namespace zelvo

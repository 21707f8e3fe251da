/*
 * Copies the data folder and the sharing choice from the registry into the session's alias and the
 * engine settings. An empty folder ends the run before anything is changed. After that, alias and
 * settings are separate steps, each catching its own database errors, so a failure in one is shown
 * and the other still runs.
 */
#include "tools/aliassetup.h"

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/settings/regsettings.h"
#include "platform/db/dberror.h"
#include "platform/db/enginesettings.h"
#include "platform/db/session.h"
#include "platform/ui/dialogs.h"
#include "tools/dbupdate.h"

namespace zelvo::tools {

QString MeldingAliasNietGemaakt(const QString& error) { return QStringLiteral("Install: Kan alias niet maken ") + error; }

QString MeldingLocalShareNietGeplaatst(const QString& error) {
  return QStringLiteral("Install: Kan Bde (\"local share\" gegevens niet in register plaatsen.\n") + error;
}

bool RunAliasSetup() {
  ui::Dialogs& dialogs = ui::dialogs();
  const QString folder = ReadRegStringHKLM(ToolsRegKey, QStringLiteral("Database"));
  if (folder.isEmpty()) {
    dialogs.error(MeldingGeenDatabaseMap());
    return false;
  }

  // Removing an alias that does not exist yet is no error.
  try {
    db::Session& session = db::Session::instance();
    // Deleting first lets a repeated run move an alias that points elsewhere.
    session.deleteAlias(AliasHuidigJaar);
    session.createAlias(AliasHuidigJaar, folder);
  } catch (const db::DbError& e) {
    dialogs.error(MeldingAliasNietGemaakt(e.message()));
  }

  try {
    const QString localShare = ReadRegStringHKLM(ToolsRegKey, QStringLiteral("LocalShare"));
    const QString localShareName = QString::fromLatin1(db::EngineSettings::LocalShare);
    // Any other value, absent or empty included, leaves the present setting alone.
    if (localShare == QLatin1String("1"))
      db::EngineSettings::setValue(localShareName, QStringLiteral("TRUE"));
    else if (localShare == QLatin1String("0"))
      db::EngineSettings::setValue(localShareName, QStringLiteral("FALSE"));
    // Written whatever LocalShare says, but skipped if storing that setting throws.
    db::EngineSettings::setValue(QString::fromLatin1(db::EngineSettings::SharedMemSize), QStringLiteral("4096"));
  } catch (const db::DbError& e) {
    dialogs.error(MeldingLocalShareNietGeplaatst(e.message()));
  }
  // Reached after a shown error too, so true does not mean that every step succeeded.
  return true;
}

}  // namespace zelvo::tools

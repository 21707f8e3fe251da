#include "mainprogram/shell/start/eersteinstallatie.h"

#include <QDir>
#include <QStandardPaths>

#include "mainprogram/engine/base/constants.h"
#include "platform/registry/registry.h"
#include "platform/ui/exceptions.h"

namespace zelvo::shell {

namespace {

// The installation's values that the database tools read: where the database
// lies and where the tools are. A value already there stays as it is.
void RecordInstallation(const QString& databaseMap, const QString& toolsMap) {
  registry::Registry reg(registry::Root::LocalMachine);
  if (!reg.openKey(QStringLiteral("\\Software\\Zelvo\\Z2011"), true))
    throw Fout(QStringLiteral("Kan de installatiegegevens niet in het register plaatsen."));
  if (!databaseMap.isEmpty() && reg.readString(QStringLiteral("Database")).isEmpty())
    reg.writeString(QStringLiteral("Database"), databaseMap);
  if (!toolsMap.isEmpty() && reg.readString(QStringLiteral("Tools")).isEmpty())
    reg.writeString(QStringLiteral("Tools"), toolsMap);
}

}  // namespace

QString standaardDatabaseMap() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/zelvo/Database");
}

bool eersteInstallatie(const HoofdDiensten& diensten, const QString& map) {
  const QString toolsMap = diensten.programmaMap ? diensten.programmaMap() : QString();
  const QString bekend = diensten.aliasMap ? diensten.aliasMap(AliasHuidigJaar) : QString();
  if (!bekend.isEmpty()) {
    // An earlier first start may have recorded the alias alone.
    RecordInstallation(bekend, toolsMap);
    return false;
  }
  if (!QDir().mkpath(map)) throw Fout(QStringLiteral("Kan map niet maken: ") + map);
  if (diensten.maakAlias) diensten.maakAlias(AliasHuidigJaar, map);
  RecordInstallation(map, toolsMap);
  return true;
}

}  // namespace zelvo::shell

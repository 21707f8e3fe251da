/*
 * Gives a user without a current-year alias a database folder and records the alias on it; a
 * missing alias lookup counts as no alias.
 */
#include "mainprogram/shell/eersteinstallatie.h"

#include <QDir>
#include <QStandardPaths>

#include "mainprogram/engine/base/constants.h"
#include "platform/ui/exceptions.h"

namespace zelvo::shell {

QString standaardDatabaseMap() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/zelvo/Database");
}

bool eersteInstallatie(const HoofdDiensten& diensten, const QString& map) {
  if (diensten.aliasMap && !diensten.aliasMap(AliasHuidigJaar).isEmpty()) return false;
  // The folder comes first: if it fails, no alias is recorded.
  if (!QDir().mkpath(map)) throw Fout(QStringLiteral("Kan map niet maken: ") + map);
  if (diensten.maakAlias) diensten.maakAlias(AliasHuidigJaar, map);
  return true;
}

}  // namespace zelvo::shell

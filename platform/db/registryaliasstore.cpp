/*
 * Keeps each alias as a registry key of its own with the folder in one string value, and opens the
 * registry afresh in each call that gets that far. Reading gives an empty result when the key does
 * not open; setting and removing turn a RegistryError into a DbError that names the alias.
 */
#include "platform/db/registryaliasstore.h"

#include "platform/db/dberror.h"
#include "platform/registry/registry.h"

namespace zelvo::db {

namespace {

QString keyOf(const QString& alias) { return QString::fromLatin1(RegistryAliasStore::AliasesKey) + QLatin1Char('\\') + alias; }

}  // namespace

QString RegistryAliasStore::path(const QString& alias) const {
  // The name becomes part of the key path, so it is checked first; here a bad name reads like an
  // unknown alias.
  if (!isValidAliasName(alias)) return {};
  registry::Registry reg(registry::Root::LocalMachine);
  if (!reg.openKeyReadOnly(keyOf(alias))) return {};
  return reg.readString(QStringLiteral("Path"));
}

void RegistryAliasStore::setPath(const QString& alias, const QString& folder) {
  requireValidAliasName(alias);
  try {
    registry::Registry reg(registry::Root::LocalMachine);
    if (!reg.openKey(keyOf(alias), true))
      throw DbError(QStringLiteral("De alias %1 kan niet in het register geplaatst worden").arg(alias));
    reg.writeString(QStringLiteral("Path"), folder);
  } catch (const registry::RegistryError& e) {
    throw DbError(QStringLiteral("De alias %1 kan niet in het register geplaatst worden: %2").arg(alias, e.message()));
  }
}

bool RegistryAliasStore::remove(const QString& alias) {
  requireValidAliasName(alias);
  try {
    registry::Registry reg(registry::Root::LocalMachine);
    // An alias without a key gives false, not an exception.
    if (!reg.keyExists(keyOf(alias))) return false;
    return reg.deleteKey(keyOf(alias));
  } catch (const registry::RegistryError& e) {
    throw DbError(QStringLiteral("De alias %1 kan niet uit het register verwijderd worden: %2").arg(alias, e.message()));
  }
}

QStringList RegistryAliasStore::names() const {
  registry::Registry reg(registry::Root::LocalMachine);
  if (!reg.openKeyReadOnly(QString::fromLatin1(AliasesKey))) return {};
  return reg.keyNames();
}

}  // namespace zelvo::db

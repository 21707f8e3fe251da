#pragma once
// The session: the aliases and the databases open under them. One session per
// process (Session::instance()); datasets with a database name (an alias) find
// their database here when they open.
#include <QHash>
#include <QSet>
#include <QString>
#include <memory>

#include "platform/db/aliasstore.h"
#include "platform/db/database.h"

namespace zelvo::db {

class Session {
public:
  static Session& instance();

  // The alias store; the registry's by default. Tests install a memory store.
  AliasStore& aliases();
  void setAliasStore(std::unique_ptr<AliasStore> store);

  // The folder of an alias; empty when the alias is unknown.
  QString aliasPath(const QString& alias) const;
  bool hasAlias(const QString& alias) const { return !aliasPath(alias).isEmpty(); }
  // Creates or replaces the alias (the folder need not hold a database yet).
  void createAlias(const QString& alias, const QString& folder);
  // Removes the alias; an unknown alias is not an error. Closes its database.
  void deleteAlias(const QString& alias);
  // The database file that the alias names.
  QString databaseFile(const QString& alias) const;

  // The database of an alias, opened on first use (it must exist).
  Database& database(const QString& alias);
  // An alias whose database is only ever read (last year's): opened read-only,
  // so a database the user may only read is no obstacle. Changing it closes
  // the alias's database.
  void setReadOnly(const QString& alias, bool readOnly);
  bool isReadOnly(const QString& alias) const { return m_readOnly.contains(alias.toUpper()); }
  // Creates the database file in the alias's folder and opens it.
  Database& createDatabase(const QString& alias);
  bool isOpen(const QString& alias) const { return m_databases.contains(alias.toUpper()); }
  void closeDatabase(const QString& alias);
  void closeAll();

  int busyTimeoutMs() const { return m_busyTimeoutMs; }
  void setBusyTimeoutMs(int ms) { m_busyTimeoutMs = ms; }

private:
  Session() = default;
  QString requirePath(const QString& alias) const;
  std::unique_ptr<AliasStore> m_store;
  QHash<QString, std::shared_ptr<Database>> m_databases;  // by upper-case alias
  QSet<QString> m_readOnly;                               // upper-case aliases
  int m_busyTimeoutMs = Database::DefaultBusyTimeoutMs;
};

}  // namespace zelvo::db

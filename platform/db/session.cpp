/*
 * Finds the database behind an alias, opens it on first use and keeps it until something closes
 * it. The alias store turns a name into a folder, and Database turns the folder into a file. Open
 * databases and read-only marks are kept under the upper-case alias, so lookups convert the name
 * first. A change of folder, mode or store closes the databases concerned first.
 */
#include "platform/db/session.h"

#include <QDir>

#include "platform/db/registryaliasstore.h"

namespace zelvo::db {

Session& Session::instance() {
  // Never destroyed: at process exit Qt's SQL driver globals may already be
  // gone, and closing a database then would crash. Programs call closeAll()
  // before they end; the operating system reclaims the rest.
  static Session* session = new Session;
  return *session;
}

AliasStore& Session::aliases() {
  if (!m_store) m_store = std::make_unique<RegistryAliasStore>();
  return *m_store;
}

void Session::setAliasStore(std::unique_ptr<AliasStore> store) {
  // The open databases were found through the old store, so they must not stay in the map under
  // the new one.
  closeAll();
  m_store = std::move(store);
}

QString Session::aliasPath(const QString& alias) const {
  return const_cast<Session*>(this)->aliases().path(alias);
}

void Session::createAlias(const QString& alias, const QString& folder) {
  if (alias.trimmed().isEmpty()) throw DbError(QStringLiteral("Een alias heeft een naam nodig"));
  requireValidAliasName(alias);
  if (folder.trimmed().isEmpty()) throw DbError(QStringLiteral("Alias %1: geen map opgegeven").arg(alias));
  // Without this, database() would go on returning the database opened in the alias's former
  // folder.
  closeDatabase(alias);
  aliases().setPath(alias, QDir::cleanPath(folder));
}

void Session::deleteAlias(const QString& alias) {
  requireValidAliasName(alias);
  closeDatabase(alias);
  aliases().remove(alias);
}

QString Session::requirePath(const QString& alias) const {
  const QString folder = aliasPath(alias);
  if (folder.isEmpty())
    throw DbError(QStringLiteral("Unknown database: %1 (de alias bestaat niet)").arg(alias), DbError::Kind::Unreachable);
  return folder;
}

QString Session::databaseFile(const QString& alias) const { return Database::fileInFolder(requirePath(alias)); }

Database& Session::database(const QString& alias) {
  const QString key = alias.toUpper();
  auto it = m_databases.find(key);
  if (it != m_databases.end()) return *it.value();
  // Open mode and busy timeout are handed over here, so a later setting takes effect at the next
  // opening. If the constructor throws, nothing is inserted and the next call tries again.
  auto db = std::make_shared<Database>(
      databaseFile(alias), m_readOnly.contains(key) ? Database::OpenMode::ReadOnly : Database::OpenMode::Existing,
      m_busyTimeoutMs);
  m_databases.insert(key, db);
  return *db;
}

void Session::setReadOnly(const QString& alias, bool readOnly) {
  const QString key = alias.toUpper();
  if (m_readOnly.contains(key) == readOnly) return;
  closeDatabase(alias);
  if (readOnly)
    m_readOnly.insert(key);
  else
    m_readOnly.remove(key);
}

Database& Session::createDatabase(const QString& alias) {
  const QString key = alias.toUpper();
  closeDatabase(alias);
  auto db = std::make_shared<Database>(databaseFile(alias), Database::OpenMode::Create, m_busyTimeoutMs);
  m_databases.insert(key, db);
  return *db;
}

void Session::closeDatabase(const QString& alias) { m_databases.remove(alias.toUpper()); }

void Session::closeAll() { m_databases.clear(); }

}  // namespace zelvo::db

/*
 * Picks the store behind each registry root: an installed one from a two-slot table, else a new
 * file store whose path is worked out from the environment on that call. It also holds the write
 * step of the in-memory store.
 */
#include "platform/registry/registrystore.h"

#include <QDir>
#include <QStandardPaths>

#include "platform/registry/fileregistrystore.h"

namespace zelvo::registry {

namespace {
std::shared_ptr<RegistryStore> g_installed[2];
int index(Root root) { return root == Root::LocalMachine ? 0 : 1; }
}  // namespace

std::optional<RegistryTree> MemoryRegistryStore::update(const std::function<void(RegistryTree&)>& change) {
  // Refuses before the change runs, so a failed update leaves the tree as it was.
  if (m_readOnly) return std::nullopt;
  change(m_tree);
  return m_tree;
}

QString registryFolder() {
  const QString own = qEnvironmentVariable("ZELVO_CONFIG_DIR");
  if (!own.isEmpty()) return QDir::cleanPath(own);
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
  // Only this branch appends "/zelvo"; ZELVO_CONFIG_DIR is taken as the folder itself. With
  // XDG_CONFIG_HOME "/home/u/cfg/" the doubled slash is cleaned away: "/home/u/cfg/zelvo".
  return QDir::cleanPath(base + QStringLiteral("/zelvo"));
}

QString registryFilePath(Root root) {
  return registryFolder() +
         (root == Root::LocalMachine ? QStringLiteral("/localmachine.ini") : QStringLiteral("/currentuser.ini"));
}

std::shared_ptr<RegistryStore> registryStore(Root root) {
  if (const auto& installed = g_installed[index(root)]) return installed;
  // Made afresh each time, so that a changed settings folder takes effect.
  return std::make_shared<FileRegistryStore>(
      registryFilePath(root), root == Root::LocalMachine ? QStringLiteral("Zelvo-instellingen (local machine)")
                                                         : QStringLiteral("Zelvo-instellingen (current user)"));
}

void setRegistryStore(Root root, std::shared_ptr<RegistryStore> store) { g_installed[index(root)] = std::move(store); }

}  // namespace zelvo::registry

#pragma once
// Where a registry root keeps its content. Each root has one store: by default
// a file in the settings folder, in tests an in-memory store installed with
// setRegistryStore. A Registry object reads the store's content when it is
// created and writes each change through at once.
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/registry/registrytree.h"

namespace zelvo::registry {

enum class Root { LocalMachine, CurrentUser };

class RegistryStore {
public:
  virtual ~RegistryStore() = default;
  // The current content; empty when there is none or it cannot be read.
  virtual RegistryTree load() = 0;
  // Applies the change to the current content and keeps the result. Returns
  // the new content, or nothing when it could not be kept.
  virtual std::optional<RegistryTree> update(const std::function<void(RegistryTree&)>& change) = 0;
  // Why the last update could not be kept (empty when unknown).
  virtual QString failure() const { return {}; }
};

class MemoryRegistryStore : public RegistryStore {
public:
  RegistryTree load() override { return m_tree; }
  std::optional<RegistryTree> update(const std::function<void(RegistryTree&)>& change) override;
  // Tests: make every write fail, as a store without write rights does.
  void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

private:
  RegistryTree m_tree;
  bool m_readOnly = false;
};

// The settings folder: $ZELVO_CONFIG_DIR when set, else $XDG_CONFIG_HOME/zelvo
// (by default ~/.config/zelvo).
QString registryFolder();
// "localmachine.ini" or "currentuser.ini" in the settings folder.
QString registryFilePath(Root root);

// The store of a root: the one installed, else the root's file.
std::shared_ptr<RegistryStore> registryStore(Root root);
// Installs a store for a root; nullptr returns the root to its file.
void setRegistryStore(Root root, std::shared_ptr<RegistryStore> store);

}  // namespace zelvo::registry

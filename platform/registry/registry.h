#pragma once
// A registry object over one root, used the way the program used the system's:
// create it, open a key, read or write values, let it go. It reads the root's
// content when it is created; every write goes through to the store at once.
//
// Every key path counts from the root. Reading never creates a key; opening a
// key for writing creates it (and the keys above it). With no key open, values
// are those of the root itself.
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/registry/registryerror.h"
#include "platform/registry/registrystore.h"
#include "platform/registry/registrytree.h"

namespace zelvo::registry {

class Registry {
public:
  explicit Registry(Root root = Root::CurrentUser);
  Registry(Root root, std::shared_ptr<RegistryStore> store);

  Root root() const { return m_root; }

  // Opens the key for reading and writing; with canCreate a missing key is
  // created. False when the key does not exist (and may not be created) or
  // cannot be created; the open key stays as it was.
  bool openKey(const QString& path, bool canCreate);
  // Opens an existing key for reading only.
  bool openKeyReadOnly(const QString& path);
  void closeKey();
  bool hasCurrentKey() const { return m_open; }
  QString currentPath() const { return m_path; }

  bool keyExists(const QString& path) const { return m_tree.hasKey(path); }
  bool valueExists(const QString& name) const;
  ValueType valueType(const QString& name) const;
  QStringList valueNames() const;
  QStringList keyNames() const;  // the keys directly below the open key

  // A missing string value reads as empty. A missing integer or Boolean, or a
  // value of another type, raises RegistryError.
  QString readString(const QString& name) const;
  qint32 readInteger(const QString& name) const;
  bool readBool(const QString& name) const;

  // Raise RegistryError when the key is open read-only or the store cannot
  // keep the change.
  void writeString(const QString& name, const QString& value);
  void writeInteger(const QString& name, qint32 value);
  void writeBool(const QString& name, bool value) { writeInteger(name, value ? 1 : 0); }

  bool deleteValue(const QString& name);
  // Deletes the key with everything below it.
  bool deleteKey(const QString& path);

private:
  const RegistryKey* currentKey() const { return m_tree.key(m_path); }
  const RegistryValue& typedValue(const QString& name, ValueType type) const;
  void write(const QString& name, const RegistryValue& value);

  Root m_root;
  std::shared_ptr<RegistryStore> m_store;
  RegistryTree m_tree;
  QString m_path;  // normal path of the open key, "" for the root
  bool m_open = false;
  bool m_readOnly = false;
};

}  // namespace zelvo::registry

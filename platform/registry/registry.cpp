#include "platform/registry/registry.h"

namespace zelvo::registry {

Registry::Registry(Root root) : Registry(root, registryStore(root)) {}

Registry::Registry(Root root, std::shared_ptr<RegistryStore> store)
    : m_root(root), m_store(std::move(store)), m_tree(m_store->load()) {}

bool Registry::openKey(const QString& path, bool canCreate) {
  const QString normal = RegistryTree::normalPath(path);
  if (!m_tree.hasKey(normal)) {
    if (!canCreate) return false;
    auto updated = m_store->update([&normal](RegistryTree& tree) { tree.ensureKey(normal); });
    if (!updated) return false;
    m_tree = std::move(*updated);
  }
  m_path = normal;
  m_open = true;
  m_readOnly = false;
  return true;
}

bool Registry::openKeyReadOnly(const QString& path) {
  const QString normal = RegistryTree::normalPath(path);
  if (!m_tree.hasKey(normal)) return false;
  m_path = normal;
  m_open = true;
  m_readOnly = true;
  return true;
}

void Registry::closeKey() {
  m_path.clear();
  m_open = false;
  m_readOnly = false;
}

bool Registry::valueExists(const QString& name) const { return valueType(name) != ValueType::None; }

ValueType Registry::valueType(const QString& name) const {
  const RegistryKey* key = currentKey();
  const RegistryValue* value = key ? key->value(name) : nullptr;
  return value ? value->type : ValueType::None;
}

QStringList Registry::valueNames() const {
  QStringList names;
  if (const RegistryKey* key = currentKey())
    for (const RegistryValue& v : key->values) names.append(v.name);
  return names;
}

QStringList Registry::keyNames() const { return m_tree.subKeyNames(m_path); }

const RegistryValue& Registry::typedValue(const QString& name, ValueType type) const {
  const RegistryKey* key = currentKey();
  const RegistryValue* value = key ? key->value(name) : nullptr;
  if (!value) throw RegistryError(QStringLiteral("Gegevens voor '%1' konden niet worden gelezen").arg(name));
  if (value->type != type) throw RegistryError(QStringLiteral("Ongeldig gegevenstype voor '%1'").arg(name));
  return *value;
}

QString Registry::readString(const QString& name) const {
  if (!valueExists(name)) return QString();
  return typedValue(name, ValueType::String).text;
}

qint32 Registry::readInteger(const QString& name) const { return typedValue(name, ValueType::Integer).number; }

bool Registry::readBool(const QString& name) const { return readInteger(name) != 0; }

void Registry::write(const QString& name, const RegistryValue& value) {
  if (m_open && m_readOnly)
    throw RegistryError(QStringLiteral("Gegevens voor '%1' konden niet worden geschreven").arg(name));
  const QString path = m_path;
  auto updated = m_store->update([&](RegistryTree& tree) {
    RegistryValue& slot = tree.ensureKey(path).setValue(name);
    const QString spelling = slot.name;
    slot = value;
    slot.name = spelling;
  });
  if (!updated) {
    const QString why = m_store->failure();
    throw RegistryError(QStringLiteral("Gegevens voor '%1' konden niet worden geschreven").arg(name) +
                        (why.isEmpty() ? QString() : QStringLiteral(": ") + why));
  }
  m_tree = std::move(*updated);
}

void Registry::writeString(const QString& name, const QString& value) {
  write(name, RegistryValue{name, ValueType::String, value, 0});
}

void Registry::writeInteger(const QString& name, qint32 value) {
  write(name, RegistryValue{name, ValueType::Integer, {}, value});
}

bool Registry::deleteValue(const QString& name) {
  if ((m_open && m_readOnly) || !valueExists(name)) return false;
  const QString path = m_path;
  bool removed = false;
  auto updated = m_store->update([&](RegistryTree& tree) {
    if (RegistryKey* key = tree.key(path)) removed = key->removeValue(name);
  });
  if (!updated) return false;
  m_tree = std::move(*updated);
  return removed;
}

bool Registry::deleteKey(const QString& path) {
  const QString normal = RegistryTree::normalPath(path);
  if (normal.isEmpty() || !m_tree.hasKey(normal)) return false;
  bool removed = false;
  auto updated = m_store->update([&](RegistryTree& tree) { removed = tree.removeKey(normal); });
  if (!updated) return false;
  m_tree = std::move(*updated);
  if (removed && !m_tree.hasKey(m_path)) closeKey();
  return removed;
}

}  // namespace zelvo::registry

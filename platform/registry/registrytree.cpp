/*
 * Keeps the keys of a root in one flat sorted map, with the case-folded path as map key and the
 * original spelling inside the entry. The hierarchy exists only in the paths: ensureKey fills in
 * missing parents, and removeKey and subKeyNames find descendants by path prefix. The root stands
 * outside the map and answers to the empty path.
 */
#include "platform/registry/registrytree.h"

namespace zelvo::registry {

namespace {
bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
}  // namespace

const RegistryValue* RegistryKey::value(const QString& name) const {
  for (const RegistryValue& v : values)
    if (sameName(v.name, name)) return &v;
  return nullptr;
}

// A value found keeps its old spelling, type and content; a new one starts as None until the
// caller fills it in. The reference points into the list, so use it before values are added or
// removed.
RegistryValue& RegistryKey::setValue(const QString& name) {
  for (RegistryValue& v : values)
    if (sameName(v.name, name)) return v;
  values.append(RegistryValue{name, ValueType::None, {}, 0});
  return values.last();
}

bool RegistryKey::removeValue(const QString& name) {
  for (qsizetype i = 0; i < values.size(); ++i) {
    if (sameName(values[i].name, name)) {
      values.removeAt(i);
      return true;
    }
  }
  return false;
}

QStringList RegistryTree::splitPath(const QString& path) {
  return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

QString RegistryTree::foldedPath(const QString& path) { return normalPath(path).toCaseFolded(); }

bool RegistryTree::hasKey(const QString& path) const { return key(path) != nullptr; }

const RegistryKey* RegistryTree::key(const QString& path) const {
  const QString folded = foldedPath(path);
  if (folded.isEmpty()) return &m_root;
  auto it = m_keys.constFind(folded);
  return it == m_keys.constEnd() ? nullptr : &it.value();
}

RegistryKey* RegistryTree::key(const QString& path) {
  return const_cast<RegistryKey*>(static_cast<const RegistryTree*>(this)->key(path));
}

RegistryKey& RegistryTree::ensureKey(const QString& path) {
  const QStringList parts = splitPath(path);
  if (parts.isEmpty()) return m_root;
  RegistryKey* current = &m_root;
  for (const QString& part : parts) {
    // A new key takes its parent's stored spelling, so that one key never shows
    // under two spellings.
    const QString partial = current->path.isEmpty() ? part : current->path + QLatin1Char('\\') + part;
    // With "Software" stored, asking for "SOFTWARE\Zelvo" finds "software" first and then creates
    // "Software\Zelvo" under the map key "software\zelvo".
    const QString folded = partial.toCaseFolded();
    auto it = m_keys.find(folded);
    if (it == m_keys.end()) it = m_keys.insert(folded, RegistryKey{partial, {}});
    current = &it.value();
  }
  return *current;
}

bool RegistryTree::removeKey(const QString& path) {
  const QString folded = foldedPath(path);
  if (folded.isEmpty() || !m_keys.contains(folded)) return false;
  // The trailing backslash keeps siblings out: removing "software\zelvo" must not take
  // "software\zelvo2" with it.
  const QString below = folded + QLatin1Char('\\');
  for (auto it = m_keys.begin(); it != m_keys.end();) {
    if (it.key() == folded || it.key().startsWith(below))
      it = m_keys.erase(it);
    else
      ++it;
  }
  return true;
}

QStringList RegistryTree::subKeyNames(const QString& path) const {
  const QString folded = foldedPath(path);
  // For the root the prefix is empty, so every key passes the test and the top-level ones remain.
  const QString prefix = folded.isEmpty() ? QString() : folded + QLatin1Char('\\');
  QStringList names;
  for (auto it = m_keys.constBegin(); it != m_keys.constEnd(); ++it) {
    if (!it.key().startsWith(prefix)) continue;
    // A backslash in the rest means a deeper level: below "software", "zelvo" is listed and
    // "zelvo\z2011" is not.
    const QString rest = it.key().mid(prefix.size());
    if (!rest.isEmpty() && !rest.contains(QLatin1Char('\\')))
      names.append(splitPath(it.value().path).constLast());
  }
  return names;
}

// Parents come first because a path sorts before any longer path that starts with it. The pointers
// refer to entries of this tree and must not be used after it or the key is gone.
QList<const RegistryKey*> RegistryTree::keys() const {
  QList<const RegistryKey*> list;
  for (const RegistryKey& k : m_keys) list.append(&k);
  return list;
}

}  // namespace zelvo::registry

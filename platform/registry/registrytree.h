#pragma once
// The content of one registry root: keys by path, each with its typed values.
// Paths are split on backslashes, so leading, trailing and doubled backslashes
// do not count; keys and value names compare without regard to case and keep
// the spelling they were created with.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace zelvo::registry {

enum class ValueType { None, String, Integer };

struct RegistryValue {
  QString name;
  ValueType type = ValueType::None;
  QString text;       // for String
  qint32 number = 0;  // for Integer (Booleans are stored as 0 and 1)
};

struct RegistryKey {
  QString path;  // segments joined by single backslashes; "" is the root
  QList<RegistryValue> values;

  const RegistryValue* value(const QString& name) const;
  RegistryValue& setValue(const QString& name);  // finds or appends
  bool removeValue(const QString& name);
};

class RegistryTree {
public:
  // "\Software\\Zelvo\Z2011\" -> {"Software", "Zelvo", "Z2011"}
  static QStringList splitPath(const QString& path);
  static QString normalPath(const QString& path) { return splitPath(path).join(QLatin1Char('\\')); }

  bool hasKey(const QString& path) const;
  const RegistryKey* key(const QString& path) const;
  RegistryKey* key(const QString& path);
  // Creates the key and every missing key above it; returns the key.
  RegistryKey& ensureKey(const QString& path);
  // Removes the key with everything below it; the root cannot be removed.
  bool removeKey(const QString& path);
  QStringList subKeyNames(const QString& path) const;
  // Every key but the root, parents before children.
  QList<const RegistryKey*> keys() const;
  const RegistryKey& rootKey() const { return m_root; }
  bool isEmpty() const { return m_keys.isEmpty() && m_root.values.isEmpty(); }

private:
  static QString foldedPath(const QString& path);
  RegistryKey m_root;
  QMap<QString, RegistryKey> m_keys;  // by case-folded normal path
};

}  // namespace zelvo::registry

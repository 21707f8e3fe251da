#pragma once
// Where the aliases are kept: alias name -> database folder. The program keeps
// them in the registry (local machine, "\Software\Zelvo\DatabaseAliases\<ALIAS>",
// value "Path"), so that the main program, the alias tool and the update tool
// agree; tests use memory.
#include <QMap>
#include <QString>
#include <QStringList>

#include "platform/db/dberror.h"

namespace zelvo::db {

// An alias name is one registry key name: not empty, and without "\", "/"
// or control characters (a name "\" would be the key that holds every alias).
inline bool isValidAliasName(const QString& alias) {
  if (alias.trimmed().isEmpty()) return false;
  for (QChar c : alias)
    if (c == QLatin1Char('\\') || c == QLatin1Char('/') || c.category() == QChar::Other_Control ||
        c.category() == QChar::Other_Format || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
      return false;
  return true;
}

// Raises DbError for a name isValidAliasName refuses.
inline void requireValidAliasName(const QString& alias) {
  if (!isValidAliasName(alias))
    throw DbError(QStringLiteral("De aliasnaam \"%1\" is ongeldig: een alias heeft een naam zonder \\, / of stuurtekens.")
                      .arg(alias));
}

class AliasStore {
public:
  virtual ~AliasStore() = default;
  // The folder of an alias; empty when the alias is unknown.
  virtual QString path(const QString& alias) const = 0;
  virtual void setPath(const QString& alias, const QString& folder) = 0;
  // False when there was no such alias.
  virtual bool remove(const QString& alias) = 0;
  virtual QStringList names() const = 0;
};

// Aliases in memory; names compare without regard to case.
class MemoryAliasStore : public AliasStore {
public:
  QString path(const QString& alias) const override { return m_paths.value(alias.toUpper()); }
  void setPath(const QString& alias, const QString& folder) override { m_paths.insert(alias.toUpper(), folder); }
  bool remove(const QString& alias) override { return m_paths.remove(alias.toUpper()) > 0; }
  QStringList names() const override { return m_paths.keys(); }

private:
  QMap<QString, QString> m_paths;
};

}  // namespace zelvo::db

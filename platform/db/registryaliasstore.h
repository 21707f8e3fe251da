#pragma once
// The aliases in the registry: local machine, key
// "\Software\Zelvo\DatabaseAliases\<ALIAS>", string value "Path".
#include "platform/db/aliasstore.h"

namespace zelvo::db {

class RegistryAliasStore : public AliasStore {
public:
  static constexpr const char* AliasesKey = "\\Software\\Zelvo\\DatabaseAliases";

  QString path(const QString& alias) const override;
  void setPath(const QString& alias, const QString& folder) override;
  bool remove(const QString& alias) override;
  QStringList names() const override;
};

}  // namespace zelvo::db

#include "mainprogram/engine/datamodule/moduleroutines.h"

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/datamodule/gegevens.h"
#include "platform/db/table.h"

namespace zelvo {

void SetDataModuleAliases(const QList<db::DataSet*>& components) {
  for (db::DataSet* c : components) {
    if (!c) continue;
    if (dynamic_cast<db::Table*>(c) || dynamic_cast<db::Query*>(c)) c->setDatabaseName(AliasHuidigJaar);
  }
}

void SetDataModuleAliases(TDataModule1& dataModule) { SetDataModuleAliases(dataModule.Components()); }

std::unique_ptr<db::Query> OpenQuery(const QString& sql, const QString& alias, const QVariantList& values) {
  auto query = std::make_unique<db::Query>();
  query->setDatabaseName(alias);
  query->addSql(sql);
  const QStringList names = query->paramNames();
  for (int i = 0; i < names.size() && i < values.size(); ++i) query->param(names[i]).setValue(values[i]);
  query->open();  // on failure the unique_ptr frees the query as the failure passes on
  return query;
}

std::unique_ptr<db::Query> OpenCurrentYearQuery(const QString& sql, const QVariantList& values) {
  return OpenQuery(sql, AliasHuidigJaar, values);
}

std::unique_ptr<db::Query> OpenPreviousYearQuery(const QString& sql, const QVariantList& values) {
  return OpenQuery(sql, AliasVorigJaar, values);
}

}  // namespace zelvo

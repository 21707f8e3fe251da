/*
 * Binds datasets to the current year's database, makes sure a client has a totals record and opens
 * one-off queries by alias. The query functions for both years go through OpenQuery; those for the
 * previous year first mark its alias read-only.
 */
#include "mainprogram/engine/datamodule/moduleroutines.h"

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/datamodule/gegevens.h"
#include "platform/db/session.h"
#include "platform/db/table.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"

namespace zelvo {

// Null entries and datasets that are neither a table nor a query are passed over.
void SetDataModuleAliases(const QList<db::DataSet*>& components) {
  for (db::DataSet* c : components) {
    if (!c) continue;
    if (dynamic_cast<db::Table*>(c) || dynamic_cast<db::Query*>(c)) c->setDatabaseName(AliasHuidigJaar);
  }
}

void SetDataModuleAliases(TDataModule1& dataModule) { SetDataModuleAliases(dataModule.Components()); }

// Leaves the table open and on INDEX_Totalen when it succeeds; OpenDatabaseTables therefore links
// it to the client again afterwards.
void FillTotalsRecord(db::Table& table, int clientId) {
  try {
    // Set before the search, because findKey compares its value with the fields of the active
    // index.
    table.setIndexName(QStringLiteral("INDEX_Totalen"));
    if (!table.active()) table.open();
    if (!table.findKey({clientId})) {
      table.append();
      table.fieldByName(QStringLiteral("ID")).setAsInteger(clientId);
      table.post();
      table.flushBuffers();
      table.refresh();
    }
  } catch (const std::exception&) {
    // Drops a half-made record, so that the table does not stay in insert state after the error.
    if (table.state() == db::DataSetState::Edit || table.state() == db::DataSetState::Insert) table.cancel();
    ui::dialogs().error(QStringLiteral("Fout: Fill ") + QLatin1Char('\n') +
                        ui::exceptionText(std::current_exception()));
  }
}

std::unique_ptr<db::Query> OpenQuery(const QString& sql, const QString& alias, const QVariantList& values) {
  auto query = std::make_unique<db::Query>();
  query->setDatabaseName(alias);
  query->addSql(sql);
  const QStringList names = query->paramNames();
  // Stops at the shorter list: with parameters A and B and the single value 7, A becomes 7 and B
  // is left unset. Surplus values are ignored.
  for (int i = 0; i < names.size() && i < values.size(); ++i) query->param(names[i]).setValue(values[i]);
  query->open();  // on failure the unique_ptr frees the query as the failure passes on
  return query;
}

std::unique_ptr<db::Query> OpenCurrentYearQuery(const QString& sql, const QVariantList& values) {
  return OpenQuery(sql, AliasHuidigJaar, values);
}

std::unique_ptr<db::Query> OpenPreviousYearQuery(const QString& sql, const QVariantList& values) {
  // Must precede the open, which is what first needs the connection.
  db::Session::instance().setReadOnly(AliasVorigJaar, true);
  return OpenQuery(sql, AliasVorigJaar, values);
}

db::Database& PreviousYearDatabase() {
  db::Session::instance().setReadOnly(AliasVorigJaar, true);
  return db::Session::instance().database(AliasVorigJaar);
}

}  // namespace zelvo

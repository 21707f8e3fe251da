#pragma once
// Routines that every data module of the main program shares: putting its
// tables and queries on the current year's alias, and one-off queries on the
// current or the previous year's database.
#include <QList>
#include <QString>
#include <memory>

#include "platform/db/dataset.h"
#include "platform/db/query.h"
#include "platform/db/table.h"

namespace zelvo {

class TDataModule1;

// Every table and query of the list, in its order, gets the database name
// "ZELVO11".
void SetDataModuleAliases(const QList<db::DataSet*>& components);
void SetDataModuleAliases(TDataModule1& dataModule);

// Makes sure a one-record-per-client table holds the client's record (every
// data module of the program shares it). A failure shows "Fout: Fill" with the
// message and returns normally.
void FillTotalsRecord(db::Table& table, int clientId);

// A query on the alias with the one SQL text, opened; the caller owns it.
// When opening fails the query is freed and the failure raised again. Values
// go in as bound parameters: give them with `values` in order of the
// parameters' first appearance in the text.
std::unique_ptr<db::Query> OpenQuery(const QString& sql, const QString& alias, const QVariantList& values = {});
std::unique_ptr<db::Query> OpenCurrentYearQuery(const QString& sql, const QVariantList& values = {});
// Last year's database (alias ZELVO10) is only read: opened read-only, so a
// database the user may only read can still be taken over.
std::unique_ptr<db::Query> OpenPreviousYearQuery(const QString& sql, const QVariantList& values = {});
db::Database& PreviousYearDatabase();

}  // namespace zelvo

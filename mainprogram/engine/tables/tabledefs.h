#pragma once
// Every table of a tax year's database, held once as data: the data module
// creates and checks a database from these definitions and the database
// update tool adds missing columns from them.
#include "platform/db/schema.h"

#include <QList>
#include <QString>

namespace zelvo::tables {

// All tables, in the order of the data module's components.
const QList<db::TableDef>& tableDefinitions();

// Looks a table up by its name with or without the ".db" suffix, in any case
// ("Belplichtige.db", "P_TOTALEN.DB", "kinderen"); nullptr when there is none.
const db::TableDef* findTable(const QString& name);

// Field and index names compare without regard to case; nullptr when absent.
const db::FieldDef* findField(const db::TableDef& table, const QString& fieldName);
const db::IndexDef* findIndex(const db::TableDef& table, const QString& indexName);

// The stored (not calculated) fields of a table, in table order.
QList<db::FieldDef> storedFields(const db::TableDef& table);

}  // namespace zelvo::tables

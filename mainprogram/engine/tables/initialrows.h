#pragma once
// Rows a new database starts with in its lookup tables: the values the
// program itself chooses from and tests for.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace zelvo::tables {

struct InitialTable {
  QString table;             // physical table name
  QStringList fields;        // the columns each row fills, in order
  QList<QVariantList> rows;  // one value per field
};

const QList<InitialTable>& initialTables();

}  // namespace zelvo::tables

#pragma once
// A first start on an empty folder: the data module creates the tax year's
// database there, with every table and index of the table definitions and the
// starting rows of the lookups.
#include <QString>
#include <QStringList>

namespace zelvo {

namespace db {
class Database;
}

// When the alias names an existing folder that holds no database file yet,
// creates the database in it and returns true. Returns false, changing
// nothing, when the folder already holds a database file (whatever it is) or
// when the alias or its folder is missing (opening then reports the problem).
// A creation that fails half-way removes the file it made and raises the
// failure.
bool EnsureDatabase(const QString& alias);

// Writes the starting rows of the lookup tables into a database whose tables
// are new and empty: of every lookup table when `onlyTables` is empty, else of
// those named there (the update tool's tables it has just created).
void FillInitialRows(db::Database& database, const QStringList& onlyTables = {});

}  // namespace zelvo

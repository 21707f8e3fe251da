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

// When the alias names an existing folder that holds no database file yet (or
// only an unfinished one: a file of ours without tables, or an empty file, as
// a first start killed half-way by an older version left it), creates the
// database in it and returns true. Returns false, changing nothing, when the
// folder already holds a database file of any other kind, or when the alias
// or its folder is missing (opening then reports the problem).
//
// The database is built completely under a temporary name and only then put
// in place, so nobody ever sees half a database, and a start killed at any
// moment leaves at most a temporary file the next start clears away. Starts
// on several workstations at once create under one exclusive lock in the
// folder and look again inside it, so exactly one of them creates; a start
// never removes a database another one made.
bool EnsureDatabase(const QString& alias);

// Writes the starting rows of the lookup tables into a database whose tables
// are new and empty: of every lookup table when `onlyTables` is empty, else of
// those named there (the update tool's tables it has just created).
void FillInitialRows(db::Database& database, const QStringList& onlyTables = {});

}  // namespace zelvo

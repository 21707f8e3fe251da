#pragma once
// The first use of the program by a user: a database folder "Database" in the
// user's data folder, and the current year's alias on it, so that the program
// opens on a new, empty database. An alias that names a folder already is
// left alone.
#include <QString>

#include "mainprogram/shell/hoofddiensten.h"

namespace zelvo::shell {

// The user's data folder + "/zelvo/Database".
QString standaardDatabaseMap();

// True when the alias was recorded now; false when it already had a folder.
bool eersteInstallatie(const HoofdDiensten& diensten, const QString& map = standaardDatabaseMap());

}  // namespace zelvo::shell

#pragma once
// The first use of the program by a user: a database folder "Database" in the
// user's data folder, and the current year's alias on it, so that the program
// opens on a new, empty database. An alias that names a folder already is
// left alone. Like an installation, it records the database folder as
// "Database" and the program's folder as "Tools" under the local machine's
// "\Software\Zelvo\Z2011", where the database tools look for them; values
// already recorded are kept.
#include <QString>

#include "mainprogram/shell/hoofdvenster/hoofddiensten.h"

namespace zelvo::shell {

// The user's data folder + "/zelvo/Database".
QString standaardDatabaseMap();

// True when the alias was recorded now; false when it already had a folder.
bool eersteInstallatie(const HoofdDiensten& diensten, const QString& map = standaardDatabaseMap());

}  // namespace zelvo::shell

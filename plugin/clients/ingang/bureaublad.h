#pragma once
// The plug-in as a program of its own on the desktop: the main program
// sends its users to the desktop icon "Zelvo OLTRA 2011" instead of calling
// the library. The first start of a user records the data folder and puts
// the entry in the desktop's applications folder, so that the menu and the
// launcher show it.
#include <QString>

namespace zelvo::oltra {

// The user's data folder + "/zelvo/O2011/Database".
QString StandaardOltraDatabaseMap();
// The entry's file: the XDG applications folder + "/zelvo-oltra-2011.desktop".
QString BureaubladItemBestand();
// The text of the entry that starts the program at this path.
QByteArray BureaubladItem(const QString& programma);
// Records `map` as "Database" under the plug-in's key when no folder is
// recorded yet (making the folder), and writes the desktop entry for the
// program. Raises Fout when the folder, the registry or the entry cannot be
// written.
void EersteInstallatieOltra(const QString& programma, const QString& map = StandaardOltraDatabaseMap());

// The program: without parameters the client list window; with them the
// host road for the client they name, ending 0 only when its return was
// closed with OK.
int ZelvoOltra2011Main(int argc, char** argv);

}  // namespace zelvo::oltra

#pragma once
// Where the plug-in's files live and how they are named: the installation,
// data and import folders from the registry, the per-client file names and
// the settings file name, string values in the registry, handing a document
// to the desktop, and the optional debug log.
#include <QString>
#include <functional>

namespace zelvo::oltra {

// The plug-in's key under the local machine.
inline const QString OltraRegistryKey = QStringLiteral("\\SOFTWARE\\Zelvo\\O2011");

// A string value; empty when the key or the value is missing. Reading never
// creates a key.
QString LeesRegistryLM(const QString& key, const QString& name);
QString LeesRegistryCU(const QString& key, const QString& name);
// Opens the key (creating it), writes the string and reads it back; true when
// it reads back equal, false on any failure (such as missing rights).
bool SchrijfRegistryLM(const QString& key, const QString& name, const QString& value);
bool SchrijfRegistryCU(const QString& key, const QString& name, const QString& value);

// The data folder ("Database" under the plug-in's key) with a trailing
// separator, read once and kept. When the value is missing the user is told
// the installation is incomplete, the result is empty and
// InstallatieOnvolledig() becomes true, so that the plug-in's entry point can
// end as cancelled (the host program goes on); a later call tries again.
QString DatabaseMap();
bool InstallatieOnvolledig();
// The import folder ("Import"), read once even when it is empty; with a
// trailing separator when not empty.
QString ImportMap();
// The folder of the running host program, without a trailing separator.
QString ProgrammaMap();
// Tests: forget the cached folders and the debug state.
void VergeetMappen();

// The folder with a trailing separator ("/" here; a folder already ending in
// "/" or "\" stays as it is; an empty text gives "/").
QString MetBackslash(const QString& folder);
// The file name without its folder.
QString BestandsnaamZonderPad(const QString& path);
// The existing file in the path's folder whose name is the path's file name
// without regard to case: the exact name first, else the first such name in
// the folder's sorted listing; the path itself when there is none. Files
// that last year's module wrote, or that were copied from Windows, carry
// their names in any case.
QString BestandOngeachtHoofdletters(const QString& path);

// The previous year's data folder as the consultant settings give it; the
// settings form installs the source. Without one it is empty.
void SetVorigJaarDataMapBron(std::function<QString()> source);

// The per-client file name "<folder>F<fiscal number, 9 digits>V<sequence
// number, 2 digits>J<year - 2000, 2 digits><kind>.<extension>", in the data
// folder, or for the year 2010 in the previous year's data folder.
QString AangifteBestandsnaam(int fiscaalNummer, int volgNummer, int jaar, const QString& soort,
                             const QString& extensie);
// "<folder>VPBCFG<year - 2000, 2 digits>.XML".
QString ConfigBestandsnaam(const QString& folder, int jaar);

// Hand the file to the desktop's default application (argument lists, never
// a shell string). As ToonFdf: true when it could NOT be started, false when
// it was handed over.
bool OpenDocument(const QString& fileName);
bool PrintDocument(const QString& fileName);

// True when a file "Debug.txt" exists in the current folder; looked up once.
bool DebugModus();
// In debug mode appends "yyyy-mm-dd hh:nn:zzz : <text>" to "DebugLog.txt" in
// the current folder; raises Fout when that file cannot be written.
void DebugLog(const QString& text);

}  // namespace zelvo::oltra

#pragma once
// The word processor's outputs: LibreOffice Writer, started by its absolute
// path (the setting "LibreOffice" under the plug-in's key, else
// /usr/bin/soffice) with argument lists, never through a shell. Showing
// opens the file in the user's Writer; printing runs a headless LibreOffice
// in a profile of its own (so a Writer the user has open never takes the
// job) and waits for it, at most a time-out. A landscape document goes as a
// copy whose page size is landscape.
#include <QString>
#include <functional>

namespace zelvo::oltra {

// The program as the setting names it; empty when the setting does not name
// an absolute path.
QString LibreOfficeProgramma();
// The program when it is there and may be run; else the message
// "LibreOffice is waarschijnlijk niet geinstalleerd." is shown and the
// result is empty.
QString LibreOfficeControleren();

// The RTF text with a landscape page: the paper's width and height swapped
// in, written right after the document's header line.
QByteArray LiggendeKopie(const QByteArray& rtf);

// Shows the file in Writer (not waiting). False when LibreOffice is missing
// or could not be started (the user was told).
bool ToonInLibreOffice(const QString& bestand, int orientatie);
// Prints the file on the default printer and waits; `bezig` is told while it
// prints (true) and when it is done (false). False when LibreOffice is
// missing, could not be started, failed or took longer than `wachtMs`.
bool PrintViaLibreOffice(const QString& bestand, int orientatie, const std::function<void(bool)>& bezig = {},
                         int wachtMs = 120000);

}  // namespace zelvo::oltra

#pragma once
// The records of the plug-in's boundary as texts, and the command line of a
// standalone start, which carries the same client as the host's record.
#include <QString>
#include <QStringList>

#include "zelvo/oltra2011.h"

namespace zelvo::oltra {

// The text of a short text: its length byte governs, the bytes are
// Windows-1252.
QString LeesShortString(const ZelvoShortString& value);
// Writes the text as Windows-1252, cut to 255 characters.
void ZetShortString(ZelvoShortString& value, const QString& text);

// The usage text shown under every error of the command line.
QString OpstartparametersGebruik();

// Reads the command line's parameters (without the program's own name):
//   1 [fiscaal nummer] [ib-klantnummer] [Naam onderneming] [Firmantnaam]
//   2 [fiscaal nummer] [ib-klantnummer] [winstcategorie] [Naam onderneming] [Firmantnaam]
// A bracketed value may run over several parameters, joined with one blank.
// No parameters: false, nothing shown. On an error the user is shown its text
// and the usage text, and the result is false; `info` is then undefined.
bool LeesOpstartparameters(const QStringList& parameters, TZelvoNaarOltraInfo& info);

}  // namespace zelvo::oltra

#pragma once
// Copying the open return's file to the return file of a partner (another
// fiscal number and enterprise sequence number), whom the consultant then
// adjusts. The target is written whole or not at all; in multi-user work it
// is taken (its lock, also when it does not exist yet) for the copy and given
// back afterwards; the open return's own file is never the target.
#include <QString>
#include <QStringList>
#include <functional>

namespace zelvo::oltra {

// Asks a question with the given buttons; the answer is the button's index.
using TKopieVraag = std::function<int(const QString& vraag, const QString& standaard, const QStringList& knoppen)>;

// Whether "&Kopie maken" may be pressed.
bool KopieMogelijk(const QString& aangifteBestandsnaam, int nieuwFiscaalNr, int nieuwVolgnr);

// The copy with its questions and messages (shown through ui::dialogs()).
// True when the file was copied.
bool KopieerNaarPartner(const QString& aangifteBestandsnaam, int nieuwFiscaalNr, int nieuwVolgnr, bool vanafLijktLeeg,
                        bool multiUser, const TKopieVraag& vraag);

}  // namespace zelvo::oltra

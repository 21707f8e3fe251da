#pragma once
// The alias set-up tool: points the alias of this year's database at the data
// folder the installation recorded, and records the dataset layer's sharing
// settings.
#include <QString>

namespace zelvo::tools {

QString MeldingAliasNietGemaakt(const QString& error);
QString MeldingLocalShareNietGeplaatst(const QString& error);

// The whole run of the tool, as its window starts it. Returns false only when
// the registry names no data folder (the message is shown and the window stays
// until the user closes it); every other problem is shown and the run goes on.
bool RunAliasSetup();

}  // namespace zelvo::tools

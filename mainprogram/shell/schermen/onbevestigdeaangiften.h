#pragma once
// The warning the main window gives when it is first shown: the definitive
// returns that were sent but not confirmed within three days, and those whose
// sending failed, so that the office can send them again.
#include <QDateTime>
#include <QStringList>

namespace zelvo {
class TDataModule1;
}

namespace zelvo::shell {

// At most this many lines over the four queries together.
inline constexpr int kMaxOnbevestigd = 25;

// The lines, from the four queries run through the module's shared update
// query: sent before `nu` minus three days and still waiting (status 10), or
// failed (90, 91); the taxpayer's first, then the partner's.
QStringList OnbevestigdeAangiften(TDataModule1& gegevens, const QDateTime& nu);
// The warning's text for the lines.
QString OnbevestigdeAangiftenTekst(const QStringList& regels);
// Shows the warning (OK only) when there is at least one line.
void ToonOnbevestigdeAangiften(TDataModule1& gegevens);

}  // namespace zelvo::shell

#pragma once
// The checks of a fiscal number and of a BECON number. Both clear the message
// first and return true exactly when it stays empty.
#include <QString>

namespace zelvo::oltra {

// Nine characters, not starting with "000", and the weighted sum of digits 1
// to 8 (9 down to 2) modulo 11 equal to digit 9. A character that is not a
// digit (in a text of the right length) raises Fout.
bool ControleerFiscaalNummer(const QString& text, QString& message);
// Six characters, the weighted sum of digits 1 to 5 (6 down to 2) modulo 11
// equal to digit 6. A character that is not a digit raises Fout.
bool ControleerBeconNummer(const QString& text, QString& message);

}  // namespace zelvo::oltra

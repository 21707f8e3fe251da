#pragma once
// A date text as its digits, the form the client import and the main window's
// date fields use to read day, month and year by position.
#include <QString>

namespace zelvo {

// The digits of a date text with its separators dropped; every run of digits
// that a separator ends and that is one digit long gets a leading zero. The
// last run is taken as it stands. "1-2-2011" gives "01022011", "12-11-2011"
// gives "12112011", "1-2" gives "012", "" gives "".
QString DatumNaarCijfers(const QString& datum);

}  // namespace zelvo

#pragma once
// The process-wide number and date formats. Every formatting and parsing
// routine of the suite reads them from here and never from the C or system
// locale, so that figures look the same on every workstation.
#include <QString>

namespace zelvo {

struct FormatSettings {
  QString shortDateFormat = "dd-mm-yy";
  QString longDateFormat = "dd-mm-yyyy";
  QChar decimalSeparator = ',';
  QChar thousandSeparator = '.';
  QChar dateSeparator = '-';
  QChar timeSeparator = ':';
  QString currencyString = QString(QChar(0x20AC));  // the euro sign
};

FormatSettings& formatSettings();

// Formats a number with a display format of the forms the tables use:
// "#,0" (whole number with thousands separators), "#" (plain whole number),
// "0.00" (two decimals), "#,0.00"; an empty format gives the shortest text.
QString FormatFloat(const QString& format, long double value);
// Reads "1.234,56" or "-12" with the current separators.
bool ParseFloat(const QString& text, long double& out);

}  // namespace zelvo

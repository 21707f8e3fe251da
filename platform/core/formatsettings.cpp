#include "platform/core/formatsettings.h"

#include <cmath>

#include "platform/core/currency.h"

namespace zelvo {

FormatSettings& formatSettings() {
  static FormatSettings settings;
  return settings;
}

namespace {
QString groupThousands(const QString& digits, QChar sep) {
  QString out;
  const int n = digits.size();
  for (int i = 0; i < n; ++i) {
    out += digits[i];
    const int left = n - 1 - i;
    if (left > 0 && left % 3 == 0) out += sep;
  }
  return out;
}
}  // namespace

QString FormatFloat(const QString& format, long double value) {
  const FormatSettings& fs = formatSettings();
  if (std::isnan(value)) return QStringLiteral("NAN");
  if (std::isinf(value)) return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  const bool thousands = format.contains(',');
  const int dot = format.indexOf('.');
  if (format.isEmpty()) {
    // Shortest text: up to four decimals, trailing zeros dropped.
    QString s = QString::number(static_cast<double>(value), 'f', 4);
    while (s.contains('.') && (s.endsWith('0') || s.endsWith('.'))) s.chop(1);
    s.replace('.', fs.decimalSeparator);
    return s;
  }
  // No figure is shown with more decimals than a long double holds.
  const int decimals = dot >= 0 ? qMin(int(format.size() - dot - 1), 18) : 0;
  // Display rounding is half away from zero, as a reader of figures expects.
  const long double rounded = std::round(value * std::pow(10.0L, decimals));
  const bool negative = rounded < 0;
  // The digits of the rounded figure; beyond 64 bits (or 10^decimals) the
  // figure is written out as it stands.
  QString digits;
  if (const auto n = toInt64(rounded); n && std::isfinite(rounded))
    digits = QString::number(static_cast<qulonglong>(negative ? 0 - static_cast<quint64>(*n) : static_cast<quint64>(*n)));
  else if (std::isfinite(rounded))
    digits = QString::number(static_cast<double>(negative ? -rounded : rounded), 'f', 0);
  else
    return negative ? QStringLiteral("-INF") : QStringLiteral("INF");
  if (digits.size() <= decimals) digits = digits.rightJustified(decimals + 1, QLatin1Char('0'));
  QString whole = digits.left(digits.size() - decimals);
  if (thousands) whole = groupThousands(whole, fs.thousandSeparator);
  const bool zero = digits.count(QLatin1Char('0')) == digits.size();
  QString out = (negative && !zero ? "-" : "") + whole;
  if (decimals > 0) out += fs.decimalSeparator + digits.right(decimals);
  return out;
}

bool ParseFloat(const QString& text, long double& out) {
  const FormatSettings& fs = formatSettings();
  QString s = text.trimmed();
  if (s.isEmpty()) return false;
  s.remove(fs.thousandSeparator);
  // A sign, the digits 0-9 and one decimal separator; no exponent, no words.
  int digits = 0, separators = 0;
  for (int i = 0; i < s.size(); ++i) {
    const QChar c = s[i];
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ++digits;
    else if (c == fs.decimalSeparator) ++separators;
    else if (i != 0 || (c != QLatin1Char('-') && c != QLatin1Char('+'))) return false;
  }
  if (digits == 0 || separators > 1) return false;
  s.replace(fs.decimalSeparator, '.');
  bool ok = false;
  const double d = s.toDouble(&ok);
  if (!ok || !std::isfinite(d)) return false;
  out = d;
  return true;
}

}  // namespace zelvo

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
  int decimals = 0;
  bool thousands = format.contains(',');
  const int dot = format.indexOf('.');
  if (format.isEmpty()) {
    // Shortest text: up to four decimals, trailing zeros dropped.
    QString s = QString::number(static_cast<double>(value), 'f', 4);
    while (s.contains('.') && (s.endsWith('0') || s.endsWith('.'))) s.chop(1);
    s.replace('.', fs.decimalSeparator);
    return s;
  }
  if (dot >= 0) decimals = format.size() - dot - 1;
  long double scaled = value * std::pow(10.0L, decimals);
  // Display rounding is half away from zero, as a reader of figures expects.
  long double rounded = std::round(scaled);
  const bool negative = rounded < 0;
  if (negative) rounded = -rounded;
  const std::int64_t n = static_cast<std::int64_t>(rounded);
  std::int64_t p = 1;
  for (int i = 0; i < decimals; ++i) p *= 10;
  QString whole = QString::number(n / p);
  if (thousands) whole = groupThousands(whole, fs.thousandSeparator);
  QString out = (negative && n != 0 ? "-" : "") + whole;
  if (decimals > 0) out += fs.decimalSeparator + QString::number(n % p).rightJustified(decimals, '0');
  return out;
}

bool ParseFloat(const QString& text, long double& out) {
  const FormatSettings& fs = formatSettings();
  QString s = text.trimmed();
  if (s.isEmpty()) return false;
  s.remove(fs.thousandSeparator);
  s.replace(fs.decimalSeparator, '.');
  bool ok = false;
  const double d = s.toDouble(&ok);
  if (!ok || !std::isfinite(d)) return false;
  out = d;
  return true;
}

}  // namespace zelvo

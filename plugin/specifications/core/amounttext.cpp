#include "plugin/specifications/core/amounttext.h"

#include <cmath>

#include "platform/core/formatsettings.h"

namespace zelvo::specifications {

namespace {
// Whole euros beyond this are refused: far above any figure of a return, and
// exactly representable in the extended type the formats use.
constexpr long double kLargest = 1e15L;
}  // namespace

QString amountDisplayText(qint64 value) {
  if (value == 0) return QString();
  const long double magnitude = value < 0 ? -static_cast<long double>(value) : static_cast<long double>(value);
  return (value < 0 ? QStringLiteral("- ") : QStringLiteral(" ")) + FormatFloat(QStringLiteral("#,0"), magnitude);
}

QString amountEditText(qint64 value) { return value == 0 ? QString() : QString::number(value); }

std::optional<qint64> parseAmountText(const QString& text) {
  QString plain;
  for (QChar c : text)
    if (!c.isSpace() && c != formatSettings().thousandSeparator) plain.append(c);
  if (plain.isEmpty() || plain == QLatin1String("-")) return qint64(0);
  long double value = 0;
  if (!ParseFloat(plain, value) || !std::isfinite(static_cast<double>(value))) return std::nullopt;
  const long double whole = std::round(value);  // half away from zero
  if (std::fabs(whole) > kLargest) return std::nullopt;
  return static_cast<qint64>(whole);
}

bool isAmountChar(QChar c) {
  return c.isDigit() || c == QLatin1Char('-') || c == formatSettings().decimalSeparator ||
         c == formatSettings().thousandSeparator;
}

}  // namespace zelvo::specifications

/*
 * Turns floating-point and textual figures into 64-bit counts of ten-thousandths and back into
 * text, and rounds long doubles to whole numbers. A figure that does not fit leaves by one of two
 * routes: the try functions return nothing or false, the others throw RangeError with a Dutch
 * message. Floating input passes through toInt64, which tests the range before its cast, because
 * casting an out-of-range floating value to an integer is undefined in C++. No state is shared, so
 * calls need no order.
 */
#include "platform/core/currency.h"

#include <cmath>

#include <QStringList>

namespace zelvo {

namespace {
// 2^63: every long double below it in magnitude (or equal, negated) is an int64.
constexpr long double kTwo63 = 9223372036854775808.0L;

QString figure(long double value) { return QString::number(static_cast<double>(value), 'g', 20); }

[[noreturn]] void outOfRange(const QString& figureText) {
  throw RangeError(QStringLiteral("Het getal %1 is te groot om mee te rekenen.").arg(figureText));
}

std::int64_t checkedInt64(long double value) {
  if (const auto n = toInt64(value)) return *n;
  outOfRange(figure(value));
}

bool isAsciiDigit(QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); }
}  // namespace

std::optional<std::int64_t> toInt64(long double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const long double t = std::trunc(value);
  // The bounds differ because -2^63 is itself an int64, while 2^63 is one too many.
  if (t >= kTwo63 || t < -kTwo63) return std::nullopt;
  return static_cast<std::int64_t>(t);
}

void Currency::eurosOutOfRange(std::int64_t euros) {
  throw RangeError(QStringLiteral("Het bedrag %1 is groter dan een bedrag kan zijn.").arg(euros));
}

std::optional<Currency> Currency::tryFromEuros(std::int64_t euros) {
  if (euros > MaxEuros || euros < -MaxEuros) return std::nullopt;
  return fromRaw(euros * Scale);
}

// Floor keeps diff between 0 and 1 for negatives too: -2.5 gives base -3 and diff 0.5, and as -3
// is odd the result is -2.
std::int64_t RoundHalfEven(long double x) {
  long double fl = std::floor(x);
  long double diff = x - fl;
  std::int64_t base = checkedInt64(fl);
  if (diff > 0.5L) return checkedInt64(fl + 1);
  if (diff < 0.5L) return base;
  return (base % 2 == 0) ? base : checkedInt64(fl + 1);
}

std::optional<Currency> Currency::tryFromExtended(long double value) {
  const long double scaled = value * static_cast<long double>(Scale);
  // The limit lies just under 2^63 (about 9.223e18), so RoundHalfEven cannot throw from here.
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18L) return std::nullopt;
  return fromRaw(RoundHalfEven(scaled));
}

Currency Currency::fromExtended(long double value) {
  if (const auto c = tryFromExtended(value)) return *c;
  throw RangeError(QStringLiteral("Het bedrag %1 is groter dan een bedrag kan zijn.").arg(figure(value)));
}

bool Currency::tryParse(const QString& text, Currency& out) {
  QString s = text.trimmed();
  if (s.isEmpty()) return false;
  bool negative = false;
  if (s.startsWith('-')) { negative = true; s = s.mid(1); }
  else if (s.startsWith('+')) { s = s.mid(1); }
  s.remove('.');
  const QStringList parts = s.split(',');
  // One side of the comma may be empty (",5" and "5,"), but not both; a lone sign is refused too.
  if (parts.size() > 2 || (parts[0].isEmpty() && (parts.size() == 1 || parts[1].isEmpty())))
    return false;
  std::int64_t whole = 0;
  for (QChar ch : parts[0]) {
    if (!isAsciiDigit(ch)) return false;
    whole = whole * 10 + (ch.unicode() - '0');
    // Tested at each digit, so that a long row of digits is refused before the multiplication can
    // overflow.
    if (whole > MaxEuros) return false;
  }
  std::int64_t frac = 0;
  if (parts.size() == 2) {
    const QString f = parts[1];
    if (f.size() > 4) return false;
    // Missing decimals count as zeros: "5" becomes 5000 ten-thousandths.
    for (int i = 0; i < 4; ++i) {
      if (i < f.size() && !isAsciiDigit(f[i])) return false;
      frac = frac * 10 + (i < f.size() ? f[i].unicode() - '0' : 0);
    }
  }
  // Only up to 5807 ten-thousandths fit beside MaxEuros whole euros.
  if (frac > INT64_MAX - whole * Scale) return false;
  const std::int64_t raw = whole * Scale + frac;
  out = fromRaw(negative ? -raw : raw);
  return true;
}

QString Currency::toPlainString() const {
  // Negated as unsigned, since the magnitude of INT64_MIN has no int64.
  const std::uint64_t a = raw_ < 0 ? 0 - static_cast<std::uint64_t>(raw_) : static_cast<std::uint64_t>(raw_);
  return QString("%1%2,%3").arg(raw_ < 0 ? "-" : "").arg(a / Scale).arg(a % Scale, 4, 10, QChar('0'));
}

QString Currency::toShortestString(QChar decimalSeparator) const {
  const std::uint64_t a = raw_ < 0 ? 0 - static_cast<std::uint64_t>(raw_) : static_cast<std::uint64_t>(raw_);
  QString out = (raw_ < 0 ? QStringLiteral("-") : QString()) + QString::number(a / Scale);
  // Padded before the zeros are cut: raw 10500 leaves 500, then "0500", then "05", giving "1,05".
  QString frac = QString::number(a % Scale).rightJustified(4, QLatin1Char('0'));
  while (frac.endsWith(QLatin1Char('0'))) frac.chop(1);
  if (!frac.isEmpty()) out += decimalSeparator + frac;
  return out;
}

long double product(Currency a, Currency b) {
  return (static_cast<long double>(a.raw()) * static_cast<long double>(b.raw())) /
         (static_cast<long double>(Currency::Scale) * Currency::Scale);
}

long double product(Currency a, Currency b, Currency c) {
  return product(a, b) * c.ext();
}

std::int64_t AfrondenOmlaag(long double x) { return checkedInt64(x); }

std::int64_t AfrondenOmhoog(long double x) {
  const long double t = std::trunc(x);
  if (t == x) return checkedInt64(t);
  // Trunc went toward zero, so one step outward remains: -2.1 gives -2, then -3.
  return checkedInt64(t + (x > 0 ? 1 : -1));
}

}  // namespace zelvo

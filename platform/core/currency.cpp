#include "platform/core/currency.h"

#include <cmath>

#include <QStringList>

namespace zelvo {

std::int64_t RoundHalfEven(long double x) {
  long double fl = std::floor(x);
  long double diff = x - fl;
  std::int64_t base = static_cast<std::int64_t>(fl);
  if (diff > 0.5L) return base + 1;
  if (diff < 0.5L) return base;
  return (base % 2 == 0) ? base : base + 1;
}

Currency Currency::fromExtended(long double value) {
  return fromRaw(RoundHalfEven(value * static_cast<long double>(Scale)));
}

bool Currency::tryParse(const QString& text, Currency& out) {
  QString s = text.trimmed();
  if (s.isEmpty()) return false;
  bool negative = false;
  if (s.startsWith('-')) { negative = true; s = s.mid(1); }
  else if (s.startsWith('+')) { s = s.mid(1); }
  s.remove('.');
  const QStringList parts = s.split(',');
  if (parts.size() > 2 || (parts[0].isEmpty() && (parts.size() == 1 || parts[1].isEmpty())))
    return false;
  std::int64_t whole = 0;
  for (QChar ch : parts[0]) {
    if (!ch.isDigit()) return false;
    whole = whole * 10 + ch.digitValue();
    if (whole > 900000000000000LL) return false;
  }
  std::int64_t frac = 0;
  if (parts.size() == 2) {
    const QString f = parts[1];
    if (f.size() > 4) return false;
    for (QChar ch : f) if (!ch.isDigit()) return false;
    frac = f.isEmpty() ? 0 : f.leftJustified(4, '0').toLongLong();
  }
  std::int64_t raw = whole * Scale + frac;
  out = fromRaw(negative ? -raw : raw);
  return true;
}

QString Currency::toPlainString() const {
  const std::int64_t a = raw_ < 0 ? -raw_ : raw_;
  return QString("%1%2,%3").arg(raw_ < 0 ? "-" : "").arg(a / Scale).arg(a % Scale, 4, 10, QChar('0'));
}

long double product(Currency a, Currency b) {
  return (static_cast<long double>(a.raw()) * static_cast<long double>(b.raw())) /
         (static_cast<long double>(Currency::Scale) * Currency::Scale);
}

long double product(Currency a, Currency b, Currency c) {
  return product(a, b) * c.ext();
}

std::int64_t AfrondenOmlaag(long double x) {
  return static_cast<std::int64_t>(std::trunc(x));
}

std::int64_t AfrondenOmhoog(long double x) {
  const long double t = std::trunc(x);
  if (t == x) return static_cast<std::int64_t>(t);
  return static_cast<std::int64_t>(t) + (x > 0 ? 1 : -1);
}

}  // namespace zelvo

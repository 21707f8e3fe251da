#pragma once
// Amounts are held as a signed 64-bit count of 1/10,000 euro, so that adding,
// subtracting and comparing are exact and stored amounts never drift.
//
// Products and quotients of amounts and rates are formed in `long double`.
// On x86-64 Linux that is the 80-bit extended type with a 64-bit mantissa, the
// same type in which the original program did its intermediate arithmetic, so
// figures rounded to whole euros come out the same to the euro. Conversions
// from `long double` back to Currency round half to even at four decimals.
#include <cstdint>
#include <compare>
#include <optional>
#include <stdexcept>
#include <QString>

namespace zelvo {

// A figure that does not fit the integer or amount it is to become. Its
// message is the program's own Dutch text.
class RangeError : public std::range_error {
public:
  explicit RangeError(const QString& message) : std::range_error(message.toStdString()), m_message(message) {}
  const QString& message() const { return m_message; }

private:
  QString m_message;
};

// The whole number a floating value stands for (its fraction dropped toward
// zero); nothing when it is not a number or lies outside 64 bits.
std::optional<std::int64_t> toInt64(long double value);

class Currency {
public:
  static constexpr std::int64_t Scale = 10000;

  constexpr Currency() = default;
  // Whole euros.
  constexpr Currency(int euros) : raw_(std::int64_t(euros) * Scale) {}
  // No silent conversion from floating point: use fromExtended.
  Currency(double) = delete;
  Currency(long double) = delete;
  static constexpr Currency fromRaw(std::int64_t raw) { Currency c; c.raw_ = raw; return c; }
  // The largest whole number of euros an amount holds.
  static constexpr std::int64_t MaxEuros = INT64_MAX / Scale;
  // Raises RangeError beyond MaxEuros.
  static constexpr Currency fromEuros(std::int64_t euros) {
    if (euros > MaxEuros || euros < -MaxEuros) eurosOutOfRange(euros);
    return fromRaw(euros * Scale);
  }
  static std::optional<Currency> tryFromEuros(std::int64_t euros);
  // Half to even at four decimals. Raises RangeError for a value that is not
  // a number or does not fit.
  static Currency fromExtended(long double value);
  static std::optional<Currency> tryFromExtended(long double value);
  // Parses "1.234,56", "-12", "0,1790"; thousands points are ignored. Only the
  // digits 0-9; at most four decimals; no more than MaxEuros.
  static bool tryParse(const QString& text, Currency& out);

  constexpr std::int64_t raw() const { return raw_; }
  long double ext() const { return static_cast<long double>(raw_) / Scale; }
  double toDouble() const { return static_cast<double>(ext()); }
  // Whole euros, fraction dropped toward zero.
  constexpr std::int64_t wholeEuros() const { return raw_ / Scale; }
  constexpr bool isZero() const { return raw_ == 0; }

  constexpr Currency operator+(Currency o) const { return fromRaw(raw_ + o.raw_); }
  constexpr Currency operator-(Currency o) const { return fromRaw(raw_ - o.raw_); }
  constexpr Currency operator-() const { return fromRaw(-raw_); }
  constexpr Currency& operator+=(Currency o) { raw_ += o.raw_; return *this; }
  constexpr Currency& operator-=(Currency o) { raw_ -= o.raw_; return *this; }
  constexpr auto operator<=>(const Currency&) const = default;

  // "1234,5600"-style plain text with four decimals (diagnostics, tests).
  QString toPlainString() const;
  // The shortest exact text: "1234,5", "-12", "0,179" (no thousands points),
  // with the given decimal separator. tryParse reads it back unchanged.
  QString toShortestString(QChar decimalSeparator = QLatin1Char(',')) const;

private:
  [[noreturn]] static void eurosOutOfRange(std::int64_t euros);
  std::int64_t raw_ = 0;
};

// The product of amounts and rates in extended precision. The raw values are
// multiplied first and scaled once, so a product that is exact in decimal
// (30,000 x 0,3115) comes out exact.
long double product(Currency a, Currency b);
long double product(Currency a, Currency b, Currency c);

constexpr Currency maxOf(Currency a, Currency b) { return a < b ? b : a; }
constexpr Currency minOf(Currency a, Currency b) { return a < b ? a : b; }
// "not below 0"
constexpr Currency nonNegative(Currency a) { return a < Currency() ? Currency() : a; }

// The rounding functions raise RangeError for a value beyond 64 bits.
// Rounds to whole euros toward zero (2.9 -> 2, -2.9 -> -2).
std::int64_t AfrondenOmlaag(long double x);
// Rounds to whole euros away from zero unless already whole (2.1 -> 3, -2.1 -> -3).
std::int64_t AfrondenOmhoog(long double x);

// Convenience: the rounded result as an amount.
inline Currency omlaag(long double x) { return Currency::fromEuros(AfrondenOmlaag(x)); }
inline Currency omhoog(long double x) { return Currency::fromEuros(AfrondenOmhoog(x)); }
// Whole euros, half to even (banker's rounding).
std::int64_t RoundHalfEven(long double x);

}  // namespace zelvo

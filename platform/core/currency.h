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
#include <QString>

namespace zelvo {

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
  static constexpr Currency fromEuros(std::int64_t euros) { return fromRaw(euros * Scale); }
  // Half to even at four decimals.
  static Currency fromExtended(long double value);
  // Parses "1.234,56", "-12", "0,1790"; thousands points are ignored.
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

private:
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

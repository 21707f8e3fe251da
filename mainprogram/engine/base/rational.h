#pragma once
// An exact fraction for the rate arithmetic. Every amount, rate and share of
// the tax rules is a decimal, so sums, products and quotients of them are
// fractions; holding them exactly means that a figure which is a whole euro
// on paper (1,980 x 1.85 / 33 = 111) is a whole euro when it is rounded, and
// the rounding direction the rule names is the only rounding there is.
//
// Should a fraction ever outgrow 128 bits (amounts far beyond any income),
// the value carries on in extended floating point.
#include <cstdint>

#include "platform/core/currency.h"

namespace zelvo {

class Rational {
public:
  constexpr Rational() = default;
  Rational(int whole) : Rational(std::int64_t(whole)) {}
  Rational(std::int64_t whole);
  Rational(Currency amount);
  // mantissa / 10^decimals: decimal(12152, 5) is 0,12152.
  static Rational decimal(std::int64_t mantissa, int decimals);
  static Rational ratio(std::int64_t numerator, std::int64_t denominator);
  // Whole numbers exactly; other values to a millionth.
  static Rational fromDouble(double value);

  Rational operator+(const Rational& o) const;
  Rational operator-(const Rational& o) const;
  Rational operator*(const Rational& o) const;
  // Division by zero gives 0; no rule divides by a value that can be zero.
  Rational operator/(const Rational& o) const;
  Rational operator-() const;

  int sign() const;
  bool isZero() const { return sign() == 0; }
  bool operator<(const Rational& o) const { return (*this - o).sign() < 0; }
  bool operator>(const Rational& o) const { return o < *this; }
  bool operator<=(const Rational& o) const { return !(o < *this); }
  bool operator>=(const Rational& o) const { return !(*this < o); }
  bool operator==(const Rational& o) const { return (*this - o).sign() == 0; }

  long double approx() const;
  // Whole euros toward zero.
  Currency afrondenOmlaag() const;
  // Whole euros away from zero unless already whole.
  Currency afrondenOmhoog() const;
  // Four decimals, half to even (a fraction stored as Currency).
  Currency naarCurrency() const;

private:
  __extension__ typedef __int128 Int;
  static Rational make(Int num, Int den);
  static Rational inexact(long double v);
  Rational reduced() const;
  static Int truncQuotient(Int num, Int den) { return num / den; }

  Int num_ = 0;
  Int den_ = 1;
  bool inexact_ = false;
  long double value_ = 0;  // only when inexact_
};

}  // namespace zelvo

/*
 * Calculates with fractions of two 128-bit integers, so that a rule rounds only where it asks to.
 * The denominator is kept positive, which sign() and the rounding methods rely on. A sum or
 * product that overflows is tried again on reduced fractions and, if that fails too, continues as
 * a long double marked inexact_. That mark passes on through later sums and products, and the
 * rounding methods then take their floating-point path.
 */
#include "mainprogram/engine/base/rational.h"

#include <cmath>
#include <utility>

namespace zelvo {

namespace {
__extension__ typedef __int128 Int;
__extension__ typedef unsigned __int128 UInt;


Int absOf(Int v) { return v < 0 ? -v : v; }

// Binary gcd: no 128-bit division, which is slow; values that fit in 64 bits
// take the 64-bit path.
Int gcdOf(Int a, Int b) {
  UInt x = static_cast<UInt>(absOf(a));
  UInt y = static_cast<UInt>(absOf(b));
  // Zero has to leave early: the bit count of zero is undefined, and the loops below need two
  // nonzero values.
  if (x == 0) return static_cast<Int>(y);
  if (y == 0) return static_cast<Int>(x);
  if ((x >> 64) == 0 && (y >> 64) == 0) {
    std::uint64_t u = static_cast<std::uint64_t>(x), v = static_cast<std::uint64_t>(y);
    // The shared power of two is set aside here and put back at the end. For 12 and 18 the shift
    // is 1, the odd parts lead to 3, and 3 shifted back is 6.
    const int shift = __builtin_ctzll(u | v);
    u >>= __builtin_ctzll(u);
    do {
      v >>= __builtin_ctzll(v);
      if (u > v) std::swap(u, v);
      v -= u;
    } while (v != 0);
    return static_cast<Int>(u << shift);
  }
  auto ctz = [](UInt v) {
    const std::uint64_t lo = static_cast<std::uint64_t>(v);
    // The builtin sees 64 bits, so when the low half is zero the count goes on in the high half.
    return lo != 0 ? __builtin_ctzll(lo) : 64 + __builtin_ctzll(static_cast<std::uint64_t>(v >> 64));
  };
  const int shift = ctz(x | y);
  x >>= ctz(x);
  do {
    y >>= ctz(y);
    if (x > y) std::swap(x, y);
    y -= x;
  } while (y != 0);
  return static_cast<Int>(x << shift);
}

// True means overflow; the value in out is then wrapped and must not be used.
bool mulOverflows(Int a, Int b, Int& out) { return __builtin_mul_overflow(a, b, &out); }
bool addOverflows(Int a, Int b, Int& out) { return __builtin_add_overflow(a, b, &out); }

Int pow10(int n) {
  Int p = 1;
  while (n-- > 0) p *= 10;
  return p;
}
}  // namespace

// Fractions are kept unreduced while they fit: the denominators are products
// of a few powers of ten and small factors, far inside 128 bits, and reducing
// after every step would cost more than the whole rule. They are reduced only
// when a step would otherwise overflow.
Rational Rational::make(Int num, Int den) {
  Rational r;
  // Expects a nonzero denominator; ratio() filters out zero before calling.
  if (den < 0) {
    num = -num;
    den = -den;
  }
  r.num_ = num;
  r.den_ = den;
  return r;
}

Rational Rational::reduced() const {
  if (inexact_) return *this;
  const Int g = gcdOf(num_, den_);
  // A zero numerator passes this test, since its gcd is the denominator: 0/500 becomes 0/1.
  if (g <= 1) return *this;
  Rational r;
  r.num_ = num_ / g;
  r.den_ = den_ / g;
  return r;
}

Rational Rational::inexact(long double v) {
  Rational r;
  r.inexact_ = true;
  r.value_ = v;
  return r;
}

Rational::Rational(std::int64_t whole) : num_(whole), den_(1) {}

Rational::Rational(Currency amount) : num_(amount.raw()), den_(Currency::Scale) {}

Rational Rational::decimal(std::int64_t mantissa, int decimals) {
  return make(mantissa, pow10(decimals));
}

Rational Rational::ratio(std::int64_t numerator, std::int64_t denominator) {
  if (denominator == 0) return Rational();
  return make(numerator, denominator);
}

Rational Rational::fromDouble(double value) {
  if (!std::isfinite(value)) return Rational();
  // The bound lies below the 64-bit limit of about 9.22e18, so the cast stays within range.
  if (std::trunc(value) == value && std::fabs(value) < 9.0e18)
    return Rational(static_cast<std::int64_t>(value));
  // Other values are held to six decimals, so 0.1 becomes exactly 100000/1000000 instead of its
  // binary approximation.
  return make(static_cast<Int>(std::llround(value * 1e6)), 1000000);
}

long double Rational::approx() const {
  if (inexact_) return value_;
  return static_cast<long double>(num_) / static_cast<long double>(den_);
}

int Rational::sign() const {
  if (inexact_) return value_ > 0 ? 1 : (value_ < 0 ? -1 : 0);
  return num_ > 0 ? 1 : (num_ < 0 ? -1 : 0);
}

Rational Rational::operator-() const {
  if (inexact_) return inexact(-value_);
  Rational r = *this;
  r.num_ = -num_;
  return r;
}

Rational Rational::operator+(const Rational& o) const {
  if (!inexact_ && !o.inexact_) {
    Int n;
    // Amounts share one denominator, and adding them directly keeps it from growing with each sum.
    if (den_ == o.den_ && !addOverflows(num_, o.num_, n)) return make(n, den_);
    Int a, b, d;
    if (!mulOverflows(num_, o.den_, a) && !mulOverflows(o.num_, den_, b) && !addOverflows(a, b, n) &&
        !mulOverflows(den_, o.den_, d))
      return make(n, d);
    // Reduce, and add over the least common denominator.
    const Rational x = reduced(), y = o.reduced();
    // For 1/6 + 1/4 the gcd is 2, so the numerators are multiplied by 2 and 3 and the denominator
    // becomes 12 instead of 24.
    const Int g = gcdOf(x.den_, y.den_);
    const Int yd = y.den_ / g;
    const Int xd = x.den_ / g;
    if (!mulOverflows(x.num_, yd, a) && !mulOverflows(y.num_, xd, b) && !addOverflows(a, b, n) &&
        !mulOverflows(x.den_, yd, d))
      return make(n, d).reduced();
  }
  return inexact(approx() + o.approx());
}

Rational Rational::operator-(const Rational& o) const { return *this + (-o); }

Rational Rational::operator*(const Rational& o) const {
  if (!inexact_ && !o.inexact_) {
    Int n, d;
    if (!mulOverflows(num_, o.num_, n) && !mulOverflows(den_, o.den_, d)) return make(n, d);
    // Cross-cancel, so that the parts stay small.
    const Rational x = reduced(), y = o.reduced();
    // In 4/9 × 3/8 the 4 cancels against the 8 and the 3 against the 9, which leaves 1/3 × 1/2.
    const Int g1 = gcdOf(x.num_, y.den_);
    const Int g2 = gcdOf(y.num_, x.den_);
    const Int a = g1 > 1 ? x.num_ / g1 : x.num_;
    const Int bd = g1 > 1 ? y.den_ / g1 : y.den_;
    const Int b = g2 > 1 ? y.num_ / g2 : y.num_;
    const Int ad = g2 > 1 ? x.den_ / g2 : x.den_;
    if (!mulOverflows(a, b, n) && !mulOverflows(ad, bd, d)) return make(n, d);
  }
  return inexact(approx() * o.approx());
}

Rational Rational::operator/(const Rational& o) const {
  // Dividing by zero returns a default Rational and raises no error, so a caller that must tell
  // the cases apart has to test the divisor first.
  if (o.isZero()) return Rational();
  if (!o.inexact_) {
    Rational inv;
    inv.num_ = o.den_;
    inv.den_ = o.num_;
    // Swapping the parts brings the sign of o into the denominator; it moves back up to keep the
    // denominator positive.
    if (inv.den_ < 0) {
      inv.num_ = -inv.num_;
      inv.den_ = -inv.den_;
    }
    return *this * inv;
  }
  return inexact(approx() / o.approx());
}

Currency Rational::afrondenOmlaag() const {
  if (inexact_) return Currency::fromEuros(AfrondenOmlaag(value_));
  return Currency::fromEuros(static_cast<std::int64_t>(truncQuotient(num_, den_)));
}

Currency Rational::afrondenOmhoog() const {
  if (inexact_) return Currency::fromEuros(AfrondenOmhoog(value_));
  Int q = truncQuotient(num_, den_);
  // A remainder moves the quotient one euro away from zero, from 2 to 3 and from −2 to −3; whole
  // amounts stay as they are.
  if (num_ % den_ != 0) q += num_ > 0 ? 1 : -1;
  return Currency::fromEuros(static_cast<std::int64_t>(q));
}

Currency Rational::naarCurrency() const {
  if (inexact_) return Currency::fromExtended(value_);
  // Floor of num*Scale/den, then half to even on the remainder.
  Int n;
  if (mulOverflows(num_, Currency::Scale, n)) {
    const Rational r = reduced();
    // If reducing changed nothing or is not enough, the long double takes over. Otherwise the call
    // below runs once more at most, as its multiplication has just been shown to fit.
    if (r.num_ == num_ || mulOverflows(r.num_, Currency::Scale, n)) return Currency::fromExtended(approx());
    return r.naarCurrency();
  }
  Int q = n / den_;
  Int r = n % den_;
  // Division in C++ truncates toward zero, so a negative remainder is shifted to get the floor:
  // −1/3 gives q 0 and r −1, corrected to −1 and 2.
  if (r < 0) {
    q -= 1;
    r += den_;
  }
  const Int rest = den_ - r;  // r compared with den/2 without doubling r
  // An exact half goes to the even neighbour: 2.5 units become 2 and 3.5 become 4.
  if (r > rest || (r == rest && (q % 2 != 0))) q += 1;
  return Currency::fromRaw(static_cast<std::int64_t>(q));
}

}  // namespace zelvo

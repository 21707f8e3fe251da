/*
 * Keeps a decimal as a whole count of its smallest unit and reads, rescales, compares and writes
 * it through that count. Calculations widen to 128 bits before they scale by a power of ten, then
 * check that the result fits in 64 bits again. Text that gives too large a value is refused, while
 * a conversion between scales stays at the nearest limit.
 */
#include "plugin/specifications/forms/decimaal.h"

#include <algorithm>
#include <limits>

namespace zelvo::oltra {

namespace {

// Wide enough for the largest product here: in Lees a whole part of 19 digits times 10^18 stays
// below 10^37, and 128 bits reach past 10^38.
__extension__ typedef __int128 Groot;

Groot macht(int n) {
  Groot m = 1;
  for (int i = 0; i < n; ++i) m *= 10;
  return m;
}

bool pastIn64(Groot v) {
  return v >= std::numeric_limits<std::int64_t>::min() && v <= std::numeric_limits<std::int64_t>::max();
}

// Half away from zero.
Groot deelAfgerond(Groot teller, Groot noemer) {
  // Division truncates and the remainder takes the sign of teller, so the step away from zero
  // follows that sign: -125 / 10 gives q -12 and r -5, twice 5 reaches 10, and the answer is -13.
  // noemer must be positive.
  const Groot q = teller / noemer, r = teller % noemer;
  if (2 * (r < 0 ? -r : r) >= noemer) return teller < 0 ? q - 1 : q + 1;
  return q;
}

QString metPunten(QString cijfers) {
  // Works from the right, so an inserted point does not shift the places still to come: "1234567"
  // becomes "1234.567", then "1.234.567". Takes digits only; a "-" would count as one and "-123"
  // would become "-.123", so the caller adds the sign afterwards.
  for (qsizetype i = cijfers.size() - 3; i > 0; i -= 3) cijfers.insert(i, QChar('.'));
  return cijfers;
}

}  // namespace

TDecimaal TDecimaal::VanGeheel(std::int64_t waarde, int decimalen) {
  const int dec = std::clamp(decimalen, 0, MaxDecimalen);
  const Groot e = Groot(waarde) * macht(dec);
  return VanEenheden(pastIn64(e) ? std::int64_t(e) : (waarde < 0 ? std::numeric_limits<std::int64_t>::min()
                                                                  : std::numeric_limits<std::int64_t>::max()),
                     dec);
}

std::optional<TDecimaal> TDecimaal::Lees(QStringView tekst, int decimalen, bool afronden) {
  const int dec = std::clamp(decimalen, 0, MaxDecimalen);
  QStringView t = tekst.trimmed();
  if (t.isEmpty()) return VanEenheden(0, dec);
  bool negatief = false;
  if (t.front() == QChar('-')) {
    // Kept apart from the digits, because a whole part of 0 cannot carry the sign of "-0,3".
    negatief = true;
    t = t.sliced(1).trimmed();
  }
  Groot geheel = 0, breuk = 0;
  int breukCijfers = 0, cijfers = 0;
  bool naKomma = false, vorigPunt = false;
  int naPunt = -1;  // digits since the last thousands point; -1: none yet
  auto groepKlopt = [&] { return naPunt < 0 || naPunt == 3; };
  for (qsizetype i = 0; i < t.size(); ++i) {
    const QChar c = t[i];
    if (c == QChar(',') && !naKomma && !vorigPunt) {
      if (!groepKlopt()) return std::nullopt;
      naKomma = true;
      continue;
    }
    // A thousands point only between groups of three digits of the whole part.
    if (c == QChar('.') && !naKomma && cijfers > 0 && !vorigPunt) {
      // The first group has one to three digits and each later one exactly three: "1.234.567"
      // passes, "1234.567" and "1.23.456" do not.
      if (!groepKlopt() || (naPunt < 0 && cijfers > 3)) return std::nullopt;
      vorigPunt = true;
      naPunt = 0;
      continue;
    }
    if (c < QChar('0') || c > QChar('9')) return std::nullopt;
    vorigPunt = false;
    const int cijfer = c.unicode() - '0';
    if (!naKomma && naPunt >= 0) ++naPunt;
    if (naKomma) {
      if (breukCijfers >= 18) continue;  // far beyond any scale: cannot change the rounding below
      breuk = breuk * 10 + cijfer;
      ++breukCijfers;
    } else {
      if (++cijfers > 19) return std::nullopt;
      geheel = geheel * 10 + cijfer;
    }
  }
  // Refuses a point at the end, a last group that is not three digits, and text without a digit
  // such as "-" or ",". With a comma the last group was checked there already; ",5" and "5," are
  // both accepted.
  if (vorigPunt || (!naKomma && !groepKlopt()) || (cijfers == 0 && breukCijfers == 0)) return std::nullopt;
  Groot eenheden;
  if (breukCijfers <= dec) {
    eenheden = geheel * macht(dec) + breuk * macht(dec - breukCijfers);
  } else {
    // Only trailing zeros beyond the scale are accepted without rounding.
    const Groot deler = macht(breukCijfers - dec);
    if (!afronden && breuk % deler != 0) return std::nullopt;
    // "12,345" to two decimals: 12 x 1000 + 345 = 12345, divided by 10 and rounded to 1235, which
    // is 12,35.
    eenheden = deelAfgerond(geheel * macht(breukCijfers) + breuk, deler);
  }
  // Before the range check, since the lowest 64-bit value has no positive counterpart that fits.
  if (negatief) eenheden = -eenheden;
  if (!pastIn64(eenheden)) return std::nullopt;
  return VanEenheden(std::int64_t(eenheden), dec);
}

double TDecimaal::AlsDouble() const { return double(m_eenheden) / double(macht(m_decimalen)); }

TDecimaal TDecimaal::omgerekend(int decimalen) const {
  const int dec = std::clamp(decimalen, 0, MaxDecimalen);
  Groot e = m_eenheden;
  if (dec >= m_decimalen) e *= macht(dec - m_decimalen);
  else e = deelAfgerond(e, macht(m_decimalen - dec));
  if (!pastIn64(e)) e = e < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
  return VanEenheden(std::int64_t(e), dec);
}

QString TDecimaal::Tekst() const {
  const bool negatief = m_eenheden < 0;
  // Widened before the sign is turned, as the negative of the lowest 64-bit value would overflow.
  const Groot a = negatief ? -Groot(m_eenheden) : Groot(m_eenheden);
  const Groot m = macht(m_decimalen);
  QString s = QString::number(std::uint64_t(a / m));
  // The zeros in front matter: 1205 units with two decimals leave 5 after the division, which must
  // read "12,05" and not "12,5".
  if (m_decimalen > 0) s += ',' + QString::number(std::uint64_t(a % m)).rightJustified(m_decimalen, QChar('0'));
  return negatief ? '-' + s : s;
}

QString TDecimaal::Weergave(bool nulLeeg) const {
  if (nulLeeg && m_eenheden == 0) return QString();
  const bool negatief = m_eenheden < 0;
  const Groot a = negatief ? -Groot(m_eenheden) : Groot(m_eenheden);
  const Groot m = macht(m_decimalen);
  QString s = metPunten(QString::number(std::uint64_t(a / m)));
  if (m_decimalen > 0) {
    QString breuk = QString::number(std::uint64_t(a % m)).rightJustified(m_decimalen, QChar('0'));
    while (breuk.endsWith(QChar('0'))) breuk.chop(1);
    if (!breuk.isEmpty()) s += ',' + breuk;
  }
  return negatief ? '-' + s : s;
}

std::strong_ordering TDecimaal::operator<=>(const TDecimaal& other) const {
  // Both are brought to the finer scale, which loses nothing: 12,5 against 12,50 compares 1250
  // with 1250.
  const int dec = std::max(m_decimalen, other.m_decimalen);
  const Groot a = Groot(m_eenheden) * macht(dec - m_decimalen);
  const Groot b = Groot(other.m_eenheden) * macht(dec - other.m_decimalen);
  return a < b ? std::strong_ordering::less : a > b ? std::strong_ordering::greater : std::strong_ordering::equal;
}

}  // namespace zelvo::oltra

/*
 * Supplies the first and last day of a year, the text of a period, a finder that remembers its
 * last year's day range, and a wide multiply-and-divide.
 */
#include "plugin/specifications/forms/boekjaar.h"

#include <cmath>
#include <limits>

namespace zelvo::oltra {

DateTime EersteDag(int jaar) { return DateTime::fromYmd(jaar, 1, 1); }
DateTime LaatsteDag(int jaar) { return DateTime::fromYmd(jaar, 12, 31); }
QString DatumKort(DateTime datum) { return datum.date().toString(QStringLiteral("d-M-yyyy")); }

QString BoekjaarTekst(double van, double tot) {
  if (van < 0 || tot < 0) return {};
  return DatumKort(DateTime(van)) + " .. " + DatumKort(DateTime(tot));
}

int TJaarVinder::nieuwJaar(DateTime datum, int dag) {
  m_jaar = datum.year();
  m_eersteDag = DagNummer(EersteDag(m_jaar));
  m_laatsteDag = DagNummer(LaatsteDag(m_jaar));
  // No date (or none on the calendar) has no days to remember.
  if (dag < m_eersteDag || dag > m_laatsteDag) m_eersteDag = 1, m_laatsteDag = 0;
  return m_jaar;
}

// Multiplies in 128 bits before dividing, so the intermediate product may exceed 64 bits. d must
// not be zero; the quotient is cut towards zero, and results outside 64 bits become the nearest
// limit.
std::int64_t ProductGedeeldGroot(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
  __extension__ typedef __int128 Groot;
  const Groot q = Groot(a) * b * c / d;
  if (q > std::numeric_limits<std::int64_t>::max()) return std::numeric_limits<std::int64_t>::max();
  if (q < std::numeric_limits<std::int64_t>::min()) return std::numeric_limits<std::int64_t>::min();
  return std::int64_t(q);
}

}  // namespace zelvo::oltra

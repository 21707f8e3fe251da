#pragma once
// Days and periods of the calculation aids that spread an amount over the
// book year: whole day numbers, days in a period (both ends counted), the
// end of a date's calendar year, and dates in messages as "d-m-yyyy".
#include <QString>
#include <cmath>
#include <cstdint>

#include "platform/core/datetime.h"

namespace zelvo::oltra {

// The whole day a date falls on, rounded down. Asked twice per row at every
// keystroke: truncated and stepped back for a fraction below zero, which is
// floor without the library's slower rounding where the processor has no
// rounding instruction of its own.
inline int DagNummer(DateTime datum) {
  const double d = datum.value();
  const int dag = int(d);
  return double(dag) > d ? dag - 1 : dag;
}

// From `van` to `tot`, both included.
inline int AantalDagen(DateTime van, DateTime tot) { return DagNummer(tot) - DagNummer(van) + 1; }
// The same from the two day numbers, where a row has them already.
inline int AantalDagen(int vanDag, int totDag) { return totDag - vanDag + 1; }
DateTime EersteDag(int jaar);
DateTime LaatsteDag(int jaar);
// "1-4-2011".
QString DatumKort(DateTime datum);
// A book year as "d-m-yyyy .. d-m-yyyy"; the empty text when either date is
// below 0 (the host's book year gives -1 for a date not filled in).
QString BoekjaarTekst(double van, double tot);

// The calendar year of dates, remembering the last year's first and last day:
// the rows of a form mostly lie in one year, and this is asked for every row
// at every keystroke. What it remembers depends on nothing but the calendar,
// so a form keeps one from keystroke to keystroke.
class TJaarVinder {
public:
  int Jaar(DateTime datum) { return Jaar(datum, DagNummer(datum)); }
  // The same for a date whose day number the caller has already.
  int Jaar(DateTime datum, int dag) { return dag >= m_eersteDag && dag <= m_laatsteDag ? m_jaar : nieuwJaar(datum, dag); }

private:
  int nieuwJaar(DateTime datum, int dag);
  int m_jaar = 0;
  int m_eersteDag = 1, m_laatsteDag = 0;
};

// a x b x c / d, truncated toward zero, exact also where the product does
// not fit in 64 bits; d > 0. Inline: a form asks it for every row at every
// keystroke, mostly with a divisor the compiler knows.
std::int64_t ProductGedeeldGroot(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d);
inline std::int64_t ProductGedeeld(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
  std::int64_t ab = 0, abc = 0;
  if (!__builtin_mul_overflow(a, b, &ab) && !__builtin_mul_overflow(ab, c, &abc)) return abc / d;
  return ProductGedeeldGroot(a, b, c, d);
}

}  // namespace zelvo::oltra

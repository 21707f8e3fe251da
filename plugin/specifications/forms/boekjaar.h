#pragma once
// Days and periods of the calculation aids that spread an amount over the
// book year: whole day numbers, days in a period (both ends counted), the
// end of a date's calendar year, and dates in messages as "d-m-yyyy".
#include <QString>
#include <cmath>
#include <cstdint>

#include "platform/core/datetime.h"

namespace zelvo::oltra {

inline int DagNummer(DateTime datum) { return int(std::floor(datum.value())); }

// From `van` to `tot`, both included.
inline int AantalDagen(DateTime van, DateTime tot) { return DagNummer(tot) - DagNummer(van) + 1; }
DateTime EersteDag(int jaar);
DateTime LaatsteDag(int jaar);
// "1-4-2011".
QString DatumKort(DateTime datum);

// The calendar year of dates, remembering the last year's first and last day:
// the rows of a form mostly lie in one year, and this is asked for every row
// at every keystroke.
class TJaarVinder {
public:
  int Jaar(DateTime datum) {
    const int dag = DagNummer(datum);
    return dag >= m_eersteDag && dag <= m_laatsteDag ? m_jaar : nieuwJaar(datum);
  }

private:
  int nieuwJaar(DateTime datum);
  int m_jaar = 0;
  int m_eersteDag = 1, m_laatsteDag = 0;
};

// a x b x c / d, truncated toward zero, exact also where the product does
// not fit in 64 bits; d > 0.
std::int64_t ProductGedeeld(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d);

}  // namespace zelvo::oltra

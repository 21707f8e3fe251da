#include "plugin/specifications/forms/boekjaar.h"

#include <cmath>
#include <limits>

namespace zelvo::oltra {

DateTime EersteDag(int jaar) { return DateTime::fromYmd(jaar, 1, 1); }
DateTime LaatsteDag(int jaar) { return DateTime::fromYmd(jaar, 12, 31); }
QString DatumKort(DateTime datum) { return datum.date().toString(QStringLiteral("d-M-yyyy")); }

int TJaarVinder::nieuwJaar(DateTime datum) {
  m_jaar = datum.year();
  m_eersteDag = DagNummer(EersteDag(m_jaar));
  m_laatsteDag = DagNummer(LaatsteDag(m_jaar));
  return m_jaar;
}

std::int64_t ProductGedeeld(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
  std::int64_t ab = 0, abc = 0;
  if (!__builtin_mul_overflow(a, b, &ab) && !__builtin_mul_overflow(ab, c, &abc)) return abc / d;
  __extension__ typedef __int128 Groot;
  const Groot q = Groot(a) * b * c / d;
  if (q > std::numeric_limits<std::int64_t>::max()) return std::numeric_limits<std::int64_t>::max();
  if (q < std::numeric_limits<std::int64_t>::min()) return std::numeric_limits<std::int64_t>::min();
  return std::int64_t(q);
}

}  // namespace zelvo::oltra

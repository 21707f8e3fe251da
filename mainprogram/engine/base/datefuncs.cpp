/*
 * Works out ages, premium days and year membership from day counts, checks nine-digit numbers and
 * sets the Dutch formats. The date functions first turn a count into a calendar day through one
 * helper, which drops the time of day. ApplyDutchLocale changes the shared format settings, so it
 * affects later formatting elsewhere too.
 */
#include "mainprogram/engine/base/datefuncs.h"

#include <QDate>
#include <cmath>

#include "platform/core/formatsettings.h"

namespace zelvo {

namespace {

// The calendar day of a day count; day 0 is 30-12-1899, which is what the
// empty date means in day arithmetic.
QDate calendarDay(DateTime d) {
  static const QDate epoch(1899, 12, 30);
  // A count far off the calendar (a damaged value) is no day at all.
  if (!std::isfinite(d.value()) || std::fabs(d.value()) > 3.0e6) return QDate();
  return epoch.addDays(static_cast<qint64>(std::trunc(d.value())));
}

// Full years between two days, 0 when later is not after earlier. From 15-06-1950 to 15-06-2011
// gives 61 if the anniversary counts, otherwise 60.
int leeftijd(DateTime later, DateTime earlier, bool anniversaryCounts) {
  const QDate l = calendarDay(later);
  const QDate e = calendarDay(earlier);
  if (l <= e) return 0;
  int y2, m2, d2, y1, m1, d1;
  l.getDate(&y2, &m2, &d2);
  e.getDate(&y1, &m1, &d1);
  const int years = y2 - y1;
  if (m2 > m1) return years;
  if (m2 < m1) return years - 1;
  if (anniversaryCounts) return d2 >= d1 ? years : years - 1;
  return d2 > d1 ? years : years - 1;
}

}  // namespace

bool IsDateInYear(int year, DateTime date) { return calendarDay(date).year() == year; }

int LeeftijdVoorPeildatum(DateTime later, DateTime earlier) {
  return leeftijd(later, earlier, false);
}

int LeeftijdOpPeildatum(DateTime later, DateTime earlier) {
  return leeftijd(later, earlier, true);
}

// Weights 9 down to 2 on the first eight digits; the sum modulo 11 must equal the ninth. 111222333
// gives 69, remainder 3, and passes. Remainder 10 matches no digit. A lone "0" is accepted as
// well.
bool BSNElevenTest(const QString& s) {
  if (s.size() != 9) return s == QLatin1String("0");
  int digits[9];
  for (int i = 0; i < 9; ++i) {
    const char16_t c = s.at(i).unicode();
    if (c < u'0' || c > u'9') return false;
    digits[i] = c - u'0';
  }
  int sum = 0;
  for (int i = 0; i < 8; ++i) sum += (9 - i) * digits[i];
  return sum % 11 == digits[8];
}

int PremieDagen(bool zeroDays, DateTime start, DateTime end) {
  constexpr int year = 2011;
  const QDate s = start.isEmpty() ? QDate(year, 1, 1) : calendarDay(start);
  const QDate e = end.isEmpty() ? QDate(year, 12, 31) : calendarDay(end);
  if (s.year() != year || e.year() != year) return 0;
  if (zeroDays) return 0;
  if (s.month() == e.month()) return e.day() - s.day();
  // Whole months between count as 30 days. 15 March to 10 May gives 16 + 30 + 10 = 56; the full
  // year gives 29 + 300 + 31 = 360.
  const int firstMonth = (s.day() == 1 ? 30 : s.daysInMonth()) - s.day();
  return firstMonth + 30 * (e.month() - s.month() - 1) + e.day();
}

void ApplyDutchLocale() {
  FormatSettings& f = formatSettings();
  f.shortDateFormat = QStringLiteral("dd-mm-yy");
  f.longDateFormat = QStringLiteral("dd-mm-yyyy");
  f.decimalSeparator = QChar(u',');
  f.thousandSeparator = QChar(u'.');
  f.dateSeparator = QChar(u'-');
  f.timeSeparator = QChar(u':');
  f.currencyString = QString(QChar(0x20AC));  // the euro sign, 128 in Windows-1252
}

}  // namespace zelvo

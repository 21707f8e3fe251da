/*
 * Converts between three forms of a date: day, month and year fields, a running day count, and a
 * fixed-position text. Arithmetic by days and the calendar sheet go through Julian and
 * JulianToDate, while month steps work on the fields directly. Most changes save the old fields,
 * write new ones and end in finish, which repairs them and reports at most one change. The
 * language only selects a row of the name tables and plays no part in the calculations.
 */
#include "plugin/specifications/core/oltradate.h"

#include <QDate>
#include <algorithm>

#include "platform/core/appservices.h"
#include "platform/core/formatsettings.h"
#include "platform/ui/exceptions.h"

namespace zelvo::specifications {

namespace {

// The last year the four-place text form can hold.
constexpr int kLastYear = 9999;

// The row order of the three name tables is Dutch, English, Czech and must match languageIndex.
const char16_t* const kFullDays[3][7] = {
    {u"maandag", u"dinsdag", u"woensdag", u"donderdag", u"vrijdag", u"zaterdag", u"zondag"},
    {u"monday", u"tuesday", u"wednesday", u"thursday", u"friday", u"saturday", u"sunday"},
    {u"pondìlí", u"úterý", u"støeda", u"ètvrtek", u"pátek", u"sobota", u"nedìle"},
};
const char16_t* const kShortDays[3][7] = {
    {u"ma", u"di", u"wo", u"do", u"vr", u"za", u"zo"},
    {u"Mo", u"Tu", u"We", u"Th", u"Fr", u"Sa", u"Su"},
    {u"Po", u"Út", u"St", u"Èt", u"Pá", u"So", u"Ne"},
};
const char16_t* const kMonths[3][12] = {
    {u"januari", u"februari", u"maart", u"april", u"mei", u"juni", u"juli", u"augustus", u"september", u"oktober",
     u"november", u"december"},
    {u"january", u"february", u"march", u"april", u"may", u"june", u"july", u"august", u"september", u"october",
     u"november", u"december"},
    {u"leden", u"únor", u"bøezen", u"duben", u"kvìten", u"èerven", u"èervenec", u"srpen", u"záøí", u"øíjen",
     u"listopad", u"prosinec"},
};

int languageIndex(TLangType language) {
  switch (language) {
    case TLangType::ltDutch: return 0;
    case TLangType::ltCzech: return 2;
    default: return 1;
  }
}

// Leap years in 1..year.
long long leapsUpTo(long long year) { return year / 4 - year / 100 + year / 400; }

// Days of the years 1900..year-1.
long long daysBeforeYear(int year) {
  // The leap days up to 1899 are taken off again, leaving those from 1900 on. For 1901 this is 365
  // + 460 - 460 = 365, as 1900 was no leap year.
  return 365LL * (year - 1900) + leapsUpTo(year - 1) - leapsUpTo(1899);
}

}  // namespace

// A weekday outside 1..7 is pulled to the nearest end, so 0 gives Monday and the table is never
// read out of bounds.
QString fullDayName(TLangType language, int weekday) {
  return QString::fromUtf16(kFullDays[languageIndex(language)][std::clamp(weekday, 1, 7) - 1]);
}
QString shortDayName(TLangType language, int weekday) {
  return QString::fromUtf16(kShortDays[languageIndex(language)][std::clamp(weekday, 1, 7) - 1]);
}
QString monthName(TLangType language, int month) {
  return QString::fromUtf16(kMonths[languageIndex(language)][std::clamp(month, 1, 12) - 1]);
}

TOltraDate::TOltraDate() = default;

TOltraDate::TOltraDate(int day, int month, int year) : m_day(day), m_month(month), m_year(year) { Normalize(); }

bool TOltraDate::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int TOltraDate::DaysInMonth(int month, int year) {
  switch (month) {
    case 2: return IsLeapYear(year) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    default: return 31;
  }
}

void TOltraDate::DoChange() {
  if (OnChange) OnChange(*this);
}

// The order matters: the month's length depends on the year and month, so the day comes last.
// 31-2-2023 becomes 28-2-2023. The shift by 2000 must precede the lower limit, or year 24 would
// end as 1900 instead of 2024.
void TOltraDate::Normalize() {
  if (m_year < 50) m_year += 2000;
  if (m_year < 1900) m_year = 1900;
  if (m_year > kLastYear) m_year = kLastYear;
  if (m_month > 12) m_month = 12;
  if (m_month < 1) m_month = 1;
  const int length = DaysInMonth(m_month, m_year);
  if (m_day > length) m_day = length;
  if (m_day < 1) m_day = 1;
}

// The arguments are the fields from before the change. Comparing after the repair means that a
// change which ends on the same date stays silent.
void TOltraDate::finish(int day, int month, int year) {
  Normalize();
  if (day != m_day || month != m_month || year != m_year) DoChange();
}

void TOltraDate::SetDay(int value) {
  if (value == m_day) return;
  const int length = DaysInMonth();
  m_day = value > length ? length : (value < 1 ? 1 : value);
  DoChange();
}

void TOltraDate::SetMonth(int value) {
  if (value == m_month) return;
  m_month = value >= 13 ? 12 : (value < 1 ? 1 : value);
  // Shortens the day when the new month has fewer: 31 January becomes 28 or 29 February.
  Normalize();
  DoChange();
}

void TOltraDate::SetYear(int value) {
  if (value == m_year) return;
  // The lower limit comes before Normalize, so the two-digit rule does not apply here: SetYear(20)
  // gives 1900, not 2020.
  m_year = value >= 1900 ? value : 1900;
  Normalize();
  DoChange();
}

void TOltraDate::Assign(const TOltraDate& source) {
  if (&source == this) return;
  const int d = m_day, m = m_month, y = m_year;
  m_day = source.m_day;
  m_month = source.m_month;
  m_year = source.m_year;
  // The handler called is this object's own; the source's handler is neither copied nor called.
  finish(d, m, y);
}

void TOltraDate::SetValue(double value) {
  // The platform value runs one ahead of the Julian count: 45292.0 becomes 45291, 1 January 2024.
  // A time of day in the fraction is cut off. Limiting the number before the cast keeps large
  // values from overflowing.
  const double days = value - 1;
  // Far outside the four-place years: the nearest end of the range.
  const long long julian = days < 0 ? -1 : days > 4e6 ? 4000000LL : static_cast<long long>(days);
  JulianToDate(julian);
}

int TOltraDate::Julian() const {
  int days = static_cast<int>(daysBeforeYear(m_year));
  for (int m = 1; m < m_month; ++m) days += DaysInMonth(m, m_year);
  return days + m_day;
}

int TOltraDate::DayOfWeek() const {
  // Day 1, 1 January 1900, was a Monday, so the remainder is the weekday itself, except that
  // Sunday gives 0 and is turned into 7.
  const int w = Julian() % 7;
  return w == 0 ? 7 : w;
}

int TOltraDate::DayOfYear() const {
  return Julian() - static_cast<int>(daysBeforeYear(m_year));
}

// The first days of January can belong to the last week of the previous year: 1 January 2023 gives
// 52.
int TOltraDate::WeekOfYear() const { return QDate(m_year, m_month, m_day).weekNumber(); }

QString TOltraDate::StrDayOfWeek() const {
  switch (m_language) {
    case TLangType::ltDutch:
    case TLangType::ltEnglish:
    case TLangType::ltCzech: return fullDayName(m_language, DayOfWeek());
  }
  throw Fout(QStringLiteral("Unknown language - StrDayOfWeek"));
}

QString TOltraDate::StrMonth() const { return monthName(m_language, m_month); }

QPoint TOltraDate::CalendarPoint() const {
  TOltraDate first(1, m_month, m_year);
  // The 1st's weekday shifts the rows. March 2024 starts on a Friday (5), so the 15th lands in
  // column 4, row (15 + 5 - 2) / 7 = 2.
  return QPoint(DayOfWeek() - 1, (m_day + first.DayOfWeek() - 2) / 7);
}

void TOltraDate::Increment() { Add(1); }
void TOltraDate::Decrement() { Sub(1); }

// Meant for counts of zero or more, since only a month above 12 is carried. November 2023 plus 14
// gives month 13 of 2024, so January 2025; finish then shortens the day if needed.
void TOltraDate::IncrementMonth(int count) {
  const int d = m_day, m = m_month, y = m_year;
  m_year += count / 12;
  m_month += count % 12;
  if (m_month > 12) {
    m_month -= 12;
    m_year += 1;
  }
  finish(d, m, y);
}

// The year is limited before finish, because Normalize would read a year below 50 as 20xx and turn
// a very long step back into a date in the future.
void TOltraDate::DecrementMonth(int count) {
  const int d = m_day, m = m_month, y = m_year;
  m_year -= count / 12;
  m_month -= count % 12;
  if (m_month < 1) {
    m_month += 12;
    m_year -= 1;
  }
  // Stepping back past 1900 stays on the first year.
  if (m_year < 1900) m_year = 1900;
  finish(d, m, y);
}

void TOltraDate::JulianToDate(long long julian) {
  const int d = m_day, m = m_month, y = m_year;
  if (julian < 1) {
    // Before the first day: the first day.
    m_year = 1900;
    m_month = 1;
    m_day = 1;
  } else if (julian > daysBeforeYear(kLastYear + 1)) {
    m_year = kLastYear;
    m_month = 12;
    m_day = 31;
  } else {
    // Dividing by 366 never overshoots the year, so the loop only has to move forward. Day 45291
    // starts at 2023, moves to 2024 and leaves rest 1, which is 1 January.
    int year = 1900 + static_cast<int>((julian - 1) / 366);
    while (julian > daysBeforeYear(year + 1)) ++year;
    long long rest = julian - daysBeforeYear(year);
    int month = 1;
    while (rest > DaysInMonth(month, year)) rest -= DaysInMonth(month++, year);
    m_year = year;
    m_month = month;
    m_day = static_cast<int>(rest);
  }
  finish(d, m, y);
}

void TOltraDate::SetDateAsCalendarPoint(int x, int y) {
  const TOltraDate first(1, m_month, m_year);
  // The inverse of CalendarPoint: in March 2024, cell (4, 2) is the 1st plus 14 days, the 15th,
  // and cell (0, 0) is 26 February.
  JulianToDate(first.Julian() + 7LL * y + x - first.DayOfWeek() + 1);
}

void TOltraDate::SysDate() {
  const QDate today = Clock::today();
  m_day = today.day();
  m_month = today.month();
  m_year = today.year();
}

// Has the same ten positions as a written date, so StringToDate can recognise it by plain
// comparison as long as the separator is the same.
QString TOltraDate::EmptyMask() {
  const QChar sep = formatSettings().dateSeparator;
  return QStringLiteral("  ") + sep + QStringLiteral("  ") + sep + QStringLiteral("    ");
}

QString TOltraDate::DateToString() const {
  if (isEmpty()) return EmptyMask();
  const QChar sep = formatSettings().dateSeparator;
  return padLeft(QString::number(m_day), 2, QLatin1Char('0')) + sep + padLeft(QString::number(m_month), 2, QLatin1Char('0')) +
         sep + padLeft(QString::number(m_year), 4, QLatin1Char('0'));
}

void TOltraDate::StringToDate(const QString& text) {
  const int d = m_day, m = m_month, y = m_year;
  if (text == EmptyMask()) {
    m_day = 1;
    m_month = 1;
    m_year = 1900;
  } else {
    // The parts are cut at fixed positions and the separators are not checked. Blank parts get
    // defaults, so a mask with only day 05 reads as 5 January 2011; unreadable parts become 0 and
    // are repaired in finish.
    const QString year = text.mid(6, 4).trimmed();
    m_year = year.isEmpty() ? 2011 : lenientInt(year);
    const QString month = text.mid(3, 2).trimmed();
    m_month = month.isEmpty() ? 1 : lenientInt(month);
    const QString day = text.mid(0, 2).trimmed();
    m_day = day.isEmpty() ? 1 : lenientInt(day);
  }
  finish(d, m, y);
}

QString padLeft(const QString& text, int width, QChar fill) {
  if (text.size() >= width) return text.right(width);
  return QString(width - text.size(), fill) + text;
}
// Without the limit, a negative count would make QString return the whole text instead of none.
QString leftChars(const QString& text, int count) { return text.left(std::max(count, 0)); }
QString rightChars(const QString& text, int count) { return text.right(std::max(count, 0)); }
QString repeatChar(QChar c, int count) { return QString(std::max(count, 0), c); }

// Reading stops at the first other character: "12a" gives 12 and "-" gives 0. The cap of
// 1000000000 inside the loop keeps long digit runs within int.
int lenientInt(const QString& text) {
  const QString t = text.trimmed();
  int i = 0;
  bool negative = false;
  if (i < t.size() && t[i] == QLatin1Char('-')) {
    negative = true;
    ++i;
  }
  long long value = 0;
  for (; i < t.size() && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9'); ++i)
    value = std::min(value * 10 + (t[i].unicode() - '0'), 1000000000LL);
  return static_cast<int>(negative ? -value : value);
}

// Tells a real "0" from text without a number, which lenientInt both reads as 0.
bool hasLeadingNumber(const QString& text) {
  const QString t = text.trimmed();
  const int i = t.startsWith(QLatin1Char('-')) ? 1 : 0;
  return i < t.size() && t[i].isDigit();
}

}  // namespace zelvo::specifications

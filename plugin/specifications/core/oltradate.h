#pragma once
// The date value behind the plug-in's date edit and its calendar: a calendar
// date kept valid at all times (1 January 1900 or later), its text form
// "dd-mm-yyyy" with the regional date separator, day counts from 1 January
// 1900, and day and month names in three languages. 1 January 1900 doubles as
// the empty date: it is written as a blank mask and a blank mask reads as it.
#include <QPoint>
#include <QString>
#include <functional>

namespace zelvo::specifications {

enum class TLangType { ltDutch, ltEnglish, ltCzech };

class TOltraDate {
public:
  TOltraDate();
  TOltraDate(int day, int month, int year);
  // A date carries a change handler; copying it would copy the handler too, so
  // dates are copied with Assign only.
  TOltraDate(const TOltraDate&) = delete;
  TOltraDate& operator=(const TOltraDate&) = delete;

  // Stored and streamed with the date; no operation reads it.
  bool Century = false;
  // Called with the date after a change of day, month or year.
  std::function<void(TOltraDate&)> OnChange;

  int Day() const { return m_day; }
  int Month() const { return m_month; }
  int Year() const { return m_year; }
  TLangType LangType() const { return m_language; }
  void SetDay(int value);
  void SetMonth(int value);
  void SetYear(int value);
  void SetLangType(TLangType value) { m_language = value; }
  // Day, month and year of another date (not language, not century).
  void Assign(const TOltraDate& source);

  // The platform's day count: 1 January 1900 is 2.0.
  double Value() const { return Julian() + 1; }
  void SetValue(double value);

  bool LeapYear() const { return IsLeapYear(m_year); }
  int DaysInMonth() const { return DaysInMonth(m_month, m_year); }
  static bool IsLeapYear(int year);
  static int DaysInMonth(int month, int year);
  static int DaysInYear(int year) { return IsLeapYear(year) ? 366 : 365; }

  // Days counted from 1 January 1900 = 1.
  int Julian() const;
  // 1 = Monday .. 7 = Sunday.
  int DayOfWeek() const;
  int DayOfYear() const;
  // The ISO week of the date.
  int WeekOfYear() const;
  QString StrDayOfWeek() const;
  QString StrMonth() const;
  int SubDate(const TOltraDate& other) const { return Julian() - other.Julian(); }
  // The cell of the date on a month sheet of seven columns, Monday first,
  // whose first row holds the 1st.
  QPoint CalendarPoint() const;
  bool isEmpty() const { return m_day == 1 && m_month == 1 && m_year == 1900; }
  bool sameDate(const TOltraDate& other) const {
    return m_day == other.m_day && m_month == other.m_month && m_year == other.m_year;
  }
  bool before(const TOltraDate& other) const { return Julian() < other.Julian(); }

  void Increment();
  void Decrement();
  void IncrementMonth(int count);
  void DecrementMonth(int count);
  void Add(int count) { JulianToDate(Julian() + count); }
  void Sub(int count) { JulianToDate(Julian() - count); }
  void JulianToDate(long long julian);
  // Sets the date of a cell of the month sheet; cells before the 1st or after
  // the month's end give days of the neighbouring months.
  void SetDateAsCalendarPoint(int x, int y);
  // Today's date, straight into the fields, no event.
  void SysDate();

  QString DateToString() const;
  void StringToDate(const QString& text);
  // The blank mask of the empty date.
  static QString EmptyMask();

  // Repairs out-of-range fields; a two-digit year 0..49 means 2000..2049.
  void Normalize();

private:
  void DoChange();
  // Normalizes, then reports a change against the day, month and year given.
  void finish(int day, int month, int year);

  int m_day = 1;
  TLangType m_language = TLangType::ltDutch;
  int m_month = 1;
  int m_year = 1900;
};

// Name tables, index 1 = Monday resp. January.
QString fullDayName(TLangType language, int weekday);
QString shortDayName(TLangType language, int weekday);
QString monthName(TLangType language, int month);

// Small text helpers of the date edit.
// Pads on the left with fill to width, keeping the rightmost characters.
QString padLeft(const QString& text, int width, QChar fill);
QString leftChars(const QString& text, int count);
QString rightChars(const QString& text, int count);
QString repeatChar(QChar c, int count);
// Trims the text and reads its leading run of digits (a "-" may come first);
// 0 when there are none.
int lenientInt(const QString& text);
// Whether the trimmed text holds at least one digit at its start.
bool hasLeadingNumber(const QString& text);

}  // namespace zelvo::specifications

#include "platform/core/datetime.h"

#include <cmath>

namespace zelvo {

namespace {
// 30-12-1899 as a Julian day; constant-initialised, so dates built while other
// files are still being initialised are right too.
constexpr QDate kEpoch = QDate::fromJulianDay(2415019);
// 1-1-0001 and 31-12-9999: a day count outside them (or not a number at all)
// names no calendar date.
constexpr double kFirstDay = -693593.0;
constexpr double kLastDay = 2958465.0;
bool onCalendar(double days) { return std::isfinite(days) && days > kFirstDay - 1 && days < kLastDay + 1; }
}

DateTime DateTime::fromDate(const QDate& d) {
  if (!d.isValid()) return DateTime();
  return DateTime(static_cast<double>(kEpoch.daysTo(d)));
}

DateTime DateTime::fromDateTime(const QDateTime& dt) {
  if (!dt.isValid()) return DateTime();
  const double day = static_cast<double>(kEpoch.daysTo(dt.date()));
  const double frac = dt.time().msecsSinceStartOfDay() / 86400000.0;
  // Before the epoch the fraction counts away from day 0, as in the stored files.
  return DateTime(day >= 0 ? day + frac : day - frac);
}

DateTime DateTime::fromText(const QString& text, bool* ok) {
  const QString t = text.trimmed();
  if (ok) *ok = true;
  if (t.isEmpty()) return DateTime();
  const QStringList parts = t.split('-');
  if (parts.size() == 3) {
    bool a = false, b = false, c = false;
    const int d = parts[0].toInt(&a), m = parts[1].toInt(&b), y = parts[2].toInt(&c);
    const QDate date(y, m, d);
    if (a && b && c && parts[2].size() == 4 && date.isValid()) return fromDate(date);
  }
  if (ok) *ok = false;
  return DateTime();
}

QDate DateTime::date() const {
  if (isEmpty() || !onCalendar(days_)) return QDate();
  return kEpoch.addDays(static_cast<qint64>(std::trunc(days_)));
}

QDateTime DateTime::dateTime() const {
  if (isEmpty() || !onCalendar(days_)) return QDateTime();
  const double frac = std::fabs(days_ - std::trunc(days_));
  return QDateTime(date(), QTime::fromMSecsSinceStartOfDay(static_cast<int>(std::llround(frac * 86400000.0)) % 86400000));
}

QString DateTime::toText() const {
  if (isEmpty()) return QString();
  return date().toString("dd-MM-yyyy");
}

DateTime DateTime::dateOnly() const { return DateTime(std::trunc(days_)); }

}  // namespace zelvo

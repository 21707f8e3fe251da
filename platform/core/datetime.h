#pragma once
// Dates as the stored files and the date arithmetic know them: a day count with
// the time of day as fraction, day 0 = 30-12-1899. The value 0 means "no date".
#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QString>

namespace zelvo {

class DateTime {
public:
  constexpr DateTime() = default;
  constexpr explicit DateTime(double days) : days_(days) {}
  static DateTime fromDate(const QDate& d);  // invalid date -> no date
  static DateTime fromDateTime(const QDateTime& dt);
  static DateTime fromYmd(int y, int m, int d) { return fromDate(QDate(y, m, d)); }
  // "dd-mm-yyyy" (also "d-m-yyyy"); empty or invalid text -> no date (ok=false if invalid)
  static DateTime fromText(const QString& text, bool* ok = nullptr);

  constexpr double value() const { return days_; }
  constexpr bool isEmpty() const { return days_ == 0.0; }
  QDate date() const;  // the calendar date of the day part; invalid when empty
  QDateTime dateTime() const;
  int year() const { return date().year(); }
  int month() const { return date().month(); }
  int day() const { return date().day(); }
  // "dd-mm-yyyy", empty for no date.
  QString toText() const;
  DateTime dateOnly() const;

  constexpr auto operator<=>(const DateTime&) const = default;

private:
  double days_ = 0.0;
};

}  // namespace zelvo

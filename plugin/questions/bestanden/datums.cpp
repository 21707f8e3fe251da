/*
 * Turns texts into dates and yes/no answers and back, without any shared state. Both date readers
 * go through leesDatum, which yields an invalid QDate for text it can't read, so they never raise.
 * An empty text becomes GeenDatum and DatumNaarTekst writes that as empty again. AantalMaanden and
 * JaNeeNaarBoolean do raise Fout on input they can't use.
 */
#include "plugin/questions/bestanden/datums.h"

#include <QStringList>

#include "platform/ui/exceptions.h"
#include "plugin/questions/typen/vraagtypes.h"

namespace zelvo::oltra {

namespace {

bool leesDeel(const QString& part, int& value) {
  // Nine digits at most keeps toInt within 32 bits (999999999 fits). A sign or blank is refused,
  // and value stays untouched on false.
  if (part.isEmpty() || part.size() > 9) return false;
  for (const QChar c : part)
    if (c < QChar('0') || c > QChar('9')) return false;
  value = part.toInt();
  return true;
}

// The calendar date of a "d-m-y" text; invalid when it is not one.
QDate leesDatum(const QString& text) {
  // Empty parts are kept by split, so "1--2011" still has three parts and fails in leesDeel on the
  // middle one.
  const QStringList parts = text.split(QChar('-'));
  if (parts.size() != 3) return QDate();
  int d = 0, m = 0, y = 0;
  if (!leesDeel(parts[0], d) || !leesDeel(parts[1], m) || !leesDeel(parts[2], y)) return QDate();
  return QDate(y, m, d);
}

}  // namespace

bool IsGeldigeDatumTekst(const QString& text) {
  const QDate d = leesDatum(text);
  return d.isValid() && d.year() >= 1901 && d.year() <= 2199;
}

DateTime TekstNaarDatum(const QString& text) {
  const QDate d = leesDatum(text);
  // The range 1901 to 2199 is not applied here; a caller that needs it asks IsGeldigeDatumTekst.
  return d.isValid() ? DateTime::fromDate(d) : DateTime(GeenDatum);
}

QString DatumNaarTekst(DateTime date) {
  if (IsGeenDatum(date)) return QString();
  return date.toText();
}

DateTime JaarPlusEen(DateTime date) {
  const QDate d = date.date();
  if (!d.isValid()) return date;
  const int y = d.year() + 1;
  // Without this, 29-02-2012 would ask for 29-02-2013, a day that does not exist.
  const int day = (d.month() == 2 && d.day() == 29) ? 28 : d.day();
  return DateTime::fromYmd(y, d.month(), day);
}

int JaarVanDatum(DateTime date) {
  // Day 0 is 30-12-1899 too, though DateTime calls it empty.
  if (date.isEmpty()) return 1899;
  return date.year();
}

QString MaandAfkorting(int month) {
  static const char* const names[] = {"jan", "feb", "mrt", "apr", "mei", "jun",
                                      "jul", "aug", "sept", "okt", "nov", "dec"};
  return month >= 1 && month <= 12 ? QString::fromLatin1(names[month - 1]) : QStringLiteral("???");
}

int AantalMaanden(int startYear, int startMonth, int endYear, int endMonth) {
  // November 2010 to February 2011: 24134 - 24131 + 1 = 4. The same month twice gives 1.
  const int months = (endYear * 12 + endMonth) - (startYear * 12 + startMonth) + 1;
  if (months < 1) throw Fout("Ongeldig interval");
  return months;
}

QString JaNeeTekst(bool value) { return value ? QStringLiteral("Ja") : QStringLiteral("Nee"); }

bool JaNeeNaarBoolean(const QString& text) {
  if (text == QLatin1String("Ja")) return true;
  if (text == QLatin1String("Nee")) return false;
  throw Fout("Ongeldige invoer : [" + text + "]  Ja of Nee verwacht.");
}

bool JaNeeNaarBoolean2(const QString& text) { return JaNeeNaarBoolean(text); }

// One letter only: "Ja" gives false here, so this is no pre-check for JaNeeNaarBoolean.
bool IsJaOfNee(const QString& text) {
  const QString u = text.toUpper();
  return u == QLatin1String("J") || u == QLatin1String("N");
}

}  // namespace zelvo::oltra

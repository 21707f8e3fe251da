#pragma once
// Dates and yes/no answers in the plug-in's texts. A date is a day count
// (day 0 = 30-12-1899); 2.0 (1 January 1900) is the plug-in's "no date", and
// every value below 10 is written as an empty text.
#include <QString>

#include "platform/core/datetime.h"

namespace zelvo::oltra {

// Day, month and year as whole numbers separated by "-" (leading zeros not
// required), the year 1901..2199, an existing calendar date. Never raises.
bool IsGeldigeDatumTekst(const QString& text);
// The date of a "d-m-yyyy" text (the parts split on "-", so "1-1-2011" and
// "01-01-2011" are the same day); 2.0 when a part is not a whole number or the
// date does not exist. Never raises.
DateTime TekstNaarDatum(const QString& text);
// "dd-mm-yyyy"; empty below 10.0.
QString DatumNaarTekst(DateTime date);
// Whether a date value stands for "no date" (below 10).
inline bool IsGeenDatum(DateTime date) { return date.value() < 10.0; }
// The same day a year later; 29 February becomes 28 February.
DateTime JaarPlusEen(DateTime date);
int JaarVanDatum(DateTime date);
// "jan", "feb", "mrt", "apr", "mei", "jun", "jul", "aug", "sept", "okt",
// "nov", "dec"; "???" for any other number.
QString MaandAfkorting(int month);
// Calendar months from the start month to the end month, both included;
// raises Fout "Ongeldig interval" when the end lies before the start.
int AantalMaanden(int startYear, int startMonth, int endYear, int endMonth);

QString JaNeeTekst(bool value);
// "Ja" gives true, "Nee" false (exact case); any other text raises Fout
// "Ongeldige invoer : [text]  Ja of Nee verwacht.".
bool JaNeeNaarBoolean(const QString& text);
bool JaNeeNaarBoolean2(const QString& text);
// The upper-cased text is "J" or "N".
bool IsJaOfNee(const QString& text);

}  // namespace zelvo::oltra

#pragma once
// The values of the stored specification texts: how each kind of cell is
// written between its tags and read back, with the form's message for a
// value that cannot be read. What a form writes, it reads again.
#include <QString>
#include <QStringView>
#include <cstdint>

#include "platform/core/datetime.h"
#include "plugin/specifications/forms/decimaal.h"

namespace zelvo::oltra {

// No form has more rows than this; a stored row number above it is refused
// as unreadable rather than growing the form to it.
constexpr int MaxSpecificatieRegels = 10000;

// "Geen geldige tekenreeks tussen <NAAM>-tag".
QString OngeldigeTekenreeks(const QString& element);

// The row number after "<SNR>": a whole number up to MaxSpecificatieRegels,
// else Fout "Geen geldige tekenreeks tussen <SNR>-tag".
int LeesRegelNummer(QStringView tekst);

// Whole euros: decimal digits, "-" in front when negative.
QString BedragNaarTekst(std::int64_t bedrag);
// A 64-bit whole number, else Fout "Geen geldige tekenreeks tussen <element>-tag".
std::int64_t LeesBedrag(QStringView tekst, const QString& element);

// Free text, escaped as the tagged files are.
QString TekstNaarXml(const QString& tekst);
QString LeesTekst(QStringView tekst);

// "dd-mm-yyyy"; empty for the empty date (every value below 10).
QString DatumNaarXml(DateTime datum);
// The empty text is the empty date (2). Otherwise day, month and year as
// whole numbers separated by "-", the year 1900 to 9999, an existing day:
// every date the date edit can hold, so what a form saved always opens
// again. Anything else raises Fout "Geen geldige datum tussen <element>-tag".
DateTime LeesDatum(QStringView tekst, const QString& element);

// "Ja" / "Nee"; reading takes exactly those (JaNeeNaarBoolean's message).
QString JaNeeNaarXml(bool waarde);
bool LeesJaNee(QStringView tekst);

// A decimal value with its decimals and a decimal comma ("12,5"); reading
// rounds extra decimals half away from zero, anything else raises Fout
// "Geen geldige tekenreeks tussen <element>-tag".
QString DecimaalNaarXml(const TDecimaal& waarde);
TDecimaal LeesDecimaal(QStringView tekst, int decimalen, const QString& element);

}  // namespace zelvo::oltra

#pragma once
// Numbers in the plug-in's Dutch notation: a decimal comma, no thousands
// separators. Reading and writing never go through printf or the C locale:
// texts are rounded on their decimal digits, a tie away from zero
// (0,125 with two decimals is "0,13"), as the stored files were written.
#include <QString>
#include <QVariant>
#include <cstdint>

namespace zelvo::oltra {

// A whole number (optional sign, digits only) that fits in 64 bits.
bool IsGeheelGetal(const QString& text);
// One trailing "%" removed and the rest trimmed; the first "," is the decimal
// point (a "." is not accepted). 0 when the text does not parse.
double TekstNaarFloat(const QString& text);
double TekstNaarDouble(const QString& text);
// Reads the text as TekstNaarFloat does; false when it does not parse.
bool LeesFloat(const QString& text, double& value);
// Parses as TekstNaarFloat and 0 <= value <= 100; false when it does not parse.
bool IsGeldigPercentage(const QString& text);
bool IsGeldigGetal(const QString& text);  // the same check
// The first "," is the decimal point (no "%"); parses and
// minimum <= value <= maximum. Note the order: minimum before maximum.
bool GetalBinnenBereik(const QString& text, double minimum, double maximum);

// Plain decimal digits, "-" in front when negative.
QString GetalNaarTekst(std::int64_t value);
// The number as 9 digits with leading zeros.
QString FiscaalNrTekst(int number);

// Fixed notation with 7 significant digits and the given decimals, decimal
// comma: FloatNaarTekst(1.25, 3) is "1,250". Values with more than 7 integer
// digits are written in exponent form ("1,234568E7").
QString FloatNaarTekst(double value, int decimals);
QString FloatNaarTekst(int decimals, double value) = delete;  // value comes first
// One decimal: 12.55 gives "12,6", 5 gives "5,0".
QString FloatNaarTekst1(double value);
// The absolute value right-aligned in a field of `digits` characters (when
// decimals <= 0) or digits + decimals + 1, leading blanks written as "0",
// "-" in front of a negative value: (1.5, 2, 8) gives "01,50000000".
QString FloatNaarTekstBreedte(double value, int digits, int decimals);
QString FloatNaarTekstBreedte(int digits, int decimals, double value) = delete;  // value comes first

// Fixed notation with the given decimals and a decimal comma, from all the
// digits of the value (as a "%.*f" format of the Dutch settings would give),
// "-" in front of a negative value that does not round to 0.
QString FormatVast(double value, int decimals);

// The upper-cased text is "S", "V", "SCHULD" or "VORDERING".
bool IsSchuldOfVordering(const QString& text);

// Whether a stored answer value is empty: invalid and null are; a string when
// it is ""; 32-bit, 8-bit, unsigned 32-bit and 64-bit integers when 0; a
// Boolean when false; single and double values when they are 0 (within
// 0.000001). Any other type raises Fout "VariantWaardeLeeg nog niet
// voorbereid voor variant-type " + the type number.
bool VariantWaardeLeeg(const QVariant& value);

}  // namespace zelvo::oltra

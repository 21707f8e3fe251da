#include "plugin/questions/bestanden/getallen.h"

#include <cmath>
#include <limits>

#include "platform/ui/exceptions.h"

namespace zelvo::oltra {

namespace {

bool isDigit(QChar c) { return c >= QChar('0') && c <= QChar('9'); }

// Reads sign, digits, an optional decimal comma with digits and an optional
// exponent; at least one digit before the exponent. The text is trimmed.
bool parseDutch(const QString& raw, double& value) {
  const QString t = raw.trimmed();
  QString c;  // the same number in the notation of the C conversion
  qsizetype i = 0;
  if (i < t.size() && (t[i] == QChar('-') || t[i] == QChar('+'))) c += t[i++];
  int mantissaDigits = 0;
  while (i < t.size() && isDigit(t[i])) { c += t[i++]; ++mantissaDigits; }
  if (i < t.size() && t[i] == QChar(',')) {
    c += QChar('.');
    ++i;
    while (i < t.size() && isDigit(t[i])) { c += t[i++]; ++mantissaDigits; }
  }
  if (mantissaDigits == 0) return false;
  if (i < t.size() && (t[i] == QChar('e') || t[i] == QChar('E'))) {
    c += QChar('e');
    ++i;
    if (i < t.size() && (t[i] == QChar('-') || t[i] == QChar('+'))) c += t[i++];
    int expDigits = 0;
    while (i < t.size() && isDigit(t[i])) { c += t[i++]; ++expDigits; }
    if (expDigits == 0) return false;
  }
  if (i != t.size()) return false;
  bool ok = false;
  const double v = c.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return false;
  value = v;
  return true;
}

// The decimal digits of |v| rounded to `keep` significant digits (at most 18,
// taken from the exact binary value), a tie away from zero, as
// digits x 10^(exponent - digits.size()): 0.06 is "6" with exponent -1.
// An empty digit string means the value rounded to zero.
struct Decimaal {
  QString digits;
  int exponent = 0;  // number of digits before the decimal point
};

Decimaal decimaalAfgerond(double v, int maxSignificant, int decimals) {
  Decimaal d;
  v = std::fabs(v);
  if (v == 0.0) return d;
  // 18 significant digits, correctly rounded from the binary value.
  const QString e = QString::number(v, 'e', 17);  // "d.ddddddddddddddddde+xx"
  const qsizetype ePos = e.indexOf(QChar('e'));
  QString digits = e.left(1) + e.mid(2, ePos - 2);
  int exponent = e.mid(ePos + 1).toInt() + 1;
  const int keep = std::min(maxSignificant, exponent + decimals);
  if (keep < 0) return d;
  bool roundUp = keep < digits.size() && digits[keep] >= QChar('5');
  digits.truncate(keep);
  if (roundUp) {
    int i = int(digits.size()) - 1;
    while (i >= 0 && digits[i] == QChar('9')) digits[i--] = QChar('0');
    if (i >= 0) {
      digits[i] = QChar(digits[i].unicode() + 1);
    } else {
      digits.prepend(QChar('1'));
      ++exponent;
    }
  }
  while (!digits.isEmpty() && digits.endsWith(QChar('0'))) digits.chop(1);
  if (digits.isEmpty()) return d;
  d.digits = digits;
  d.exponent = exponent;
  return d;
}

// Fixed notation of |v| without sign; exponent form when the integer part has
// more than `precision` digits.
QString vastZonderTeken(double v, int precision, int decimals) {
  if (std::isnan(v)) return QStringLiteral("NAN");
  if (std::isinf(v)) return QStringLiteral("INF");
  decimals = std::max(decimals, 0);
  const Decimaal d = decimaalAfgerond(v, precision, decimals);
  if (d.digits.isEmpty()) return decimals > 0 ? "0," + QString(decimals, QChar('0')) : QString("0");
  if (d.exponent > precision) {
    QString s = d.digits.left(1);
    if (d.digits.size() > 1) s += "," + d.digits.mid(1);
    return s + "E" + QString::number(d.exponent - 1);
  }
  QString intPart, fracPart;
  if (d.exponent <= 0) {
    intPart = "0";
    fracPart = QString(-d.exponent, QChar('0')) + d.digits;
  } else {
    intPart = d.digits.left(d.exponent);
    intPart += QString(d.exponent - intPart.size(), QChar('0'));
    fracPart = d.digits.mid(d.exponent);
  }
  fracPart = fracPart.leftJustified(decimals, QChar('0'), true);
  return decimals > 0 ? intPart + "," + fracPart : intPart;
}

bool roundsToZero(const QString& unsignedText) {
  for (const QChar c : unsignedText) {
    if (c == QChar('E') || c == QChar('I') || c == QChar('N')) return false;
    if (c >= QChar('1') && c <= QChar('9')) return false;
  }
  return true;
}

}  // namespace

bool IsGeheelGetal(const QString& text) {
  qsizetype i = 0;
  if (i < text.size() && (text[i] == QChar('-') || text[i] == QChar('+'))) ++i;
  if (i == text.size()) return false;
  for (qsizetype j = i; j < text.size(); ++j)
    if (!isDigit(text[j])) return false;
  bool ok = false;
  text.toLongLong(&ok, 10);
  return ok;
}

bool LeesFloat(const QString& text, double& value) {
  QString t = text;
  if (t.endsWith(QChar('%'))) t.chop(1);
  return parseDutch(t, value);
}

double TekstNaarFloat(const QString& text) {
  double v = 0;
  return LeesFloat(text, v) ? v : 0.0;
}

double TekstNaarDouble(const QString& text) { return TekstNaarFloat(text); }

bool IsGeldigPercentage(const QString& text) {
  double v = 0;
  return LeesFloat(text, v) && v >= 0 && v <= 100;
}

bool IsGeldigGetal(const QString& text) { return IsGeldigPercentage(text); }

bool GetalBinnenBereik(const QString& text, double minimum, double maximum) {
  double v = 0;
  return parseDutch(text, v) && minimum <= v && v <= maximum;
}

QString GetalNaarTekst(std::int64_t value) { return QString::number(value); }

QString FiscaalNrTekst(int number) {
  // "%.9d": at least nine digits, the sign in front of them.
  const QString digits = QString::number(std::abs(std::int64_t(number))).rightJustified(9, QChar('0'));
  return number < 0 ? "-" + digits : digits;
}

QString FloatNaarTekst(double value, int decimals) {
  const QString s = vastZonderTeken(value, 7, decimals);
  return value < 0 && !roundsToZero(s) ? "-" + s : s;
}

QString FormatVast(double value, int decimals) {
  const QString s = vastZonderTeken(value, 18, decimals);
  return value < 0 && !roundsToZero(s) ? "-" + s : s;
}

QString FloatNaarTekst1(double value) { return FloatNaarTekst(value, 1); }

QString FloatNaarTekstBreedte(double value, int digits, int decimals) {
  const int width = decimals <= 0 ? digits : digits + decimals + 1;
  QString s = vastZonderTeken(value, 18, decimals);
  if (s.size() < width) s = s.rightJustified(width, QChar('0'));
  return value < 0 ? "-" + s : s;
}

bool IsSchuldOfVordering(const QString& text) {
  const QString u = text.toUpper();
  return u == "S" || u == "V" || u == "SCHULD" || u == "VORDERING";
}

bool VariantWaardeLeeg(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return true;
  switch (value.typeId()) {
    case QMetaType::QString:
      return value.toString().isEmpty();
    case QMetaType::Int:
    case QMetaType::UChar:
    case QMetaType::UInt:
    case QMetaType::LongLong:
      return value.toLongLong() == 0;
    case QMetaType::Bool:
      return !value.toBool();
    case QMetaType::Float:
    case QMetaType::Double:
      // A typed whole amount is an answer, not an empty value.
      return std::fabs(value.toDouble()) < 0.000001;
    default:
      throw Fout("VariantWaardeLeeg nog niet voorbereid voor variant-type " + QString::number(value.typeId()));
  }
}

}  // namespace zelvo::oltra

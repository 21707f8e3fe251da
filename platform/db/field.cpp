/*
 * Converts field values between the form kept in the record and the types callers use. Reading
 * starts at value(), which asks the dataset for the field's stored variant, and the as... methods
 * convert that by field type. Writing runs the other way: the typed setters wrap their argument in
 * a variant, toStorage checks and normalises it, and store hands it to the dataset. Values that do
 * not fit end in a DbError of kind InvalidValue, raised before the dataset is touched.
 */
#include "platform/db/field.h"

#include <cmath>

#include "platform/core/formatsettings.h"
#include "platform/db/dataset.h"
#include "platform/db/dberror.h"

namespace zelvo::db {

namespace {

QString formatDate(const DateTime& d, const QString& format) {
  if (d.isEmpty()) return {};
  if (format.isEmpty()) return d.toText();
  const QDate date = d.date();
  // Upper-casing makes the format letters work in any case, and upper-cases literal letters in the
  // format as well.
  QString f = format.toUpper();
  // The four-letter year must go before the two-letter one, or "YYYY" would be filled as two short
  // years. For 7 March 2024, "dd-mm-yyyy" gives "07-03-2024" and "dd-mm-yy" gives "07-03-24".
  f.replace(QLatin1String("YYYY"), QString::number(date.year()).rightJustified(4, QLatin1Char('0')));
  f.replace(QLatin1String("YY"), QString::number(date.year() % 100).rightJustified(2, QLatin1Char('0')));
  f.replace(QLatin1String("MM"), QString::number(date.month()).rightJustified(2, QLatin1Char('0')));
  f.replace(QLatin1String("DD"), QString::number(date.day()).rightJustified(2, QLatin1Char('0')));
  return f;
}

}  // namespace

// Gives the amount for a real number of euros, or throws when Currency cannot hold it. The 17
// digits in the message are enough to identify the exact double refused.
Currency Field::amountOf(double euros) const {
  const auto c = Currency::tryFromExtended(static_cast<long double>(euros));
  if (!c) invalid(QString::number(euros, 'g', 17));
  return *c;
}

Currency Field::eurosOf(qint64 euros) const {
  const auto c = Currency::tryFromEuros(euros);
  if (!c) invalid(QString::number(euros));
  return *c;
}

Field::Field(DataSet& dataSet, const FieldDef& def, int slot) : m_dataSet(dataSet), m_def(def), m_slot(slot) {}

QVariant Field::value() const { return m_dataSet.fieldValue(*this); }

QString Field::asString() const {
  const QVariant v = value();
  if (v.isNull()) return {};
  switch (type()) {
    case FieldType::String:
    case FieldType::Memo: return v.toString();
    case FieldType::Integer:
    case FieldType::SmallInt:
    case FieldType::AutoInc: return QString::number(v.toLongLong());
    case FieldType::Float: return FormatFloat(QString(), v.toDouble());
    // Exact, so that an amount read back from its text is the same amount.
    case FieldType::Currency: return asCurrency().toShortestString(formatSettings().decimalSeparator);
    case FieldType::Date: return asDate().toText();
    // toStorage accepts both words, so the text can be written back to a Boolean field.
    case FieldType::Boolean: return v.toLongLong() != 0 ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::Blob: return QString::fromLatin1(v.toByteArray());
  }
  return v.toString();
}

// Null reads as 0, as it does in asFloat, so a caller that must tell null from zero has to ask
// isNull().
qint64 Field::asLargeInt() const {
  const QVariant v = value();
  if (v.isNull()) return 0;
  switch (type()) {
    case FieldType::Currency: return asCurrency().wholeEuros();
    case FieldType::Float:
    case FieldType::Date: {
      // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. The range is checked on the
      // rounded value.
      const auto n = toInt64(std::round(static_cast<long double>(v.toDouble())));
      if (!n) invalid(v.toString());
      return *n;
    }
    case FieldType::String:
    case FieldType::Memo: {
      bool ok = false;
      // Text must be a whole number apart from surrounding spaces: " 12 " gives 12, while "12a"
      // and an empty text throw.
      const qint64 n = v.toString().trimmed().toLongLong(&ok);
      if (!ok) invalid(v.toString());
      return n;
    }
    default: return v.toLongLong();
  }
}

double Field::asFloat() const {
  const QVariant v = value();
  if (v.isNull()) return 0.0;
  switch (type()) {
    case FieldType::Currency: return asCurrency().toDouble();
    case FieldType::String:
    case FieldType::Memo: {
      long double d = 0;
      if (!ParseFloat(v.toString(), d)) invalid(v.toString());
      return static_cast<double>(d);
    }
    default: return v.toDouble();
  }
}

// The variant's own type matters here as well as the field's: a Currency field normally holds a
// whole count, but a double in it is taken as euros. A count of 125000 is 12.5 euros, and so is a
// double of 12.5.
Currency Field::asCurrency() const {
  const QVariant v = value();
  if (v.isNull()) return Currency();
  switch (type()) {
    case FieldType::Currency:
      // Stored as a whole count of 1/10,000; a real number here was written by
      // another tool and is read as an amount in euros.
      if (v.typeId() == QMetaType::Double) return amountOf(v.toDouble());
      return Currency::fromRaw(v.toLongLong());
    case FieldType::String:
    case FieldType::Memo: {
      Currency c;
      if (!Currency::tryParse(v.toString(), c)) invalid(v.toString());
      return c;
    }
    case FieldType::Float:
    case FieldType::Date: return amountOf(v.toDouble());
    // Whole-number fields hold euros, not counts of 1/10,000, so 5 becomes five euros.
    default: return eurosOf(v.toLongLong());
  }
}

DateTime Field::asDate() const {
  const QVariant v = value();
  if (v.isNull()) return DateTime();
  switch (type()) {
    case FieldType::String:
    case FieldType::Memo: {
      bool ok = false;
      const DateTime d = DateTime::fromText(v.toString(), &ok);
      if (!ok) invalid(v.toString());
      return d;
    }
    case FieldType::Currency: return DateTime(asCurrency().toDouble());
    default:
      if (v.typeId() == QMetaType::QString) return DateTime::fromText(v.toString());  // written as text by a statement
      return DateTime(v.toDouble());
  }
}

bool Field::asBoolean() const {
  const QVariant v = value();
  if (v.isNull()) return false;
  if (type() == FieldType::String || type() == FieldType::Memo) {
    const QString s = v.toString().trimmed().toUpper();
    return s == QLatin1String("TRUE") || s == QLatin1String("J") || s == QLatin1String("1") || s == QLatin1String("Y");
  }
  return v.toDouble() != 0.0;
}

QByteArray Field::asBytes() const {
  const QVariant v = value();
  if (v.isNull()) return {};
  if (v.typeId() == QMetaType::QByteArray) return v.toByteArray();
  // Text goes out as UTF-8, the same encoding toStorage uses when text is put into a Blob field.
  return v.toString().toUtf8();
}

QString Field::displayText() const {
  if (isNull()) return {};
  const QString& fmt = m_def.displayFormat;
  switch (type()) {
    case FieldType::Float: return fmt.isEmpty() ? asString() : FormatFloat(fmt, asFloat());
    // The amount goes to the formatter through ext() rather than through asFloat(), which would
    // narrow it to a double first.
    case FieldType::Currency: return fmt.isEmpty() ? asString() : FormatFloat(fmt, asCurrency().ext());
    case FieldType::Integer:
    case FieldType::SmallInt:
    case FieldType::AutoInc: return fmt.isEmpty() ? asString() : FormatFloat(fmt, static_cast<long double>(asLargeInt()));
    case FieldType::Date: return formatDate(asDate(), fmt);
    default: return asString();
  }
}

QString Field::editText() const {
  if (isNull()) return {};
  const QString& fmt = m_def.editFormat;
  // Without an edit format the plain text is used, even when the field has a display format, so
  // display decoration does not end up in the input.
  if (fmt.isEmpty()) return type() == FieldType::Date ? asDate().toText() : asString();
  switch (type()) {
    case FieldType::Float: return FormatFloat(fmt, asFloat());
    case FieldType::Currency: return FormatFloat(fmt, asCurrency().ext());
    case FieldType::Integer:
    case FieldType::SmallInt:
    case FieldType::AutoInc: return FormatFloat(fmt, static_cast<long double>(asLargeInt()));
    default: return asString();
  }
}

// Must not return: amountOf, eurosOf and the conversions below use their result right after
// calling it, and some dereference an optional that is empty in that case.
void Field::invalid(const QString& text) const {
  throw DbError(QStringLiteral("'%1' is geen geldige waarde voor veld '%2'.").arg(text, name()), DbError::Kind::InvalidValue);
}

// Turns any accepted variant into the form kept in the record: a whole number for integers,
// booleans and amounts, a double for floats and dates, text or bytes for the rest. Null and empty
// text become null for every field type, so a cleared input box clears the field.
QVariant Field::toStorage(const QVariant& in) const {
  if (in.isNull() || !in.isValid()) return QVariant();
  const int tid = in.typeId();
  const bool isText = tid == QMetaType::QString;
  const QString text = isText ? in.toString() : QString();
  if (isText && text.isEmpty()) return QVariant();
  // Amounts and dates are reduced to a plain number or text and then sent through toStorage again,
  // so the length and range checks below still apply. An amount of 12.5 put into an Integer field
  // goes in as the double 12.5 and is stored as 13.
  if (tid == QMetaType::fromType<Currency>().id()) {
    const Currency c = in.value<Currency>();
    switch (type()) {
      case FieldType::Currency: return QVariant::fromValue<qlonglong>(c.raw());
      case FieldType::Float:
      case FieldType::Date: return c.toDouble();
      case FieldType::String:
      case FieldType::Memo: return toStorage(QVariant(c.toShortestString(formatSettings().decimalSeparator)));
      default: return toStorage(QVariant::fromValue<double>(c.toDouble()));
    }
  }
  if (tid == QMetaType::fromType<DateTime>().id()) {
    const DateTime d = in.value<DateTime>();
    if (d.isEmpty()) return QVariant();
    return toStorage(QVariant::fromValue<double>(d.value()));
  }
  if (tid == QMetaType::QDate || tid == QMetaType::QDateTime) {
    const DateTime d = tid == QMetaType::QDate ? DateTime::fromDate(in.toDate()) : DateTime::fromDateTime(in.toDateTime());
    // An empty date is stored as null, not as day number zero.
    if (d.isEmpty()) return QVariant();
    return toStorage(QVariant::fromValue<double>(d.value()));
  }
  switch (type()) {
    case FieldType::String:
    case FieldType::Memo: {
      QString s;
      if (isText) s = text;
      else if (tid == QMetaType::Double || tid == QMetaType::Float) s = FormatFloat(QString(), in.toDouble());
      else if (tid == QMetaType::Bool) s = in.toBool() ? QStringLiteral("True") : QStringLiteral("False");
      else s = in.toString();
      if (s.isEmpty()) return QVariant();
      // Only String fields with a size above zero have a limit; Memo fields take any length.
      // QString counts UTF-16 units, so a character outside the basic plane counts as two.
      if (type() == FieldType::String && m_def.size > 0 && s.size() > m_def.size)
        throw DbError(QStringLiteral("De tekst is te lang voor veld '%1': maximaal %2 tekens, ingevuld %3.")
                          .arg(name())
                          .arg(m_def.size)
                          .arg(s.size()),
                      DbError::Kind::InvalidValue);
      return s;
    }
    case FieldType::Integer:
    case FieldType::SmallInt:
    case FieldType::AutoInc: {
      qint64 n = 0;
      if (isText) {
        bool ok = false;
        n = text.trimmed().toLongLong(&ok);
        // Text that is no plain integer may still be a real number with a whole value. Unlike a
        // double, text is not rounded: the double 12.5 becomes 13, but text with a fraction is
        // refused. The toInt64 test also guards the dereference that follows.
        if (!ok) {
          long double d = 0;
          if (!ParseFloat(text, d) || d != std::trunc(d) || !toInt64(d)) invalid(text);
          n = *toInt64(d);
        }
      } else if (tid == QMetaType::Double || tid == QMetaType::Float) {
        const auto rounded = toInt64(std::round(static_cast<long double>(in.toDouble())));
        if (!rounded) invalid(in.toString());
        n = *rounded;
      } else {
        bool ok = false;
        n = in.toLongLong(&ok);
        if (!ok) invalid(in.toString());
      }
      // The limits are those of 16 and 32 bits, although the value travels as 64. For a SmallInt
      // field 32767 is accepted and 32768 throws; AutoInc shares the range of Integer.
      const qint64 lo = type() == FieldType::SmallInt ? -32768 : -2147483648LL;
      const qint64 hi = type() == FieldType::SmallInt ? 32767 : 2147483647LL;
      if (n < lo || n > hi) invalid(QString::number(n));
      return QVariant::fromValue<qlonglong>(n);
    }
    case FieldType::Float: {
      if (isText) {
        long double d = 0;
        if (!ParseFloat(text, d)) invalid(text);
        return static_cast<double>(d);
      }
      bool ok = false;
      const double d = in.toDouble(&ok);
      if (!ok) invalid(in.toString());
      return d;
    }
    case FieldType::Currency: {
      if (isText) {
        Currency c;
        if (!Currency::tryParse(text, c)) invalid(text);
        return QVariant::fromValue<qlonglong>(c.raw());
      }
      if (tid == QMetaType::Double || tid == QMetaType::Float)
        return QVariant::fromValue<qlonglong>(amountOf(in.toDouble()).raw());
      bool ok = false;
      // Any other number is taken as whole euros: 5 is stored as 50000. A count obtained from
      // value() must therefore not go back in through setValue, which would make it 10,000 times
      // as large; setAsCurrency keeps the amount.
      const qint64 euros = in.toLongLong(&ok);
      if (!ok) invalid(in.toString());
      return QVariant::fromValue<qlonglong>(eurosOf(euros).raw());
    }
    case FieldType::Date: {
      double d = 0;
      if (isText) {
        QString t = text.trimmed();
        // Slashes and dots become hyphens before parsing, so "7/3/2024" and "7.3.2024" are both
        // read as "7-3-2024". The message still quotes the text as typed.
        t.replace(QLatin1Char('/'), QLatin1Char('-'));
        t.replace(QLatin1Char('.'), QLatin1Char('-'));
        bool ok = false;
        const DateTime dt = DateTime::fromText(t, &ok);
        if (!ok) invalid(text);
        d = dt.value();
      } else {
        bool ok = false;
        d = in.toDouble(&ok);
        if (!ok) invalid(in.toString());
      }
      // Day number zero stands for no date, so it is stored as null whether it came from text or
      // from a number.
      if (d == 0.0) return QVariant();
      return d;
    }
    case FieldType::Boolean: {
      if (isText) {
        const QString s = text.trimmed().toUpper();
        if (s == QLatin1String("TRUE") || s == QLatin1String("J") || s == QLatin1String("JA") || s == QLatin1String("1") ||
            s == QLatin1String("Y") || s == QLatin1String("YES"))
          return QVariant::fromValue<qlonglong>(1);
        if (s == QLatin1String("FALSE") || s == QLatin1String("N") || s == QLatin1String("NEE") || s == QLatin1String("0") ||
            s == QLatin1String("NO"))
          return QVariant::fromValue<qlonglong>(0);
        // Unknown text stops here; falling through to the numeric test would quietly store it as
        // false.
        invalid(text);
      }
      return QVariant::fromValue<qlonglong>(in.toDouble() != 0.0 ? 1 : 0);
    }
    case FieldType::Blob: {
      const QByteArray b = tid == QMetaType::QByteArray ? in.toByteArray() : in.toString().toUtf8();
      // Zero bytes are stored as null, in line with empty text.
      if (b.isEmpty()) return QVariant();
      return b;
    }
  }
  return in;
}

// Performs no checks of its own, so a value must have passed toStorage first. clear() can skip
// that step because null is valid storage for each type.
void Field::store(const QVariant& storage) { m_dataSet.setFieldValue(*this, storage); }

void Field::setValue(const QVariant& v) { store(toStorage(v)); }
// A null string is replaced by an empty one so that it arrives as text; toStorage then stores null
// for both.
void Field::setAsString(const QString& text) { store(toStorage(QVariant(text.isNull() ? QString(QLatin1String("")) : text))); }
void Field::setAsInteger(qint64 v) { store(toStorage(QVariant::fromValue<qlonglong>(v))); }
void Field::setAsFloat(double v) { store(toStorage(QVariant::fromValue<double>(v))); }
// The amount keeps its own type inside the variant, which is how toStorage tells it from a whole
// number of euros.
void Field::setAsCurrency(Currency v) { store(toStorage(QVariant::fromValue(v))); }
void Field::setAsDate(DateTime v) { store(toStorage(QVariant::fromValue(v))); }
void Field::setAsBoolean(bool v) { store(toStorage(QVariant::fromValue<qlonglong>(v ? 1 : 0))); }
void Field::setAsBytes(const QByteArray& v) { store(toStorage(QVariant(v))); }
void Field::clear() { store(QVariant()); }

}  // namespace zelvo::db

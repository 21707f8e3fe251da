#pragma once
// One field of a dataset: a declared (persistent) field that reads and writes
// the current record's stored column, or a calculated field that the
// dataset's calculated-fields event fills. Null reads as "", 0, no date or
// false; an empty text is stored as null.
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <functional>

#include "platform/core/currency.h"
#include "platform/core/datetime.h"
#include "platform/db/schema.h"

namespace zelvo::db {

class DataSet;

class Field {
public:
  using Event = std::function<void(Field&)>;

  Field(DataSet& dataSet, const FieldDef& def, int slot);

  const QString& name() const { return m_def.name; }
  FieldType type() const { return m_def.type; }
  int size() const { return m_def.size; }
  bool isCalculated() const { return m_def.calculated; }
  const FieldDef& def() const { return m_def; }
  DataSet& dataSet() const { return m_dataSet; }
  int slot() const { return m_slot; }
  bool readOnly() const { return m_def.readOnly; }
  void setReadOnly(bool on) { m_def.readOnly = on; }
  void setDisplayFormat(const QString& format) { m_def.displayFormat = format; }
  void setEditFormat(const QString& format) { m_def.editFormat = format; }
  void setRange(std::optional<double> minValue, std::optional<double> maxValue) {
    m_def.minValue = minValue;
    m_def.maxValue = maxValue;
  }

  // Reading the current record.
  QVariant value() const;  // the stored form: text, whole number, day count, 1/10,000 count
  bool isNull() const { return value().isNull(); }
  QString asString() const;
  int asInteger() const { return static_cast<int>(asLargeInt()); }
  qint64 asLargeInt() const;
  double asFloat() const;
  Currency asCurrency() const;
  DateTime asDate() const;
  bool asBoolean() const;
  QByteArray asBytes() const;
  // The text for display (display format) and for editing (edit format).
  QString displayText() const;
  QString editText() const;

  // Writing: the record must be in edit or insert state (calculated fields may
  // be written whenever the dataset is open). The range check runs first,
  // then the validation event (which sees the new value); when either refuses,
  // the old value stays. Then the change event.
  void setValue(const QVariant& value);  // any Qt value, converted to the field's type
  void setAsString(const QString& text);
  void setAsInteger(qint64 value);
  void setAsFloat(double value);
  void setAsCurrency(Currency value);
  void setAsDate(DateTime value);
  void setAsBoolean(bool value);
  void setAsBytes(const QByteArray& value);
  void clear();

  // Events: validation (throw to refuse; zelvo::Abort for a silent refusal)
  // and change.
  Event onValidate;
  Event onChange;
  bool isValidating() const { return m_validating; }

  // The stored form of a value for this field's type; throws DbError
  // (InvalidValue) for text that does not convert or is too long.
  QVariant toStorage(const QVariant& value) const;

private:
  friend class DataSet;
  void store(const QVariant& storage);
  [[noreturn]] void invalid(const QString& text) const;
  // Amounts from other types; a figure beyond an amount's range is invalid.
  Currency amountOf(double euros) const;
  Currency eurosOf(qint64 euros) const;

  DataSet& m_dataSet;
  FieldDef m_def;
  int m_slot;  // index into the record (stored) or the calculated values
  bool m_validating = false;
};

}  // namespace zelvo::db

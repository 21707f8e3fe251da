#pragma once
// Table definitions held as data: the data module creates and checks a
// database from them, and the database update tool adds missing columns from
// the same definitions.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zelvo::db {

enum class FieldType {
  String,    // fixed-length text of `size` characters
  Integer,   // 32-bit signed
  SmallInt,  // 16-bit signed
  AutoInc,   // 32-bit, assigned by the database on insert
  Float,     // 64-bit floating point
  Currency,  // money: stored exactly, as an integer count of 1/10,000
  Date,      // day count (see zelvo::DateTime); stored as a floating day count
  Boolean,
  Memo,      // (formatted) memo text
  Blob,
};

struct FieldDef {
  QString name;
  FieldType type = FieldType::String;
  int size = 0;             // characters, for String
  bool calculated = false;  // not stored; filled by the calculated-fields event
  bool readOnly = false;
  // false for a stored column that the table components do not declare as a
  // field (Kinderen's auto-increment NR): it is created with the table, but a
  // component opened on the definition does not show it.
  bool declared = true;
  QString displayFormat;    // "#,0", "0.00", "DD-MM-YYYY"
  QString editFormat;       // "#", "#,0"
  QString editMask;         // "!90/90/0000;1;_"
  std::optional<double> minValue;  // range check before validation
  std::optional<double> maxValue;
};

struct IndexDef {
  QString name;
  QStringList fields;
  bool caseInsensitive = false;
  bool primary = false;
  bool unique = false;
};

struct TableDef {
  QString name;             // physical table name without ".DB"; matched without regard to case
  QList<FieldDef> fields;   // declared (persistent and calculated) fields
  QList<IndexDef> indexes;
  // Tables the program opens without declared fields still have stored columns.
  const FieldDef* field(const QString& name) const;
};

// "Belplichtige.db", "TotArbeid.DB", "P_Totalen" -> "Belplichtige", "TotArbeid", "P_Totalen"
QString physicalTableName(const QString& nameWithOrWithoutSuffix);

// The declared SQLite column type a field is stored with. The names carry the
// field type, so that a table opened without declared fields and a query result
// know their field types again: String "VARCHAR(n)", Integer "INTEGER",
// SmallInt "SMALLINT", AutoInc "INTEGER" (as the primary key), Float "FLOAT",
// Currency "CURRENCY" (an integer count of 1/10,000), Date "DATE" (a floating
// day count), Boolean "BOOLEAN" (0/1), Memo "TEXT", Blob "BLOB".
QString storageType(const FieldDef& field);
// Reads such a declared type back (also the update tool's "CHAR(1)", "MONEY",
// "NUMERIC"). Returns false for a type it does not know.
bool fieldTypeFromSql(const QString& declaredType, FieldType& type, int& size);

// CREATE TABLE text for the stored fields of a definition.
QString createTableSql(const TableDef& table);
// CREATE INDEX texts. SQLite index names are global to a database, so the
// physical name is the table's name, "__" and the index's own name.
QStringList createIndexSql(const TableDef& table);
QString physicalIndexName(const QString& table, const QString& index);
// SQL identifier in double quotes (embedded quotes doubled).
QString quoteIdentifier(const QString& name);

}  // namespace zelvo::db

#pragma once
// What a database knows of one of its tables: the stored columns with their
// field types and the named indexes.
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/db/schema.h"

namespace zelvo::db {

struct ColumnInfo {
  QString name;
  QString declaredType;
  FieldType type = FieldType::String;
  int size = 0;
  bool autoIncrement = false;
};

struct IndexInfo {
  QString name;  // the index's own name, without the table prefix
  QStringList fields;
  bool unique = false;
  bool caseInsensitive = false;
};

struct TableInfo {
  QString name;  // the physical name as the database spells it
  QList<ColumnInfo> columns;
  QList<IndexInfo> indexes;
  QString autoIncColumn;  // empty when the table has none

  const ColumnInfo* column(const QString& columnName) const {
    for (const ColumnInfo& c : columns)
      if (c.name.compare(columnName, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
  }
  const IndexInfo* index(const QString& indexName) const {
    for (const IndexInfo& i : indexes)
      if (i.name.compare(indexName, Qt::CaseInsensitive) == 0) return &i;
    return nullptr;
  }
};

}  // namespace zelvo::db

#pragma once
// The filter expressions of the table components: comparisons of a field with
// a constant, joined by AND / OR ("AANGEVER = 1", "Aangever=2",
// "MailboxType='IB'"); an empty expression lets every row through. The
// expression becomes an SQL condition whose constants are bound values and
// whose field names are checked against the table, so no filter text ever
// reaches the SQL as such.
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

namespace zelvo::db {

struct SqlCondition {
  QString sql;            // empty when every row passes
  QVariantList values;    // bound in placeholder order
};

// `resolveField` returns the stored spelling of a field name, or empty when the
// table has no such field (which raises DbError "Field '...' not found").
SqlCondition parseFilter(const QString& expression, const std::function<QString(const QString&)>& resolveField);

}  // namespace zelvo::db

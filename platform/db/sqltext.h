#pragma once
// SQL text written the old way, made ready for SQLite: table names in double
// quotes with a ".db" suffix ("Belplichtige.DB", "TotArbeid.db") become the
// stored table names, and named parameters (":IDD", "=:IDD") become positional
// ones, so that every value travels bound and never as part of the text.
#include <QString>
#include <QStringList>
#include <functional>

namespace zelvo::db {

struct PreparedSql {
  QString sql;             // SQLite text with "?" placeholders
  QStringList parameters;  // parameter names in placeholder order (a name may repeat)
  QStringList tables;      // stored names of the tables the text names
};

// `resolveTable` returns the stored spelling of a table name, or empty when
// the database has no such table.
PreparedSql prepareSql(const QString& text, const std::function<QString(const QString&)>& resolveTable);

// The names of the parameters in order of first appearance.
QStringList parameterNames(const QString& text);

}  // namespace zelvo::db

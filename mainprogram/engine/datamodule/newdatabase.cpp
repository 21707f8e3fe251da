#include "mainprogram/engine/datamodule/newdatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "mainprogram/engine/tables/initialrows.h"
#include "mainprogram/engine/tables/tabledefs.h"
#include "platform/db/database.h"
#include "platform/db/schema.h"
#include "platform/db/session.h"
#include "platform/db/transaction.h"

namespace zelvo {

void FillInitialRows(db::Database& database, const QStringList& onlyTables) {
  for (const tables::InitialTable& t : tables::initialTables()) {
    if (!onlyTables.isEmpty() && !onlyTables.contains(db::physicalTableName(t.table), Qt::CaseInsensitive)) continue;
    const QString physical = database.resolveTable(t.table);
    if (physical.isEmpty()) continue;
    QStringList columns, marks;
    for (const QString& f : t.fields) {
      columns << db::quoteIdentifier(f);
      marks << QStringLiteral("?");
    }
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(db::quoteIdentifier(physical), columns.join(QLatin1String(", ")),
                                 marks.join(QLatin1String(", ")));
    for (const QVariantList& row : t.rows) database.execute(sql, row);
  }
}

bool EnsureDatabase(const QString& alias) {
  db::Session& session = db::Session::instance();
  if (session.isOpen(alias)) return false;
  const QString folder = session.aliasPath(alias);
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return false;
  const QString file = db::Database::fileInFolder(folder);
  if (QFileInfo::exists(file)) return false;

  try {
    db::Database& database = session.createDatabase(alias);
    db::Transaction tx(database, QStringLiteral("Database aanmaken"));
    database.createTables(tables::tableDefinitions());
    FillInitialRows(database);
    tx.commit();
  } catch (...) {
    // Only the file made just now goes (its transaction has rolled back, so
    // no journal is left); nobody else can have used it yet.
    session.closeDatabase(alias);
    QFile::remove(file);
    throw;
  }
  return true;
}

}  // namespace zelvo

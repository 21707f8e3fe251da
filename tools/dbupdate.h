#pragma once
// The database update tool: brings the tax year's database of an office up to
// the tables and columns this version declares, without touching the data.
// All of it runs in one transaction, so an interrupted run leaves the database
// as it was or fully updated, and a second run adds nothing.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace zelvo::db {
class Database;
}

namespace zelvo::tools {

inline const QString ToolsJaar = QStringLiteral("2011");
inline const QString ToolsRegKey = QStringLiteral("\\Software\\Zelvo\\Z2011");
inline const QString DbUpdateProgram = QStringLiteral("ZelvoIB2011DBUpdate");
inline const QString AliasProgram = QStringLiteral("ZelvoIB2011Alias");

// The columns that this version's update brings, in the order they are added,
// with the type each was introduced with. The stored type is the one the table
// definitions give.
struct UpdateColumn {
  QString table;
  QString column;
  QString sqlType;
};
const QList<UpdateColumn>& UpdateColumns();

// What an update changed: new tables, columns as "Table.Column" and indexes as
// "Table.Index".
struct UpdateResult {
  QStringList tablesCreated;
  QStringList columnsAdded;
  QStringList indexesCreated;
  bool changed() const { return !tablesCreated.isEmpty() || !columnsAdded.isEmpty() || !indexesCreated.isEmpty(); }
};

// Called after each table or column was added, inside the running transaction.
using UpdateStepHook = std::function<void(const QString& what)>;

// Adds the listed columns, then every other table, column and index of the
// table definitions that the database lacks, in one transaction. A failure rolls all
// of it back and is raised again (DbError; Kind::Busy when another program
// kept the database for longer than the busy timeout).
UpdateResult UpdateDatabaseSchema(db::Database& database, const UpdateStepHook& afterStep = {});

// The messages the tool can show.
QString MeldingGeenAlias(const QString& toolsFolder);
QString MeldingGeenDatabaseMap();
QString MeldingSchijfNietBeschikbaar(const QString& folder, const QString& toolsFolder);
QString MeldingDatabaseInGebruik();
QString MeldingDatabaseBeschadigd(const QString& file, const QString& findings);

// The whole run of the tool, as its window starts it: the checks (alias, folder
// in the registry, the database there), then the update. Every problem is told
// through the dialogs interface; nothing is ever created where a database is
// missing. Returns true when the database is now up to date.
bool RunDatabaseUpdate(const UpdateStepHook& afterStep = {});

}  // namespace zelvo::tools

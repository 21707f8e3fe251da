#include "tools/dbupdate.h"

#include <QDir>
#include <QFileInfo>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/datamodule/newdatabase.h"
#include "mainprogram/engine/settings/regsettings.h"
#include "mainprogram/engine/tables/tabledefs.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/session.h"
#include "platform/db/tableinfo.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialogs.h"

namespace zelvo::tools {

namespace {

const QChar LF = QLatin1Char('\n');
const QChar DQ = QLatin1Char('"');

QString eersteRegel() {
  return QStringLiteral("Er kan niet gecontroleerd worden of de Zelvo IB ") + ToolsJaar +
         QStringLiteral(" Database uitgebreid moet worden.");
}

// Column names compare without regard to case.
bool hasColumn(db::Database& database, const QString& table, const QString& column) {
  return database.tableInfo(table).column(column) != nullptr;
}

}  // namespace

const QList<UpdateColumn>& UpdateColumns() {
  static const QList<UpdateColumn> columns = {
      {"Vragen", "TrustMeerDan10ProcBel_Bpl", "CHAR(1)"},
      {"Vragen", "TrustMeerDan10ProcBel_Par", "CHAR(1)"},
      {"Vragen", "TrustBox1Ink_Bpl", "MONEY"},
      {"Vragen", "TrustBox1Ink_Par", "MONEY"},
      {"Vragen", "TrustBox2Voordeel_Bpl", "MONEY"},
      {"Vragen", "TrustBox2Voordeel_Par", "MONEY"},
      {"Vragen", "TrustBox2Waarde_Bpl", "MONEY"},
      {"Vragen", "TrustBox2Waarde_Par", "MONEY"},
      {"Vragen", "TrustBox3Bezit_Bpl", "MONEY"},
      {"Vragen", "TrustBox3Bezit_Par", "MONEY"},
      {"Vragen", "TrustToelichting_Bpl", "CHAR(70)"},
      {"Vragen", "TrustToelichting_Par", "CHAR(70)"},
      {"Kinderen", "CoOuderschap", "CHAR(1)"},
      {"Kinderen", "Onder_17_Box3_CoOudersch", "NUMERIC"},
      {"TotArbeid", "Onder_17_Box3_CoOudersch", "NUMERIC"},
      {"Belplichtige", "Afdeling_Bpl", "CHAR(3)"},
      {"Belplichtige", "Afdeling_Par", "CHAR(3)"},
      {"Belplichtige", "InBewerking_Bpl", "CHAR(1)"},
      {"Belplichtige", "InBewerking_Par", "CHAR(1)"},
  };
  return columns;
}

UpdateResult UpdateDatabaseSchema(db::Database& database, const UpdateStepHook& afterStep) {
  UpdateResult result;
  database.invalidateSchema();  // another program may have changed it since we looked
  db::Transaction tx(database, QStringLiteral("Database bijwerken"));

  auto addColumn = [&](const QString& table, const db::FieldDef& field) {
    // An auto-increment key cannot be added to a table that has rows; it only
    // comes with a table that is created whole.
    if (field.calculated || field.type == db::FieldType::AutoInc) return;
    database.addColumn(table, field);
    const QString what = database.tableInfo(table).name + QLatin1Char('.') + field.name;
    result.columnsAdded << what;
    if (afterStep) afterStep(what);
  };

  // The listed columns first, in their order, with the definitions' types.
  for (const UpdateColumn& c : UpdateColumns()) {
    const db::TableDef* def = tables::findTable(c.table);
    const db::FieldDef* field = def ? tables::findField(*def, c.column) : nullptr;
    if (!field) throw db::DbError(QStringLiteral("Veld %1 van tabel %2 is niet gedefinieerd").arg(c.column, c.table));
    if (database.hasTable(c.table) && !hasColumn(database, c.table, c.column)) addColumn(c.table, *field);
  }
  // Then whatever else the definitions hold and the database lacks.
  for (const db::TableDef& def : tables::tableDefinitions()) {
    if (!database.hasTable(def.name)) {
      database.createTable(def);
      result.tablesCreated << def.name;
      if (afterStep) afterStep(def.name);
      continue;
    }
    for (const db::FieldDef& f : database.missingColumns(def)) addColumn(def.name, f);
    // Indexes the definitions gained since the table was made (the primary
    // key comes only with the table).
    const db::TableInfo info = database.tableInfo(def.name);
    for (const db::IndexDef& ix : def.indexes) {
      if (ix.primary || ix.name.isEmpty() || info.index(ix.name)) continue;
      db::TableDef one;
      one.name = info.name;
      one.indexes = {ix};
      for (const QString& sql : db::createIndexSql(one)) database.execute(sql);
      const QString what = info.name + QLatin1Char('.') + ix.name;
      result.indexesCreated << what;
      if (afterStep) afterStep(what);
    }
  }
  database.invalidateSchema();
  if (!result.tablesCreated.isEmpty()) FillInitialRows(database, result.tablesCreated);
  // Files made before the change counters get them, so that a workstation
  // reads again only the tables another one changed.
  database.installChangeCounters();
  tx.commit();
  return result;
}

QString MeldingGeenAlias(const QString& toolsFolder) {
  return eersteRegel() + LF + QStringLiteral("De alias die nodig is voor toegang tot de Database is niet gevonden.") + LF +
         LF + QStringLiteral("Gebruik het programma ") + DQ + AliasProgram + DQ + QStringLiteral(" om de alias aan te maken.") +
         LF + QStringLiteral("Het programma bevindt zich in de map: ") + toolsFolder + LF +
         QStringLiteral("Start vervolgens, in dezelfde map, dit programma opnieuw: ") + DQ + DbUpdateProgram + DQ +
         QLatin1Char('.');
}

QString MeldingGeenDatabaseMap() {
  return QStringLiteral("Kan de Zelvo IB ") + ToolsJaar + QStringLiteral(" Database directory niet vinden in het register.");
}

QString MeldingSchijfNietBeschikbaar(const QString& folder, const QString& toolsFolder) {
  return eersteRegel() + LF + QStringLiteral("De schijf waarop de Database zich bevindt is (nog) niet beschikbaar.") + LF +
         LF + QStringLiteral("Controleer of de volgende directory beschikbaar is: ") + folder + LF +
         QStringLiteral("Start vervolgens dit programma opnieuw: ") + DQ + DbUpdateProgram + DQ + QLatin1Char('.') + LF +
         QStringLiteral("Het programma staat in de map: ") + toolsFolder;
}

QString MeldingDatabaseInGebruik() {
  return QStringLiteral("De Zelvo IB ") + ToolsJaar +
         QStringLiteral(" Database is in gebruik door een ander programma en is niet bijgewerkt.") + LF +
         QStringLiteral("Sluit Zelvo op alle computers af en start vervolgens dit programma opnieuw: ") + DQ +
         DbUpdateProgram + DQ + QLatin1Char('.');
}

QString MeldingDatabaseBeschadigd(const QString& file, const QString& findings) {
  return QStringLiteral("De Database ") + file +
         QStringLiteral(" is beschadigd en is niet bijgewerkt. Zet een reservekopie terug of laat de database herstellen.") +
         LF + findings.left(500);
}

bool RunDatabaseUpdate(const UpdateStepHook& afterStep) {
  ui::Dialogs& dialogs = ui::dialogs();
  const QString tools = ReadRegStringHKLMDefault(ToolsRegKey, QStringLiteral("Tools"), QStringLiteral("onbekend"));
  db::Session& session = db::Session::instance();
  if (!session.hasAlias(AliasHuidigJaar)) {
    dialogs.error(MeldingGeenAlias(tools));
    return false;
  }
  const QString folder = ReadRegStringHKLM(ToolsRegKey, QStringLiteral("Database"));
  if (folder.isEmpty()) {
    dialogs.error(MeldingGeenDatabaseMap());
    return false;
  }
  // A missing file means a share that is not mounted (yet): it is never
  // created here, neither in the recorded folder nor in the alias's.
  for (const QString& f : {folder, session.aliasPath(AliasHuidigJaar)}) {
    if (!QFileInfo::exists(db::Database::fileInFolder(f))) {
      dialogs.error(MeldingSchijfNietBeschikbaar(QDir::toNativeSeparators(f), tools));
      return false;
    }
  }
  try {
    db::Database& database = session.database(AliasHuidigJaar);
    if (!database.hasTable(QStringLiteral("Belplichtige"))) {
      session.closeDatabase(AliasHuidigJaar);
      dialogs.error(MeldingSchijfNietBeschikbaar(QDir::toNativeSeparators(folder), tools));
      return false;
    }
    // The program itself only checks a file in full after a crash of its
    // own; the tool, run with every workstation closed, checks every page
    // before it changes anything.
    QString findings;
    try {
      findings = database.integrityCheck();
    } catch (const db::DbError& e) {
      if (e.kind() != db::DbError::Kind::NotADatabase) throw;
      findings = e.message();  // a page too damaged to be checked
    }
    if (findings != QLatin1String("ok")) {
      session.closeDatabase(AliasHuidigJaar);
      dialogs.error(MeldingDatabaseBeschadigd(QDir::toNativeSeparators(db::Database::fileInFolder(folder)), findings));
      return false;
    }
    UpdateDatabaseSchema(database, afterStep);
    session.closeDatabase(AliasHuidigJaar);
    return true;
  } catch (const db::DbError& e) {
    session.closeDatabase(AliasHuidigJaar);
    if (e.kind() == db::DbError::Kind::Busy)
      dialogs.error(MeldingDatabaseInGebruik());
    else
      dialogs.error(e.message());
    return false;
  }
}

}  // namespace zelvo::tools

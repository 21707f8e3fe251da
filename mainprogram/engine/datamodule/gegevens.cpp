#include "mainprogram/engine/datamodule/gegevens.h"

#include <stdexcept>

#include "mainprogram/engine/datamodule/calcdriver.h"
#include "mainprogram/engine/datamodule/moduleroutines.h"
#include "mainprogram/engine/rules/recordrules.h"
#include "mainprogram/engine/tables/components.h"
#include "mainprogram/engine/tables/tabledefs.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"
#include "platform/ui/guard.h"

namespace zelvo {

bool ImportBezig = false;

namespace {

TDataModule1* g_dataModule = nullptr;

bool editing(const db::DataSet* t) {
  return t && (t->state() == db::DataSetState::Edit || t->state() == db::DataSetState::Insert);
}

// The declared fields of a component, taken from its table's definition.
QList<db::FieldDef> declaredFieldDefs(const tables::ComponentDef& c) {
  QList<db::FieldDef> defs;
  const db::TableDef* table = tables::findTable(c.table);
  if (!table) return defs;
  const QStringList names = tables::declaredFields(c);
  for (const db::FieldDef& f : table->fields)
    if (names.contains(f.name, Qt::CaseInsensitive)) defs << f;
  return defs;
}

// A save that was committed stands; what failed after it (a re-read, an
// after-post rule, the calculation) says so itself. Rules that showed their
// own message end with an abort, which shows nothing more.
void reportAfterCommit(const db::DataSet& dataSet, std::exception_ptr failure) {
  if (db::Database* database = dataSet.database()) database->pauseRead();
  ui::reportException(QStringLiteral("Na het opslaan (de gegevens zijn opgeslagen)"), failure);
}

}  // namespace

TDataModule1* DataModule1() { return g_dataModule; }

TDataModule1::TDataModule1(DataModuleHooks hooks) : FHooks(std::move(hooks)) {
  if (g_dataModule) throw std::logic_error("Er bestaat al een datamodule");
  db::DataSet::setAfterCommitReporter(&reportAfterCommit);
  buildComponents();
  g_dataModule = this;
  try {
    DataModuleCreate();
  } catch (...) {
    g_dataModule = nullptr;
    throw;
  }
}

TDataModule1::~TDataModule1() {
  // Tables first (detail tables leave their master's data source), the links
  // of the calculation next, the data sources last.
  for (auto it = FTables.rbegin(); it != FTables.rend(); ++it) {
    try {
      (*it)->close();
    } catch (...) {
      // Closing never keeps the module alive.
    }
  }
  FBerekening.reset();
  FQueries.clear();
  FTables.clear();
  FDataSources.clear();
  if (g_dataModule == this) g_dataModule = nullptr;
}

void TDataModule1::buildComponents() {
  std::vector<std::pair<db::Table*, const tables::ComponentDef*>> designLinks;
  for (const tables::ComponentDef& c : tables::components()) {
    if (c.kind == tables::ComponentKind::Query) {
      auto q = std::make_unique<db::Query>(c.name);
      FComponents << q.get();
      FQueries.push_back(std::move(q));
      continue;
    }
    auto t = std::make_unique<db::Table>(c.name);
    t->setTableName(c.tableFile);
    if (c.declares != tables::DeclaredFields::None) t->setFieldDefs(declaredFieldDefs(c));
    t->setReadOnly(c.readOnly);
    t->setFilter(c.filter);
    t->setFiltered(c.filtered);
    if (!c.indexFieldNames.isEmpty()) t->setIndexFieldNames(c.indexFieldNames);
    for (const tables::DataSourceDef& s : c.dataSources) {
      auto source = std::make_unique<db::DataSource>(s.name, s.hasDataSet ? t.get() : nullptr);
      source->setAutoEdit(s.autoEdit);
      FDataSources.push_back(std::move(source));
    }
    if (c.link == tables::ClientLink::AtDesign) designLinks.push_back({t.get(), &c});
    FComponents << t.get();
    FTables.push_back(std::move(t));
  }

#define ZELVO_DM_FIND(name)                                                          \
  name = FindTable(QStringLiteral(#name));                                           \
  if (!name) throw std::logic_error("Component ontbreekt in de componententabel: " #name);
  ZELVO_DATAMODULE_TABLES(ZELVO_DM_FIND)
#undef ZELVO_DM_FIND
  QueryUpdate = FindQuery(QStringLiteral("QueryUpdate"));
  Qry_Uitstel = FindQuery(QStringLiteral("Qry_Uitstel"));
  DtSrc_BelPlichtige = FindDataSource(QString::fromLatin1(tables::kMasterSource));
  DtSrc_Partner = FindDataSource(QStringLiteral("DtSrc_Partner"));
  if (!QueryUpdate || !Qry_Uitstel || !DtSrc_BelPlichtige || !DtSrc_Partner)
    throw std::logic_error("Component ontbreekt in de componententabel");

  // The module's own events.
  Tbl_BelPlichtige->onCalcFields = [this](db::DataSet& ds) { Tbl_BelPlichtigeCalcFields(ds); };
  // The client record's marks are computed when a record is read, not on
  // every change of one of its fields.
  Tbl_BelPlichtige->setAutoCalcFields(false);
  TableMailBoxIB->beforePost = [this](db::DataSet& ds) { TableMailBoxIBBeforePost(ds); };
  Tbl_B_EindTotalen->onCalcFields = [this](db::DataSet& ds) { Tbl_B_EindTotalenCalcFields(ds); };
  Tbl_P_EindTotalen->onCalcFields = [this](db::DataSet& ds) { Tbl_P_EindTotalenCalcFields(ds); };
  // One calculation for both totals tables: neither computes inside the other.
  Tbl_B_EindTotalen->setCalcGroup(QStringLiteral("HoofdBerekening"));
  Tbl_P_EindTotalen->setCalcGroup(QStringLiteral("HoofdBerekening"));
  // The record rules of the client, children and premium-period tables.
  InstallRecordRules(*this);

  FBerekening = std::make_unique<HoofdBerekeningDriver>(*this);

  for (auto& [table, def] : designLinks) {
    table->setIndexName(def->runtimeIndex);
    table->setMasterSource(DtSrc_BelPlichtige);
    table->setMasterFields(QString::fromLatin1(tables::kMasterFields));
  }
}

// ---- lookup -----------------------------------------------------------------

db::DataSet* TDataModule1::FindComponent(const QString& name) const {
  for (db::DataSet* c : FComponents)
    if (c->name().compare(name, Qt::CaseInsensitive) == 0) return c;
  return nullptr;
}

db::Table* TDataModule1::FindTable(const QString& name) const {
  return dynamic_cast<db::Table*>(FindComponent(name));
}

db::Query* TDataModule1::FindQuery(const QString& name) const {
  return dynamic_cast<db::Query*>(FindComponent(name));
}

db::DataSource* TDataModule1::FindDataSource(const QString& name) const {
  for (const auto& s : FDataSources)
    if (s->name().compare(name, Qt::CaseInsensitive) == 0) return s.get();
  return nullptr;
}

QList<db::DataSet*> TDataModule1::Components() const { return FComponents; }

QList<db::Table*> TDataModule1::Tables() const {
  QList<db::Table*> out;
  for (const auto& t : FTables) out << t.get();
  return out;
}

QList<db::DataSource*> TDataModule1::DataSources() const {
  QList<db::DataSource*> out;
  for (const auto& s : FDataSources) out << s.get();
  return out;
}

// ---- procedures -------------------------------------------------------------

void TDataModule1::DataModuleCreate() {
  FLastIDBeforeAppend = 0;
  SetDataModuleAliases(*this);
  OpenDatabaseTables();
}

void TDataModule1::linkToClient(db::Table& table, const QString& indexName) {
  table.setIndexName(indexName);
  table.setMasterSource(DtSrc_BelPlichtige);
  table.setMasterFields(QString::fromLatin1(tables::kMasterFields));
}

void TDataModule1::FillTotalsRecord(db::Table& table, int clientId) { zelvo::FillTotalsRecord(table, clientId); }

void TDataModule1::PostTabellen() {
  try {
    for (db::Table* t : {Tbl_Vragen, Tbl_Kinderen, Tbl_Hoofd_Diversen, Tbl_BelPlichtige}) {
      // An empty new child row is cancelled rather than stored.
      if (t == Tbl_Kinderen && t->active() && FHooks.screen) FHooks.screen->NoEmptyRecordKinderen();
      if (!editing(t)) continue;
      t->post();
      // Saved: showing it again is no part of the save.
      try {
        t->flushBuffers();
        t->refresh();
      } catch (...) {
        db::DataSet::reportAfterCommit(*t, std::current_exception());
      }
    }
  } catch (const db::DbError& e) {
    // Another user's change is not a failure of ours: the user must read that
    // the record now shows the stored values and the own edit was not saved.
    ui::dialogs().warning(e.kind() == db::DbError::Kind::Conflict ? e.message()
                                                                  : QStringLiteral("Fout Posttabellen"));
    throw Abort();
  } catch (const std::exception&) {
    ui::dialogs().warning(QStringLiteral("Fout Posttabellen"));
    throw Abort();
  }
}

void TDataModule1::PostAndCloseTables() {
  try {
    PostTabellen();
  } catch (...) {
    CloseAllTables();
    throw;
  }
  CloseAllTables();
}

void TDataModule1::CloseAllTables() {
  for (auto it = FTables.rbegin(); it != FTables.rend(); ++it) (*it)->close();
}

void TDataModule1::ResetBerekening() { FBerekening->reset(); }

// ---- record rules -----------------------------------------------------------

void TDataModule1::Tbl_BelPlichtigeCalcFields(db::DataSet& dataSet) {
  db::Field* calc = dataSet.findField(QStringLiteral("CalcImportedPGA"));
  if (!calc) return;
  bool imported = false;
  for (const char* name : {"ImportedPGAKind", "ImportedPGAZiekte", "ImportedPGAGiften", "ImportedPGAAlimentatie"}) {
    const db::Field* f = dataSet.findField(QLatin1String(name));
    if (f && f->asString() == QLatin1String("*")) imported = true;
  }
  calc->setAsString(imported ? QStringLiteral("*") : QString());
}

void TDataModule1::TableMailBoxIBBeforePost(db::DataSet& dataSet) {
  dataSet.fieldByName(QStringLiteral("MailboxType")).setAsString(QStringLiteral("IB"));
}

void TDataModule1::Tbl_B_EindTotalenCalcFields(db::DataSet&) { FBerekening->BerekenVoorB(); }

void TDataModule1::Tbl_P_EindTotalenCalcFields(db::DataSet&) { FBerekening->BerekenVoorP(); }

}  // namespace zelvo

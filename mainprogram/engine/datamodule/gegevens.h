#pragma once
// The one data module of the main program: a table component for every table
// of the tax year's database, the data sources that screens and detail tables
// bind to, the two live queries, and the record rules that belong to the
// module itself. Every other part of the program reads and writes a client's
// return through it; components are reached by their names.
//
// Creating the module opens the database (creating it first on an empty
// folder) and every table in a fixed order; a failure there is reported to the
// user and ends the program (see OpenDatabaseTables).
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "mainprogram/engine/calc/alles.h"
#include "mainprogram/engine/datamodule/clientscreen.h"
#include "platform/db/datasource.h"
#include "platform/db/query.h"
#include "platform/db/table.h"

namespace zelvo {

class HoofdBerekeningDriver;

// The table components, in the module's component order.
#define ZELVO_DATAMODULE_TABLES(X)                                                                  \
  X(Tbl_BelPlichtige) X(Tbl_Hoofd_Diversen) X(Tbl_Kinderen) X(Tbl_Vragen) X(Tbl_B_TotArbeid)       \
  X(Tbl_P_TotArbeid) X(Tbl_TotPga) X(Tbl_TotWoning) X(Tbl_TotBox3) X(Tbl_Pga_BuitGavenAlg)         \
  X(Tbl_C_Biljet_Bpl) X(Tbl_C_Biljet_Par) X(Tbl_UitStel) X(Tbl_Waz_Bpl) X(Tbl_Waz_Par)             \
  X(Tbl_WinstVragen_Bpl) X(Tbl_WinstVragen_Par) X(Tbl_Winst_Fiscus) X(Tbl_TotRente)                \
  X(Tbl_P_TotRente) X(Tbl_Situaties_Bpl) X(Tbl_Situaties_Par) X(TableAlgSituaties_Bpl)             \
  X(TableAlgSituaties_Par) X(TableB_Berekend) X(TableP_Berekend) X(Tbl_B_EindTotalen)              \
  X(Tbl_P_EindTotalen) X(TableTotWinst) X(TableP_TotWinst) X(TableB_Bezittingen)                   \
  X(TableP_Bezittingen) X(Tbl_Biljet) X(Tbl_Inspecties) X(Tbl_Consulent) X(TableConsulenten)       \
  X(TableMailBoxIB) X(TableStatuscodes) X(TableLandcodes)

// What the program installs in the data module before it opens its tables.
struct DataModuleHooks {
  // The main window's part (may be null: nothing is shown or cancelled).
  ClientScreen* screen = nullptr;
  // Shows the database-folder dialog when the database cannot be reached.
  std::function<void()> askDatabaseFolder;
};

// Set while the import of clients from the previous version runs; the client
// record's validations are skipped meanwhile.
extern bool ImportBezig;

class TDataModule1 {
public:
  // Builds every component and runs DataModuleCreate. Only one data module
  // exists at a time.
  explicit TDataModule1(DataModuleHooks hooks = {});
  ~TDataModule1();
  TDataModule1(const TDataModule1&) = delete;
  TDataModule1& operator=(const TDataModule1&) = delete;

  // ---- components --------------------------------------------------------
#define ZELVO_DM_MEMBER(name) db::Table* name = nullptr;
  ZELVO_DATAMODULE_TABLES(ZELVO_DM_MEMBER)
#undef ZELVO_DM_MEMBER
  db::Query* QueryUpdate = nullptr;
  db::Query* Qry_Uitstel = nullptr;
  db::DataSource* DtSrc_BelPlichtige = nullptr;
  db::DataSource* DtSrc_Partner = nullptr;

  // By name, without regard to case; nullptr when the module has no such one.
  db::DataSet* FindComponent(const QString& name) const;
  db::Table* FindTable(const QString& name) const;
  db::Query* FindQuery(const QString& name) const;
  db::DataSource* FindDataSource(const QString& name) const;
  // Tables and queries in component order; all data sources.
  QList<db::DataSet*> Components() const;
  QList<db::Table*> Tables() const;
  QList<db::DataSource*> DataSources() const;

  // ---- procedures ----------------------------------------------------------
  // FLastIDBeforeAppend := 0, SetDataModuleAliases, OpenDatabaseTables.
  void DataModuleCreate();
  // Opens every table in its fixed order (creating the database first on an
  // empty folder). A failure is reported, the old engine's lock files are
  // removed where the program always removed them, and the program is asked
  // to end; the tables opened before stay open.
  void OpenDatabaseTables();
  // The label of the step OpenDatabaseTables began last.
  const QString& StepLabel() const { return FStapLabel; }
  // Makes sure a one-record-per-client table holds the client's record. A
  // failure shows "Fout: Fill" with the message and returns normally.
  void FillTotalsRecord(db::Table& table, int clientId);
  // Posts the pending edits of the tables the main window edits directly
  // (questions, children, miscellaneous facts, client record). A failure
  // shows "Fout Posttabellen" and aborts the caller's action silently.
  void PostTabellen();
  // PostTabellen, then, whatever happened, CloseAllTables.
  void PostAndCloseTables();
  // Every table inactive, from the last component to the first.
  void CloseAllTables();

  int LastIDBeforeAppend() const { return FLastIDBeforeAppend; }
  void SetLastIDBeforeAppend(int id) { FLastIDBeforeAppend = id; }

  // ---- the main window -----------------------------------------------------
  ClientScreen* Screen() const { return FHooks.screen; }
  void SetScreen(ClientScreen* screen) { FHooks.screen = screen; }
  void SetAskDatabaseFolder(std::function<void()> ask) { FHooks.askDatabaseFolder = std::move(ask); }

  // ---- the calculation -----------------------------------------------------
  // The result record handed to screens and outside libraries.
  TAlles& Alles() { return FAlles; }
  HoofdBerekeningDriver& Berekening() { return *FBerekening; }
  // TAlles to zero and everything a run keeps for the next one forgotten.
  void ResetBerekening();

  // ---- record rules --------------------------------------------------------
  void Tbl_BelPlichtigeCalcFields(db::DataSet& dataSet);
  void TableMailBoxIBBeforePost(db::DataSet& dataSet);
  // Both run the income-tax calculation; the dataset argument is not used.
  void Tbl_B_EindTotalenCalcFields(db::DataSet& dataSet);
  void Tbl_P_EindTotalenCalcFields(db::DataSet& dataSet);

private:
  void buildComponents();
  void linkToClient(db::Table& table, const QString& indexName);
  void reportOpenFailure(const QString& message, bool unreachable, bool fieldMissing);

  DataModuleHooks FHooks;
  int FLastIDBeforeAppend = 0;
  QString FStapLabel;
  TAlles FAlles;

  std::vector<std::unique_ptr<db::Table>> FTables;
  std::vector<std::unique_ptr<db::Query>> FQueries;
  std::vector<std::unique_ptr<db::DataSource>> FDataSources;
  QList<db::DataSet*> FComponents;  // tables and queries in component order
  std::unique_ptr<HoofdBerekeningDriver> FBerekening;
};

// The data module that exists now, or nullptr.
TDataModule1* DataModule1();

}  // namespace zelvo

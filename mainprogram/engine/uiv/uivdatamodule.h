#pragma once
// The data module of the income-provision expenses screen: the lines, the
// person's category totals, the client record and the person's final totals,
// on the tax year's alias. The dataset layer's session keeps one connection
// per alias, so these tables share the main data module's connection and
// write through it; nothing is held apart that the main window could
// overwrite.
#include <QString>
#include <functional>
#include <memory>

#include "platform/db/datasource.h"
#include "platform/db/query.h"
#include "platform/db/table.h"

namespace zelvo::uiv {

class TUivDataModule {
public:
  TUivDataModule();
  ~TUivDataModule();
  TUivDataModule(const TUivDataModule&) = delete;
  TUivDataModule& operator=(const TUivDataModule&) = delete;

  // ---- components --------------------------------------------------------
  db::Table* Tbl_Uiv = nullptr;                 // the lines
  db::Table* Tbl_Totalen = nullptr;             // TotUiv / P_TotUiv
  db::Table* Tbl_Belastingplichtige = nullptr;  // the client
  db::Table* Tbl_EindTotaal = nullptr;          // B_Totalen / P_Totalen
  db::Query* Qry_Totalen = nullptr;
  db::DataSource* DtSrc_Uiv = nullptr;
  db::DataSource* DtSrc_Totalen = nullptr;
  db::DataSource* DtSrc_Belastingplichtige = nullptr;
  db::DataSource* DtSrc_EindTotaal = nullptr;

  // ---- state ---------------------------------------------------------------
  int ClientId = 0;
  int Persoon = 1;  // 1 the taxpayer, 2 the partner
  const QString& StatementTabel() const { return FStatementTabel; }
  // True until a line is inserted, edited, posted or deleted.
  bool Ongewijzigd() const { return FOngewijzigd; }

  // The progress of the recomputation: maximum, then each position.
  std::function<void(int maximum)> OnVoortgangMaximum;
  std::function<void(int position)> OnVoortgang;

  // ---- steps ---------------------------------------------------------------
  // Opens the tables for the current person. A missing client shows "Kan
  // record niet vinden" and goes on; any failure shows "Fout bij openen
  // tabellen" with the message and ends the step.
  void OpenTabellen();
  // The seven category totals from the lines, when a line changed. A failure
  // shows "DB-Fout SQL_Uiv " with the message and skips the rest.
  void HerberekenTotalen();
  // Recomputes, writes UIV into the person's final totals, clears the
  // person's imported mark, posts a pending line and closes the tables.
  void Opslaan();
  // Saves for the current person, then opens the tables of the other one.
  void WisselPersoon(int persoon);
  // A pending line with no category, description or amount is cancelled.
  void NoEmptyRecord();
  // Posts a pending line.
  void PostRegel();
  void SluitTabellen();

  // A person's name as the status bar shows it; whether a fiscal partner exists.
  QString NaamPersoon() const;
  bool HeeftFiscaalPartner() const;

private:
  void TotalenCalcFields(db::DataSet& totals);
  void RegelGewijzigd() { FOngewijzigd = false; }

  QString FStatementTabel;
  bool FOngewijzigd = true;
  std::unique_ptr<db::Table> FUiv, FTotalen, FBelastingplichtige, FEindTotaal;
  std::unique_ptr<db::Query> FQryTotalen;
  std::unique_ptr<db::DataSource> FSrcUiv, FSrcTotalen, FSrcBelastingplichtige, FSrcEindTotaal;
};

}  // namespace zelvo::uiv

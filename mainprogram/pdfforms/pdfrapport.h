#pragma once
// The return data of one client and one person for the return-form printing:
// read-only queries over the tax year's database, their text built here and
// every value bound as a parameter. One instance per print, opened for the
// client and the person, closed and freed afterwards.
#include <QString>
#include <memory>
#include <vector>

#include "platform/db/query.h"

namespace zelvo::pdfforms {

// The queries, in the order they are opened.
#define ZELVO_PDFRAPPORT_QUERIES(X) \
  X(Qry_Naw) X(Qry_Inspecties) X(QueryConsulenten) X(Qry_B3_Totaal) X(QueryBox3BankBuit) \
  X(Qry_Winst) X(Qry_Totalen) X(QueryP_Totalen) X(Qry_TotArbeid) X(QueryTotArbeidLocked) \
  X(Qry_WinstFiscus) X(Qry_Nedloon) X(Qry_Pensioen) X(QueryAfkoopLijfrente) X(QueryAfkoopPensioen) \
  X(QueryBuitLoon) X(QueryBuitPensioen) X(Qry_Vragen) X(Qry_Auto) X(Qry_Bezittingen) X(Qry_Woning) \
  X(Qry_WoningAlg) X(Qry_TotWoning) X(Qry_C_Vragen) X(Qry_TotPu) X(Qry_TotUiv) X(Qry_TotOntvangen) \
  X(Qry_Box2_Aandelen) X(Qry_Box2_Alg) X(Qry_B3_Vragen) X(Qry_Box3_Diversen) X(Qry_Kinderen) \
  X(Qry_Situaties) X(Qry_Hoofd_Diversen) X(Qry_Situaties_Alg) X(Qry_Winst_Vragen) X(Qry_WAZ) \
  X(Qry_TotRente) X(Qry_RenteAlg) X(Qry_B_Of_P_Totalen) X(Qry_TotWinst) X(QueryTot_Pga) \
  X(QueryPGA_Alimentatie_Alg) 

class TPdfRapportDataModule {
public:
  // Puts every query on the current year's alias ("ZELVO11").
  TPdfRapportDataModule();
  ~TPdfRapportDataModule();
  TPdfRapportDataModule(const TPdfRapportDataModule&) = delete;
  TPdfRapportDataModule& operator=(const TPdfRapportDataModule&) = delete;

#define ZELVO_PDFRAPPORT_MEMBER(name) db::Query* name = nullptr;
  ZELVO_PDFRAPPORT_QUERIES(ZELVO_PDFRAPPORT_MEMBER)
#undef ZELVO_PDFRAPPORT_MEMBER
  // Part of the module but never given text or opened by the printing.
  db::Query* QueryBerekend = nullptr;

  // Gives every query its text for the client and the person (1 taxpayer, 2
  // partner: the person's own tables, and the other person's totals in
  // QueryP_Totalen) and opens it, in order. An engine error passes on.
  void OpenQueries(int id, int person);
  // Closes every query OpenQueries opened.
  void CloseQueries();
  // The SQL text of a query for a person, as OpenQueries gives it.
  static QString SqlVoor(const QString& queryName, int person);
  db::Query* FindQuery(const QString& name) const;

private:
  std::vector<std::unique_ptr<db::Query>> FQueries;
};

}  // namespace zelvo::pdfforms

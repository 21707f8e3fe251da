// Layouts of the income-provision expenses: the single lines of a client and
// person, and the per-category totals of the taxpayer and of the partner.
#include "fieldrows.h"

namespace zelvo::tables::detail {
namespace {

const FieldRows& totUivRows() {
  static const FieldRows rows{
      {.name = "ID", .type = I},
      {.name = "ZIEKTEKOSTEN", .type = M, .display = "#,0"},
      {.name = "WAZLOPEND", .type = M, .display = "#,0"},
      {.name = "WAZVOORGAANDE", .type = M, .display = "#,0"},
      {.name = "LIJFRENTE_BASIS", .type = M},
      {.name = "LIJFRENTE_JAARRUIMTE", .type = M},
      {.name = "LIJFRENTE_RESRUIMTE", .type = M},
      {.name = "AFNEMING", .type = M, .display = "#,0"},
      {.name = "INVALIDE", .type = M},
      {.name = "LIJFRENT_VERVROEGD", .type = M, .display = "#,0"},
      {.name = "CALC_TOTALEN", .type = M, .calc = true, .display = "#,0"},
      {.name = "CALC_TOT_LIJFRENTE", .type = M, .calc = true, .display = "#,0"},
  };
  return rows;
}

}  // namespace

db::TableDef uivTable() {
  static const FieldRows rows{
      {.name = "ID", .type = I},
      {.name = "CAT", .type = S, .size = 1},
      {.name = "OMSCHRIJVING", .type = S, .size = 50},
      {.name = "BEDRAG", .type = M, .display = "#,##"},
      {.name = "SALDO", .type = M, .display = "#,##"},
      {.name = "AANGEVER", .type = S, .size = 1},
  };
  return makeTable("Uiv", rows, {indexOn("Index_Uiv")});
}

db::TableDef totUivTable() { return makeTable("TotUiv", totUivRows(), {indexOn("Index_Totalen")}); }

db::TableDef pTotUivTable() { return makeTable("P_TotUiv", totUivRows(), {indexOn("Index_Totalen")}); }

}  // namespace zelvo::tables::detail

// Layouts of the totals of the parts of a return: work, personal deductions,
// own home, box 3, interest, profit and the results kept per person.
#include "fieldrows.h"

namespace zelvo::tables::detail {
namespace {

const FieldRows& totArbeidRows() {
  static const FieldRows rows{
      {.name = "ID", .type = I},
      {.name = "WAO", .type = M},
      {.name = "WAZ", .type = M},
      {.name = "ARB", .type = M},
      {.name = "NEDLOON", .type = M},
      {.name = "BUITLOON", .type = M},
      {.name = "LONEN", .type = M},
      {.name = "LOON_HEFFING", .type = M},
      {.name = "AUTOKOSTENFF", .type = M},
      {.name = "ROW_CAT1_OPBR", .type = M},
      {.name = "ROW_CAT2_OPBR", .type = M},
      {.name = "ROW_CAT3_OPBR", .type = M},
      {.name = "ROW_CAT1_KST", .type = M},
      {.name = "ROW_CAT2_KST", .type = M},
      {.name = "ROW_CAT3_KST", .type = M},
      {.name = "ROW_CAT1_SALDO", .type = M},
      {.name = "ROW_CAT2_SALDO", .type = M},
      {.name = "ROW_CAT3_SALDO", .type = M},
      {.name = "ROW_TOTAAL", .type = M},
      {.name = "ONDER_12", .type = F},
      {.name = "ONDER_16", .type = F},
      {.name = "ONDER_27", .type = F},
      {.name = "ONDER_18", .type = F},
      {.name = "BUIT_LH", .type = M},
      {.name = "AUTOVERGOEDING", .type = M},
      {.name = "REISK_CAT1", .type = M},
      {.name = "REISK_CAT2", .type = M},
      {.name = "REISK_CAT3", .type = M},
      {.name = "TOTARBEID", .type = M},
      {.name = "AUTO_SALDO", .type = M},
      {.name = "ONDER_17", .type = F},
      {.name = "REISVERGOEDING", .type = M},
      {.name = "ARBTOESLAG", .type = M, .display = "#,0"},
      {.name = "TOETREDERSHK", .type = M, .display = "#,0"},
      {.name = "PENSIOEN_LH", .type = M},
      {.name = "Onder_17_Box3", .type = F},
      {.name = "Onder_6", .type = F},
      {.name = "Onder_17_Box3_CoOudersch", .type = F},
      {.name = "BUITLOON_CAT2", .type = M},
  };
  return rows;
}

const FieldRows& pTotArbeidRows() {
  static const FieldRows rows{
      {.name = "ID", .type = I},
      {.name = "LOON_HEFFING", .type = M, .display = "#,0"},
      {.name = "NEDLOON", .type = M, .display = "#,0"},
      {.name = "BUITLOON", .type = M, .display = "#,0", .edit = "#"},
      {.name = "ARBTOESLAG", .type = M, .display = "#,0"},
      {.name = "TOETREDERSHK", .type = M, .display = "#,0"},
      {.name = "PENSIOEN_LH", .type = M},
      {.name = "ROW_CAT1_SALDO", .type = M, .display = "#,0", .edit = "#"},
      {.name = "ROW_CAT3_SALDO", .type = M, .display = "#,0", .edit = "#"},
      {.name = "WAZ", .type = M},
      {.name = "REISK_CAT1", .type = M},
      {.name = "REISK_CAT2", .type = M},
      {.name = "REISK_CAT3", .type = M},
      {.name = "REISVERGOEDING", .type = M},
      {.name = "WAO", .type = M},
      {.name = "BUITLOON_CAT2", .type = M},
      {.name = "ROW_TOTAAL", .type = M},
  };
  return rows;
}

const FieldRows& totPgaRows() {
  static const FieldRows rows{
      {.name = "ID", .type = I},
      {.name = "ZIEKTENKOSTEN", .type = M},
      {.name = "GEZINSHULP", .type = M},
      {.name = "NORM_GIFTEN", .type = M},
      {.name = "GIFTEN_PU", .type = M},
      {.name = "MONUM_CAT1", .type = M},
      {.name = "MONUM_CAT2", .type = M},
      {.name = "GIFTEN_AANDEELPAR", .type = M, .display = "#,0"},
      {.name = "MONUMENTEN_AANDEELPAR", .type = M, .display = "#,0"},
      {.name = "DR_ZIEKTEKOSTEN", .type = M, .display = "#,0"},
      {.name = "FACTOR_SALDO_ZIEKTEKOSTEN", .type = M, .display = "#,0"},
      {.name = "FACTOR_ZIEKTEKOSTEN", .type = M, .display = "#,0"},
      {.name = "SALDO_ZIEKTEKOSTEN", .type = M},
      {.name = "KINDEREN", .type = M},
      {.name = "WEEKEND", .type = M},
      {.name = "SCHOOL_CAT1", .type = M},
      {.name = "SCHOOL_CAT2", .type = M},
      {.name = "SCHOOL_CAT3", .type = M},
      {.name = "SCHOOL", .type = M},
      {.name = "GIFTEN", .type = M},
      {.name = "ALIMEN_CAT1", .type = M},
      {.name = "ALIMEN_CAT2", .type = M},
      {.name = "ALIMEN_CAT3", .type = M},
      {.name = "ALIMEN_CAT4", .type = M},
      {.name = "ALIMENTATIE", .type = M},
      {.name = "WEEKENDBEZOEK", .type = M},
      {.name = "DURFKAPITAAL", .type = M},
      {.name = "MONUMENTEN", .type = M},
      {.name = "DR_GEZINSHULP", .type = M},
      {.name = "SALDO_GEZINSHULP", .type = M},
      {.name = "DR_GIFTEN", .type = M},
      {.name = "SALDO_GIFTEN", .type = M},
      {.name = "DR_MONUM_CAT1", .type = M},
      {.name = "DR_MONUM_CAT2", .type = M},
      {.name = "DR_MONUMENTEN", .type = M},
      {.name = "DR_SCHOLING", .type = M},
      {.name = "SALDO_MONUM_CAT1", .type = M},
      {.name = "SALDO_MONUM_CAT2", .type = M},
      {.name = "SALDO_MONUMENTEN", .type = M},
      {.name = "BUITGAVEN_AANDEELPAR", .type = M},
      {.name = "PGA", .type = M},
      {.name = "ZIEKTEKOSTEN_CAT1", .type = M},
      {.name = "ZIEKTEKOSTEN_CAT2", .type = M},
      {.name = "ZIEKTEKOSTEN_TOESLAG", .type = M},
      {.name = "ZIEKTEKOSTEN_CAT3", .type = M},
      {.name = "MONUM_SUBS_CAT1", .type = M, .display = "#,0"},
      {.name = "MONUM_SUBS_CAT2", .type = M, .display = "#,0"},
      {.name = "ZIEKTEVERGOED_CAT2", .type = M},
      {.name = "PGABuitenland_Bpl", .type = M, .display = "#,0", .edit = "#"},
      {.name = "PGABuitenland_Par", .type = M, .display = "#,0", .edit = "#"},
  };
  return rows;
}

const FieldRows& totWoningRows() {
  static const FieldRows rows{
      {.name = "WOZ_CAT2", .type = M},
      {.name = "ID", .type = I},
  };
  return rows;
}

const FieldRows& b3TotaalRows() {
  static const FieldRows rows{
      {.name = "ID", .type = I},
      {.name = "SCHULDBEGIN_CAT2", .type = M},
      {.name = "SCHULDEIND_CAT2", .type = M, .display = "#,0"},
      {.name = "BEZITBEGIN_CAT3", .type = M},
      {.name = "BEZITEIND_CAT3", .type = M, .display = "#,0"},
      {.name = "BLOOTEIGENDOM", .type = S, .size = 1},
      {.name = "BANKBEGIN_CAT1", .type = M, .display = "#,0", .edit = "#"},
      {.name = "BANKEIND_CAT1", .type = M, .display = "#,0", .edit = "#"},
      {.name = "BELEGBEGIN_CAT1", .type = M, .display = "#,0", .edit = "#"},
      {.name = "BELEGEIND_CAT1", .type = M, .display = "#,0", .edit = "#"},
      {.name = "BEZITBEGIN_CAT1", .type = M, .display = "#,0", .edit = "#"},
      {.name = "BEZITBEGIN_CAT2", .type = M, .display = "#,0", .edit = "#"},
      {.name = "BEZITBEGIN_CAT4", .type = M, .display = "#,0", .edit = "#"},
      {.name = "BEZITBEGIN_CAT5", .type = M, .display = "#,0", .edit = "#"},
      {.name = "BEZITBEGIN_CAT6", .type = M, .display = "#,0", .edit = "#"},
      {.name = "BEZITBEGIN_CAT7", .type = M, .display = "#,0", .edit = "#"},
      {.name = "BEZITBEGIN_CAT8", .type = M, .display = "#,0", .edit = "#"},
      {.name = "BEZITEIND_CAT1", .type = M, .display = "#,0", .edit = "#"},
      {.name = "BEZITEIND_CAT2", .type = M, .display = "#,0", .edit = "#"},
      {.name = "BEZITEIND_CAT4", .type = M, .display = "#,0", .edit = "#"},
      {.name = "BEZITEIND_CAT5", .type = M, .display = "#,0", .edit = "#"},
      {.name = "BEZITEIND_CAT6", .type = M, .display = "#,0", .edit = "#"},
      {.name = "BEZITEIND_CAT7", .type = M, .display = "#,0", .edit = "#"},
      {.name = "BEZITEIND_CAT8", .type = M, .display = "#,0", .edit = "#"},
      {.name = "KAPBEGIN_CAT2", .type = M, .display = "#,0", .edit = "#"},
      {.name = "KAPBEGIN_CAT3", .type = M, .display = "#,0", .edit = "#"},
      {.name = "KAPEIND_CAT2", .type = M, .display = "#,0", .edit = "#"},
      {.name = "KAPEIND_CAT3", .type = M, .display = "#,0", .edit = "#"},
      {.name = "SCHULDBEGIN_CAT1", .type = M, .display = "#,0", .edit = "#"},
      {.name = "SCHULDBEGIN_CAT3", .type = M, .display = "#,0", .edit = "#"},
      {.name = "SCHULDEIND_CAT1", .type = M, .display = "#,0", .edit = "#"},
      {.name = "SCHULDEIND_CAT3", .type = M, .display = "#,0", .edit = "#"},
      {.name = "BELEGBEGIN_CAT2", .type = M, .display = "#,0", .edit = "#"},
      {.name = "BELEGBEGIN_CAT3", .type = M, .display = "#,0", .edit = "#"},
      {.name = "BELEGBEGIN_CAT4", .type = M, .display = "#,0", .edit = "#"},
      {.name = "BELEGBEGIN_CAT5", .type = M, .display = "#,0", .edit = "#"},
      {.name = "BELEGBEGIN_CAT6", .type = M, .display = "#,0", .edit = "#"},
  };
  return rows;
}

const FieldRows& renteRows() {
  static const FieldRows rows{
      {.name = "ID", .type = I},
      {.name = "T_CAT7", .type = M},
      {.name = "T_CAT8", .type = M},
      {.name = "T_CAT6", .type = M},
  };
  return rows;
}

const FieldRows& winstRows() {
  static const FieldRows rows{
      {.name = "ID", .type = I},
      {.name = "COMMERCIELE_WINST", .type = M},
      {.name = "WINST", .type = M},
      {.name = "BINNENLNDWINST", .type = M},
  };
  return rows;
}

const FieldRows& berekendRows() {
  static const FieldRows rows{
      {.name = "ID", .type = I},
      {.name = "TBU_Inkomen", .type = M, .display = "#,0", .edit = "#"},
      {.name = "TBU_Teruggave", .type = M, .display = "#,0", .edit = "#"},
  };
  return rows;
}

const FieldRows& pgaBUitgavenAlgRows() {
  static const FieldRows rows{
      {.name = "ID", .type = I},
      {.name = "AANDEELPARTNER", .type = M},
      {.name = "ZIEKTE_1JAAR", .type = S, .size = 1},
      {.name = "ZIEKTE_2JAAR", .type = S, .size = 1},
      {.name = "AANGEVER", .type = S, .size = 1},
  };
  return rows;
}

}  // namespace

db::TableDef totArbeidTable() {
  return makeTable("Totarbeid", totArbeidRows(), {indexOn("Index_Totalen")});
}

db::TableDef pTotArbeidTable() {
  return makeTable("P_Totarbeid", pTotArbeidRows(), {indexOn("Index_Totalen")});
}

db::TableDef totPgaTable() {
  return makeTable("Tot_Pga", totPgaRows(), {indexOn("Index_Totalen")});
}

db::TableDef totWoningTable() {
  return makeTable("TotWoning", totWoningRows(), {indexOn("Index_Totalen")});
}

db::TableDef b3TotaalTable() {
  return makeTable("B3Totaal", b3TotaalRows(), {indexOn("Index_Totalen")});
}

db::TableDef totRenteTable() {
  return makeTable("TotRente", renteRows(), {indexOn("Index_Totalen")});
}

db::TableDef pTotRenteTable() {
  return makeTable("P_TotRente", renteRows(), {indexOn("Index_Totalen")});
}

// The taxpayer's profit totals have no domestic-profit column.
db::TableDef totWinstTable() {
  return makeTable("TotWinst", winstRows(), {indexOn("Index_Totalen")}, {"BINNENLNDWINST"});
}

db::TableDef pTotWinstTable() {
  return makeTable("P_TotWinst", winstRows(), {indexOn("Index_Totalen")});
}

db::TableDef bBerekendTable() {
  return makeTable("B_Berekend", berekendRows(), {indexOn("ID")});
}

db::TableDef pBerekendTable() {
  return makeTable("P_Berekend", berekendRows(), {indexOn("ID")});
}

db::TableDef pgaBUitgavenAlgTable() {
  return makeTable("Pga_BUitgavenAlg", pgaBUitgavenAlgRows(), {indexOn("Index_Pga_BuitgavenAlg")});
}
}  // namespace zelvo::tables::detail

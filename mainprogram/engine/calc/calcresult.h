/*
 * Holds one run's outcome as a plain value, with the calculated fields kept in a single X-macro
 * list. The list is expanded here into the Currency members of CalcResult and in calcresult.cpp
 * into a table of names and member pointers, so both follow the same order. Clearing walks that
 * table, and calcVelden() hands it out as a read-only span, so code can visit the fields without
 * spelling them out. A name added to or taken from the list also changes the table length, which a
 * static_assert there holds at 154.
 */
#pragma once
// The results of one calculation run: every calculated field of B_Totalen
// (named as the fields), the amounts written back to Tot_Pga, B_Berekend and
// P_Berekend, whether the main window shows the partner column, and the
// messages about closed tables in the order they arose.
#include <span>

#include <QString>
#include <QStringList>

#include "platform/core/currency.h"

namespace zelvo {

// The calculated fields of B_Totalen, in the table's field order.
#define ZELVO_CALC_VELDEN(X) \
  X(CALC_TOTDRKOV) \
  X(CALC_VIKOVBPL) \
  X(CALC_VIKOVPAR) \
  X(CALC_GEZDRKOV) \
  X(CALC_UIVKOV_BPL) \
  X(CALC_DRKOV) \
  X(CALC_EINDSALDOPGA_BPL) \
  X(CALC_IB_PVV_BPL) \
  X(CALC_TOTLH_BPL) \
  X(CALC_TOTLH_PAR) \
  X(CALC_DRPGA) \
  X(CALC_HEFFING_BPL) \
  X(CALC_TOT_BPL) \
  X(CALC_TOT_PAR) \
  X(CALC_TOT_BOX2_BPL) \
  X(CALC_TOT_BOX2_PAR) \
  X(CALC_SALDO_BPL) \
  X(CALC_SALDO_PAR) \
  X(CALC_IB_PVV_PAR) \
  X(CALC_HEFFING_PAR) \
  X(CALC_VI_BOX3_BPL) \
  X(CALC_VI_BOX3_PAR) \
  X(CALC_UIVKOV_PAR) \
  X(CALC_EINDSALDOPGA_PAR) \
  X(CALC_TOT_BOX3_BPL) \
  X(CALC_TOT_BOX3_PAR) \
  X(CALC_IBDEELHEFFING_BPL) \
  X(CALC_VOORHEFFING_SCHERM_BPL) \
  X(CALC_VOORHEFFING_SCHERM_PAR) \
  X(CALC_PREMIE_BPL) \
  X(CALC_PREMIE_PAR) \
  X(CALC_IBDEELHEFFING_PAR) \
  X(CALC_IB_PVV_SCHERM_BPL) \
  X(CALC_IB_PVV_SCHERM_PAR) \
  X(CALC_HEFFINGEIND_BPL) \
  X(CALC_HEFFINGEIND_PAR) \
  X(CALC_VERZAMELINKOMEN123_BPL) \
  X(CALC_VERZAMELINKOMEN123_PAR) \
  X(CALC_ALGHK_BPL) \
  X(CALC_ALGHK_PAR) \
  X(CALC_VERHALGHK_BPL) \
  X(CALC_VERHALGHK_PAR) \
  X(CALC_ARBHK_BPL) \
  X(CALC_ARBHK_PAR) \
  X(CALC_KINDERHK_BPL) \
  X(CALC_KINDERHK_PAR) \
  X(CALC_AANVKINDERHK_BPL) \
  X(CALC_AANVKINDERHK_PAR) \
  X(CALC_COMBIKINDERHK_BPL) \
  X(CALC_COMBIKINDERHK_PAR) \
  X(CALC_ALLEENSTOUDERHK_BPL) \
  X(CALC_ALLEENSTOUDERHK_PAR) \
  X(CALC_SENIORHK_BPL) \
  X(CALC_SENIORHK_PAR) \
  X(CALC_AANVSENIORHK_BPL) \
  X(CALC_AANVSENIORHK_PAR) \
  X(CALC_MAATSCHHK_BPL) \
  X(CALC_MAATSCHHK_PAR) \
  X(CALC_DURFHK_BPL) \
  X(CALC_DURFHK_PAR) \
  X(CALC_TOETREDERSHK_BPL) \
  X(CALC_TOETREDERSHK_PAR) \
  X(CALC_AANVALLEENSTOUDERHK_BPL) \
  X(CALC_AANVALLEENSTOUDERHK_PAR) \
  X(CALC_WAJONGHK_BPL) \
  X(CALC_WAJONGHK_PAR) \
  X(CALC_SALDOEIND_BPL) \
  X(CALC_SALDOEIND_PAR) \
  X(CALC_NETTOBOX1_PAR) \
  X(CALC_EINDTOTAAL_BPL) \
  X(CALC_EINDTOTAAL_PAR) \
  X(CALC_SUBEIND_BPL) \
  X(CALC_SUBEIND_PAR) \
  X(CALC_IB_BPL) \
  X(CALC_IB_PAR) \
  X(CALC_AOWPREMIEINK_BPL) \
  X(CALC_AOWPREMIEINK_PAR) \
  X(CALC_AWBZPREMIEINK_BPL) \
  X(CALC_AWBZPREMIEINK_PAR) \
  X(CALC_AOWVERSCHULDIGD_BPL) \
  X(CALC_AOWVERSCHULDIGD_PAR) \
  X(CALC_AWBZVERSCHULDIGD_BPL) \
  X(CALC_AWBZVERSCHULDIGD_PAR) \
  X(CALC_BELASTINGBOX2_BPL) \
  X(CALC_BELASTINGBOX2_PAR) \
  X(CALC_BELASTINGBOX3_BPL) \
  X(CALC_BELASTINGBOX3_PAR) \
  X(CALC_ELDERS1_BPL) \
  X(CALC_ELDERS1_PAR) \
  X(CALC_ELDERS2_BPL) \
  X(CALC_ELDERS2_PAR) \
  X(CALC_ELDERS3_BPL) \
  X(CALC_ELDERS3_PAR) \
  X(CALC_IB_PVVEXCL_BPL) \
  X(CALC_IB_PVVEXCL_PAR) \
  X(CALC_IB_PVVINCL_BPL) \
  X(CALC_IB_PVVINCL_PAR) \
  X(CALC_SUB_IBPVV_BPL) \
  X(CALC_SUB_IBPVV_PAR) \
  X(CALC_XXX_PAR) \
  X(CALC_XXX_BPL) \
  X(CALC_YYY_BPL) \
  X(CALC_YYY_PAR) \
  X(CALC_ZZZ_BPL) \
  X(CALC_ZZZ_PAR) \
  X(CALC_NETTOBOX1DEEL_BPL) \
  X(CALC_NETTOBOX2DEEL_BPL) \
  X(CALC_NETTOBOX3DEEL_BPL) \
  X(CALC_NETTO123DEEL_BPL) \
  X(CALC_NETTO123DEEL_PAR) \
  X(CALC_NETTOBOX3DEEL_PAR) \
  X(CALC_NETTOBOX2DEEL_PAR) \
  X(CALC_NETTOBOX1DEEL_PAR) \
  X(CALC_SCHERMARBEID_BPL) \
  X(CALC_SCHERMARBEID_PAR) \
  X(CALC_SCHERMWINST_BPL) \
  X(CALC_SCHERMWINST_PAR) \
  X(CALC_SCHERMPERSUITK_BPL) \
  X(CALC_SCHERMPERSUITK_PAR) \
  X(CALC_SCHERMWONING_BPL) \
  X(CALC_SCHERMWONING_PAR) \
  X(CALC_SCHERMDIVERSEN_BPL) \
  X(CALC_SCHERMDIVERSEN_PAR) \
  X(CALC_SCHERMVERLIES_BPL) \
  X(CALC_SCHERMVERLIES_PAR) \
  X(CALC_SCHERMBIJZS_BPL) \
  X(CALC_SCHERMBIJZS_PAR) \
  X(CALC_SCHERMWAZ_BPL) \
  X(CALC_SCHERMWAZ_PAR) \
  X(CALC_SCHERMZFW_BPL) \
  X(CALC_SCHERMZFW_PAR) \
  X(CALC_SCHERMUIV_BPL) \
  X(CALC_SCHERMUIV_PAR) \
  X(CALC_SCHERMKOV_BPL) \
  X(CALC_SCHERMKOV_PAR) \
  X(CALC_EINDTOTAAL2_BPL) \
  X(CALC_EINDTOTAAL2_PAR) \
  X(CALC_NETTOIBDEEL_BPL) \
  X(CALC_NETTOIBDEEL_PAR) \
  X(CALC_AANVCOMBIKINDERHK_BPL) \
  X(CALC_AANVCOMBIKINDERHK_PAR) \
  X(CALC_SCHERM_OPT_BPL) \
  X(CALC_SCHERM_OPT_PAR) \
  X(CALC_SCHERM_OPT_TOTAAL) \
  X(CALC_VI_BOX1_BPL) \
  X(CALC_VI_BOX1_PAR) \
  X(CALC_VI_BOX2_BPL) \
  X(CALC_VI_BOX2_PAR) \
  X(CALC_LEVENSLOOPVERLOFHK_BPL) \
  X(CALC_OUDERSCHAPSVERLOFHK_BPL) \
  X(CALC_LEVENSLOOPVERLOFHK_PAR) \
  X(CALC_OUDERSCHAPSVERLOFHK_PAR) \
  X(Calc_Tot_IB_Corr_Bpl) \
  X(Calc_Tot_IB_Corr_Par)

// ClearCalculatedTotalsBpl() does not reach these amounts, because they are not in the field list;
// a reused CalcResult keeps them until they are assigned again.
struct TotPgaTerugschrijving {  // Tot_Pga
  // Takes part in the comparison, so a result with this set and six zero amounts still differs
  // from a fresh one.
  bool geschreven = false;       // the run wrote these fields
  // persoonsgebondenAftrek picks these by member pointer, as in &TotPgaTerugschrijving::DR_GIFTEN,
  // so they must share one type.
  Currency DR_GEZINSHULP, ZIEKTEKOSTEN_TOESLAG, DR_ZIEKTEKOSTEN, DR_GIFTEN, DR_MONUM_CAT1, DR_MONUM_CAT2;
  bool operator==(const TotPgaTerugschrijving&) const = default;
};

// One type serves both tables; CalcResult holds a separate instance for each, so setting one flag
// leaves the other alone.
struct BerekendTerugschrijving {  // B_Berekend / P_Berekend
  bool geschreven = false;         // the run wrote these fields
  Currency TBU_Inkomen, TBU_Teruggave;
  bool operator==(const BerekendTerugschrijving&) const = default;
};

// A new calculated field belongs in the list as X(NAME), not here: a Currency declared by hand
// would be compared, but neither cleared nor returned by calcVelden().
struct CalcResult {
// Turns X(CALC_IB_BPL) into a member declaration. The helper is undefined right after use, so it
// does not leak into files that include this header.
#define ZELVO_CALC_LID(naam) Currency naam;
  ZELVO_CALC_VELDEN(ZELVO_CALC_LID)
#undef ZELVO_CALC_LID

  TotPgaTerugschrijving totPga;
  BerekendTerugschrijving bBerekend;
  BerekendTerugschrijving pBerekend;
  bool partnerKolomZichtbaar = false;
  // "16 Gesloten database tabel" and the like, in order.
  QStringList meldingen;

  // Every calculated field of B_Totalen to 0.
  void ClearCalculatedTotalsBpl();
  // P_Totalen declares no calculated field: nothing to clear.
  void ClearCalculatedTotalsPar() {}

  // The message lists are compared element by element, so the same messages in another order make
  // two results unequal.
  bool operator==(const CalcResult&) const = default;
};

// Describes a field without being tied to one result: the same entry serves any CalcResult r
// through r.*(veld.lid).
struct CalcVeld {
  const char* naam;
  // A pointer to member rather than an address, so the table stays valid when results are copied
  // or destroyed.
  Currency CalcResult::*lid;
};

// The calculated fields with their members, in the table's field order.
std::span<const CalcVeld> calcVelden();

}  // namespace zelvo

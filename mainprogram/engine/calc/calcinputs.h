#pragma once
// Every fact the income-tax calculation reads, gathered by the data module
// from the current client's records. Members carry the field names of the
// tables. A table that is not open reads as empty / 0 and its `open` flag is
// false; the calculation then reports it and goes on.
//
// The data module fills this struct mechanically through invoerVelden() (one
// row per table field, keyed by the data-module component) and
// invoerTabellen() (the open flag of each component); the rows of
// Winst_Fiscus are copied in their table order.
#include <span>
#include <variant>
#include <vector>

#include <QString>

#include "platform/core/currency.h"
#include "platform/core/datetime.h"

namespace zelvo {

struct BelplichtigeInvoer {  // Belplichtige (Tbl_BelPlichtige)
  bool open = true;
  QString SOORT_BILJET;  // "C" non-resident, "F" deceased
  QString P_SOORT_BILJET;
  QString FISCAAL_PARTNER;  // "J" / "N"
  DateTime GEB_DATUM;
  DateTime P_GEBOORTEDATUM;
  DateTime P_OVERLIJDEN_BELPL;
  DateTime P_OVERLIJDEN_PARTNER;
  double AANT_MND_GEZ_HH = 0;
  QString ALLEENST_AOW_BPL;
  QString ALLEENST_AOW_PAR;
};

struct HoofdDiversenInvoer {  // Hoofd_Diversen (Tbl_Hoofd_Diversen)
  bool open = true;
  DateTime VAN_AOW_BELPL, TM_AOW_BELPL, VAN_AWBZ_BELPL, TM_AWBZ_BELPL;
  DateTime VAN_AOW_PAR, TM_AOW_PAR, VAN_AWBZ_PAR, TM_AWBZ_PAR;
  bool NulDgAOWANW_Bpl = false, NulDgAWBZ_Bpl = false;
  bool NulDgAOWANW_Par = false, NulDgAWBZ_Par = false;
  Currency VRIJSTEL_AOW_BPL, VRIJSTEL_AOW_PAR;
  Currency Correctie_AOW_Bpl, Correctie_AOW_Par;
};

// B_Totalen (Tbl_B_EindTotalen) / P_Totalen (Tbl_P_EindTotalen): stored totals.
struct TotalenInvoer {
  bool open = true;
  Currency ARBEID, WINST, PU, WONING, RENTE, TERUGONTVANGEN, UIV, Aftrek_EWschuld;
  Currency BOX2, BOX2VERLIES, BOX3_TIJDELIJK;
  QString BOX3_OUDERENTOESLAG;    // B_Totalen only
  Currency VERLIEZEN, SUBARBEID, ROWARB, WAZ, TOETREDERSHK, TAXCREDIT_BOX2;
  Currency BUIT_INKOMEN_BOX1, BUIT_INKOMEN_BOX2, BUIT_GEM_BOX3, GEMIDDELDBEZIT_BOX3, BUIT_TOTBRONBEL;
  Currency BUITGAVENAANDEEL_PAR;  // B_Totalen only: the partner's percentage of care and weekend costs
  Currency PGA_SCHOLING, PGA_LEVENSONDERHOUD, PGA_DURFKAPITAAL, PGA_ALIMENTATIE, PGA_VORIGEJAREN,
      PGA_WEEKENDBEZOEK;
  Currency DRGROENOUD_BEGIN, DRMAATSCH_BEGIN, DRDURF5_BEGIN;
  Currency DIVIDEND_BOX1, DIVIDEND_BOX2, DIVIDEND_BOX3, KANSSPEL, ARTISTEN, BRONH_SPAARR_BEDRAG;
  Currency VTL_AFTREK, VTL_HEFFING, AANSLAGIB;
};

// Totarbeid (Tbl_B_TotArbeid) / P_Totarbeid (Tbl_P_TotArbeid).
struct TotArbeidInvoer {
  bool open = true;
  Currency ROW_CAT3_SALDO, ARBTOESLAG, LOON_HEFFING, PENSIOEN_LH;
  double ONDER_12 = 0, ONDER_16 = 0, ONDER_27 = 0, Onder_6 = 0;  // Totarbeid only: children by age
  Currency NEDLOON, BUITLOON_CAT2, ROW_TOTAAL;                   // read for the partner
};

struct TotRenteInvoer {  // TotRente (Tbl_TotRente) / P_TotRente (Tbl_P_TotRente)
  bool open = true;
  Currency T_CAT6, T_CAT7, T_CAT8;
};

struct TotWinstInvoer {  // TotWinst (TableTotWinst) / P_TotWinst (TableP_TotWinst)
  bool open = true;
  Currency WINST, COMMERCIELE_WINST;
  Currency BINNENLNDWINST;  // P_TotWinst only
};

struct SituatiesInvoer {  // Situaties (Tbl_Situaties_Bpl / Tbl_Situaties_Par)
  bool open = true;
  Currency NAVO_BEDRAG, NAVO_BEDRAG_PENSIOEN, OVERLIJDEN, B2_BELASTING, B3_INKOMSTEN;
  QString IF_INKOMEN90BUITLND, IF_PGA_UIV_BUITLND;
  Currency AFREKENOPTIE;
  QString BelgInk100Proc, ALGBELGCOMP, BIJZBELGCOMP;
  Currency BelgHKTotaal, BELGLOONHEFFING;
};

struct CBiljetInvoer {  // Vr_CBiljet (Tbl_C_Biljet_Bpl / Tbl_C_Biljet_Par)
  bool open = true;
  QString NL_BELPLBESCHOUWD, BE_SU_NEDANTILLE, DUITSLAND, NL_BELPLICHTIG, NL_PREMIEPLICHTIG;
  Currency ProRataBelgie;        // a fraction 0..1
  QString VerzoekVerhogingHK;    // partner only
};

struct AlgSituatiesInvoer {  // Alg_Situaties (TableAlgSituaties_Bpl / _Par)
  bool open = true;
  Currency VERL_BEDRAG1, VERL_BEDRAG2;
};

struct BezittingenInvoer {  // Bezittingen (TableB_Bezittingen / TableP_Bezittingen)
  bool open = true;
  int OUDERSCHAPSVERLOFUREN = 0;
  Currency OUDERSCHAPSVERLOFTERUGVAL;
  Currency LEVENSLOOPVERLOFBEDRAG;
  int LEVENSLOOPVERLOFJAREN = 0;
  Currency LEVENSLOOPVERLOFVROEGER;
};

struct BerekendInvoer {  // B_Berekend (TableB_Berekend) / P_Berekend (TableP_Berekend)
  bool open = true;
  Currency TBU_Inkomen, TBU_Teruggave;  // as stored before the run
};

// The tables that exist once per person.
struct PersoonInvoer {
  TotalenInvoer totalen;
  TotArbeidInvoer totArbeid;
  TotRenteInvoer totRente;
  TotWinstInvoer totWinst;
  SituatiesInvoer situaties;
  CBiljetInvoer cBiljet;
  AlgSituatiesInvoer algSituaties;
  BezittingenInvoer bezittingen;
  BerekendInvoer berekend;
};

struct TotPgaInvoer {  // Tot_Pga (Tbl_TotPga)
  bool open = true;
  Currency GEZINSHULP, ZIEKTENKOSTEN, ZIEKTEKOSTEN_CAT2, ZIEKTEVERGOED_CAT2, WEEKEND;
  Currency NORM_GIFTEN, GIFTEN_PU, GIFTEN_AANDEELPAR;
  Currency MONUM_CAT1, MONUM_CAT2, MONUM_SUBS_CAT1, MONUM_SUBS_CAT2, MONUMENTEN_AANDEELPAR;
  Currency PGABuitenland_Bpl, PGABuitenland_Par;
};

struct TotWoningInvoer {  // TotWoning (Tbl_TotWoning)
  bool open = true;
  Currency WOZ_CAT2;
};

struct B3TotaalInvoer {  // B3Totaal (Tbl_TotBox3)
  bool open = true;
  Currency BEZITBEGIN_CAT3;
  QString BLOOTEIGENDOM;
};

struct VragenInvoer {  // Vragen (Tbl_Vragen)
  bool open = true;
  Currency VerzamelinkomenPartner_KK;
  QString OVERDR_KNDKORTING, WAJONG_BPL, WAJONG_PAR;
  Currency RevisieRente_BPL, RevisieRente_PAR;
};

struct KinderenInvoer {  // Kinderen (Tbl_Kinderen): only checked for being open
  bool open = true;
};

struct WinstFiscusRij {
  int ID = 0;
  int AANGEVER = 0;  // 1 taxpayer, 2 partner
  Currency STAKINGSWINST;
  QString ZELFSTAFTREK_JN;
};

struct WinstFiscusInvoer {  // Winst_Fiscus (Tbl_Winst_Fiscus)
  bool open = true;
  std::vector<WinstFiscusRij> rijen;  // in table order
};

struct CalcInputs {
  int ID = 0;  // the client (`ID` of Belplichtige)
  BelplichtigeInvoer belplichtige;
  HoofdDiversenInvoer hoofdDiversen;
  VragenInvoer vragen;
  KinderenInvoer kinderen;
  TotPgaInvoer totPga;
  TotWoningInvoer totWoning;
  B3TotaalInvoer b3Totaal;
  WinstFiscusInvoer winstFiscus;
  PersoonInvoer bpl;  // taxpayer
  PersoonInvoer par;  // partner
};

// --- Mechanical filling by the data module -------------------------------

// Where a field's value goes; the alternative says the member's type.
using InvoerDoel = std::variant<QString* (*)(CalcInputs&), Currency* (*)(CalcInputs&),
                                DateTime* (*)(CalcInputs&), double* (*)(CalcInputs&),
                                int* (*)(CalcInputs&), bool* (*)(CalcInputs&)>;

struct InvoerVeld {
  const char* component;  // data-module component, e.g. "Tbl_Situaties_Par"
  const char* tabel;      // physical table, e.g. "Situaties"
  const char* veld;       // field name as in the table
  InvoerDoel doel;
};

struct InvoerTabel {
  const char* component;
  const char* tabel;
  bool* (*open)(CalcInputs&);
};

// Every input field, grouped by component.
std::span<const InvoerVeld> invoerVelden();
// Every input component with its open flag (Tbl_Winst_Fiscus included; its
// rows are not in invoerVelden()).
std::span<const InvoerTabel> invoerTabellen();

}  // namespace zelvo

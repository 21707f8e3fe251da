/*
 * Describes, in two constant tables, where input fields and open flags belong in a CalcInputs. A
 * field row pairs the names of component, table and field with a captureless function that returns
 * the address of the matching member, and the type of that function tells the caller what kind of
 * value to store. A caller walks the rows, runs the function on its own CalcInputs and writes
 * through the pointer. No input value is held here. The two tables are linked only by component
 * name, since their row orders differ.
 */
#include "mainprogram/engine/calc/calcinputs.h"

namespace zelvo {

namespace {

// One row: component, table, member path below CalcInputs, field name.
#define ZV(comp, tabel, pad, veld) \
  InvoerVeld{comp, tabel, #veld, InvoerDoel{+[](CalcInputs& i) { return &i.pad.veld; }}}

#define ZTOTALEN(comp, tabel, p)                                                              \
  ZV(comp, tabel, p, ARBEID), ZV(comp, tabel, p, WINST), ZV(comp, tabel, p, PU),              \
  ZV(comp, tabel, p, WONING), ZV(comp, tabel, p, RENTE), ZV(comp, tabel, p, TERUGONTVANGEN),  \
  ZV(comp, tabel, p, UIV), ZV(comp, tabel, p, Aftrek_EWschuld), ZV(comp, tabel, p, BOX2),     \
  ZV(comp, tabel, p, BOX2VERLIES), ZV(comp, tabel, p, BOX3_TIJDELIJK),                        \
  ZV(comp, tabel, p, VERLIEZEN), ZV(comp, tabel, p, SUBARBEID), ZV(comp, tabel, p, ROWARB),   \
  ZV(comp, tabel, p, WAZ), ZV(comp, tabel, p, TOETREDERSHK), ZV(comp, tabel, p, TAXCREDIT_BOX2), \
  ZV(comp, tabel, p, BUIT_INKOMEN_BOX1), ZV(comp, tabel, p, BUIT_INKOMEN_BOX2),               \
  ZV(comp, tabel, p, BUIT_GEM_BOX3), ZV(comp, tabel, p, GEMIDDELDBEZIT_BOX3),                 \
  ZV(comp, tabel, p, BUIT_TOTBRONBEL), ZV(comp, tabel, p, PGA_SCHOLING),                      \
  ZV(comp, tabel, p, PGA_LEVENSONDERHOUD), ZV(comp, tabel, p, PGA_DURFKAPITAAL),              \
  ZV(comp, tabel, p, PGA_ALIMENTATIE), ZV(comp, tabel, p, PGA_VORIGEJAREN),                   \
  ZV(comp, tabel, p, PGA_WEEKENDBEZOEK), ZV(comp, tabel, p, DRGROENOUD_BEGIN),                \
  ZV(comp, tabel, p, DRMAATSCH_BEGIN), ZV(comp, tabel, p, DRDURF5_BEGIN),                     \
  ZV(comp, tabel, p, DIVIDEND_BOX1), ZV(comp, tabel, p, DIVIDEND_BOX2),                       \
  ZV(comp, tabel, p, DIVIDEND_BOX3), ZV(comp, tabel, p, KANSSPEL), ZV(comp, tabel, p, ARTISTEN), \
  ZV(comp, tabel, p, BRONH_SPAARR_BEDRAG), ZV(comp, tabel, p, VTL_AFTREK),                    \
  ZV(comp, tabel, p, VTL_HEFFING), ZV(comp, tabel, p, AANSLAGIB)

// The table name is fixed, and only comp and p tell the two persons apart. The member's type picks
// the InvoerDoel alternative: NAVO_BEDRAG yields a function returning Currency*,
// IF_INKOMEN90BUITLND one returning QString*. OVERLIJDEN is an amount here, unlike the DateTime
// fields P_OVERLIJDEN_BELPL and P_OVERLIJDEN_PARTNER of Belplichtige.
#define ZSITUATIES(comp, p)                                                                  \
  ZV(comp, "Situaties", p, NAVO_BEDRAG), ZV(comp, "Situaties", p, NAVO_BEDRAG_PENSIOEN),     \
  ZV(comp, "Situaties", p, OVERLIJDEN), ZV(comp, "Situaties", p, B2_BELASTING),              \
  ZV(comp, "Situaties", p, B3_INKOMSTEN), ZV(comp, "Situaties", p, IF_INKOMEN90BUITLND),     \
  ZV(comp, "Situaties", p, IF_PGA_UIV_BUITLND), ZV(comp, "Situaties", p, AFREKENOPTIE),      \
  ZV(comp, "Situaties", p, BelgInk100Proc), ZV(comp, "Situaties", p, ALGBELGCOMP),           \
  ZV(comp, "Situaties", p, BIJZBELGCOMP), ZV(comp, "Situaties", p, BelgHKTotaal),            \
  ZV(comp, "Situaties", p, BELGLOONHEFFING)

// Five text flags and one fraction. ProRataBelgie is a Currency, so a quarter is held as raw 2500.
// BerekenPersoon::proRata() accepts it only above 0 and up to 1, so a percentage such as 25 would
// switch the pro rata off. VerzoekVerhogingHK is read for the partner alone and has its own row in
// kVelden.
#define ZCBILJET(comp, p)                                                                    \
  ZV(comp, "Vr_CBiljet", p, NL_BELPLBESCHOUWD), ZV(comp, "Vr_CBiljet", p, BE_SU_NEDANTILLE), \
  ZV(comp, "Vr_CBiljet", p, DUITSLAND), ZV(comp, "Vr_CBiljet", p, NL_BELPLICHTIG),           \
  ZV(comp, "Vr_CBiljet", p, NL_PREMIEPLICHTIG), ZV(comp, "Vr_CBiljet", p, ProRataBelgie)

// OUDERSCHAPSVERLOFUREN and LEVENSLOOPVERLOFJAREN are int members, the other three Currency. A
// member whose type is not among the six alternatives of InvoerDoel does not compile in a row, so
// a new kind of field first needs an alternative there and handling in the code that visits the
// variant.
#define ZBEZITTINGEN(comp, p)                                                                   \
  ZV(comp, "Bezittingen", p, OUDERSCHAPSVERLOFUREN),                                            \
  ZV(comp, "Bezittingen", p, OUDERSCHAPSVERLOFTERUGVAL),                                        \
  ZV(comp, "Bezittingen", p, LEVENSLOOPVERLOFBEDRAG),                                           \
  ZV(comp, "Bezittingen", p, LEVENSLOOPVERLOFJAREN), ZV(comp, "Bezittingen", p, LEVENSLOOPVERLOFVROEGER)

// A row is identified by component plus field: "WINST" occurs under both Tbl_B_EindTotalen and
// TableTotWinst, and "Situaties" is the table of two components. ID is written out because ZV
// needs a path between i and the member. The persons' rows are not symmetric: the children's ages
// come only from Totarbeid, and NEDLOON, BUITLOON_CAT2 and ROW_TOTAAL only from P_Totarbeid, so
// these rows leave par.totArbeid.ONDER_12 at its default 0. A member added to a struct without a
// row here likewise keeps its default, and the compiler does not notice.
const InvoerVeld kVelden[] = {
    InvoerVeld{"Tbl_BelPlichtige", "Belplichtige", "ID", InvoerDoel{+[](CalcInputs& i) { return &i.ID; }}},
    ZV("Tbl_BelPlichtige", "Belplichtige", belplichtige, SOORT_BILJET),
    ZV("Tbl_BelPlichtige", "Belplichtige", belplichtige, P_SOORT_BILJET),
    ZV("Tbl_BelPlichtige", "Belplichtige", belplichtige, FISCAAL_PARTNER),
    ZV("Tbl_BelPlichtige", "Belplichtige", belplichtige, GEB_DATUM),
    ZV("Tbl_BelPlichtige", "Belplichtige", belplichtige, P_GEBOORTEDATUM),
    ZV("Tbl_BelPlichtige", "Belplichtige", belplichtige, P_OVERLIJDEN_BELPL),
    ZV("Tbl_BelPlichtige", "Belplichtige", belplichtige, P_OVERLIJDEN_PARTNER),
    ZV("Tbl_BelPlichtige", "Belplichtige", belplichtige, AANT_MND_GEZ_HH),
    ZV("Tbl_BelPlichtige", "Belplichtige", belplichtige, ALLEENST_AOW_BPL),
    ZV("Tbl_BelPlichtige", "Belplichtige", belplichtige, ALLEENST_AOW_PAR),

    ZV("Tbl_Hoofd_Diversen", "Hoofd_Diversen", hoofdDiversen, VAN_AOW_BELPL),
    ZV("Tbl_Hoofd_Diversen", "Hoofd_Diversen", hoofdDiversen, TM_AOW_BELPL),
    ZV("Tbl_Hoofd_Diversen", "Hoofd_Diversen", hoofdDiversen, VAN_AWBZ_BELPL),
    ZV("Tbl_Hoofd_Diversen", "Hoofd_Diversen", hoofdDiversen, TM_AWBZ_BELPL),
    ZV("Tbl_Hoofd_Diversen", "Hoofd_Diversen", hoofdDiversen, VAN_AOW_PAR),
    ZV("Tbl_Hoofd_Diversen", "Hoofd_Diversen", hoofdDiversen, TM_AOW_PAR),
    ZV("Tbl_Hoofd_Diversen", "Hoofd_Diversen", hoofdDiversen, VAN_AWBZ_PAR),
    ZV("Tbl_Hoofd_Diversen", "Hoofd_Diversen", hoofdDiversen, TM_AWBZ_PAR),
    ZV("Tbl_Hoofd_Diversen", "Hoofd_Diversen", hoofdDiversen, NulDgAOWANW_Bpl),
    ZV("Tbl_Hoofd_Diversen", "Hoofd_Diversen", hoofdDiversen, NulDgAWBZ_Bpl),
    ZV("Tbl_Hoofd_Diversen", "Hoofd_Diversen", hoofdDiversen, NulDgAOWANW_Par),
    ZV("Tbl_Hoofd_Diversen", "Hoofd_Diversen", hoofdDiversen, NulDgAWBZ_Par),
    ZV("Tbl_Hoofd_Diversen", "Hoofd_Diversen", hoofdDiversen, VRIJSTEL_AOW_BPL),
    ZV("Tbl_Hoofd_Diversen", "Hoofd_Diversen", hoofdDiversen, VRIJSTEL_AOW_PAR),
    ZV("Tbl_Hoofd_Diversen", "Hoofd_Diversen", hoofdDiversen, Correctie_AOW_Bpl),
    ZV("Tbl_Hoofd_Diversen", "Hoofd_Diversen", hoofdDiversen, Correctie_AOW_Par),

    ZTOTALEN("Tbl_B_EindTotalen", "B_Totalen", bpl.totalen),
    ZV("Tbl_B_EindTotalen", "B_Totalen", bpl.totalen, BOX3_OUDERENTOESLAG),
    ZV("Tbl_B_EindTotalen", "B_Totalen", bpl.totalen, BUITGAVENAANDEEL_PAR),
    ZTOTALEN("Tbl_P_EindTotalen", "P_Totalen", par.totalen),

    ZV("Tbl_B_TotArbeid", "Totarbeid", bpl.totArbeid, ROW_CAT3_SALDO),
    ZV("Tbl_B_TotArbeid", "Totarbeid", bpl.totArbeid, ARBTOESLAG),
    ZV("Tbl_B_TotArbeid", "Totarbeid", bpl.totArbeid, LOON_HEFFING),
    ZV("Tbl_B_TotArbeid", "Totarbeid", bpl.totArbeid, PENSIOEN_LH),
    ZV("Tbl_B_TotArbeid", "Totarbeid", bpl.totArbeid, ONDER_12),
    ZV("Tbl_B_TotArbeid", "Totarbeid", bpl.totArbeid, ONDER_16),
    ZV("Tbl_B_TotArbeid", "Totarbeid", bpl.totArbeid, ONDER_27),
    ZV("Tbl_B_TotArbeid", "Totarbeid", bpl.totArbeid, Onder_6),
    ZV("Tbl_P_TotArbeid", "P_Totarbeid", par.totArbeid, ROW_CAT3_SALDO),
    ZV("Tbl_P_TotArbeid", "P_Totarbeid", par.totArbeid, ARBTOESLAG),
    ZV("Tbl_P_TotArbeid", "P_Totarbeid", par.totArbeid, LOON_HEFFING),
    ZV("Tbl_P_TotArbeid", "P_Totarbeid", par.totArbeid, PENSIOEN_LH),
    ZV("Tbl_P_TotArbeid", "P_Totarbeid", par.totArbeid, NEDLOON),
    ZV("Tbl_P_TotArbeid", "P_Totarbeid", par.totArbeid, BUITLOON_CAT2),
    ZV("Tbl_P_TotArbeid", "P_Totarbeid", par.totArbeid, ROW_TOTAAL),

    ZV("Tbl_TotRente", "TotRente", bpl.totRente, T_CAT6),
    ZV("Tbl_TotRente", "TotRente", bpl.totRente, T_CAT7),
    ZV("Tbl_TotRente", "TotRente", bpl.totRente, T_CAT8),
    ZV("Tbl_P_TotRente", "P_TotRente", par.totRente, T_CAT6),
    ZV("Tbl_P_TotRente", "P_TotRente", par.totRente, T_CAT7),
    ZV("Tbl_P_TotRente", "P_TotRente", par.totRente, T_CAT8),

    ZV("TableTotWinst", "TotWinst", bpl.totWinst, WINST),
    ZV("TableTotWinst", "TotWinst", bpl.totWinst, COMMERCIELE_WINST),
    ZV("TableP_TotWinst", "P_TotWinst", par.totWinst, WINST),
    ZV("TableP_TotWinst", "P_TotWinst", par.totWinst, COMMERCIELE_WINST),
    ZV("TableP_TotWinst", "P_TotWinst", par.totWinst, BINNENLNDWINST),

    ZV("Tbl_TotPga", "Tot_Pga", totPga, GEZINSHULP),
    ZV("Tbl_TotPga", "Tot_Pga", totPga, ZIEKTENKOSTEN),
    ZV("Tbl_TotPga", "Tot_Pga", totPga, ZIEKTEKOSTEN_CAT2),
    ZV("Tbl_TotPga", "Tot_Pga", totPga, ZIEKTEVERGOED_CAT2),
    ZV("Tbl_TotPga", "Tot_Pga", totPga, WEEKEND),
    ZV("Tbl_TotPga", "Tot_Pga", totPga, NORM_GIFTEN),
    ZV("Tbl_TotPga", "Tot_Pga", totPga, GIFTEN_PU),
    ZV("Tbl_TotPga", "Tot_Pga", totPga, GIFTEN_AANDEELPAR),
    ZV("Tbl_TotPga", "Tot_Pga", totPga, MONUM_CAT1),
    ZV("Tbl_TotPga", "Tot_Pga", totPga, MONUM_CAT2),
    ZV("Tbl_TotPga", "Tot_Pga", totPga, MONUM_SUBS_CAT1),
    ZV("Tbl_TotPga", "Tot_Pga", totPga, MONUM_SUBS_CAT2),
    ZV("Tbl_TotPga", "Tot_Pga", totPga, MONUMENTEN_AANDEELPAR),
    ZV("Tbl_TotPga", "Tot_Pga", totPga, PGABuitenland_Bpl),
    ZV("Tbl_TotPga", "Tot_Pga", totPga, PGABuitenland_Par),

    ZV("Tbl_TotWoning", "TotWoning", totWoning, WOZ_CAT2),
    ZV("Tbl_TotBox3", "B3Totaal", b3Totaal, BEZITBEGIN_CAT3),
    ZV("Tbl_TotBox3", "B3Totaal", b3Totaal, BLOOTEIGENDOM),

    ZSITUATIES("Tbl_Situaties_Bpl", bpl.situaties),
    ZSITUATIES("Tbl_Situaties_Par", par.situaties),

    ZCBILJET("Tbl_C_Biljet_Bpl", bpl.cBiljet),
    ZCBILJET("Tbl_C_Biljet_Par", par.cBiljet),
    ZV("Tbl_C_Biljet_Par", "Vr_CBiljet", par.cBiljet, VerzoekVerhogingHK),

    ZV("TableAlgSituaties_Bpl", "Alg_Situaties", bpl.algSituaties, VERL_BEDRAG1),
    ZV("TableAlgSituaties_Bpl", "Alg_Situaties", bpl.algSituaties, VERL_BEDRAG2),
    ZV("TableAlgSituaties_Par", "Alg_Situaties", par.algSituaties, VERL_BEDRAG1),
    ZV("TableAlgSituaties_Par", "Alg_Situaties", par.algSituaties, VERL_BEDRAG2),

    ZV("Tbl_Vragen", "Vragen", vragen, VerzamelinkomenPartner_KK),
    ZV("Tbl_Vragen", "Vragen", vragen, OVERDR_KNDKORTING),
    ZV("Tbl_Vragen", "Vragen", vragen, WAJONG_BPL),
    ZV("Tbl_Vragen", "Vragen", vragen, WAJONG_PAR),
    ZV("Tbl_Vragen", "Vragen", vragen, RevisieRente_BPL),
    ZV("Tbl_Vragen", "Vragen", vragen, RevisieRente_PAR),

    ZBEZITTINGEN("TableB_Bezittingen", bpl.bezittingen),
    ZBEZITTINGEN("TableP_Bezittingen", par.bezittingen),

    ZV("TableB_Berekend", "B_Berekend", bpl.berekend, TBU_Inkomen),
    ZV("TableB_Berekend", "B_Berekend", bpl.berekend, TBU_Teruggave),
    ZV("TableP_Berekend", "P_Berekend", par.berekend, TBU_Inkomen),
    ZV("TableP_Berekend", "P_Berekend", par.berekend, TBU_Teruggave),
};

// Appends open to the path itself, so it fits only structs with a bool member of that name. A flag
// has one type, so a plain function pointer is enough and no variant is needed; the unary plus
// converts the lambda to that pointer.
#define ZT(comp, tabel, pad) InvoerTabel{comp, tabel, +[](CalcInputs& i) { return &i.pad.open; }}

// Holds the components named in kVelden plus Tbl_Kinderen, of which only the flag is used, and
// Tbl_Winst_Fiscus, whose rows go into a vector that a single member address per field cannot
// describe. Tbl_Vragen is fourth here but comes near the end of kVelden, so match the two by
// component, not by position. The open members start out true: a component left out here would
// pass as open, with its closed state never recorded.
const InvoerTabel kTabellen[] = {
    ZT("Tbl_BelPlichtige", "Belplichtige", belplichtige),
    ZT("Tbl_Hoofd_Diversen", "Hoofd_Diversen", hoofdDiversen),
    ZT("Tbl_Kinderen", "Kinderen", kinderen),
    ZT("Tbl_Vragen", "Vragen", vragen),
    ZT("Tbl_B_TotArbeid", "Totarbeid", bpl.totArbeid),
    ZT("Tbl_P_TotArbeid", "P_Totarbeid", par.totArbeid),
    ZT("Tbl_C_Biljet_Bpl", "Vr_CBiljet", bpl.cBiljet),
    ZT("Tbl_C_Biljet_Par", "Vr_CBiljet", par.cBiljet),
    ZT("Tbl_B_EindTotalen", "B_Totalen", bpl.totalen),
    ZT("Tbl_P_EindTotalen", "P_Totalen", par.totalen),
    ZT("Tbl_TotWoning", "TotWoning", totWoning),
    ZT("Tbl_TotBox3", "B3Totaal", b3Totaal),
    ZT("Tbl_TotPga", "Tot_Pga", totPga),
    ZT("Tbl_Winst_Fiscus", "Winst_Fiscus", winstFiscus),
    ZT("Tbl_TotRente", "TotRente", bpl.totRente),
    ZT("Tbl_P_TotRente", "P_TotRente", par.totRente),
    ZT("TableTotWinst", "TotWinst", bpl.totWinst),
    ZT("TableP_TotWinst", "P_TotWinst", par.totWinst),
    ZT("Tbl_Situaties_Bpl", "Situaties", bpl.situaties),
    ZT("Tbl_Situaties_Par", "Situaties", par.situaties),
    ZT("TableAlgSituaties_Bpl", "Alg_Situaties", bpl.algSituaties),
    ZT("TableAlgSituaties_Par", "Alg_Situaties", par.algSituaties),
    ZT("TableB_Bezittingen", "Bezittingen", bpl.bezittingen),
    ZT("TableP_Bezittingen", "Bezittingen", par.bezittingen),
    ZT("TableB_Berekend", "B_Berekend", bpl.berekend),
    ZT("TableP_Berekend", "P_Berekend", par.berekend),
};

#undef ZT
#undef ZBEZITTINGEN
#undef ZCBILJET
#undef ZSITUATIES
#undef ZTOTALEN
#undef ZV

}  // namespace

// The span points at a static array, so it stays valid for the whole run and callers need not copy
// the rows. Its length follows from the array, so a new row needs no count adjusted.
std::span<const InvoerVeld> invoerVelden() { return kVelden; }
// The open functions return a pointer into the CalcInputs passed to them, so write the flag while
// that object still exists.
std::span<const InvoerTabel> invoerTabellen() { return kTabellen; }

}  // namespace zelvo

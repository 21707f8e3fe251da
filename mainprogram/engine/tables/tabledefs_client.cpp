// Layouts of the client record, the return's detail tables, the office's
// tables and the lookups.
#include "fieldrows.h"

namespace zelvo::tables::detail {
namespace {

// Lists both persons of a return side by side: partner columns mostly carry a P_ prefix, the newer
// ones end in Bpl or Par. The pairs are not mirror images. TEAM_DOSSIERNR holds 15 characters but
// P_TEAMDOSSIERNR 20, REK_NR_TERUGGAVE 15 but P_REK_TERUGGAVE 30, and P_OVERLIJDEN_BELPL has the
// prefix without being the partner's. So spell out both names and sizes in code that handles a
// pair, rather than putting P_ before the first one.
const FieldRows& belplichtigeRows() {
  // Built on the first call and kept until the program ends, so the reference handed out stays
  // valid. Members a row leaves out take the defaults of FieldRow, and those it names must follow
  // the order in which FieldRow declares them, or the row does not compile. Two rows stand apart:
  // CalcImportedPGA is calculated, so storedFields leaves it out, and AANT_MND_GEZ_HH carries
  // limits, 0 to 12.
  static const FieldRows rows{
      {.name = "ID", .type = Auto, .readOnly = true},
      {.name = "ZOEKNAAM", .type = S, .size = 30},
      {.name = "CORRESP_NAAM", .type = S, .size = 30},
      {.name = "ADRES", .type = S, .size = 30},
      {.name = "POSTCODE", .type = S, .size = 10},
      {.name = "WOONPLAATS", .type = S, .size = 30},
      {.name = "GEB_DATUM", .type = D, .display = "DD-MM-YYYY", .mask = "!90/90/0000;1;_"},
      {.name = "BEROEP", .type = S, .size = 30},
      {.name = "TEL_PRIVE", .type = S, .size = 15},
      {.name = "TEL_WERK", .type = S, .size = 15},
      {.name = "SOORT_BILJET", .type = S, .size = 15},
      {.name = "CONTACT_FISCUS", .type = S, .size = 30},
      {.name = "REK_NR_TERUGGAVE", .type = S, .size = 15},
      {.name = "HONORARIUM", .type = M, .display = "0.00"},
      {.name = "EIGEN_KLANTNR", .type = S, .size = 10},
      {.name = "TEAM_DOSSIERNR", .type = S, .size = 15},
      {.name = "GEHUWD", .type = S, .size = 1},
      {.name = "FISCAAL_PARTNER", .type = S, .size = 1},
      {.name = "GESLACHT", .type = S, .size = 1, .mask = ">C;1;_"},
      {.name = "SOFINUMMER", .type = S, .size = 9},
      {.name = "INSPECTIECODE", .type = S, .size = 3},
      {.name = "TEL_MOBIEL", .type = S, .size = 15},
      {.name = "TABEL", .type = S, .size = 1},
      {.name = "P_NAAM", .type = S, .size = 30},
      {.name = "P_GEBOORTEDATUM", .type = D, .display = "DD-MM-YYYY", .mask = "!90/90/0000;1;_"},
      {.name = "P_SOFINUMMER", .type = S, .size = 9},
      {.name = "P_BEROEP", .type = S, .size = 30},
      {.name = "P_TEL_WERK", .type = S, .size = 15},
      {.name = "P_SOORT_BILJET", .type = S, .size = 15},
      {.name = "P_TEAMDOSSIERNR", .type = S, .size = 20},
      {.name = "P_CONTACT_FISCUS", .type = S, .size = 30},
      {.name = "P_REK_TERUGGAVE", .type = S, .size = 30},
      {.name = "P_HONORARIUM", .type = M, .display = "0.00"},
      {.name = "P_OVERLIJDEN_PARTNER", .type = D, .mask = "!90/90/00;1;_"},
      {.name = "P_OVERLIJDEN_BELPL", .type = D, .mask = "!90/90/00;1;_"},
      {.name = "P_GESLACHT", .type = S, .size = 1, .mask = ">C;1;_"},
      {.name = "P_INSPECTIECODE", .type = S, .size = 3},
      {.name = "HUISNUMMER", .type = S, .size = 6},
      {.name = "P_ZOEKNAAM", .type = S, .size = 30},
      {.name = "P_EIGEN_KLANTNR", .type = S, .size = 10},
      {.name = "AANT_MND_GEZ_HH", .type = F, .ranged = true, .lo = 0, .hi = 12},
      {.name = "AANGEVER", .type = S, .size = 1},
      {.name = "HANDTEKENING", .type = S, .size = 5},
      {.name = "P_HANDTEKENING", .type = S, .size = 5},
      {.name = "TEL_FAX", .type = S, .size = 15},
      {.name = "EMAIL", .type = S, .size = 80},
      {.name = "P_TEL_MOBIEL", .type = S, .size = 15},
      {.name = "P_EMAIL", .type = S, .size = 80},
      {.name = "DAT_AANGIFTE", .type = D},
      {.name = "P_DAT_AANGIFTE", .type = D},
      {.name = "MEMOBLOK", .type = Memo},
      {.name = "AANGI_GEIMPORTEERD", .type = S, .size = 1},
      {.name = "OMZETBELASTINGNR", .type = S, .size = 30},
      {.name = "P_OMZETBELASTINGNR", .type = S, .size = 30},
      {.name = "ID_VORIG_JAAR", .type = I},
      {.name = "DATUMGEREED", .type = D},
      {.name = "ALLEENST_AOW_BPL", .type = S, .size = 1},
      {.name = "ALLEENST_AOW_PAR", .type = S, .size = 1},
      {.name = "SAMENWONEN_BEGIN", .type = D, .mask = "!90/90/0000;1;_"},
      {.name = "SAMENWONEN_EIND", .type = D, .mask = "!90/90/0000;1;_"},
      {.name = "STUUR_SPECS", .type = S, .size = 1},
      {.name = "Statuscode", .type = I},
      {.name = "Statusnaam", .type = S, .size = 32},
      {.name = "P_Statuscode", .type = I},
      {.name = "P_Statusnaam", .type = S, .size = 32},
      {.name = "P_ADRES", .type = S, .size = 30},
      {.name = "P_HUISNUMMER", .type = S, .size = 6},
      {.name = "P_POSTCODE", .type = S, .size = 10},
      {.name = "P_WOONPLAATS", .type = S, .size = 30},
      {.name = "P_TEL_PRIVE", .type = S, .size = 15},
      {.name = "LOCKED", .type = S, .size = 1},
      {.name = "IDDOC_TYPE", .type = S, .size = 32},
      {.name = "IDDOC_NUMMER", .type = S, .size = 32},
      {.name = "IDDOC_GELDIG", .type = D, .mask = "!90/90/00;1;_"},
      {.name = "P_IDDOC_TYPE", .type = S, .size = 32},
      {.name = "P_IDDOC_NUMMER", .type = S, .size = 32},
      {.name = "P_IDDOC_GELDIG", .type = D, .mask = "!90/90/00;1;_"},
      {.name = "BEHANDELD_DOOR", .type = S, .size = 35},
      {.name = "P_BEHANDELD_DOOR", .type = S, .size = 35},
      {.name = "ImportedWoning", .type = S, .size = 1},
      {.name = "ImportedBox3", .type = S, .size = 1},
      {.name = "ImportedPGAKind", .type = S, .size = 1},
      {.name = "ImportedPGAZiekte", .type = S, .size = 1},
      {.name = "ImportedPGAGiften", .type = S, .size = 1},
      {.name = "CalcImportedPGA", .type = S, .size = 1, .calc = true},
      {.name = "ImportedArbeidBpl", .type = S, .size = 1},
      {.name = "ImportedArbeidPar", .type = S, .size = 1},
      {.name = "ImportedPUBpl", .type = S, .size = 1},
      {.name = "ImportedPUPar", .type = S, .size = 1},
      {.name = "ImportedPGAAlimentatie", .type = S, .size = 1},
      {.name = "EchtgenootHuisgenoot", .type = S, .size = 1},
      {.name = "ImportedWinstBpl", .type = S, .size = 1},
      {.name = "ImportedWinstPar", .type = S, .size = 1},
      {.name = "ImportedUivBpl", .type = S, .size = 1},
      {.name = "ImportedUivPar", .type = S, .size = 1},
      {.name = "VertNaam", .type = S, .size = 35},
      {.name = "VertStraatnaam", .type = S, .size = 24},
      {.name = "VertHuisnr", .type = S, .size = 5},
      {.name = "VertToevHuisnr", .type = S, .size = 4},
      {.name = "VertPostcode", .type = S, .size = 9},
      {.name = "VertWoonplaats", .type = S, .size = 35},
      {.name = "VertTelefoon", .type = S, .size = 14},
      {.name = "GehuwdHeelJaar", .type = S, .size = 1},
      {.name = "VoldoetVoorwFiscPart", .type = S, .size = 1},
      {.name = "DatumScheiding", .type = D, .mask = "!90/90/0000;1;_"},
      {.name = "Afdeling_Bpl", .type = S, .size = 3},
      {.name = "Afdeling_Par", .type = S, .size = 3},
      {.name = "InBewerking_Bpl", .type = S, .size = 1},
      {.name = "InBewerking_Par", .type = S, .size = 1},
      // When each person's definitive return was sent (date and time).
      {.name = "SortDatumNaarBD", .type = D},
      {.name = "SortPDatumNaarBD", .type = D},
  };
  return rows;
}

// These are the child's columns without the row number NR, which kinderenTable puts in front. ID
// is a plain integer here, not auto-increment as in the client record, because it holds the
// client's number and repeats for each further child of that client.
const FieldRows& kinderenRows() {
  // Where a row has a character mask, its length goes with the size: VOORLETTERS has four C
  // positions and size 4, the one-letter answers one C and size 1. Change both together, or input
  // and column no longer agree on the length.
  static const FieldRows rows{
      {.name = "GEBOORTEDATUM", .type = D, .display = "DD-MM-YYYY", .mask = "!90/90/0000;1;_"},
      {.name = "VOORLETTERS", .type = S, .size = 4, .mask = ">CCCC;1;_"},
      {.name = "AKW", .type = S, .size = 1, .mask = ">C;1;_"},
      {.name = "G_ONDERHOUD", .type = S, .size = 1, .mask = ">C;1;_"},
      {.name = "ID", .type = I},
      {.name = "ONDER_12", .type = F},
      {.name = "ONDER_16", .type = F},
      {.name = "ONDER_17", .type = F},
      {.name = "ONDER_18", .type = F},
      {.name = "ONDER_27", .type = F},
      {.name = "MHH", .type = S, .size = 1, .mask = ">C;1;_"},
      {.name = "GeenBox3", .type = S, .size = 1},
      {.name = "Onder_17_Box3", .type = F},
      {.name = "Onder_6", .type = F},
      {.name = "CoOuderschap", .type = S, .size = 1},
      {.name = "Onder_17_Box3_CoOudersch", .type = F},
  };
  return rows;
}

// One row holds the AOW, ANW and AWBZ periods and amounts of both persons, so there is no AANGEVER
// column to tell them apart. The columns are not grouped by person: VAN_ANW_PAR follows the
// taxpayer's VRIJSTEL_ amounts. Code that walks the fields in table order must therefore go by
// name, not by position.
const FieldRows& hoofdDiversenRows() {
  // The VRIJSTEL_ amounts use one format for showing and editing, while the Correctie_ amounts
  // have a shorter edit format. A row copied from one group to the other brings the wrong edit
  // format with it.
  static const FieldRows rows{
      {.name = "ID", .type = I},
      {.name = "OMSCHRIJVING_BELPL", .type = S, .size = 60},
      {.name = "VAN_AOW_BELPL", .type = D, .mask = "!90/90/00;1;_"},
      {.name = "TM_AOW_BELPL", .type = D, .mask = "!90/90/00;1;_"},
      {.name = "VAN_AWBZ_BELPL", .type = D, .mask = "!90/90/00;1;_"},
      {.name = "TM_AWBZ_BELPL", .type = D, .mask = "!90/90/00;1;_"},
      {.name = "OMSCHRIJVING_PAR", .type = S, .size = 60},
      {.name = "VAN_AOW_PAR", .type = D, .mask = "!90/90/00;1;_"},
      {.name = "TM_AOW_PAR", .type = D, .mask = "!90/90/00;1;_"},
      {.name = "VAN_AWBZ_PAR", .type = D, .mask = "!90/90/00;1;_"},
      {.name = "TM_AWBZ_PAR", .type = D, .mask = "!90/90/00;1;_"},
      {.name = "VAN_ANW_BELPL", .type = D, .mask = "!90/90/00;1;_"},
      {.name = "TM_ANW_BELPL", .type = D, .mask = "!90/90/00;1;_"},
      {.name = "VRIJSTEL_AOW_BPL", .type = M, .display = "#,0", .edit = "#,0"},
      {.name = "VRIJSTEL_ANW_BPL", .type = M, .display = "#,0", .edit = "#,0"},
      {.name = "VRIJSTEL_AWBZ_BPL", .type = M, .display = "#,0", .edit = "#,0"},
      {.name = "VAN_ANW_PAR", .type = D, .mask = "!90/90/00;1;_"},
      {.name = "TM_ANW_PAR", .type = D, .mask = "!90/90/00;1;_"},
      {.name = "VRIJSTEL_AOW_PAR", .type = M, .display = "#,0", .edit = "#,0"},
      {.name = "VRIJSTEL_ANW_PAR", .type = M, .display = "#,0", .edit = "#,0"},
      {.name = "VRIJSTEL_AWBZ_PAR", .type = M, .display = "#,0", .edit = "#,0"},
      {.name = "NulDgAOWANW_Bpl", .type = L},
      {.name = "NulDgAWBZ_Bpl", .type = L},
      {.name = "NulDgAOWANW_Par", .type = L},
      {.name = "NulDgAWBZ_Par", .type = L},
      {.name = "Correctie_AOW_Bpl", .type = M, .display = "#,0", .edit = "#"},
      {.name = "Correctie_AOW_Par", .type = M, .display = "#,0", .edit = "#"},
  };
  return rows;
}

// Most questions come as a _BPL and _PAR pair in the same row, yet the table also has an AANGEVER
// column. The ending of the column name, not AANGEVER, says whose answer a paired column holds.
// VerzamelinkomenPartner_KK and OVERDR_KNDKORTING have no counterpart.
const FieldRows& vragenRows() {
  static const FieldRows rows{
      {.name = "ID", .type = I},
      {.name = "TRUSTVERMOGEN_BPL", .type = S, .size = 1, .mask = ">C;1;_"},
      {.name = "ONVERDEELDEBOEDEL_BPL", .type = S, .size = 1, .mask = ">C;1;_"},
      {.name = "WAJONG_BPL", .type = S, .size = 1, .mask = ">C;1;_"},
      {.name = "TRUSTVERMOGEN_PAR", .type = S, .size = 1, .mask = ">C;1;_"},
      {.name = "ONVERDEELDEBOEDEL_PAR", .type = S, .size = 1, .mask = ">C;1;_"},
      {.name = "WAJONG_PAR", .type = S, .size = 1, .mask = ">C;1;_"},
      {.name = "AANGEVER", .type = S, .size = 1},
      {.name = "OVERDR_KNDKORTING", .type = S, .size = 1},
      {.name = "UITBET_VOORL_AANSLAG_BPL", .type = S, .size = 1},
      {.name = "UITBET_VOORL_AANSLAG_PAR", .type = S, .size = 1},
      {.name = "VerzamelinkomenPartner_KK", .type = M, .display = "#,0", .edit = "#"},
      {.name = "RevisieRente_BPL", .type = M, .display = "#,0", .edit = "#"},
      {.name = "RevisieRente_PAR", .type = M, .display = "#,0", .edit = "#"},
      {.name = "TrustvermogenNaam_Bpl", .type = S, .size = 255},
      {.name = "TrustvermogenNaam_Par", .type = S, .size = 255},
      {.name = "TrustLandcode_Bpl", .type = S, .size = 3},
      {.name = "TrustLandcode_Par", .type = S, .size = 3},
      {.name = "TrustMeerDan10ProcBel_Bpl", .type = S, .size = 1},
      {.name = "TrustMeerDan10ProcBel_Par", .type = S, .size = 1},
      {.name = "TrustBox1Ink_Bpl", .type = M, .display = "#,0", .edit = "#"},
      {.name = "TrustBox1Ink_Par", .type = M, .display = "#,0", .edit = "#"},
      {.name = "TrustBox2Voordeel_Bpl", .type = M, .display = "#,0", .edit = "#"},
      {.name = "TrustBox2Voordeel_Par", .type = M, .display = "#,0", .edit = "#"},
      {.name = "TrustBox2Waarde_Bpl", .type = M, .display = "#,0", .edit = "#"},
      {.name = "TrustBox2Waarde_Par", .type = M, .display = "#,0", .edit = "#"},
      {.name = "TrustBox3Bezit_Bpl", .type = M, .display = "#,0", .edit = "#"},
      {.name = "TrustBox3Bezit_Par", .type = M, .display = "#,0", .edit = "#"},
      {.name = "TrustToelichting_Bpl", .type = S, .size = 70},
      {.name = "TrustToelichting_Par", .type = S, .size = 70},
  };
  return rows;
}

// NR numbers the rows and ID points to the client, so the layout allows several rows for one
// client, told apart by AANGEVER. PARTNERLAND has four characters, one more than LANDCODE in
// Landcodes. Two more columns, WereldinkomenAangever and WereldinkomenPartner, are added by
// addReturnFormColumns.
const FieldRows& vrCBiljetRows() {
  static const FieldRows rows{
      {.name = "NR", .type = Auto, .readOnly = true},
      {.name = "ID", .type = I},
      {.name = "AANGEVER", .type = S, .size = 1},
      {.name = "NL_BELPLICHTIG", .type = S, .size = 1},
      {.name = "NL_PREMIEPLICHTIG", .type = S, .size = 1},
      {.name = "NL_BELPLBESCHOUWD", .type = S, .size = 1},
      {.name = "BE_SU_NEDANTILLE", .type = S, .size = 1},
      {.name = "DUITSLAND", .type = S, .size = 1},
      {.name = "PARTNERLAND", .type = S, .size = 4},
      {.name = "BEGINPERIODE_GEHUWD", .type = D},
      {.name = "EINDPERIODE_GEHUWD", .type = D},
      {.name = "ALLEENPREMIEPL", .type = S, .size = 1},
      {.name = "BEIDE_BINBELPL", .type = S, .size = 1},
      {.name = "AANTAL_MAANDEN", .type = I},
      {.name = "ProRataBelgie", .type = M},
      {.name = "VerzoekVerhogingHK", .type = S, .size = 1},
  };
  return rows;
}

// Only part of the table's layout: these 16 columns are joined by 33 from addReturnFormColumns,
// which makes 49. The split cuts through groups that belong together, as B2_BELASTING is listed
// here but B2_INKOMSTEN there, and B3_INKOMSTEN here but B3_BELASTING there. Look in both lists
// before adding a column; a name already present here is skipped there, along with its type and
// size.
const FieldRows& situatiesRows() {
  static const FieldRows rows{
      {.name = "ID", .type = I},
      {.name = "B3_INKOMSTEN", .type = M},
      {.name = "AANGEVER", .type = S, .size = 1},
      {.name = "OVERLIJDEN", .type = M},
      {.name = "ALGBELGCOMP", .type = S, .size = 1},
      {.name = "BIJZBELGCOMP", .type = S, .size = 1},
      {.name = "BELGLOONHEFFING", .type = M},
      {.name = "IF_NAVO", .type = S, .size = 1},
      {.name = "NAVO_BEDRAG", .type = M},
      {.name = "AFREKENOPTIE", .type = M},
      {.name = "IF_INKOMEN90BUITLND", .type = S, .size = 1},
      {.name = "IF_PGA_UIV_BUITLND", .type = S, .size = 1},
      {.name = "NAVO_BEDRAG_PENSIOEN", .type = M},
      {.name = "BelgInk100Proc", .type = S, .size = 1},
      {.name = "BelgHKTotaal", .type = M},
      {.name = "B2_BELASTING", .type = M},
  };
  return rows;
}

// The two VERL_ amounts are the first half of numbered groups: addReturnFormColumns adds
// VERL_OMSCHRIJVING, VERL_TARIEF and VERL_LANDCODE with the same 1 and 2 at the end. With its 18
// columns the table comes to 22.
const FieldRows& algSituatiesRows() {
  static const FieldRows rows{
      {.name = "ID", .type = I},
      {.name = "AANGEVER", .type = S, .size = 1},
      {.name = "VERL_BEDRAG1", .type = M},
      {.name = "VERL_BEDRAG2", .type = M},
  };
  return rows;
}

// Holds the leave figures per person, told apart by AANGEVER. The begin and end values of goods
// and debts that go with the table's name come from addReturnFormColumns, which finds it as
// "BEZITTINGEN" because table names are compared without regard to case.
const FieldRows& bezittingenRows() {
  static const FieldRows rows{
      {.name = "ID", .type = I},
      {.name = "AANGEVER", .type = S, .size = 1},
      {.name = "LEVENSLOOPVERLOFJAREN", .type = I},
      {.name = "LEVENSLOOPVERLOFBEDRAG", .type = M},
      {.name = "LEVENSLOOPVERLOFVROEGER", .type = M},
      {.name = "OUDERSCHAPSVERLOFUREN", .type = I},
      {.name = "OUDERSCHAPSVERLOFTERUGVAL", .type = M},
  };
  return rows;
}

// BEGIN_PERIODE and EIND_PERIODE are written with an underscore here, while Winst_Vragen has
// BEGINPERIODE and EINDPERIODE. Only case is ignored when a field is looked up, so one spelling
// does not find the other.
const FieldRows& wazRows() {
  static const FieldRows rows{
      {.name = "ID", .type = I},
      {.name = "WAZPLICHTIG", .type = S, .size = 1},
      {.name = "WAZ_AUTO", .type = M},
      {.name = "WAZVOORLOPIGE", .type = M},
      {.name = "AANGEVER", .type = S, .size = 1},
      {.name = "BEGIN_PERIODE", .type = D},
      {.name = "EIND_PERIODE", .type = D},
  };
  return rows;
}

// One row per person, by ID and AANGEVER. The Zvw columns are spread over two lists: seven stand
// here, and ZvwLoon and the two ZvwSoldaat dates are added by addReturnFormColumns, which brings
// the table from 17 to 20 columns.
const FieldRows& winstVragenRows() {
  static const FieldRows rows{
      {.name = "ID", .type = I},
      {.name = "VERPLICHTVERZEKERD", .type = S, .size = 1},
      {.name = "VOORLOPIGEAANSLAG", .type = M},
      {.name = "INGEHOUDENPREMIE", .type = M},
      {.name = "GESTAAKT", .type = S, .size = 1},
      {.name = "BEGINPERIODE", .type = D},
      {.name = "EINDPERIODE", .type = D},
      {.name = "ZFW_CORRECTIE", .type = M},
      {.name = "AANGEVER", .type = S, .size = 1},
      {.name = "DEELNEMING", .type = M},
      {.name = "ZvwAlimentatieHuidigVorig", .type = S, .size = 1},
      {.name = "ZvwInWinstBegrepenLoon", .type = M},
      {.name = "ZvwBuitenlandsLoon", .type = M},
      {.name = "ZvwInkomenVerzoekVerm", .type = M},
      {.name = "ZvwOVerzamelinkomen", .type = M},
      {.name = "ZvwInkomenVerzoekCorr", .type = M},
      {.name = "ZvwWinstDeelvisser", .type = M},
  };
  return rows;
}

// Keeps its own copy of the client's name and number, so CORRESP_NAAM and SOFINUMMER have the
// sizes of the client record, 30 and 9; widen them together or a copied value may not fit. JAAR is
// a date here but a four-character text in UITSTELLIJST, so a year cannot pass between the two
// tables without conversion.
const FieldRows& uitstelRows() {
  static const FieldRows rows{
      {.name = "ID", .type = I},
      {.name = "UITSTEL", .type = S, .size = 1},
      {.name = "DATUM", .type = D},
      {.name = "AANGEVER", .type = S, .size = 1},
      {.name = "JAAR", .type = D},
      {.name = "CORRESP_NAAM", .type = S, .size = 30},
      {.name = "SOFINUMMER", .type = S, .size = 9},
      {.name = "NUMMER", .type = I},
  };
  return rows;
}

// Belongs to the office and not to a return: there is no ID column, so nothing ties a row to a
// client.
const FieldRows& mailboxRows() {
  static const FieldRows rows{
      {.name = "MailboxType", .type = S, .size = 8},
      {.name = "Mailboxnaam", .type = S, .size = 64},
      {.name = "Mailboxpassword", .type = S, .size = 32},
      {.name = "ProcesIDKlant", .type = S, .size = 32},
      {.name = "ProcesIDBD", .type = S, .size = 32},
      {.name = "EmailBD", .type = S, .size = 64},
      {.name = "SMTPServer", .type = S, .size = 64},
      {.name = "IMAPServer", .type = S, .size = 64},
      {.name = "UseAltSMTPPort", .type = L},
  };
  return rows;
}

// Like Mailbox this has no ID column, so a row cannot be referred to by number. Consulenten, with
// almost the same name, is the numbered list; take care which of the two a lookup names, since
// findTable matches the whole name.
const FieldRows& consulentRows() {
  static const FieldRows rows{
      {.name = "NAAM1", .type = S, .size = 30},
      {.name = "NAAM2", .type = S, .size = 30},
      {.name = "ADRES", .type = S, .size = 35},
      {.name = "POSTCODE", .type = S, .size = 8},
      {.name = "WOONPLAATS", .type = S, .size = 40},
      {.name = "TELEFOON", .type = S, .size = 30},
      {.name = "BECONNR", .type = S, .size = 15},
      {.name = "BANKGIRO", .type = S, .size = 30},
      {.name = "OMZETBELASTINGNR", .type = S, .size = 30},
  };
  return rows;
}

// Naam has 35 characters, the same as BEHANDELD_DOOR and P_BEHANDELD_DOOR in the client record, so
// any name from this list fits there. Keep the three sizes equal when one of them changes.
const FieldRows& consulentenRows() {
  static const FieldRows rows{
      {.name = "ID", .type = Auto, .readOnly = true},
      {.name = "Beconnummer", .type = S, .size = 6},
      {.name = "Naam", .type = S, .size = 35},
      {.name = "Afkorting", .type = S, .size = 10},
      {.name = "Telefoon", .type = S, .size = 25},
      {.name = "Email", .type = S, .size = 128},
      {.name = "Honorarium", .type = M},
  };
  return rows;
}

// Statuscode is a plain integer and not auto-increment, so whoever adds a status supplies its
// code. The client record stores both the code and the name, for each person, with the same type
// and the same 32 characters; a longer Statusnaam here needs a longer one there too.
const FieldRows& statuscodesRows() {
  static const FieldRows rows{
      {.name = "Statuscode", .type = I},
      {.name = "Statusnaam", .type = S, .size = 32},
  };
  return rows;
}

// CODE has the three characters of INSPECTIECODE and P_INSPECTIECODE in the client record, so a
// code chosen from this list fits both.
const FieldRows& inspectiesRows() {
  static const FieldRows rows{
      {.name = "CODE", .type = S, .size = 3},
      {.name = "NAAM", .type = S, .size = 25},
      {.name = "VESTIGING", .type = S, .size = 25},
      {.name = "ADRES", .type = S, .size = 25},
      {.name = "POSTCODE", .type = S, .size = 7},
      {.name = "WOONPLAATS", .type = S, .size = 18},
      {.name = "ONDERNEMER", .type = S, .size = 1},
  };
  return rows;
}

}  // namespace

// The client record: taxpayer and partner in one row, keyed by its own
// auto-increment ID.
db::TableDef belplichtigeTable() {
  // The definition is returned by value while the rows stay in the static list. Columns added
  // later to the returned definition therefore do not change belplichtigeRows, and another call
  // starts again from the listed rows.
  return makeTable("Belplichtige", belplichtigeRows(), {primaryKey("ID")});
}

// NR numbers the children; the data module never shows it.
db::TableDef kinderenTable() {
  // NR goes in first so that it becomes the first field of the table; the 16 listed columns
  // follow, 17 in all. Starting from a local list leaves the shared static one untouched.
  FieldRows rows{{.name = "NR", .type = Auto, .readOnly = true}};
  // The two calls give iterators into the same list only because kinderenRows returns a reference
  // to its static. If it returned a copy, begin and end would belong to different lists and the
  // insert would be undefined.
  rows.insert(rows.end(), kinderenRows().begin(), kinderenRows().end());
  // The primary key is NR because ID repeats for each child of a client. One of the indexes is
  // itself named ID, like the field, so findIndex and findField both answer to "ID" with different
  // things.
  return makeTable("Kinderen", rows,
                   {primaryKey("NR"), indexOn("Index_Kinderen", "ID", true), indexOn("ID")});
}

db::TableDef hoofdDiversenTable() {
  // The index name does not follow from the table name: Hoofd_Diversen has Index_ID_Diversen.
  // These names are written out per table, so code that needs one must take it from the definition
  // and not put it together from the table's name.
  return makeTable("Hoofd_Diversen", hoofdDiversenRows(), {indexOn("Index_ID_Diversen")});
}

db::TableDef vragenTable() {
  return makeTable("Vragen", vragenRows(), {indexOn("Index_ID_Vragen")});
}

db::TableDef vrCBiljetTable() {
  // ID cannot be the primary key here as in Belplichtige, because it refers to the client; the
  // row's own number NR is. The separate index is there beside it for access other than by row
  // number.
  return makeTable("Vr_CBiljet", vrCBiljetRows(), {primaryKey("NR"), indexOn("Index_Vr_CBiljet")});
}

db::TableDef situatiesTable() {
  return makeTable("Situaties", situatiesRows(), {indexOn("Index_Situaties")});
}

db::TableDef algSituatiesTable() {
  return makeTable("Alg_Situaties", algSituatiesRows(), {indexOn("Index_Alg_Situaties")});
}

db::TableDef bezittingenTable() {
  // The index name starts with Indx, unlike those around it. findIndex ignores case but nothing
  // else, so a search for "Index_Bezittingen" gives nullptr.
  return makeTable("Bezittingen", bezittingenRows(), {indexOn("Indx_Bezittingen")});
}

db::TableDef wazTable() {
  return makeTable("Waz", wazRows(), {indexOn("Index_Waz")});
}

db::TableDef winstVragenTable() {
  // The table name has an underscore between its two words and the index name has not.
  // Winst_Fiscus and Index_WinstFiscus follow the same pattern.
  return makeTable("Winst_Vragen", winstVragenRows(), {indexOn("Index_WinstVragen")});
}

db::TableDef uitstelTable() {
  // Index_ID is also the name given to indexes of other tables, such as those addColumns creates
  // for lists. An index name is thus only meaningful together with its table, which is why
  // findIndex asks for both.
  return makeTable("Uitstel", uitstelRows(), {indexOn("Index_ID")});
}

// The empty list means neither a primary key nor an index, so the rows have no defined order and
// cannot be looked up by index. The same holds for Consulent.
db::TableDef mailboxTable() { return makeTable("Mailbox", mailboxRows(), {}); }

db::TableDef consulentTable() { return makeTable("Consulent", consulentRows(), {}); }

db::TableDef consulentenTable() {
  // The key is the auto-increment ID and not Beconnummer, so the layout lets several advisers
  // carry the same number.
  return makeTable("Consulenten", consulentenRows(), {primaryKey("ID")});
}

// Status names are looked up by their code.
db::TableDef statuscodesTable() {
  return makeTable("Statuscodes", statuscodesRows(), {primaryKey("Statuscode")});
}

// The tax-office list is ordered by its code or alphabetically by place.
db::TableDef inspectiesTable() {
  // Two indexes and no primary key: a lookup by code has to name Index_Code, and the list by place
  // Index_Woonplaats. Both names are part of the layout, so renaming one also affects code that
  // selects the order by name.
  return makeTable("Inspecties", inspectiesRows(),
                   {indexOn("Index_Code", "CODE"), indexOn("Index_Woonplaats", "WOONPLAATS", true)});
}

// Return types: the letter is both the key and the text of the lookup, and it
// lands in SOORT_BILJET / P_SOORT_BILJET, so it has their size.
db::TableDef biljetTable() {
  // A single column, so the list is short enough to stand inside the function. Size 15 is far more
  // than a letter needs but equals SOORT_BILJET and P_SOORT_BILJET; change the three together.
  static const FieldRows rows{{.name = "BILJET", .type = S, .size = 15}};
  return makeTable("Biljet", rows, {});
}

// The fiscal profit figures per person, written by the profit module: the
// calculation reads the cessation profit and the self-employed flag, the
// return form reads the deductions.
db::TableDef winstFiscusTable() {
  // ID and AANGEVER together point to one person's figures, so a client with a partner can have
  // two rows. Reading by ID alone may return the other person's amounts. ZELFSTAFTREK_JN is the
  // one-character flag, ZELFSTANDIGEAFTREK the amount; the names are easily confused.
  static const FieldRows rows{
      {.name = "ID", .type = I},
      {.name = "AANGEVER", .type = S, .size = 1},
      {.name = "STAKINGSWINST", .type = M},
      {.name = "ZELFSTAFTREK_JN", .type = S, .size = 1},
      {.name = "VRIJSTELLINGEN", .type = M},
      {.name = "AFSCHRIJVINGEN", .type = M},
      {.name = "INVESTERINGSAFTREK_NL", .type = M},
      {.name = "NIET_AFTREKBAAR", .type = M},
      {.name = "INVESTERINGSAFTREK_ABC", .type = M},
      {.name = "INVESTERINGSBIJTELLING", .type = M},
      {.name = "SCHOLINGSAFTREK", .type = M},
      {.name = "ARBEIDSBELONING_PARTNER", .type = M},
      {.name = "ZELFSTANDIGEAFTREK", .type = M},
      {.name = "SPEURWERK", .type = M},
      {.name = "MEEWERKAFTREK", .type = M},
      {.name = "STAKINGSAFTREK", .type = M},
  };
  // The index does not replace the check on AANGEVER: it has no column named here, and no primary
  // key in this definition limits a person to one row.
  return makeTable("Winst_Fiscus", rows, {indexOn("Index_WinstFiscus")});
}

// Country codes: the code is both key and text of the lookups that fill the
// three-character TrustLandcode_ fields.
db::TableDef landcodesTable() {
  // The three characters also match the Landcode columns that addReturnFormColumns adds, such as
  // those in B3Bank and WoningAlg. A longer code would need all of them widened, not just the
  // TrustLandcode_ fields.
  static const FieldRows rows{{.name = "LANDCODE", .type = S, .size = 3}};
  return makeTable("Landcodes", rows, {});
}

// The postponement list, kept by the postponement module and stamped by the
// definitive print: person code "1"/"2", filing date and the year as text.
db::TableDef uitstellijstTable() {
  // Not the same as Uitstel, which has its own JAAR as a date and its own name and number columns.
  // Here the year is text of four characters, for example "2007", and a person is found by ID and
  // AANGEVER together.
  static const FieldRows rows{
      {.name = "ID", .type = I},
      {.name = "AANGEVER", .type = S, .size = 1},
      {.name = "DATUM", .type = D},
      {.name = "JAAR", .type = S, .size = 4},
  };
  // Written in capitals, but findTable finds it as "Uitstellijst" or "uitstellijst.db" as well.
  // There is no index, so finding a client's rows means filtering on ID and AANGEVER rather than
  // seeking.
  return makeTable("UITSTELLIJST", rows, {});
}
}  // namespace zelvo::tables::detail

// Columns and tables that the return-form printing reads: the tables of the
// work, home, box 2 and box 3 parts of a return and the columns of the
// program's own tables that only those parts fill. They are added to the
// definitions (only where a definition lacks them), so new databases have
// them and the database update tool adds them to older ones.
#include "fieldrows.h"
#include "tabledefs.h"

namespace zelvo::tables::detail {

namespace {

// One addition to the definitions. newTable decides two things in addColumns: whether the table
// may be created when it is absent, and whether the added fields count as declared. The same table
// may occur in several entries; each adds what is still lacking. Most entries leave partner out,
// and its nullptr then means there is no second table to fill.
struct Aanvulling {
  const char* table;
  bool newTable;  // a table of its own; otherwise columns for an existing one
  FieldRows rows;
  const char* partner = nullptr;  // the partner's table, which gets the same columns
};

// The entries are applied from top to bottom, and the order matters where a table occurs twice.
// Woning, TotPu, B3Vragen and Woningaftr are first created by an entry with newTable true and
// later extended by one with false. With the later entry in front, addColumns would find no table
// and drop its columns without a message.
const std::vector<Aanvulling>& aanvullingen() {
  // Partner tables get the same columns through the last member, as the 26 of B_TOTALEN also go to
  // P_TOTALEN. Where the two persons differ there are separate entries: TOTARBEID gets 5 columns
  // and P_TOTARBEID 14, TOTWINST 2 and P_TOTWINST 1. Entries that create a table start with ID,
  // since the new table has no fields of its own; entries for existing tables leave it out.
  static const std::vector<Aanvulling> list{
      {"B3TOTAAL", false, {
          {.name = "ONV_BEZIT", .type = M},
          {.name = "KAPBEGIN_CAT4", .type = M},
          {.name = "KAPEIND_CAT4", .type = M},
      }},
      {"B3Bank", true, {
          {.name = "ID", .type = I},
          {.name = "CAT", .type = S, .size = 1},
          {.name = "OMSCHRIJVING", .type = S, .size = 40},
          {.name = "START", .type = M},
          {.name = "EIND", .type = M},
          {.name = "Landcode", .type = S, .size = 3},
      }},
      {"Winst", true, {
          {.name = "ID", .type = I},
          {.name = "AANGEVER", .type = S, .size = 1},
          {.name = "CAT", .type = I},
      }},
      {"B_TOTALEN", false, {
          {.name = "BANK_BEGIN", .type = M},
          {.name = "BANK_EIND", .type = M},
          {.name = "BELEG_BEGIN", .type = M},
          {.name = "BELEG_EIND", .type = M},
          {.name = "CONTANT_BEGIN", .type = M},
          {.name = "CONTANT_EIND", .type = M},
          {.name = "WONING_BEGIN", .type = M},
          {.name = "WONING_EIND", .type = M},
          {.name = "OVERIGE_ONROER_BEGIN", .type = M},
          {.name = "OVERIGE_ONROER_EIND", .type = M},
          {.name = "KAPVERZ_BEGIN", .type = M},
          {.name = "KAPVERZ_EIND", .type = M},
          {.name = "RECHTENPU_BEGIN", .type = M},
          {.name = "RECHTENPU_EIND", .type = M},
          {.name = "OVERIG_BEZIT_BEGIN", .type = M},
          {.name = "OVERIG_BEZIT_EIND", .type = M},
          {.name = "TOTBEZIT_BEGIN", .type = M},
          {.name = "TOTBEZIT_EIND", .type = M},
          {.name = "SCHULD_BEGIN", .type = M},
          {.name = "SCHULDSALDO_BEGIN", .type = M},
          {.name = "SCHULD_EIND", .type = M},
          {.name = "SCHULDSALDO_EIND", .type = M},
          {.name = "SCHULDSALDO_TOTAAL", .type = M},
          {.name = "SCHULDSALDO_GEMIDDELD", .type = M},
          {.name = "GEMIDDELD_RENDEMENTGRONDS", .type = M},
          {.name = "BRONH_SPAARR_LAND", .type = S, .size = 3},
      }, "P_TOTALEN"},
      {"TOTARBEID", false, {
          {.name = "BUITLOON_CAT1", .type = M},
          {.name = "VERGOED_CAT1", .type = M},
          {.name = "VERGOED_CAT2", .type = M},
          {.name = "VERGOED_CAT3", .type = M},
          {.name = "AUTO_CAT2", .type = M},
      }},
      {"P_TOTARBEID", false, {
          {.name = "BUITLOON_CAT1", .type = M},
          {.name = "AUTO_SALDO", .type = M},
          {.name = "AUTOVERGOEDING", .type = M},
          {.name = "AUTOKOSTENFF", .type = M},
          {.name = "VERGOED_CAT1", .type = M},
          {.name = "VERGOED_CAT2", .type = M},
          {.name = "VERGOED_CAT3", .type = M},
          {.name = "ROW_CAT1_OPBR", .type = M},
          {.name = "ROW_CAT1_KST", .type = M},
          {.name = "ROW_CAT2_OPBR", .type = M},
          {.name = "ROW_CAT2_KST", .type = M},
          {.name = "ROW_CAT2_SALDO", .type = M},
          {.name = "ONDER_18", .type = F},
          {.name = "AUTO_CAT2", .type = M},
      }},
      {"NedLoon", true, {
          {.name = "ID", .type = I},
          {.name = "AANGEVER", .type = S, .size = 1},
          {.name = "CAT", .type = S, .size = 1},
          {.name = "WERKGEVER", .type = S, .size = 40},
          {.name = "LOONHEFFING", .type = M},
          {.name = "BRUTO", .type = M},
      }},
      {"BuitLoon", true, {
          {.name = "ID", .type = I},
          {.name = "AANGEVER", .type = S, .size = 1},
          {.name = "CAT", .type = S, .size = 1},
          {.name = "WERKGEVER", .type = S, .size = 40},
          {.name = "BRUTO", .type = M},
      }},
      {"Auto", true, {
          {.name = "ID", .type = I},
          {.name = "AANGEVER", .type = S, .size = 1},
          {.name = "CAT", .type = S, .size = 1},
          {.name = "KENTEKEN", .type = S, .size = 10},
          {.name = "PERC", .type = F},
          {.name = "VAN", .type = D},
          {.name = "TOT", .type = D},
          {.name = "WAARDE", .type = M},
          {.name = "VERGOEDING", .type = M},
          {.name = "KM_REGISTRATIE", .type = S, .size = 1},
      }},
      {"BEZITTINGEN", false, {
          {.name = "BEGIN_ONROERENDEGOEDEREN", .type = M},
          {.name = "EIND_ONROERENDEGOEDEREN", .type = M},
          {.name = "BEGIN_ROERENDEGOEDEREN", .type = M},
          {.name = "EIND_ROERENDEGOEDEREN", .type = M},
          {.name = "BEGIN_SCHULDEN", .type = M},
          {.name = "EIND_SCHULDEN", .type = M},
          {.name = "ROWGESTAAKT", .type = S, .size = 1},
          {.name = "TOETREDERSDATUM", .type = D},
      }},
      {"Woning", true, {
          {.name = "ID", .type = I},
          {.name = "OMSCHRIJVING", .type = S, .size = 40},
          {.name = "WOZ", .type = M},
          {.name = "VAN", .type = D},
          {.name = "TOT", .type = D},
      }},
      {"WoningAlg", true, {
          {.name = "ID", .type = I},
          {.name = "VERHUUR", .type = M},
          {.name = "KAPITAALVERZ", .type = M},
          {.name = "GEBR_VRIJ_KAPVERZ", .type = M},
          {.name = "LANDCODE", .type = S, .size = 3},
          {.name = "EW_RESERVE_EINDJAAR", .type = M},
          {.name = "OPBRENGST_EW_OUD", .type = M},
          {.name = "VERKOOPKOSTEN_EW_OUD", .type = M},
          {.name = "EW_SCHULD_OUD", .type = M},
          {.name = "AANDEEL_EW_OUD", .type = F},
          {.name = "AANKOOPPRIJS_EW_NIEUW", .type = M},
          {.name = "EWR_VERLEDEN", .type = M},
          {.name = "AANKOOPKOSTEN_EW_NIEUW", .type = M},
          {.name = "EW_SCHULD_NIEUW", .type = M},
          {.name = "KOSTEN_VERB_EW_NIEUW", .type = M},
          {.name = "SCHULD_VERB_EW_NIEUW", .type = M},
          {.name = "AFLOS_EW_SCHULD_NIEUW", .type = M},
          {.name = "AANDEEL_EW_NIEUW", .type = F},
      }},
      {"TOTWONING", false, {
          {.name = "WONINGFF_CAT1", .type = M},
          {.name = "WONINGFF_CAT2", .type = M},
          {.name = "WONINGSALDO_CAT1", .type = M},
          {.name = "WONINGSALDO_CAT2", .type = M},
          {.name = "WONINGKOSTEN_CAT1", .type = M},
          {.name = "WONINGKOSTEN_CAT2", .type = M},
      }},
      {"VR_CBILJET", false, {
          {.name = "WereldinkomenAangever", .type = M},
          {.name = "WereldinkomenPartner", .type = M},
      }},
      {"TotPu", true, {
          {.name = "ID", .type = I},
          {.name = "PU_CAT1_OPBR", .type = M},
          {.name = "PU_CAT2_OPBR", .type = M},
          {.name = "PU_CAT3_OPBR", .type = M},
          {.name = "PU_CAT4_OPBR", .type = M},
          {.name = "PU_CAT1_KST", .type = M},
          {.name = "PU_CAT2_KST", .type = M},
          {.name = "PU_CAT3_KST", .type = M},
          {.name = "PU_CAT4_KST", .type = M},
      }, "P_TotPu"},
      {"TotOntvangen", true, {
          {.name = "ID", .type = I},
          {.name = "T_CAT1", .type = M},
          {.name = "T_CAT2", .type = M},
          {.name = "T_CAT3", .type = M},
          {.name = "T_CAT4", .type = M},
          {.name = "ONTVANGEN", .type = M},
      }, "P_TotOntvangen"},
      {"BoxII_Aandelen", true, {
          {.name = "ID", .type = I},
          {.name = "CAT", .type = I},
          {.name = "OMSCHRIJVING", .type = S, .size = 40},
          {.name = "AANTAL", .type = I},
      }},
      {"BoxII_Alg", true, {
          {.name = "ID", .type = I},
          {.name = "ABDIVIDEND", .type = M},
          {.name = "AFTREKBAREKOSTEN", .type = M},
          {.name = "OVERDRACHTSPRIJS", .type = M},
          {.name = "VERKRIJGINGSPRIJS", .type = M},
      }},
      {"B3Vragen", true, {
          {.name = "ID", .type = I},
          {.name = "AANGEVER", .type = S, .size = 1},
          {.name = "KAPVERZVRAAG", .type = S, .size = 1},
          {.name = "DURFBELEG", .type = S, .size = 1},
          {.name = "MAATSCHAPBELEG", .type = S, .size = 1},
      }},
      {"B3Diversen", true, {
          {.name = "ID", .type = I},
          {.name = "KAP_AANDEELPARTNER", .type = F},
          {.name = "BEZIT_AANDEELPARTNER", .type = F},
          {.name = "BELEG_AANDEELPARTNER", .type = F},
          {.name = "BELEG_MAAT_AANDEELPARTNER", .type = F},
          {.name = "BELEG_DURF_AANDEELPARTNER", .type = F},
          {.name = "BANK_AANDEELPARTNER", .type = F},
          {.name = "BuitBezitEUSpaarrrlnBegin", .type = M},
          {.name = "BuitBezitEUSpaarrrlnEind", .type = M},
      }},
      {"SITUATIES", false, {
          {.name = "B1_OMSCHRIJVING1", .type = S, .size = 40},
          {.name = "B1_OMSCHRIJVING2", .type = S, .size = 40},
          {.name = "B1_OMSCHRIJVING3", .type = S, .size = 40},
          {.name = "B1_INKOMSTEN1", .type = M},
          {.name = "B1_INKOMSTEN2", .type = M},
          {.name = "B1_INKOMSTEN3", .type = M},
          {.name = "B1_BELASTING1", .type = M},
          {.name = "B1_BELASTING2", .type = M},
          {.name = "B1_BELASTING3", .type = M},
          {.name = "B1_LANDCODE1", .type = S, .size = 3},
          {.name = "B1_LANDCODE2", .type = S, .size = 3},
          {.name = "B1_LANDCODE3", .type = S, .size = 3},
          {.name = "B2_OMSCHRIJVING", .type = S, .size = 40},
          {.name = "B2_INKOMSTEN", .type = M},
          {.name = "B2_LANDCODE", .type = S, .size = 3},
          {.name = "B3_OMSCHRIJVING", .type = S, .size = 40},
          {.name = "B3_BELASTING", .type = M},
          {.name = "B3_LANDCODE", .type = S, .size = 3},
          {.name = "BEZITB1_SOORT", .type = S, .size = 30},
          {.name = "BEZITB1_BEGINWAARDE", .type = M},
          {.name = "BEZITB1_EINDWAARDE", .type = M},
          {.name = "BEZITB1_LANDCODE", .type = S, .size = 3},
          {.name = "BEZITB2_SOORT", .type = S, .size = 30},
          {.name = "BEZITB2_BEGINWAARDE", .type = M},
          {.name = "BEZITB2_EINDWAARDE", .type = M},
          {.name = "BEZITB2_LANDCODE", .type = S, .size = 3},
          {.name = "BEZITB3_SOORT", .type = S, .size = 30},
          {.name = "BEZITB3_BEGINWAARDE", .type = M},
          {.name = "BEZITB3_EINDWAARDE", .type = M},
          {.name = "BEZITB3_LANDCODE", .type = S, .size = 3},
          {.name = "NAVO_NAAM", .type = S, .size = 40},
          {.name = "IF_BELG_ANDEREWERKG", .type = S, .size = 1},
          {.name = "NAVO_NAAM_PENSIOEN", .type = S, .size = 40},
      }},
      {"ALG_SITUATIES", false, {
          {.name = "PENSIOENAANSPR", .type = M},
          {.name = "LIJFRENTEAANSPR", .type = M},
          {.name = "AANM_BELANG", .type = M},
          {.name = "HEFKORTAANSPR", .type = M},
          {.name = "LAND_LANDCODE1", .type = S, .size = 3},
          {.name = "LAND_LANDCODE2", .type = S, .size = 3},
          {.name = "LAND_BEGINPER1", .type = D},
          {.name = "LAND_BEGINPER2", .type = D},
          {.name = "LAND_EINDPER1", .type = D},
          {.name = "LAND_EINDPER2", .type = D},
          {.name = "VERL_OMSCHRIJVING1", .type = S, .size = 40},
          {.name = "VERL_OMSCHRIJVING2", .type = S, .size = 40},
          {.name = "VERL_TARIEF1", .type = F},
          {.name = "VERL_TARIEF2", .type = F},
          {.name = "VERL_LANDCODE1", .type = S, .size = 3},
          {.name = "VERL_LANDCODE2", .type = S, .size = 3},
          {.name = "LAND_NATIONALITEIT", .type = S, .size = 3},
          {.name = "STAKINGSWINST_OVERLIJDEN", .type = M},
      }},
      {"WINST_VRAGEN", false, {
          {.name = "ZvwLoon", .type = M},
          {.name = "ZvwSoldaatBeginVerlof", .type = D},
          {.name = "ZvwSoldaatEindVerlof", .type = D},
      }},
      {"WAZ", false, {
          {.name = "VERMINDERING", .type = M},
      }},
      {"TOTRENTE", false, {
          {.name = "T_CAT1", .type = M},
          {.name = "T_CAT2", .type = M},
          {.name = "T_CAT3", .type = M},
          {.name = "T_CAT4", .type = M},
          {.name = "T_CAT5", .type = M},
      }, "P_TOTRENTE"},
      {"RenteAlg", true, {
          {.name = "ID", .type = I},
          {.name = "GEBR_VRIJ_KAPVERZ", .type = M},
      }},
      {"TOTWINST", false, {
          {.name = "BUITWINST", .type = M},
          {.name = "BINNENLNDWINST", .type = M},
      }},
      {"P_TOTWINST", false, {
          {.name = "BUITWINST", .type = M},
      }},
      {"TOT_PGA", false, {
          {.name = "ZIEKTEKOSTEN_CAT4", .type = M},
          {.name = "ZIEKTEVERGOED_CAT1", .type = M},
          {.name = "ZIEKTEVERGOED_CAT3", .type = M},
          {.name = "ZIEKTEVERGOED_CAT4", .type = M},
      }},
      {"PGA_AlimentatieAlg", true, {
          {.name = "ID", .type = I},
          {.name = "BET_AAN_NAAM", .type = S, .size = 40},
          {.name = "BET_AAN_ADRES", .type = S, .size = 40},
          {.name = "BET_AAN_POSTCODE", .type = S, .size = 10},
          {.name = "BET_AAN_WOONPLAATS", .type = S, .size = 40},
          {.name = "BET_AAN_GEBOORTEDATUM", .type = D},
          {.name = "BET_AAN_LAND", .type = S, .size = 40},
      }},
      // What the checks before printing and filing look up in the modules' tables.
      {"Woning", false, {{.name = "CAT", .type = S, .size = 1}}},
      {"Woningaftr", true, {
          {.name = "ID", .type = I},
          {.name = "CAT", .type = S, .size = 1},
      }},
      {"TotPu", false, {{.name = "PU_CAT1_SALDO", .type = M}}, "P_TotPu"},
      {"B3Vragen", false, {{.name = "HEFFINGSVRIJVERMOGEN", .type = S, .size = 20}}},
      // Last year's periods of the deductions move on a year when taken over.
      {"Woningaftr", false, {{.name = "VAN", .type = D}, {.name = "TOT", .type = D}}},
  };
  // The list is static, so the rows and the table names remain valid after the return. The
  // additions are only read from it, never changed, and can be applied to more than one list of
  // definitions.
  return list;
}

// One record per client: the totals tables' index; lists: the client's rows.
bool oneRecordPerClient(const QString& name) {
  // Consulted only when addColumns creates a table. Adding the name of a table that already has a
  // definition changes nothing, as that table keeps the indexes it was made with.
  static const QStringList names{"TotPu",      "P_TotPu",   "TotUiv",    "P_TotUiv", "TotOntvangen",
                                 "P_TotOntvangen", "BoxII_Alg", "RenteAlg", "WoningAlg", "B3Diversen",
                                 "PGA_AlimentatieAlg", "B3Vragen"};
  // Compares whole names apart from case, so "TotPu" does not cover "P_TotPu". A new totals table
  // with a partner needs both names in the list; with only the first, the partner's table would be
  // given Index_ID while the other has Index_Totalen.
  return names.contains(name, Qt::CaseInsensitive);
}

// Finds the table or, if allowed, creates it, then appends the rows it does not have yet. Fields
// already present keep their type, size and place. Because of that a repeated call with the same
// arguments adds nothing, and two entries for one table complement each other.
void addColumns(QList<db::TableDef>& all, const char* table, bool newTable, const FieldRows& rows) {
  const QString name = QString::fromLatin1(table);
  // Points into the caller's list, so the changes below are made in place. Such a pointer is lost
  // as soon as the list itself grows; after the one append below it is set again, and from then on
  // only the fields of the target grow.
  db::TableDef* target = nullptr;
  // The whole name has to match, apart from case: "BEZITTINGEN" finds Bezittingen, but "Woning"
  // finds neither WoningAlg nor TOTWONING. The loop runs on after a match, so with two tables of
  // one name the last would be taken.
  for (db::TableDef& t : all)
    if (t.name.compare(name, Qt::CaseInsensitive) == 0) target = &t;
  if (!target) {
    // An entry that only extends a table does not create it, because the result would be a table
    // with a few loose columns and no ID. The entry is passed over silently, so a misspelt table
    // name shows up only as missing columns.
    if (!newTable) return;
    // The table starts without fields and gets them in the loop below, from the same rows that
    // would extend an existing one. The index name depends on the kind of table: TotPu, with one
    // record per client, gets Index_Totalen, while NedLoon, a list of rows, gets Index_ID.
    all.append(makeTable(table, {}, {indexOn(oneRecordPerClient(name) ? "Index_Totalen" : "Index_ID")}));
    // Taken after the append and not before, since appending may move the elements to other
    // memory. The new table is the last one at this point.
    target = &all.last();
  }
  // Missing fields go to the end in the order of the entry, so the existing fields keep their
  // positions.
  for (const FieldRow& row : rows) {
    // Looks at the fields as they are now, including those appended for earlier rows, so a name
    // given twice in one entry is added once. Case is ignored, as in findField; otherwise
    // "Landcode" and "LANDCODE" could both end up in one table, where a lookup by name would not
    // tell them apart.
    const bool present = std::any_of(target->fields.begin(), target->fields.end(), [&](const db::FieldDef& f) {
      return f.name.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0;
    });
    // The existing definition wins even if the row here has another type or size. To change such a
    // column, edit the place that defined it first.
    if (present) continue;
    // A fresh definition for each row, so the flag set below affects this one field and not the
    // shared list.
    db::FieldDef f = makeField(row);
    // The program's own components keep the fields they always declared;
    // the column is stored for the parts that fill it and the printing.
    f.declared = newTable;
    // The flag follows the entry and not the table. Woning gets ID, OMSCHRIJVING, WOZ, VAN and TOT
    // as declared from the entry that creates it, but CAT as not declared from the later one,
    // although both are built here. In the same way Woningaftr ends with four fields, of which ID
    // and CAT are declared and VAN and TOT are not.
    target->fields.append(f);
  }
}

}  // namespace

// Changes the given list in place. The program's own tables must already be in it: entries with
// newTable false, such as those for SITUATIES or WAZ, are skipped when their table is absent.
// Running it again on the same list adds nothing, because tables and fields are checked by name
// first.
void addReturnFormColumns(QList<db::TableDef>& all) {
  // Each entry is applied to its own table and then to the partner's, if there is one. Both go
  // through the same steps, so TotPu and P_TotPu are each created when absent, each with its own
  // index and its own copy of the fields. A partner table that already has some of the columns
  // gets only the others.
  for (const Aanvulling& a : aanvullingen())
    for (const char* table : {a.table, a.partner})
      if (table) addColumns(all, table, a.newTable, a.rows);
}

}  // namespace zelvo::tables::detail

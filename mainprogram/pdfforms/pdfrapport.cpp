/*
 * Builds and runs the queries behind one print. A static table gives each query its tables,
 * columns, condition and kind of parameters; the constructor makes the query objects under the
 * same names, and OpenQueries walks the table, gets the text from SqlVoor, binds the parameters
 * and opens the query. The table's order is part of the logic, because one query takes its
 * parameter from the row of an earlier one. The name is the only link between a table row and its
 * query object, so the two must agree.
 */
#include "mainprogram/pdfforms/pdfrapport.h"

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/settings/regsettings.h"

namespace zelvo::pdfforms {

namespace {

// Selects what OpenQueries binds: Id gives IDD, IdNr gives IDD and the person number as text,
// IdNrInteger the same pair with the number as an integer, Code gives CODE from the client record
// and Consulent gives ID from the user's settings. A new kind needs its own case in that switch,
// or its query would be opened with nothing bound.
enum class Param { Id, IdNr, IdNrInteger, Code, Consulent };

// One row of the query table. The texts go into the SQL as they stand, and the placeholders in
// condition must be exactly those that params makes OpenQueries bind. The condition ends the
// statement, so it may carry a sort order too.
struct QueryDef {
  const char* name;
  const char* table;        // person 1 (and person 2 when no second table)
  const char* tablePerson2;  // "" when the table does not depend on the person
  const char* columns;
  const char* condition;
  Param params;
};

// Qry_Naw must stay ahead of Qry_Inspecties, whose CODE is read from the client row. Each name
// must also occur in ZELVO_PDFRAPPORT_QUERIES, because OpenQueries and CloseQueries use the result
// of FindQuery without testing it for null.
const std::vector<QueryDef>& queryDefs() {
  // Some rows differ in ways that are easy to miss. QueryP_Totalen names its tables the other way
  // round from Qry_Totalen, so it reads the other person's totals. QueryTotArbeidLocked has no
  // second table and reads TOTARBEID.DB for both persons. Category 4 of NEDLOON.DB is returned by
  // Qry_Pensioen as well as QueryAfkoopPensioen. Qry_Kinderen sorts on birth date descending, and
  // VulPersoonsgegevens relies on that for the youngest child.
  static const std::vector<QueryDef> defs{
      {"Qry_Naw", "BELPLICHTIGE.DB", "", "ID, CORRESP_NAAM, ADRES, WOONPLAATS, P_GEBOORTEDATUM, GEHUWD, POSTCODE, SOFINUMMER, GEB_DATUM, REK_NR_TERUGGAVE, P_NAAM, P_SOFINUMMER, FISCAAL_PARTNER, AANT_MND_GEZ_HH, HUISNUMMER, TEL_WERK, TEL_PRIVE, P_TEL_WERK, P_REK_TERUGGAVE, GESLACHT, P_GESLACHT, SOORT_BILJET, P_SOORT_BILJET, INSPECTIECODE, P_INSPECTIECODE, VertNaam, VertStraatnaam, VertHuisnr, VertToevHuisnr, VertPostcode, VertWoonplaats, VertTelefoon, GehuwdHeelJaar, VoldoetVoorwFiscPart, DatumScheiding, EchtgenootHuisgenoot", "ID = :IDD", Param::Id},
      {"Qry_Inspecties", "INSPECTIES.DB", "", "NAAM, ADRES, POSTCODE, WOONPLAATS", "CODE = :CODE", Param::Code},
      {"QueryConsulenten", "Consulenten.db", "", "*", "ID = :ID", Param::Consulent},
      {"Qry_B3_Totaal", "B3TOTAAL.DB", "", "BEZITBEGIN_CAT1, BEZITBEGIN_CAT2, BEZITBEGIN_CAT3, BEZITBEGIN_CAT4, BEZITBEGIN_CAT5, BEZITBEGIN_CAT6, BEZITBEGIN_CAT7, BEZITBEGIN_CAT8, BEZITEIND_CAT1, BEZITEIND_CAT2, BEZITEIND_CAT3, BEZITEIND_CAT4, BEZITEIND_CAT5, BEZITEIND_CAT6, BEZITEIND_CAT7, BEZITEIND_CAT8, ONV_BEZIT, KAPBEGIN_CAT2, KAPBEGIN_CAT3, KAPBEGIN_CAT4, KAPEIND_CAT2, KAPEIND_CAT3, KAPEIND_CAT4, BANKBEGIN_CAT1, BANKEIND_CAT1, BELEGBEGIN_CAT1, BELEGEIND_CAT1, SCHULDBEGIN_CAT1, SCHULDBEGIN_CAT2, SCHULDBEGIN_CAT3, SCHULDEIND_CAT1, SCHULDEIND_CAT2, SCHULDEIND_CAT3", "ID = :IDD", Param::Id},
      {"QueryBox3BankBuit", "B3BANK.DB", "", "OMSCHRIJVING, START, EIND, Landcode", "ID = :IDD AND CAT = '3'", Param::Id},
      {"Qry_Winst", "WINST.DB", "", "CAT", "ID = :IDD AND AANGEVER = :IDNR AND CAT BETWEEN 1 AND 3", Param::IdNrInteger},
      {"Qry_Totalen", "B_TOTALEN.DB", "P_TOTALEN.DB", "WINST, ARTISTEN, TERUGONTVANGEN, UIV, WONING, PU, BOX2, BANK_BEGIN, BANK_EIND, BELEG_BEGIN, BELEG_EIND, CONTANT_BEGIN, CONTANT_EIND, WONING_BEGIN, WONING_EIND, OVERIGE_ONROER_BEGIN, OVERIGE_ONROER_EIND, KAPVERZ_BEGIN, KAPVERZ_EIND, RECHTENPU_BEGIN, RECHTENPU_EIND, OVERIG_BEZIT_BEGIN, OVERIG_BEZIT_EIND, TOTBEZIT_BEGIN, TOTBEZIT_EIND, SCHULD_BEGIN, DRSCHULD_BEGIN, SCHULDSALDO_BEGIN, SCHULD_EIND, DRSCHULD_EIND, SCHULDSALDO_EIND, SCHULDSALDO_TOTAAL, SCHULDSALDO_GEMIDDELD, GEMIDDELD_RENDEMENTGRONDS, HEFFINGSVRIJVERM, KINDERTOELAGE_BOX3, PGA_ALIMENTATIE, PGA_LEVENSONDERHOUD, PGA_SCHOLING, PGA_DURFKAPITAAL, PGA_VORIGEJAREN, DRGROENOUD_BEGIN, DRGROENOUD_EIND, DRMAATSCH_BEGIN, DRMAATSCH_EIND, DRDURF_BEGIN, DRDURF_EIND, DIVIDEND_BOX1, DIVIDEND_BOX2, DIVIDEND_BOX3, KANSSPEL, WINSTCORRECTIE, RENTE, DRDURF5_BEGIN, DRDURF5_EIND, Aftrek_EWschuld, BRONH_SPAARR_LAND, BRONH_SPAARR_BEDRAG, SUBARBEID, ROWARB", "ID = :IDD", Param::Id},
      {"QueryP_Totalen", "P_TOTALEN.DB", "B_TOTALEN.DB", "DRSCHULD_BEGIN, DRSCHULD_EIND, SCHULDSALDO_BEGIN, SCHULDSALDO_EIND, HEFFINGSVRIJVERM, KINDERTOELAGE_BOX3, VERLIEZEN, BOX2VERLIES", "ID = :IDD", Param::Id},
      {"Qry_TotArbeid", "TOTARBEID.DB", "P_TOTARBEID.DB", "NEDLOON, LOON_HEFFING, ROW_CAT3_SALDO, BUITLOON_CAT1, BUITLOON_CAT2, BUITLOON, AUTO_SALDO, AUTOVERGOEDING, AUTOKOSTENFF, REISK_CAT1, REISK_CAT2, REISK_CAT3, VERGOED_CAT1, VERGOED_CAT2, VERGOED_CAT3, ROW_CAT1_OPBR, ROW_CAT1_KST, ROW_CAT1_SALDO, ROW_CAT2_OPBR, ROW_CAT2_KST, ROW_CAT2_SALDO, WAZ, REISVERGOEDING, WAO, ONDER_18, ARBTOESLAG, AUTO_CAT2", "ID = :IDD", Param::Id},
      {"QueryTotArbeidLocked", "TOTARBEID.DB", "", "Onder_6", "ID = :IDD", Param::Id},
      {"Qry_WinstFiscus", "WINST_FISCUS.DB", "", "VRIJSTELLINGEN, AFSCHRIJVINGEN, INVESTERINGSAFTREK_NL, NIET_AFTREKBAAR, INVESTERINGSAFTREK_ABC, INVESTERINGSBIJTELLING, SCHOLINGSAFTREK, ARBEIDSBELONING_PARTNER, ZELFSTANDIGEAFTREK, SPEURWERK, MEEWERKAFTREK, STAKINGSAFTREK", "ID = :IDD AND AANGEVER = :IDNR", Param::IdNr},
      {"Qry_Nedloon", "NEDLOON.DB", "", "WERKGEVER, LOONHEFFING, BRUTO", "ID = :IDD AND AANGEVER = :IDNR AND CAT = '1'", Param::IdNr},
      {"Qry_Pensioen", "NEDLOON.DB", "", "WERKGEVER, LOONHEFFING, BRUTO", "ID = :IDD AND AANGEVER = :IDNR AND (CAT = '2' OR CAT = '4')", Param::IdNr},
      {"QueryAfkoopLijfrente", "NEDLOON.DB", "", "WERKGEVER, LOONHEFFING, BRUTO", "ID = :IDD AND AANGEVER = :IDNR AND CAT = '3'", Param::IdNr},
      {"QueryAfkoopPensioen", "NEDLOON.DB", "", "WERKGEVER, LOONHEFFING, BRUTO", "ID = :IDD AND AANGEVER = :IDNR AND CAT = '4'", Param::IdNr},
      {"QueryBuitLoon", "BUITLOON.DB", "", "WERKGEVER, BRUTO", "ID = :IDD AND AANGEVER = :IDNR AND CAT = '1'", Param::IdNr},
      {"QueryBuitPensioen", "BUITLOON.DB", "", "WERKGEVER, BRUTO", "ID = :IDD AND AANGEVER = :IDNR AND CAT = '2'", Param::IdNr},
      {"Qry_Vragen", "VRAGEN", "", "ONVERDEELDEBOEDEL_BPL, TRUSTVERMOGEN_BPL, UITBET_VOORL_AANSLAG_BPL, ONVERDEELDEBOEDEL_PAR, TRUSTVERMOGEN_PAR, UITBET_VOORL_AANSLAG_PAR, VerzamelinkomenPartner_KK, RevisieRente_BPL, RevisieRente_PAR, TrustvermogenNaam_Bpl, TrustvermogenNaam_Par, TrustLandcode_Bpl, TrustLandcode_Par, TrustMeerDan10ProcBel_Bpl, TrustMeerDan10ProcBel_Par, TrustBox1Ink_Bpl, TrustBox1Ink_Par, TrustBox2Voordeel_Bpl, TrustBox2Voordeel_Par, TrustBox2Waarde_Bpl, TrustBox2Waarde_Par, TrustBox3Bezit_Bpl, TrustBox3Bezit_Par", "ID = :IDD", Param::Id},
      {"Qry_Auto", "AUTO.DB", "", "CAT, KENTEKEN, PERC, VAN, TOT, WAARDE, VERGOEDING, KM_REGISTRATIE", "ID = :IDD AND AANGEVER = :IDNR AND CAT = '1' AND WAARDE > 0", Param::IdNr},
      {"Qry_Bezittingen", "BEZITTINGEN.DB", "", "AANGEVER, BEGIN_ONROERENDEGOEDEREN, EIND_ONROERENDEGOEDEREN, BEGIN_ROERENDEGOEDEREN, EIND_ROERENDEGOEDEREN, BEGIN_SCHULDEN, EIND_SCHULDEN, ROWGESTAAKT, TOETREDERSDATUM, OUDERSCHAPSVERLOFUREN, OUDERSCHAPSVERLOFTERUGVAL", "ID = :IDD AND AANGEVER = :IDNR", Param::IdNr},
      {"Qry_Woning", "WONING.DB", "", "OMSCHRIJVING, WOZ, VAN, TOT", "ID = :IDD", Param::Id},
      {"Qry_WoningAlg", "WONINGALG.DB", "", "VERHUUR, KAPITAALVERZ, GEBR_VRIJ_KAPVERZ, LANDCODE, EW_RESERVE_EINDJAAR, OPBRENGST_EW_OUD, VERKOOPKOSTEN_EW_OUD, EW_SCHULD_OUD, AANDEEL_EW_OUD, AANKOOPPRIJS_EW_NIEUW, EWR_VERLEDEN, AANKOOPKOSTEN_EW_NIEUW, EW_SCHULD_NIEUW, KOSTEN_VERB_EW_NIEUW, SCHULD_VERB_EW_NIEUW, AFLOS_EW_SCHULD_NIEUW, AANDEEL_EW_NIEUW", "ID = :IDD", Param::Id},
      {"Qry_TotWoning", "TOTWONING.DB", "", "WONINGFF_CAT1, WONINGFF_CAT2, WONINGSALDO_CAT1, WONINGSALDO_CAT2, WONINGKOSTEN_CAT1, WONINGKOSTEN_CAT2", "ID = :IDD", Param::Id},
      {"Qry_C_Vragen", "VR_CBILJET.DB", "", "NL_BELPLBESCHOUWD, BEIDE_BINBELPL, BEGINPERIODE_GEHUWD, EINDPERIODE_GEHUWD, PARTNERLAND, AANTAL_MAANDEN, VerzoekVerhogingHK, NL_BELPLICHTIG, NL_PREMIEPLICHTIG, BE_SU_NEDANTILLE, DUITSLAND, WereldinkomenAangever, WereldinkomenPartner", "ID = :IDD AND AANGEVER = :IDNR", Param::IdNr},
      {"Qry_TotPu", "TOTPU.DB", "P_TOTPU.DB", "PU_CAT1_OPBR, PU_CAT2_OPBR, PU_CAT3_OPBR, PU_CAT4_OPBR, PU_CAT1_KST, PU_CAT2_KST, PU_CAT3_KST, PU_CAT4_KST", "ID = :IDD", Param::Id},
      {"Qry_TotUiv", "TOTUIV.DB", "P_TOTUIV.DB", "LIJFRENTE_BASIS, LIJFRENTE_JAARRUIMTE, LIJFRENTE_RESRUIMTE, AFNEMING, INVALIDE, ZIEKTEKOSTEN, WAZLOPEND, WAZVOORGAANDE, LIJFRENT_VERVROEGD", "ID = :IDD", Param::Id},
      {"Qry_TotOntvangen", "TOTONTVANGEN.DB", "P_TOTONTVANGEN.DB", "T_CAT1, T_CAT2, T_CAT3, T_CAT4, ONTVANGEN", "ID = :IDD", Param::Id},
      {"Qry_Box2_Aandelen", "BOXII_AANDELEN.DB", "", "OMSCHRIJVING, AANTAL", "ID = :IDD AND CAT = 1", Param::Id},
      {"Qry_Box2_Alg", "BOXII_ALG.DB", "", "ABDIVIDEND, AFTREKBAREKOSTEN, OVERDRACHTSPRIJS, VERKRIJGINGSPRIJS", "ID = :IDD", Param::Id},
      {"Qry_B3_Vragen", "B3VRAGEN.DB", "", "AANGEVER, KAPVERZVRAAG, DURFBELEG, MAATSCHAPBELEG", "ID = :IDD", Param::Id},
      {"Qry_Box3_Diversen", "B3DIVERSEN.DB", "", "KAP_AANDEELPARTNER, BEZIT_AANDEELPARTNER, BELEG_AANDEELPARTNER, BELEG_MAAT_AANDEELPARTNER, BELEG_DURF_AANDEELPARTNER, BANK_AANDEELPARTNER, BuitBezitEUSpaarrrlnBegin, BuitBezitEUSpaarrrlnEind", "ID = :IDD", Param::Id},
      {"Qry_Kinderen", "KINDEREN.DB", "", "ONDER_18, GEBOORTEDATUM", "ID = :IDD ORDER BY GEBOORTEDATUM DESC", Param::Id},
      {"Qry_Situaties", "SITUATIES.DB", "", "OVERLIJDEN, B1_OMSCHRIJVING1, B1_OMSCHRIJVING2, B1_OMSCHRIJVING3, B1_INKOMSTEN1, B1_INKOMSTEN2, B1_INKOMSTEN3, B1_BELASTING1, B1_BELASTING2, B1_BELASTING3, B1_LANDCODE1, B1_LANDCODE2, B1_LANDCODE3, B2_OMSCHRIJVING, B2_INKOMSTEN, B2_BELASTING, B2_LANDCODE, B3_OMSCHRIJVING, B3_INKOMSTEN, B3_BELASTING, B3_LANDCODE, BEZITB1_SOORT, BEZITB1_BEGINWAARDE, BEZITB1_EINDWAARDE, BEZITB1_LANDCODE, BEZITB2_SOORT, BEZITB2_BEGINWAARDE, BEZITB2_EINDWAARDE, BEZITB2_LANDCODE, BEZITB3_SOORT, BEZITB3_BEGINWAARDE, BEZITB3_EINDWAARDE, BEZITB3_LANDCODE, ALGBELGCOMP, BIJZBELGCOMP, BELGLOONHEFFING, IF_NAVO, NAVO_NAAM, NAVO_BEDRAG, IF_BELG_ANDEREWERKG, IF_INKOMEN90BUITLND, IF_PGA_UIV_BUITLND, NAVO_NAAM_PENSIOEN, NAVO_BEDRAG_PENSIOEN", "ID = :IDD AND AANGEVER = :IDNR", Param::IdNr},
      {"Qry_Hoofd_Diversen", "HOOFD_DIVERSEN.DB", "", "VAN_AOW_BELPL, TM_AOW_BELPL, VAN_AWBZ_BELPL, TM_AWBZ_BELPL, VRIJSTEL_AOW_BPL, VAN_AOW_PAR, TM_AOW_PAR, VAN_AWBZ_PAR, TM_AWBZ_PAR, VRIJSTEL_AOW_PAR, NulDgAOWANW_Bpl, NulDgAWBZ_Bpl, NulDgAOWANW_Par, NulDgAWBZ_Par, Correctie_AOW_Bpl, Correctie_AOW_Par", "ID = :IDD", Param::Id},
      {"Qry_Situaties_Alg", "ALG_SITUATIES.DB", "", "PENSIOENAANSPR, LIJFRENTEAANSPR, AANM_BELANG, HEFKORTAANSPR, LAND_LANDCODE1, LAND_LANDCODE2, LAND_BEGINPER1, LAND_BEGINPER2, LAND_EINDPER1, LAND_EINDPER2, VERL_OMSCHRIJVING1, VERL_OMSCHRIJVING2, VERL_TARIEF1, VERL_TARIEF2, VERL_LANDCODE1, VERL_LANDCODE2, VERL_BEDRAG1, VERL_BEDRAG2, LAND_NATIONALITEIT, STAKINGSWINST_OVERLIJDEN", "ID = :IDD AND AANGEVER = :IDNR", Param::IdNr},
      {"Qry_Winst_Vragen", "WINST_VRAGEN.DB", "", "INGEHOUDENPREMIE, BEGINPERIODE, EINDPERIODE, ZvwLoon, ZvwAlimentatieHuidigVorig, ZvwSoldaatBeginVerlof, ZvwSoldaatEindVerlof, ZvwInWinstBegrepenLoon, ZvwBuitenlandsLoon, ZvwInkomenVerzoekVerm, ZvwInkomenVerzoekCorr, GESTAAKT, DEELNEMING, ZvwWinstDeelvisser", "ID = :IDD AND AANGEVER = :IDNR", Param::IdNr},
      {"Qry_WAZ", "WAZ.DB", "", "WAZPLICHTIG, WAZ_AUTO, BEGIN_PERIODE, EIND_PERIODE, VERMINDERING", "ID = :IDD AND AANGEVER = :IDNR", Param::IdNr},
      {"Qry_TotRente", "TOTRENTE.DB", "P_TOTRENTE.DB", "T_CAT1, T_CAT2, T_CAT3, T_CAT4, T_CAT5, T_CAT6, T_CAT7, T_CAT8", "ID = :IDD", Param::Id},
      {"Qry_RenteAlg", "RENTEALG.DB", "", "GEBR_VRIJ_KAPVERZ", "ID = :IDD", Param::Id},
      {"Qry_B_Of_P_Totalen", "B_Totalen.db", "P_Totalen.db", "DIVIDEND_BOX1, WAZWINST", "ID = :IDD", Param::Id},
      {"Qry_TotWinst", "TOTWINST.DB", "P_TOTWINST.DB", "BUITWINST, BINNENLNDWINST, COMMERCIELE_WINST, WINST", "ID = :IDD", Param::Id},
      {"QueryTot_Pga", "TOT_PGA.DB", "", "ZIEKTEKOSTEN_CAT1, ZIEKTEKOSTEN_CAT2, ZIEKTEKOSTEN_CAT3, ZIEKTEKOSTEN_CAT4, ZIEKTEKOSTEN_TOESLAG, ZIEKTEVERGOED_CAT1, ZIEKTEVERGOED_CAT2, ZIEKTEVERGOED_CAT3, ZIEKTEVERGOED_CAT4, NORM_GIFTEN, GIFTEN_PU", "ID = :IDD", Param::Id},
      {"QueryPGA_Alimentatie_Alg", "PGA_AlimentatieAlg.DB", "", "BET_AAN_NAAM, BET_AAN_ADRES, BET_AAN_POSTCODE, BET_AAN_WOONPLAATS, BET_AAN_GEBOORTEDATUM, BET_AAN_LAND", "ID = :IDD", Param::Id},
  };
  // Built once on the first call and not changed afterwards, so the pointers findDef returns into
  // it stay valid.
  return defs;
}

// Ignores case, as FindQuery does for the query objects. Null when the table has no such row,
// which is the case for QueryBerekend.
const QueryDef* findDef(const QString& name) {
  for (const QueryDef& d : queryDefs())
    if (name.compare(QLatin1String(d.name), Qt::CaseInsensitive) == 0) return &d;
  return nullptr;
}

}  // namespace

// Only creates the query objects and sets their alias; text and parameters follow in OpenQueries.
TPdfRapportDataModule::TPdfRapportDataModule() {
  auto make = [this](const char* name) {
    // The vector owns the query. The raw pointer handed to the member stays valid when the vector
    // grows, because only the unique_ptr moves.
    FQueries.push_back(std::make_unique<db::Query>(QString::fromLatin1(name)));
    FQueries.back()->setDatabaseName(AliasHuidigJaar);
    return FQueries.back().get();
  };
// Each listed name becomes both the member and the query's own name, as in Qry_Naw =
// make("Qry_Naw"), which is what lets FindQuery find it by text.
#define ZELVO_PDFRAPPORT_MAKE(name) name = make(#name);
  ZELVO_PDFRAPPORT_QUERIES(ZELVO_PDFRAPPORT_MAKE)
#undef ZELVO_PDFRAPPORT_MAKE
  QueryBerekend = make("QueryBerekend");
}

// Closes every query made, also those left open when OpenQueries stopped on an error. Each close
// has its own try, so one failure does not skip the rest, and no exception from close leaves the
// destructor, which would end the program.
TPdfRapportDataModule::~TPdfRapportDataModule() {
  for (auto& q : FQueries) {
    try {
      q->close();
    } catch (...) {
      // Closing a read-only query has nothing to lose.
    }
  }
}

// For Qry_TotPu person 1 reads "TOTPU.DB" and person 2 "P_TOTPU.DB", both with ID = :IDD; Qry_Naw
// has no second table and reads "BELPLICHTIGE.DB" for either. A name outside the table gives a
// null string. The text depends on the query and the person, not on the client, whose id stays a
// placeholder.
QString TPdfRapportDataModule::SqlVoor(const QString& queryName, int person) {
  const QueryDef* d = findDef(queryName);
  if (!d) return {};
  const char* table = (person == 2 && *d->tablePerson2) ? d->tablePerson2 : d->table;
  return QStringLiteral("SELECT %1 FROM \"%2\" WHERE %3")
      .arg(QLatin1String(d->columns), QLatin1String(table), QLatin1String(d->condition));
}

// Searches all queries the module made, QueryBerekend included, and gives null for an unknown
// name. The module keeps ownership, so the pointer must not outlive it.
db::Query* TPdfRapportDataModule::FindQuery(const QString& name) const {
  for (const auto& q : FQueries)
    if (q->name().compare(name, Qt::CaseInsensitive) == 0) return q.get();
  return nullptr;
}

// Can be called again for another client or person, since each query is closed and given new text
// and parameters before it is opened. When an open throws, the queries before it stay open and
// those after it are not reached, so on a repeated call these may still hold the previous rows
// until they are closed.
void TPdfRapportDataModule::OpenQueries(int id, int person) {
  const QString idnr = QString::number(person);
  for (const QueryDef& d : queryDefs()) {
    db::Query& q = *FindQuery(QString::fromLatin1(d.name));
    q.close();
    q.setSql(SqlVoor(QString::fromLatin1(d.name), person));
    switch (d.params) {
      case Param::Id: q.param(QStringLiteral("IDD")).setAsInteger(id); break;
      case Param::IdNr:
        q.param(QStringLiteral("IDD")).setAsInteger(id);
        q.param(QStringLiteral("IDNR")).setAsString(idnr);
        break;
      case Param::IdNrInteger:
        q.param(QStringLiteral("IDD")).setAsInteger(id);
        q.param(QStringLiteral("IDNR")).setAsInteger(person);
        break;
      case Param::Code: {
        // The tax office of the printed person, from the client record just read.
        const char* codeField = person == 2 ? "P_INSPECTIECODE" : "INSPECTIECODE";
        // Qry_Naw was opened earlier in this loop for the same client. If Qry_Inspecties came
        // first, a second call would take the code from the previous client's row. Without a
        // client row an empty code is bound and the query is opened all the same.
        q.param(QStringLiteral("CODE")).setAsString(Qry_Naw->isEmpty() ? QString()
                                                    : Qry_Naw->fieldByName(QLatin1String(codeField)).asString());
        break;
      }
      case Param::Consulent:
        // Depends on neither the client nor the person; 0 is the default passed for a setting that
        // is absent.
        q.param(QStringLiteral("ID")).setAsInteger(
            ReadRegInteger(RegKeyGebruiker, QStringLiteral("ActieveConsulent"), 0));
        break;
    }
    // Opened within the loop, not in a second pass, so that a later row of the table can read this
    // result.
    q.open();
  }
}

// Keeps the objects, so OpenQueries can run again. Unlike the destructor it lets an error from
// close pass on, and the queries after the failing one are then not closed here.
void TPdfRapportDataModule::CloseQueries() {
  for (const QueryDef& d : queryDefs()) FindQuery(QString::fromLatin1(d.name))->close();
}

}  // namespace zelvo::pdfforms

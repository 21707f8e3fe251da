// The fields of the children, premium-liability and question pages.
#include "mainprogram/shell/hoofdvenster/paginatabellen.h"

namespace zelvo::shell {

namespace {
using I = Invoer;
using S = Soort;
using N = Naast;

// Shared by the VRIJSTEL_AOW_ rows of both persons in premieTabel. VeldRij holds plain pointers
// and owns no text, so what they point to must live as long as the tables; string literals do, a
// temporary string would not.
constexpr const char* kVerminderingHint =
    "Bedrag waarover vermindering wordt verzocht.\r\nZie uitleg premieheffing + buitenland in de help.\r\n";
// For the Correctie_AOW_ rows of both persons. Only one word differs from the hint above, which
// makes the two easy to swap by mistake. The \r\n pairs split the hint into lines.
constexpr const char* kCorrectieHint =
    "Bedrag waarover correctie wordt verzocht.\r\nZie uitleg premieheffing + buitenland in de help.\r\n";
// Hint of the description memos of both persons: it asks the user to type on without Enter.
constexpr const char* kMemoHint = "Hier geen <enter> geven\r\nGewoon doortypen";
}  // namespace

// Both rows write to DtSrc_Vragen, the source that vragenTabel also uses, so these two answers
// belong to the same data as the question page although they are shown below the children grid.
const PaginaTabel& kindOverdrachtTabel() {
  // Built on the first call and kept until the program ends. The designated initialisers must
  // follow the order in which VeldRij declares its members, and a member left out takes its
  // default there: with lengte 0 the field's own size limits the typing, and with naast left out
  // nothing stands beside the control. The \r\n inside the first label is a fixed line break.
  static const PaginaTabel tabel{
      "DtSrc_Vragen",
      {
          {.label = "Inkomen uit tegenwoordige arbeid van partner of huisgenoot in geval \r\ndat niet gekozen wordt "
                    "voor fiscaal partnerschap.",
           .naam = "DBEditVerzamelinkomenPartner_KK", .veld = "VerzamelinkomenPartner_KK", .invoer = I::CijfersMin,
           .breedte = 90},
          {.label = "I.v.m. (Aanv.) Alleenstaande OuderHK: Voerde u gedurende > 6 maanden een huishouding met meerdere "
                    "mensen dan uitsluitend eigen kinderen jonger dan 27 jaar, of is er sprake van co-ouderschap ?",
           .naam = "DBEditOVERDR_KNDKORTING", .veld = "OVERDR_KNDKORTING", .invoer = I::JaNee, .breedte = 30},
      }};
  // A reference to the one static table, so callers may keep its address.
  return tabel;
}

// A person's premium block: per premium the period (from, to), its days and
// the zero-days mark; then the two amounts and the description.
const PaginaTabel& premieTabel(int person) {
  // Nine entries form five rows on the page, because an entry with a null label joins the row of
  // the control before it. "AOW / ANW" thus holds VAN_AOW_BELPL, TM_AOW_BELPL with its days label,
  // and the NulDgAOWANW_Bpl check box; the AWBZ row is built the same way. A labelled entry put
  // between them would pull the later controls onto the wrong row. The days labels start as "( 0
  // dagen )", the form PremieUitkomst describes for its labels. The period labels have a labelNaam
  // because other code changes them and must be able to find them.
  static const PaginaTabel bpl{
      "DtSrc_Hoofd_Diversen",
      {
          {.label = "AOW / ANW -premieplichtig    ", .naam = "DBEdit_Div2", .veld = "VAN_AOW_BELPL", .breedte = 80,
           .labelNaam = "LabelAOW_Bpl"},
          {.label = nullptr, .naam = "DBEdit_Div3", .veld = "TM_AOW_BELPL", .naast = N::Label,
           .naastNaam = "LabelDagenAOWANW_Bpl", .naastTekst = "( 0 dagen )   ", .breedte = 80},
          {.label = nullptr, .naam = "DBCheckBoxNulDgAOWANW_Bpl", .veld = "NulDgAOWANW_Bpl", .soort = S::Vinkje},
          {.label = "AWBZ / Zvw -premieplichtig   ", .naam = "DBEdit_Div4", .veld = "VAN_AWBZ_BELPL", .breedte = 80,
           .labelNaam = "LabelAWBZ_Bpl"},
          {.label = nullptr, .naam = "DBEdit_Div5", .veld = "TM_AWBZ_BELPL", .naast = N::Label,
           .naastNaam = "LabelDagenAWBZ_Bpl", .naastTekst = "( 0 dagen )   ", .breedte = 80},
          {.label = nullptr, .naam = "DBCheckBoxNulDgAWBZ_Bpl", .veld = "NulDgAWBZ_Bpl", .soort = S::Vinkje},
          {.label = "Vermindering premie-inkomen tijdens niet verzekerde periode", .naam = "DBEdit_VrijstellingAOW_Bpl",
           .veld = "VRIJSTEL_AOW_BPL", .invoer = I::CijfersMin, .hint = kVerminderingHint, .breedte = 90},
          {.label = "Correctie premie-inkomen tijdens verzekerde periode", .naam = "DBEditCorrectie_AOW_Bpl",
           .veld = "Correctie_AOW_Bpl", .invoer = I::CijfersMin, .hint = kCorrectieHint, .breedte = 90},
          {.label = "Korte omschrijving vermindering / correctie premieheffing     ", .naam = "DBMemo1",
           .veld = "OMSCHRIJVING_BELPL", .invoer = I::Hoofdletter, .hint = kMemoHint, .soort = S::Memo},
      }};
  // The partner's block reads the same source as the taxpayer's, so the two persons are told apart
  // by field name (VAN_AOW_PAR against VAN_AOW_BELPL) and not by record. A field with the wrong
  // suffix would show and overwrite the other person's value. The rows are written out in full, so
  // a change of label, width or rule has to be made in both tables.
  static const PaginaTabel par{
      "DtSrc_Hoofd_Diversen",
      {
          {.label = "AOW / ANW -premieplichtig    ", .naam = "DBEdit_Div8", .veld = "VAN_AOW_PAR", .breedte = 80,
           .labelNaam = "LabelAOW_Par"},
          {.label = nullptr, .naam = "DBEdit_Div9", .veld = "TM_AOW_PAR", .naast = N::Label,
           .naastNaam = "LabelDagenAOWANW_Par", .naastTekst = "( 0 dagen )   ", .breedte = 80},
          {.label = nullptr, .naam = "DBCheckBoxNulDgAOWANW_Par", .veld = "NulDgAOWANW_Par", .soort = S::Vinkje},
          {.label = "AWBZ / Zvw -premieplichtig   ", .naam = "DBEdit_Div10", .veld = "VAN_AWBZ_PAR", .breedte = 80,
           .labelNaam = "LabelAWBZ_Par"},
          {.label = nullptr, .naam = "DBEdit_Div11", .veld = "TM_AWBZ_PAR", .naast = N::Label,
           .naastNaam = "LabelDagenAWBZ_Par", .naastTekst = "( 0 dagen )   ", .breedte = 80},
          {.label = nullptr, .naam = "DBCheckBoxNulDgAWBZ_Par", .veld = "NulDgAWBZ_Par", .soort = S::Vinkje},
          {.label = "Vermindering premie-inkomen tijdens niet verzekerde periode", .naam = "DBEdit_VrijstellingAOW_Par",
           .veld = "VRIJSTEL_AOW_PAR", .invoer = I::CijfersMin, .hint = kVerminderingHint, .breedte = 90},
          {.label = "Correctie premie-inkomen tijdens verzekerde periode", .naam = "DBEditCorrectie_AOW_Par",
           .veld = "Correctie_AOW_Par", .invoer = I::CijfersMin, .hint = kCorrectieHint, .breedte = 90},
          {.label = "Korte omschrijving vermindering / correctie premieheffing     ", .naam = "DBMemoVrijstellingOmschr_Par",
           .veld = "OMSCHRIJVING_PAR", .hint = kMemoHint, .soort = S::Memo},
      }};
  // Only 2 selects the partner; 1 and any other number, 0 included, give the taxpayer's table
  // without an error. Both tables have been built by this point, whichever person was asked for.
  return person == 2 ? par : bpl;
}

// A person's questions; the partner's rows carry the same labels.
const PaginaTabel& vragenTabel(int person) {
  // Kept apart because both tables below use it as their heading, which keeps the two texts equal.
  // The literal outlives the call, so the static tables can go on pointing to it.
  constexpr const char* kTrustKop =
      "Was u, uw partner en / of minderjarig kind betrokken bij een Afgezonderd particulier vermogen, vul dan "
      "onderstaande vragen in.     ";
  // The heading stands directly before the rows it introduces, from "Naam APV" to "Toelichting",
  // so a general question belongs above it. It has a name but a null veld, so code that walks the
  // rows has to test veld before using it as a field name. The country row draws its list from
  // DataSourceLandcodes by LANDCODE and stores the choice in TrustLandcode_Bpl. J/N answers are 30
  // pixels wide and amounts 90; the rows without a breedte leave the width to the builder.
  static const PaginaTabel bpl{
      "DtSrc_Vragen",
      {
          {.label = "Komt u in aanmerking voor de zgn. wajongheffingskorting ?  J/N     ", .naam = "DBEdit_Kinderkorting",
           .veld = "WAJONG_BPL", .invoer = I::JaNee, .breedte = 30},
          {.label = "Verzoekt u om uitbetaling van de Algemene HK bij de voorlopige aanslag ?  J/N     ",
           .naam = "DBEditUITBET_VOORL_AANSLAG_BPL", .veld = "UITBET_VOORL_AANSLAG_BPL", .invoer = I::JaNee, .breedte = 30},
          {.label = "Bedrag van de verschuldigde revisierente (bijv. afkoop lijfrente of stamrecht)     ",
           .naam = "DBEditRevisieRente_BPL", .veld = "RevisieRente_BPL", .invoer = I::CijfersMin, .breedte = 90},
          {.label = kTrustKop, .naam = "LabelTrustKop_Bpl", .veld = nullptr, .soort = S::Kop},
          {.label = "Naam APV     ", .naam = "DBEditTrustvermogenNaam_Bpl", .veld = "TrustvermogenNaam_Bpl"},
          {.label = "Landcode     ", .naam = "DBLookupComboBoxTrustLandcode_Bpl", .veld = "TrustLandcode_Bpl",
           .soort = S::Lookup, .lijst = "DataSourceLandcodes", .lijstVeld = "LANDCODE", .breedte = 70},
          {.label = "Betaalt het APV ten minste 10% belasting over de winst ?  J/N    ",
           .naam = "DBEditTrustMeerDan10ProcBel_Bpl", .veld = "TrustMeerDan10ProcBel_Bpl", .invoer = I::JaNee, .breedte = 30},
          {.label = "Box 1: inkomen uit werk en woning     ", .naam = "DBEditTrustBox1Ink_Bpl", .veld = "TrustBox1Ink_Bpl",
           .invoer = I::CijfersMin, .breedte = 90},
          {.label = "Box 2: voordeel uit aanmerkelijk belang     ", .naam = "DBEditTrustBox2Voordeel_Bpl",
           .veld = "TrustBox2Voordeel_Bpl", .invoer = I::CijfersMin, .breedte = 90},
          {.label = "Box 2: waarde op 31-12     ", .naam = "DBEditTrustBox2Waarde_Bpl", .veld = "TrustBox2Waarde_Bpl",
           .invoer = I::CijfersMin, .breedte = 90},
          {.label = "Box 3: waarde op 1-1     ", .naam = "DBEditTrustBox3Bezit_Bpl", .veld = "TrustBox3Bezit_Bpl",
           .invoer = I::CijfersMin, .breedte = 90},
          {.label = "Toelichting     ", .naam = "DBEditTrustToelichting_Bpl", .veld = "TrustToelichting_Bpl"},
      }};
  // The same questions in the same order, bound to the partner's fields in the same source,
  // DtSrc_Vragen. Apart from the heading text nothing is shared with the table above, so a
  // question that is added, moved or reworded has to be changed here as well. Control names differ
  // between the two tables, which lets a control be found by name without knowing the person.
  static const PaginaTabel par{
      "DtSrc_Vragen",
      {
          {.label = "Komt u in aanmerking voor de zgn. wajongheffingskorting ?  J/N     ", .naam = "DBEditWAJONG_PAR",
           .veld = "WAJONG_PAR", .invoer = I::JaNee, .breedte = 30},
          {.label = "Verzoekt u om uitbetaling van de Algemene HK bij de voorlopige aanslag ?  J/N     ",
           .naam = "DBEditUITBET_VOORL_AANSLAG_PAR", .veld = "UITBET_VOORL_AANSLAG_PAR", .invoer = I::JaNee, .breedte = 30},
          {.label = "Bedrag van de verschuldigde revisierente (bijv. afkoop lijfrente of stamrecht)     ",
           .naam = "DBEditRevisieRente_PAR", .veld = "RevisieRente_PAR", .invoer = I::CijfersMin, .breedte = 90},
          {.label = kTrustKop, .naam = "LabelTrustKop_Par", .veld = nullptr, .soort = S::Kop},
          {.label = "Naam APV     ", .naam = "DBEditTrustvermogenNaam_Par", .veld = "TrustvermogenNaam_Par"},
          {.label = "Landcode     ", .naam = "DBLookupComboBoxTrustLandcode_Par", .veld = "TrustLandcode_Par",
           .soort = S::Lookup, .lijst = "DataSourceLandcodes", .lijstVeld = "LANDCODE", .breedte = 70},
          {.label = "Betaalt het APV ten minste 10% belasting over de winst ?  J/N    ",
           .naam = "DBEditTrustMeerDan10ProcBel_Par", .veld = "TrustMeerDan10ProcBel_Par", .invoer = I::JaNee, .breedte = 30},
          {.label = "Box 1: inkomen uit werk en woning     ", .naam = "DBEditTrustBox1Ink_Par", .veld = "TrustBox1Ink_Par",
           .invoer = I::CijfersMin, .breedte = 90},
          {.label = "Box 2: voordeel uit aanmerkelijk belang     ", .naam = "DBEditTrustBox2Voordeel_Par",
           .veld = "TrustBox2Voordeel_Par", .invoer = I::CijfersMin, .breedte = 90},
          {.label = "Box 2: waarde op 31-12     ", .naam = "DBEditTrustBox2Waarde_Par", .veld = "TrustBox2Waarde_Par",
           .invoer = I::CijfersMin, .breedte = 90},
          {.label = "Box 3: waarde op 1-1     ", .naam = "DBEditTrustBox3Bezit_Par", .veld = "TrustBox3Bezit_Par",
           .invoer = I::CijfersMin, .breedte = 90},
          {.label = "Toelichting     ", .naam = "DBEditTrustToelichting_Par", .veld = "TrustToelichting_Par"},
      }};
  // As in premieTabel, every number but 2 gives the taxpayer's table.
  return person == 2 ? par : bpl;
}

}  // namespace zelvo::shell

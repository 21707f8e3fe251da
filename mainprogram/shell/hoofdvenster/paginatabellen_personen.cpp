// The taxpayer's and the partner's pages: the client record's fields, in tab
// order, with their labels exactly as the users know them.
#include "mainprogram/shell/hoofdvenster/paginatabellen.h"

namespace zelvo::shell {

namespace {
using I = Invoer;
using S = Soort;
using N = Naast;
}  // namespace

// The order of the entries decides both the tab order and the place on the page, so moving a line
// here changes how the user walks through the form. A control's name need not resemble its field:
// DBEdit_Tel_Werk edits InBewerking_Bpl. Go by veld to see what is stored.
const PaginaTabel& belastingplichtigeTabel() {
  // The entries up to REK_NR_TERUGGAVE form the first column: thirteen controls on twelve rows, as
  // Afdeling_Bpl has a null label and shares the row of the client code. EchtgenootHuisgenoot
  // carries nieuweKolom, so an entry inserted before it lands in the first column and one after it
  // in the second. DBEdit_Tel_Prive and DBEdit_InspCode are also matched by name in
  // toetsregels.cpp, where Right or F4 opens their helper window; after a rename here alone those
  // keys would do nothing. lblLeeftijd has no naastTekst and so no first text.
  static const PaginaTabel tabel{
      "DtSrc_BelPlichtige",
      {
          {.label = "Zoeknaam  ", .naam = "DBEdit_Zoeknaam", .veld = "ZOEKNAAM", .invoer = I::Hoofdletter, .lengte = 35},
          {.label = "Klantcode / Afdeling    ", .naam = "DBEdit_Eigen_klantnr", .veld = "EIGEN_KLANTNR"},
          {.label = nullptr, .naam = "DBEditAfdeling_Bpl", .veld = "Afdeling_Bpl", .invoer = I::CijfersMin, .breedte = 40},
          {.label = "Correspondentienaam  ", .naam = "DBEdit_Corresp_naam", .veld = "CORRESP_NAAM", .invoer = I::Hoofdletter, .lengte = 35},
          {.label = "Geslacht M/V(/E)  ", .naam = "DBEdit_Geslacht", .veld = "GESLACHT", .invoer = I::EMV, .breedte = 30},
          {.label = "Adres  ", .naam = "DBEdit_Adres", .veld = "ADRES", .invoer = I::Hoofdletter},
          {.label = "Huisnummer", .naam = "DBEdit_huisnr", .veld = "HUISNUMMER"},
          {.label = "Postcode  ", .naam = "DBEdit_Postcode", .veld = "POSTCODE"},
          {.label = "Woonplaats  ", .naam = "DBEdit_Woonplaats", .veld = "WOONPLAATS", .invoer = I::Hoofdletter, .lengte = 24},
          {.label = "Geboortedatum", .naam = "DBEdit_Geb_Datum", .veld = "GEB_DATUM", .naast = N::Label,
           .naastNaam = "lblLeeftijd"},
          {.label = "BSN / Sofinummer  ", .naam = "DBEdit_Sofinummer", .veld = "SOFINUMMER", .invoer = I::CijfersMin},
          {.label = "Telefoon privé  ", .naam = "DBEdit_Tel_Prive", .veld = "TEL_PRIVE", .invoer = I::CijfersStreep,
           .lengte = 25, .naast = N::Knop, .naastNaam = "SpeedButton4",
           .naastHint = "Hier kunt u extra telefoonnumers ingeven   "},
          {.label = "Reknr. ivm teruggaaf  ", .naam = "DBEdit_Rek_Teruggave", .veld = "REK_NR_TERUGGAVE", .invoer = I::CijfersMin},
          {.label = "Echtgenoot/huisgenoot  J/N  ", .naam = "DBEditEchtgenootHuisgenoot", .veld = "EchtgenootHuisgenoot",
           .invoer = I::JaNee, .nieuweKolom = true},
          {.label = "Gehuwd  J/N  ", .naam = "DBEdit_Gehuwd", .veld = "GEHUWD", .invoer = I::JaNee},
          {.label = "Heel jaar geh.  J/N   ", .naam = "DBEditGehuwdHeelJaar", .veld = "GehuwdHeelJaar", .invoer = I::JaNee},
          {.label = "Voldoet aan voorw. fiscaal partnersch.  J/N    ", .naam = "DBEditVoldoetVoorwFiscPart",
           .veld = "VoldoetVoorwFiscPart", .invoer = I::JaNee},
          {.label = "Aantal mnd. gez. hh. en zelfde adres GBA   ", .naam = "DBEdit_Gez_hh", .veld = "AANT_MND_GEZ_HH",
           .invoer = I::CijfersMin},
          {.label = "Fiscaal partner  J/N    ", .naam = "DBEdit_Fiscaal_Partner", .veld = "FISCAAL_PARTNER", .invoer = I::JaNee},
          {.label = "Alleenst. AOW  J/N", .naam = "DBEdit_AlleenstAOWBPL", .veld = "ALLEENST_AOW_BPL", .invoer = I::JaNee},
          {.label = "Soort biljet (F4)  ", .naam = "DBLookupComboBox_Biljet", .veld = "SOORT_BILJET", .soort = S::Lookup,
           .lijst = "DtSrc_Biljet", .lijstVeld = "BILJET", .naast = N::Label, .naastNaam = "lblAangifteDatumBpl",
           .naastHint = "Aangiftedatum", .leesAlleenInRust = true},
          {.label = "Datum overlijden bel.pl     ", .naam = "DBEdit34", .veld = "P_OVERLIJDEN_BELPL", .invoer = I::Decimaal},
          {.label = "Aangifte in bewerking J/N    ", .naam = "DBEdit_Tel_Werk", .veld = "InBewerking_Bpl", .invoer = I::JaNee,
           .lengte = 25},
          {.label = "Inspectiecode (F4)  ", .naam = "DBEdit_InspCode", .veld = "INSPECTIECODE", .naast = N::Knop,
           .naastNaam = "SpeedButton14", .naastHint = "Klik hier, om inspectiecode lijst te selecteren"},
          {.label = "Contact fiscus  ", .naam = "DBEdit_Cont_Fiscus", .veld = "CONTACT_FISCUS", .invoer = I::Hoofdletter},
          {.label = "Honorarium (incl. BTW)  ", .naam = "DBEdit_Honorarium", .veld = "HONORARIUM", .invoer = I::Decimaal},
          {.label = "Behandeld door     ", .naam = "DBLookupComboBoxBehandeldDoor", .veld = "BEHANDELD_DOOR",
           .soort = S::Lookup, .lijst = "DataSourceConsulenten", .lijstVeld = "Naam"},
          {.label = "Gegevens i.v.m. WID", .naam = "LabelIDDocStatus", .veld = nullptr, .soort = S::Tekst,
           .naast = N::Beeld, .naastNaam = "ImageIDDoc"},
      }};
  // The same object on each call. alleTabellen takes its address, so this has to stay a reference
  // to a static and not become a copy.
  return tabel;
}

// The partner's page has its own data source name, DtSrc_Partner, though the fields belong to the
// client record. Most names start with P_, but not all: Afdeling_Par, ALLEENST_AOW_PAR and
// DatumScheiding do not, so a partner field cannot be derived by putting P_ before the taxpayer's.
const PaginaTabel& partnerTabel() {
  // The second column begins at SAMENWONEN_BEGIN. Below it comes the block for the representative
  // of a deceased person, which serves both taxpayer and partner and therefore appears on this
  // page only. One label there can cover several controls: "Straat, Huisnr, Toev." is followed by
  // VertStraatnaam, VertHuisnr (50 pixels) and VertToevHuisnr (40 pixels), so their order has to
  // match the words of the label. The same holds for "Postcode, Woonplaats". DBEdit_P_InspCode is
  // the third name that toetsregels.cpp looks for.
  static const PaginaTabel tabel{
      "DtSrc_Partner",
      {
          {.label = "Zoeknaam    ", .naam = "DBEdit_P_Zoeknaam", .veld = "P_ZOEKNAAM", .invoer = I::Hoofdletter, .lengte = 35},
          {.label = "Klantcode / Afdeling    ", .naam = "DBEdit_Klantnr", .veld = "P_EIGEN_KLANTNR", .invoer = I::Hoofdletter},
          {.label = nullptr, .naam = "DBEditAfdeling_Par", .veld = "Afdeling_Par", .invoer = I::CijfersMin, .breedte = 40},
          {.label = "Correspondentienaam     ", .naam = "DBEdit_Naam", .veld = "P_NAAM", .invoer = I::Hoofdletter, .lengte = 35},
          {.label = "Geslacht M/V(/E)    ", .naam = "DBEdit_P_Geslacht", .veld = "P_GESLACHT", .invoer = I::EMV, .breedte = 30},
          {.label = "Geboortedatum   ", .naam = "DBEdit_GebDatum", .veld = "P_GEBOORTEDATUM", .naast = N::Label,
           .naastNaam = "lblLeeftijdPar"},
          {.label = "BSN / Sofinummer   ", .naam = "DBEdit_Sofinr", .veld = "P_SOFINUMMER", .invoer = I::CijfersMin},
          {.label = "Reknr. ivm teruggaaf  ", .naam = "DBEdit_RekTeruggave", .veld = "P_REK_TERUGGAVE", .invoer = I::CijfersMin},
          {.label = "Alleenst. AOW  J/N", .naam = "DBEdit_AlleenstAOWPar", .veld = "ALLEENST_AOW_PAR", .invoer = I::JaNee},
          {.label = "Soort biljet (F4)   ", .naam = "DBLkpCmbBx_Biljet", .veld = "P_SOORT_BILJET", .soort = S::Lookup,
           .lijst = "DtSrc_Biljet", .lijstVeld = "BILJET", .naast = N::Label, .naastNaam = "lblAangifteDatumPar",
           .naastHint = "Aangiftedatum", .leesAlleenInRust = true},
          {.label = "Datum overlijden    ", .naam = "DBEdit_P_overlijden", .veld = "P_OVERLIJDEN_PARTNER",
           .hint = "Alleen van dit jaar invullen "},
          {.label = "Datum ind. scheiding   ", .naam = "DBEditDatumScheiding", .veld = "DatumScheiding"},
          {.label = "Aangifte in bewerking J/N    ", .naam = "DBEditInBewerking_Par", .veld = "InBewerking_Par",
           .invoer = I::JaNee, .lengte = 25},
          {.label = "Inspectiecode (F4)   ", .naam = "DBEdit_P_InspCode", .veld = "P_INSPECTIECODE", .naast = N::Knop,
           .naastNaam = "SpeedButton15", .naastHint = "Klik hier, om inspectiecode lijst te selecteren"},
          {.label = "Contact fiscus    ", .naam = "DBEdit_Fisus", .veld = "P_CONTACT_FISCUS", .invoer = I::Hoofdletter},
          {.label = "Honorarium (incl. BTW)   ", .naam = "DBEdit_P_honorarium", .veld = "P_HONORARIUM", .invoer = I::Decimaal},
          {.label = "Behandeld door     ", .naam = "DBLookupComboBoxP_BehandeldDoor", .veld = "P_BEHANDELD_DOOR",
           .soort = S::Lookup, .lijst = "DataSourceConsulenten", .lijstVeld = "Naam"},
          {.label = "Begin periode samenwonen   ", .naam = "DBEditSamenwonenBegin", .veld = "SAMENWONEN_BEGIN",
           .nieuweKolom = true},
          {.label = "Eind periode samenwonen", .naam = "DBEditSamenwonenEind", .veld = "SAMENWONEN_EIND"},
          {.label = "Gegevens vertegenw. overledene, zowel Belpl als Partner.", .naam = "LabelVertegenwoordiger",
           .veld = nullptr, .soort = S::Kop},
          {.label = "Voorletters + Naam", .naam = "DBEditVertNaam", .veld = "VertNaam", .invoer = I::Hoofdletter},
          {.label = "Straat, Huisnr, Toev.", .naam = "DBEditVertStraatnaam", .veld = "VertStraatnaam", .invoer = I::Hoofdletter},
          {.label = nullptr, .naam = "DBEditVertHuisnr", .veld = "VertHuisnr", .invoer = I::Cijfers, .breedte = 50},
          {.label = nullptr, .naam = "DBEditVertToevHuisnr", .veld = "VertToevHuisnr", .breedte = 40},
          {.label = "Postcode, Woonplaats", .naam = "DBEditVertPostcode", .veld = "VertPostcode", .breedte = 60},
          {.label = nullptr, .naam = "DBEditVertWoonplaats", .veld = "VertWoonplaats", .invoer = I::Hoofdletter},
          {.label = "Telefoon", .naam = "DBEditVertTelefoon", .veld = "VertTelefoon", .invoer = I::CijfersStreep},
          {.label = "Gegevens i.v.m. WID", .naam = "LabelP_IDDocStatus", .veld = nullptr, .soort = S::Tekst,
           .naast = N::Beeld, .naastNaam = "ImageP_IDDoc"},
      }};
  // Shared and constant like the taxpayer's table: nothing can alter a row through this reference.
  return tabel;
}

// Collects pointers to the static tables, so none of them is null and they stay valid after the
// returned vector is gone. The vector itself is new on each call. The first call also builds
// whichever tables had not been asked for yet.
std::vector<const PaginaTabel*> alleTabellen() {
  // The list is kept by hand: a table that is not added here escapes every check that runs over
  // all of them. The premium and question pages appear twice, since each call returns one person's
  // table; five functions thus give seven entries, in page order. The entries do not share one
  // source, so a check on field names has to read bron per table.
  return {&belastingplichtigeTabel(), &partnerTabel(), &kindOverdrachtTabel(), &premieTabel(1), &premieTabel(2),
          &vragenTabel(1), &vragenTabel(2)};
}

}  // namespace zelvo::shell

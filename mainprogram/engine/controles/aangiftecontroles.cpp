/*
 * Tests one client's return for gaps and contradictions before it may be printed or filed. The
 * helpers at the top read fields from the records the data module currently stands on, so the
 * client record and the totals must already belong to the same client. Checks that need rows from
 * a module table borrow dm.QueryUpdate, which loses its previous SQL and result. A check refuses,
 * asks the user or merely informs; true means go on, while ControleerConsulentAdres refuses by
 * throwing instead. Where a person is passed, 2 selects the partner's fields and any other number
 * the taxpayer's.
 */
#include "mainprogram/engine/controles/aangiftecontroles.h"

#include <initializer_list>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/base/datefuncs.h"
#include "platform/db/database.h"
#include "platform/db/session.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"

namespace zelvo {
namespace {

const QString Ja = QStringLiteral("J");

QString tekst(db::DataSet* t, const char* name) { return t->fieldByName(QLatin1String(name)).asString(); }
Currency bedrag(db::DataSet* t, const char* name) { return t->fieldByName(QLatin1String(name)).asCurrency(); }
Currency som(db::DataSet* t, std::initializer_list<const char*> names) {
  Currency s;
  for (const char* n : names) s = s + bedrag(t, n);
  return s;
}

bool fiscaalPartner(TDataModule1& dm) { return tekst(dm.Tbl_BelPlichtige, "FISCAAL_PARTNER") == Ja; }
int klantId(TDataModule1& dm) { return dm.Tbl_BelPlichtige->fieldByName(QStringLiteral("ID")).asInteger(); }
db::Table* totalen(TDataModule1& dm, int persoon) {
  return persoon == 2 ? dm.Tbl_P_EindTotalen : dm.Tbl_B_EindTotalen;
}

// The lookups in the module tables go through the module's shared update
// query, with the client and the categories as bound parameters; the query is
// closed again afterwards. A module the office never opened has no table yet:
// that is a client without rows there.
bool moduleTabelBestaat(const QString& tabel) {
  return db::Session::instance().database(AliasHuidigJaar).hasTable(tabel);
}

// True when the client has at least one row in one of the given categories. The list must not be
// empty, because the WHERE clause would then end in an empty pair of parentheses.
bool heeftRijMetCategorie(TDataModule1& dm, const QString& tabel, const QStringList& categorieen) {
  if (!moduleTabelBestaat(tabel)) return false;
  db::Query& q = *dm.QueryUpdate;
  q.close();
  QStringList voorwaarden;
  // Two categories give CAT = :CAT0 OR CAT = :CAT1, and the loop after setSql binds the values
  // under the same numbers.
  for (int i = 0; i < categorieen.size(); ++i) voorwaarden << QStringLiteral("CAT = :CAT%1").arg(i);
  // A table name cannot be a bound parameter, so it is put in the text. The parentheses around the
  // OR list keep the ID condition on each category; without them a row of another client in the
  // second category would match too.
  q.setSql(QStringLiteral("SELECT ID FROM \"%1\" WHERE ID = :IDD AND (%2)")
               .arg(tabel, voorwaarden.join(QStringLiteral(" OR "))));
  q.param(QStringLiteral("IDD")).setAsInteger(klantId(dm));
  for (int i = 0; i < categorieen.size(); ++i) q.param(QStringLiteral("CAT%1").arg(i)).setAsString(categorieen[i]);
  q.open();
  const bool gevonden = !q.isEmpty();
  q.close();
  return gevonden;
}

// Takes one column from the client's first row in a module table. A missing table and a missing
// row both come back as zero, so a caller cannot tell them from a stored zero.
Currency bedragUitModuleTabel(TDataModule1& dm, const QString& tabel, const char* veld) {
  if (!moduleTabelBestaat(tabel)) return {};
  db::Query& q = *dm.QueryUpdate;
  q.close();
  q.setSql(QStringLiteral("SELECT %1 FROM \"%2\" WHERE ID = :IDD").arg(QLatin1String(veld), tabel));
  q.param(QStringLiteral("IDD")).setAsInteger(klantId(dm));
  q.open();
  const Currency waarde = q.isEmpty() ? Currency() : q.fieldByName(QLatin1String(veld)).asCurrency();
  q.close();
  return waarde;
}

// Null means not answered; a stored No is a value and passes. BEIDE_BINBELPL is tested only on
// request, since for the taxpayer it depends on EchtgenootHuisgenoot.
bool vragenBeantwoord(db::DataSet* t, bool metBeideBinnenlands) {
  for (const char* f : {"NL_PREMIEPLICHTIG", "NL_BELPLICHTIG", "NL_BELPLBESCHOUWD", "BE_SU_NEDANTILLE", "DUITSLAND"})
    if (t->fieldByName(QLatin1String(f)).isNull()) return false;
  return !metBeideBinnenlands || !t->fieldByName(QStringLiteral("BEIDE_BINBELPL")).isNull();
}

const QString CBiljetRest = QStringLiteral(
    " heeft een C-biljet, maar nog niet alle Ja/Nee vragen\nzijn beantwoord in de module 'C-biljet + buitenland'.");

const QString MeestverdienerBegin = QStringLiteral(
    "Persoonlijk inkomen Box 1 Partner is hoger dan Persoonlijk inkomen Box 1 Belastingplichtige.\n\n"
    "In Zelvo IB is het (in principe) noodzakelijk om de meestverdiener als belastingplichtige in te voeren.\n");

const QString Woningwaarschuwing = QStringLiteral(
    "Het lijkt er op dat niet alle Woninggegevens ingevuld zijn.\n"
    "Ga eerst naar de module Woning en controleer de gegevens.\n"
    "Let er met name op dat u de juiste categorie gebruikt.\n"
    "Check ook de totalen op het tabblad Overzicht voor u de module Woning verlaat.\n\n"
    "Klik op Ok als u de gegevens al gecontroleerd heeft en door wilt gaan.\n"
    "Klik op Cancel als u de gegevens nog niet gecontroleerd heeft.");

// Only an explicit Ok gives true; every other outcome of the dialog counts as a refusal.
bool vraagOkAnnuleren(const QString& tekst) {
  return ui::dialogs().information(tekst, ui::Button::Ok | ui::Button::Cancel) == ui::Button::Ok;
}

// 64 on 1 January (a birthday that day not yet counted): 65 during the year.
bool wordt65(const QString& biljet, DateTime geboren) {
  // The && order keeps an empty birth date away from the age calculation. With BelastingjaarNr
  // 2011, someone born on 15 June 1946 is 64 on 1 January and gives true; someone born on 15 June
  // 1947 is 63 and gives false.
  return biljet == QLatin1String("F") && !geboren.isEmpty() &&
         LeeftijdVoorPeildatum(DateTime::fromYmd(BelastingjaarNr, 1, 1), geboren) == 64;
}

}  // namespace

void ControleerConsulentAdres(TDataModule1& dm) {
  db::Table* c = dm.Tbl_Consulent;
  if (!tekst(c, "ADRES").isEmpty() && !tekst(c, "POSTCODE").isEmpty() && !tekst(c, "WOONPLAATS").isEmpty()) return;
  ui::dialogs().information(QStringLiteral(
      "U dient eerst uw consulent gegevens in te vullen.\ndit kan via 'Beheer - Consulent gegevens.'"));
  // There is no return value to test, so the exception is what keeps the caller's remaining steps
  // from running.
  throw Abort();
}

bool ControleerCBiljetVragen(TDataModule1& dm, int persoon) {
  db::Table* klant = dm.Tbl_BelPlichtige;
  bool verder = true;
  if (persoon == 2) {
    if (tekst(klant, "P_SOORT_BILJET") != QLatin1String("C")) return true;
    if (!vragenBeantwoord(dm.Tbl_C_Biljet_Par, true)) {
      ui::dialogs().warning(QStringLiteral("Partner") + CBiljetRest);
      verder = false;
    }
    return verder;
  }
  if (tekst(klant, "SOORT_BILJET") != QLatin1String("C")) return true;
  // False leaves BEIDE_BINBELPL out here, as it applies only when EchtgenootHuisgenoot is J; the
  // separate test below covers that case.
  if (!vragenBeantwoord(dm.Tbl_C_Biljet_Bpl, false)) {
    ui::dialogs().warning(QStringLiteral("Belastingplichtige") + CBiljetRest);
    verder = false;
  }
  if (tekst(klant, "EchtgenootHuisgenoot") == Ja &&
      dm.Tbl_C_Biljet_Bpl->fieldByName(QStringLiteral("BEIDE_BINBELPL")).isNull()) {
    ui::dialogs().warning(QStringLiteral("Belastingplichtige") + CBiljetRest);
    verder = false;
  }
  return verder;
}

bool ControleerMeestverdiener(TDataModule1& dm) {
  if (!fiscaalPartner(dm)) return true;
  const TAlles& alles = dm.Alles();
  // Takes the WONING amount out of the calculated income and adds Aftrek_EWschuld back. A slot of
  // 30000 with WONING -4000 and Aftrek_EWschuld 0 gives 34000, so a negative home amount does not
  // make someone look like the lower earner.
  auto persoonlijk = [&](int persoon) {
    db::Table* t = totalen(dm, persoon);
    return alles.slot(persoon == 2 ? 100 : 99) - bedrag(t, "WONING") + bedrag(t, "Aftrek_EWschuld");
  };
  // Equal incomes pass; the warning starts at any difference in the partner's favour.
  if (persoonlijk(2) <= persoonlijk(1)) return true;
  if (!vraagOkAnnuleren(MeestverdienerBegin + QStringLiteral(
          "Voordat u deze aangifte verder verwerkt dient u te controleren of\n"
          "bij beiden de heffingskortingen volledig berekend én verrekend worden.\n\n"
          "Worden niet alle heffingskortingen berekend of verrekend,\n"
          "dan zult u de aangifte om moeten wisselen.\n"
          "Bijv. als in het hoofdscherm bij Saldo bij de Belastingplichtige een bedrag < 0 staat.\n\n"
          "Voor meer informatie over omwisselen, zie Help - Noodzaak.\n\n"
          "Weet u zeker dat u door wilt gaan ?")))
    return false;
  // Reached only after Ok on the first question. The second, sharper one needs both conditions:
  // with 6 months and a balance of -100 it appears, with 7 months or a balance of zero the first
  // Ok is enough.
  if (dm.Tbl_BelPlichtige->fieldByName(QStringLiteral("AANT_MND_GEZ_HH")).asFloat() <= 6 &&
      bedrag(dm.Tbl_B_EindTotalen, "CALC_SALDOEIND_BPL") < Currency())
    return vraagOkAnnuleren(MeestverdienerBegin + QStringLiteral(
        "\nLet op:\n"
        "Aantal maanden gezamenlijke huishouding is kleiner dan 7.\n"
        "Bij minder dan 7 maanden mogen geen heffingskortingen overgedragen worden.\n"
        "Deze aangifte wordt daardoor momenteel niet goed berekend.\n\n"
        "U zult deze aangifte om moeten wisselen (belastingplichtige <-> partner),\n"
        "voordat u deze aangifte verder verwerkt !\n\n"
        "Voor meer informatie, zie Help - Noodzaak.\n\n"
        "Weet u heel zeker dat u toch door wilt gaan ?"));
  return true;
}

bool ControleerInBewerking(TDataModule1& dm, int persoon, bool versturen) {
  if (tekst(dm.Tbl_BelPlichtige, persoon == 2 ? "InBewerking_Par" : "InBewerking_Bpl") != Ja) return true;
  if (!versturen)
    return ui::dialogs().error(QStringLiteral("Deze aangifte is momenteel in bewerking, mogelijk is het rapport/brief "
                                              "niet volledig.\nU kunt dit uitschakelen bij de NAW gegevens van deze "
                                              "klant.\n\nWilt u toch doorgaan ?"),
                               ui::Button::Ok | ui::Button::Cancel) == ui::Button::Ok;
  ui::dialogs().error(QStringLiteral("Deze aangifte is momenteel in bewerking, u kunt de aangifte niet versturen.\n"
                                     "U kunt dit uitschakelen bij de NAW gegevens van deze klant."));
  return false;
}

void MeldFBiljet65(TDataModule1& dm) {
  db::Table* klant = dm.Tbl_BelPlichtige;
  const QString rest = QStringLiteral(
      " betreft een F-biljet.\n"
      "Daarbij werd tevens in dit belastingjaar de 65-jarige leeftijd bereikt.\n"
      "Deze combinatie kunnen wij in dit pakket helaas niet uitrekenen.\n"
      "U kunt wel gewoon elektronisch of via het geprinte biljet aangifte doen.\n"
      "Echter de Aanbiedingsbrief en de Belastingprognose in het Fiscaal rapport\n"
      "zullen afwijken van hetgeen de Belastingdienst berekent.");
  // The two people are tested independently, so both messages can appear in one run.
  if (wordt65(tekst(klant, "SOORT_BILJET"), klant->fieldByName(QStringLiteral("GEB_DATUM")).asDate()))
    ui::dialogs().information(QStringLiteral("De aangifte van de Belastingplichtige") + rest);
  if (wordt65(tekst(klant, "P_SOORT_BILJET"), klant->fieldByName(QStringLiteral("P_GEBOORTEDATUM")).asDate()))
    ui::dialogs().information(QStringLiteral("De aangifte van de Partner") + rest);
}

void MeldFBiljetPartnerMaanden(TDataModule1& dm) {
  db::Table* klant = dm.Tbl_BelPlichtige;
  if (!fiscaalPartner(dm)) return;
  if (tekst(klant, "SOORT_BILJET") != QLatin1String("F") && tekst(klant, "P_SOORT_BILJET") != QLatin1String("F")) return;
  // Exactly 6 months still gets the advice; more than 6 does not.
  if (klant->fieldByName(QStringLiteral("AANT_MND_GEZ_HH")).asFloat() > 6) return;
  ui::dialogs().information(QStringLiteral(
      "Er is gekozen voor Fiscaal partnerschap in combinatie met een F-biljet.\n"
      "Het is aan te raden om het aantal maanden gezamenlijke huishouding op 7 te zetten.\n"
      "Dit in verband met het vervallen van de 6-maanden-eis bij overlijden.\n"
      "Het aantal maanden gaat niet naar de Belastingdienst."));
}

bool ControleerWoninggegevens(TDataModule1& dm) {
  const bool fp = fiscaalPartner(dm);
  const Currency bpl = bedrag(dm.Tbl_B_EindTotalen, "WONING");
  // Without a fiscal partner the partner's total counts as zero, so an amount still in that record
  // cannot trigger a warning.
  const Currency par = fp ? bedrag(dm.Tbl_P_EindTotalen, "WONING") : Currency();
  auto waarschuw = [] {
    return ui::dialogs().warning(Woningwaarschuwing, ui::Button::Ok | ui::Button::Cancel) != ui::Button::Cancel;
  };
  // The amounts are tested separately rather than added, since 500 and -500 would cancel out.
  if (!bpl.isZero() || !par.isZero()) {
    if (!heeftRijMetCategorie(dm, QStringLiteral("Woning.DB"), {QStringLiteral("1"), QStringLiteral("2")}) &&
        !waarschuw())
      return false;
  }
  // A negative total needs a row in Woningaftr.DB as well. With bpl at -3000 both tables are
  // looked up, with bpl at 500 and par at zero only Woning.DB.
  if (bpl < Currency() || par < Currency()) {
    if (!heeftRijMetCategorie(dm, QStringLiteral("Woningaftr.DB"), {QStringLiteral("1")}) && !waarschuw())
      return false;
  }
  return true;
}

// Compares two routes to the base: doel adds up the calculation's slots per person, grondslag
// starts from the combined category totals in Tbl_TotBox3. When the combined figure is lower,
// pooling the allowances would leave less to tax, which points to a division that can be improved.
bool ControleerVerdelingBox3(TDataModule1& dm) {
  const bool fp = fiscaalPartner(dm);
  const TAlles& alles = dm.Alles();
  db::Table* box3 = dm.Tbl_TotBox3;
  QList<int> personen{1};
  if (fp) personen << 2;

  Currency doel;
  // Each person is cut off at zero before adding, so one person's unused allowance does not lower
  // the other's share. Slot 123 at 30000 with slot 95 at 5000 gives 25000; slot 124 at 1000 with
  // slot 96 at 4000 gives 0, so doel is 25000.
  for (int p : personen)
    doel = doel + nonNegative(alles.slot(p == 2 ? 124 : 123) - alles.slot(p == 2 ? 96 : 95));

  Currency bezit = som(box3, {"BANKBEGIN_CAT1", "BELEGBEGIN_CAT1", "BELEGBEGIN_CAT2", "BELEGBEGIN_CAT3",
                              "BELEGBEGIN_CAT4", "BELEGBEGIN_CAT5", "BELEGBEGIN_CAT6", "BEZITBEGIN_CAT1",
                              "BEZITBEGIN_CAT2", "BEZITBEGIN_CAT3", "BEZITBEGIN_CAT4", "BEZITBEGIN_CAT5",
                              "BEZITBEGIN_CAT6", "BEZITBEGIN_CAT7", "BEZITBEGIN_CAT8", "KAPBEGIN_CAT2",
                              "KAPBEGIN_CAT3"});
  Currency schuld = som(box3, {"SCHULDBEGIN_CAT1", "SCHULDBEGIN_CAT2", "SCHULDBEGIN_CAT3"});
  Currency vrij;
  for (int p : personen) {
    db::Table* t = totalen(dm, p);
    bezit = bezit - bedrag(t, "DRMAATSCH_BEGIN") - bedrag(t, "DRDURF_BEGIN");
    schuld = schuld - bedrag(t, "DRSCHULD_BEGIN");
    // Slots 95 and 96 are subtracted here as well as in doel, so that both sides of the comparison
    // are net of the same amounts.
    vrij = vrij + bedrag(t, "HEFFINGSVRIJVERM") + bedrag(t, "KINDERTOELAGE_BOX3") + alles.slot(p == 2 ? 96 : 95);
  }
  // A negative debt is set to zero first, since subtracting it would raise the base. With bezit
  // 100000, schuld -2000 and vrij 40000 the result is 60000, not 62000.
  const Currency grondslag = nonNegative(bezit - nonNegative(schuld) - vrij);
  if (grondslag >= doel) return true;
  return ui::dialogs().warning(QStringLiteral(
                                   "Het lijkt er op dat de verdeling in Box 3 niet optimaal is.\n"
                                   "Ga eerst naar de module Box 3 en controleer de gegevens.\n"
                                   "Let er met name op dat als u vermogen overdraagt,\n"
                                   "dat het heffingsvrij vermogen, toeslagen en vrijstellingen\n"
                                   "ook aan de juiste persoon overgedragen worden.\n\n"
                                   "Klik op Ok als u de gegevens nog niet gecontroleerd heeft.\n"
                                   "Klik op Ignore als u de gegevens al gecontroleerd heeft en door wilt gaan."),
                               ui::Button::Ok | ui::Button::Ignore) == ui::Button::Ignore;
}

bool ControleerCategorie4(TDataModule1& dm) {
  // A missing NedLoon.DB counts as having no such row and passes.
  if (!heeftRijMetCategorie(dm, QStringLiteral("NedLoon.DB"), {QStringLiteral("4")})) return true;
  ui::dialogs().error(QStringLiteral(
      "In de Voorlopige Aanslag 2011 was het mogelijk om bij Arbeid - Nederlands loon\n"
      "een categorie 4 in te vullen: Afkoopsom pensioen\n"
      "In de Definitieve Aangifte 2011 is deze categorie vervallen.\n\n"
      "Bij deze klant komt echter nog wel een categorie 4 voor.\n"
      "U dient deze te wijzigen voordat u kunt printen en/of versturen."));
  return false;
}

bool ControleerPgaBuitenland(TDataModule1& dm) {
  // Each amount is tested on its own, and the partner's column also counts without a fiscal
  // partner.
  if (bedrag(dm.Tbl_TotPga, "PGABuitenland_Bpl").isZero() && bedrag(dm.Tbl_TotPga, "PGABuitenland_Par").isZero())
    return true;
  ui::dialogs().error(QStringLiteral(
      "Er is nog een bedrag ingevuld bij reeds verrekende PGA's door derden/buitenland.\n"
      "U moet dat bedrag eerst weghalen voordat u aangifte kunt doen.\n"
      "(U kunt dit vinden onder module 8 PGA.)"));
  return false;
}

bool ControleerLandcodeBox3(TDataModule1& dm) {
  const QString tabel = QStringLiteral("B3Bank.DB");
  if (!moduleTabelBestaat(tabel)) return true;
  db::Query& q = *dm.QueryUpdate;
  q.close();
  q.setSql(QStringLiteral("SELECT OMSCHRIJVING, Landcode FROM \"%1\" WHERE ID = :IDD AND CAT = :CAT").arg(tabel));
  q.param(QStringLiteral("IDD")).setAsInteger(klantId(dm));
  q.param(QStringLiteral("CAT")).setAsString(QStringLiteral("3"));
  q.open();
  bool compleet = true;
  // Stops at the first row that has a description but no Landcode. Rows without a description are
  // skipped, and with no rows at all compleet stays true.
  for (q.first(); compleet && !q.eof(); q.next())
    compleet = tekst(&q, "OMSCHRIJVING").isEmpty() || !tekst(&q, "Landcode").isEmpty();
  q.close();
  if (!compleet)
    ui::dialogs().error(QStringLiteral("Bij Buitenlandse bankrekeningen en spaartegoeden is de Landcode verplicht !\n"
                                       "Zie: Ink Box 3, Tabblad Bank, Cat 3"));
  return compleet;
}

bool ControleerVertegenwoordiger(TDataModule1& dm, int persoon) {
  db::Table* klant = dm.Tbl_BelPlichtige;
  if (tekst(klant, persoon == 2 ? "P_SOORT_BILJET" : "SOORT_BILJET") != QLatin1String("F")) return true;
  bool compleet = true;
  // The same five client fields serve both persons. The telephone number is not among them because
  // it is optional, as the message explains.
  for (const char* f : {"VertNaam", "VertStraatnaam", "VertHuisnr", "VertPostcode", "VertWoonplaats"})
    compleet = compleet && !tekst(klant, f).isEmpty();
  if (compleet) return true;
  ui::dialogs().information(QStringLiteral(
      "De Belastingdienst gaat ervan uit dat de aangifte van een overledene ingediend wordt via een vertegenwoordiger.\n"
      "De NAW-gegevens van deze vertegenwoordiger dient u in te vullen op het tabblad van de partner.\n"
      "Het maakt hierbij niet uit of de belastingplichtige of de partner overleden is.\n"
      "Er is voor de volledigheid ook een invoerveld voor het telefoonnummer van de vertegenwoordiger,\n"
      "wij sturen dit echter nooit door naar de fiscus. Wilt u dit wel dan moet u zelf het nummer even\n"
      "op het biljet invullen."));
  return false;
}

// Combines the totals, profit, labour and Zvw question records of one person. ControleerZvwInkomen
// compares a stored amount with this result, so changing a term here makes amounts stored earlier
// fail that check until they are computed anew.
Currency ZvwInkomen(TDataModule1& dm, int persoon) {
  const bool partner = persoon == 2;
  db::Table* tot = totalen(dm, persoon);
  db::Table* winst = partner ? dm.TableP_TotWinst : dm.TableTotWinst;
  db::Table* arbeid = partner ? dm.Tbl_P_TotArbeid : dm.Tbl_B_TotArbeid;
  db::Table* vragen = partner ? dm.Tbl_WinstVragen_Par : dm.Tbl_WinstVragen_Bpl;
  Currency inkomen = bedrag(tot, "WINST") - bedrag(winst, "WINST") + bedrag(tot, "PU") +
                     bedrag(arbeid, "ROW_CAT1_SALDO") + bedrag(arbeid, "ROW_CAT3_SALDO") -
                     bedrag(vragen, "ZvwInWinstBegrepenLoon") - bedrag(vragen, "ZvwWinstDeelvisser") +
                     bedrag(vragen, "ZvwBuitenlandsLoon") - bedrag(vragen, "ZvwInkomenVerzoekVerm") -
                     bedrag(vragen, "ZvwInkomenVerzoekCorr") + bedrag(arbeid, "BUITLOON_CAT2");
  // Only with J is the extra query run, and it replaces whatever QueryUpdate held. The amount lies
  // in a separate table per person, and a client without a row there has nothing subtracted.
  if (tekst(vragen, "ZvwAlimentatieHuidigVorig") == Ja)
    inkomen = inkomen - bedragUitModuleTabel(dm, partner ? QStringLiteral("P_TotPU.DB") : QStringLiteral("TotPU.DB"),
                                             "PU_CAT1_SALDO");
  // Deductions can exceed income: 2000 less 5000 gives 0.
  return nonNegative(inkomen);
}

bool ControleerZvwInkomen(TDataModule1& dm, int persoon) {
  db::Table* vragen = persoon == 2 ? dm.Tbl_WinstVragen_Par : dm.Tbl_WinstVragen_Bpl;
  // The match must be exact, so a difference in either direction refuses. If ZvwOVerzamelinkomen
  // is 40000 and the current records give 40500, the user has to visit the Zvw module first.
  if (bedrag(vragen, "ZvwOVerzamelinkomen") == ZvwInkomen(dm, persoon)) return true;
  ui::dialogs().error(QStringLiteral(
      "Als ergens een inkomen gewijzigd wordt, dan dient u daarna even in de module Zvw te gaan.\n"
      "Dit zorgt er voor dat de indicatie voor de inkomensafhankelijke bijdrage Zvw\n"
      "opnieuw doorgerekend wordt met het gewijzigde inkomen."));
  return false;
}

}  // namespace zelvo

/*
 * Guards the client row while its fields are edited and derives screen state from it. The table
 * and field events at the end are the entry points; they pass on to the checks above, which look
 * fields up by name in the current row, so they see whatever an earlier check has just written
 * there. Some checks refuse by throwing Abort, others only inform, and a few write corrected
 * values back, which makes their order matter. Import runs skip the dialogs of several events, but
 * not of all.
 */
#include "mainprogram/engine/rules/clientrules.h"

#include <exception>
#include <optional>
#include <utility>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/base/datefuncs.h"
#include "mainprogram/engine/base/rates.h"
#include "mainprogram/engine/datamodule/gegevens.h"
#include "platform/core/appservices.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"

namespace zelvo {

namespace {

const QString LF = QStringLiteral("\n");
const QString Ja = QStringLiteral("J");
const QString Nee = QStringLiteral("N");

const QString GeenSofinummerTip = QStringLiteral("Wanneer u geen sofinummer weet, kunt u voorlopig een nul invullen");

db::Field& veld(TDataModule1& dm, const char* name) {
  return dm.Tbl_BelPlichtige->fieldByName(QLatin1String(name));
}

QString tekst(TDataModule1& dm, const char* name) { return veld(dm, name).asString(); }

bool isFBiljet(TDataModule1& dm) { return tekst(dm, "SOORT_BILJET") == QLatin1String("F"); }
bool isPFBiljet(TDataModule1& dm) { return tekst(dm, "P_SOORT_BILJET") == QLatin1String("F"); }

// Filing an F-return with a fiscal partner has to wait for the year's end.
void informeerFiscaalPartnerFBiljet(TDataModule1& dm) {
  // Only an explicit "J" counts; an empty partnership field gives no message. One F-return of the
  // two persons is enough.
  if (tekst(dm, "FISCAAL_PARTNER") != Ja) return;
  if (!isFBiljet(dm) && !isPFBiljet(dm)) return;
  // The message belongs to the tax year itself: with tax year 2011 it appears on any day in 2011
  // and no longer from 1 January 2012.
  if (Clock::today().year() != BelastingjaarNr) return;
  ui::dialogs().information(QStringLiteral("Aangezien er gekozen is voor Fiscaal Partnerschap = Ja") + LF +
                            QStringLiteral("kunnen deze aangiften pas ingestuurd worden na afloop") + LF +
                            QStringLiteral("van dit belastingjaar (") + Belastingjaar + QStringLiteral(").") + LF +
                            QStringLiteral("Wilt u toch eerder aangifte doen, dan zal er voor") + LF +
                            QStringLiteral("Fiscaal Partnerschap = Nee gekozen moeten worden."));
}

void setAlleenstAOW(TDataModule1& dm, int person, const char* birthField, const char* flagField) {
  const DateTime geboren = veld(dm, birthField).asDate();
  // The age on 01-01-2011 leaves out a birthday on that day already; a
  // birthday on 1 January takes off one more year.
  int leeftijd = LeeftijdPerPeildatum(geboren);
  // The empty test comes first, so that month and day are only taken from a real date.
  if (!geboren.isEmpty() && geboren.month() == 1 && geboren.day() == 1) --leeftijd;
  ClientScreen* screen = dm.Screen();
  db::Field& flag = veld(dm, flagField);
  // The flag is written whether or not there is a screen; only the enabling of the edit needs one.
  // At 64 with 0 months the answer is fixed on "J"; at 64 with 5 months it is left to the user.
  if (leeftijd <= 63) {
    if (screen) screen->EnableAlleenstaandeOuderenEdit(person, false);
    flag.setAsString(Nee);
  } else if (veld(dm, "AANT_MND_GEZ_HH").asFloat() == 0) {
    if (screen) screen->EnableAlleenstaandeOuderenEdit(person, false);
    flag.setAsString(Ja);
  } else {
    if (screen) screen->EnableAlleenstaandeOuderenEdit(person, true);
    // This drops an answer given before: each run for someone of 64 or older with joint months
    // empties the flag, and the user has to choose again.
    flag.clear();
  }
}

void checkSofinummer(TDataModule1& dm, db::Field& field) {
  const QString nummer = field.asString();
  // The form of the number is tested first, so a malformed one is refused without a database
  // query.
  if (!BSNElevenTest(nummer)) {
    ui::dialogs().warning(QStringLiteral("Dit sofinummer is foutief.") + LF +
                          QStringLiteral("Heeft u een voorloop nul ingevuld ?") + LF + LF + GeenSofinummerTip);
    throw Abort();
  }
  if (SofinummerExists(dm, nummer, &field)) {
    ui::dialogs().warning(QStringLiteral("Dit sofinummer bestaat al.") + LF + LF + GeenSofinummerTip);
    throw Abort();
  }
}

}  // namespace

// ---- procedures --------------------------------------------------------------

void UpdatePartnerButton(TDataModule1& dm) {
  const bool enabled = tekst(dm, "FISCAAL_PARTNER") == Ja;
  ClientScreen* screen = dm.Screen();
  if (!screen) return;
  screen->EnablePartnerButton(enabled);
  // The button is set before the switch, and the switch happens only when the partner is in view;
  // for person 1 nothing moves.
  if (!enabled && screen->CurrentPerson() == 2) screen->SwitchToTaxpayer();
}

void SetAlleenstAOWBpl(TDataModule1& dm) { setAlleenstAOW(dm, 1, "GEB_DATUM", "ALLEENST_AOW_BPL"); }

void SetAlleenstAOWPar(TDataModule1& dm) { setAlleenstAOW(dm, 2, "P_GEBOORTEDATUM", "ALLEENST_AOW_PAR"); }

void CheckBiljetPartner(TDataModule1& dm) {
  if (isFBiljet(dm) && veld(dm, "AANT_MND_GEZ_HH").asFloat() == 12) {
    ui::dialogs().information(QStringLiteral("Aantal maanden gezamenlijk gehuwd mag voor een F-biljet maximaal 11 zijn."));
    if (ClientScreen* screen = dm.Screen()) screen->FocusGezamenlijkeHuishouding();
  }
  // This follows the message above as well, so one call can show two messages in a row.
  informeerFiscaalPartnerFBiljet(dm);
}

QString IDDocStatusText(const QString& type, const QString& nummer, DateTime geldigTot, DateTime now) {
  // Incomplete goes before expired: a document past its date but without a number is reported as
  // "Onvolledig".
  if (type.isEmpty() || nummer.isEmpty() || geldigTot.isEmpty()) return QStringLiteral("Onvolledig   ");
  // The comparison includes the day itself. A document valid until 10 May is "OK" on 9 May at
  // 23:59 and "Verlopen" from 10 May 00:00.
  return now >= geldigTot ? QStringLiteral("Verlopen   ") : QStringLiteral("OK   ");
}

void ShowIDDocStatus(TDataModule1& dm) {
  ClientScreen* screen = dm.Screen();
  if (!screen) return;
  // The clock is read once, and only for a complete document: reading the
  // local time costs more than the rest of a client move's labels.
  std::optional<DateTime> now;
  // The lambda captures by reference, so a clock value read for the taxpayer is used again for the
  // partner and both are judged at the same moment.
  auto status = [&](const char* type, const char* nummer, const char* geldig) {
    const QString t = tekst(dm, type);
    const QString n = tekst(dm, nummer);
    const DateTime tot = veld(dm, geldig).asDate();
    // The empty DateTime is never compared, because IDDocStatusText returns for an incomplete
    // document before it looks at the time.
    if (t.isEmpty() || n.isEmpty() || tot.isEmpty()) return IDDocStatusText(t, n, tot, DateTime());
    if (!now) now = Clock::nowValue();
    return IDDocStatusText(t, n, tot, *now);
  };
  screen->ShowIDDocStatus(1, status("IDDOC_TYPE", "IDDOC_NUMMER", "IDDOC_GELDIG"));
  screen->ShowIDDocStatus(2, status("P_IDDOC_TYPE", "P_IDDOC_NUMMER", "P_IDDOC_GELDIG"));
}

void CheckSofinummer(TDataModule1& dm, db::Field& field) { checkSofinummer(dm, field); }

// The same check as for the taxpayer: SofinummerExists tells the two apart by the name of the
// field it is handed.
void CheckPartnerSofinummer(TDataModule1& dm, db::Field& field) { checkSofinummer(dm, field); }

bool SofinummerExists(TDataModule1& dm, const QString& number, const db::Field* editing) {
  // Zero is what the user is told to enter for an unknown number, so several clients may hold it
  // at once.
  if (number == QLatin1String("0")) return false;
  std::optional<qint64> eigenId;
  if (editing) {
    const db::DataSet& client = editing->dataSet();
    // The client's other number, as it stands in the record being edited.
    const bool taxpayerField = editing->name().compare(QLatin1String("SOFINUMMER"), Qt::CaseInsensitive) == 0;
    const db::Field& other = client.fieldByName(taxpayerField ? QStringLiteral("P_SOFINUMMER")
                                                              : QStringLiteral("SOFINUMMER"));
    // The query below leaves out this client's stored row, so the other number has to be compared
    // here. Typing the partner's number as the taxpayer's is found at this point, before any
    // query, even if the partner's number has not been posted yet.
    if (other.asString() == number) return true;
    const db::Field& id = client.fieldByName(QStringLiteral("ID"));
    // A record without an ID leaves eigenId unset, and the query then searches all stored rows.
    if (!id.isNull()) eigenId = id.asLargeInt();
  }
  db::Query& q = *dm.QueryUpdate;
  // The query object belongs to the data module and is shared, so it is closed before it gets new
  // SQL and again after use.
  q.close();
  // The brackets around the OR are needed: AND binds tighter, so without them the exclusion of the
  // client's own ID would apply to P_SOFINUMMER only and its own taxpayer number would be found as
  // a duplicate.
  QString sql = QStringLiteral("SELECT ID FROM \"Belplichtige.DB\" WHERE (SOFINUMMER = :NUMMER OR P_SOFINUMMER = :PNUMMER)");
  if (eigenId) sql += QStringLiteral(" AND ID <> :EIGENID");
  q.setSql(sql);
  q.param(QStringLiteral("NUMMER")).setAsString(number);
  q.param(QStringLiteral("PNUMMER")).setAsString(number);
  if (eigenId) q.param(QStringLiteral("EIGENID")).setAsInteger(*eigenId);
  q.open();
  const bool found = !q.isEmpty();
  q.close();
  return found;
}

void CheckOverlijdenBelpl(TDataModule1& dm) {
  const DateTime overleden = veld(dm, "P_OVERLIJDEN_BELPL").asDate();
  // The tests in this function are independent and none refuses. A date in another year on a
  // return that is not "F" gives two warnings.
  if (!isFBiljet(dm) && !overleden.isEmpty())
    ui::dialogs().warning(QStringLiteral("Overlijdensdatum weghalen met backspace knop"));
  if (isFBiljet(dm) && overleden.isEmpty()) {
    ClientScreen* screen = dm.Screen();
    // The reminder is left out while the date field is active, since the user is then about to
    // fill it. Without a screen it is shown.
    if (!screen || !screen->OverlijdensdatumBelplActief())
      ui::dialogs().warning(QStringLiteral("Vergeet niet overlijdensdatum in te vullen"));
  }
  if (!overleden.isEmpty() && !IsDateInYear(BelastingjaarNr, overleden))
    ui::dialogs().warning(QStringLiteral("Datum valt in ander belastingjaar"));
}

void CheckFiscaalPartner(TDataModule1& dm) {
  // The partnership must be exactly "N" to be corrected. The correction empties it, so a later run
  // of this check no longer matches and does not repeat the warning.
  if (tekst(dm, "GEHUWD") == Ja && veld(dm, "AANT_MND_GEZ_HH").asFloat() == 12 && tekst(dm, "FISCAAL_PARTNER") == Nee) {
    ui::dialogs().warning(QStringLiteral("Deze combinatie is niet toegestaan !") + LF +
                          QStringLiteral("Fiscaal partnerschap moet \"J\" zijn"));
    // The correction is a courtesy: when a field will not take it, the
    // warning has said what is needed.
    const std::pair<const char*, QString> correcties[] = {
        {"FISCAAL_PARTNER", QString()}, {"ALLEENST_AOW_BPL", Nee}, {"ALLEENST_AOW_PAR", Nee}};
    for (const auto& [name, value] : correcties) {
      // Each field has its own try, so one that refuses its value does not keep the others from
      // being corrected.
      try {
        veld(dm, name).setAsString(value);
      } catch (const std::exception&) {
      }
    }
  }
  // After a correction this stays quiet, because the partnership is then no "J".
  informeerFiscaalPartnerFBiljet(dm);
}

// ---- events of the client table ---------------------------------------------

void Tbl_BelPlichtigeBeforeInsert(TDataModule1& dm) {
  if (ClientScreen* screen = dm.Screen()) screen->FocusZoeknaam();
}

void Tbl_BelPlichtigeAfterInsert(TDataModule1& dm) {
  db::Table& client = *dm.Tbl_BelPlichtige;
  // A new record has no ID yet; it gets its status codes, also when it is the
  // first client of an empty database (no last ID to tell it from).
  const db::Field& id = client.fieldByName(QStringLiteral("ID"));
  // A filled ID equal to the last one before the append belongs to a client that already existed,
  // so its status is kept.
  if (!id.isNull() && id.asInteger() == dm.LastIDBeforeAppend()) return;
  // Fields can only be written in edit or insert state, so a record that is merely being browsed
  // is put into edit first.
  if (client.state() != db::DataSetState::Edit && client.state() != db::DataSetState::Insert) client.edit();
  ClientScreen* screen = dm.Screen();
  const QString naam = screen ? screen->GetStatusNaam(0) : QString();
  client.fieldByName(QStringLiteral("Statuscode")).setAsInteger(0);
  client.fieldByName(QStringLiteral("P_Statuscode")).setAsInteger(0);
  client.fieldByName(QStringLiteral("Statusnaam")).setAsString(naam);
  client.fieldByName(QStringLiteral("P_Statusnaam")).setAsString(naam);
}

void Tbl_BelPlichtigeAfterScroll(TDataModule1& dm) {
  UpdatePartnerButton(dm);
  if (ClientScreen* screen = dm.Screen()) {
    // The four dates are handed over on every move, empty ones included, so that none of the
    // previous client's dates stays on screen.
    screen->SetGeboorteDatumBpl(veld(dm, "GEB_DATUM").asDate());
    screen->SetGeboorteDatumPar(veld(dm, "P_GEBOORTEDATUM").asDate());
    screen->SetAangifteDatumBpl(veld(dm, "DAT_AANGIFTE").asDate());
    screen->SetAangifteDatumPar(veld(dm, "P_DAT_AANGIFTE").asDate());
  }
  ShowIDDocStatus(dm);
}

// Unlike the event of FISCAAL_PARTNER this one does not look at ImportBezig, so the check and its
// correction run during an import too.
void Tbl_BelPlichtigeGEHUWDValidate(TDataModule1& dm) { CheckFiscaalPartner(dm); }

void Tbl_BelPlichtigeAANT_MND_GEZ_HHValidate(TDataModule1& dm, db::Field& field) {
  if (!ImportBezig) {
    // Values above 12 are refused before the checks run, because those compare with exactly 12 and
    // would let 13 pass.
    if (field.asFloat() > 12) {
      ui::dialogs().warning(QStringLiteral("Aantal maanden kan nooit groter dan 12 zijn"));
      throw Abort();
    }
    CheckFiscaalPartner(dm);
    CheckBiljetPartner(dm);
  }
  // These also run during an import, and they come last, so they decide over the "N"
  // CheckFiscaalPartner may have written: at 64 or older with 12 months the flag ends up empty.
  SetAlleenstAOWBpl(dm);
  SetAlleenstAOWPar(dm);
}

void Tbl_BelPlichtigeFISCAAL_PARTNERValidate(TDataModule1& dm) {
  if (!ImportBezig) CheckFiscaalPartner(dm);
}

void Tbl_BelPlichtigeSOFINUMMERValidate(TDataModule1& dm, db::Field& field) {
  if (!ImportBezig) CheckSofinummer(dm, field);
}

void Tbl_BelPlichtigeP_SOFINUMMERValidate(TDataModule1& dm, db::Field& field) {
  if (!ImportBezig) CheckPartnerSofinummer(dm, field);
}

void Tbl_BelPlichtigeP_OVERLIJDEN_PARTNERValidate(db::Field& field) {
  if (ImportBezig) return;
  const DateTime datum = field.asDate();
  // A partner's date outside the tax year is refused, while the same mistake in the taxpayer's
  // date only draws a warning in CheckOverlijdenBelpl.
  if (!datum.isEmpty() && !IsDateInYear(BelastingjaarNr, datum)) {
    ui::dialogs().warning(QStringLiteral("Datum valt in ander belastingjaar"));
    throw Abort();
  }
}

void Tbl_BelPlichtigeP_OVERLIJDEN_BELPLValidate(TDataModule1& dm) {
  if (!ImportBezig) CheckOverlijdenBelpl(dm);
}

void Tbl_BelPlichtigeSOORT_BILJETValidate(TDataModule1& dm) {
  if (ImportBezig) return;
  // The date of death is checked from here as well as from its own event, since a change of either
  // field can make the two disagree.
  CheckOverlijdenBelpl(dm);
  CheckBiljetPartner(dm);
}

void Tbl_BelPlichtigeALLEENST_AOWValidate(TDataModule1& dm, db::Field& field) {
  if (field.asString() != Ja) return;
  // Either condition is enough for the notice: 12 joint months, or a fiscal partner. With 11
  // months and no partner nothing is shown. The value "J" is accepted in each case.
  if (veld(dm, "AANT_MND_GEZ_HH").asFloat() != 12 && tekst(dm, "FISCAAL_PARTNER") != Ja) return;
  ui::dialogs().warning(QStringLiteral("Let op:") + LF +
                        QStringLiteral("De combinatie van (12 maanden gezamenlijke huishouding en/of Fiscaal partner Ja)") +
                        LF + QStringLiteral("en alleenstaande ouderenkorting Ja is alleen mogelijk") + LF +
                        QStringLiteral("bij bepaalde samenlevingsverbanden.") + LF +
                        QStringLiteral("Bijvoorbeeld ouder en volwassen kind wonen samen."));
}

}  // namespace zelvo

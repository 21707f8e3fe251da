/*
 * Keeps a child's 0/1 flags, the client's totals and the counts on screen in step, and carries AOW
 * dates into related premium fields. Before a child is posted its flags are written into the row;
 * after the post the row is flushed, and only then does the database sum the stored rows into the
 * client's totals. A counter shared by the scope objects and the after-post event can hold that
 * summing back during a bulk run. The screen is optional: without one the database work is the
 * same and the display steps are skipped.
 */
#include "mainprogram/engine/rules/childrules.h"

#include <exception>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/base/datefuncs.h"
#include "mainprogram/engine/datamodule/gegevens.h"
#include "platform/db/database.h"
#include "platform/db/schema.h"
#include "platform/db/session.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"
#include "platform/ui/guard.h"

namespace zelvo {

namespace {

const QString LF = QStringLiteral("\n");
const QString Ja = QStringLiteral("J");

// The sums, in the order they are computed.
constexpr const char* SomVelden[] = {"ONDER_12",      "ONDER_16", "ONDER_17", "ONDER_18",
                                     "ONDER_27",      "Onder_17_Box3", "Onder_6", "Onder_17_Box3_CoOudersch"};

QString tekst(const db::DataSet& ds, const char* name) { return ds.fieldByName(QLatin1String(name)).asString(); }

db::Field& klantVeld(TDataModule1& dm, const char* name) {
  return dm.Tbl_BelPlichtige->fieldByName(QLatin1String(name));
}

// The person's return type and date of death.
QString soortBiljet(TDataModule1& dm, int person) {
  return klantVeld(dm, person == 1 ? "SOORT_BILJET" : "P_SOORT_BILJET").asString();
}
// Both field names start with P_ here, so the suffix and not the prefix separates taxpayer from
// partner. As in the helper above, a person other than 1 is read as the partner.
DateTime overlijdensdatum(TDataModule1& dm, int person) {
  return klantVeld(dm, person == 1 ? "P_OVERLIJDEN_BELPL" : "P_OVERLIJDEN_PARTNER").asDate();
}

db::Field& periodeVeld(TDataModule1& dm, const QString& stem, int person) {
  return dm.Tbl_Hoofd_Diversen->fieldByName(stem + (person == 1 ? QStringLiteral("_BELPL") : QStringLiteral("_PAR")));
}

// ANW and AWBZ follow the AOW date (prefix "VAN" or "TM") where they are empty.
void volgAOW(TDataModule1& dm, int person, const QString& prefix, DateTime aow) {
  // An empty AOW date copies nothing, so clearing AOW leaves ANW and AWBZ dates filled in earlier
  // as they are.
  if (soortBiljet(dm, person) == QLatin1String("C") || aow.isEmpty()) return;
  db::Field& anw = periodeVeld(dm, prefix + QStringLiteral("_ANW"), person);
  // Only an empty field is filled. Entering 1 March as the AOW date sets ANW and AWBZ to 1 March;
  // changing AOW to 1 May afterwards leaves both on 1 March.
  if (anw.isNull()) anw.setAsDate(aow);
  db::Field& awbz = periodeVeld(dm, prefix + QStringLiteral("_AWBZ"), person);
  if (awbz.isNull()) {
    awbz.setAsDate(aow);
    dm.Tbl_Hoofd_Diversen->fieldByName(person == 1 ? QStringLiteral("NulDgAWBZ_Bpl") : QStringLiteral("NulDgAWBZ_Par"))
        .setAsBoolean(false);
  }
}

void waarschuwEinddatumOverlijden(TDataModule1& dm, int person, DateTime einde) {
  if (soortBiljet(dm, person) != QLatin1String("F")) return;
  const DateTime overleden = overlijdensdatum(dm, person);
  // The time of day is dropped on both sides, so the comparison is by calendar day. An end date
  // one day before or after the death gives no warning.
  if (einde.isEmpty() || overleden.isEmpty() || einde.dateOnly() != overleden.dateOnly()) return;
  ui::dialogs().warning(QStringLiteral("Lees eerst in de Help-file het onderwerp Premieplicht !") + LF +
                        QStringLiteral("Normaal gesproken vult u hier geen datum in, tenzij er") + LF +
                        QStringLiteral("sprake is van vrijstelling ivm buitenlands inkomen."));
}

}  // namespace

KindVlaggen BerekenKindVlaggen(DateTime geboren, bool akwEnMhh, bool geenBox3, bool coOuderschap) {
  // A birthday on 1 January is not reached yet on that day; an empty date is
  // day 0 of the calendar, so far in the past that no flag is set.
  const int d = LeeftijdVoorPeildatum(PeildatumDag, geboren);
  KindVlaggen v;
  if (akwEnMhh) {
    // The limits overlap on purpose of the sums: a child aged 16 sets onder17, onder18 and onder27
    // but not onder16, so each total counts everyone below its own limit.
    v.onder6 = d < 6;
    v.onder12 = d < 12;
    v.onder16 = d < 16;
    v.onder17 = d < 17;
    v.onder18 = d < 18;
    v.onder27 = d < 27;
  }
  // These two flags do not depend on akwEnMhh: a child of 10 without AKW still sets onder17Box3
  // unless geenBox3 is given. The co-parent flag is set only together with onder17Box3, so its sum
  // can never be the larger one.
  if (d < 18 && !geenBox3) {
    v.onder17Box3 = 1;
    v.onder17Box3CoOudersch = coOuderschap ? 1 : 0;
  }
  return v;
}

void UpdateChildTotals(TDataModule1& dm) {
  ClientScreen* screen = dm.Screen();
  if (screen) screen->SetChildProgress(0, 8);
  try {
    const QVariant id = dm.Tbl_BelPlichtige->fieldByName(QStringLiteral("ID")).value();
    // The sums in one statement, kept prepared by the database (a client's
    // children are posted one after another, and an import posts thousands).
    db::Database& database = db::Session::instance().database(AliasHuidigJaar);
    static QString sql;
    static QString sqlFor;
    const QString totArbeid = database.resolveTable(QStringLiteral("TotArbeid.db"));
    const QString kinderen = database.resolveTable(QStringLiteral("Kinderen.db"));
    // The text is kept between calls and rebuilt only when one of the two resolved table names
    // differs from those it was built for. Without the sqlFor test it would go on addressing the
    // earlier tables.
    if (sql.isEmpty() || sqlFor != totArbeid + QLatin1Char('/') + kinderen) {
      QStringList sommen;
      for (const char* naam : SomVelden) {
        const QString veld = db::quoteIdentifier(QLatin1String(naam));
        // For a client without children SUM runs over no rows and yields NULL, so the total
        // becomes NULL and not 0.
        sommen << QStringLiteral("%1 = (SELECT SUM (%1) FROM %2 WHERE ID = ?1)").arg(veld, db::quoteIdentifier(kinderen));
      }
      sql = QStringLiteral("UPDATE %1 SET %2 WHERE ID = ?1")
                .arg(db::quoteIdentifier(totArbeid), sommen.join(QLatin1String(", ")));
      sqlFor = totArbeid + QLatin1Char('/') + kinderen;
    }
    db::Statement& q = database.cached(sql);
    // The numbered parameter ?1 stands in each of the eight subqueries and in the final WHERE, so
    // this one bind serves them all.
    q.bindValue(0, id);
    q.exec();
    q.finish();
    if (database.inTransaction()) database.noteWrite();
    // The single UPDATE has no stages to report, so the eight progress steps follow it in one go.
    for (int stap = 1; stap <= 8; ++stap)
      if (screen) screen->SetChildProgress(stap, 8);
    // The UPDATE went past this table object, so it has to be refreshed before ShowChildAgeCounts
    // reads the sums from it.
    db::Table& totalen = *dm.Tbl_B_TotArbeid;
    if (!totalen.active()) totalen.open();
    totalen.refresh();
  } catch (const Abort&) {
    throw;
  } catch (const std::exception&) {
    ui::dialogs().error(QStringLiteral("Fout: Berekenen kinderen") + LF + ui::exceptionText(std::current_exception()));
    throw Abort();
  }
  ShowChildAgeCounts(dm);
  if (screen) screen->SetChildProgress(0, 8);
}

void ShowChildAgeCounts(TDataModule1& dm) {
  ClientScreen* screen = dm.Screen();
  if (!screen) return;
  struct Label {
    const char* label;
    const char* text;
    const char* field;
  };
  static constexpr Label labels[] = {
      {"Lbl_kind6", "6 jaar op 01/01:  ", "Onder_6"},    {"Lbl_kind12", "12 jaar op 01/01:  ", "ONDER_12"},
      {"Lbl_Kind16", "16 jaar op 01/01:  ", "ONDER_16"}, {"Lbl_Kind17", "17 jaar op 01/01:  ", "ONDER_17"},
      {"Lbl_Kind18", "18 jaar op 01/01:  ", "ONDER_18"}, {"Lbl_Kind27", "27 jaar op 01/01:  ", "ONDER_27"},
  };
  try {
    // Nothing is computed here: the counts are those the totals table holds at this moment, so a
    // caller that changed them must refresh the table first.
    const db::Table& totalen = *dm.Tbl_B_TotArbeid;
    for (const Label& l : labels) {
      const qint64 count = totalen.fieldByName(QLatin1String(l.field)).asLargeInt();
      screen->ShowChildAgeCount(QLatin1String(l.label),
                                QLatin1String(l.text) + QString::number(count) + QLatin1Char(' '));
    }
  } catch (const std::exception&) {
    ui::dialogs().error(QStringLiteral("Fout: Berekenen aantal kinderen") + LF +
                        ui::exceptionText(std::current_exception()));
    throw Abort();
  }
}

void Tbl_KinderenNewRecord(TDataModule1& dm) {
  const db::Field& id = dm.Tbl_BelPlichtige->fieldByName(QStringLiteral("ID"));
  if (!id.isNull()) dm.FillTotalsRecord(*dm.Tbl_B_TotArbeid, id.asInteger());
  if (ClientScreen* screen = dm.Screen()) screen->FirstChildColumn();
}

void Tbl_KinderenBeforePost(TDataModule1& dm, db::DataSet& kinderen) {
  // Each answer counts as yes only when it is exactly "J"; an empty field is a no. The flags go
  // into the row that is about to be posted, so they are stored with it.
  const KindVlaggen v = BerekenKindVlaggen(
      kinderen.fieldByName(QStringLiteral("GEBOORTEDATUM")).asDate(),
      tekst(kinderen, "AKW") == Ja && tekst(kinderen, "MHH") == Ja, tekst(kinderen, "GeenBox3") == Ja,
      tekst(kinderen, "CoOuderschap") == Ja);
  const std::pair<const char*, int> flags[] = {
      {"Onder_6", v.onder6},   {"ONDER_12", v.onder12}, {"ONDER_16", v.onder16},
      {"ONDER_27", v.onder27}, {"ONDER_17", v.onder17}, {"ONDER_18", v.onder18},
      {"Onder_17_Box3", v.onder17Box3}, {"Onder_17_Box3_CoOudersch", v.onder17Box3CoOudersch},
  };
  for (const auto& [name, value] : flags) kinderen.fieldByName(QLatin1String(name)).setAsFloat(value);
  if (dm.Tbl_B_TotArbeid->active()) dm.Tbl_B_TotArbeid->refresh();
}

namespace {
// A counter and not a bool, so that scopes can nest: with two alive, ending the inner one leaves 1
// and the totals stay held back.
int kindTotalenLater = 0;  // KindTotalenNaAfloop scopes alive
}  // namespace

KindTotalenNaAfloop::KindTotalenNaAfloop() { ++kindTotalenLater; }
// Ending the scope does not compute the totals; the run that opened it has to call
// UpdateChildTotals itself.
KindTotalenNaAfloop::~KindTotalenNaAfloop() { --kindTotalenLater; }

void Tbl_KinderenAfterPost(TDataModule1& dm, db::DataSet& kinderen) {
  kinderen.flushBuffers();
  kinderen.refresh();
  if (kindTotalenLater == 0) UpdateChildTotals(dm);
}

// Deleting a child totals at once, even while a KindTotalenNaAfloop scope is alive.
void Tbl_KinderenAfterDelete(TDataModule1& dm) { UpdateChildTotals(dm); }

void Tbl_Hoofd_DiversenVAN_AOWValidate(TDataModule1& dm, int person, db::Field& field) {
  volgAOW(dm, person, QStringLiteral("VAN"), field.asDate());
}

void Tbl_Hoofd_DiversenTM_AOWValidate(TDataModule1& dm, int person, db::Field& field) {
  volgAOW(dm, person, QStringLiteral("TM"), field.asDate());
  waarschuwEinddatumOverlijden(dm, person, field.asDate());
}

void Tbl_Hoofd_DiversenTM_AWBZValidate(TDataModule1& dm, int person, db::Field& field) {
  waarschuwEinddatumOverlijden(dm, person, field.asDate());
}

}  // namespace zelvo

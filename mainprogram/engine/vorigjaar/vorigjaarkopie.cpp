/*
 * Rows are copied from last year's tables into this year's by walking the source's fields and
 * letting the first matching rule decide what the new row receives. Two routes share the row
 * copier kopieerRij: ImporteerTabelVorigJaar opens a source and a target for one client, while
 * TabelVorigJaarPerKlant keeps both for a run of clients. The client table in the data module is
 * shared state: marks are posted on its current row, and in the second route the target follows
 * it, so it must stand on the new client first. HerberekenKlantNaImport belongs after the copying,
 * because it works on the rows then present.
 */
#include "mainprogram/engine/vorigjaar/vorigjaarkopie.h"

#include <functional>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/engine/datamodule/moduleroutines.h"
#include "mainprogram/engine/rules/childrules.h"
#include "platform/db/datasource.h"
#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "platform/ui/exceptions.h"

namespace zelvo {

namespace {

bool isEditing(const db::DataSet& ds) {
  return ds.state() == db::DataSetState::Edit || ds.state() == db::DataSetState::Insert;
}

// Table and field names are compared without regard to case, so "Winst" and "WINST" follow the
// same rules.
bool is(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// "BEGIN_ONROERENDEGOEDEREN" <-> "EIND_ONROERENDEGOEDEREN"
const char* const BezittingenDelen[] = {"ONROERENDEGOEDEREN", "ROERENDEGOEDEREN", "SCHULDEN"};

// The callback runs only when the new row has the field, so a rule may name a field that this
// year's table lacks.
bool setIfPresent(db::DataSet& nieuw, const QString& veld, const std::function<void(db::Field&)>& zet) {
  db::Field* f = nieuw.findField(veld);
  if (!f) return false;
  zet(*f);
  return true;
}

// Tables whose rows belong to the taxpayer or the partner (field Aangever).
bool perAangever(const QString& tabel) {
  // A table missing from this list gets its mark without a person suffix, so a new table with an
  // Aangever field that needs separate marks must be added here.
  for (const char* t : {"Nedloon", "Buitloon", "Reiskosten", "Bezittingen", "Winst", "PU", "Uiv"})
    if (is(tabel, t)) return true;
  return false;
}

}  // namespace

void KopieerVeldwaarde(const db::Field& bron, db::Field& doel) {
  if (bron.isNull()) {
    // A new row's fields are empty already; clearing them would only wake
    // every component that follows the record.
    if (!doel.isNull()) doel.clear();
    return;
  }
  // The source's type picks the accessor, and the target's setter converts if its own type
  // differs. Integer kinds are read as 64-bit, so nothing is cut off on the reading side; types
  // without a case of their own travel as text.
  switch (bron.type()) {
    case db::FieldType::Currency: doel.setAsCurrency(bron.asCurrency()); break;
    case db::FieldType::Date: doel.setAsDate(bron.asDate()); break;
    case db::FieldType::Boolean: doel.setAsBoolean(bron.asBoolean()); break;
    case db::FieldType::Float: doel.setAsFloat(bron.asFloat()); break;
    case db::FieldType::Integer:
    case db::FieldType::SmallInt:
    case db::FieldType::AutoInc: doel.setAsInteger(bron.asLargeInt()); break;
    case db::FieldType::Blob: doel.setAsBytes(bron.asBytes()); break;
    default: doel.setAsString(bron.asString()); break;
  }
}

// The category is compared as exact text. A Winst row with an empty CAT, or a table without that
// field, gives an empty string and is therefore skipped too.
bool RijOverslaan(const QString& tabel, const db::DataSet& bron) {
  if (!is(tabel, "Winst")) return false;
  const db::Field* cat = bron.findField(QStringLiteral("CAT"));
  const QString c = cat ? cat->asString() : QString();
  return c != QLatin1String("1") && c != QLatin1String("2") && c != QLatin1String("3");
}

// Fills the row but neither appends nor posts; the caller must have the new row open for editing.
// For a skipped row it returns without touching anything.
void KopieerVeldenVorigJaar(const QString& tabel, const db::DataSet& bron, db::DataSet& nieuw, int nieuwId) {
  if (RijOverslaan(tabel, bron)) return;
  const bool reiskosten = is(tabel, "Reiskosten");
  const bool reiskostenVervallen =
      reiskosten && bron.findField(QStringLiteral("CAT")) && bron.fieldByName(QStringLiteral("CAT")).asString() == QLatin1String("2");
  const bool bezittingen = is(tabel, "Bezittingen");
  const bool box3 = tabel.startsWith(QLatin1String("B3"), Qt::CaseInsensitive);
  const bool periodes = tabel.startsWith(QLatin1String("Woning"), Qt::CaseInsensitive) || reiskosten;

  for (const db::Field* f : bron.fields()) {
    const QString& F = f->name();
    if (reiskosten && is(F, "PLAATS")) {
      setIfPresent(nieuw, F, [&](db::Field& d) {
        if (reiskostenVervallen)
          d.setAsString(QStringLiteral("vervallen"));
        else
          KopieerVeldwaarde(*f, d);
      });
      continue;
    }
    if (reiskosten && is(F, "VERGOEDING")) {
      setIfPresent(nieuw, F, [&](db::Field& d) {
        if (reiskostenVervallen)
          d.setAsCurrency(Currency(0));
        else
          KopieerVeldwaarde(*f, d);
      });
      continue;
    }
    // Balances cross over: an EIND_SCHULDEN of 5000 becomes the new BEGIN_SCHULDEN of 5000, and
    // meeting BEGIN_SCHULDEN sets the new EIND_SCHULDEN to 0. Whole names are compared, so
    // ROERENDEGOEDEREN never matches a field of ONROERENDEGOEDEREN.
    if (bezittingen) {
      bool handled = false;
      for (const char* deel : BezittingenDelen) {
        const QString begin = QStringLiteral("BEGIN_") + QLatin1String(deel);
        const QString eind = QStringLiteral("EIND_") + QLatin1String(deel);
        if (is(F, begin.toLatin1().constData())) {
          // Last year's opening balance is not taken; this year's end starts at 0.
          setIfPresent(nieuw, eind, [](db::Field& d) { d.setAsCurrency(Currency(0)); });
          handled = true;
        } else if (is(F, eind.toLatin1().constData())) {
          setIfPresent(nieuw, begin, [&](db::Field& d) { KopieerVeldwaarde(*f, d); });
          handled = true;
        }
        if (handled) break;
      }
      // Without this the general copy at the end of the loop would put last year's value back
      // under its old name.
      if (handled) continue;
    }
    // Same crossover for the B3 tables, with plain START and EIND: a row of START 100 and EIND 250
    // arrives as START 250 and EIND 0.
    if (box3 && is(F, "START")) {
      setIfPresent(nieuw, QStringLiteral("EIND"), [](db::Field& d) { d.setAsCurrency(Currency(0)); });
      continue;
    }
    if (box3 && is(F, "EIND")) {
      setIfPresent(nieuw, QStringLiteral("START"), [&](db::Field& d) { KopieerVeldwaarde(*f, d); });
      continue;
    }
    if (periodes && (is(F, "VAN") || is(F, "TOT"))) {
      setIfPresent(nieuw, F, [&](db::Field& d) {
        // An empty date stays empty; 29 February becomes 28 February.
        if (f->isNull() || f->asDate().isEmpty())
          d.clear();
        else
          d.setAsDate(DateTime::fromDate(f->asDate().date().addMonths(12)));
      });
      continue;
    }
    // Copying last year's number would bring an old row number into this year's table, so the
    // field is left as the new row has it.
    if (is(F, "NR")) continue;
    if (is(F, "ID")) {
      setIfPresent(nieuw, F, [&](db::Field& d) { d.setAsInteger(nieuwId); });
      continue;
    }
    setIfPresent(nieuw, F, [&](db::Field& d) { KopieerVeldwaarde(*f, d); });
  }
}

// The search is skipped when the table already stands on the client, which spares a locate for
// repeated calls. The exception stops a caller from working on another client's record.
void GaNaarKlant(TDataModule1& dm, int klantId) {
  db::Table& klant = *dm.Tbl_BelPlichtige;
  if (!klant.active()) klant.open();
  if (!klant.isEmpty() && klant.fieldByName(QStringLiteral("ID")).asInteger() == klantId) return;
  if (!klant.locate(QStringLiteral("ID"), klantId)) throw Fout(QStringLiteral("Assertion failure"));
}

namespace {

// The source's current row into the open target, for the new client (false:
// a row that is not taken over); see ImporteerTabelVorigJaar.
bool kopieerRij(TDataModule1& dm, const QString& tabel, const db::DataSet& bron, db::Table& doel, int nieuwId,
                const QString& markering) {
  // Tested before append, although the field copier tests it as well: otherwise a skipped row
  // would still be posted, with nothing filled in.
  if (RijOverslaan(tabel, bron)) return false;
  doel.append();
  KopieerVeldenVorigJaar(tabel, bron, doel, nieuwId);
  doel.post();
  if (markering.isEmpty()) return true;
  // The mark follows the row's post, so a row that fails to post sets none. In a per-person table
  // Aangever "1" adds "Bpl" and any other value "Par". The client table must already stand on the
  // new client, as this function does not move it.
  QString m = markering;
  if (perAangever(tabel)) {
    if (const db::Field* a = doel.findField(QStringLiteral("Aangever")))
      m += a->asString() == QLatin1String("1") ? QStringLiteral("Bpl") : QStringLiteral("Par");
  }
  db::Table& klant = *dm.Tbl_BelPlichtige;
  // An edit already in progress is joined rather than restarted; the post below then saves those
  // pending changes along with the mark.
  if (!isEditing(klant)) klant.edit();
  klant.fieldByName(m).setAsString(QStringLiteral("*"));
  klant.post();
  return true;
}

// A failed copy leaves neither the target nor the client table editing.
void stopBewerken(TDataModule1& dm, db::Table& doel) {
  if (isEditing(doel)) doel.cancel();
  if (isEditing(*dm.Tbl_BelPlichtige)) dm.Tbl_BelPlichtige->cancel();
}

}  // namespace

int ImporteerTabelVorigJaar(TDataModule1& dm, const QString& tabel, int nieuwId, int oudId, const QString& markering) {
  std::unique_ptr<db::Query> bron = OpenPreviousYearQuery(
      QStringLiteral("SELECT * FROM \"%1.DB\" WHERE ID = :ID").arg(tabel), {oudId});
  db::Table doel(QStringLiteral("Tbl_XXX"));
  doel.setDatabaseName(AliasHuidigJaar);
  doel.setTableName(tabel + QStringLiteral(".db"));
  // Only rows are added: the component need not read the table's other clients.
  doel.setFilter(QStringLiteral("ID = %1").arg(nieuwId));
  doel.open();
  int gekopieerd = 0;
  try {
    for (bron->first(); !bron->eof(); bron->next())
      if (kopieerRij(dm, tabel, *bron, doel, nieuwId, markering)) ++gekopieerd;
  } catch (...) {
    // The half-filled row is cancelled before the table is closed, and the error goes on to the
    // caller. Rows posted earlier in the loop are not undone here.
    stopBewerken(dm, doel);
    doel.close();
    throw;
  }
  doel.close();
  return gekopieerd;
}

// Only sets up the link; the target opens at the first Kopieer. m_klant is declared before m_doel,
// so the target is destroyed first, while its master source still exists.
TabelVorigJaarPerKlant::TabelVorigJaarPerKlant(TDataModule1& dm, const QString& tabel)
    : m_dm(dm), m_tabel(tabel), m_klant(QStringLiteral("DtSrc_Kopie"), dm.Tbl_BelPlichtige), m_doel(QStringLiteral("Tbl_XXX")) {
  m_doel.setDatabaseName(AliasHuidigJaar);
  m_doel.setTableName(tabel + QStringLiteral(".db"));
  m_doel.setMasterSource(&m_klant);
  m_doel.setMasterFields(QStringLiteral("ID"));
}

// A destructor that lets an exception out ends the program, hence the catch around cancel and
// close.
TabelVorigJaarPerKlant::~TabelVorigJaarPerKlant() {
  try {
    if (isEditing(m_doel)) m_doel.cancel();
    m_doel.close();
  } catch (...) {
    // Closing reads nothing that matters any more.
  }
}

int TabelVorigJaarPerKlant::Kopieer(int nieuwId, int oudId) {
  if (!m_bron) {
    // Every row of last year's table, in the order a client's own rows come
    // in (its row order), by the old client.
    m_bron = OpenPreviousYearQuery(QStringLiteral("SELECT * FROM \"%1.DB\" ORDER BY rowid").arg(m_tabel));
    const db::Field& id = m_bron->fieldByName(QStringLiteral("ID"));
    // recNo counts from 1 and the stored positions from 0, so the first row is kept as 0. Rows
    // without an ID are left out.
    for (m_bron->first(); !m_bron->eof(); m_bron->next())
      if (!id.isNull()) m_rijen[id.asLargeInt()] << m_bron->recNo() - 1;
  }
  // Must come before the target is opened or appended to, since the target follows the client
  // table through ID.
  GaNaarKlant(m_dm, nieuwId);
  if (!m_doel.active()) m_doel.open();
  int gekopieerd = 0;
  try {
    // An old client without rows yields an empty list, and the result is 0.
    for (const int rij : m_rijen.value(oudId)) {
      // moveBy is relative: from recNo 5 (position 4) to position 7 it moves 3 rows on.
      m_bron->moveBy(rij - (m_bron->recNo() - 1));
      if (kopieerRij(m_dm, m_tabel, *m_bron, m_doel, nieuwId, QString())) ++gekopieerd;
    }
  } catch (...) {
    // Unlike the single-client route, the target stays open here, so the object can still be used
    // for a next client.
    stopBewerken(m_dm, m_doel);
    throw;
  }
  return gekopieerd;
}

// Reads the client's stored rows, so it must run after they are copied. The client table is
// positioned first because the children table and the totals work from the current client.
void HerberekenKlantNaImport(TDataModule1& dm, int klantId) {
  GaNaarKlant(dm, klantId);
  dm.FillTotalsRecord(*dm.Tbl_B_TotArbeid, klantId);
  db::Table& kinderen = *dm.Tbl_Kinderen;
  if (!kinderen.active()) kinderen.open();
  kinderen.refresh();  // rows copied through another component
  {
    // The braces end this object's life right after the loop, before UpdateChildTotals is called
    // below.
    KindTotalenNaAfloop eenmaal;  // the totals once, after the last child
    for (kinderen.first(); !kinderen.eof(); kinderen.next()) {
      // An edit and post without a change is enough to make the rules attached to posting run for
      // this child.
      kinderen.edit();
      kinderen.post();
    }
  }
  if (kinderen.isEmpty()) return;
  // As after a child's post: a failure is reported, the children stay saved.
  try {
    UpdateChildTotals(dm);
  } catch (...) {
    db::DataSet::reportAfterCommit(kinderen, std::current_exception());
  }
}

}  // namespace zelvo

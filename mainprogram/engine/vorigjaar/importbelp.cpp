/*
 * Brings the adviser data, the mailbox settings and the clients of last year's database into this
 * year's. The first two steps fill only what is still empty. The client step runs in one
 * transaction under a write lock, skips clients already linked through ID_VORIG_JAAR, and for each
 * new one copies the record, then the children, then recomputes. Small scope objects hold the
 * temporary state (open tables, suspended detail tables, the import flag, the paused calculation)
 * and put it back on success and on failure alike. The steps can therefore be run again: a later
 * run adds only what is missing.
 */
#include "mainprogram/engine/vorigjaar/importbelp.h"

#include <QSet>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/datamodule/calcdriver.h"
#include "mainprogram/engine/datamodule/gegevens.h"
#include "mainprogram/engine/datamodule/moduleroutines.h"
#include "mainprogram/engine/vorigjaar/vorigjaarkopie.h"
#include "platform/db/database.h"
#include "platform/db/datasource.h"
#include "platform/db/dberror.h"
#include "platform/db/field.h"
#include "platform/db/session.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"
#include "platform/ui/guard.h"

namespace zelvo {

namespace {

const QString CRLF = QStringLiteral("\r\n");

// A query of last year's or this year's data; its failure gets the message
// of the step that needed it.
std::unique_ptr<db::Query> haal(bool vorigJaar, const QString& sql, const QString& melding) {
  // The original error text is kept below the step's own message, so the user sees both what was
  // being read and why it failed.
  try {
    return vorigJaar ? OpenPreviousYearQuery(sql) : OpenCurrentYearQuery(sql);
  } catch (const std::exception&) {
    throw Fout(melding + CRLF + ui::exceptionText(std::current_exception()));
  }
}

const QString FoutConsulent =
    QStringLiteral("Er is een fout opgetreden bij het ophalen van de consulentgegevens uit de vorige versie: ");

bool isEditing(const db::DataSet& ds) {
  return ds.state() == db::DataSetState::Edit || ds.state() == db::DataSetState::Insert;
}

// Opens a table for the duration of a step and puts it back as it was.
class OpenZolang {
public:
  explicit OpenZolang(db::Table& t) : m_t(t), m_was(t.active()) {
    if (!m_was) m_t.open();
  }
  ~OpenZolang() {
    // An exception between append or edit and post leaves a half-filled record; it is cancelled
    // first so that closing the table, or leaving it open for others, does not carry it along.
    if (isEditing(m_t)) m_t.cancel();
    if (!m_was) m_t.close();
  }

private:
  db::Table& m_t;
  bool m_was;
};

// The detail tables of the client that the run does not use stop following
// it while the clients come in: each would read its rows for every new
// client. What they hold is marked stale, so whatever reads one next reads
// the rows of the client shown then; the run's end shows the first client.
class VolgenOpgeschort {
public:
  explicit VolgenOpgeschort(TDataModule1& dm) {
    for (db::Table* t : dm.Tables()) {
      // Tables that someone else already suspended are skipped, so the destructor does not end a
      // suspension it did not start.
      if (t == dm.Tbl_Kinderen || t == dm.Tbl_B_TotArbeid || t->followingSuspended()) continue;
      const db::DataSource* master = t->masterSource();
      if (!master || master->dataSet() != dm.Tbl_BelPlichtige) continue;
      t->setFollowingSuspended(true);
      m_tabellen << t;
    }
  }
  ~VolgenOpgeschort() {
    for (db::Table* t : m_tabellen) t->setFollowingSuspended(false);
  }
  VolgenOpgeschort(const VolgenOpgeschort&) = delete;
  VolgenOpgeschort& operator=(const VolgenOpgeschort&) = delete;

private:
  QList<db::Table*> m_tabellen;
};

// Clears the import flag on every path.
struct ImportBezigZolang {
  ImportBezigZolang() { ImportBezig = true; }
  ~ImportBezigZolang() { ImportBezig = false; }
};

}  // namespace

// ID_VORIG_JAAR is on the list because last year's value points one year further back and would
// overwrite the new link. AANGI_GEIMPORTEERD is on it because a copied "J" would make the return
// import refuse the client.
bool ImportBelastingplichtigen::IsUitgeslotenVeld(const QString& veld) {
  static const QSet<QString> velden = [] {
    QSet<QString> s;
    for (const char* v :
         {"ID_VORIG_JAAR", "AANGI_GEIMPORTEERD", "P_BELPL_ID", "NR_BEL_PL", "NR_PARTNER", "P_HUWELIJKSDATUM",
          "P_SCHEIDINGSDATUM", "DAT_AANGIFTE", "P_DAT_AANGIFTE", "Statuscode", "Statusnaam", "P_Statuscode",
          "P_Statusnaam", "Datum_Naar_BD", "Datum_Van_BD", "P_Datum_Naar_BD", "P_Datum_Van_BD", "SortDatumNaarBD",
          "SortDatumVanBD", "SortPDatumNaarBD", "SortPDatumVanBD", "SAMENWONEN_BEGIN", "SAMENWONEN_EIND",
          "VAStatuscode", "VAStatusnaam", "P_VAStatuscode", "P_VAStatusnaam", "VADatumNaarBD", "VADatumVanBD",
          "P_VADatumNaarBD", "P_VADatumVanBD", "VASortDatumNaarBD", "VASortDatumVanBD", "VASortPDatumNaarBD",
          "VASortPDatumVanBD"})
      s.insert(QString::fromLatin1(v).toUpper());
    return s;
  }();
  // Called for every field of every client: a name in capitals already (most
  // are) is looked up as it is.
  return velden.contains(veld.isUpper() ? veld : veld.toUpper());
}

QString ImportBelastingplichtigen::TekstDatabaseBezet() {
  return QStringLiteral(
      "De database wordt op dit moment door een andere gebruiker gebruikt.\r\n"
      "Sluit Zelvo op alle andere computers af en probeer het daarna opnieuw.\r\n"
      "Er zijn geen klanten geïmporteerd.");
}

// The adviser and mailbox records are posted outside the client transaction, so they stay when the
// client step fails. An exception in one step keeps the later ones from starting.
void ImportBelastingplichtigen::Importeer() {
  ImporteerConsulent();
  status(QStringLiteral("Importeren consulentgegevens gereed."));
  ImporteerMailbox();
  status(QStringLiteral("Importeren mailboxgegevens gereed."));
  if (ImporteerKlanten() >= 0) status(QStringLiteral("Importeren klantgegevens gereed."));
}

void ImportBelastingplichtigen::ImporteerConsulent() {
  // Both sources are read before a table of this year is touched, so a read failure leaves this
  // year's data unchanged.
  std::unique_ptr<db::Query> consulent = haal(true, QStringLiteral("SELECT * FROM \"CONSULENT.DB\""), FoutConsulent);
  std::unique_ptr<db::Query> consulenten;
  try {
    if (PreviousYearDatabase().hasTable(QStringLiteral("consulenten.db")))
      consulenten = haal(true, QStringLiteral("SELECT * FROM \"CONSULENTEN.DB\""), FoutConsulent);
  } catch (const db::DbError& e) {
    throw Fout(FoutConsulent + CRLF + e.message());
  }

  {
    db::Table& t = *m_dm.Tbl_Consulent;
    OpenZolang open(t);
    // Only an empty table is filled; adviser data entered this year is never overwritten.
    if (t.isEmpty()) {
      if (consulent->isEmpty()) {
        log(QStringLiteral("Geen consulentgegevens aangetroffen!"));
      } else {
        t.append();
        for (db::Field* f : t.fields()) {
          if (f->isCalculated() || f->readOnly() || f->name().compare(QLatin1String("ADVIES"), Qt::CaseInsensitive) == 0)
            continue;
          // Matching goes by name, so a field that last year's table lacks is simply left as the
          // new record has it.
          if (const db::Field* b = consulent->findField(f->name())) KopieerVeldwaarde(*b, *f);
        }
        t.post();
        log(QStringLiteral("Consulentgegevens overgenomen."));
      }
    }
  }

  db::Table& t = *m_dm.TableConsulenten;
  OpenZolang open(t);
  if (!t.isEmpty()) return;
  // A null query means that last year had no CONSULENTEN table. One record is then built from
  // three fields of the single adviser record.
  if (!consulenten) {
    if (consulent->isEmpty()) {
      log(QStringLiteral("Geen consulentgegevens aangetroffen!"));
      return;
    }
    t.append();
    for (auto [doel, bron] : {std::pair{"Beconnummer", "BECONNR"}, std::pair{"Naam", "GMD_CNT_NAAM"},
                              std::pair{"Telefoon", "GMD_CNT_TELEFOON"}}) {
      const db::Field* b = consulent->findField(QLatin1String(bron));
      db::Field* d = t.findField(QLatin1String(doel));
      if (b && d) KopieerVeldwaarde(*b, *d);
    }
    t.post();
    log(QStringLiteral("Consulentengegevens overgenomen."));
    return;
  }
  if (consulenten->isEmpty()) return;
  for (consulenten->first(); !consulenten->eof(); consulenten->next()) {
    t.append();
    const QList<db::Field*> velden = t.fields();
    // Starting at 1 keeps last year's key values out of the new records.
    for (int i = 1; i < velden.size(); ++i) {  // the first field is the key
      if (velden[i]->isCalculated() || velden[i]->readOnly()) continue;
      if (const db::Field* b = consulenten->findField(velden[i]->name())) KopieerVeldwaarde(*b, *velden[i]);
    }
    t.post();
  }
  log(QStringLiteral("Consulentengegevens overgenomen."));
}

void ImportBelastingplichtigen::ImporteerMailbox() {
  std::unique_ptr<db::Query> bron = haal(
      true, QStringLiteral("SELECT * FROM \"MAILBOX.DB\""),
      QStringLiteral("Er is een fout opgetreden bij het ophalen van de mailboxgegevens uit de vorige versie: "));
  if (bron->isEmpty()) {
    log(QStringLiteral("Geen mailboxgegevens aangetroffen!"));
    return;
  }
  db::Table& t = *m_dm.TableMailBoxIB;
  OpenZolang open(t);
  for (const char* naam : {"Mailboxnaam", "Mailboxpassword", "ProcesIDKlant", "UseAltSMTPPort"}) {
    db::Field* doel = t.findField(QLatin1String(naam));
    // The empty table is tested first, because without a record there is no value to look at. In
    // an existing record a field that already has a value is kept.
    if (!doel || (!t.isEmpty() && !doel->isNull())) continue;
    // Only the first name processed can meet an empty table; its post creates the record that the
    // later names edit.
    if (t.isEmpty())
      t.append();
    else
      t.edit();
    if (const db::Field* b = bron->findField(QLatin1String(naam))) KopieerVeldwaarde(*b, *doel);
    t.post();
  }
  log(QStringLiteral("Mailboxgegevens overgenomen."));
}

// Adds one client from the current row of the source and returns its new ID. The caller must have
// opened the client table and is responsible for the transaction.
int ImportBelastingplichtigen::ImporteerBelastingplichtige(const db::DataSet& bron) {
  db::Table& klant = *m_dm.Tbl_BelPlichtige;
  klant.append();
  const db::Field* partner = bron.findField(QStringLiteral("FISCAAL_PARTNER"));
  // The exclusions are worked out once per field layout and stored by position, so entry i must
  // belong to source field i; a new fieldsVersion rebuilds the list.
  if (bron.fieldsVersion() != m_bronVelden) {  // every client of a run has the same fields
    m_uitgesloten.clear();
    for (int i = 0; i < bron.fieldCount(); ++i) m_uitgesloten << IsUitgeslotenVeld(bron.field(i).name());
    m_bronVelden = bron.fieldsVersion();
  }
  for (int i = 0; i < bron.fieldCount(); ++i) {
    const db::Field* f = &bron.field(i);
    const QString& naam = f->name();
    if (naam.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0) {
      // The old ID becomes the link to last year and is not written to ID: a client with ID 57
      // there gets 57 in ID_VORIG_JAAR. ImporteerKlanten recognises it by that link in a later
      // run.
      klant.fieldByName(QStringLiteral("ID_VORIG_JAAR")).setAsInteger(f->asInteger());
    } else if (naam.compare(QLatin1String("AANT_MND_GEZ_HH"), Qt::CaseInsensitive) == 0) {
      // Only a full year or none is carried over. With 7 months, a client whose FISCAAL_PARTNER is
      // "J" gets 12 and another gets 0, while 0 and 12 are copied as they are.
      const int maanden = f->asInteger();
      db::Field& d = klant.fieldByName(naam);
      if (maanden == 0 || maanden == 12)
        KopieerVeldwaarde(*f, d);
      else
        d.setAsInteger(partner && partner->asString() == QLatin1String("J") ? 12 : 0);
    } else if (!m_uitgesloten[i]) {
      KopieerVeldwaarde(*f, klant.fieldByName(naam));  // the field must exist this year
    }
  }
  klant.post();
  log(QStringLiteral("Geïmporteerd: ") + klant.fieldByName(QStringLiteral("ZOEKNAAM")).asString());
  // Read only after the post, when the new record is stored; the children are attached to this ID.
  return klant.fieldByName(QStringLiteral("ID")).asInteger();
}

int ImportBelastingplichtigen::ImporteerKlanten() {
  db::Database& database = db::Session::instance().database(AliasHuidigJaar);
  db::Transaction tx(database, QStringLiteral("Klanten uit vorige versie importeren"));
  // The write lock for the whole run, taken before anything is read, so the
  // links read below stay true until the end.
  try {
    // The condition is false for every row, so nothing is deleted; the statement serves only to
    // claim the lock.
    database.execute(QStringLiteral("DELETE FROM Belplichtige WHERE 0"));
  } catch (const db::DbError& e) {
    // Only a busy database is handled as a normal outcome with a message. Other errors go on to
    // the caller.
    if (e.kind() != db::DbError::Kind::Busy) throw;
    tx.rollback();
    ui::dialogs().warning(TekstDatabaseBezet());
    log(TekstDatabaseBezet());
    // Negative, to differ from 0, which means a completed run without new clients; Importeer
    // reports the step as ready only from 0 upwards.
    return -1;
  }

  status(QStringLiteral("Voorbereiding - deel 1"));
  std::unique_ptr<db::Query> huidig = haal(
      false, QStringLiteral("SELECT ID_VORIG_JAAR FROM \"BELPLICHTIGE.DB\""),
      QStringLiteral("Er is een fout opgetreden bij het ophalen van de lijst reeds-geimporteerde-belastingplichtingen: "));
  status(QStringLiteral("Voorbereiding - deel 2"));
  std::unique_ptr<db::Query> vorig = haal(
      true, QStringLiteral("SELECT * FROM \"BELPLICHTIGE.DB\""),
      QStringLiteral("Er is een fout opgetreden bij het ophalen van de lijst belastingplichtingen van de vorige versie: "));
  status(QStringLiteral("Voorbereiding gereed."));

  // The last-year IDs that already have a client here. With 10, 11 and 12 in last year's table and
  // 11 linked, 10 and 12 are imported and the count is 2.
  QSet<int> gekoppeld;
  for (huidig->first(); !huidig->eof(); huidig->next()) {
    const db::Field& f = huidig->field(0);
    // A client without a link does not come from last year and must not block an ID.
    if (!f.isNull()) gekoppeld.insert(f.asInteger());
  }
  huidig.reset();

  int aantal = 0;
  try {
    // These scope objects are undone in reverse order before the catch block runs, so the
    // following tables and the import flag are restored by the time the failure is logged.
    ImportBezigZolang bezig;
    // Nobody looks at the clients while they come in: the calculation waits
    // until the run is over and then computes the client shown.
    HoofdBerekeningDriver::Suspension rekenNiet(m_dm.Berekening());
    db::Table& klant = *m_dm.Tbl_BelPlichtige;
    if (!klant.active()) klant.open();
    TabelVorigJaarPerKlant kinderen(m_dm, QStringLiteral("Kinderen"));
    VolgenOpgeschort volgenNiet(m_dm);
    for (vorig->first(); !vorig->eof(); vorig->next()) {
      const int oudId = vorig->fieldByName(QStringLiteral("ID")).asInteger();
      if (gekoppeld.contains(oudId)) continue;
      const int nieuwId = ImporteerBelastingplichtige(*vorig);
      // The order matters: the children need the new client's ID, and the recomputation comes last
      // so that it follows both copies.
      kinderen.Kopieer(nieuwId, oudId);
      HerberekenKlantNaImport(m_dm, nieuwId);
      // Also covers an ID that would occur twice in the source: the second row is skipped.
      gekoppeld.insert(oudId);
      ++aantal;
    }
    tx.commit();
    // Reached only after the commit, so the calculation is not released for clients that could
    // still be rolled back.
    rekenNiet.release();
  } catch (...) {
    // The transaction rolls back as the exception leaves: no client stays.
    log(QStringLiteral("Er zijn geen klanten geïmporteerd."));
    throw;
  }
  log(QString::number(aantal) + QStringLiteral(" klanten geïmporteerd."));
  // Placed after the try block, where the detail tables follow the client again, so moving to the
  // first client brings up its own rows before the calculation runs.
  m_dm.Tbl_BelPlichtige->first();
  m_dm.Berekening().Herbereken();
  return aantal;
}

}  // namespace zelvo

#include "mainprogram/engine/datamodule/calcdriver.h"

#include <exception>
#include <optional>
#include <type_traits>

#include "mainprogram/engine/datamodule/gegevens.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"
#include "platform/ui/guard.h"
#include "platform/ui/exceptions.h"

namespace zelvo {

namespace {

bool editing(const db::DataSet* t) {
  return t && (t->state() == db::DataSetState::Edit || t->state() == db::DataSetState::Insert);
}

void take(QString& to, const db::Field& f) { to = f.asString(); }
void take(Currency& to, const db::Field& f) { to = f.asCurrency(); }
void take(DateTime& to, const db::Field& f) { to = f.asDate(); }
void take(double& to, const db::Field& f) { to = f.asFloat(); }
void take(int& to, const db::Field& f) { to = f.asInteger(); }
void take(bool& to, const db::Field& f) { to = f.asBoolean(); }

// The stored amounts of B_Berekend and P_Berekend are written by the
// calculation itself and never change its outcome (a run resets or replaces
// them before it uses them), so they do not count as facts of a run.
bool isWrittenBack(const char* component) {
  const QLatin1String c(component);
  return c == QLatin1String("TableB_Berekend") || c == QLatin1String("TableP_Berekend");
}

}  // namespace

HoofdBerekeningDriver::HoofdBerekeningDriver(TDataModule1& dataModule)
    : m_dm(dataModule), m_core(&dataModule.Alles()) {
  for (const InvoerVeld& row : invoerVelden()) {
    m_rowComponent.push_back(m_dm.FindComponent(QLatin1String(row.component)));
    m_rowField.push_back(FieldCache{});
    m_rowInSnapshot.push_back(isWrittenBack(row.component) ? 0 : 1);
  }
  for (const InvoerTabel& t : invoerTabellen()) m_tableComponent.push_back(m_dm.FindComponent(QLatin1String(t.component)));
  m_calcField.assign(calcVelden().size(), FieldCache{});
}

void HoofdBerekeningDriver::reset() {
  m_core.clearCarryOver();
  m_dm.Alles().wis();
  m_lastClient.reset();
  m_haveLast = false;
  m_lastOk = false;
  m_lastFacts.clear();
  m_lastResult = CalcResult{};
}

int HoofdBerekeningDriver::currentClientId() const {
  const db::Table* client = m_dm.Tbl_BelPlichtige;
  if (!client->active()) return 0;
  const db::Field* id = client->findField(QStringLiteral("ID"));
  return id ? id->asInteger() : 0;
}

// ---- following the client -----------------------------------------------------

void HoofdBerekeningDriver::FollowClient(db::DataSource& clientSource) {
  // A detail table follows the client in the order it was linked; P_Totalen
  // and then B_Totalen go to the end of that order (their rows stay read).
  for (db::Table* t : {m_dm.Tbl_P_EindTotalen, m_dm.Tbl_B_EindTotalen})
    if (t->masterSource() == &clientSource) t->followMasterLast();
}

void HoofdBerekeningDriver::Herbereken() {
  db::Table* b = m_dm.Tbl_B_EindTotalen;
  if (b->active() && b->state() == db::DataSetState::Browse) b->refresh();
}

void HoofdBerekeningDriver::BerekenVoorB() {
  // B_Totalen's record is read now: it follows the current client.
  m_bFollowedClient = currentClientId();
  bereken();
}

void HoofdBerekeningDriver::BerekenVoorP() {
  // While the client changes, P_Totalen follows before B_Totalen; the run then
  // belongs to B_Totalen, which reads its new record right after.
  const db::Table* b = m_dm.Tbl_B_EindTotalen;
  if (b->active() && b->masterSource() && m_bFollowedClient != currentClientId()) return;
  bereken();
}

// ---- one run ----------------------------------------------------------------

void HoofdBerekeningDriver::bereken() {
  if (!m_dm.Tbl_BelPlichtige->active()) return;  // nothing at all
  if (m_suspended > 0 || m_running) return;
  m_running = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{m_running};

  bool failedBefore = false;
  QVector<QVariant> facts;
  CalcInputs in;
  try {
    refreshInputs();
    if (!m_dm.Tbl_P_EindTotalen->active()) m_dm.Tbl_P_EindTotalen->open();
    in = gather(facts);
    if (m_haveLast && facts == m_lastFacts && m_lastClient == in.ID) {
      // The same facts as the last run: its outcome stands. A failure of it
      // has been reported already; it stays a failure (below).
      if (m_lastOk) {
        copyResults(m_lastResult);
        applyWriteBacks(m_lastResult, in.ID);
        if (ClientScreen* screen = m_dm.Screen()) screen->ShowPartnerColumn(m_lastResult.partnerKolomZichtbaar);
        return;
      }
      failedBefore = true;
    }
  } catch (const Abort&) {
    throw;
  } catch (const std::exception&) {
    pauseReading();
    ui::dialogs().error(QStringLiteral("Fout: Hoofdberekening") + QLatin1Char('\n') +
                        ui::exceptionText(std::current_exception()));
    throw Abort();
  }
  // The calculated fields of a failed run stay empty with its error, never
  // a result of zero.
  if (failedBefore) throw Fout(m_lastFailure);

  try {
    if (m_lastClient != in.ID) {
      m_core.clearCarryOver();
      m_lastClient = in.ID;
    }
    m_haveLast = true;
    m_lastOk = false;
    m_lastFacts = facts;

    CalcResult result;
    std::exception_ptr failure;
    ++m_runs;
    try {
      m_core.run(in, result);
    } catch (const Abort&) {
      throw;
    } catch (const std::exception&) {
      failure = std::current_exception();
    }
    if (!result.meldingen.isEmpty()) pauseReading();
    for (const QString& melding : result.meldingen) ui::dialogs().information(melding);
    // What the run wrote before a failure stays written, as it always did.
    applyWriteBacks(result, in.ID);
    if (failure) std::rethrow_exception(failure);

    copyResults(result);
    m_lastResult = result;
    m_lastOk = true;
    if (ClientScreen* screen = m_dm.Screen()) screen->ShowPartnerColumn(result.partnerKolomZichtbaar);
  } catch (const Abort&) {
    throw;
  } catch (const std::exception&) {
    // Each field is written once: the results of a sound run, zero for a
    // failed one (the dataset then shows them empty).
    clearCalculatedFields();
    m_lastFailure = ui::exceptionText(std::current_exception());
    pauseReading();
    ui::dialogs().error(QStringLiteral("Fout: Hoofdberekening") + QLatin1Char('\n') + m_lastFailure);
    throw Abort();
  }
}

// A message is about to be shown while a move may hold its read snapshot:
// another workstation's save never waits on a dialog.
void HoofdBerekeningDriver::pauseReading() {
  if (db::Database* database = m_dm.Tbl_BelPlichtige->database()) database->pauseRead();
}

// Re-reads the detail tables the calculation reads, so that it sees what
// other workstations stored. A table the user is editing keeps its buffer (a
// re-read would store or drop the user's input); the client table itself is
// not re-read (that would make every detail table store its pending edit).
void HoofdBerekeningDriver::refreshInputs() {
  for (db::Table* t : {m_dm.Tbl_P_TotArbeid, m_dm.Tbl_B_TotArbeid, m_dm.Tbl_TotWoning, m_dm.Tbl_Vragen,
                       m_dm.Tbl_Hoofd_Diversen, m_dm.Tbl_TotBox3, m_dm.Tbl_TotPga, m_dm.Tbl_TotRente,
                       m_dm.Tbl_P_TotRente, m_dm.Tbl_Waz_Bpl, m_dm.Tbl_Waz_Par, m_dm.Tbl_WinstVragen_Bpl,
                       m_dm.Tbl_WinstVragen_Par, m_dm.Tbl_Winst_Fiscus, m_dm.Tbl_Situaties_Bpl,
                       m_dm.Tbl_Situaties_Par}) {
    if (t->active() && t->state() == db::DataSetState::Browse) t->refresh();
  }
}

// Looked up by name once per build of the dataset's fields.
db::Field* HoofdBerekeningDriver::cachedField(db::DataSet& dataSet, FieldCache& cache, const char* name) {
  if (cache.version != dataSet.fieldsVersion()) {
    cache.field = dataSet.findField(QLatin1String(name));
    cache.version = dataSet.fieldsVersion();
  }
  return cache.field;
}

CalcInputs HoofdBerekeningDriver::gather(QVector<QVariant>& facts) {
  CalcInputs in;
  const auto tabellen = invoerTabellen();
  for (std::size_t i = 0; i < tabellen.size(); ++i) {
    const db::DataSet* ds = m_tableComponent[i];
    const bool open = ds && ds->active();
    *tabellen[i].open(in) = open;
    facts << open;
  }
  const auto rows = invoerVelden();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    db::DataSet* ds = m_rowComponent[i];
    db::Field* f = ds && ds->active() ? cachedField(*ds, m_rowField[i], rows[i].veld) : nullptr;
    if (m_rowInSnapshot[i]) facts << (f ? f->value() : QVariant());
    if (!f) continue;  // a closed table reads as empty
    std::visit([&](auto member) { take(*member(in), *f); }, rows[i].doel);
  }
  gatherWinstFiscus(in, facts);
  return in;
}

void HoofdBerekeningDriver::gatherWinstFiscus(CalcInputs& in, QVector<QVariant>& facts) {
  db::Table* t = m_dm.Tbl_Winst_Fiscus;
  if (!t->active()) return;
  t->first();
  while (!t->eof()) {
    WinstFiscusRij rij;
    if (const db::Field* f = t->findField(QStringLiteral("ID"))) rij.ID = f->asInteger();
    if (const db::Field* f = t->findField(QStringLiteral("AANGEVER"))) rij.AANGEVER = f->asInteger();
    if (const db::Field* f = t->findField(QStringLiteral("STAKINGSWINST"))) rij.STAKINGSWINST = f->asCurrency();
    if (const db::Field* f = t->findField(QStringLiteral("ZELFSTAFTREK_JN"))) rij.ZELFSTAFTREK_JN = f->asString();
    facts << rij.ID << rij.AANGEVER << QVariant::fromValue<qlonglong>(rij.STAKINGSWINST.raw()) << rij.ZELFSTAFTREK_JN;
    in.winstFiscus.rijen.push_back(rij);
    t->next();
  }
}

// ---- results ----------------------------------------------------------------

void HoofdBerekeningDriver::clearCalculatedFields() {
  db::Table* b = m_dm.Tbl_B_EindTotalen;
  if (!b->active()) return;
  // From the last calculated field to the first.
  const auto velden = calcVelden();
  for (std::size_t i = velden.size(); i-- > 0;)
    if (db::Field* f = cachedField(*b, m_calcField[i], velden[i].naam)) f->setAsCurrency(Currency());
}

void HoofdBerekeningDriver::copyResults(const CalcResult& result) {
  db::Table* b = m_dm.Tbl_B_EindTotalen;
  if (!b->active()) return;
  const auto velden = calcVelden();
  for (std::size_t i = 0; i < velden.size(); ++i)
    if (db::Field* f = cachedField(*b, m_calcField[i], velden[i].naam)) f->setAsCurrency(result.*(velden[i].lid));
}

namespace {

struct Amount {
  const char* field;
  Currency value;
};

// Stores the amounts in the table's current record, but only those that
// differ from what is stored, and never while the user is editing the record.
// A missing record or an empty field is not a stored 0: the amount is stored,
// also when it is 0, so the screens show what the calculation set.
void writeBack(db::Table& t, std::initializer_list<Amount> amounts, int clientId) {
  if (!t.active() || editing(&t)) return;
  if (t.isEmpty() && clientId == 0) return;  // no client: no record to make
  const bool geenRecord = t.isEmpty();
  QList<std::pair<db::Field*, Currency>> changes;
  for (const Amount& a : amounts) {
    db::Field* f = t.findField(QLatin1String(a.field));
    if (f && (geenRecord || f->isNull() || f->asCurrency() != a.value)) changes.append({f, a.value});
  }
  if (changes.isEmpty()) return;
  try {
    t.edit();
    for (const auto& [field, value] : changes) field->setAsCurrency(value);
    t.post();
    t.flushBuffers();
  } catch (...) {
    if (editing(&t)) t.cancel();
    throw;
  }
}

}  // namespace

void HoofdBerekeningDriver::applyWriteBacks(const CalcResult& r, int clientId) {
  // The stored amounts of one run are one action: all of them or none, and
  // one commit to disk instead of one per table.
  db::Database* database = m_dm.Tbl_TotPga->database();
  std::optional<db::Transaction> action;
  if (database && !database->inTransaction()) action.emplace(*database, QStringLiteral("Berekende bedragen"));
  if (r.pBerekend.geschreven)
    writeBack(*m_dm.TableP_Berekend,
              {{"TBU_Inkomen", r.pBerekend.TBU_Inkomen}, {"TBU_Teruggave", r.pBerekend.TBU_Teruggave}}, clientId);
  if (r.totPga.geschreven)
    writeBack(*m_dm.Tbl_TotPga,
              {{"DR_GEZINSHULP", r.totPga.DR_GEZINSHULP},
               {"ZIEKTEKOSTEN_TOESLAG", r.totPga.ZIEKTEKOSTEN_TOESLAG},
               {"DR_ZIEKTEKOSTEN", r.totPga.DR_ZIEKTEKOSTEN},
               {"DR_GIFTEN", r.totPga.DR_GIFTEN},
               {"DR_MONUM_CAT1", r.totPga.DR_MONUM_CAT1},
               {"DR_MONUM_CAT2", r.totPga.DR_MONUM_CAT2}},
              clientId);
  if (r.bBerekend.geschreven)
    writeBack(*m_dm.TableB_Berekend,
              {{"TBU_Inkomen", r.bBerekend.TBU_Inkomen}, {"TBU_Teruggave", r.bBerekend.TBU_Teruggave}}, clientId);
  if (action) action->commit();
}

}  // namespace zelvo

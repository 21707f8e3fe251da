#pragma once
// The income-tax calculation as the calculated-fields event of the two
// totals tables: it gathers the current client's facts from the data
// module's tables, runs the calculation core, reports closed tables and
// failures, writes the stored amounts back and fills the calculated fields
// of B_Totalen and the result record TAlles.
//
// Sound behaviour this driver keeps:
// - The calculation runs to a fixed point, and everything it carries from
//   one run to the next is forgotten when another client is calculated: a
//   client's figures never depend on the client shown before.
// - It only runs on the current client's rows: P_Totalen and B_Totalen are
//   the last tables to follow the client, and a run for P_Totalen while
//   B_Totalen has yet to follow is left to B_Totalen's own.
// - A stored amount is written only when it changed, and never into a record
//   that the user is editing (the results do not depend on those writes).
// - A run never starts inside another; a second run on the very same facts
//   reuses the first one's outcome, so one failure gives one message; a
//   failed run stays failed (its fields empty, its error kept) and never
//   reads as a result of zero.
// - Its inputs are what the move has read: the detail tables are re-read only
//   when they changed since, and nothing is written (nor the write lock
//   taken) unless a stored amount really changes.
#include <QVector>
#include <QVariant>
#include <optional>
#include <vector>

#include "mainprogram/engine/calc/calcinputs.h"
#include "mainprogram/engine/calc/calcresult.h"
#include "mainprogram/engine/calc/hoofdberekening.h"
#include "platform/db/datasource.h"
#include "platform/db/table.h"

namespace zelvo {

class TDataModule1;

class HoofdBerekeningDriver {
public:
  explicit HoofdBerekeningDriver(TDataModule1& dataModule);
  HoofdBerekeningDriver(const HoofdBerekeningDriver&) = delete;
  HoofdBerekeningDriver& operator=(const HoofdBerekeningDriver&) = delete;

  // The handlers of B_Totalen's and P_Totalen's calculated-fields events.
  void BerekenVoorB();
  void BerekenVoorP();

  // Puts the two totals tables last among the client table's followers, so
  // that everything they read has followed the client when they compute.
  void FollowClient(db::DataSource& clientSource);
  // Re-reads B_Totalen's record now (and so computes it).
  void Herbereken();

  // Holds the calculation back while it lives (the tables are being opened).
  class Suspension {
  public:
    explicit Suspension(HoofdBerekeningDriver& driver) : m_driver(&driver) { ++m_driver->m_suspended; }
    ~Suspension() { release(); }
    void release() {
      if (m_driver) --m_driver->m_suspended;
      m_driver = nullptr;
    }
    Suspension(const Suspension&) = delete;
    Suspension& operator=(const Suspension&) = delete;

  private:
    HoofdBerekeningDriver* m_driver;
  };

  // TAlles to zero and everything a run keeps for the next forgotten.
  void reset();
  HoofdBerekening& core() { return m_core; }
  // The outcome of the last complete run.
  const CalcResult& lastResult() const { return m_lastResult; }
  // How many times the calculation core was started (for tests).
  int runs() const { return m_runs; }

private:
  void bereken();
  void pauseReading();
  void refreshInputs();
  CalcInputs gather(QVector<QVariant>& facts);
  void gatherWinstFiscus(CalcInputs& in, QVector<QVariant>& facts);
  void clearCalculatedFields();
  void copyResults(const CalcResult& result);
  void applyWriteBacks(const CalcResult& result, int clientId);
  // A field of a dataset as found at the dataset's last build of its fields.
  struct FieldCache {
    quint64 version = 0;
    db::Field* field = nullptr;
  };
  db::Field* cachedField(db::DataSet& dataSet, FieldCache& cache, const char* name);
  int currentClientId() const;

  TDataModule1& m_dm;
  HoofdBerekening m_core;
  int m_suspended = 0;
  bool m_running = false;
  int m_runs = 0;

  // The component of each input row, and its field.
  std::vector<db::DataSet*> m_tableComponent;  // per input table
  std::vector<db::DataSet*> m_rowComponent;
  std::vector<FieldCache> m_rowField;
  std::vector<FieldCache> m_calcField;  // per calculated field of B_Totalen
  std::vector<char> m_rowInSnapshot;

  std::optional<int> m_lastClient;     // the client of the last run
  int m_bFollowedClient = 0;           // the client B_Totalen last computed for
  bool m_haveLast = false;
  bool m_lastOk = false;
  QVector<QVariant> m_lastFacts;
  CalcResult m_lastResult;
  QString m_lastFailure;  // the message of the last run when it failed
};

}  // namespace zelvo

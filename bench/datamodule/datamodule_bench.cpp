// The whole data module open on a database of 1,000, 10,000 and 100,000
// clients with a row of every linked table per client (two where the table
// has AANGEVER). One iteration moves to the next client (wrapping round after
// 1,000), which re-reads every linked table and, with the calculation on,
// computes the client's return. Beside it, in the same run, the raw lower
// bound: the same rows read with statements prepared once, in one read
// transaction, through SQLite's C API. Goals: a move with the calculation
// within 3x of the lower bound, without it within 2x; a client post under
// 1 ms at 100,000 clients; memory flat while walking 40,000 clients.
#include <benchmark/benchmark.h>

#include "bench/klein.h"
#include <sqlite3.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

#include "bench/datamodule/fullfill.h"
#include "bench/db/rawrow.h"
#include "mainprogram/engine/datamodule/calcdriver.h"
#include "mainprogram/engine/datamodule/gegevens.h"
#include "platform/db/filterexpr.h"
#include "platform/db/schema.h"
#include "platform/ui/scripteddialogs.h"

namespace {

using namespace zelvo;

constexpr int Moves = 1000;
QTemporaryDir* g_root = nullptr;
ui::ScriptedDialogs* g_dialogs = nullptr;
std::map<std::pair<int, int>, double> g_moveUs;  // (clients, with calculation) -> us
std::map<int, double> g_rawUs;

QString folderFor(int clients) { return g_root->path() + QStringLiteral("/db%1").arg(clients); }

void ensureFilled(int clients) {
  static QSet<int> filled;
  if (filled.contains(clients)) return;
  bench::fillFullDatabase(folderFor(clients), bench::grootte(clients));
  filled.insert(clients);
}

// One data module at a time: the one of the size asked last.
struct Module {
  int clients = 0;
  std::unique_ptr<TDataModule1> dm;
};
Module g_module;
Module& module(int clients) {
  Module& m = g_module;
  if (m.clients == clients && m.dm) return m;
  m.dm.reset();
  db::Session::instance().closeAll();
  ensureFilled(clients);
  db::Session::instance().createAlias(AliasHuidigJaar, folderFor(clients));
  m.dm = std::make_unique<TDataModule1>();
  m.clients = clients;
  // One pass first: it stores each client's thresholds once (a committed
  // write per client, bound by the disk); the timed passes show the moves.
  db::Table* c = m.dm->Tbl_BelPlichtige;
  c->first();
  for (int i = 1; i < Moves; ++i) c->next();
  return m;
}

void move(TDataModule1& dm) {
  db::Table* c = dm.Tbl_BelPlichtige;
  if (c->recNo() >= Moves)
    c->first();
  else
    c->next();
}

void BM_ClientMove(benchmark::State& state) {
  const int clients = static_cast<int>(state.range(0));
  const bool withCalc = state.range(1) != 0;
  TDataModule1& dm = *module(clients).dm;
  if (!withCalc) {
    dm.Tbl_B_EindTotalen->onCalcFields = nullptr;
    dm.Tbl_P_EindTotalen->onCalcFields = nullptr;
  }
  const int runsBefore = dm.Berekening().runs();
  for (auto _ : state) move(dm);
  state.counters["berekeningen"] = dm.Berekening().runs() - runsBefore;
  state.counters["meldingen"] = g_dialogs->shown().size();
  if (!withCalc) {
    dm.Tbl_B_EindTotalen->onCalcFields = [&dm](db::DataSet& ds) { dm.Tbl_B_EindTotalenCalcFields(ds); };
    dm.Tbl_P_EindTotalen->onCalcFields = [&dm](db::DataSet& ds) { dm.Tbl_P_EindTotalenCalcFields(ds); };
  }
}
BENCHMARK(BM_ClientMove)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->ArgNames({"klanten", "berekening"})
    ->Iterations(bench::iteraties(Moves))
    ->Unit(benchmark::kMicrosecond);

// ---- the raw lower bound ------------------------------------------------------

struct RawReader {
  sqlite3* db = nullptr;
  sqlite3_stmt* client = nullptr;
  std::vector<sqlite3_stmt*> linked;
  std::vector<qint64> keys;

  explicit RawReader(const QString& file) {
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    auto prepare = [this](const QString& sql) {
      sqlite3_stmt* s = nullptr;
      const QByteArray u = sql.toUtf8();
      if (sqlite3_prepare_v3(db, u.constData(), -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "%s: %s\n", u.constData(), sqlite3_errmsg(db));
      return s;
    };
    sqlite3_stmt* k = prepare(QStringLiteral("SELECT rowid FROM Belplichtige ORDER BY ID, rowid"));
    while (sqlite3_step(k) == SQLITE_ROW) keys.push_back(sqlite3_column_int64(k, 0));
    sqlite3_finalize(k);
    for (const tables::ComponentDef& c : tables::components()) {
      if (c.kind != tables::ComponentKind::Table) continue;
      const db::TableDef* def = tables::findTable(c.table);
      if (!def) continue;
      QStringList cols;
      for (const QString& f : tables::declaredFields(c)) cols << db::quoteIdentifier(f);
      if (cols.isEmpty())
        for (const db::FieldDef& f : def->fields)
          if (!f.calculated) cols << db::quoteIdentifier(f.name);
      if (c.link == tables::ClientLink::None) {
        if (c.name == QLatin1String("Tbl_BelPlichtige"))
          client = prepare(QStringLiteral("SELECT %1 FROM Belplichtige WHERE rowid = ?").arg(cols.join(',')));
        continue;
      }
      QString where = QStringLiteral("ID = ?");
      if (c.filtered && !c.filter.isEmpty()) {
        const db::SqlCondition cond = db::parseFilter(c.filter, [](const QString& f) { return f; });
        QString sql = cond.sql;
        for (const QVariant& v : cond.values) sql.replace(sql.indexOf('?'), 1, QLatin1Char('\'') + v.toString() + '\'');
        where += QStringLiteral(" AND ") + sql;
      }
      QStringList order;
      for (const db::IndexDef& ix : def->indexes)
        if (ix.name.compare(c.runtimeIndex, Qt::CaseInsensitive) == 0)
          for (const QString& f : ix.fields) order << db::quoteIdentifier(f) + (ix.caseInsensitive ? " COLLATE NOCASE" : "");
      if (order.isEmpty() && !c.runtimeIndex.isEmpty()) order << db::quoteIdentifier(c.runtimeIndex);
      order << QStringLiteral("rowid");
      linked.push_back(prepare(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %3 ORDER BY %4")
                                   .arg(cols.join(','), db::quoteIdentifier(c.table), where, order.join(','))));
    }
  }
  ~RawReader() {
    sqlite3_finalize(client);
    for (sqlite3_stmt* s : linked) sqlite3_finalize(s);
    sqlite3_close(db);
  }
  static qint64 readRow(sqlite3_stmt* s) { return bench::readRawRow(s); }
  qint64 move(std::size_t pos) {
    qint64 sum = 0;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_bind_int64(client, 1, keys[pos % keys.size()]);
    qint64 id = 0;
    if (sqlite3_step(client) == SQLITE_ROW) {
      id = sqlite3_column_int64(client, 0);
      sum += readRow(client);
    }
    sqlite3_reset(client);
    for (sqlite3_stmt* s : linked) {
      sqlite3_bind_int64(s, 1, id);
      while (sqlite3_step(s) == SQLITE_ROW) sum += readRow(s);
      sqlite3_reset(s);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return sum;
  }
};

void BM_RawLowerBound(benchmark::State& state) {
  const int clients = static_cast<int>(state.range(0));
  ensureFilled(clients);
  RawReader raw(db::Database::fileInFolder(folderFor(clients)));
  std::size_t pos = 0;
  for (auto _ : state) {
    pos = (pos + 1) % Moves;
    benchmark::DoNotOptimize(raw.move(pos));
  }
  state.counters["statements"] = static_cast<double>(raw.linked.size() + 1);
}
BENCHMARK(BM_RawLowerBound)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->ArgName("klanten")
    ->Iterations(bench::iteraties(Moves))
    ->Unit(benchmark::kMicrosecond);

// ---- a client post, and memory while walking ----------------------------------

void BM_ClientPost(benchmark::State& state) {
  TDataModule1& dm = *module(static_cast<int>(state.range(0))).dm;
  db::Table* c = dm.Tbl_BelPlichtige;
  c->first();
  int n = 0;
  for (auto _ : state) {
    c->edit();
    c->fieldByName(QStringLiteral("WOONPLAATS")).setAsString(QStringLiteral("Plaats %1").arg(++n % 100));
    c->post();
  }
}
// The post's baseline: the same one-field update committed by SQLite alone
// (the disk's sync decides most of both).
void BM_RawCommitOfOneField(benchmark::State& state) {
  const int clients = static_cast<int>(state.range(0));
  ensureFilled(clients);
  sqlite3* db = nullptr;
  sqlite3_open_v2(QFile::encodeName(db::Database::fileInFolder(folderFor(clients))).constData(), &db,
                  SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "UPDATE Belplichtige SET WOONPLAATS = ? WHERE ID = 2", -1, &s, nullptr);
  int n = 0;
  for (auto _ : state) {
    const QByteArray v = QStringLiteral("Plaats %1").arg(++n % 100).toUtf8();
    sqlite3_bind_text(s, 1, v.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_step(s);
    sqlite3_reset(s);
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
}
BENCHMARK(BM_RawCommitOfOneField)->Arg(100000)->ArgName("klanten")->Iterations(bench::iteraties(200))->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_ClientPost)->Arg(100000)->ArgName("klanten")->Iterations(bench::iteraties(200))->Unit(benchmark::kMicrosecond);

// ---- paired figures: each beside its baseline, in alternating blocks -------------

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

double elapsedUs(const std::chrono::steady_clock::time_point& since) {
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - since).count();
}

// The move with the calculation and the raw reads of the same rows, 20 moves
// of each in turn; the ratio is the median of the blocks' ratios.
void BM_MoveWithCalculationBesideRaw(benchmark::State& state) {
  const int clients = static_cast<int>(state.range(0));
  TDataModule1& dm = *module(clients).dm;
  RawReader raw(db::Database::fileInFolder(folderFor(clients)));
  constexpr int Block = 20;
  std::vector<double> moves, raws, ratios;
  std::size_t pos = 0;
  for (auto _ : state) {
    auto t = std::chrono::steady_clock::now();
    for (int i = 0; i < Block; ++i) move(dm);
    const double m = elapsedUs(t) / Block;
    t = std::chrono::steady_clock::now();
    for (int i = 0; i < Block; ++i) {
      pos = (pos + 1) % Moves;
      benchmark::DoNotOptimize(raw.move(pos));
    }
    const double r = elapsedUs(t) / Block;
    state.SetIterationTime(m / 1e6);
    moves.push_back(m);
    raws.push_back(r);
    ratios.push_back(m / r);
  }
  state.counters["zet_us"] = median(moves);
  state.counters["ruw_us"] = median(raws);
  state.counters["verhouding"] = median(ratios);
  state.counters["meldingen"] = g_dialogs->shown().size();
}
BENCHMARK(BM_MoveWithCalculationBesideRaw)
    ->Arg(100000)
    ->ArgName("klanten")
    ->Iterations(bench::iteraties(100))
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// A post of one client field right after another workstation committed a
// change to another client's field (detail:0) or to a detail table
// (detail:1), beside SQLite's own commit of one field after the same foreign
// commit; one of each in turn, only the posts timed.
void BM_PostAfterForeignCommit(benchmark::State& state) {
  const int clients = static_cast<int>(state.range(0));
  const bool detail = state.range(1) != 0;
  TDataModule1& dm = *module(clients).dm;
  const QByteArray file = QFile::encodeName(db::Database::fileInFolder(folderFor(clients)));
  sqlite3* other = nullptr;
  sqlite3* plain = nullptr;
  for (sqlite3** h : {&other, &plain}) {
    sqlite3_open_v2(file.constData(), h, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(*h, 5000);
    sqlite3_exec(*h, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  }
  sqlite3_stmt* foreign = nullptr;
  sqlite3_prepare_v2(other,
                     detail ? "UPDATE Kinderen SET VOORLETTERS = ? WHERE rowid = (SELECT min(rowid) FROM Kinderen)"
                            : "UPDATE Belplichtige SET WOONPLAATS = ? WHERE ID = 3",
                     -1, &foreign, nullptr);
  sqlite3_stmt* own = nullptr;
  sqlite3_prepare_v2(plain, "UPDATE Belplichtige SET WOONPLAATS = ? WHERE ID = 2", -1, &own, nullptr);
  auto run = [](sqlite3_stmt* s, const QByteArray& v) {
    sqlite3_bind_text(s, 1, v.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_step(s);
    sqlite3_reset(s);
  };
  db::Table* c = dm.Tbl_BelPlichtige;
  c->first();
  int n = 0;
  std::vector<double> posts, commits, ratios;
  for (auto _ : state) {
    const QByteArray v = QStringLiteral("P%1").arg(++n % 100).toUtf8();
    run(foreign, v);
    auto t = std::chrono::steady_clock::now();
    c->edit();
    c->fieldByName(QStringLiteral("WOONPLAATS")).setAsString(QString::fromLatin1(v));
    c->post();
    const double p = elapsedUs(t);
    run(foreign, v + "x");
    t = std::chrono::steady_clock::now();
    run(own, v);
    const double r = elapsedUs(t);
    state.SetIterationTime(p / 1e6);
    posts.push_back(p);
    commits.push_back(r);
    ratios.push_back(p / r);
  }
  sqlite3_finalize(foreign);
  sqlite3_finalize(own);
  sqlite3_close(other);
  sqlite3_close(plain);
  state.counters["post_us"] = median(posts);
  state.counters["sqlite_us"] = median(commits);
  state.counters["verhouding"] = median(ratios);
}
BENCHMARK(BM_PostAfterForeignCommit)
    ->ArgsProduct({{100000}, {0, 1}})
    ->ArgNames({"klanten", "detail"})
    ->Iterations(bench::iteraties(40))
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

long residentKb() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
  return 0;
}

// Without the calculation: its first run for a client stores the client's
// thresholds, one committed write each, which would make this a disk test.
void BM_Walk40000Clients(benchmark::State& state) {
  TDataModule1& dm = *module(100000).dm;
  db::Table* c = dm.Tbl_BelPlichtige;
  dm.Tbl_B_EindTotalen->onCalcFields = nullptr;
  dm.Tbl_P_EindTotalen->onCalcFields = nullptr;
  for (auto _ : state) {
    c->first();
    for (int i = 0; i < 2000; ++i) c->next();  // the buffers at their working size
    const long start = residentKb();
    for (int i = 0; i < 40000; ++i) c->next();
    const long end = residentKb();
    state.counters["rss_begin_kb"] = static_cast<double>(start);
    state.counters["rss_growth_kb"] = static_cast<double>(end - start);
  }
  dm.Tbl_B_EindTotalen->onCalcFields = [&dm](db::DataSet& ds) { dm.Tbl_B_EindTotalenCalcFields(ds); };
  dm.Tbl_P_EindTotalen->onCalcFields = [&dm](db::DataSet& ds) { dm.Tbl_P_EindTotalenCalcFields(ds); };
}
BENCHMARK(BM_Walk40000Clients)->Iterations(1)->Unit(benchmark::kMillisecond);

// Collects each move's time per iteration for the summary.
class Summary : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      const std::string name = r.benchmark_name();
      const double us = r.GetAdjustedRealTime();
      auto arg = [&](const char* key) {
        const auto at = name.find(key);
        return at == std::string::npos ? -1 : std::atoi(name.c_str() + at + std::strlen(key));
      };
      if (name.rfind("BM_ClientMove", 0) == 0) g_moveUs[{arg("klanten:"), arg("berekening:")}] = us;
      if (name.rfind("BM_RawLowerBound", 0) == 0) g_rawUs[arg("klanten:")] = us;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir root;
  g_root = &root;
  qputenv("ZELVO_CONFIG_DIR", (root.path() + "/config").toUtf8());
  db::Session::instance().setAliasStore(std::make_unique<db::MemoryAliasStore>());
  ui::ScriptedDialogs dialogs;
  g_dialogs = &dialogs;
  ui::DialogsScope scope(dialogs);
  benchmark::Initialize(&argc, argv);
  Summary summary;
  benchmark::RunSpecifiedBenchmarks(&summary);
  benchmark::Shutdown();
  for (const auto& [clients, raw] : g_rawUs) {
    const double without = g_moveUs.count({clients, 0}) ? g_moveUs[{clients, 0}] : 0;
    const double with = g_moveUs.count({clients, 1}) ? g_moveUs[{clients, 1}] : 0;
    std::printf("%6d clients: move %.1f us without calculation (%.2fx of raw %.1f us, goal <= 2x), "
                "%.1f us with (%.2fx, goal <= 3x)\n",
                clients, without, without / raw, raw, with, with / raw);
  }
  g_module.dm.reset();
  db::Session::instance().closeAll();
  return 0;
}

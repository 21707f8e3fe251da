// The dataset layer's speed on databases of 1,000, 10,000 and 100,000 clients
// with a dozen detail tables of one row per client: (a) opening the linked
// components and finding a client, (b) moving from client to client so that
// every detail re-syncs, beside the raw lower bound that reads the same rows
// with statements prepared once in one read transaction through SQLite's C
// API, and (c) posting one changed field of a client. Goal for (b): within 2x
// of the lower bound; the ratios are printed at the end.
#include <benchmark/benchmark.h>

#include "bench/klein.h"
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

#include "bench/db/rawrow.h"
#include "platform/db/database.h"
#include "platform/db/datasource.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"

using namespace zelvo::db;

namespace {

// The raw benchmark runs 13 statements per move, one for the client and one for each of these
// details.
constexpr int Details = 12;
// The columns run from BEDRAG0 to BEDRAG29. The move benchmark reads BEDRAG29 by its literal name,
// so lowering this count means changing that name too.
constexpr int DetailColumns = 30;

QString detailName(int i) { return QStringLiteral("Detail%1").arg(i); }

// The fixture creates the table from this definition and the components open it with the same one.
// ID has to stay the first field, because the raw benchmark takes the client's ID from column 0 of
// a SELECT built in this order.
TableDef clientDef() {
  TableDef t;
  t.name = "Belplichtige";
  FieldDef id;
  id.name = "ID";
  id.type = FieldType::AutoInc;
  id.readOnly = true;
  t.fields << id;
  for (int c = 0; c < 60; ++c) {
    FieldDef f;
    f.name = QStringLiteral("VELD%1").arg(c);
    // VELD0, VELD3, VELD6 and so on are dates, the others strings. That is why the fixture fills
    // VELD1 and VELD2 with text and VELD3 with a number; the remaining columns stay out of its
    // INSERT.
    f.type = c % 3 == 0 ? FieldType::Date : FieldType::String;
    f.size = 30;
    t.fields << f;
  }
  return t;
}

TableDef detailDef(int i) {
  TableDef t;
  t.name = detailName(i);
  FieldDef id;
  id.name = "ID";
  id.type = FieldType::Integer;
  t.fields << id;
  for (int c = 0; c < DetailColumns; ++c) {
    FieldDef f;
    f.name = QStringLiteral("BEDRAG%1").arg(c);
    f.type = FieldType::Currency;
    t.fields << f;
  }
  IndexDef ix;
  // Components selects this index by the same name for the master link, so the two strings must
  // stay equal.
  ix.name = "Index_Totalen";
  ix.fields = {"ID"};
  t.indexes << ix;
  return t;
}

// The database is written through a connection local to the constructor. What remains is the file,
// which lives as long as the QTemporaryDir member, and its path, with which each benchmark opens a
// connection of its own.
struct Fixture {
  QTemporaryDir dir;
  QString path;
  explicit Fixture(int clients) {
    const int Clients = zelvo::bench::grootte(clients);
    path = Database::fileInFolder(dir.path());
    Database db(path, Database::OpenMode::Create);
    QList<TableDef> defs{clientDef()};
    for (int i = 0; i < Details; ++i) defs << detailDef(i);
    db.createTables(defs);
    // One transaction spans the client rows and the detail rows, so filling costs one commit
    // instead of one for each insert.
    Transaction tx(db, "Vullen");
    // ID is left to the AutoInc field. The detail rows below are numbered from 1, so they belong
    // to a client only as long as the IDs are handed out from 1 upwards.
    zelvo::db::Statement c = db.prepare("INSERT INTO Belplichtige (VELD1, VELD2, VELD3) VALUES (?, 'Straat 1', 40000)");
    for (int k = 0; k < Clients; ++k) {
      c.addBindValue(QStringLiteral("Klant %1").arg(k));
      db.exec(c);
    }
    for (int i = 0; i < Details; ++i) {
      QStringList cols{"ID"}, marks{"?"};
      for (int col = 0; col < DetailColumns; ++col) {
        cols << QStringLiteral("BEDRAG%1").arg(col);
        marks << "?";
      }
      zelvo::db::Statement d = db.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(detailName(i), cols.join(","), marks.join(",")));
      for (int k = 1; k <= Clients; ++k) {
        d.addBindValue(k);
        // Each cell gets its own value: client 3 has 30000 in BEDRAG0 and 30029 in BEDRAG29.
        for (int col = 0; col < DetailColumns; ++col) d.addBindValue(qlonglong(k) * 10000 + col);
        db.exec(d);
      }
    }
    tx.commit();
  }
};

// Builds a database on the first request for a size and hands out the same one afterwards. The
// library may call a benchmark function several times to settle the iteration count, and the
// benchmarks share sizes, so the fill is not repeated. Posted changes therefore stay visible to
// whatever runs later on that size.
Fixture& fixture(int clients) {
  static std::map<int, std::unique_ptr<Fixture>> made;
  auto& f = made[clients];
  if (!f) f = std::make_unique<Fixture>(clients);
  return *f;
}

// The open components of one screen: the client table and its details.
struct Components {
  // Declared first so that it is destroyed last, after the tables that hold its pointer.
  std::unique_ptr<Database> db;
  Table clients{"Tbl_BelPlichtige"};
  DataSource source{"DtSrc_BelPlichtige", &clients};
  std::vector<std::unique_ptr<Table>> details;
  explicit Components(const QString& path) : db(std::make_unique<Database>(path)) {
    clients.setDatabase(db.get());
    clients.setTableDef(clientDef());
    // The master is open before the details, so each detail finds a current client when it opens
    // with its link already set.
    clients.open();
    for (int i = 0; i < Details; ++i) {
      auto t = std::make_unique<Table>(detailName(i));
      t->setDatabase(db.get());
      t->setTableDef(detailDef(i));
      t->setIndexName("Index_Totalen");
      t->setMasterSource(&source);
      t->setMasterFields("ID");
      t->open();
      details.push_back(std::move(t));
    }
  }
  ~Components() {
    // Details close before the client table they follow through the source.
    for (auto& d : details) d->close();
    clients.close();
  }
};

std::map<int, double> g_moveUs, g_rawUs;

void BM_OpenLinkedAndFindClient(benchmark::State& state) {
  const int clients = static_cast<int>(state.range(0));
  const QString path = fixture(clients).path;
  for (auto _ : state) {
    // Built and destroyed inside the loop, so the time covers closing the tables as well as
    // opening them.
    Components c(path);
    c.clients.findKey({clients / 2});
    benchmark::DoNotOptimize(c.details[0]->fieldByName("BEDRAG0").asCurrency());
  }
}
BENCHMARK(BM_OpenLinkedAndFindClient)->Arg(1000)->Arg(10000)->Arg(100000)->ArgName("klanten")->Unit(benchmark::kMillisecond);

void BM_MoveClientThroughMasterLink(benchmark::State& state) {
  const int clients = static_cast<int>(state.range(0));
  Components c(fixture(clients).path);
  c.clients.first();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    c.clients.next();
    // Stepping past the last client sets eof; that iteration also goes back to the first and so
    // makes two moves.
    if (c.clients.eof()) c.clients.first();
    benchmark::DoNotOptimize(c.details[Details - 1]->fieldByName("BEDRAG29").asCurrency());
  }
  // A later call for the same size overwrites the figure, so the summary shows the last run.
  g_moveUs[clients] = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
                      static_cast<double>(state.iterations());
}
BENCHMARK(BM_MoveClientThroughMasterLink)->Arg(1000)->Arg(10000)->Arg(100000)->ArgName("klanten")->Unit(benchmark::kMicrosecond);

// The raw lower bound: the client's row by key, then each detail's rows for
// the client's ID, with statements prepared once, in one read transaction,
// every column read by SQLite's own calls.
void BM_MoveClientRawSqlite(benchmark::State& state) {
  const int clients = static_cast<int>(state.range(0));
  sqlite3* db = nullptr;
  sqlite3_open_v2(QFile::encodeName(fixture(clients).path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
  auto prepare = [db](const QString& sql) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v3(db, sql.toUtf8().constData(), -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    return s;
  };
  QStringList clientCols;
  for (const FieldDef& f : clientDef().fields) clientCols << f.name;
  std::vector<qint64> ids;
  sqlite3_stmt* keys = prepare("SELECT rowid FROM Belplichtige ORDER BY ID, rowid");
  while (sqlite3_step(keys) == SQLITE_ROW) ids.push_back(sqlite3_column_int64(keys, 0));
  sqlite3_finalize(keys);
  sqlite3_stmt* client = prepare(QStringLiteral("SELECT %1 FROM Belplichtige WHERE rowid = ?").arg(clientCols.join(",")));
  std::vector<sqlite3_stmt*> detail;
  for (int i = 0; i < Details; ++i) {
    QStringList cols;
    for (const FieldDef& f : detailDef(i).fields) cols << f.name;
    detail.push_back(
        prepare(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE ID = ? ORDER BY ID, rowid").arg(cols.join(","), detailName(i))));
  }
  auto readRow = zelvo::bench::readRawRow;

  std::size_t pos = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    // Wraps at the end: with 1,000 keys, position 999 is followed by 0.
    pos = (pos + 1) % ids.size();
    qint64 sum = 0, id = 0;
    // One transaction lets all the SELECTs share a single read snapshot instead of starting a read
    // transaction each.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_bind_int64(client, 1, ids[pos]);
    if (sqlite3_step(client) == SQLITE_ROW) {
      id = sqlite3_column_int64(client, 0);
      sum += readRow(client);
    }
    sqlite3_reset(client);
    for (sqlite3_stmt* q : detail) {
      sqlite3_bind_int64(q, 1, id);
      while (sqlite3_step(q) == SQLITE_ROW) sum += readRow(q);
      // A statement must be reset before it can be bound again for the next client.
      sqlite3_reset(q);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    benchmark::DoNotOptimize(sum);
  }
  g_rawUs[clients] = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
                     static_cast<double>(state.iterations());
  // SQLite refuses to close a connection that still has unfinalized statements.
  sqlite3_finalize(client);
  for (sqlite3_stmt* q : detail) sqlite3_finalize(q);
  sqlite3_close(db);
}
BENCHMARK(BM_MoveClientRawSqlite)->Arg(1000)->Arg(10000)->Arg(100000)->ArgName("klanten")->Unit(benchmark::kMicrosecond);

// A changed field of the client record posted (its own committed write).
void BM_PostClientField(benchmark::State& state) {
  const int clients = static_cast<int>(state.range(0));
  Components c(fixture(clients).path);
  c.clients.findKey({clients / 2});
  int n = 0;
  for (auto _ : state) {
    c.clients.edit();
    // The number cycles through 0 to 99, so each post writes another text than the one before it:
    // n = 99 gives Straat 99, n = 100 gives Straat 0.
    c.clients.fieldByName("VELD2").setAsString(QStringLiteral("Straat %1").arg(++n % 100));
    c.clients.post();
  }
}
BENCHMARK(BM_PostClientField)->Arg(1000)->Arg(100000)->ArgName("klanten")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // A ratio needs both figures, so a size is skipped when a benchmark filter left out one of the
  // two.
  for (const auto& [clients, raw] : g_rawUs)
    if (g_moveUs.count(clients))
      std::printf("%6d clients: move %.1f us through the master links, raw lower bound %.1f us, ratio %.2f (goal <= 2)\n",
                  clients, g_moveUs[clients], raw, g_moveUs[clients] / raw);
  return 0;
}

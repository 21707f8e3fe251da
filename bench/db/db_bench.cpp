// The dataset layer's speed on a database of 5,000 clients with a dozen detail
// tables of one row per client: (a) opening the linked components and finding
// a client, (b) moving from client to client so that every detail re-syncs,
// against a plain SQLite baseline that reads the same rows with prepared
// SELECTs, and (c) posting one changed field. Goal for (b): under 1 ms per move
// and within 3x of the baseline; the ratio is printed at the end.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <memory>

#include "platform/db/database.h"
#include "platform/db/datasource.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"

using namespace zelvo::db;

namespace {

constexpr int Clients = 5000;
constexpr int Details = 12;
constexpr int DetailColumns = 30;

QString detailName(int i) { return QStringLiteral("Detail%1").arg(i); }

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
  ix.name = "Index_Totalen";
  ix.fields = {"ID"};
  t.indexes << ix;
  return t;
}

struct Fixture {
  QTemporaryDir dir;
  QString path;
  Fixture() {
    path = Database::fileInFolder(dir.path());
    Database db(path, Database::OpenMode::Create);
    QList<TableDef> defs{clientDef()};
    for (int i = 0; i < Details; ++i) defs << detailDef(i);
    db.createTables(defs);
    Transaction tx(db, "Vullen");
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
        for (int col = 0; col < DetailColumns; ++col) d.addBindValue(qlonglong(k) * 10000 + col);
        db.exec(d);
      }
    }
    tx.commit();
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

// The open components of one screen: the client table and its details.
struct Components {
  std::unique_ptr<Database> db;
  Table clients{"Tbl_BelPlichtige"};
  DataSource source{"DtSrc_BelPlichtige", &clients};
  std::vector<std::unique_ptr<Table>> details;
  explicit Components(const QString& path) : db(std::make_unique<Database>(path)) {
    clients.setDatabase(db.get());
    clients.setTableDef(clientDef());
    clients.open();
    for (int i = 0; i < Details; ++i) {
      auto t = std::make_unique<Table>(detailName(i));
      t->setDatabase(db.get());
      t->setTableDef(detailDef(i));
      t->open();
      t->setIndexName("Index_Totalen");
      t->setMasterSource(&source);
      t->setMasterFields("ID");
      details.push_back(std::move(t));
    }
  }
  ~Components() {
    for (auto& d : details) d->close();
    clients.close();
  }
};

double g_moveNs = 0, g_baselineNs = 0;

void BM_OpenLinkedAndFindClient(benchmark::State& state) {
  const QString path = fixture().path;
  for (auto _ : state) {
    Components c(path);
    c.clients.findKey({2500});
    benchmark::DoNotOptimize(c.details[0]->fieldByName("BEDRAG0").asCurrency());
  }
}
BENCHMARK(BM_OpenLinkedAndFindClient)->Unit(benchmark::kMillisecond);

void BM_MoveClientThroughMasterLink(benchmark::State& state) {
  Components c(fixture().path);
  c.clients.first();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    c.clients.next();
    if (c.clients.eof()) c.clients.first();
    benchmark::DoNotOptimize(c.details[Details - 1]->fieldByName("BEDRAG29").asCurrency());
  }
  g_moveNs = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
             static_cast<double>(state.iterations());
}
BENCHMARK(BM_MoveClientThroughMasterLink)->Unit(benchmark::kMicrosecond);

// The same rows read by hand: the client's row by key, then each detail's rows
// for the client's ID, all with statements prepared once.
void BM_MoveClientPlainSqlite(benchmark::State& state) {
  Database db(fixture().path);
  QStringList clientCols;
  for (const FieldDef& f : clientDef().fields) clientCols << f.name;
  zelvo::db::Statement keys = db.prepare("SELECT rowid FROM Belplichtige ORDER BY ID, rowid");
  db.exec(keys);
  QVector<qint64> ids;
  while (keys.next()) ids << keys.value(0).toLongLong();
  keys.finish();
  zelvo::db::Statement client = db.prepare(QStringLiteral("SELECT %1 FROM Belplichtige WHERE rowid = ?").arg(clientCols.join(",")));
  std::vector<zelvo::db::Statement> detail;
  for (int i = 0; i < Details; ++i) {
    QStringList cols;
    for (const FieldDef& f : detailDef(i).fields) cols << f.name;
    detail.push_back(db.prepare(
        QStringLiteral("SELECT rowid, %1 FROM %2 WHERE ID = ? ORDER BY ID, rowid").arg(cols.join(","), detailName(i))));
  }
  int pos = 0;
  QVector<QVariant> row;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    pos = (pos + 1) % ids.size();
    client.addBindValue(ids[pos]);
    db.exec(client);
    row.resize(clientCols.size());
    if (client.next())
      for (int k = 0; k < clientCols.size(); ++k) row[k] = client.value(k);
    client.finish();
    const qint64 id = row[0].toLongLong();
    for (zelvo::db::Statement& q : detail) {
      q.addBindValue(id);
      db.exec(q);
      while (q.next()) {
        row.resize(DetailColumns + 2);
        for (int k = 0; k < DetailColumns + 2; ++k) row[k] = q.value(k);
      }
      q.finish();
    }
    benchmark::DoNotOptimize(row);
  }
  g_baselineNs = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
                 static_cast<double>(state.iterations());
}
BENCHMARK(BM_MoveClientPlainSqlite)->Unit(benchmark::kMicrosecond);

void BM_PostOneChangedField(benchmark::State& state) {
  Components c(fixture().path);
  c.clients.findKey({1234});
  Table& t = *c.details[3];
  qint64 n = 0;
  for (auto _ : state) {
    t.edit();
    t.fieldByName("BEDRAG7").setAsCurrency(zelvo::Currency::fromRaw(++n));
    t.post();
  }
}
BENCHMARK(BM_PostOneChangedField)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_moveNs > 0 && g_baselineNs > 0)
    std::printf("client move: %.1f us through the master links, %.1f us plain SQLite, ratio %.2f (goal: < 1000 us, ratio <= 3)\n",
                g_moveNs / 1000.0, g_baselineNs / 1000.0, g_moveNs / g_baselineNs);
  return 0;
}

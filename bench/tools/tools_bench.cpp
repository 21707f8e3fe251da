// The update tool's work on an office database of 5,000 clients (each with a
// child, a questions row and a totals row) that lacks every column of the
// update's list: (a) the update, against (b) the baseline of the same run on
// the updated database, which reads the schema and adds nothing. Goal for (a):
// under 1 s.
#include <benchmark/benchmark.h>

#include "bench/klein.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "mainprogram/engine/tables/tabledefs.h"
#include "platform/db/database.h"
#include "tools/dbupdate.h"

using namespace zelvo;

namespace {

const int Clients = bench::grootte(5000);

QTemporaryDir& work() {
  static QTemporaryDir dir;
  return dir;
}

// The template database, made once.
QString oldDatabase() {
  static const QString path = [] {
    const QString file = QDir(work().path()).filePath(QStringLiteral("oud.sqlite"));
    QList<db::TableDef> defs;
    for (db::TableDef t : tables::tableDefinitions()) {
      for (const tools::UpdateColumn& c : tools::UpdateColumns())
        if (c.table.compare(t.name, Qt::CaseInsensitive) == 0)
          for (int i = 0; i < t.fields.size(); ++i)
            if (t.fields[i].name.compare(c.column, Qt::CaseInsensitive) == 0) t.fields.removeAt(i--);
      defs << t;
    }
    db::Database db(file, db::Database::OpenMode::Create);
    db.createTables(defs);
    db.beginTransaction(QStringLiteral("Klanten"));
    for (int i = 1; i <= Clients; ++i) {
      db.execute(QStringLiteral("INSERT INTO Belplichtige (ID, ZOEKNAAM, CORRESP_NAAM) VALUES (?, ?, ?)"),
                 {i, QStringLiteral("Klant %1").arg(i), QStringLiteral("Achternaam %1").arg(i)});
      db.execute(QStringLiteral("INSERT INTO Kinderen (ID, VOORLETTERS) VALUES (?, ?)"), {i, QStringLiteral("K.")});
      db.execute(QStringLiteral("INSERT INTO Vragen (ID) VALUES (?)"), {i});
      db.execute(QStringLiteral("INSERT INTO Totarbeid (ID) VALUES (?)"), {i});
    }
    db.commitTransaction();
    return file;
  }();
  return path;
}

QString freshCopy() {
  const QString file = QDir(work().path()).filePath(QStringLiteral("ZelvoIB2011.sqlite"));
  QFile::remove(file);
  QFile::copy(oldDatabase(), file);
  return file;
}

void BM_UpdateOldDatabase(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const QString file = freshCopy();
    state.ResumeTiming();
    db::Database db(file);
    const tools::UpdateResult r = tools::UpdateDatabaseSchema(db);
    if (r.columnsAdded.size() < tools::UpdateColumns().size()) state.SkipWithError("columns not added");
  }
}

void BM_BaselineUpdatedDatabase(benchmark::State& state) {
  const QString file = freshCopy();
  {
    db::Database db(file);
    tools::UpdateDatabaseSchema(db);
  }
  for (auto _ : state) {
    db::Database db(file);
    if (tools::UpdateDatabaseSchema(db).changed()) state.SkipWithError("second run changed the database");
  }
}

}  // namespace

BENCHMARK(BM_UpdateOldDatabase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineUpdatedDatabase)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

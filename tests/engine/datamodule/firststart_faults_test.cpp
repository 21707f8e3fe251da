// A first start on an empty folder while the disk fails: every read, write
// and sync in turn fails once or from then on. The program never aborts; it
// either has a complete database or none, and the next start then works.
#include <QDir>

#include "mainprogram/engine/tables/initialrows.h"
#include "tests/engine/datamodule/dm_fixture.h"
#include "tests/platform/db/faultvfs.h"

namespace zelvo::test {
namespace {

using Op = db::test::FaultVfs::Op;

// Tables and starting rows of a database, to compare with a sound first start.
QStringList contents(const QString& file) {
  db::Database d(file);
  QStringList out{d.integrityCheck()};
  for (const tables::InitialTable& t : tables::initialTables()) {
    db::Statement q = d.prepare(QStringLiteral("SELECT count(*) FROM %1").arg(db::quoteIdentifier(d.resolveTable(t.table))));
    q.exec();
    out << t.table + QLatin1Char('=') + (q.next() ? q.value(0).toString() : QString());
  }
  out << d.tableNames();
  return out;
}

TEST_F(DataModuleTest, FirstStartUnderInjectedIoFaults) {
  open();
  dm.reset();
  db::Session::instance().closeAll();
  const QStringList sound = contents(databaseFile());
  auto emptyFolder = [this] {
    for (const QString& f : QDir(folder).entryList(QDir::Files | QDir::Hidden)) QFile::remove(QDir(folder).filePath(f));
  };
  emptyFolder();

  db::test::FaultVfs vfs;
  int failedStarts = 0;
  for (const Op op : {Op::Read, Op::Write, Op::Sync}) {
    for (const bool persistent : {false, true}) {
      for (int n = 1; n < 100000; n = n < 4 ? n + 1 : n * 3 / 2) {
        const std::string name = db::test::FaultVfs::opName(op).toStdString() + (persistent ? " from " : " at ") +
                                 std::to_string(n);
        dialogs.onUnexpected = [](const QString&) {};  // the failed start's own messages
        vfs.failAt(op, n, persistent);
        try {
          open();
        } catch (const std::exception&) {
          // reported; the program would end here
        }
        const bool fired = vfs.fired();
        vfs.clear();
        if (Application::terminateRequested()) ++failedStarts;
        dm.reset();
        db::Session::instance().closeAll();
        Application::resetTerminate();
        dialogs.clear();

        // The next start, on a sound disk, works and ends with the whole database.
        dialogs.onUnexpected = [name](const QString& what) { ADD_FAILURE() << name << ": " << what.toStdString(); };
        open();
        EXPECT_FALSE(Application::terminateRequested()) << name;
        dm.reset();
        db::Session::instance().closeAll();
        EXPECT_EQ(contents(databaseFile()), sound) << name;
        emptyFolder();
        if (!fired) break;
      }
    }
  }
  EXPECT_GT(failedStarts, 0);
}

}  // namespace
}  // namespace zelvo::test

// A child process for the tools' tests.
//   zelvo_tools_helper hold <database file> exclusive|read
//     takes the database (the write lock, or a read transaction), prints
//     "ready" and keeps it until killed;
//   zelvo_tools_helper killafter <n>
//     runs the update tool's work and kills itself after its n-th step.
#include <QCoreApplication>
#include <QThread>
#include <csignal>
#include <cstdio>

#include "platform/db/database.h"
#include "platform/db/statement.h"
#include "tools/dbupdate.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() == 4 && args[1] == QLatin1String("hold")) {
    zelvo::db::Database db(args[2]);
    const bool exclusive = args[3] == QLatin1String("exclusive");
    db.execute(exclusive ? QStringLiteral("BEGIN EXCLUSIVE") : QStringLiteral("BEGIN"));
    zelvo::db::Statement q = db.prepare(QStringLiteral("SELECT count(*) FROM Belplichtige"));
    q.exec();
    if (!q.next()) return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) QThread::sleep(1);
  }
  if (args.size() == 3 && args[1] == QLatin1String("killafter")) {
    const int n = args[2].toInt();
    int steps = 0;
    zelvo::tools::RunDatabaseUpdate([&](const QString&) {
      if (++steps == n) std::raise(SIGKILL);
    });
    return 3;  // fewer steps than asked for
  }
  return 2;
}

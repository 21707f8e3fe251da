// A first start in a process of its own, for the tests of starts that are
// killed or that run at the same moment: "firststart_probe <folder> [<go-file>]
// [kill <ms>]" waits until <go-file> exists (when given), creates the database
// in <folder> and prints "made", "existing" or "error: <text>". With "kill"
// the process kills itself <ms> milliseconds after the first file appeared in
// the folder, wherever the creation is at that moment.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <thread>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/datamodule/newdatabase.h"
#include "platform/db/dberror.h"
#include "platform/db/session.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 2) return 2;
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const QString go = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
  const int killAfter = argc > 4 && QByteArray(argv[3]) == "kill" ? QByteArray(argv[4]).toInt() : -1;
  zelvo::db::Session::instance().setAliasStore(std::make_unique<zelvo::db::MemoryAliasStore>());
  zelvo::db::Session::instance().createAlias(zelvo::AliasHuidigJaar, folder);
  while (!go.isEmpty() && go != "-" && !QFileInfo::exists(go)) QThread::usleep(200);

  std::atomic<bool> done{false};
  std::thread killer;
  if (killAfter >= 0) {
    killer = std::thread([&] {
      while (!done && QDir(folder).isEmpty()) std::this_thread::yield();
      std::this_thread::sleep_for(std::chrono::milliseconds(killAfter));
      ::raise(SIGKILL);
    });
  }
  int rc = 0;
  try {
    std::printf(zelvo::EnsureDatabase(zelvo::AliasHuidigJaar) ? "made\n" : "existing\n");
  } catch (const zelvo::db::DbError& e) {
    std::printf("error: %s\n", e.message().toUtf8().constData());
    rc = 1;
  }
  std::fflush(stdout);
  done = true;
  if (killer.joinable()) killer.join();  // a kill that comes after the end still ends the process by kill
  return rc;
}

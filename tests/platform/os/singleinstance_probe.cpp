// A tiny program for the single-instance tests: "first <ms>" takes the lock
// and answers activation requests for <ms> milliseconds; "second" tries to
// start and prints what happened; "lockonly <ms>" holds the lock file without
// answering, as a copy that hangs would. A start that cannot make its lock or
// socket prints "failed: <reason>".
#include <QCoreApplication>
#include <QLockFile>
#include <QThread>
#include <QTimer>
#include <cstdio>

#include "platform/os/singleinstance.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QString mode = argc > 1 ? argv[1] : "second";
  const int ms = argc > 2 ? QString(argv[2]).toInt() : 0;
  zelvo::os::SingleInstance instance("Zelvo IB 2011 test");
  if (mode == "lockonly") {
    QLockFile lock(instance.lockFilePath());
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0)) return 2;
    std::printf("locked\n");
    std::fflush(stdout);
    QThread::msleep(ms);
    return 0;
  }
  const auto result = instance.acquire(1500);
  if (result == zelvo::os::SingleInstance::Result::First) {
    std::printf("first\n");
    std::fflush(stdout);
    // "busy <ms>": a copy still building its windows, its event loop not yet
    // running, before it answers as "first" does.
    if (mode == "busy") QThread::msleep(ms);
    if (mode != "first" && mode != "busy") return 0;
    instance.setActivateHandler([] { std::printf("activated\n"); std::fflush(stdout); });
    QTimer::singleShot(ms, &app, &QCoreApplication::quit);
    return app.exec();
  }
  if (result == zelvo::os::SingleInstance::Result::Failed) {
    std::printf("failed: %s\n", instance.errorString().toUtf8().constData());
    return 0;
  }
  std::printf(result == zelvo::os::SingleInstance::Result::ActivatedOther ? "activated-other\n" : "not-answering\n");
  return 0;
}

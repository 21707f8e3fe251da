#include "platform/os/singleinstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/core/filelock.h"

namespace zelvo::os {

namespace {
constexpr char kActivate[] = "activate\n";
constexpr char kDone[] = "ok\n";
// A copy that listens but has not answered yet is still building its windows
// (on a busy machine that can take many seconds): it answers once its event
// loop runs. Only a copy that stays silent this long counts as not answering.
constexpr qint64 kAntwoordMs = 60000;

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// The user's own base folder: the session's runtime folder, else the cache
// folder in the home folder (which no other user can write into).
QString baseFolder() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime)) return runtime;
  const QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
  if (!cache.isEmpty() && QDir::isAbsolutePath(cache)) return cache;
  return QDir::homePath() + QStringLiteral("/.cache");
}
}  // namespace

QString SingleInstance::privateFolder(QString* error) {
  const QString folder = QDir::cleanPath(baseFolder() + QStringLiteral("/zelvo-") + QString::number(::getuid()));
  const QByteArray native = QFile::encodeName(folder);
  auto refuse = [&](const QString& why) {
    if (error) *error = QStringLiteral("De map %1 %2.").arg(folder, why);
    return QString();
  };
  QDir().mkpath(QFileInfo(folder).absolutePath());
  if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) return refuse(QStringLiteral("kan niet worden aangemaakt (%1)").arg(systemError()));
  // lstat: a symbolic link planted in its place is refused, not followed.
  struct stat st {};
  if (::lstat(native.constData(), &st) != 0) return refuse(QStringLiteral("is niet bereikbaar (%1)").arg(systemError()));
  if (!S_ISDIR(st.st_mode)) return refuse(QStringLiteral("is geen map"));
  if (st.st_uid != ::getuid()) return refuse(QStringLiteral("is van een andere gebruiker"));
  if ((st.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0)
    return refuse(QStringLiteral("is ook voor anderen toegankelijk (%1)").arg(systemError()));
  return folder;
}

SingleInstance::SingleInstance(const QString& name, QObject* parent) : QObject(parent) {
  // The name may hold blanks and other characters a file name should not; the
  // user's id keeps two users of one workstation apart.
  key_ = QStringLiteral("zelvo-") +
         QString::fromLatin1(QCryptographicHash::hash((name + "|" + QString::number(::getuid())).toUtf8(),
                                                      QCryptographicHash::Sha1)
                                 .toHex()
                                 .left(16));
  folder_ = privateFolder(&error_);
}

SingleInstance::~SingleInstance() {
  if (server_) server_->close();
  // The lock file stays: removing it could take it from a copy starting now.
  lock_.reset();
}

SingleInstance::Result SingleInstance::acquire(int timeoutMs) {
  if (folder_.isEmpty()) return Result::Failed;
  // A socket name longer than the system takes cannot be listened on (nor
  // connected to); that is said at once rather than found out by a second start.
  if (QFile::encodeName(socketName()).size() >= qsizetype(sizeof(sockaddr_un::sun_path))) {
    error_ = QStringLiteral("De map %1 heeft een te lange naam voor de verbinding tussen twee starts van het programma.")
                 .arg(folder_);
    return Result::Failed;
  }
  auto lock = std::make_unique<FileLock>(lockFilePath());
  lock->setRemoveOnUnlock(false);
  FileLock::Result taken = lock->lock(0);
  if (taken == FileLock::Result::ReadOnly || taken == FileLock::Result::Failed) {
    // A lock file this user cannot open, in a folder nobody else can enter,
    // was left by an earlier copy of ours: it goes, and the lock is made anew.
    QFile::remove(lockFilePath());
    taken = lock->lock(0);
  }
  // A holder that ends while it is being asked has freed the lock: it is
  // taken, and this copy is the first.
  if (taken == FileLock::Result::Busy) {
    bool genomen = false;
    const Result antwoord = askRunningCopy(timeoutMs, [&] {
      genomen = lock->lock(0) == FileLock::Result::Locked;
      return genomen;
    });
    if (!genomen) return antwoord;
    taken = FileLock::Result::Locked;
  }
  switch (taken) {
    case FileLock::Result::Locked: break;
    case FileLock::Result::Busy: return Result::OtherNotAnswering;
    case FileLock::Result::ReadOnly:
    case FileLock::Result::Failed:
      error_ = QStringLiteral("Het slot %1 kan niet worden gemaakt (%2).").arg(lockFilePath(), lock->errorString());
      return Result::Failed;
  }
  // Who holds it, in the form lock files of this kind use (pid, program, host).
  const QByteArray info = QByteArray::number(qint64(::getpid())) + '\n' +
                          QFile::encodeName(QCoreApplication::applicationName()) + '\n' +
                          QSysInfo::machineHostName().toUtf8() + '\n';
  if (::ftruncate(lock->handle(), 0) == 0) {
    [[maybe_unused]] const ssize_t n = ::pwrite(lock->handle(), info.constData(), size_t(info.size()), 0);
  }
  // Only the lock's holder removes a socket, and only one left by a copy that
  // is gone (its lock was free).
  QLocalServer::removeServer(socketName());
  auto server = std::make_unique<QLocalServer>();
  server->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server.get(), &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
  if (!server->listen(socketName())) {
    error_ = QStringLiteral("De verbinding %1 kan niet worden geopend (%2).").arg(socketName(), server->errorString());
    return Result::Failed;
  }
  lock_ = std::move(lock);
  server_ = std::move(server);
  return Result::First;
}

SingleInstance::Result SingleInstance::askRunningCopy(int timeoutMs, const std::function<bool()>& takeFreedLock) {
  // The holder may have taken the lock a moment ago and not yet be listening:
  // keep trying to connect until the time is up.
  QElapsedTimer timer;
  timer.start();
  for (;;) {
    QLocalSocket socket;
    socket.connectToServer(socketName());
    if (socket.waitForConnected(qMax<qint64>(1, timeoutMs - timer.elapsed()))) {
      socket.write(kActivate);
      socket.flush();
      // Connected: the copy lives and listens. It answers when its event loop
      // runs; until then it is still starting, not another user's.
      QElapsedTimer wacht;
      wacht.start();
      while (socket.bytesAvailable() < qint64(sizeof(kDone) - 1)) {
        if (socket.waitForReadyRead(100)) continue;
        if (socket.state() != QLocalSocket::ConnectedState) {
          // It closed without answering: when it ended, its lock is free
          // (the system may close its socket a moment before its lock).
          QElapsedTimer vrij;
          vrij.start();
          while (!takeFreedLock() && vrij.elapsed() < timeoutMs) QThread::msleep(20);
          return Result::OtherNotAnswering;
        }
        if (wacht.elapsed() >= qMax<qint64>(timeoutMs, kAntwoordMs)) return Result::OtherNotAnswering;
      }
      return socket.readAll().startsWith("ok") ? Result::ActivatedOther : Result::OtherNotAnswering;
    }
    // Nobody listens: a copy that ended has freed the lock.
    if (takeFreedLock()) return Result::OtherNotAnswering;
    if (timer.elapsed() >= timeoutMs) return Result::OtherNotAnswering;
    QThread::msleep(20);
  }
}

void SingleInstance::onNewConnection() {
  while (QLocalSocket* client = server_->nextPendingConnection()) {
    connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    auto serve = [this, client] {
      if (!client->canReadLine()) return;
      const QByteArray line = client->readLine();
      if (line == kActivate) {
        if (handler_) handler_();
        client->write(kDone);
        client->flush();
      }
      client->disconnectFromServer();
    };
    connect(client, &QLocalSocket::readyRead, this, serve);
    // The request may have arrived together with the connection.
    serve();
  }
}

}  // namespace zelvo::os

#include "platform/os/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

#include <unistd.h>

namespace zelvo::os {

namespace {
constexpr char kActivate[] = "activate\n";
constexpr char kDone[] = "ok\n";

QString runtimeFolder() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  return dir;
}
}  // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent) : QObject(parent) {
  // The name may hold blanks and other characters a file name should not; the
  // user's id keeps two users of one workstation apart.
  const QByteArray key = QCryptographicHash::hash(
      (name + "|" + QString::number(::getuid())).toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
  lockPath_ = runtimeFolder() + "/zelvo-" + QString::fromLatin1(key) + ".lock";
  // A full path keeps the socket in the same per-user folder as the lock.
  socketName_ = runtimeFolder() + "/zelvo-" + QString::fromLatin1(key) + ".sock";
}

SingleInstance::~SingleInstance() {
  if (server_) server_->close();
  if (lock_) lock_->unlock();
}

SingleInstance::Result SingleInstance::acquire(int timeoutMs) {
  lock_ = std::make_unique<QLockFile>(lockPath_);
  // Only a lock whose process is gone is stale; its age does not matter.
  lock_->setStaleLockTime(0);
  if (lock_->tryLock(0)) {
    QLocalServer::removeServer(socketName_);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_.get(), &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    server_->listen(socketName_);
    return Result::First;
  }
  lock_.reset();
  QLocalSocket socket;
  socket.connectToServer(socketName_);
  if (!socket.waitForConnected(timeoutMs)) return Result::OtherNotAnswering;
  socket.write(kActivate);
  socket.flush();
  while (socket.bytesAvailable() < qint64(sizeof(kDone) - 1)) {
    if (!socket.waitForReadyRead(timeoutMs)) return Result::OtherNotAnswering;
  }
  return socket.readAll().startsWith("ok") ? Result::ActivatedOther : Result::OtherNotAnswering;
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

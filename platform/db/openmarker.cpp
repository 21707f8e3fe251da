/*
 * Keeps one small file per open connection, with a hash of the database's path and the process id
 * in its name and the boot id on its first line. place() writes it and remove() deletes it;
 * leftBehind() reads both ids back and lists the files whose process does not run in this boot.
 */
#include "platform/db/openmarker.h"

#include <atomic>
#include <cerrno>
#include <csignal>

#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace zelvo::db {

namespace {

// Names: <hash of the database's path>-<process id>-<connection number>.
QString prefixOf(const QString& databasePath) {
  // cleanPath() works on the text alone: /data//x.db and /data/./x.db share a hash, but a symbolic
  // link is not followed.
  const QByteArray hash =
      QCryptographicHash::hash(QDir::cleanPath(databasePath).toUtf8(), QCryptographicHash::Sha1).toHex().left(20);
  return QString::fromLatin1(hash) + QLatin1Char('-');
}

// The boot a marker was written in: a process id of an earlier boot may be
// taken by another process now.
QByteArray bootId() {
  // Where the boot id cannot be read it is empty for writer and reader alike, and the process id
  // alone decides.
  static const QByteArray id = [] {
    QFile f(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
  }();
  return id;
}

// Signal 0 delivers nothing and only tests for existence; EPERM means the process exists but
// belongs to another user. Zero and negative ids would make kill() address process groups.
bool processLives(qint64 pid) {
  if (pid <= 0) return false;
  if (pid == ::getpid()) return true;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

QString OpenMarker::folder() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
      .filePath(QStringLiteral("Zelvo/geopend"));
}

QStringList OpenMarker::leftBehind(const QString& databasePath) {
  const QDir dir(folder());
  const QString prefix = prefixOf(databasePath);
  QStringList out;
  for (const QString& name : dir.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
    const QStringList parts = name.mid(prefix.size()).split(QLatin1Char('-'));
    bool ok = false;
    const qint64 pid = parts.value(0).toLongLong(&ok);
    QFile f(dir.filePath(name));
    const QByteArray boot = f.open(QIODevice::ReadOnly) ? f.readLine().trimmed() : QByteArray();
    if (!ok || boot != bootId() || !processLives(pid)) out << dir.filePath(name);
  }
  return out;
}

void OpenMarker::clear(const QStringList& markers) {
  for (const QString& m : markers) QFile::remove(m);
}

void OpenMarker::place(const QString& databasePath) {
  remove();
  static std::atomic<int> counter{0};
  if (!QDir().mkpath(folder())) return;
  const QString file = QDir(folder()).filePath(prefixOf(databasePath) + QString::number(::getpid()) + QLatin1Char('-') +
                                               QString::number(++counter));
  QFile f(file);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  // Set before the write, so that remove() also deletes a marker whose content could not be
  // written.
  m_file = file;
  f.write(bootId() + '\n' + databasePath.toUtf8() + '\n');
}

void OpenMarker::remove() {
  if (m_file.isEmpty()) return;
  QFile::remove(m_file);
  m_file.clear();
}

}  // namespace zelvo::db

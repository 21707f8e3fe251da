/*
 * Holds an exclusive flock on a named file, and replaces whole files by way of a synced temporary.
 * lock() opens the file, tries the lock without blocking and then checks that the name still leads
 * to the file it locked, because unlock() in another process may have removed that name. m_fd
 * alone records whether the lock is held. writeWholeFile is independent of the class and takes no
 * lock.
 */
#include "platform/core/filelock.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelvo {

namespace {

QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

bool isReadOnlyError(int code) { return code == EROFS || code == EACCES || code == EPERM; }

// A flock lasts while a copy of its descriptor is open, so O_CLOEXEC keeps a program started from
// this process from holding it on.
int openRetrying(const QByteArray& path, int flags, mode_t mode) {
  int fd;
  do fd = ::open(path.constData(), flags | O_CLOEXEC, mode);
  while (fd < 0 && errno == EINTR);
  return fd;
}

}  // namespace

FileLock::FileLock(QString path) : m_path(std::move(path)) {}

FileLock::~FileLock() { unlock(); }

FileLock::Result FileLock::lock(int timeoutMs) {
  // Locks are not counted: a second lock() changes nothing, and one unlock() frees it.
  if (m_fd >= 0) return Result::Locked;
  m_error.clear();
  const QByteArray native = QFile::encodeName(m_path);
  QElapsedTimer timer;
  timer.start();
  int pause = 1;
  for (;;) {
    int fd = openRetrying(native, O_RDWR | O_CREAT, 0644);
    if (fd < 0 && isReadOnlyError(errno)) {
      // Kept because the second open overwrites errno; the caller is told why writing failed.
      const int writeError = errno;
      // A lock file we may only read still locks; a folder we may not write does not.
      fd = openRetrying(native, O_RDONLY, 0);
      if (fd < 0) {
        m_error = systemError(writeError);
        return Result::ReadOnly;
      }
    }
    if (fd < 0) {
      m_error = systemError(errno);
      return Result::Failed;
    }
    int rc;
    do rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc < 0 && errno == EINTR);
    if (rc == 0) {
      // The holder before us may have removed the file as it let go: then the
      // lock is on a file nobody else will find, and the name must be tried again.
      struct stat held {}, named {};
      if (::fstat(fd, &held) == 0 && ::stat(native.constData(), &named) == 0 && held.st_dev == named.st_dev &&
          held.st_ino == named.st_ino) {
        m_fd = fd;
        return Result::Locked;
      }
      ::close(fd);
      continue;
    }
    const int lockError = errno;
    ::close(fd);
    if (lockError != EWOULDBLOCK) {
      m_error = systemError(lockError);
      return Result::Failed;
    }
    if (timer.elapsed() >= timeoutMs) {
      m_error = QStringLiteral("in gebruik door een ander programma");
      return Result::Busy;
    }
    QThread::msleep(pause);
    // Pauses run 1, 2, 4, 8, 16 and then 20 ms.
    pause = qMin(pause * 2, 20);
  }
}

void FileLock::unlock() {
  if (m_fd < 0) return;
  // Removed while still locked: after the close, another process could hold this file and lose its
  // name.
  if (m_removeOnUnlock) ::unlink(QFile::encodeName(m_path).constData());
  ::close(m_fd);
  m_fd = -1;
}

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error) {
  const auto fail = [error](const QString& why) {
    if (error) *error = why;
    return false;
  };
  const QFileInfo target(path);
  const QByteArray native = QFile::encodeName(target.absoluteFilePath());
  // It stands in the target's folder because rename cannot cross file systems; O_EXCL refuses a
  // name already taken.
  const QByteArray temp = native + ".nieuw-" + QByteArray::number(::getpid()) + '-' +
                          QByteArray::number(QRandomGenerator::global()->generate(), 16);
  struct stat old {};
  const bool hadOld = ::stat(native.constData(), &old) == 0;
  const int fd = openRetrying(temp, O_WRONLY | O_CREAT | O_EXCL, hadOld ? (old.st_mode & 07777) : 0666);
  if (fd < 0) return fail(systemError(errno));
  // The code comes in as an argument because close and unlink may change errno.
  const auto abandon = [&](int code) {
    ::close(fd);
    ::unlink(temp.constData());
    return fail(systemError(code));
  };
  // The umask may have trimmed the mode given to open, so the old permissions are set again.
  if (hadOld && ::fchmod(fd, old.st_mode & 07777) != 0) return abandon(errno);
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return abandon(errno);
    // A write that makes no progress would loop forever, so it counts as a full disk.
    if (n == 0) return abandon(ENOSPC);
    done += n;
  }
  if (::fsync(fd) != 0) return abandon(errno);
  if (::close(fd) != 0) {
    // abandon is not used here, as Linux releases the descriptor even when close fails and it must
    // not be closed twice.
    const int code = errno;
    ::unlink(temp.constData());
    return fail(systemError(code));
  }
  if (::rename(temp.constData(), native.constData()) != 0) {
    const int code = errno;
    ::unlink(temp.constData());
    return fail(systemError(code));
  }
  // The rename itself reaches the disk with the folder.
  const int dir = openRetrying(QFile::encodeName(target.absolutePath()), O_RDONLY | O_DIRECTORY, 0);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace zelvo

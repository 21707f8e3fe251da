#pragma once
// An exclusive lock on a lock file, held by the kernel (flock): it is freed
// the moment its process ends, however it ends, so a process killed while it
// makes or holds the lock never blocks the next one, and what the file holds
// does not matter. Released, the file is removed; a process that was waiting
// on the removed file notices and locks the new one.
#include <QString>

namespace zelvo {

class FileLock {
public:
  enum class Result {
    Locked,
    Busy,      // another living process held it for the whole time
    ReadOnly,  // the folder (or file system) cannot be written
    Failed,    // any other failure; see errorString()
  };

  explicit FileLock(QString path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Waits up to `timeoutMs` (0: one try) for the lock.
  Result lock(int timeoutMs);
  // Removes the file and frees the lock; also done by the destructor.
  void unlock();
  bool isLocked() const { return m_fd >= 0; }
  // After lock(): what went wrong, in words.
  QString errorString() const { return m_error; }
  // Whether unlock() removes the file (default: yes).
  void setRemoveOnUnlock(bool remove) { m_removeOnUnlock = remove; }
  // The open lock file while locked (to write who holds it), else -1.
  int handle() const { return m_fd; }
  const QString& path() const { return m_path; }

private:
  QString m_path;
  QString m_error;
  int m_fd = -1;
  bool m_removeOnUnlock = true;
};

// Writes `bytes` to a new file beside `path` and renames it over `path` once
// every byte is written and synced, so that `path` holds either its old content
// or all of the new, never part of it. On failure `path` is untouched, the
// temporary file is gone and `error` (when given) says why.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

}  // namespace zelvo

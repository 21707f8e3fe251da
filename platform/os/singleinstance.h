#pragma once
// One running copy per user and workstation. The first copy holds a lock file
// (a kernel lock, freed when the process dies, so neither a crash nor an empty
// or unreadable lock file ever blocks the next start) and listens on a local
// socket; a later copy asks it, through that socket, to bring its window to
// the front. Lock and socket live in a folder only the user can enter: in
// $XDG_RUNTIME_DIR, else in the user's cache folder, never under a name in
// /tmp that another user could make first.
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace zelvo {
class FileLock;
}

namespace zelvo::os {

class SingleInstance : public QObject {
  Q_OBJECT
public:
  enum class Result {
    First,
    ActivatedOther,
    OtherNotAnswering,
    Failed,  // no safe folder, or no socket could be opened: see errorString()
  };

  // `name` is the product title, e.g. "Zelvo IB 2011".
  explicit SingleInstance(const QString& name, QObject* parent = nullptr);
  ~SingleInstance() override;

  // Takes the lock and starts listening, or asks the running copy to activate
  // itself, waiting up to `timeoutMs` for it to listen (a copy started at the
  // same instant may still be opening its socket). A copy that listens but
  // is still building its windows answers once its event loop runs; that is
  // waited for (up to a minute), so a start beside a slow start is never
  // refused as another user's. A copy that ends meanwhile frees the lock,
  // which is then taken.
  Result acquire(int timeoutMs = 3000);

  // In the first copy: called when another start asks to be activated.
  void setActivateHandler(std::function<void()> handler) { handler_ = std::move(handler); }

  QString lockFilePath() const { return folder_ + "/" + key_ + ".lock"; }
  QString socketName() const { return folder_ + "/" + key_ + ".sock"; }
  // Why acquire() gave Failed, in Dutch.
  QString errorString() const { return error_; }

  // The folder for lock and socket: made with mode 0700 when missing, and
  // refused (empty, with the reason in `error`) unless it is a folder of this
  // user's that nobody else can enter.
  static QString privateFolder(QString* error = nullptr);

private:
  void onNewConnection();
  // `takeFreedLock` tries to take the lock of a copy that ended while it
  // was asked; asking stops once it has.
  Result askRunningCopy(int timeoutMs, const std::function<bool()>& takeFreedLock);

  QString folder_;
  QString key_;
  QString error_;
  std::unique_ptr<FileLock> lock_;
  std::unique_ptr<QLocalServer> server_;
  std::function<void()> handler_;
};

}  // namespace zelvo::os

#pragma once
// One running copy per user and workstation. The first copy holds a lock file
// (freed by the system when the process dies, so a crash never blocks the next
// start) and listens on a local socket; a later copy asks it, through that
// socket, to bring its window to the front.
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace zelvo::os {

class SingleInstance : public QObject {
  Q_OBJECT
public:
  enum class Result { First, ActivatedOther, OtherNotAnswering };

  // `name` is the product title, e.g. "Zelvo IB 2011".
  explicit SingleInstance(const QString& name, QObject* parent = nullptr);
  ~SingleInstance() override;

  // Takes the lock, or asks the running copy to activate itself and waits up
  // to `timeoutMs` for its answer.
  Result acquire(int timeoutMs = 3000);

  // In the first copy: called when another start asks to be activated.
  void setActivateHandler(std::function<void()> handler) { handler_ = std::move(handler); }

  QString lockFilePath() const { return lockPath_; }
  QString socketName() const { return socketName_; }

private:
  void onNewConnection();

  QString lockPath_;
  QString socketName_;
  std::unique_ptr<QLockFile> lock_;
  std::unique_ptr<QLocalServer> server_;
  std::function<void()> handler_;
};

}  // namespace zelvo::os

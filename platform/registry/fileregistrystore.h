#pragma once
// A registry root kept in one text file (see RegistryFormat). Reading a file
// that is damaged or cannot be read gives an empty root and a message on
// stderr; the first write then first moves that file aside under a new name,
// so it is never replaced by one without its values. Writes go to a temporary
// file in the same folder that is renamed over the old one, under a lock file,
// after reading the file again, so that processes sharing it keep each
// other's changes. Every byte of a write is checked: a write that fails (a full
// disk) leaves the old file as it was and is reported.
#include <QString>

#include "platform/registry/registrystore.h"

namespace zelvo::registry {

class FileRegistryStore : public RegistryStore {
public:
  FileRegistryStore(QString filePath, QString heading);

  RegistryTree load() override;
  std::optional<RegistryTree> update(const std::function<void(RegistryTree&)>& change) override;
  const QString& filePath() const { return m_path; }
  QString failure() const override { return m_failure; }
  // How long a write waits for other writers before it gives up.
  static constexpr int LockWaitMs = 60000;

private:
  enum class State { Missing, Good, Damaged };
  struct Content {
    State state = State::Missing;
    RegistryTree tree;
    QString problem;
  };
  Content read() const;
  bool keepAside() const;

  QString m_path;
  QString m_heading;
  QString m_failure;
};

}  // namespace zelvo::registry

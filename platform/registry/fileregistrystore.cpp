#include "platform/registry/fileregistrystore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cstdio>
#include <mutex>

#include "platform/core/filelock.h"
#include "platform/registry/registryformat.h"

namespace zelvo::registry {

namespace {
void report(const QString& text) {
  std::fputs((QStringLiteral("Zelvo: ") + text + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
  std::fflush(stderr);
}

// A damaged file is read again for every settings object; its problem is told
// once per run of the program, not once per read.
bool firstTimeTold(const QString& path, const QString& problem) {
  static std::mutex guard;
  static QSet<QString> told;
  const std::lock_guard<std::mutex> lock(guard);
  const QString key = path + QLatin1Char('\n') + problem;
  if (told.contains(key)) return false;
  told.insert(key);
  return true;
}
}  // namespace

FileRegistryStore::FileRegistryStore(QString filePath, QString heading)
    : m_path(std::move(filePath)), m_heading(std::move(heading)) {}

FileRegistryStore::Content FileRegistryStore::read() const {
  Content content;
  if (!QFileInfo::exists(m_path)) return content;
  QFile file(m_path);
  if (!file.open(QIODevice::ReadOnly)) {
    content.state = State::Damaged;
    content.problem = QStringLiteral("kan niet worden gelezen (%1)").arg(file.errorString());
    return content;
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    content.state = State::Damaged;
    content.problem = QStringLiteral("kan niet worden gelezen (%1)").arg(file.errorString());
    return content;
  }
  RegistryFormat::Parsed parsed = RegistryFormat::parse(bytes);
  if (!parsed.ok) {
    content.state = State::Damaged;
    content.problem = parsed.errorLine > 0
                          ? QStringLiteral("is beschadigd (regel %1: %2)").arg(parsed.errorLine).arg(parsed.error)
                          : QStringLiteral("is beschadigd (%1)").arg(parsed.error);
    return content;
  }
  content.state = State::Good;
  content.tree = std::move(parsed.tree);
  return content;
}

RegistryTree FileRegistryStore::load() {
  Content content = read();
  if (content.state == State::Damaged && firstTimeTold(m_path, content.problem))
    report(QStringLiteral("instellingenbestand %1 %2; de standaardwaarden worden gebruikt.").arg(m_path, content.problem));
  return std::move(content.tree);
}

bool FileRegistryStore::keepAside() const {
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString aside = m_path + QStringLiteral(".beschadigd-") + stamp;
  for (int n = 2; QFileInfo::exists(aside); ++n)
    aside = m_path + QStringLiteral(".beschadigd-") + stamp + QLatin1Char('-') + QString::number(n);
  if (!QFile::rename(m_path, aside)) {
    report(QStringLiteral("het beschadigde instellingenbestand %1 kan niet opzij worden gezet; "
                          "de instellingen worden niet opgeslagen.")
               .arg(m_path));
    return false;
  }
  report(QStringLiteral("het beschadigde instellingenbestand %1 is bewaard als %2.").arg(m_path, aside));
  return true;
}

std::optional<RegistryTree> FileRegistryStore::update(const std::function<void(RegistryTree&)>& change) {
  m_failure.clear();
  const auto failed = [this](const QString& why) -> std::optional<RegistryTree> {
    m_failure = why;
    report(why);
    return std::nullopt;
  };
  const QString folder = QFileInfo(m_path).absolutePath();
  if (!QDir().mkpath(folder))
    return failed(QStringLiteral("de map %1 kan niet worden aangemaakt; de instellingen worden niet opgeslagen.").arg(folder));
  // The lock is the kernel's: a writer that dies frees it at once, so a
  // living writer only ever waits for other living writers, each of which
  // holds it for one short read and write.
  FileLock lock(m_path + QStringLiteral(".lock"));
  switch (lock.lock(LockWaitMs)) {
    case FileLock::Result::Locked: break;
    case FileLock::Result::ReadOnly:
      return failed(QStringLiteral("de map %1 is alleen-lezen (%2); de instellingen worden niet opgeslagen.")
                        .arg(folder, lock.errorString()));
    case FileLock::Result::Busy:
      return failed(QStringLiteral("instellingenbestand %1 is bezet; de instellingen worden niet opgeslagen.").arg(m_path));
    case FileLock::Result::Failed:
      return failed(QStringLiteral("instellingenbestand %1 kan niet worden vergrendeld (%2); de instellingen worden niet "
                                   "opgeslagen.")
                        .arg(m_path, lock.errorString()));
  }
  Content content = read();
  if (content.state == State::Damaged && !keepAside()) {
    m_failure = QStringLiteral("instellingenbestand %1 %2").arg(m_path, content.problem);  // reported by keepAside
    return std::nullopt;
  }
  change(content.tree);

  QString why;
  if (!writeWholeFile(m_path, RegistryFormat::write(content.tree, m_heading), &why))
    return failed(QStringLiteral("instellingenbestand %1 kan niet worden opgeslagen (%2); het oude bestand is "
                                 "ongewijzigd.")
                      .arg(m_path, why));
  return std::move(content.tree);
}

}  // namespace zelvo::registry

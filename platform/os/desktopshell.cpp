#include "platform/os/desktopshell.h"

#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace zelvo::os {

namespace {

QString& launcher() {
  static QString program = QStringLiteral("xdg-open");
  return program;
}

bool isAddress(const QString& target) {
  const QString scheme = QUrl(target).scheme().toLower();
  return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
         scheme == QLatin1String("mailto") || scheme == QLatin1String("file");
}

}  // namespace

QString shellLauncher() { return launcher(); }

void setShellLauncher(const QString& program) {
  launcher() = program.isEmpty() ? QStringLiteral("xdg-open") : program;
}

bool shellOpen(const QString& target) {
  if (target.trimmed().isEmpty()) return false;
  // A local name is made absolute, so that it can never start with "-" and be
  // taken for an option of the launcher.
  const QString argument = isAddress(target) ? target : QFileInfo(target).absoluteFilePath();
  return QProcess::startDetached(launcher(), QStringList{argument});
}

bool shellPrint(const QString& target) { return shellOpen(target); }

}  // namespace zelvo::os

/*
 * Keeps one temporary folder at a time and creates the private form files in it. Both writers end
 * in SchrijfPriveBestand, which asks FormulierMap for the folder; that makes it on first need and
 * shares it through holder(). Clearing the folder empties the holder, so paths handed out earlier
 * stop existing and the next write starts a new folder.
 */
#include "mainprogram/pdfforms/formulierbestanden.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <memory>

#include "platform/ui/exceptions.h"

namespace zelvo::pdfforms {

namespace {

constexpr QFileDevice::Permissions OwnerOnlyDir =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions OwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Destroyed with the program's static objects: QTemporaryDir removes the folder.
std::unique_ptr<QTemporaryDir>& holder() {
  static std::unique_ptr<QTemporaryDir> dir;
  return dir;
}

QString baseFolder() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty()) {
    const QFileInfo info(runtime);
    // Only a folder of the user's own that nobody else may enter.
    if (info.isDir() && info.isWritable() && info.ownerId() == QFileInfo(QDir::homePath()).ownerId() &&
        (info.permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther |
                               QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup)) == 0)
      return runtime;
  }
  return QDir::tempPath();
}

QString safeStem(const QString& stem) {
  QString out;
  // Drops path separators, dots, spaces and non-ASCII letters, so the stem adds no folder level or
  // extra suffix: "../a b" becomes "ab".
  for (QChar c : stem)
    if ((c.unicode() < 0x80 && c.isLetterOrNumber()) || c == QLatin1Char('-') || c == QLatin1Char('_')) out += c;
  return out.isEmpty() ? QStringLiteral("formulier") : out;
}

}  // namespace

QString FormulierMap() {
  auto& dir = holder();
  // Tested on every call, because the folder may have been deleted since. A failed attempt leaves
  // an invalid holder, so the next call tries again.
  if (!dir || !dir->isValid() || !QFileInfo(dir->path()).isDir()) {
    dir = std::make_unique<QTemporaryDir>(baseFolder() + QStringLiteral("/zelvo-formulieren-XXXXXX"));
    if (!dir->isValid())
      throw Fout(QStringLiteral("De map voor ingevulde formulieren kan niet worden aangemaakt: ") + dir->errorString());
    QFile::setPermissions(dir->path(), OwnerOnlyDir);
  }
  return dir->path();
}

QString NieuwPriveBestand(const QString& stem, const QString& suffix) {
  return SchrijfPriveBestand(stem, suffix, QByteArray());
}

QString SchrijfPriveBestand(const QString& stem, const QString& suffix, const QByteArray& bytes) {
  QTemporaryFile file(FormulierMap() + QLatin1Char('/') + safeStem(stem) + QStringLiteral("-XXXXXX") + suffix);
  // The file has to outlive this object, whose destructor would otherwise delete it; hence the
  // failure branch below removes it by hand.
  file.setAutoRemove(false);
  // QTemporaryFile creates the file with owner-only permissions.
  if (!file.open()) throw Fout(QStringLiteral("Kan bestand niet schrijven: ") + file.fileTemplate());
  file.setPermissions(OwnerOnlyFile);
  // write() may only fill the buffer, so a full disk can show up first in flush().
  if (file.write(bytes) != bytes.size() || !file.flush()) {
    const QString name = file.fileName();
    file.close();
    QFile::remove(name);
    throw Fout(QStringLiteral("Kan bestand niet schrijven: ") + name);
  }
  file.close();
  return file.fileName();
}

void RuimFormulierMapOp() { holder().reset(); }

}  // namespace zelvo::pdfforms

#pragma once
// This workstation's record that it has a database open. Each open
// connection leaves a small file in the workstation's own data folder (never
// in the shared database folder) and removes it when it closes; a file left
// by a process that is gone, or by an earlier boot, means that the database
// was not closed cleanly here, and the next open checks the file's pages once.
#include <QString>
#include <QStringList>

namespace zelvo::db {

class OpenMarker {
public:
  OpenMarker() = default;
  ~OpenMarker() { remove(); }
  OpenMarker(const OpenMarker&) = delete;
  OpenMarker& operator=(const OpenMarker&) = delete;

  // The markers of earlier opens of the file on this workstation whose
  // process ended without closing it.
  static QStringList leftBehind(const QString& databasePath);
  // Removes markers that leftBehind() found, once the file has proven sound.
  static void clear(const QStringList& markers);
  // Marks the file open by this connection until remove() or destruction. A
  // folder that cannot be written only costs the check after a crash.
  void place(const QString& databasePath);
  void remove();

  // The folder of the markers (the workstation's data folder).
  static QString folder();

private:
  QString m_file;
};

}  // namespace zelvo::db

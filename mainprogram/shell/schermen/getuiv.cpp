// The program's export for outside callers: the income-provision expenses
// screen behind a plain C function.
#include "zelvo/getuiv.h"

#include <QApplication>
#include <QThread>
#include <QWidget>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/shell/schermen/uivhoofdform.h"
#include "platform/db/database.h"
#include "platform/db/session.h"
#include "platform/db/schema.h"

namespace {

// The top-level window with that native handle; no native window is made for it.
QWidget* vensterVan(int handle) {
  if (handle == 0) return nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->internalWinId() != 0 && static_cast<int>(w->internalWinId()) == handle) return w;
  return nullptr;
}

// A client record with this ID: the screen of one that does not exist would
// show nothing and write a total for nobody.
bool klantBestaat(int clientId) {
  zelvo::db::Database& d = zelvo::db::Session::instance().database(zelvo::AliasHuidigJaar);
  const QString tabel = d.resolveTable(QStringLiteral("Belplichtige"));
  if (tabel.isEmpty()) return false;
  zelvo::db::Statement q =
      d.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE ID = ?").arg(zelvo::db::quoteIdentifier(tabel)));
  q.addBindValue(clientId);
  q.exec();
  return q.next();
}

}  // namespace

extern "C" int GetUiv(int person, int clientId, int windowHandle, ZelvoUivRect bounds, int* result) {
  if (result) *result = 0;
  try {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app || QThread::currentThread() != app->thread()) return 0;
    if (!zelvo::db::Session::instance().isOpen(zelvo::AliasHuidigJaar)) return 0;
    if (person != 1 && person != 2) return 0;
    if (!klantBestaat(clientId)) return 0;
    const int gekozen = zelvo::shell::ToonUivScherm(nullptr, clientId, person, vensterVan(windowHandle),
                                                    QPoint(bounds.left, bounds.top));
    if (result) *result = gekozen;
    return 1;
  } catch (...) {
    return 0;
  }
}

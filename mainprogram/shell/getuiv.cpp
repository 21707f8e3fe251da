// The program's export for outside callers: the income-provision expenses
// screen behind a plain C function.
#include "zelvo/getuiv.h"

#include <QApplication>
#include <QThread>
#include <QWidget>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/shell/uivhoofdform.h"
#include "platform/db/session.h"

namespace {

// The top-level window with that native handle; no native window is made for it.
QWidget* vensterVan(int handle) {
  if (handle == 0) return nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->internalWinId() != 0 && static_cast<int>(w->internalWinId()) == handle) return w;
  return nullptr;
}

}  // namespace

extern "C" int GetUiv(int person, int clientId, int windowHandle, ZelvoUivRect bounds, int* result) {
  if (result) *result = 0;
  try {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app || QThread::currentThread() != app->thread()) return 0;
    if (!zelvo::db::Session::instance().isOpen(zelvo::AliasHuidigJaar)) return 0;
    const int gekozen = zelvo::shell::ToonUivScherm(nullptr, clientId, person, vensterVan(windowHandle),
                                                    QPoint(bounds.left, bounds.top));
    if (result) *result = gekozen;
    return 1;
  } catch (...) {
    return 0;
  }
}

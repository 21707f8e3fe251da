// A start and close of the main window on a real display, for the desktop
// test: the window is built and shown as the program does, and once the window
// manager has framed and placed it, its outer bounds are printed and the close
// saves them, as the program's own close does.
//   vensterproef DATABASEMAP
// prints "frame X Y W H" and "beschikbaar X Y W H" (the screen's available area).
#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <cstdio>

#include "mainprogram/shell/hoofdvenster/hoofddiensten.h"
#include "mainprogram/shell/start/standaarddiensten.h"
#include "mainprogram/shell/hoofdvenster/hoofdvenster.h"

namespace {

void print(const char* what, const QRect& r) {
  std::printf("%s %d %d %d %d\n", what, r.x(), r.y(), r.width(), r.height());
}

// Until the outer bounds have stood still for a while (the window manager
// frames, places and sizes the window some time after it is shown).
void settle(QWidget& window) {
  QElapsedTimer total, still;
  total.start();
  still.start();
  QRect last = window.frameGeometry();
  while (total.elapsed() < 8000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
    const QRect now = window.frameGeometry();
    if (now != last || !window.windowHandle() || !window.windowHandle()->isExposed()) {
      last = now;
      still.restart();
    } else if (still.elapsed() > 700) {
      return;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  zelvo::shell::HoofdDiensten diensten = zelvo::shell::standaardDiensten();
  const QString map = QString::fromLocal8Bit(argv[1]);
  diensten.aliasMap = [map](const QString&) { return map; };
  diensten.vraagDatabaseMap = {};
  {
    zelvo::shell::TFrm_Hoofd window(diensten);
    window.show();
    settle(window);
    print("frame", window.frameGeometry());
    if (QScreen* screen = window.screen()) print("beschikbaar", screen->availableGeometry());
    std::fflush(stdout);
    if (!window.FormClose()) return 3;
  }
  return 0;
}

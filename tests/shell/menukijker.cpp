// A look host for the main menu on a real display (not shipped): the main
// window without a database, with one of its menus opened, and a submenu of
// that menu when asked. Where the display shows popups without their contents,
// MENUKIJKER_PNG names a file the open menus are drawn into, side by side.
//   menukijker MENU [SUBMENU]   (component names: "Extra1", "Printscherm1")
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>

#include "mainprogram/shell/hoofdvenster/hoofddiensten.h"
#include "mainprogram/shell/start/standaarddiensten.h"
#include "mainprogram/shell/hoofdvenster/hoofdvenster.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  QTemporaryDir dir;
  qputenv("ZELVO_CONFIG_DIR", dir.path().toLocal8Bit());
  zelvo::shell::HoofdDiensten diensten = zelvo::shell::standaardDiensten();
  diensten.aliasMap = [&dir](const QString&) { return dir.path(); };
  diensten.vraagDatabaseMap = {};
  zelvo::shell::TFrm_Hoofd window(diensten);
  window.show();
  const QString menuNaam = QString::fromLocal8Bit(argv[1]);
  const QString subNaam = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
  QTimer::singleShot(1200, [&] {
    auto* menu = window.menuBar()->findChild<QMenu*>(menuNaam);
    if (!menu) return;
    window.menuBar()->setActiveAction(menu->menuAction());
    QTimer::singleShot(400, [&, menu] {
      auto* sub = menu->findChild<QMenu*>(subNaam);
      if (sub) menu->setActiveAction(sub->menuAction());
      const QString png = qEnvironmentVariable("MENUKIJKER_PNG");
      if (png.isEmpty()) return;
      QTimer::singleShot(600, [menu, sub, png] {
        const QImage a = menu->grab().toImage();
        const QImage b = sub ? sub->grab().toImage() : QImage();
        QImage beeld(a.width() + b.width() + 8, qMax(a.height(), b.height()), QImage::Format_RGB32);
        beeld.fill(Qt::white);
        QPainter p(&beeld);
        p.drawImage(0, 0, a);
        if (!b.isNull()) p.drawImage(a.width() + 8, 0, b);
        p.end();
        beeld.save(png);
      });
    });
  });
  return QApplication::exec();
}

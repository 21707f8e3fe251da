#include "mainprogram/shell/common/screenhelpers.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <QWidget>

namespace zelvo::shell {

namespace {

// Written to a temporary file beside the target and renamed over it, so an
// interrupted write never leaves half an image.
bool writeImage(const QImage& image, const QString& fileName, const char* format, int quality) {
  if (image.isNull()) return false;
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QImageWriter writer(&file, format);
  if (quality >= 0) writer.setQuality(quality);
  if (!writer.write(image)) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace

bool SaveScreenAsJpeg(const QString& fileName) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return false;
  const QRect g = screen->geometry();
  QImage image = screen->grabWindow(0, g.x(), g.y(), g.width(), g.height()).toImage();
  if (image.isNull()) return false;
  return writeImage(image.convertToFormat(QImage::Format_RGB32), fileName, "jpeg", 75);
}

bool PrintScreen(const QString& fileName, QWidget* mainWindow, QPrinter& printer) {
  if (!mainWindow) return false;
  const QImage image = mainWindow->grab().toImage().convertToFormat(QImage::Format_RGB32);
  if (!writeImage(image, fileName, "bmp", -1)) return false;

  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(QStringLiteral("PrintScreen Zelvo"));
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRect page = painter.viewport();
  QSize size = image.size();
  size.scale(page.size(), Qt::KeepAspectRatio);
  painter.drawImage(QRect(page.topLeft(), size), image);
  return painter.end();
}

bool PrintScreen(const QString& fileName, QWidget* mainWindow) {
  QPrinter printer(QPrinter::HighResolution);
  return PrintScreen(fileName, mainWindow, printer);
}

int GetWindowsVersion() { return -1; }

QString GetWindowsFolder() { return QString(); }

int TaskbarHeight() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().height() - screen->availableGeometry().height() : 0;
}

int ScreenScaleFactor() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().width() / 640 : 0;
}

int ScreenColourDepth() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->depth() : 0;
}

}  // namespace zelvo::shell

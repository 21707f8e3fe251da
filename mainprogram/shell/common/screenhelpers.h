#pragma once
// The screen: captures of it, its size and colour depth, and the few questions
// about the operating system that the windows ask.
#include <QString>

class QPrinter;
class QWidget;

namespace zelvo::shell {

// The whole primary screen as a JPEG image of quality 75. False when the
// screen could not be captured or the file not written.
bool SaveScreenAsJpeg(const QString& fileName);

// The main window as a bitmap file (.bmp), then printed in landscape with the
// job title "PrintScreen Zelvo", scaled to fit the page. The first form prints
// on the given printer (a test's PDF file); the second on the default printer.
bool PrintScreen(const QString& fileName, QWidget* mainWindow, QPrinter& printer);
bool PrintScreen(const QString& fileName, QWidget* mainWindow);

// There is no Windows here: the version code is -1 (no version notice), the
// Windows folder is empty.
int GetWindowsVersion();
QString GetWindowsFolder();

// The room the desktop's panels take: the screen's height less its available height.
int TaskbarHeight();
// Screen width in pixels div 640.
int ScreenScaleFactor();
// Bits per pixel of the screen.
int ScreenColourDepth();

}  // namespace zelvo::shell

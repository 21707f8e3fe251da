#include "mainprogram/shell/zelvoib_main.h"

#include <QApplication>
#include <QMessageBox>

extern "C" int ZelvoIB2011Main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMessageBox::information(nullptr, "Zelvo IB 2011",
                           "Zelvo IB 2011 is nog in opbouw: het hoofdvenster bestaat nog niet.\n"
                           "Dit programma doet verder nog niets.");
  return 0;
}

// Takes the lock of a file once a start signal appears, prints "1" when it won
// and "0" when not, and then holds on until it is killed or its input closes.
#include <QFileInfo>
#include <QThread>
#include <cstdio>

#include "plugin/questions/bestanden/bestandsslot.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const QString file = QString::fromLocal8Bit(argv[1]);
  const QString go = QString::fromLocal8Bit(argv[2]);
  std::printf("ready\n");
  std::fflush(stdout);
  while (!QFileInfo::exists(go)) QThread::usleep(200);
  const bool won = zelvo::oltra::MaakSchrijfbaar(file);
  std::printf("%d\n", won ? 1 : 0);
  std::fflush(stdout);
  while (std::getchar() != EOF) {
  }
  if (won) zelvo::oltra::MaakAlleenLezen(file);
  return 0;
}

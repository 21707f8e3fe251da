// A second workstation for the lock tests: takes the lock of a file (after
// clearing every lock on it with --reset), says "1" or "0", holds it until
// its input ends, and gives it back.
#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <string>

#include "plugin/questions/bestanden/bestandsslot.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 2) return 2;
  const QString file = args[1];
  if (args.contains(QStringLiteral("--reset"))) zelvo::oltra::VerwijderSlot(file);
  const bool genomen = zelvo::oltra::NeemSlot(file);
  std::printf("%d\n", genomen ? 1 : 0);
  std::fflush(stdout);
  std::string line;
  std::getline(std::cin, line);
  if (genomen) zelvo::oltra::GeefSlot(file);
  return 0;
}

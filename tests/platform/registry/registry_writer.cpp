// A separate writer of one settings file, for the tests of several processes
// writing at once: "registry_writer <file> <name> <count> [nobody]" writes the
// values <name>_0 .. <name>_<count-1> under key "K", each through a registry
// object of its own, and reports every failed write on stderr (exit code 1).
// With "nobody" a process started as root first takes that user's rights.
#include <QCoreApplication>
#include <cstdio>
#include <memory>

#include <grp.h>
#include <unistd.h>

#include "platform/registry/fileregistrystore.h"
#include "platform/registry/registry.h"

using namespace zelvo::registry;

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 4) return 2;
  const QString file = QString::fromLocal8Bit(argv[1]);
  const QString name = QString::fromLocal8Bit(argv[2]);
  const int count = QString::fromLocal8Bit(argv[3]).toInt();
  if (argc > 4 && QByteArray(argv[4]) == "nobody" && ::geteuid() == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) return 3;
  }
  int failures = 0;
  for (int i = 0; i < count; ++i) {
    try {
      Registry reg(Root::CurrentUser, std::make_shared<FileRegistryStore>(file, "test"));
      if (!reg.openKey("K", true)) throw RegistryError(QStringLiteral("sleutel K niet geopend"));
      reg.writeInteger(QStringLiteral("%1_%2").arg(name).arg(i), i);
    } catch (const RegistryError& e) {
      std::fprintf(stderr, "write %d: %s\n", i, e.message().toUtf8().constData());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}

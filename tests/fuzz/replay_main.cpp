// Feeds every file of the corpus folders named on the command line to the fuzz
// target's entry point, once each, so that an input that once crashed stays
// fixed in every normal test run.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdio>

#include "tests/fuzz/fuzz_check.h"

int main(int argc, char** argv) {
  int files = 0;
  for (int i = 1; i < argc; ++i) {
    const QDir dir(QString::fromLocal8Bit(argv[i]));
    if (!dir.exists()) {
      std::fprintf(stderr, "no corpus folder %s\n", argv[i]);
      return 2;
    }
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
      QFile f(dir.filePath(name));
      if (!f.open(QIODevice::ReadOnly)) return 2;
      const QByteArray bytes = f.readAll();
      LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
      ++files;
    }
  }
  std::printf("%d inputs replayed\n", files);
  return files > 0 ? 0 : 2;
}

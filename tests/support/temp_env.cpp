/*
 * Builds on environment variables that main() sets before any test runs; a random suffix lets
 * freshDir take the same name repeatedly.
 */
#include "tests/support/temp_env.h"

#include <QDir>
#include <QUuid>

namespace zelvo::test {

QString configDir() { return qEnvironmentVariable("ZELVO_CONFIG_DIR"); }

QString freshDir(const QString& name) {
  const QString root = qEnvironmentVariable("ZELVO_TEST_ROOT");
  const QString path = root + "/" + name + "-" + QUuid::createUuid().toString(QUuid::Id128).left(8);
  QDir().mkpath(path);
  return path;
}

}  // namespace zelvo::test

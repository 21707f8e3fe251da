// The settings reader: any bytes are either refused with a line or read into
// a tree whose written form reads back to the same tree.
#include <QByteArray>

#include "platform/registry/registryformat.h"
#include "tests/fuzz/fuzz_check.h"

using zelvo::registry::RegistryFormat;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const RegistryFormat::Parsed parsed = RegistryFormat::parse(bytes);
  if (!parsed.ok) {
    FUZZ_CHECK(parsed.tree.isEmpty());
    return 0;
  }
  const QByteArray written = RegistryFormat::write(parsed.tree, QStringLiteral("fuzz"));
  const RegistryFormat::Parsed again = RegistryFormat::parse(written);
  FUZZ_CHECK(again.ok);
  FUZZ_CHECK(RegistryFormat::write(again.tree, QStringLiteral("fuzz")) == written);
  return 0;
}

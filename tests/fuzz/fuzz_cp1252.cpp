// Windows-1252: every byte string decodes and encodes back to itself, also
// upper-cased; any UTF-16 text encodes to one byte per character.
#include <QString>

#include "platform/core/cp1252.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString text = zelvo::cp1252::decode(bytes);
  FUZZ_CHECK(text.size() == bytes.size());
  FUZZ_CHECK(zelvo::cp1252::encode(text) == bytes);
  for (QChar c : text) {
    const QString upper(zelvo::cp1252::toUpper(c));
    FUZZ_CHECK(zelvo::cp1252::decode(zelvo::cp1252::encode(upper)) == upper);
  }
  const QString wide(reinterpret_cast<const QChar*>(data), static_cast<qsizetype>(size / 2));
  FUZZ_CHECK(zelvo::cp1252::encode(wide).size() == wide.size());
  for (QChar c : wide) (void)zelvo::cp1252::toUpper(c);
  return 0;
}

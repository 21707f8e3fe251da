#include "platform/core/cp1252.h"

#include <array>

namespace zelvo::cp1252 {

namespace {
// 0x80..0x9F; 0 marks the five bytes that Windows-1252 leaves undefined,
// which decode to the C1 control of the same value.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
}  // namespace

QString decode(const QByteArray& bytes) {
  QString out;
  out.reserve(bytes.size());
  for (char ch : bytes) {
    const unsigned char b = static_cast<unsigned char>(ch);
    if (b >= 0x80 && b <= 0x9F) {
      const char16_t u = kHigh[b - 0x80];
      out += QChar(u ? u : char16_t(b));
    } else {
      out += QChar(char16_t(b));
    }
  }
  return out;
}

namespace {
// The byte of a character; false when the code page has none.
bool byteOf(char16_t u, char& byte) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
    byte = static_cast<char>(u);
    return true;
  }
  for (int i = 0; i < 32; ++i) {
    if ((kHigh[i] != 0 && kHigh[i] == u) || (kHigh[i] == 0 && u == char16_t(0x80 + i))) {
      byte = static_cast<char>(0x80 + i);
      return true;
    }
  }
  return false;
}
}  // namespace

QByteArray encode(const QString& text) {
  QByteArray out;
  out.reserve(text.size());
  for (QChar c : text) {
    char byte = '?';
    byteOf(c.unicode(), byte);
    out += byte;
  }
  return out;
}

QChar toUpper(QChar c) {
  const char16_t u = c.unicode();
  if (u == 0xFF) return QChar(0x0178);
  if (u == 0x0161) return QChar(0x0160);
  if (u == 0x0153) return QChar(0x0152);
  if (u == 0x017E) return QChar(0x017D);
  // A letter of the code page whose upper case has no byte in it (the
  // florin sign, the micro sign, the sharp s) stays as it is, so upper-cased
  // text can still be stored.
  const QChar upper = c.toUpper();
  char byte = 0;
  if (upper != c && byteOf(u, byte) && !byteOf(upper.unicode(), byte)) return c;
  return upper;
}

}  // namespace zelvo::cp1252

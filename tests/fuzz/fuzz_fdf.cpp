// The FDF writer's literal strings against a reader: any text, written as a
// literal, reads back as the same text. The reader here follows the PDF
// rules itself (escapes, octal, line continuation, a raw line end as one LF,
// UTF-16BE and UTF-8 after their marks, else PDFDocEncoding for the bytes
// that mean the same in Windows-1252); where the build has the PDF library,
// qpdf reads each literal too. The first byte picks how the rest becomes
// text: as UTF-8, or as UTF-16 code units (pairs of bytes).
#include <QByteArray>
#include <QString>

#include "mainprogram/pdfforms/formuliervuller.h"
#include "tests/fuzz/fuzz_check.h"
#ifdef ZELVO_FUZZ_MET_QPDF
#include "mainprogram/pdfforms/pdfinvullen.h"
#endif

using namespace zelvo::pdfforms;

namespace {

bool zelfdeInBeide(unsigned char b) {
  return b == '\t' || b == '\n' || b == '\r' || (b >= 0x20 && b <= 0x7E) || (b >= 0xA1 && b != 0xAD);
}

// The bytes of a literal "(...)" as a PDF reader takes them; false when it is no literal.
bool leesLiteral(const QByteArray& in, QByteArray& uit) {
  if (in.size() < 2 || in.front() != '(' || in.back() != ')') return false;
  int diepte = 0;
  for (qsizetype i = 1; i + 1 < in.size(); ++i) {
    const char c = in[i];
    if (c == '\\') {
      if (i + 1 >= in.size() - 1) return false;  // the closing ")" escaped
      const char e = in[++i];
      switch (e) {
        case 'n': uit += '\n'; break;
        case 'r': uit += '\r'; break;
        case 't': uit += '\t'; break;
        case 'b': uit += '\b'; break;
        case 'f': uit += '\f'; break;
        case '\r':
          if (i + 1 < in.size() && in[i + 1] == '\n') ++i;
          break;
        case '\n': break;
        default:
          if (e >= '0' && e <= '7') {
            int v = e - '0';
            for (int k = 0; k < 2 && i + 1 < in.size() - 1 && in[i + 1] >= '0' && in[i + 1] <= '7'; ++k) v = v * 8 + (in[++i] - '0');
            uit += char(v & 0xFF);
          } else {
            uit += e;
          }
      }
      continue;
    }
    if (c == '(') ++diepte;
    if (c == ')' && --diepte < 0) return false;  // the literal ended early
    if (c == '\r') {
      if (i + 1 < in.size() && in[i + 1] == '\n') ++i;
      uit += '\n';
      continue;
    }
    uit += c;
  }
  return diepte == 0;
}

// The text of a string's bytes; U+FFFD for a byte of another meaning.
QString tekstVan(const QByteArray& b) {
  if (b.startsWith("\xFE\xFF")) {
    QString s;
    for (qsizetype i = 2; i + 1 < b.size(); i += 2)
      s += QChar(char16_t((static_cast<unsigned char>(b[i]) << 8) | static_cast<unsigned char>(b[i + 1])));
    if (b.size() % 2) s += QChar(0xFFFD);
    return s;
  }
  if (b.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(b.mid(3));
  QString s;
  for (char c : b) s += zelfdeInBeide(static_cast<unsigned char>(c)) ? QChar(char16_t(static_cast<unsigned char>(c))) : QChar(0xFFFD);
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const QByteArray rest(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
  QString tekst;
  if (data[0] % 2 == 0) {
    tekst = QString::fromUtf8(rest);
  } else {
    for (qsizetype i = 0; i + 1 < rest.size(); i += 2)
      tekst += QChar(char16_t((static_cast<unsigned char>(rest[i]) << 8) | static_cast<unsigned char>(rest[i + 1])));
    // Only whole characters: a lone surrogate is no text a user can type.
    if (QString::fromUtf8(tekst.toUtf8()) != tekst) return 0;
  }
  const QByteArray literal = PdfLiteral(tekst);
  FUZZ_CHECK(!literal.contains('\r') && !literal.contains('\n'));
  QByteArray bytes;
  FUZZ_CHECK(leesLiteral(literal, bytes));
  FUZZ_CHECK(tekstVan(bytes) == tekst);
#ifdef ZELVO_FUZZ_MET_QPDF
  FUZZ_CHECK(LeesPdfTekst(literal) == tekst);
#endif
  return 0;
}

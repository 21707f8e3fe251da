/*
 * Sends single keystrokes through the key filters, which change a TypedKey in place: an admitted
 * character stays or is upper-cased, a refused one becomes the null character. One table pairs
 * filters with characters and outcomes, and a second test runs the same six filters over keys that
 * insert no text. The last test covers upper-casing that depends on the caret and, for field keys,
 * on a flag as well.
 */
#include <gtest/gtest.h>

#include <QString>

#include "qt_printers.h"

#include "mainprogram/engine/base/keyfilters.h"

using namespace zelvo;

namespace {
using Filter = void (*)(TypedKey&);

QChar filtered(Filter f, QChar c) {
  TypedKey k = TypedKey::character(c);
  f(k);
  return k.ch;
}
}  // namespace

TEST(KeyFilters, AdmittedAndRefusedCharacters) {
  // A default QChar is U+0000. No input in the table has that code, so a refusal cannot be
  // mistaken for a character that passed unchanged.
  const QChar refused;
  struct Case { const char* name; Filter f; QChar in, out; } cases[] = {
      {"integer", KeyFilterInteger, '7', '7'},
      {"integer", KeyFilterInteger, '-', refused},
      {"integer", KeyFilterInteger, '%', refused},   // code 37 is a character, not an arrow
      {"integer", KeyFilterInteger, '\'', refused},  // code 39 likewise
      {"integer", KeyFilterInteger, 'a', refused},
      {"signed", KeyFilterSignedInteger, '-', '-'},
      {"signed", KeyFilterSignedInteger, '0', '0'},
      {"signed", KeyFilterSignedInteger, 'e', refused},
      {"signed", KeyFilterSignedInteger, 'E', refused},
      {"signed", KeyFilterSignedInteger, '%', refused},
      {"signed", KeyFilterSignedInteger, '\'', refused},
      {"decimal", KeyFilterDecimal, ',', ','},
      {"decimal", KeyFilterDecimal, '.', '.'},
      {"decimal", KeyFilterDecimal, '-', '-'},
      {"decimal", KeyFilterDecimal, '9', '9'},
      {"decimal", KeyFilterDecimal, 'e', refused},
      {"decimal", KeyFilterDecimal, '%', refused},
      {"decimal", KeyFilterDecimal, '\'', refused},
      {"digitsdash", KeyFilterDigitsDash, '3', '3'},
      {"digitsdash", KeyFilterDigitsDash, '-', '-'},
      {"digitsdash", KeyFilterDigitsDash, ',', refused},
      {"emv", KeyFilterEMV, 'e', 'E'},
      {"emv", KeyFilterEMV, 'm', 'M'},
      {"emv", KeyFilterEMV, 'V', 'V'},
      {"emv", KeyFilterEMV, 'x', refused},
      {"emv", KeyFilterEMV, QChar(0xE9), refused},  // é upper-cases to É, not E
      {"janee", KeyFilterJaNee, 'j', 'J'},
      {"janee", KeyFilterJaNee, 'n', 'N'},
      {"janee", KeyFilterJaNee, 'y', refused},
  };
  for (const Case& c : cases)
    EXPECT_EQ(filtered(c.f, c.in), c.out) << c.name << " '" << QString(c.in).toStdString() << "'";
}

TEST(KeyFilters, KeysThatTypeNothingAlwaysPass) {
  const Filter filters[] = {KeyFilterInteger, KeyFilterSignedInteger, KeyFilterDecimal,
                            KeyFilterDigitsDash, KeyFilterEMV, KeyFilterJaNee};
  for (Filter f : filters) {
    TypedKey arrow = TypedKey::navigationKey();
    f(arrow);
    EXPECT_FALSE(arrow.refused());
    // Backspace, tab and return arrive as characters with codes 8, 9 and 13. A filter that
    // admitted nothing beyond its own set would block them, so they must pass, and pass unchanged.
    for (char16_t control : {u'\b', u'\t', u'\r'}) {
      TypedKey k = TypedKey::character(QChar(control));
      f(k);
      EXPECT_FALSE(k.refused());
      EXPECT_EQ(k.ch, QChar(control));
    }
    // The letter x is in none of the six sets, which shows that the passes above do not come from
    // a filter that admits everything.
    TypedKey letter = TypedKey::character('x');
    f(letter);
    EXPECT_TRUE(letter.refused());
  }
}

TEST(KeyFilters, UpperCaseAtTheFirstPosition) {
  // U+00FF becomes U+0178, outside Latin-1, so upper-casing within a single byte would miss it. A
  // digit has no capital and stays as typed.
  struct Case { int caret; QChar in, out; } cases[] = {
      {0, 'j', 'J'},
      {0, QChar(0xE9), QChar(0xC9)},    // é -> É
      {0, QChar(0xFF), QChar(0x0178)},  // ÿ -> Ÿ as the Windows code page has it
      {0, '1', '1'},
      {3, 'j', 'j'},                    // not the first position
  };
  for (const Case& c : cases) {
    TypedKey k = TypedKey::character(c.in);
    UpperCaseKey(c.caret, k);
    EXPECT_EQ(k.ch, c.out) << c.caret;
  }

  // Both conditions must hold: the flag with caret 0 gives A, while a false flag or caret 2 is
  // each enough to leave the a alone.
  TypedKey inGrid = TypedKey::character('a');
  UpperCaseFieldKey(true, 0, inGrid);
  EXPECT_EQ(inGrid.ch, QChar('A'));
  TypedKey noEditor = TypedKey::character('a');
  UpperCaseFieldKey(false, 0, noEditor);
  EXPECT_EQ(noEditor.ch, QChar('a'));
  TypedKey later = TypedKey::character('a');
  UpperCaseFieldKey(true, 2, later);
  EXPECT_EQ(later.ch, QChar('a'));
}

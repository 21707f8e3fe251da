#pragma once
// Key filters of the edits: each looks at one typed key and either lets it
// through (possibly upper-cased) or refuses it by turning it into the null
// character, which the edit then ignores. Keys that type nothing (arrows,
// Home, End, Delete, Tab, Enter, Backspace) always pass, so the caret can
// still be moved and text removed in a filtered edit.
#include <QChar>

namespace zelvo {

struct TypedKey {
  // The printable character typed; null once a filter refused it, and for a
  // key that types nothing.
  QChar ch;
  bool navigation = false;

  // A typed character; control characters (backspace, tab, return) count as
  // navigation.
  static TypedKey character(QChar c) { return TypedKey{c, c.unicode() < 0x20 || c.unicode() == 0x7F}; }
  static TypedKey navigationKey() { return TypedKey{QChar(), true}; }
  bool refused() const { return !navigation && ch.isNull(); }
};

// With the caret at the first position the key is upper-cased, so a text
// starts with a capital.
void UpperCaseKey(int caretPosition, TypedKey& key);
// The same for a grid: only when it has an in-place editor whose caret is at
// the first position.
void UpperCaseFieldKey(bool hasInplaceEditor, int caretPosition, TypedKey& key);
// Digits and "-".
void KeyFilterDigitsDash(TypedKey& key);
// "E", "M", "V", after upper-casing.
void KeyFilterEMV(TypedKey& key);
// "J", "N", after upper-casing.
void KeyFilterJaNee(TypedKey& key);
// Digits and "-".
void KeyFilterSignedInteger(TypedKey& key);
// Digits.
void KeyFilterInteger(TypedKey& key);
// Digits, ",", "-" and ".".
void KeyFilterDecimal(TypedKey& key);

}  // namespace zelvo

/*
 * Decides key by key what an edit takes, rewriting the caller's key in place. Letter filters
 * upper-case first and then test against capitals, number filters only test. Both steps leave
 * navigation keys and already refused keys alone, so filters can run one after another.
 */
#include "mainprogram/engine/base/keyfilters.h"

#include "platform/core/cp1252.h"

namespace zelvo {

namespace {

bool isDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

// Keeps a printable key only when `admitted` says so.
template <typename Pred>
void admitOnly(TypedKey& key, Pred admitted) {
  if (key.navigation || key.ch.isNull()) return;
  if (!admitted(key.ch)) key.ch = QChar();
}

void upperCase(TypedKey& key) {
  if (!key.navigation && !key.ch.isNull()) key.ch = cp1252::toUpper(key.ch);
}

}  // namespace

void UpperCaseKey(int caretPosition, TypedKey& key) {
  if (caretPosition == 0) upperCase(key);
}

void UpperCaseFieldKey(bool hasInplaceEditor, int caretPosition, TypedKey& key) {
  if (hasInplaceEditor && caretPosition == 0) upperCase(key);
}

// Judges one character without the text around it, so the place and number of dashes stay
// unchecked.
void KeyFilterDigitsDash(TypedKey& key) {
  admitOnly(key, [](QChar c) { return isDigit(c) || c == u'-'; });
}

void KeyFilterEMV(TypedKey& key) {
  // Upper-casing has to come first because the test knows only capitals: "e" becomes "E" and
  // passes.
  upperCase(key);
  admitOnly(key, [](QChar c) { return c == u'E' || c == u'M' || c == u'V'; });
}

void KeyFilterJaNee(TypedKey& key) {
  upperCase(key);
  admitOnly(key, [](QChar c) { return c == u'J' || c == u'N'; });
}

void KeyFilterSignedInteger(TypedKey& key) {
  // "E" and "e" are not digits, so a number is never typed in exponent form.
  admitOnly(key, [](QChar c) { return isDigit(c) || c == u'-'; });
}

void KeyFilterInteger(TypedKey& key) {
  admitOnly(key, [](QChar c) { return isDigit(c); });
}

void KeyFilterDecimal(TypedKey& key) {
  admitOnly(key, [](QChar c) { return isDigit(c) || c == u',' || c == u'-' || c == u'.'; });
}

}  // namespace zelvo

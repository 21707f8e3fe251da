#pragma once
// Key filters on edits: an event filter that runs one of the key filters on
// every key typed into a line edit (or into a data grid and its in-place
// editors). A key the filter refuses is dropped; a key it changes is typed as
// the changed character. Keys that type nothing (arrows, Home, End, Delete,
// Tab, Enter, Backspace, shortcuts) always pass.
#include <QObject>
#include <QPointer>
#include <functional>

#include "mainprogram/engine/base/keyfilters.h"

class QLineEdit;
class QPlainTextEdit;

namespace zelvo::shell {

class TDBGrid;

// The input rules of the edits.
enum class KeyFilterKind {
  UpperCase,       // the first letter becomes a capital
  UpperCaseField,  // the same in a grid's in-place editor
  JaNee,           // J, N
  EMV,             // E, M, V
  DigitsDash,      // digits, "-"
  SignedInteger,   // digits, "-"
  Integer,         // digits
  Decimal,         // digits, ",", "-", "."; a typed point becomes a comma
};

// Where the key is typed.
struct KeyContext {
  int caretPosition = 0;          // the caret, or the start of the selection
  bool hasInplaceEditor = false;  // a grid: its in-place editor is open
  int column = -1;                // a grid: the current column
};

using KeyFilterFunction = std::function<void(const KeyContext&, TypedKey&)>;

// The filter of an input rule.
KeyFilterFunction keyFilter(KeyFilterKind kind);

class KeyFilterAdapter : public QObject {
  Q_OBJECT
public:
  // Filters the keys typed into the edit; the adapter belongs to the edit.
  static KeyFilterAdapter* install(QLineEdit* edit, KeyFilterKind kind);
  static KeyFilterAdapter* install(QLineEdit* edit, KeyFilterFunction filter);
  // The same for a multi-line edit (a memo).
  static KeyFilterAdapter* install(QPlainTextEdit* memo, KeyFilterKind kind);
  // Filters the keys typed into the grid and into each in-place editor it
  // opens (the column tells the filter which cell is typed in).
  static KeyFilterAdapter* install(TDBGrid* grid, KeyFilterKind kind);
  static KeyFilterAdapter* install(TDBGrid* grid, KeyFilterFunction filter);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  KeyFilterAdapter(QObject* owner, KeyFilterFunction filter);
  KeyContext contextOf(QObject* watched) const;

  KeyFilterFunction filter_;
  QPointer<TDBGrid> grid_;
  bool retyping_ = false;
};

}  // namespace zelvo::shell

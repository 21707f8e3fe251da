#include "mainprogram/shell/common/keyfilteradapter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "mainprogram/shell/common/dbgrid.h"

namespace zelvo::shell {

KeyFilterFunction keyFilter(KeyFilterKind kind) {
  switch (kind) {
    case KeyFilterKind::UpperCase:
      return [](const KeyContext& c, TypedKey& k) { UpperCaseKey(c.caretPosition, k); };
    case KeyFilterKind::UpperCaseField:
      return [](const KeyContext& c, TypedKey& k) { UpperCaseFieldKey(c.hasInplaceEditor, c.caretPosition, k); };
    case KeyFilterKind::JaNee: return [](const KeyContext&, TypedKey& k) { KeyFilterJaNee(k); };
    case KeyFilterKind::EMV: return [](const KeyContext&, TypedKey& k) { KeyFilterEMV(k); };
    case KeyFilterKind::DigitsDash: return [](const KeyContext&, TypedKey& k) { KeyFilterDigitsDash(k); };
    case KeyFilterKind::SignedInteger: return [](const KeyContext&, TypedKey& k) { KeyFilterSignedInteger(k); };
    case KeyFilterKind::Integer: return [](const KeyContext&, TypedKey& k) { KeyFilterInteger(k); };
    case KeyFilterKind::Decimal:
      return [](const KeyContext&, TypedKey& k) {
        KeyFilterDecimal(k);
        if (k.ch == u'.') k.ch = u',';
      };
  }
  return {};
}

KeyFilterAdapter::KeyFilterAdapter(QObject* owner, KeyFilterFunction filter)
    : QObject(owner), filter_(std::move(filter)) {}

KeyFilterAdapter* KeyFilterAdapter::install(QLineEdit* edit, KeyFilterKind kind) {
  return install(edit, keyFilter(kind));
}

KeyFilterAdapter* KeyFilterAdapter::install(QLineEdit* edit, KeyFilterFunction filter) {
  if (!edit || !filter) return nullptr;
  auto* adapter = new KeyFilterAdapter(edit, std::move(filter));
  edit->installEventFilter(adapter);
  return adapter;
}

KeyFilterAdapter* KeyFilterAdapter::install(QPlainTextEdit* memo, KeyFilterKind kind) {
  if (!memo) return nullptr;
  auto* adapter = new KeyFilterAdapter(memo, keyFilter(kind));
  memo->installEventFilter(adapter);
  return adapter;
}

KeyFilterAdapter* KeyFilterAdapter::install(TDBGrid* grid, KeyFilterKind kind) {
  return install(grid, keyFilter(kind));
}

KeyFilterAdapter* KeyFilterAdapter::install(TDBGrid* grid, KeyFilterFunction filter) {
  if (!grid || !filter) return nullptr;
  auto* adapter = new KeyFilterAdapter(grid, std::move(filter));
  adapter->grid_ = grid;
  grid->installEventFilter(adapter);
  connect(grid, &TDBGrid::editorCreated, adapter, [adapter](QLineEdit* editor) { editor->installEventFilter(adapter); });
  if (QLineEdit* open = grid->inplaceEditor()) open->installEventFilter(adapter);
  return adapter;
}

KeyContext KeyFilterAdapter::contextOf(QObject* watched) const {
  KeyContext context;
  if (auto* edit = qobject_cast<QLineEdit*>(watched))
    context.caretPosition = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
  else if (auto* memo = qobject_cast<QPlainTextEdit*>(watched))
    context.caretPosition = memo->textCursor().selectionStart();
  if (grid_) {
    context.column = grid_->selectedIndex();
    // The adapter watches only the grid and the editors it opened.
    context.hasInplaceEditor = watched != grid_.data();
    if (!context.hasInplaceEditor) context.caretPosition = 0;
  }
  return context;
}

bool KeyFilterAdapter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || retyping_) return QObject::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  const QString text = key->text();
  // Shortcuts type nothing of their own, whatever text the platform gives them.
  if (text.size() != 1 || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
    return QObject::eventFilter(watched, event);
  TypedKey typed = TypedKey::character(text.at(0));
  if (typed.navigation) return QObject::eventFilter(watched, event);
  const QChar before = typed.ch;
  filter_(contextOf(watched), typed);
  if (typed.refused()) return true;
  if (typed.ch == before) return QObject::eventFilter(watched, event);
  // Typed again as the changed character, past this filter.
  QKeyEvent changed(key->type(), key->key(), key->modifiers(), QString(typed.ch), key->isAutoRepeat(), key->count());
  retyping_ = true;
  QCoreApplication::sendEvent(watched, &changed);
  retyping_ = false;
  return true;
}

}  // namespace zelvo::shell

#include "mainprogram/shell/common/dbedit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>
#include <algorithm>

#include "mainprogram/shell/common/inputexception.h"
#include "mainprogram/shell/common/paneelcache.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/ui/guard.h"

namespace zelvo::shell {

QString EenRegel(const QString& tekst) {
  if (!tekst.contains(QLatin1Char('\n')) && !tekst.contains(QLatin1Char('\r')) && !tekst.contains(QChar(0x2028)) &&
      !tekst.contains(QChar(0x2029)))
    return tekst;
  QString uit = tekst;
  uit.replace(QLatin1String("\r\n"), QLatin1String(" "));
  for (QChar c : {QChar(u'\r'), QChar(u'\n'), QChar(0x2028), QChar(0x2029)}) uit.replace(c, QLatin1Char(' '));
  return uit;
}

// A line break (pasted or set) becomes the blank the edit shows for it, so
// the field stores what the screen shows. Then a text longer than the limit
// is refused instead of cut, as a maximum length would on a paste.
class TDBEdit::LengthLimit : public QValidator {
public:
  explicit LengthLimit(QObject* parent) : QValidator(parent) {}
  State validate(QString& input, int& pos) const override {
    const QString regel = EenRegel(input);
    if (regel.size() != input.size()) pos = std::min<int>(pos, int(regel.size()));
    input = regel;
    return limit > 0 && input.size() > limit ? Invalid : Acceptable;
  }
  int limit = 0;
};

TDBEdit::TDBEdit(QWidget* parent) : QLineEdit(parent), limit_(new LengthLimit(this)) {
  setProperty("dataAware", true);
  setStyle(PaneelCache::gedeeld());
  setValidator(limit_);
  connect(this, &QLineEdit::textEdited, this, &TDBEdit::textWasEdited);
}

TDBEdit::~TDBEdit() = default;

void TDBEdit::showField() {
  // Until it is bound the edit keeps its own text, as a plain edit.
  if (!link_.bound() || deferWhileHidden(*this)) return;
  const db::Field* f = field();
  int limit = maxTekens_;
  if (limit <= 0 && f && f->type() == db::FieldType::String && f->size() > 0) limit = f->size();
  limit_->limit = limit;
  // An unchanged text is not set again (which would repaint the edit and put
  // its caret at the end) when another record shows the same value.
  const QString tekst = !f ? QString() : focused_ ? f->editText() : f->displayText();
  if (tekst != text()) setText(tekst);
  setModified(false);
  setReadOnly(!link_.canModify());
}

void TDBEdit::setMaxTekens(int count) {
  maxTekens_ = count;
  showField();
}

void TDBEdit::editingChanged() {
  if (link_.bound()) setReadOnly(!link_.canModify());
}

void TDBEdit::textWasEdited(const QString& text) {
  if (!link_.bound()) return;
  if (!link_.editing()) {
    // Going into edit shows the record again; the typed text comes back after.
    const int caret = cursorPosition();
    bool editing = false;
    const bool ok = ui::guarded(objectName(), [&] { editing = link_.edit(); });
    if (!ok || !editing) {
      showField();
      return;
    }
    setText(text);
    setCursorPosition(caret);
  }
  link_.setModified(true);
}

void TDBEdit::updateRecord() { link_.storeTypedText(EenRegel(text())); }

void TDBEdit::clearField() {
  link_.clearFieldValue();
  clear();
  link_.setModified(false);
}

void TDBEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && link_.bound() && link_.modified()) {
    // Escape takes back what was typed.
    link_.setModified(false);
    showField();
    selectAll();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TDBEdit::showEvent(QShowEvent* event) {
  QLineEdit::showEvent(event);
  catchUp();
}

void TDBEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (focused_) return;
  focused_ = true;
  if (link_.bound() && !link_.modified()) showField();
}

void TDBEdit::focusOutEvent(QFocusEvent* event) {
  // A context menu or another window taking the focus does not leave the edit.
  const bool leaving = event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
  if (leaving && link_.bound()) {
    try {
      updateRecord();
      focused_ = false;
      if (!link_.modified()) showField();
    } catch (...) {
      reportRefusedInput(this, std::current_exception());
    }
  } else if (leaving) {
    focused_ = false;
  }
  QLineEdit::focusOutEvent(event);
}

}  // namespace zelvo::shell

#pragma once
// A multi-line edit bound to a memo (or text) field of a data source; it
// behaves as the data-aware edit does: typing starts the record's edit through
// the data source, the text goes to the field on leaving the memo or when the
// dataset posts, Escape takes back what was typed.
#include <QPlainTextEdit>

#include "mainprogram/shell/common/fieldlink.h"

namespace zelvo::shell {

class TDBMemo : public QPlainTextEdit, public FieldControl {
  Q_OBJECT
public:
  explicit TDBMemo(QWidget* parent = nullptr);
  ~TDBMemo() override;

  // As TDBEdit's.
  void updateRecord();
  void clearField();

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  void showField() override;
  void editingChanged() override;
  void writePendingInput() override { updateRecord(); }
  void textWasChanged();

  bool loading_ = false;
};

}  // namespace zelvo::shell

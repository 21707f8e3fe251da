#pragma once
// An edit bound to one field of a data source. Away from the focus it shows
// the field's display text ("1.234" for "#,0"); with the focus its edit text.
// Typing puts the dataset into edit through the data source (refused when the
// source does not edit on demand or the dataset is read-only). The text goes
// to the field when the edit loses the focus or when the dataset posts or
// leaves the record; a value the field refuses stays in the edit for
// correction.
//
// The typing limit is the field's size unless one is set; input past it
// (typed or pasted) is refused whole, never cut. A limit above the field's
// size lets the field refuse the longer text with its own message.
#include <QLineEdit>

#include "mainprogram/shell/common/fieldlink.h"

namespace zelvo::db {
class DataSet;
class DataSource;
class Field;
}

namespace zelvo::shell {

// The text on one line: every line break (CR LF, CR, LF, the Unicode line and
// paragraph separators) becomes one blank.
QString EenRegel(const QString& tekst);

class TDBEdit : public QLineEdit, public FieldControl {
  Q_OBJECT
public:
  explicit TDBEdit(QWidget* parent = nullptr);
  ~TDBEdit() override;

  // The most characters the edit takes; 0: the field's size.
  void setMaxTekens(int count);
  int maxTekens() const { return maxTekens_; }

  // Writes a changed text to the field. When the field refuses it the text
  // stays and the failure is raised (ConversionError for a text that does
  // not convert).
  void updateRecord();
  // Clears the field (when the dataset takes input) and the text.
  void clearField();

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  void showField() override;
  void editingChanged() override;
  void writePendingInput() override { updateRecord(); }
  void textWasEdited(const QString& text);

  class LengthLimit;
  LengthLimit* limit_ = nullptr;
  int maxTekens_ = 0;
  bool focused_ = false;
};

}  // namespace zelvo::shell

#pragma once
// A multi-line edit bound to a memo (or text) field of a data source; it
// behaves as the data-aware edit does: typing starts the record's edit through
// the data source, the text goes to the field on leaving the memo or when the
// dataset posts, Escape takes back what was typed.
#include <QPlainTextEdit>

#include "mainprogram/shell/common/fieldlink.h"

namespace zelvo::shell {

class TDBMemo : public QPlainTextEdit, private FieldLink::Control {
  Q_OBJECT
public:
  explicit TDBMemo(QWidget* parent = nullptr);
  ~TDBMemo() override;

  void setDataSource(db::DataSource* source) { link_.setDataSource(source); }
  db::DataSource* dataSource() const { return link_.dataSource(); }
  void setDataField(const QString& fieldName) { link_.setFieldName(fieldName); }
  const QString& dataField() const { return link_.fieldName(); }
  db::DataSet* dataSet() const { return link_.dataSet(); }
  db::Field* field() const { return link_.field(); }

  // As TDBEdit's.
  void updateRecord();
  void clearField();

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  void showField() override;
  void editingChanged() override;
  void writePendingInput() override { updateRecord(); }
  void textWasChanged();

  FieldLink link_{*this};
  bool loading_ = false;
};

}  // namespace zelvo::shell

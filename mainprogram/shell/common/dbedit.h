#pragma once
// An edit bound to one field of a data source. Away from the focus it shows
// the field's display text ("1.234" for "#,0"); with the focus its edit text.
// Typing puts the dataset into edit through the data source (refused when the
// source does not edit on demand or the dataset is read-only). The text goes
// to the field when the edit loses the focus or when the dataset posts or
// leaves the record; a value the field refuses stays in the edit for
// correction.
#include <QLineEdit>

#include "mainprogram/shell/common/fieldlink.h"

namespace zelvo::db {
class DataSet;
class DataSource;
class Field;
}

namespace zelvo::shell {

class TDBEdit : public QLineEdit, private FieldLink::Control {
  Q_OBJECT
public:
  explicit TDBEdit(QWidget* parent = nullptr);
  ~TDBEdit() override;

  void setDataSource(db::DataSource* source) { link_.setDataSource(source); }
  db::DataSource* dataSource() const { return link_.dataSource(); }
  void setDataField(const QString& fieldName) { link_.setFieldName(fieldName); }
  const QString& dataField() const { return link_.fieldName(); }
  db::DataSet* dataSet() const { return link_.dataSet(); }
  db::Field* field() const { return link_.field(); }

  // Writes a changed text to the field. When the field refuses it the text
  // stays and the failure is raised (ConversionError for a text that does
  // not convert).
  void updateRecord();
  // Clears the field (when the dataset takes input) and the text.
  void clearField();

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  void showField() override;
  void editingChanged() override;
  void writePendingInput() override { updateRecord(); }
  void textWasEdited(const QString& text);

  FieldLink link_{*this};
  bool focused_ = false;
};

}  // namespace zelvo::shell

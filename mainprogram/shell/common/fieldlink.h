#pragma once
// The binding of a data-aware control to one field of a data source's
// dataset: it tells the control when to show the field again and when the
// dataset starts or stops editing, and asks it for pending input before the
// dataset posts or leaves the record.
#include <QString>
#include <QWidget>

#include "platform/db/datasource.h"

namespace zelvo::db {
class Field;
}

namespace zelvo::shell {

class FieldLink : public db::DataLink {
public:
  // What the control does when the link calls.
  class Control {
  public:
    virtual ~Control() = default;
    virtual void showField() = 0;        // another record, a refresh or this field's new value
    virtual void editingChanged() = 0;   // the dataset went into or out of edit
    virtual void writePendingInput() = 0;  // throws when the field refuses the input
  };

  explicit FieldLink(Control& control);
  ~FieldLink() override;
  FieldLink(const FieldLink&) = delete;
  FieldLink& operator=(const FieldLink&) = delete;

  void setDataSource(db::DataSource* source);
  db::DataSource* dataSource() const { return source_; }
  void setFieldName(const QString& name);
  const QString& fieldName() const { return fieldName_; }

  db::DataSet* dataSet() const;
  // The field, looked up by name once while the dataset stays in one state:
  // the fields are rebuilt whenever the dataset is opened again, and every
  // opening and closing changes its state. Null while the dataset is closed.
  db::Field* field() const;
  bool bound() const { return source_ != nullptr; }
  bool editing() const;
  // Whether input could be taken: a stored, writable field of a modifiable
  // open dataset that is editing or whose data source edits on demand.
  bool canModify() const;
  // Puts the dataset into edit through the data source (auto-edit); whether
  // the control may now change the field.
  bool edit();

  // The control's text differs from the field.
  bool modified() const { return modified_; }
  void setModified(bool on) { modified_ = on; }

  // Writes the control's typed text to the field when it was changed; when
  // the dataset no longer takes input the record's value is shown again.
  // Throws when the field refuses the text.
  void storeTypedText(const QString& text);
  // Empties the field (a failure leaves it as it is) and forgets the typing.
  void clearFieldValue();

  void stateChanged(db::DataSet&) override;
  void recordChanged(db::DataSet&, db::Field* field) override;
  void updateData(db::DataSet&) override;
  void dataSourceGone(db::DataSource&) override;

private:
  Control& control_;
  db::DataSource* source_ = nullptr;
  QString fieldName_;
  bool modified_ = false;
  bool wasActive_ = false;
  mutable db::Field* field_ = nullptr;  // found by name; forgotten on every state change
};

// What every control bound to one field has: its link and the binding's
// accessors. The control says what its face does when the link calls
// (FieldLink::Control).
class FieldControl : public FieldLink::Control {
public:
  void setDataSource(db::DataSource* source) { link_.setDataSource(source); }
  db::DataSource* dataSource() const { return link_.dataSource(); }
  void setDataField(const QString& fieldName) { link_.setFieldName(fieldName); }
  const QString& dataField() const { return link_.fieldName(); }
  db::DataSet* dataSet() const { return link_.dataSet(); }
  db::Field* field() const { return link_.field(); }
  // Shows the field only while the control is visible: what changes while it
  // is hidden (a page that is not shown) is caught up when it shows.
  void setOnlyWhileVisible(bool on) { onlyWhileVisible_ = on; }

protected:
  FieldControl() : link_(*this) {}
  ~FieldControl() override = default;
  FieldControl(const FieldControl&) = delete;
  FieldControl& operator=(const FieldControl&) = delete;

  // For showField: whether the control is hidden and catches up later.
  bool deferWhileHidden(const QWidget& self) {
    if (!onlyWhileVisible_ || self.isVisible()) return false;
    behind_ = true;
    return true;
  }
  // For showEvent: shows what changed while hidden.
  void catchUp() {
    if (!behind_) return;
    behind_ = false;
    showField();
  }

  FieldLink link_;

private:
  bool onlyWhileVisible_ = false;
  bool behind_ = false;
};

// Writes a typed text to a field. A text that does not convert to the field's
// type raises ConversionError; the field's range check and validation raise
// what they raise. On any failure the field keeps its old value.
void writeFieldText(db::Field& field, const QString& text);

}  // namespace zelvo::shell

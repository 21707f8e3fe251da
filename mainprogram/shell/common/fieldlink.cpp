#include "mainprogram/shell/common/fieldlink.h"

#include "mainprogram/shell/common/inputerrors.h"
#include "platform/db/dataset.h"
#include "platform/db/dberror.h"
#include "platform/db/field.h"

namespace zelvo::shell {

FieldLink::FieldLink(Control& control) : control_(control) {}

FieldLink::~FieldLink() {
  if (source_) source_->removeLink(this);
}

void FieldLink::setDataSource(db::DataSource* source) {
  if (source == source_) return;
  if (source_) source_->removeLink(this);
  source_ = source;
  field_ = nullptr;
  if (source_) source_->addLink(this);
  modified_ = false;
  wasActive_ = dataSet() && dataSet()->active();
  control_.editingChanged();
  control_.showField();
}

void FieldLink::setFieldName(const QString& name) {
  fieldName_ = name;
  field_ = nullptr;
  modified_ = false;
  control_.editingChanged();
  control_.showField();
}

db::DataSet* FieldLink::dataSet() const { return source_ ? source_->dataSet() : nullptr; }

db::Field* FieldLink::field() const {
  db::DataSet* ds = dataSet();
  if (!ds || !ds->active() || fieldName_.isEmpty()) return nullptr;
  if (!field_) field_ = ds->findField(fieldName_);
  return field_;
}

bool FieldLink::editing() const {
  const db::DataSet* ds = dataSet();
  return ds && (ds->state() == db::DataSetState::Edit || ds->state() == db::DataSetState::Insert);
}

bool FieldLink::canModify() const {
  const db::Field* f = field();
  if (!f || f->readOnly() || f->isCalculated() || !dataSet()->canModify()) return false;
  return editing() || (source_->autoEdit() && source_->enabled());
}

bool FieldLink::edit() {
  if (!canModify()) return false;
  return source_->edit();
}

void FieldLink::stateChanged(db::DataSet& ds) {
  field_ = nullptr;
  control_.editingChanged();
  // Opened or closed: the fields are new or gone.
  if (ds.active() != wasActive_) {
    wasActive_ = ds.active();
    modified_ = false;
    control_.showField();
  }
}

void FieldLink::recordChanged(db::DataSet&, db::Field* changed) {
  if (changed && changed->name().compare(fieldName_, Qt::CaseInsensitive) != 0) return;
  modified_ = false;
  control_.showField();
}

void FieldLink::updateData(db::DataSet&) {
  if (modified_) control_.writePendingInput();
}

void FieldLink::dataSourceGone(db::DataSource&) {
  source_ = nullptr;
  field_ = nullptr;
  modified_ = false;
  control_.editingChanged();
  control_.showField();
}

void writeFieldText(db::Field& field, const QString& text) {
  // Conversion first, so that a text that is no number or date is told apart
  // from a value that converts but is refused.
  // A text that is too long for a text field is not a conversion failure: it
  // is refused with its message and the field keeps its value.
  const bool tekstVeld = field.type() == db::FieldType::String || field.type() == db::FieldType::Memo;
  try {
    (void)field.toStorage(text.isEmpty() ? QVariant() : QVariant(text));
  } catch (const db::DbError& e) {
    if (e.kind() == db::DbError::Kind::InvalidValue && !tekstVeld) throw ConversionError(e.message());
    throw;
  }
  field.setAsString(text);
}

void FieldLink::storeTypedText(const QString& text) {
  if (!modified_) return;
  db::Field* f = field();
  if (!f) {
    modified_ = false;
    return;
  }
  if (!editing() && !edit()) {
    // The dataset no longer takes input: the record's value comes back.
    modified_ = false;
    control_.showField();
    return;
  }
  writeFieldText(*f, text);
  modified_ = false;
}

void FieldLink::clearFieldValue() {
  try {
    if (db::Field* f = field(); f && edit()) f->clear();
  } catch (...) {
    // The field stays as it is; the control is cleared all the same.
  }
  modified_ = false;
}

}  // namespace zelvo::shell

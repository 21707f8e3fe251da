#pragma once
// A drop-down list bound to one field of a data source, with its choices taken
// from a field of another data source (a lookup table: return types,
// consultants, country codes). Its face shows the bound field's value; a
// choice from the list puts the dataset into edit through the data source and
// writes the chosen key to the field. A value that is not in the list shows
// as nothing.
//
// Read-only at rest (`setReadOnlyAtRest`): typed keys and the mouse wheel
// cannot change the value; only a choice from the opened list can. F4 and the
// Right arrow open the list.
#include <QComboBox>
#include <QVector>

#include "mainprogram/shell/common/fieldlink.h"

namespace zelvo::shell {

class TDBLookupComboBox : public QComboBox, public FieldControl {
  Q_OBJECT
public:
  explicit TDBLookupComboBox(QWidget* parent = nullptr);
  ~TDBLookupComboBox() override;

  // The list: the lookup's data source, the field whose value is stored and
  // the field whose text is listed (here always the same field).
  void setListSource(db::DataSource* source, const QString& keyField, const QString& listField);
  db::DataSource* listSource() const { return listSource_; }
  const QString& keyField() const { return keyField_; }
  const QString& listField() const { return listField_; }

  void setReadOnlyAtRest(bool on) { readOnlyAtRest_ = on; }
  bool readOnlyAtRest() const { return readOnlyAtRest_; }
  bool listOpen() const { return listOpen_; }

  // Reads the lookup's rows again when they changed.
  void refreshList();

  void showPopup() override;
  void hidePopup() override;

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

private:
  void showField() override;
  void editingChanged() override {}
  void writePendingInput() override {}
  void chosen(int index);

  db::DataSource* listSource_ = nullptr;
  QString keyField_, listField_;
  QVector<qint64> listKeys_;
  bool listRead_ = false;
  int listVersion_ = 0;  // counts every new reading or clearing of the list
  // What showField last put on view, so that the same value in the same list
  // is not looked up again on every record.
  QString shownValue_;
  int shownIndex_ = -2;
  int shownListVersion_ = -1;
  bool readOnlyAtRest_ = false;
  bool listOpen_ = false;
  bool showing_ = false;
};

}  // namespace zelvo::shell

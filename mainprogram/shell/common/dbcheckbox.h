#pragma once
// A check box bound to a Boolean field of a data source. A click puts the
// dataset into edit through the data source and writes the new state to the
// field at once; another record, a refresh or the field's new value shows the
// field again. A field that refuses the click keeps its value, and so does
// the box.
#include <QCheckBox>

#include "mainprogram/shell/common/fieldlink.h"

namespace zelvo::shell {

class TDBCheckBox : public QCheckBox, public FieldControl {
  Q_OBJECT
public:
  explicit TDBCheckBox(QWidget* parent = nullptr);
  ~TDBCheckBox() override;

signals:
  // The mouse was released over the box, after its click was written.
  void mouseReleased();

protected:
  void nextCheckState() override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  void showField() override;
  void editingChanged() override {}
  void writePendingInput() override {}

};

}  // namespace zelvo::shell

/*
 * Keeps a bound check box equal to its field: a click is written to the field first, and the box
 * is then redrawn from what the field holds. An unbound box behaves as a plain QCheckBox.
 */
#include "mainprogram/shell/common/dbcheckbox.h"

#include <QMouseEvent>

#include "platform/db/field.h"
#include "platform/ui/guard.h"

namespace zelvo::shell {

TDBCheckBox::TDBCheckBox(QWidget* parent) : QCheckBox(parent) { setProperty("dataAware", true); }

TDBCheckBox::~TDBCheckBox() = default;

void TDBCheckBox::showField() {
  if (!link_.bound()) return;
  const db::Field* f = field();
  // Showing a record must not emit toggled signals as if the user had clicked. A missing field
  // shows as unchecked.
  const QSignalBlocker block(this);
  setChecked(f && f->asBoolean());
}

void TDBCheckBox::nextCheckState() {
  if (!link_.bound()) {
    QCheckBox::nextCheckState();
    return;
  }
  const bool wanted = !isChecked();
  ui::guarded(objectName(), [&] {
    db::Field* f = field();
    if (!f || !link_.edit()) return;
    f->setAsBoolean(wanted);
  });
  // Whatever the field took is what the box shows.
  showField();
}

void TDBCheckBox::mouseReleaseEvent(QMouseEvent* event) {
  QCheckBox::mouseReleaseEvent(event);
  // The base handler runs first because it performs the click and so calls nextCheckState();
  // listeners then find the field already handled.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit mouseReleased();
}

}  // namespace zelvo::shell

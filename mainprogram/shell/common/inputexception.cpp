#include "mainprogram/shell/common/inputexception.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QVariant>
#include <typeinfo>

#include "mainprogram/shell/common/colours.h"
#include "mainprogram/shell/common/inputerrors.h"
#include "platform/ui/exceptions.h"

namespace zelvo::shell {

namespace {

QAbstractItemView* owningView(const QWidget* control) {
  for (QWidget* w = control ? control->parentWidget() : nullptr; w; w = w->parentWidget()) {
    if (auto* view = qobject_cast<QAbstractItemView*>(w)) return view;
  }
  return nullptr;
}

bool isInputError(const std::exception& error) {
  return dynamic_cast<const DBEditError*>(&error) || dynamic_cast<const ConversionError*>(&error);
}

// A plain message exception with no more specific kind.
bool isBaseException(const std::exception& error) {
  const std::type_info& type = typeid(error);
  return type == typeid(std::exception) || type == typeid(std::runtime_error) || type == typeid(zelvo::Fout);
}

void clearAndMarkRed(QWidget* control) {
  if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->clear();
  setControlColour(control, windowsColour(kKleurBelastingplichtige));
}

// The editor open on the grid's current cell, if any.
QWidget* openEditor(QAbstractItemView* grid) {
  const QList<QLineEdit*> edits = grid->viewport()->findChildren<QLineEdit*>();
  for (QLineEdit* edit : edits)
    if (edit->isVisible()) return edit;
  return nullptr;
}

}  // namespace

ActiveControlKind classifyActiveControl(const QWidget* control) {
  if (!control) return ActiveControlKind::None;
  if (qobject_cast<const QAbstractItemView*>(control)) return ActiveControlKind::Grid;
  if (owningView(control)) return ActiveControlKind::GridEditor;
  if (control->property("dataAware").toBool()) return ActiveControlKind::DataEdit;
  return ActiveControlKind::Other;
}

bool HandleInputException(QWidget* form, const std::exception& error) {
  QWidget* active = form ? form->focusWidget() : nullptr;
  if (!active) return false;
  bool handled = false;
  const ActiveControlKind kind = classifyActiveControl(active);

  if (isInputError(error) && (kind == ActiveControlKind::GridEditor || kind == ActiveControlKind::DataEdit)) {
    // A data edit's field empties with its text once it is bound.
    clearAndMarkRed(active);
    handled = true;
  }

  if (kind == ActiveControlKind::Grid) {
    auto* grid = static_cast<QAbstractItemView*>(active);
    try {
      if (QWidget* editor = openEditor(grid)) clearAndMarkRed(editor);
      const QModelIndex current = grid->currentIndex();
      if (current.isValid() && grid->model()) grid->model()->setData(current, QVariant(), Qt::EditRole);
    } catch (...) {
      // The cell could not be cleared: the grid stays as it is.
    }
    handled = true;
  }

  if (isBaseException(error)) return false;
  return handled;
}

}  // namespace zelvo::shell

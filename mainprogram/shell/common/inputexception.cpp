/*
 * Decides what happens to the focused control when input is refused. HandleInputException
 * classifies that control, clears it where the error or the control calls for it, and returns true
 * when no further report is needed. It is reached in two ways: reportRefusedInput queues a call
 * for one control, and the function from InputExceptionHandler applies it to a whole form.
 */
#include "mainprogram/shell/common/inputexception.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <typeinfo>

#include "mainprogram/shell/common/colours.h"
#include "mainprogram/shell/common/dbedit.h"
#include "mainprogram/shell/common/dbgrid.h"
#include "mainprogram/shell/common/dbmemo.h"
#include "mainprogram/shell/common/inputerrors.h"
#include "platform/ui/exceptions.h"
#include "platform/ui/guard.h"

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
  // typeid compares the exact dynamic type, so DBEditError and ConversionError do not count as
  // plain although both derive from std::runtime_error.
  const std::type_info& type = typeid(error);
  return type == typeid(std::exception) || type == typeid(std::runtime_error) || type == typeid(zelvo::Fout);
}

void clearAndMarkRed(QWidget* control) {
  // A bound edit empties its field with its text.
  if (auto* dbEdit = qobject_cast<TDBEdit*>(control))
    dbEdit->clearField();
  else if (auto* memo = qobject_cast<TDBMemo*>(control))
    memo->clearField();
  else if (auto* edit = qobject_cast<QLineEdit*>(control))
    edit->clear();
  // Other controls, such as a data-aware combo box, keep their content and get only the colour.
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
  // The order matters: a data-aware control inside a grid counts as GridEditor and not as
  // DataEdit, because its parents are checked before its own property.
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
    clearAndMarkRed(active);
    handled = true;
  }

  // A focused grid has its cell cleared whatever the kind of error, unlike the edits above, which
  // react only to the two input errors.
  if (kind == ActiveControlKind::Grid) {
    auto* grid = static_cast<QAbstractItemView*>(active);
    try {
      QWidget* editor = openEditor(grid);
      if (editor) clearAndMarkRed(editor);
      if (auto* dbGrid = qobject_cast<TDBGrid*>(grid)) {
        dbGrid->clearSelectedField();
      } else {
        const QModelIndex current = grid->currentIndex();
        if (current.isValid() && grid->model()) grid->model()->setData(current, QVariant(), Qt::EditRole);
      }
    } catch (...) {
      // The cell could not be cleared: the grid stays as it is.
    }
    handled = true;
  }

  // A plain message exception is passed on for reporting even when a cell was cleared above.
  if (isBaseException(error)) return false;
  return handled;
}

void reportRefusedInput(QWidget* control, std::exception_ptr error) {
  if (!control || !error) return;
  QPointer<QWidget> target(control);
  // The call waits for the event loop because the caller may still be inside its focus-out event,
  // where the focus is on its way elsewhere. With the control as context, the timer does nothing
  // once the control is destroyed, and the captured exception_ptr keeps the exception alive until
  // then.
  QTimer::singleShot(0, control, [target, error] {
    if (!target) return;
    // This has to come before HandleInputException, which works on the window's focus widget and
    // would otherwise clear the control the user moved to.
    target->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(target.data())) edit->selectAll();
    try {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        if (HandleInputException(target->window(), e)) return;
      } catch (...) {
      }
      ui::reportException(target->objectName(), error);
    } catch (...) {
      // Reporting failed as well; the event still ends here.
    }
  });
}

std::function<bool(QObject*, std::exception_ptr)> InputExceptionHandler(QWidget* form) {
  // The returned function may outlive the form; the guarded pointer then turns null and the error
  // counts as not handled.
  QPointer<QWidget> self(form);
  return [self](QObject*, std::exception_ptr error) {
    if (!self) return false;
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      return HandleInputException(self, e);
    } catch (...) {
      return false;
    }
  };
}

}  // namespace zelvo::shell

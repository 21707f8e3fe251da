#pragma once
// Recovery from a bad value typed into a window: the control that took it is
// cleared and turns red, so the user sees where to type again, and the failure
// is not shown as a message.
#include <exception>
#include <functional>

class QObject;

class QWidget;

namespace zelvo::shell {

enum class ActiveControlKind {
  None,
  GridEditor,  // the in-place editor of a grid cell
  DataEdit,    // an edit bound to a field (dynamic property "dataAware" true)
  Grid,        // the grid itself
  Other,
};

ActiveControlKind classifyActiveControl(const QWidget* control);

// True when the exception was dealt with; the caller shows it only when false.
// An input error (DBEditError, ConversionError) in a grid editor or a data
// edit clears that control (a data-aware edit's field as well); any exception
// while a grid has the focus clears the grid's current cell. The base
// exception classes (a plain message) are never reported as handled.
bool HandleInputException(QWidget* form, const std::exception& error);

// A value a control could not write, seen inside the control's own event
// (leaving it, committing a grid cell). Once that event is over the control
// takes the focus back with its text kept for correction; then the failure
// goes through HandleInputException and, when that did not deal with it, the
// event guard's message (nothing for a silent abort).
void reportRefusedInput(QWidget* control, std::exception_ptr error);

// The application's exception handler for a form: HandleInputException on the
// form while it exists; once the form is gone it deals with nothing.
std::function<bool(QObject*, std::exception_ptr)> InputExceptionHandler(QWidget* form);

}  // namespace zelvo::shell

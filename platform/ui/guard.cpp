/*
 * Turns an exception caught around an event handler into one warning through dialogs(), or into
 * silence for an Abort. The exception travels as an exception_ptr, so its type is found by
 * rethrowing it and catching it again.
 */
#include "platform/ui/guard.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/exceptions.h"

namespace zelvo::ui {

namespace {
bool isAbort(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const Abort&) {
    return true;
  } catch (...) {
    return false;
  }
}
}  // namespace

QString exceptionText(std::exception_ptr error) {
  try {
    // The pointer must not be null; reportException checks that before it calls. Fout is caught
    // before its base std::exception, so that its QString is used directly.
    std::rethrow_exception(error);
  } catch (const Fout& e) {
    return e.message();
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QStringLiteral("Onbekende fout");
  }
}

QString guardMessage(const QString& subject, const QString& text) {
  QString head = subject;
  if (!head.startsWith(QLatin1String("Fout: "))) head.prepend(QLatin1String("Fout: "));
  if (!head.endsWith(QLatin1Char('\n'))) head.append(QLatin1Char('\n'));
  // "Formcreate" with text "x" gives "Fout: Formcreate", a line break and "x".
  return head + text;
}

void reportException(const QString& subject, std::exception_ptr error) {
  if (!error || isAbort(error)) return;
  dialogs().warning(guardMessage(subject, exceptionText(error)), Button::Ok);
}

bool guarded(const QString& subject, const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    // The message must not let a second exception escape the guard.
    try {
      reportException(subject, error);
    } catch (...) {
    }
    return false;
  }
}

}  // namespace zelvo::ui

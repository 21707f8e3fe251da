/*
 * Wraps Qt's event delivery in a catch-all, offers the exception to the program's own handler and
 * otherwise reports it through the guard.
 */
#include "platform/ui/guardedapplication.h"

#include "platform/ui/guard.h"

namespace zelvo::ui {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    try {
      // The handler runs inside the inner try, so an exception it throws itself is swallowed too,
      // without a message.
      if (m_handler && m_handler(receiver, error)) return false;
      QString subject = receiver ? receiver->objectName() : QString();
      if (subject.isEmpty() && receiver) subject = QString::fromLatin1(receiver->metaObject()->className());
      reportException(subject, error);
    } catch (...) {
      // Showing the message failed as well; the event still ends here.
    }
    return false;
  }
}

}  // namespace zelvo::ui

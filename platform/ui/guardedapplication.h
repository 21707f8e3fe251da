#pragma once
// The application object with the last net under every event handler: an
// exception that escapes a handler is shown as the guard's "Fout: ..." message
// (the receiver's object name, or its class, as subject) and the event ends;
// no exception ever crosses Qt's event loop.
#include <QApplication>
#include <exception>
#include <functional>

namespace zelvo::ui {

class GuardedApplication : public QApplication {
  Q_OBJECT
public:
  GuardedApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

  // The program's own handling, asked first: true when it dealt with the
  // exception (a bad value typed into a control, say), so no message is shown.
  using ExceptionHandler = std::function<bool(QObject* receiver, std::exception_ptr error)>;
  void setExceptionHandler(ExceptionHandler handler) { m_handler = std::move(handler); }
  const ExceptionHandler& exceptionHandler() const { return m_handler; }

private:
  ExceptionHandler m_handler;
};

}  // namespace zelvo::ui

#pragma once
// The application object with the last net under every event handler: an
// exception that escapes a handler is shown as the guard's "Fout: ..." message
// (the receiver's object name, or its class, as subject) and the event ends;
// no exception ever crosses Qt's event loop.
#include <QApplication>

namespace zelvo::ui {

class GuardedApplication : public QApplication {
  Q_OBJECT
public:
  GuardedApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace zelvo::ui

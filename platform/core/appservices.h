#pragma once
// Application-wide services that the logic needs without a window: the request
// to end the program (remembered when made before the event loop runs), the
// application's title and a clock that tests can set.
#include <QDateTime>
#include <QString>
#include <functional>

#include "platform/core/datetime.h"

namespace zelvo {

class Application {
public:
  // Asks the program to end once control returns to the event loop. A request
  // made before the loop starts is kept and honoured when it starts.
  static void terminate();
  static bool terminateRequested();
  // Tests only: forget an earlier request.
  static void resetTerminate();
  // Called by whoever runs the event loop, to be told about the request.
  static void setTerminateHandler(std::function<void()> handler);
  // The application's title: the caption of message boxes that have none of
  // their own. Kept here rather than as Qt's display name, which Qt would
  // append to the caption of every window.
  static void setTitle(const QString& title);
  static QString title();
};

class Clock {
public:
  static QDateTime now();
  static QDate today() { return now().date(); }
  static DateTime nowValue() { return DateTime::fromDateTime(now()); }
  // Tests: a fixed moment; an invalid value returns to the system clock.
  static void setFixed(const QDateTime& moment);
};

}  // namespace zelvo

#pragma once
// The hourglass for as long as the object lives, also when what it covers
// ends in an exception.
#include <QApplication>

namespace zelvo::shell {

class WachtCursor {
public:
  WachtCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WachtCursor() { QApplication::restoreOverrideCursor(); }
  WachtCursor(const WachtCursor&) = delete;
  WachtCursor& operator=(const WachtCursor&) = delete;
};

}  // namespace zelvo::shell

// This program's application object is the guarded one, headless like every
// other test process.
#include <gtest/gtest.h>

#include "platform/core/appservices.h"
#include "platform/ui/guardedapplication.h"

// Qt's widget code is built without unwind cleanups, so an exception that the
// net catches skips the destructors of Qt's own frames (a QPointer's 16 bytes
// per caught exception). That is the price of the last net, which the
// program's own handlers avoid by running inside guarded(); the sanitizer
// build of this program is told about it.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:QtSharedPointer::ExternalRefCountData::getAndRef\n";
}

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  zelvo::ui::GuardedApplication app(argc, argv);
  zelvo::Application::setTitle("Zelvo IB 2011");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

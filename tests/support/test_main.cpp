// Every test process runs headless on Qt's offscreen platform and keeps its
// settings in a temporary folder of its own, so no test touches the user's
// configuration and none can block on a window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/ui/scripteddialogs.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir root;
  root.setAutoRemove(true);
  qputenv("ZELVO_TEST_ROOT", root.path().toUtf8());
  qputenv("ZELVO_CONFIG_DIR", (root.path() + "/config").toUtf8());
  qputenv("XDG_DATA_HOME", (root.path() + "/data").toUtf8());
  // Per-process runtime folder: single-instance locks and sockets of one test
  // never meet those of a test running beside it.
  QDir().mkpath(root.path() + "/runtime");
  QFile::setPermissions(root.path() + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", (root.path() + "/runtime").toUtf8());
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // A test that does not install dialogs of its own still never blocks: any
  // question nobody scripted fails the test that asked it.
  zelvo::ui::ScriptedDialogs defaultDialogs;
  defaultDialogs.onUnexpected = [](const QString& what) { ADD_FAILURE() << what.toStdString(); };
  zelvo::ui::DialogsScope scope(defaultDialogs);
  return RUN_ALL_TESTS();
}

// The main window on a desktop with a window manager (a virtual display with
// openbox): stored and restored bounds give the same window on every start,
// and the first start fits the screen's available area.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QThread>
#include <ostream>

#include "mainprogram/engine/base/constants.h"
#include "platform/registry/registry.h"
#include "tests/support/temp_env.h"
#include "tests/support/virtueel_bureaublad.h"

// Readable bounds in failure messages.
void PrintTo(const QRect& r, std::ostream* os) {
  *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

using namespace zelvo;
using registry::Registry;
using registry::Root;

namespace {

class Bureaublad : public ::testing::Test {
protected:
  void SetUp() override {
    desktop.Start();
    if (HasFatalFailure() || IsSkipped()) return;
    home = desktop.home;
    base = desktop.env;
  }

  struct Start {
    QRect frame, available;
  };

  // One start and close of the main window on the display.
  Start startAndClose() {
    QProcess probe;
    QProcessEnvironment env = base;
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("ZELVO_CONFIG_DIR", test::configDir());
    env.insert("XDG_DATA_HOME", home + "/data");
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    probe.setProcessEnvironment(env);
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(QStringLiteral(ZELVO_VENSTERPROEF), {test::freshDir("Database")});
    Start result;
    EXPECT_TRUE(probe.waitForFinished(60000));
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0);
    for (const QByteArray& line : probe.readAllStandardOutput().split('\n')) {
      const QList<QByteArray> f = line.split(' ');
      if (f.size() != 5) continue;
      const QRect r(f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt());
      if (f[0] == "frame") result.frame = r;
      if (f[0] == "beschikbaar") result.available = r;
    }
    return result;
  }

  static QRect stored() {
    Registry reg(Root::CurrentUser);
    if (!reg.openKeyReadOnly(RegKeyGebruiker + RegWindowInfo)) return {};
    return QRect(reg.readInteger("Left"), reg.readInteger("Top"), reg.readInteger("Width"), reg.readInteger("Height"));
  }

  static void store(const QRect& r) {
    Registry reg(Root::CurrentUser);
    ASSERT_TRUE(reg.openKey(RegKeyGebruiker + RegWindowInfo, true));
    reg.writeInteger("Left", r.x());
    reg.writeInteger("Top", r.y());
    reg.writeInteger("Width", r.width());
    reg.writeInteger("Height", r.height());
  }

  test::VirtueelBureaublad desktop;
  QString home;
  QProcessEnvironment base;
};

}  // namespace

TEST_F(Bureaublad, RestartsGiveTheSameWindowAndTheFirstFitsTheScreen) {
  // First start: nothing stored; the whole window, frame included, on the screen.
  const Start first = startAndClose();
  ASSERT_FALSE(first.available.isEmpty());
  EXPECT_EQ(first.frame, first.available);
  EXPECT_EQ(stored(), first.frame);

  // Every later start shows what the close before it saved, and saves it unchanged.
  for (int i = 0; i < 2; ++i) {
    const Start again = startAndClose();
    EXPECT_EQ(again.frame, first.frame) << "start " << i + 2;
    EXPECT_EQ(stored(), first.frame) << "start " << i + 2;
  }

  // Bounds of the user's own choice come back as they were.
  const QRect chosen(120, 90, 900, 640);
  store(chosen);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(startAndClose().frame, chosen) << "start " << i + 1;
    EXPECT_EQ(stored(), chosen) << "start " << i + 1;
  }
}

// The main window on a screen larger than the old 1280 by 1024: the window
// still takes the whole screen, at the first start and with the large preset.
#include <gtest/gtest.h>

#include "mainprogram/shell/hoofdvenster.h"
#include "tests/shell/hoofdvenster_fixture.h"

using namespace zelvo;
using namespace zelvo::shell;

namespace {

class GrootScherm : public hoofdtest::HoofdFixture {};

TEST_F(GrootScherm, TheWindowFillsAScreenWiderThan1280) {
  scherm = QSize(1920, 1080);
  TFrm_Hoofd venster(diensten);
  venster.show();
  // No "WindowInfo" yet: Left 0, Top 0, Width and Height the screen's.
  EXPECT_EQ(venster.buitenmaten(), QRect(0, 0, 1920, 1080));
  // Scale factor 1920 div 640 = 3; (1920 - 17 x 3) div 6 = 1869 div 6 = 311.
  EXPECT_EQ(venster.tabBreedteNu(), 311);

  venster.Menu_Middelgroot->trigger();
  // 90 %: 1728 x 972; left (1920 - 1728) div 2 = 96, top (1080 - 972 - 10) div 2 = 49.
  EXPECT_EQ(venster.buitenmaten(), QRect(96, 49, 1728, 972));
  venster.Menu_Grootscherm->trigger();
  EXPECT_EQ(venster.buitenmaten(), QRect(0, 0, 1920, 1080));
}

}  // namespace

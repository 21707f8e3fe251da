// The main window on a screen larger than the old 1280 by 1024: the window
// still takes the whole screen, at the first start and with the large preset.
#include <gtest/gtest.h>

#include "mainprogram/shell/common/buitenmaten.h"
#include "mainprogram/shell/hoofdvenster/hoofdvenster.h"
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

TEST_F(GrootScherm, EveryPresetAndStoredPlaceFitsTheAreaLeftByTheDesktopsPanels) {
  scherm = QSize(1024, 768);
  const QRect werk(0, 28, 1024, 740 - 28);  // a panel above and one below
  diensten.werkGebied = [werk] { return werk; };
  TFrm_Hoofd venster(diensten);
  venster.show();
  // No "WindowInfo" yet: the area there is.
  EXPECT_EQ(venster.buitenmaten(), werk);
  venster.Menu_Middelgroot->trigger();
  EXPECT_TRUE(werk.contains(venster.buitenmaten()));
  EXPECT_EQ(venster.buitenmaten().size(), QSize(922, 692));
  venster.Menu_Grootscherm->trigger();
  EXPECT_EQ(venster.buitenmaten(), werk);
  // Bounds from elsewhere (an older screen, another workstation) are fitted too.
  venster.zetBuitenmaten(QRect(300, 200, 1280, 1024));
  EXPECT_EQ(venster.buitenmaten(), werk);

  const struct {
    QRect in, uit;
  } gevallen[] = {{QRect(10, 40, 500, 300), QRect(10, 40, 500, 300)},
                  {QRect(800, 600, 500, 300), QRect(524, 440, 500, 300)},
                  {QRect(-50, 0, 500, 300), QRect(0, 28, 500, 300)},
                  {QRect(0, 0, 2000, 2000), werk}};
  for (const auto& g : gevallen) EXPECT_EQ(BinnenWerkgebied(g.in, werk), g.uit);
  EXPECT_EQ(BinnenWerkgebied(QRect(5, 5, 50, 50), QRect()), QRect(5, 5, 50, 50));
}

}  // namespace

// The arithmetic of the window helpers, without painting anything.
#include <gtest/gtest.h>

#include <QLabel>
#include <QStandardPaths>
#include <QWidget>

#include "mainprogram/shell/common/colours.h"
#include "mainprogram/shell/common/gridwidth.h"
#include "mainprogram/shell/common/inputerrors.h"
#include "mainprogram/shell/common/labelheights.h"
#include "mainprogram/shell/common/screenpresets.h"
#include "mainprogram/shell/common/statushelpers.h"
#include "mainprogram/shell/common/statuspanelbar.h"
#include "mainprogram/shell/common/toolbarcaption.h"
#include "platform/db/dataset.h"
#include "platform/ui/scripteddialogs.h"

using namespace zelvo::shell;

TEST(Colours, StoredLayoutIsBlueGreenRed) {
  // $00BBGGRR: the low byte is red.
  EXPECT_EQ(windowsColour(0x0000FF), QColor(255, 0, 0));
  EXPECT_EQ(windowsColour(0x00BF00), QColor(0, 0xBF, 0));
  EXPECT_EQ(windowsColour(0xC08000), QColor(0x00, 0x80, 0xC0));
  EXPECT_EQ(windowsColour(0x9D6A00), QColor(0x00, 0x6A, 0x9D));
  EXPECT_EQ(windowsColour(0x5555FF), QColor(0xFF, 0x55, 0x55));
  EXPECT_EQ(toWindowsColour(QColor(0x00, 0x80, 0xC0)), 0xC08000u);
}

TEST(Colours, EditColoursPerPersonAndPanel) {
  QWidget panel;
  setControlColour(&panel, QColor(1, 2, 3));
  QWidget edit;
  SetEditColour(&edit, 1);
  EXPECT_EQ(controlColour(&edit), QColor(255, 0, 0));
  SetEditColour(&edit, 2);
  EXPECT_EQ(controlColour(&edit), QColor(0, 0xBF, 0));
  SetEditColour(&edit, 3);  // no person: unchanged
  EXPECT_EQ(controlColour(&edit), QColor(0, 0xBF, 0));
  CopyPanelColour(&edit, &panel);
  EXPECT_EQ(controlColour(&edit), QColor(1, 2, 3));
  HighlightDBEdit(&edit);
  EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(0x00, 0x80, 0xC0));
  EXPECT_EQ(fontColour(&edit), QColor(Qt::white));
  UnhighlightDBEdit(&edit);
  EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_EQ(fontColour(&edit), QColor(Qt::black));
}

TEST(AvailableGridWidth, FitsColumnsToTheRoom) {
  // Three columns of 100 (used 300).
  // Room 290: excess 10, 10/3 rounded up = 4 -> 96 each.
  EXPECT_EQ(fitColumns({100, 100, 100}, 290, false), (std::vector<int>{96, 96, 96}));
  // Room 310: 10 to spare, 10/3 rounded down = 3 -> 103 each.
  EXPECT_EQ(fitColumns({100, 100, 100}, 310, false), (std::vector<int>{103, 103, 103}));
  // Exactly fitting, and no columns at all: unchanged.
  EXPECT_EQ(fitColumns({100, 100, 100}, 300, false), (std::vector<int>{100, 100, 100}));
  EXPECT_TRUE(fitColumns({}, 50, false).empty());
  // Column lines add one per column: used 303, room 300 -> excess 3 -> 1 each.
  EXPECT_EQ(fitColumns({100, 100, 100}, 300, true), (std::vector<int>{99, 99, 99}));
}

TEST(AvailableGridWidth, RoomLeftByTheFrame) {
  struct Case {
    GridFrame frame;
    int room;
  } cases[] = {
      {{400, 16, false, false, GridBorder::None}, 384},        // 400 - 16
      {{400, 16, false, true, GridBorder::None}, 373},         // - 11 indicator
      {{400, 16, true, true, GridBorder::Single3D}, 368},      // - 12 indicator with lines - 4 border
      {{400, 16, false, false, GridBorder::SingleFlat}, 382},  // - 2 flat border
  };
  for (const Case& c : cases) EXPECT_EQ(gridRoom(c.frame), c.room);
  // Grid 330 wide, scroll bar 16, 3-D border: room 310 -> three columns of 100 widen by 3.
  EXPECT_EQ(AvailableGridWidth({100, 100, 100}, GridFrame{330, 16, false, false, GridBorder::Single3D}),
            (std::vector<int>{103, 103, 103}));
}

TEST(NormaliseLabelHeights, SnapsHeightsOfUntaggedLabels) {
  const std::pair<int, int> heights[] = {{5, 18}, {20, 18}, {21, 35}, {35, 35}, {36, 40}, {40, 40}, {41, 41}};
  for (auto [in, out] : heights) EXPECT_EQ(normalisedLabelHeight(in), out) << in;

  QWidget form;
  auto* low = new QLabel(&form);
  low->resize(50, 20);
  auto* tall = new QLabel(&form);
  tall->resize(50, 36);
  auto* tagged = new QLabel(&form);
  tagged->setProperty("Tag", 1);
  tagged->resize(50, 20);
  NormaliseLabelHeights(&form);
  EXPECT_EQ(low->height(), 18);
  EXPECT_EQ(tall->height(), 40);
  EXPECT_EQ(tagged->height(), 20);
  EXPECT_EQ(low->width(), 50);
}

TEST(StatusPanels, WidthsFollowTheWindow) {
  zelvo::ui::ScriptedDialogs dialogs;
  zelvo::ui::DialogsScope scope(dialogs);
  QWidget form;
  form.resize(1000, 600);
  StatusPanelBar bar(4);
  SizeStatusPanels(&form, &bar);
  // 1000 div 8 = 125, div 3 = 333, div 7 = 142.
  EXPECT_EQ(bar.panelWidth(0), 125);
  EXPECT_EQ(bar.panelWidth(1), 333);
  EXPECT_EQ(bar.panelWidth(2), 142);
  EXPECT_TRUE(dialogs.shown().isEmpty());

  StatusPanelBar tooFew(2);
  SizeStatusPanels(&form, &tooFew);
  EXPECT_EQ(dialogs.texts(), QStringList{"Fout: Statusbarvakjes"});
}

TEST(StatusPanels, TableStateTexts) {
  StatusPanelBar bar(4);
  using zelvo::db::DataSetState;
  // A table still being opened is inactive until it is open.
  const std::pair<DataSetState, const char*> states[] = {
      {DataSetState::Inactive, "Niet Actief"}, {DataSetState::Browse, "Bladeren"},
      {DataSetState::Edit, "Wijzigen"},        {DataSetState::Insert, "Invoegen"},
      {DataSetState::SetKey, "Niet Actief"},   {DataSetState::CalcFields, "Calc"},
  };
  for (auto [state, text] : states) {
    bar.setPanelText(0, "x");
    ShowTableState(&bar, state);
    EXPECT_EQ(bar.panelText(0), QString::fromLatin1(text));
  }
  // A state without a text leaves the panel as it was.
  bar.setPanelText(0, "Bladeren");
  ShowTableState(&bar, static_cast<DataSetState>(99));
  EXPECT_EQ(bar.panelText(0), "Bladeren");
}

TEST(ScreenPresets, GeometryOnA1024By768Screen) {
  const QSize screen(1024, 768);
  EXPECT_EQ(presetGeometry(SchermPreset::Groot, screen), QRect(0, 0, 1024, 768));
  // 1024 x 0,9 = 921,6 -> 922; 768 x 0,9 = 691,2 -> 692; left (1024-922) div 2 = 51;
  // top (768-692-10) div 2 = 33.
  EXPECT_EQ(presetGeometry(SchermPreset::Middel, screen), QRect(51, 33, 922, 692));
  // 1024 x 0,84 = 860,16 -> 861; 768 x 0,84 = 645,12 -> 646; left 163 div 2 = 81; top 112 div 2 = 56.
  EXPECT_EQ(presetGeometry(SchermPreset::Klein, screen), QRect(81, 56, 861, 646));
  // A whole product stays whole: 1000 x 0,9 = 900, 800 x 0,9 = 720; left 50, top 35.
  EXPECT_EQ(presetGeometry(SchermPreset::Middel, QSize(1000, 800)), QRect(50, 35, 900, 720));

  QWidget window;
  SchermMiddel(&window, screen);
  EXPECT_EQ(window.pos(), QPoint(51, 33));
  EXPECT_EQ(window.size(), QSize(922, 692));
}

TEST(GridColumns, ChildrenGrid) {
  // 703 x 0,13 = 91,39 -> 92; x 0,15 = 105,45 -> 106; x 0,14 = 98,42 -> 99 (five times);
  // sum 693, column 0 grows by 10 to 102.
  EXPECT_EQ(kinderenKolombreedtes(703), (std::vector<int>{102, 106, 99, 99, 99, 99, 99}));
  // 20 wide: 2,6 -> 3; 3,0 -> 3; 2,8 -> 3: sum 21 already above 20, nothing grows.
  EXPECT_EQ(kinderenKolombreedtes(20), (std::vector<int>{3, 3, 3, 3, 3, 3, 3}));
}

TEST(GridColumns, FourColumnGrid) {
  // 400 x 0,13 = 52; x 0,28 = 112; x 0,29 = 116 (twice); sum 396, column 3 grows to 120.
  EXPECT_EQ(vierKolommenBreedtes(400), (std::vector<int>{52, 112, 116, 120}));
  // 1 wide: every column rounds up to 1, sum 4 above 1: unchanged.
  EXPECT_EQ(vierKolommenBreedtes(1), (std::vector<int>{1, 1, 1, 1}));
}

TEST(ShellFolders, SpecialFolderAndDrives) {
  QString path = "ongewijzigd";
  SpecialeMap(5, path);
  EXPECT_EQ(path, "ongewijzigd");
  SpecialeMap(CSIDL_APPDATA, path);
  EXPECT_EQ(path, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));

  EXPECT_FALSE(StationGereed('a'));
  EXPECT_FALSE(StationGereed('Z'));
  for (char bad : {'1', '[', '@'}) {
    try {
      StationGereed(QChar::fromLatin1(bad));
      ADD_FAILURE() << bad;
    } catch (const ConversionError& e) {
      EXPECT_STREQ(e.what(), "Not a valid drive ID");
    }
  }
}

TEST(ToolBarCaption, RightAlignedAQuarterDown) {
  // Toolbar 600 x 40, text 150 wide, first character 12: x = 600 - 150 - 12 = 438, y = 40 / 4 = 10.
  EXPECT_EQ(toolBarCaptionPosition(600, 40, 150, 12), QPoint(438, 10));
}

// The menu-line edit, the summing-line edit, the toolbar caption, the
// progress bar in a status panel and the screen captures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPrinter>
#include <QProgressBar>
#include <QSignalSpy>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTest>

#include "mainprogram/shell/common/colours.h"
#include "mainprogram/shell/common/dblineedit.h"
#include "mainprogram/shell/common/ebedit.h"
#include "mainprogram/shell/common/screenhelpers.h"
#include "mainprogram/shell/common/screenpresets.h"
#include "mainprogram/shell/common/statushelpers.h"
#include "mainprogram/shell/common/statuspanelbar.h"
#include "mainprogram/shell/common/toolbarcaption.h"
#include "tests/support/temp_env.h"

using namespace zelvo::shell;

TEST(EBEdit, TakesNoTypedTextAndReportsClicksAndFocus) {
  QWidget window;
  auto* other = new QLineEdit(&window);
  auto* line = new EBEdit("1. Arbeid ", &window);
  line->move(0, 40);
  window.show();
  QApplication::setActiveWindow(&window);
  QSignalSpy clicked(line, &EBEdit::clicked);
  QSignalSpy entered(line, &EBEdit::entered);
  QSignalSpy exited(line, &EBEdit::exited);

  EXPECT_TRUE(line->isReadOnly());
  EXPECT_FALSE(line->hasFrame());
  line->setFocus();
  QTest::keyClicks(line, "xyz");
  QTest::keyClick(line, Qt::Key_Backspace);
  QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(line->text(), "1. Arbeid ");
  EXPECT_FALSE(line->hasSelectedText());
  EXPECT_EQ(entered.count(), 1);

  QTest::mouseClick(line, Qt::LeftButton);
  EXPECT_EQ(clicked.count(), 1);
  other->setFocus();
  EXPECT_EQ(exited.count(), 1);
}

namespace {
// Counts pixels of `colour` in `image` inside `area`.
int pixelsOf(const QImage& image, const QColor& colour, const QRect& area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.rect().contains(x, y) && image.pixelColor(x, y) == colour) ++n;
  return n;
}
}  // namespace

TEST(TDBLineEdit, StartsWithEveryPropertyZero) {
  TDBLineEdit edit;
  EXPECT_EQ(edit.property("LineAfstand").toInt(), 0);
  EXPECT_TRUE(edit.property("Sign").toString().isEmpty());
  EXPECT_EQ(edit.property("SignSize").toInt(), 0);
  EXPECT_EQ(edit.property("SignHeight").toInt(), 0);
  EXPECT_EQ(edit.property("LineDikte").toInt(), 0);
  EXPECT_EQ(edit.property("LineColor").value<QColor>(), QColor(0, 0, 0));
  EXPECT_TRUE(edit.property("dataAware").toBool());
}

TEST(TDBLineEdit, DrawsItsLineAndSignOnTheParentAndTheLineFollowsIt) {
  QFrame panel;
  panel.resize(300, 200);
  setControlColour(&panel, QColor(Qt::white));
  auto* edit = new TDBLineEdit(&panel);
  edit->setGeometry(20, 20, 100, 24);
  edit->setProperty("Sign", "+");
  edit->setProperty("SignSize", 14);
  edit->setProperty("LineAfstand", 5);
  edit->setProperty("LineColor", QColor(Qt::red));
  edit->setProperty("LineDikte", 0);
  panel.show();

  // Line from (20 + 2, 44 + 5) to (120 + 6, 49); the sign from x = 132, its top at 44 - 0.
  EXPECT_EQ(edit->summingLine(), QLine(22, 49, 126, 49));
  EXPECT_EQ(edit->signPosition(), QPoint(132, 44));
  QImage image = panel.grab().toImage();
  EXPECT_EQ(image.pixelColor(70, 49), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(70, 52), QColor(Qt::white));
  EXPECT_GT(pixelsOf(image, QColor(Qt::red), QRect(132, 44, 30, 30)), 0) << "sign";
  // The sign's background is the panel's white, not the black a new edit starts with.
  EXPECT_EQ(pixelsOf(image, QColor(Qt::black), QRect(132, 44, 30, 30)), 0);

  edit->move(40, 100);
  QApplication::processEvents();
  image = panel.grab().toImage();
  // Now at y = 124 + 5 = 129; nothing left where it was.
  EXPECT_EQ(image.pixelColor(90, 129), QColor(Qt::red));
  EXPECT_EQ(pixelsOf(image, QColor(Qt::red), QRect(0, 45, 300, 10)), 0);

  // Two summing edits on one parent both draw their line.
  auto* second = new TDBLineEdit(&panel);
  second->setGeometry(150, 10, 100, 24);
  second->setProperty("LineAfstand", 3);
  second->setProperty("LineColor", QColor(Qt::blue));
  second->show();
  image = panel.grab().toImage();
  EXPECT_EQ(image.pixelColor(200, 37), QColor(Qt::blue));
  EXPECT_EQ(image.pixelColor(90, 129), QColor(Qt::red));
  delete second;  // the parent stays usable
  EXPECT_EQ(panel.grab().toImage().pixelColor(90, 129), QColor(Qt::red));
}

TEST(ToolBarCaption, PaintsTheCaptionOnTheToolbar) {
  QWidget toolBar;
  toolBar.resize(600, 40);
  setControlColour(&toolBar, QColor(0, 0xBF, 0));
  PaintToolBarCaption(&toolBar, "PARTNER", QColor(Qt::black));
  const QImage image = toolBar.grab().toImage();
  // Right half only, from a quarter of the height down.
  EXPECT_GT(pixelsOf(image, QColor(Qt::black), QRect(300, 10, 300, 30)), 20);
  EXPECT_EQ(pixelsOf(image, QColor(Qt::black), QRect(0, 0, 300, 40)), 0);
  PaintToolBarCaption(&toolBar, QString(), QColor(Qt::black));
  EXPECT_EQ(pixelsOf(toolBar.grab().toImage(), QColor(Qt::black), toolBar.rect()), 0);
}

TEST(StatusPanels, ProgressBarOnlyInPanelThree) {
  StatusPanelBar bar(4);
  bar.resize(800, 25);
  QProgressBar progress;
  PlaceProgressBarInPanel(&progress, &bar, 2, QRect(10, 2, 100, 20));
  EXPECT_NE(progress.parentWidget(), &bar);
  EXPECT_FALSE(bar.panelOwnerDrawn(2));
  PlaceProgressBarInPanel(&progress, &bar, 3, QRect(500, 2, 120, 20));
  EXPECT_TRUE(bar.panelOwnerDrawn(3));
  EXPECT_EQ(progress.parentWidget(), &bar);
  EXPECT_EQ(progress.geometry(), QRect(500, 2, 120, 20));  // height 25 - 5
}

TEST(ScreenCaptures, JpegOfTheScreenAndPrintedWindow) {
  const QString dir = zelvo::test::freshDir("captures");
  QWidget window;
  window.resize(320, 200);
  setControlColour(&window, QColor(Qt::red));
  window.show();

  const QString jpeg = dir + "/Zelvo.jpg";
  ASSERT_TRUE(SaveScreenAsJpeg(jpeg));
  QImageReader reader(jpeg);
  EXPECT_EQ(reader.format(), "jpeg");
  EXPECT_FALSE(reader.read().isNull());

  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir + "/print.pdf");
  ASSERT_TRUE(PrintScreen(dir + "/Zelvo.bmp", &window, printer));
  EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
  EXPECT_EQ(printer.docName(), "PrintScreen Zelvo");
  const QImage bmp(dir + "/Zelvo.bmp", "bmp");
  EXPECT_EQ(bmp.size(), window.size());
  EXPECT_EQ(bmp.pixelColor(5, 5), QColor(Qt::red));
  QFile pdf(dir + "/print.pdf");
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");

  EXPECT_EQ(GetWindowsVersion(), -1);
  EXPECT_TRUE(GetWindowsFolder().isEmpty());
  EXPECT_GE(ScreenScaleFactor(), 1);
  EXPECT_GE(TaskbarHeight(), 0);
  EXPECT_GT(ScreenColourDepth(), 0);
}

TEST(GridColumns, FourColumnGridFillsTheViewsRoom) {
  QStandardItemModel model(3, 4);
  QTableView grid;
  grid.setModel(&model);
  grid.resize(400, 200);
  KolommenVierKolommen(&grid);  // before the view is shown, as at start-up
  grid.show();
  QApplication::processEvents();
  // The room the shown view leaves for its columns, keeping a scroll bar's
  // width free; the fit spreads what is left over the four columns, rounded
  // down, so less than four pixels stay free.
  ASSERT_FALSE(grid.verticalScrollBar()->isVisible());
  const int room = grid.viewport()->width() - grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
  int sum = 0;
  for (int i = 0; i < 4; ++i) sum += grid.horizontalHeader()->sectionSize(i);
  EXPECT_LE(sum, room);
  EXPECT_GT(sum, room - 4);
  // Proportions kept: 52 and 120 before the fit, each moved by the same amount.
  EXPECT_EQ(grid.horizontalHeader()->sectionSize(3) - grid.horizontalHeader()->sectionSize(0), 120 - 52);
}

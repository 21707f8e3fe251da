// Drawings copied from a pixmap give the very pixels of the drawing itself:
// the data-aware edit in every state it takes on a page, a status panel's
// frame, the main window's tool bar; a painter a copy would not match draws
// straight.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QPainter>
#include <QStyleOption>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <qdrawutil.h>

#include "mainprogram/shell/common/colours.h"
#include "mainprogram/shell/common/dbedit.h"
#include "mainprogram/shell/common/paneelcache.h"

using namespace zelvo::shell;

namespace {

QImage beeld(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_ARGB32); }

// Where two images differ: empty when they are the same.
std::string verschil(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return "other size";
  int n = 0, grootst = 0;
  QPoint eerste(-1, -1);
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (p == q) continue;
      if (n++ == 0) eerste = QPoint(x, y);
      grootst = std::max({grootst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
    }
  if (n == 0) return {};
  return std::to_string(n) + " pixels differ, by up to " + std::to_string(grootst) + ", first at " +
         std::to_string(eerste.x()) + "," + std::to_string(eerste.y());
}

// One edit on a coloured backdrop, as on a page.
struct Vlak {
  explicit Vlak(QWidget* venster, int x) : achter(new QWidget(venster)), edit(new TDBEdit(achter)) {
    achter->setGeometry(x, 0, 240, 40);
    setControlColour(achter, QColor(0, 106, 157));
    edit->setGeometry(8, 8, 210, 22);
    edit->setText(QStringLiteral("K. Klant 17"));
    // A page's edits fill their own face.
    setControlColour(edit, QColor(Qt::white));
  }
  QWidget* achter;
  TDBEdit* edit;
};

}  // namespace

TEST(PaneelCache, AnEditLooksTheSameAsDrawnByTheStyleInEveryState) {
  struct Geval {
    const char* naam;
    std::function<void(TDBEdit*)> zet;
    bool focus = false;
  };
  const Geval gevallen[] = {
      {"enabled", [](TDBEdit*) {}},
      {"yellow face", [](TDBEdit* e) { setControlColour(e, QColor(Qt::yellow)); }},
      {"see-through", [](TDBEdit* e) { e->setAutoFillBackground(false); }},
      {"disabled", [](TDBEdit* e) { e->setEnabled(false); }},
      {"read-only", [](TDBEdit* e) { e->setReadOnly(true); }},
      {"hovered", [](TDBEdit* e) { e->setAttribute(Qt::WA_UnderMouse, true); }},
      {"focused", [](TDBEdit* e) { e->setFocus(); }, true},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    QWidget venster;
    venster.resize(500, 80);
    Vlak gewoon(&venster, 0), gecached(&venster, 250);
    auto* elders = new QLineEdit(&venster);  // holds the focus unless an edit takes it
    elders->move(0, 50);
    gewoon.edit->setStyle(QApplication::style());
    ASSERT_EQ(gecached.edit->style(), PaneelCache::gedeeld());
    venster.show();
    QApplication::setActiveWindow(&venster);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));
    elders->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return elders->hasFocus(); }));
    // Each drawn in its state (only one of them can hold the focus at a time).
    g.zet(gewoon.edit);
    if (g.focus) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return gewoon.edit->hasFocus(); }));
    }
    const QImage verwacht = beeld(gewoon.achter);
    g.zet(gecached.edit);
    if (g.focus) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return gecached.edit->hasFocus(); }));
    }
    // The first drawing fills the cache, the second is copied from it.
    EXPECT_EQ(verschil(beeld(gecached.achter), verwacht), "");
    EXPECT_EQ(verschil(beeld(gecached.achter), verwacht), "");
  }
}

TEST(PaneelCache, ADrawingIsMadeOnceAndCopiedWherePixelsMatch) {
  const QPalette palet = QApplication::palette();
  int getekend = 0;
  auto paneel = [&](QPainter& p, const QRect& r) {
    ++getekend;
    qDrawShadePanel(&p, r, palet, true, 1);
  };
  auto teken = [&](const std::function<void(QPainter&)>& hoe) {
    QImage img(120, 40, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(239, 239, 239));
    QPainter p(&img);
    hoe(p);
    return img;
  };
  const QRect vak(5, 7, 100, 19);
  const QImage recht = teken([&](QPainter& p) { paneel(p, vak); });
  getekend = 0;
  const std::initializer_list<qint64> sleutel = {1000, palet.cacheKey()};
  for (int keer = 0; keer < 2; ++keer)
    EXPECT_EQ(teken([&](QPainter& p) { tekenUitPixmapCache(p, vak, sleutel, paneel); }), recht) << keer;
  EXPECT_EQ(getekend, 1);
  // Moved by whole pixels the copy still fits; half a pixel or a scale is drawn straight.
  const QImage verschoven = teken([&](QPainter& p) {
    p.translate(3, 2);
    paneel(p, vak);
  });
  EXPECT_EQ(teken([&](QPainter& p) {
              p.translate(3, 2);
              tekenUitPixmapCache(p, vak, sleutel, paneel);
            }),
            verschoven);
  getekend = 0;
  for (const QTransform& t : {QTransform::fromTranslate(0.5, 0), QTransform::fromScale(1.5, 1.5)}) {
    const QImage straks = teken([&](QPainter& p) {
      p.setTransform(t);
      paneel(p, vak);
    });
    EXPECT_EQ(teken([&](QPainter& p) {
                p.setTransform(t);
                tekenUitPixmapCache(p, vak, sleutel, paneel);
              }),
              straks);
  }
  EXPECT_EQ(getekend, 4);
}

TEST(PaneelCache, TheMainWindowsToolBarLooksAsTheStyleDrawsIt) {
  QMainWindow venster;
  auto* balk = venster.addToolBar(QStringLiteral("balk"));
  balk->addAction(QStringLiteral("Een"));
  venster.resize(300, 120);
  venster.show();
  const QImage verwacht = beeld(balk);
  balk->setStyle(PaneelCache::gedeeld());
  EXPECT_EQ(verschil(beeld(balk), verwacht), "");
  EXPECT_EQ(verschil(beeld(balk), verwacht), "");
}


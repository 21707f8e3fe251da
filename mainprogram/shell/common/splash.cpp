/*
 * Builds and positions the fixed-size splash window: a bevelled panel covering the whole client
 * area, with five centred labels stacked on it. The constructor fills in the fixed texts, while
 * the title and version line are set by FormShow, which showEvent runs each time the window is
 * shown. Resizes go through FormResize, which hands the window to the shared label height routine.
 */
#include "mainprogram/shell/common/splash.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <qdrawutil.h>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/shell/common/colours.h"
#include "mainprogram/shell/common/labelheights.h"

namespace zelvo::shell {

namespace {

constexpr int kClientWidth = 321;
constexpr int kClientHeight = 143;
// Thickness of one bevel; the panel draws two inside each other, so its frame takes 4 pixels on
// each side.
constexpr int kBevel = 2;

// A panel with a lowered outer and a raised inner bevel.
class BevelPanel : public QFrame {
public:
  using QFrame::QFrame;

protected:
  // Replaces QFrame's own painting altogether. The sunken bevel is drawn on the outer rectangle
  // and the raised one on the rectangle moved in by kBevel, so the two touch without overlapping.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QRect outer = rect();
    qDrawShadePanel(&painter, outer, palette(), true, kBevel);
    qDrawShadePanel(&painter, outer.adjusted(kBevel, kBevel, -kBevel, -kBevel), palette(), false, kBevel);
  }
};

QLabel* makeLabel(QWidget* parent, const char* name, const QRect& geometry, int pointSize, bool bold) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(geometry);
  QFont font = label->font();
  font.setPointSize(pointSize);
  font.setBold(bold);
  label->setFont(font);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  setFontColour(label, windowsColour(kKleurWit));
  return label;
}

}  // namespace

TFrm_Splash::TFrm_Splash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("Frm_Splash"));
  setFixedSize(kClientWidth, kClientHeight);
  setControlColour(this, windowsColour(kKleurPagina));

  auto* panel = new BevelPanel(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setGeometry(0, 0, kClientWidth, kClientHeight);
  setControlColour(panel, windowsColour(kKleurPagina));

  // Both bevels plus 4 pixels of air: 2 * 2 + 4 = 8, which leaves labels 321 - 16 = 305 pixels
  // wide.
  const int inner = 2 * kBevel + 4;
  const int width = kClientWidth - 2 * inner;
  Label1 = makeLabel(panel, "Label1", QRect(inner, 10, width, 35), 16, true);
  Label2 = makeLabel(panel, "Label2", QRect(inner, 50, width, 18), 9, false);
  Label2->setText(QStringLiteral("Aangifte inkomstenbelasting"));
  Label3 = makeLabel(panel, "Label3", QRect(inner, 70, width, 18), 8, false);
  Label3->setText(QStringLiteral("Het programma wordt gestart ..."));
  Label4 = makeLabel(panel, "Label4", QRect(inner, 90, width, 18), 8, false);
  Label4->setText(QStringLiteral("Ondersteuning: de helpdesk van uw leverancier"));
  Label6 = makeLabel(panel, "Label6", QRect(inner, 116, width, 18), 8, true);
  setControlColour(Label6, windowsColour(kKleurBelastingplichtige));
}

// Belastingjaar is read here and not in the constructor, so the title shows the value at the
// moment of showing.
void TFrm_Splash::FormShow() {
  Label1->setText(QStringLiteral("Harvelin Zelvo ") + Belastingjaar + QStringLiteral("   "));
  Label6->setText(QStringLiteral("-----------VERSIE 8 augustus 2013-----------"));
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    // The screen's own origin is added so that centring also holds when the primary screen does
    // not start at 0,0. At 1920 by 1080 from the origin the window lands at 799,468. Without a
    // primary screen it stays where it is.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
}

void TFrm_Splash::FormResize() { NormaliseLabelHeights(this); }

void TFrm_Splash::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FormShow();
}

void TFrm_Splash::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FormResize();
}

}  // namespace zelvo::shell

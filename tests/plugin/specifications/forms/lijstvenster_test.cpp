// The list forms' dialogs offscreen: two-line headings, the decimal inputs
// and the tonnage error of the sea-shipping form, the centred tick box, the
// date edit, and the compensation form without its totals panel.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include "dialoogstap.h"
#include "plugin/specifications/forms/specificatielijsten.h"
#include "plugin/specifications/forms/widgets/decimaaledit.h"
#include "plugin/specifications/forms/widgets/frmspecificatietemplate.h"
#include "plugin/specifications/widgets/oltracalcedit.h"
#include "plugin/specifications/widgets/oltradateedit.h"

using namespace zelvo::oltra;
using zelvo::DateTime;
using zelvo::specifications::TOltraCalcEdit;
using zelvo::specifications::TOltraDateEdit;

namespace {

// The tops of the heading labels with this text.
std::vector<int> kopTops(QWidget& d, const QString& tekst) {
  std::vector<int> tops;
  for (QLabel* l : kind(d, "pnlKop")->findChildren<QLabel*>())
    if (l->text() == tekst) tops.push_back(l->y());
  return tops;
}

}  // namespace

TEST(Lijstvenster, TheSeaShippingFormTakesDecimalsAndRefusesANegativeTonnage) {
  TSpecificatieZeescheepvaart f(nullptr);
  f.Init2("", "Bijtelling winst uit zeescheepvaart");
  TfrmSpecificatieTemplate d(f);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  EXPECT_EQ(kopTops(d, "Netto-tonnage"), std::vector<int>{1});
  EXPECT_EQ(kopTops(d, "schip"), std::vector<int>{14});
  EXPECT_EQ(kopTops(d, "Naam schip"), std::vector<int>{14});

  typ(kind(d, "Tarief1"), "1,25");
  typ(kind(d, "Deelname1"), "101");  // past 100: the last keystroke is refused
  EXPECT_EQ(kind<TDecimaalEdit>(d, "Deelname1")->text(), "10");
  typ(kind(d, "Winst1"), "12000");
  EXPECT_EQ(kind<TOltraCalcEdit>(d, "BedragTotaal")->Value(), 12000);
  typ(kind(d, "Tonnage1"), "-1");
  EXPECT_TRUE(kind(d, "lblInvoerfout")->isVisible());
  EXPECT_EQ(kind<QLabel>(d, "lblInvoerfout")->text(), "Tonnage mag niet negatief zijn");
  EXPECT_FALSE(kind(d, "btnOpslaan")->isEnabled());
  EXPECT_TRUE(
      f.SaveToXml().contains("<NETTO_TONNAGE>-1</NETTO_TONNAGE><AANTAL_DAGEN>0</AANTAL_DAGEN>"
                             "<TARIEF>1,250</TARIEF><DEELNAME>10,00</DEELNAME><WINST>12000</WINST>"));
}

TEST(Lijstvenster, TickBoxDateAndTheHiddenTotals) {
  TSpecificatieWillekeurigeAfschrijving wa(nullptr);
  wa.Init2("", "Willekeurige afschrijving");
  TfrmSpecificatieTemplate d1(wa);
  d1.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d1));
  auto* vink = kind<QCheckBox>(d1, "IsTijdelijk1");
  EXPECT_EQ(vink->x(), 308 + (60 - 30) / 2);
  QTest::mouseClick(vink, Qt::LeftButton, {}, QPoint(6, vink->height() / 2));
  EXPECT_TRUE(wa.Cel(1, TSpecificatieWillekeurigeAfschrijving::KolomIsTijdelijk).vink);
  EXPECT_TRUE(d1.findChild<QWidget*>("IsTijdelijk2"));  // the row is in use

  TSpecificatieGrondOverdracht go(nullptr);
  go.Init2("", "Vervreemding van grond");
  TfrmSpecificatieTemplate d2(go);
  d2.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d2));
  EXPECT_TRUE(kind<TOltraDateEdit>(d2, "Datum1"));
  EXPECT_FALSE(d2.findChild<QWidget*>("BedragTotaal"));  // no total

  TSpecificatieSchadeloosstelling sl(nullptr);
  sl.Init2("", "Schadeloosstellingen");
  TfrmSpecificatieTemplate d3(sl);
  d3.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d3));
  EXPECT_FALSE(kind(d3, "pnlTotalen")->isVisible());
  EXPECT_FALSE(kind(d3, "StatusBar1")->isVisible());
  typ(kind(d3, "Bedrag1"), "300");
  EXPECT_EQ(kind<TOltraCalcEdit>(d3, "BedragTotaal")->Value(), 300);  // kept though not shown
  EXPECT_EQ(sl.Totaal(), 300);
}

// A date typed into a row and left with the mouse or Tab, not Enter, is the
// row's date: the date edit reads its text only as it loses the focus.
TEST(Lijstvenster, ATypedDateIsTakenWhenTheEditIsLeft) {
  TSpecificatieGrondOverdracht go(nullptr);
  go.Init2("", "Vervreemding van grond");
  TfrmSpecificatieTemplate d(go);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  QApplication::setActiveWindow(&d);
  typ(kind(d, "Datum1"), "15032011");
  kind(d, "Verkoopprijs1")->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(go.Cel(1, TSpecificatieGrondOverdracht::KolomDatum).datum.value(), DateTime::fromYmd(2011, 3, 15).value());
  EXPECT_EQ(kind<TOltraDateEdit>(d, "Datum1")->Date(), DateTime::fromYmd(2011, 3, 15).value());
  EXPECT_TRUE(go.SaveToXml().contains("15-03-2011")) << go.SaveToXml().toStdString();
}

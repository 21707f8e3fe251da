// The frame widget offscreen: typing through the widgets into the model,
// the spare column, the names, the highlight, Enter within a column, the sum
// strokes, the captions following the answers' scrolling and the changed
// mark of the return.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "fakes.h"
#include "framevenster.h"
#include "plugin/specifications/frames/frabeeindontbvereffdo.h"
#include "plugin/specifications/frames/fravoegdoma.h"
#include "plugin/specifications/frames/widgets/frarepeterendevragen.h"
#include "plugin/specifications/widgets/oltracalcedit.h"

using namespace zelvo;
using namespace zelvo::oltra;
using specifications::TOltraCalcEdit;

namespace {

// Drives the real frame widget with synthetic keys, focus changes and scroll bar moves, then reads
// the outcome from the model, the child widgets and a fake host. A widget's name is the stem of a
// model control plus its column number, so the text of edtNaamGevoegDoMa_1 is found in the model
// under column 1 and that stem. The fixture's window and the fake host share one model, which ties
// what is typed to the changed mark. The last test builds its own model and window, since it needs
// another frame type.
class FrameWidget : public FrameVenster<TfraVoegDoMa> {
protected:
  // The base has already shown the window when this body runs, so the host sees nothing of what
  // the model did during construction.
  FrameWidget() : FrameVenster(QSize(700, 360)) { model.SetHost(&host); }
  // Reads the palette's Window colour, not painted pixels.
  static QColor kleur(QWidget* c) { return c->palette().color(QPalette::Window); }

  FakeAangifteHost host;
};

TEST_F(FrameWidget, TypingInTheSpareColumnAddsTheNextAndMarksTheReturn) {
  ASSERT_TRUE(kind("pnlAntwoorden_1"));
  // Searched directly, because kind would record a failure for a widget that is rightly absent.
  EXPECT_FALSE(w.findChild<QWidget*>("pnlAntwoorden_2"));
  EXPECT_EQ(kind<QLabel>("lblKolomNr_1")->text(), "1");
  typ("edtNaamGevoegDoMa_1", "Bouw");
  EXPECT_EQ(model.Control(1, "edtNaamGevoegDoMa").tekst, "Bouw");
  EXPECT_TRUE(host.gewijzigd);
  QWidget* tweede = kind("pnlAntwoorden_2");
  ASSERT_TRUE(tweede);
  // Columns stand side by side, 170 pixels each: column 2 starts at (2 - 1) * 170.
  EXPECT_EQ(tweede->geometry(), QRect(170, 0, 170, model.Kolom(2).hoogte));
  typ("edtWaardSchuldDo_1", "1500");
  typ("edtWaardVordMa_1", "1000");
  // Derived from the two amounts just typed: 1500 - 1000 = 500.
  EXPECT_EQ(kind<TOltraCalcEdit>("edtVrijvalDo_1")->Value(), 500);
  EXPECT_FALSE(kind<TOltraCalcEdit>("edtVrijvalDo_1")->Enabled());
  // Column 2 is still empty, so it remains the spare one.
  EXPECT_FALSE(w.findChild<QWidget*>("pnlAntwoorden_3"));
}

TEST_F(FrameWidget, LoadingLeavesTheReturnUnchangedAndShowsTheColumns) {
  TfraVoegDoMa bron;
  bron.TypTekst("edtNaamGevoegDoMa_1", "Een");
  bron.TypTekst("edtNaamGevoegDoMa_2", "Twee");
  bron.TypBedrag("edtDeelnDo_2", 40);
  model.LoadFromXml(bron.SaveToXml());
  EXPECT_EQ(host.gewijzigdKeer, 0);
  EXPECT_EQ(kind<QLineEdit>("edtNaamGevoegDoMa_2")->text(), "Twee");
  // The 40 entered in column 2 comes back as the cumulative amount of column 3, the spare column
  // after two filled ones.
  EXPECT_EQ(kind<TOltraCalcEdit>("edtVermogenssprVoegCum_3")->Value(), 40);
  model.Leegmaken();
  EXPECT_FALSE(w.findChild<QWidget*>("pnlAntwoorden_2"));
  EXPECT_EQ(kind<QLineEdit>("edtNaamGevoegDoMa_1")->text(), "");
  EXPECT_EQ(host.gewijzigdKeer, 0);
  // Loading and clearing went unreported, but typing after them must still reach the host.
  typ("edtNaamGevoegDoMa_1", "N");
  EXPECT_TRUE(host.gewijzigd);
}

TEST_F(FrameWidget, TheFocusedControlsColumnAndCaptionTurnYellowAndEnterStaysInTheColumn) {
  // Fills column 1 so that a second column exists to compare colours with.
  typ("edtNaamGevoegDoMa_1", "x");
  const QColor geel(255, 255, 0), creme(255, 251, 240);
  kind("edtWaardVordMa_1")->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(kleur(kind("pnlAntwoorden_1")), geel);
  EXPECT_EQ(kleur(kind("lbl2b")), geel);
  EXPECT_EQ(kleur(kind("pnlAntwoorden_2")), creme);
  // Enter passes the computed 2c by.
  QTest::keyClick(kind("edtWaardVordMa_1"), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), kind("edtWaardSchuldMa_1"));
  EXPECT_EQ(kleur(kind("lbl2b")), creme);
  EXPECT_EQ(kleur(kind("lbl3a")), geel);
  // At the column's last input Enter goes nowhere, not into the next column.
  kind("edtFiscVermDo_1")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(kind("edtFiscVermDo_1"), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), kind("edtFiscVermDo_1"));
  kind("edtNaamGevoegDoMa_2")->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(kleur(kind("pnlAntwoorden_1")), creme);
  EXPECT_EQ(kleur(kind("pnlAntwoorden_2")), geel);
}

TEST_F(FrameWidget, SumStrokesStandUnderTheirAmounts) {
  QWidget* kolom = kind("pnlAntwoorden_1");
  QList<QRect> strepen;
  // QLabel is a QFrame too, so the height of 3 is what picks out the strokes.
  for (QFrame* f : kolom->findChildren<QFrame*>(Qt::FindDirectChildrenOnly))
    if (f->height() == 3) strepen << f->geometry();
  EXPECT_EQ(strepen.size(), 8);
  const QRect onder = kind("edtWaardVordMa_1")->geometry();
  // QRect::bottom() is the last row inside the rectangle, hence the + 1 before the gap of 3. An
  // edit with top 10 and height 20 has bottom 29 and its stroke at 33.
  EXPECT_TRUE(strepen.contains(QRect(onder.left(), onder.bottom() + 1 + 3, onder.width(), 3)));
  EXPECT_TRUE(strepen.contains(QRect(onder.right() + 1 + 3, onder.bottom() + 1 + 3, 9, 3)));
}

TEST_F(FrameWidget, TheCaptionsFollowTheAnswersScrollingWhileScrollSyncIsOn) {
  QScrollBar* antwoorden = w.Antwoorden()->verticalScrollBar();
  QScrollBar* vragen = w.Vragen()->verticalScrollBar();
  // With a shorter range the scroll bar would clamp the 200 set below.
  ASSERT_GE(antwoorden->maximum(), 200);
  EXPECT_EQ(vragen->maximum(), antwoorden->maximum());
  antwoorden->setValue(50);
  EXPECT_EQ(vragen->value(), 0);
  w.SetScrollSync(true);
  // Switching the sync on aligns the captions at once, without waiting for the next scroll.
  EXPECT_EQ(vragen->value(), 50);
  antwoorden->setValue(200);
  EXPECT_EQ(vragen->value(), 200);
  antwoorden->setValue(antwoorden->maximum());
  EXPECT_EQ(vragen->value(), antwoorden->maximum());
  w.SetScrollSync(false);
  antwoorden->setValue(10);
  // Switching it off leaves the captions where they were.
  EXPECT_EQ(vragen->value(), antwoorden->maximum());
}

TEST(FrameWidgetOntbinding, TheDateEditTakesTheDate) {
  TfraBeeindOntbVereffDo model;
  TfraRepeterendeVragen w(model);
  w.show();
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QWidget* datum = w.findChild<QWidget*>("dtpDatumVereffOntbDoMa_1");
  ASSERT_TRUE(datum);
  datum->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(datum, "15032011");
  // The date edit reads its text as the focus leaves it.
  w.findChild<QWidget*>("edtNaamOntbDoMa_1")->setFocus(Qt::TabFocusReason);
  const double dag = DateTime::fromYmd(2011, 3, 15).value();
  // Polled, so the date may arrive while events are still being processed.
  EXPECT_TRUE(QTest::qWaitFor([&] { return model.Control(1, "dtpDatumVereffOntbDoMa").datum.value() == dag; }));
  // A date alone counts as filling the column, so a spare one follows.
  EXPECT_EQ(model.AantalKolommen(), 2);
  EXPECT_EQ(w.findChild<QLabel*>("lblTitel2")->text(), model.Titel2());
}

}  // namespace

/*
 * Drives the question rows as real widgets: VraagRij builds the controls of one row from its
 * computed layout, and TVragenVenster puts the rows in a scroll area beside a tree. The tests use
 * mouse and keyboard events and compare the widgets with the model, in both directions. Changes
 * made directly in the model show after Ververs or VerversAlles. Tests that depend on focus first
 * show the window and wait until it is active. Navigation gets a counting beeper, so a refused
 * move can be checked without sound.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include "../rijboom.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/questions/model/vragenlijst.h"
#include "plugin/questions/widgets/specificatieafbeeldingen.h"
#include "plugin/questions/widgets/tvraagpanel.h"
#include "plugin/questions/widgets/vraagrijwidget.h"
#include "plugin/questions/widgets/vragenvenster.h"
#include "plugin/questions/widgets/widgethulp.h"
#include "plugin/specifications/widgets/oltracalcedit.h"
#include "plugin/specifications/widgets/oltradateedit.h"

using namespace zelvo;
using namespace zelvo::oltra;
using specifications::TOltraCalcEdit;
using specifications::TOltraDateEdit;

namespace {

using Boom = RijBoom;

// Asks for the exact grey, so the points tested must lie inside a bar, where no edge blending can
// change them.
bool grijs(const QImage& img, int x, int y) { return img.pixelColor(x, y) == QColor(128, 128, 128); }

// Brings both pictures to one pixel format first, so equal pictures do not differ because they are
// stored differently.
bool zelfdeBeeld(const QPixmap& a, const QPixmap& b) {
  return a.toImage().convertToFormat(QImage::Format_ARGB32) == b.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The specification service as the user meets it: notes which control had
// the focus when the form opened, and leaves the status it is told.
struct KijkendeSpecificaties : ISpecificatieDienst {
  // Does nothing, so a question keeps the status that a test or the edit below gave it.
  void StatusBijwerken(TVraag&) override {}
  NaSpecificatie Specificeren(TVraag& v) override {
    // Noted before anything else happens, because the returned direction lets the caller move the
    // focus on afterwards.
    focusBijOpenen = QApplication::focusWidget();
    v.SetSpecificatieStatus(status);
    ++geopend;
    return NaSpecificatie::Vooruit;
  }
  void PrintToRtf(TVraag&, TRtfBuilder&) override {}
  QWidget* focusBijOpenen = nullptr;
  TSpecStatus status = SPECSTS_FOUT;
  int geopend = 0;
};

}  // namespace

TEST(VraagRijWidget, ControlsStandWhereTheLayoutSaysAndAreThePluginsOwn) {
  Boom b;
  b.vraag(AT_WINSTUITDELING, "Uitdeling");
  TVraag* duo = b.vraag(AT_DUO_GETALLEN, "Voorraden");
  b.vraag(AT_JANEE_SPEC, "Toelichting");
  TelPiep piep;
  TVragenVenster w(b.lijst, &piep);
  int gezien = 0;
  for (VraagRij* r : w.Rijen()) {
    EXPECT_EQ(r->Paneel()->height(), r->Indeling().hoogte);
    for (const RijControl& rc : r->Indeling().controls) {
      QWidget* c = r->ControlWidget(rc.slot);
      ASSERT_TRUE(c);
      // Compared without showing the window: the positions are fixed when the rows are built.
      EXPECT_EQ(c->geometry(), QRect(rc.x, rc.y, rc.breedte, rc.hoogte)) << r->Vraag().GetVraagStr(0).toStdString();
      if (rc.control->Soort() == ControlSoort::Bedrag) {
        EXPECT_TRUE(qobject_cast<TOltraCalcEdit*>(c));
      }
      if (rc.control->Soort() == ControlSoort::Datum) {
        EXPECT_TRUE(qobject_cast<TOltraDateEdit*>(c));
      }
      ++gezien;
    }
  }
  // Four, two and three controls for the three types. The count guards against loops that pass
  // because they found nothing to check.
  EXPECT_EQ(gezien, 4 + 2 + 3);
  EXPECT_EQ(w.Rij(duo)->ControlWidget(1)->x(), 675 - 84);
  // The top item is the main heading and its first child the group; the questions follow in the
  // order they were added, so index 1 is the second.
  EXPECT_EQ(w.Boom()->topLevelItem(0)->child(0)->child(1)->text(0), "Voorraden");  // node text = line 0
}

TEST(VraagRijWidget, TheValuationListShowsOnlyTheStoredLetter) {
  Boom b;
  TVraag* v = b.vraag(AT_CO_VOORRAAD, "Voorraad");
  TelPiep piep;
  VraagNavigatie nav(b.lijst, piep);
  VraagRij rij(*v, nav, QApplication::font(), nullptr);
  // The row was built without a parent widget, so the test takes ownership of the panel. The model
  // and the navigation are declared earlier and outlive it.
  std::unique_ptr<TVraagPanel> paneel(rij.Paneel());
  auto* lijst = qobject_cast<QComboBox*>(rij.ControlWidget(2));
  ASSERT_TRUE(lijst);
  EXPECT_EQ(lijst->currentText(), "");  // nothing stored yet
  v->AntwCtrl(2)->TypTekst("L");
  // Typing into the model's control does not reach the list box by itself; the refresh copies the
  // letter over.
  rij.Ververs();
  EXPECT_EQ(lijst->currentText(), "L");
  EXPECT_EQ(v->GetAntwoord(2).toString(), "L");
  v->WisAntwoordCtrls();
  rij.Ververs();
  EXPECT_EQ(lijst->currentText(), "");
}

TEST(VraagRijWidget, APercentageAboveItsMaximumIsRefusedWhileTyping) {
  Boom b;
  TVraag* v = b.vraag(AT_PERCENTAGE, "Percentage");
  TelPiep piep;
  TVragenVenster w(b.lijst, &piep);
  // Key events go to the focused field, which requires a window that is shown and active.
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  auto* pct = qobject_cast<QLineEdit*>(w.Rij(v)->ControlWidget(0));
  ASSERT_TRUE(pct);
  pct->setFocus();
  // Selects what the field already shows, so the typed digits replace it instead of being added to
  // it.
  pct->selectAll();
  QTest::keyClicks(pct, "10");
  // The model follows each keystroke: the value is stored without leaving the field.
  EXPECT_EQ(v->GetAntwoord(0).toDouble(), 10.0);
  QTest::keyClicks(pct, "0");  // 100 is the maximum itself
  EXPECT_EQ(v->GetAntwoord(0).toDouble(), 100.0);
  // The refused digit changes neither the text nor the stored value, so the field never shows
  // something that is not stored.
  QTest::keyClicks(pct, "5");  // 1005 passes it
  EXPECT_EQ(pct->text(), "100");
  EXPECT_EQ(v->GetAntwoord(0).toDouble(), 100.0);
}

TEST(VraagRijWidget, StrokesArePaintedGreyWithTheirPlus) {
  Boom b;
  TVraag* duo = b.vraag(AT_DUO_GETALLEN, "Totaal");
  duo->Strepen.Zet(1, 590, false, "Totaal");
  duo->Strepen.Zet(2, 675, true, "Totaal");
  TelPiep piep;
  VraagNavigatie nav(b.lijst, piep);
  VraagRij rij(*duo, nav, QApplication::font(), nullptr);
  std::unique_ptr<TVraagPanel> paneel(rij.Paneel());
  // No window gives the panel a width here. 800 pixels are enough for the right column, whose
  // stroke ends at 675 + 2 + 80 = 757.
  paneel->resize(800, paneel->height());
  const QImage img = paneel->grab().toImage();
  const RijStreep s1 = rij.Indeling().strepen[0];
  const RijStreep s2 = rij.Indeling().strepen[1];
  // The bar is three pixels thick, centred on y1; three pixels above it there must be nothing.
  for (int y : {s1.y1 - 1, s1.y1, s1.y1 + 1}) EXPECT_TRUE(grijs(img, s1.x1 + 20, y)) << y;
  EXPECT_FALSE(grijs(img, s1.x1 + 20, s1.y1 - 3));
  EXPECT_FALSE(grijs(img, s1.x2 - 9, s1.y1));   // the gap before the short bar
  EXPECT_TRUE(grijs(img, s1.x2 - 4, s1.y1));    // the short bar
  // The same point is tested on both strokes: it lies above the short bar, where the upright of a
  // plus would be.
  EXPECT_FALSE(grijs(img, s1.x2 - 3, s1.y1 - 3));  // stroke 1 has no plus
  EXPECT_TRUE(grijs(img, s2.x2 - 3, s2.y1 - 3));   // stroke 2 has
  EXPECT_TRUE(grijs(img, s2.x2 - 3, s2.y1 + 2));
}

TEST(VraagRijWidget, ClickingJaOpensTheMemoAndTypedAmountsRecalculate) {
  Boom b;
  TVraag* janee = b.vraag(AT_JANEE_SPEC, "Toelichting");
  TVraag* a = b.vraag(AT_GETAL, "Deel a");
  TVraag* c = b.vraag(AT_GETAL, "Deel b");
  TVraag* som = b.vraag(AT_GETAL, "Totaal");
  // Makes the last question the sum of the two amounts, which also makes its field read-only.
  som->SetCalcVan({a, c});
  TelPiep piep;
  TVragenVenster w(b.lijst, &piep);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

  auto* nee = qobject_cast<QRadioButton*>(w.Rij(janee)->ControlWidget(0));
  auto* ja = qobject_cast<QRadioButton*>(w.Rij(janee)->ControlWidget(1));
  QWidget* memo = w.Rij(janee)->ControlWidget(2);
  QTest::mouseClick(nee, Qt::LeftButton);
  EXPECT_FALSE(memo->isEnabled());
  QTest::mouseClick(ja, Qt::LeftButton);
  EXPECT_TRUE(ja->isChecked());
  EXPECT_TRUE(memo->isEnabled());
  // Nee and Ja are two controls but share answer 0. That is why the memo is control 2 here and
  // answer 1 below.
  EXPECT_EQ(janee->GetAntwoord(0), QVariant(true));

  // The memo's lines are stored with CR LF, trailing breaks dropped, and
  // shown again as lines.
  memo->setFocus();
  QTest::keyClicks(memo, "Regel een");
  // Enter with Ctrl breaks the line within the memo, since plain Enter moves on to the next
  // control in these rows.
  QTest::keyClick(memo, Qt::Key_Return, Qt::ControlModifier);
  QTest::keyClicks(memo, "twee");
  QTest::keyClick(memo, Qt::Key_Return, Qt::ControlModifier);
  auto* bedragA = qobject_cast<TOltraCalcEdit*>(w.Rij(a)->ControlWidget(0));
  // Moving the focus away stores the memo. The break typed after "twee" is gone from the stored
  // text.
  bedragA->setFocus();
  EXPECT_EQ(janee->GetAntwoord(1).toString(), "Regel een\r\ntwee");
  janee->SetMemoAntwoord(1, "Drie\r\nvier");
  // The new text was set in the model, so the row has to be refreshed. Showing it with plain line
  // ends must not change the stored CR LF, as the last check proves.
  w.Rij(janee)->Ververs();
  EXPECT_EQ(qobject_cast<QPlainTextEdit*>(memo)->toPlainText(), "Drie\nvier");
  EXPECT_EQ(janee->GetAntwoord(1).toString(), "Drie\r\nvier");

  QTest::keyClicks(bedragA, "1200");
  QTest::keyClick(bedragA, Qt::Key_Return);  // stores, and the focus moves on
  auto* bedragB = qobject_cast<TOltraCalcEdit*>(w.Rij(c)->ControlWidget(0));
  EXPECT_TRUE(bedragB->hasFocus());
  QTest::keyClicks(bedragB, "34");
  // Leaving the second amount stores 34 and recalculates the sum: 1200 + 34 = 1234, both in the
  // model and on the screen.
  QTest::keyClick(bedragB, Qt::Key_Down);
  EXPECT_EQ(qobject_cast<TOltraCalcEdit*>(w.Rij(som)->ControlWidget(0))->Value(), 1234);
  EXPECT_EQ(som->GetAntwoord(0).toLongLong(), 1234);
  EXPECT_TRUE(w.Rij(som)->ControlWidget(0)->hasFocus());  // computed: read-only, yet reached
  EXPECT_EQ(b.host.huidige, som);
  // Yellow marks the row that has the focus, and the row left behind must have lost it.
  EXPECT_EQ(w.Rij(som)->Paneel()->Kleur(), QColor(255, 255, 0));
  EXPECT_NE(w.Rij(c)->Paneel()->Kleur(), QColor(255, 255, 0));
}

TEST(VraagRijWidget, EnterInTheLastControlBeepsAndStays) {
  Boom b;
  b.vraag(AT_GETAL, "Eerste");
  TVraag* laatste = b.vraag(AT_DUO_GETALLEN, "Laatste");
  TelPiep piep;
  TVragenVenster w(b.lijst, &piep);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  // In this type slot 1 comes first and slot 0 last, so control 0 is the end of the list.
  QWidget* eind = w.Rij(laatste)->ControlWidget(0);
  eind->setFocus();
  QTest::keyClick(eind, Qt::Key_Return);
  // There is nothing to move to, so one beep sounds and the focus stays. Going up to slot 1 does
  // not beep again.
  EXPECT_EQ(piep.keer, 1);
  EXPECT_TRUE(eind->hasFocus());
  QTest::keyClick(eind, Qt::Key_Up);
  EXPECT_TRUE(w.Rij(laatste)->ControlWidget(1)->hasFocus());
  EXPECT_EQ(piep.keer, 1);
}

TEST(WidgetHulp, EnterAsTabListChoiceAndPlainStrokes) {
  QWidget paneel;
  auto* a = new QLineEdit(&paneel);
  auto* uit = new QLineEdit(&paneel);
  uit->setEnabled(false);
  auto* geenTab = new QLineEdit(&paneel);
  geenTab->setFocusPolicy(Qt::ClickFocus);
  auto* b = new QLineEdit(&paneel);
  paneel.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&paneel));
  a->setFocus();
  // Passed by reference: the helper sets it to 0 when it has used the key, and leaves it alone
  // when it has not.
  QChar toets('x');
  VolgendeControlBijEnter(&paneel, a, toets);  // only Enter moves
  EXPECT_EQ(toets, QChar('x'));
  EXPECT_TRUE(a->hasFocus());
  toets = QChar(13);
  VolgendeControlBijEnter(&paneel, a, toets);
  EXPECT_EQ(toets, QChar(0));
  EXPECT_TRUE(b->hasFocus());  // past the disabled one and the one off the tab chain
  toets = QChar(13);
  VolgendeControlBijEnter(&paneel, b, toets);  // the last field: no way round to the first
  // The unchanged Enter tells the caller that no move took place, which lets it respond at the end
  // of the fields.
  EXPECT_EQ(toets, QChar(13));
  EXPECT_TRUE(b->hasFocus());

  QComboBox lijst;
  lijst.addItems({"Y", "K", "L", "K"});
  lijst.setCurrentIndex(0);
  SelecteerItemMetTekst(&lijst, "Q");
  // A text that is not in the list leaves the choice as it was.
  EXPECT_EQ(lijst.currentIndex(), 0);
  SelecteerItemMetTekst(&lijst, "K");
  EXPECT_EQ(lijst.currentIndex(), 3);  // the last equal item

  QWidget doek;
  doek.resize(200, 50);
  // The first argument is y, then x and the width. The bar is a child widget at (10, 20) of 80 by
  // 3. The short bar starts 3 pixels after its end, at 10 + 80 + 3 = 93, and the upright of the
  // plus stands 3 further, from y 17 to 25.
  TekenStreep(20, 10, 80, &doek, true);
  QList<QRect> balken;
  for (QWidget* c : doek.findChildren<QWidget*>()) balken << c->geometry();
  EXPECT_EQ(balken, QList<QRect>({QRect(10, 20, 80, 3), QRect(93, 20, 9, 3), QRect(96, 17, 3, 9)}));
  const QImage img = doek.grab().toImage();
  EXPECT_TRUE(grijs(img, 50, 21));
  EXPECT_TRUE(grijs(img, 97, 24));
}

TEST(VraagRijWidget, TheSpecificationIconShowsItsStatusAndAClickOpensTheForm) {
  Boom b;
  KijkendeSpecificaties specs;
  // Set before the window is built, so the rows work with this service from the start.
  b.lijst.SetSpecificaties(&specs);
  TVraag* janee = b.vraag(AT_JANEE, "Willekeurig afgeschreven?");
  janee->SetSpecificatie(SPEC_WILLEKEURIGE_AFSCHRIJVING);
  janee->AntwCtrl(0)->Klik();  // Nee
  TVraag* volgende = b.vraag(AT_GETAL, "Volgende");
  TelPiep piep;
  TVragenVenster w(b.lijst, &piep);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  EXPECT_FALSE(w.Rij(volgende)->SpecificatieIcoon());

  QLabel* icoon = w.Rij(janee)->SpecificatieIcoon();
  ASSERT_TRUE(icoon);
  QWidget* neeKnop = w.Rij(janee)->ControlWidget(0);
  EXPECT_EQ(icoon->geometry().x(), neeKnop->x() - 24);
  // One pixel of play, because the centre of a rectangle is rounded to whole pixels.
  EXPECT_LE(std::abs(icoon->geometry().center().y() - neeKnop->geometry().center().y()), 1);  // centred on it
  // The picture index is the status minus one. The service never recalculates here, so the status
  // is still the one that came with SetSpecificatie.
  EXPECT_TRUE(zelfdeBeeld(icoon->pixmap(), SpecificatieAfbeelding(SPECSTS_LEEG - 1)));

  QTest::mouseClick(icoon, Qt::LeftButton);
  EXPECT_EQ(specs.geopend, 1);
  // The click on the icon moves the focus to the answered button before the form opens. Without
  // that the service would see whichever control had the focus before.
  EXPECT_EQ(specs.focusBijOpenen, neeKnop);  // answered Nee: the Nee button
  EXPECT_TRUE(zelfdeBeeld(icoon->pixmap(), SpecificatieAfbeelding(SPECSTS_FOUT - 1)));
  EXPECT_EQ(w.Rij(janee)->Paneel()->Kleur(), QColor(128, 0, 128));  // wrong: purple (not selected any more)
  // The service answered Vooruit, so the row moves the focus on. That also takes the yellow off
  // the first row and lets its purple show.
  EXPECT_TRUE(w.Rij(volgende)->ControlWidget(0)->hasFocus());  // then on to the next question
  EXPECT_EQ(piep.keer, 0);

  // Answered Ja, the click focuses the Ja button.
  janee->AntwCtrl(1)->Klik();
  // The answer was changed in the model alone, so the buttons must be refreshed before the click
  // can find Ja as the chosen one.
  w.VerversAlles();
  QTest::mouseClick(icoon, Qt::LeftButton);
  EXPECT_EQ(specs.focusBijOpenen, w.Rij(janee)->ControlWidget(1));
}

TEST(VraagRijWidget, ArrowAndPageKeysActWhenTheyComeUpAndLowerSOpensTheSpecification) {
  Boom b;
  KijkendeSpecificaties specs;
  specs.status = SPECSTS_VOL;
  b.lijst.SetSpecificaties(&specs);
  TVraag* eerste = b.vraag(AT_GETAL, "Eerste");
  eerste->SetSpecificatie(SPEC_SIMPEL);
  TVraag* tweede = b.vraag(AT_GETAL, "Tweede");
  TVraag* janee = b.vraag(AT_JANEE, "Derde");
  TelPiep piep;
  TVragenVenster w(b.lijst, &piep);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QWidget* a = w.Rij(eerste)->ControlWidget(0);
  QWidget* c = w.Rij(tweede)->ControlWidget(0);

  // In a radio pair the arrows switch between Nee and Ja, and nothing moves on.
  auto* nee = qobject_cast<QRadioButton*>(w.Rij(janee)->ControlWidget(0));
  auto* ja = qobject_cast<QRadioButton*>(w.Rij(janee)->ControlWidget(1));
  nee->setFocus();
  QTest::keyClick(nee, Qt::Key_Down);
  EXPECT_TRUE(ja->hasFocus());
  // The arrow key selects as well as focuses, and the answer is stored at once. The focus stays
  // within the pair.
  EXPECT_TRUE(ja->isChecked());
  EXPECT_EQ(janee->GetAntwoord(0), QVariant(true));
  QTest::keyClick(ja, Qt::Key_Up);
  EXPECT_TRUE(nee->hasFocus());
  EXPECT_EQ(janee->GetAntwoord(0), QVariant(false));

  a->setFocus();
  QTest::keyPress(a, Qt::Key_Down);
  EXPECT_TRUE(a->hasFocus());  // going down it does nothing yet
  // The last argument marks the release as an automatic repeat, as sent while a key is held down.
  // Acting on it would run through many rows at one press.
  QKeyEvent herhaald(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(a, &herhaald);
  EXPECT_TRUE(a->hasFocus());  // a key held down acts once, when it comes up
  QTest::keyRelease(a, Qt::Key_Down);
  EXPECT_TRUE(c->hasFocus());
  QTest::keyClick(c, Qt::Key_PageUp);
  EXPECT_TRUE(a->hasFocus());

  // A capital S passes without opening the form. The count has to be still 0 before the lower case
  // letter is tried.
  QTest::keyClick(a, 'S');  // only the lower case letter
  EXPECT_EQ(specs.geopend, 0);
  QTest::keyClick(a, 's');
  EXPECT_EQ(specs.geopend, 1);
  EXPECT_TRUE(zelfdeBeeld(w.Rij(eerste)->SpecificatieIcoon()->pixmap(), SpecificatieAfbeelding(SPECSTS_VOL - 1)));
  EXPECT_TRUE(c->hasFocus());  // the focus moved on after the form
  EXPECT_EQ(qobject_cast<TOltraCalcEdit*>(a)->text(), " 0");  // the letter was not typed; a row shows its zeros
}

TEST(VraagRijWidget, TheTreeAndTheListFollowEachOther) {
  Boom b;
  std::vector<TVraag*> v;
  // Sixty rows are far taller than the 500 pixels of the window, so the list really has to scroll.
  for (int i = 0; i < 60; ++i) v.push_back(b.vraag(AT_GETAL, QString("Vraag %1").arg(i)));
  TelPiep piep;
  TVragenVenster w(b.lijst, &piep);
  w.resize(1000, 500);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QScrollBar* balk = w.Gebied()->verticalScrollBar();
  auto item = [&](int i) { return w.Boom()->topLevelItem(0)->child(0)->child(i); };
  ASSERT_EQ(item(40)->text(0), "Vraag 40");

  // Choosing a node marks its row and scrolls the list; the tree keeps the focus.
  w.Boom()->setFocus();
  w.Boom()->setCurrentItem(item(40));
  // The chosen row lands just below the top of the view, with ScrollMarge left above it.
  EXPECT_EQ(balk->value(), w.PanelOffset(v[40]) - TVragenVenster::ScrollMarge);
  EXPECT_EQ(w.Rij(v[40])->Paneel()->Kleur(), QColor(255, 255, 0));
  EXPECT_TRUE(w.Boom()->hasFocus());
  w.Boom()->setCurrentItem(item(41));
  EXPECT_NE(w.Rij(v[40])->Paneel()->Kleur(), QColor(255, 255, 0));

  // Entering a control with the mouse selects its node; the list stays.
  const int stand = balk->value();
  // The reason for the focus change matters: after a mouse click the list must stay put, or the
  // row would slide away under the pointer.
  w.Rij(v[43])->ControlWidget(0)->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(w.Boom()->currentItem(), item(43));
  EXPECT_EQ(balk->value(), stand);
  EXPECT_EQ(w.Rij(v[43])->Paneel()->Kleur(), QColor(255, 255, 0));
  EXPECT_NE(w.Rij(v[41])->Paneel()->Kleur(), QColor(255, 255, 0));

  // The keyboard's moves make the list follow.
  QTest::keyClick(w.Rij(v[43])->ControlWidget(0), Qt::Key_Return);
  EXPECT_EQ(w.Boom()->currentItem(), item(44));
  EXPECT_EQ(balk->value(), w.PanelOffset(v[44]) - TVragenVenster::ScrollMarge);
  QTest::keyClick(w.Rij(v[44])->ControlWidget(0), Qt::Key_PageDown);
  EXPECT_EQ(w.Boom()->currentItem(), item(59));
  // Page Down goes to the last question, where the bar may already be at its end. The expected
  // position is therefore limited to the maximum.
  EXPECT_EQ(balk->value(), std::min(balk->maximum(), w.PanelOffset(v[59]) - TVragenVenster::ScrollMarge));
  EXPECT_TRUE(w.Rij(v[59])->ControlWidget(0)->hasFocus());
}

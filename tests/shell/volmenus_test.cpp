// The personal-deductions menu and the miscellaneous menu over the main
// window's module commands: the information by return type, the marks
// cleared, the "+" per person, and the keys.
#include <QTest>

#include "mainprogram/shell/volmenus/aftrekmenu.h"
#include "mainprogram/shell/common/colours.h"
#include "mainprogram/shell/common/dbedit.h"
#include "mainprogram/shell/common/ebedit.h"
#include "mainprogram/shell/volmenus/diversenmenu.h"
#include "tests/shell/overzicht_fixture.h"

namespace zelvo::shell::overzichttest {

class MenuFixture : public OverzichtFixture {
protected:
  // Goes through the data module's own table, the one the menu reads, and posts at once so that no
  // edit is left pending when the menu opens.
  void zet(const char* veld, const QString& waarde) {
    db::Table& klant = *dm().Tbl_BelPlichtige;
    klant.edit();
    klant.fieldByName(QLatin1String(veld)).setAsString(waarde);
    klant.post();
  }
  std::unique_ptr<TFrm_PgA_Menu> pgaMenu() {
    // The menu only hands out a command name; the main window carries it out, and the fixture
    // records the resulting calls in opname.
    auto menu = std::make_unique<TFrm_PgA_Menu>(dm(), venster.get(),
                                                [this](const QString& n) { venster->voerModuleCommandoUit(n); });
    menu->show();
    settle();
    // Whatever opening the menu recorded is dropped, so opname starts with the first action of the
    // test.
    opname.clear();
    return menu;
  }
};

TEST_F(MenuFixture, PgaItemsInformByThePartnersReturnTypeAndCallTheirLibrary) {
  zet("P_SOORT_BILJET", QStringLiteral("T"));
  venster->KiesPartner();
  auto menu = pgaMenu();
  const QString monumenten = QStringLiteral(
      "Let op: Op een E & T-biljet kunt u geen Kosten Monumenten kwijt !\nVergeet dus niet eventueel uw soort biljet te "
      "wijzigen !");
  // Items count from 0, so item 4 is the fifth line. The calls end in p2 because the partner is
  // chosen, and the messages follow the partner's type T: item 0 warns for type E only and stays
  // silent here.
  const struct {
    int item;
    QString eerste;
    QStringList meldingen;
  } gevallen[] = {
      {0, "Loadmodule ChildCosts.dll GetChildCosts p2", {}},  // "E" only
      {2, "Loadmodule Education.dll GetEducation p2", {}},
      {4, "Loadmodule Heritage.dll GetHeritage p2", {monumenten}},
      {7, "Loadmodule Deductions.dll GetDeductions p2",
       {"Let op: Op een E & T-biljet kunt u geen Verliezen Voorgaande Jaren kwijt !\nVergeet dus niet eventueel uw "
        "soort biljet te wijzigen !"}},
  };
  for (const auto& c : gevallen) {
    SCOPED_TRACE(c.item);
    opname.clear();
    dialogs.clear();
    menu->kies(c.item);
    // Only the first record is compared, as more may follow the library call. The messages are
    // compared as a whole list, so an extra one fails.
    EXPECT_EQ(opname.value(0), c.eerste);
    EXPECT_EQ(dialogs.texts(), c.meldingen);
    EXPECT_EQ(fontColour(menu->item(c.item)), windowsColour(kKleurZwart));
  }
  // The taxpayer's E-biljet informs before item 1 and item 3.
  zet("SOORT_BILJET", QStringLiteral("E"));
  // The partner's type is still T, so the E messages below can come only from the taxpayer's own
  // field after this switch.
  venster->KiesBelastingplichtige();
  dialogs.clear();
  menu->kies(0);
  menu->kies(2);
  ASSERT_EQ(dialogs.texts().size(), 2);
  EXPECT_TRUE(dialogs.texts()[0].startsWith(QStringLiteral("Let op: Op een E-biljet kunt u geen Kosten Levensonderhoud")));
  EXPECT_TRUE(dialogs.texts()[1].startsWith(QStringLiteral("Let op: Op een E-biljet")));
}

TEST_F(MenuFixture, PgaItemsClearTheirImportedMark) {
  // All four marks are set, so the test can tell clearing one mark from clearing them all.
  for (const char* veld : {"ImportedPGAKind", "ImportedPGAZiekte", "ImportedPGAGiften", "ImportedPGAAlimentatie"})
    zet(veld, QStringLiteral("*"));
  auto menu = pgaMenu();
  EXPECT_EQ(menu->findChild<TDBEdit*>(QStringLiteral("DBText_ImportedPGAGiften"))->text(), QStringLiteral("*"));
  menu->kies(3);
  // The order matters: the library is called first and the mark is cleared last.
  EXPECT_EQ(opname, (QStringList{"Loadmodule Donations.dll GetDonations p1", "P", "B", "wis ImportedPGAGiften"}));
  const db::Table& klant = *dm().Tbl_BelPlichtige;
  EXPECT_EQ(klant.fieldByName(QStringLiteral("ImportedPGAGiften")).asString(), QString());
  EXPECT_EQ(klant.fieldByName(QStringLiteral("ImportedPGAKind")).asString(), QStringLiteral("*"));
  // The record is already cleared at this point; the control showing it is checked only after
  // pending events have run.
  settle();
  EXPECT_EQ(menu->findChild<TDBEdit*>(QStringLiteral("DBText_ImportedPGAGiften"))->text(), QString());
}

TEST_F(MenuFixture, PlusOnlyForAnAmountAboveZero) {
  auto menu = pgaMenu();
  TAlles& alles = dm().Alles();
  alles.setSlot(115, Currency());
  alles.setSlot(116, Currency::fromRaw(10000));
  alles.setSlot(111, Currency::fromRaw(-10000));
  menu->ZetPlussen();
  EXPECT_EQ(menu->plus(3, 1)->text(), QString());
  EXPECT_EQ(menu->plus(3, 2)->text(), QStringLiteral("+"));
  EXPECT_EQ(menu->plus(1, 1)->text(), QString());
}

TEST_F(MenuFixture, KeysChooseMoveAndClose) {
  auto menu = pgaMenu();
  EXPECT_EQ(QApplication::focusWidget(), menu->item(0));
  EXPECT_EQ(controlColour(menu->item(0)), windowsColour(0x00FFFF));
  QTest::keyClick(menu->item(0), Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), menu->item(1));
  EXPECT_EQ(controlColour(menu->item(0)), windowsColour(0x9D6A00));
  QTest::keyClick(menu->item(1), Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), menu->item(0));
  QTest::keyClick(menu->item(0), Qt::Key_Return);
  EXPECT_EQ(opname.value(0), QStringLiteral("Loadmodule ChildCosts.dll GetChildCosts p1"));
  opname.clear();
  // The first line has the focus, yet the keypad 6 chooses the sixth: a digit picks by number,
  // while Return picks the line that receives it.
  QTest::keyClick(menu->item(0), Qt::Key_6, Qt::KeypadModifier);
  EXPECT_EQ(opname.value(0), QStringLiteral("Loadmodule VentureCapital.dll GetVentureCapital p1"));

  // A digit typed into an amount is the amount's.
  opname.clear();
  menu->PGABuitenland_Bpl->setFocus();
  settle();
  // The same kind of key that chose a line above must now end up in the text, with no library
  // called.
  QTest::keyClick(menu->PGABuitenland_Bpl, Qt::Key_3, Qt::KeypadModifier);
  EXPECT_TRUE(menu->PGABuitenland_Bpl->text().contains(QLatin1Char('3')));
  EXPECT_TRUE(opname.isEmpty()) << opname.join('|').toStdString();

  // The lines' panel hands the focus to the first line.
  menu->findChild<QWidget*>(QStringLiteral("Panel_Items"))->setFocus();
  EXPECT_EQ(QApplication::focusWidget(), menu->item(0));
  menu->PGABuitenland_Bpl->setFocus();
  settle();

  // Closing stores the amount and reads the totals again.
  QTest::keyClick(menu->PGABuitenland_Bpl, Qt::Key_F12);
  settle();
  EXPECT_FALSE(menu->isVisible());
  EXPECT_EQ(dm().Tbl_TotPga->state(), db::DataSetState::Browse);
  EXPECT_EQ(dm().Tbl_TotPga->fieldByName(QStringLiteral("PGABuitenland_Bpl")).asCurrency().wholeEuros(), 3);
}

TEST_F(MenuFixture, AnAmountBeingTypedIsStoredBeforeAnItemsLibraryIsCalled) {
  db::Table& pga = *dm().Tbl_TotPga;
  QStringList bijAanroep;
  // The table is sampled inside the callback, at the moment the library would be called. Looking
  // after the click could not tell whether the amount was stored before or after the call.
  TFrm_PgA_Menu menu(dm(), venster.get(), [&](const QString& n) {
    bijAanroep << n << QString::number(int(pga.state() == db::DataSetState::Browse))
               << QString::number(pga.fieldByName(QStringLiteral("PGABuitenland_Par")).asCurrency().wholeEuros());
  });
  menu.show();
  settle();
  menu.PGABuitenland_Par->setFocus();
  settle();
  QTest::keyClicks(menu.PGABuitenland_Par, QStringLiteral("75"));
  // Chosen with the mouse: the amount still has the focus and its text.
  QTest::mouseClick(menu.item(4), Qt::LeftButton);
  settle();
  // Item 4 sends "PGA 5"; the "1" says the table was back in Browse, and 75 is the amount just
  // typed.
  EXPECT_EQ(bijAanroep, (QStringList{"PGA 5", "1", "75"}));
}

TEST_F(MenuFixture, TheMenuCoversTheMainWindow) {
  auto menu = pgaMenu();
  EXPECT_EQ(menu->geometry(), venster->geometry());
  // A size given from outside does not last: once events have run, the menu is back on the main
  // window's bounds.
  menu->resize(300, 200);
  settle();
  EXPECT_EQ(menu->geometry(), venster->geometry());
}

TEST_F(MenuFixture, MiscellaneousMenuCallsRefundsAndInterest) {
  TFrm_DiversenMenu menu(dm(), venster.get(), [this](const QString& n) { venster->voerModuleCommandoUit(n); });
  menu.show();
  settle();
  EXPECT_EQ(menu.windowTitle(), QStringLiteral("Diversen Menu"));
  EXPECT_EQ(menu.item(0)->text(), QStringLiteral("[ 1 ] Terugontvangen"));
  // The digit goes to the first line but chooses the second, so Interest is recorded before the
  // Refunds that Return chooses.
  QTest::keyClick(menu.item(0), Qt::Key_2, Qt::KeypadModifier);
  QTest::keyClick(menu.item(0), Qt::Key_Return);
  EXPECT_EQ(opname, (QStringList{"Loadmodule Interest.dll GetInterest p1", "Loadmodule Refunds.dll GetRefunds p1"}));
  EXPECT_EQ(fontColour(menu.item(1)), windowsColour(kKleurZwart));
  // No third line: the digit chooses nothing.
  opname.clear();
  QTest::keyClick(menu.item(0), Qt::Key_3, Qt::KeypadModifier);
  EXPECT_TRUE(opname.isEmpty());
}

}  // namespace zelvo::shell::overzichttest

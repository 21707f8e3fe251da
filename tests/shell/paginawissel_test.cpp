// The main window's keys and page changes over a real data module: the
// leaving checks with their message and focus, F12 past them, Page Down and
// Up wrapping and skipping a hidden tab, Enter in the children grid, the
// return-type list, the commands the keys run by name, and what each page
// does when it is shown (and when that fails).
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <stdexcept>

#include "mainprogram/shell/common/colours.h"
#include "mainprogram/shell/common/dbgrid.h"
#include "mainprogram/shell/common/dblookupcombo.h"
#include "mainprogram/shell/instellingen/programmastaat.h"
#include "mainprogram/shell/hoofdvenster/veldhandlers.h"
#include "mainprogram/shell/hoofdvenster/vertrekcontroles.h"
#include "platform/db/table.h"
#include "tests/shell/paginas_fixture.h"

using namespace zelvo;
using namespace zelvo::shell;

namespace {

class Paginawissel : public paginatest::PaginaFixture {
protected:
  void SetUp() override {
    PaginaFixture::SetUp();
    focus("DBEdit_Zoeknaam");
  }
  // The first client's questions answered, as stored by another session.
  void beantwoord() {
    db::Session::instance().database(AliasHuidigJaar).execute(
        "UPDATE Belplichtige SET EchtgenootHuisgenoot = 'J', GEHUWD = 'J', GehuwdHeelJaar = 'J', "
        "AANT_MND_GEZ_HH = 12, FISCAAL_PARTNER = 'J' WHERE ID = 1");
    dm().Tbl_BelPlichtige->refresh();
    settle();
  }
  void focus(const char* naam) {
    w(naam)->setFocus();
    settle();
  }
  // A key as the user types it: to the control that has the focus.
  void druk(int toets, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* f = QApplication::focusWidget();
    ASSERT_NE(f, nullptr);
    QTest::keyClick(f, Qt::Key(toets), modifiers);
    settle();
  }
  // A page change the window's way: checks, then the page's preparation.
  void kies(int index) {
    ASSERT_TRUE(venster->kiesPagina(index)) << index;
    settle();
  }
  int pagina() const { return venster->PageControl1->currentIndex(); }
  QString focusNaam() const {
    QWidget* f = QApplication::focusWidget();
    return f ? f->objectName() : QString();
  }
};

TEST_F(Paginawissel, TheTaxpayerPageHoldsUntilItsQuestionsAreAnswered) {
  // The first client has no answer to the partner question: Page Down, a
  // click on a tab and a change asked for by the program are refused alike.
  druk(Qt::Key_PageDown);
  EXPECT_EQ(pagina(), 0);
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_EQ(dialogs.shown()[0].text, vertrekMelding("Echtgenoot/huisgenoot [J/N]"));
  EXPECT_EQ(focusNaam(), "DBEditEchtgenootHuisgenoot");

  QTabBar* tabs = venster->PageControl1->tabBar();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
  settle();
  EXPECT_EQ(pagina(), 0);
  EXPECT_FALSE(venster->kiesPagina(3));
  EXPECT_EQ(pagina(), 0);
  EXPECT_EQ(dialogs.shown().size(), 3);

  dialogs.clear();
  beantwoord();
  druk(Qt::Key_PageDown);
  EXPECT_EQ(pagina(), 1);
  EXPECT_EQ(focusNaam(), "DBEdit_P_Zoeknaam");
  EXPECT_EQ(programmaStaat().laatstePagina, 1);
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(4).center());
  settle();
  EXPECT_EQ(pagina(), 4);
  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(" | ").toStdString();
}

TEST_F(Paginawissel, ThePartnerPageWantsABirthDateWithACitizenNumber) {
  db::Session::instance().database(AliasHuidigJaar).execute(
      "UPDATE Belplichtige SET P_GEBOORTEDATUM = NULL, P_SOFINUMMER = '123456782' WHERE ID = 1");
  dm().Tbl_BelPlichtige->refresh();
  toonPagina(1);
  druk(Qt::Key_PageUp);
  EXPECT_EQ(pagina(), 1);
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_EQ(dialogs.shown()[0].text, vertrekMelding("Geboortedatum"));
  EXPECT_EQ(focusNaam(), "DBEdit_GebDatum");
}

TEST_F(Paginawissel, F12SkipsTheChecksAndReturnsToThePageLastChosen) {
  // Unanswered questions do not stop F12, and it does not count as a choice.
  druk(Qt::Key_F12);
  EXPECT_EQ(pagina(), 5);
  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(" | ").toStdString();
  EXPECT_EQ(programmaStaat().laatstePagina, 0);
  druk(Qt::Key_F12);
  EXPECT_EQ(pagina(), 0);

  beantwoord();
  focus("DBEdit_Zoeknaam");
  druk(Qt::Key_PageDown);
  druk(Qt::Key_PageDown);
  ASSERT_EQ(pagina(), 2);
  druk(Qt::Key_F12);
  EXPECT_EQ(pagina(), 5);
  druk(Qt::Key_F12);
  EXPECT_EQ(pagina(), 2);
}

TEST_F(Paginawissel, PageKeysWrapAndSkipAHiddenTab) {
  beantwoord();
  venster->PageControl1->setTabVisible(1, false);
  focus("DBEdit_Zoeknaam");
  druk(Qt::Key_PageDown);
  EXPECT_EQ(pagina(), 2);
  druk(Qt::Key_PageUp);
  EXPECT_EQ(pagina(), 0);
  druk(Qt::Key_PageUp);
  EXPECT_EQ(pagina(), 5);
  druk(Qt::Key_PageDown);
  EXPECT_EQ(pagina(), 0);
  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(" | ").toStdString();
}

TEST_F(Paginawissel, EnterAndTheArrowsMoveThroughTheFields) {
  druk(Qt::Key_Return);
  EXPECT_EQ(focusNaam(), "DBEdit_Eigen_klantnr");
  druk(Qt::Key_Down);
  EXPECT_EQ(focusNaam(), "DBEditAfdeling_Bpl");
  druk(Qt::Key_Up);
  druk(Qt::Key_Up);
  EXPECT_EQ(focusNaam(), "DBEdit_Zoeknaam");
}

TEST_F(Paginawissel, TheChildrenGridAppendsOnEnterInItsLastColumn) {
  beantwoord();
  kies(2);
  auto* grid = w<TDBGrid>("DBGrid_Kinderen");
  db::DataSet& kinderen = *dm().Tbl_Kinderen;
  // The page shows the last child, the grid focused, the first column explained.
  EXPECT_EQ(QApplication::focusWidget(), grid);
  EXPECT_EQ(kinderen.recNo(), kinderen.recordCount());
  EXPECT_EQ(w<QPlainTextEdit>("Memo1")->toPlainText(), "Voorletters ingeven");
  auto* zoeken = venster->findChild<QAction*>("Zoekenopklant1");
  ASSERT_NE(zoeken, nullptr);
  EXPECT_FALSE(zoeken->isEnabled());

  grid->setSelectedIndex(0);
  druk(Qt::Key_Return);
  EXPECT_EQ(grid->selectedIndex(), 1);
  EXPECT_EQ(w<QPlainTextEdit>("Memo1")->toPlainText(), "Geboortedatum ingeven");
  EXPECT_EQ(kinderen.state(), db::DataSetState::Browse);
  grid->setSelectedIndex(6);
  druk(Qt::Key_Return);
  EXPECT_EQ(kinderen.state(), db::DataSetState::Insert);
  EXPECT_EQ(grid->selectedIndex(), 0);
  // Nothing typed: leaving the page drops the empty row.
  kies(0);
  EXPECT_EQ(kinderen.state(), db::DataSetState::Browse);
  EXPECT_EQ(kinderen.recordCount(), 2);
  EXPECT_TRUE(zoeken->isEnabled());
  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(" | ").toStdString();
}

TEST_F(Paginawissel, TheFlagColumnsTakeJAndNInAYellowEditor) {
  beantwoord();
  kies(2);
  auto* grid = w<TDBGrid>("DBGrid_Kinderen");
  db::DataSet& kinderen = *dm().Tbl_Kinderen;
  grid->setSelectedIndex(2);
  EXPECT_EQ(w<QPlainTextEdit>("Memo1")->toPlainText(), kinderKolomUitleg("AKW").replace("\r\n", "\n"));
  druk(Qt::Key_X);
  EXPECT_EQ(grid->inplaceEditor(), nullptr);  // refused before the editor opened
  druk(Qt::Key_J);
  ASSERT_NE(grid->inplaceEditor(), nullptr);
  EXPECT_EQ(grid->inplaceEditor()->text(), "J");
  EXPECT_EQ(controlColour(grid->inplaceEditor()), windowsColour(0x00FFFF));
  druk(Qt::Key_Return);  // on to the next column, the value written
  EXPECT_EQ(kinderen.fieldByName("AKW").asString(), "J");
  // The row being edited is grey, its current cell darker.
  const QModelIndex cel = grid->model()->index(kinderen.recNo() - 1, 3);
  EXPECT_EQ(grid->model()->data(cel, Qt::BackgroundRole).value<QColor>(), windowsColour(0x808080));
  EXPECT_EQ(grid->model()->data(cel.siblingAtColumn(0), Qt::BackgroundRole).value<QColor>(), windowsColour(0xC0C0C0));
  EXPECT_EQ(grid->model()->data(cel, Qt::ForegroundRole).value<QColor>(), windowsColour(0xFFFFFF));

  grid->setSelectedIndex(0);
  druk(Qt::Key_X);
  ASSERT_NE(grid->inplaceEditor(), nullptr);
  EXPECT_TRUE(grid->inplaceEditor()->text().contains('x')) << grid->inplaceEditor()->text().toStdString();
}

TEST_F(Paginawissel, DeleteInTheGridClearsTheSelectedField) {
  beantwoord();
  kies(2);
  auto* grid = w<TDBGrid>("DBGrid_Kinderen");
  grid->setSelectedIndex(0);
  ASSERT_FALSE(dm().Tbl_Kinderen->fieldByName("VOORLETTERS").asString().isEmpty());
  druk(Qt::Key_Delete);
  EXPECT_TRUE(dm().Tbl_Kinderen->fieldByName("VOORLETTERS").isNull());
  // In the cell's editor Delete is the editor's own key: it takes one
  // character, not the whole field.
  druk(Qt::Key_A);
  druk(Qt::Key_B);
  druk(Qt::Key_Return);
  ASSERT_EQ(dm().Tbl_Kinderen->fieldByName("VOORLETTERS").asString(), "ab");
  grid->setSelectedIndex(0);
  grid->setEditorMode(true);
  ASSERT_NE(grid->inplaceEditor(), nullptr);
  grid->inplaceEditor()->setFocus();
  settle();
  ASSERT_EQ(grid->inplaceEditor()->text(), "ab");
  druk(Qt::Key_End);
  druk(Qt::Key_Delete);  // at the end of the text: nothing to take
  EXPECT_EQ(grid->inplaceEditor()->text(), "ab");
  druk(Qt::Key_Left);
  druk(Qt::Key_Delete);
  EXPECT_EQ(grid->inplaceEditor()->text(), "a");
  druk(Qt::Key_Return);
  EXPECT_EQ(dm().Tbl_Kinderen->fieldByName("VOORLETTERS").asString(), "a");
  // The hint memo passes the focus on to the grid.
  w("Memo1")->setFocus();
  settle();
  EXPECT_EQ(QApplication::focusWidget(), grid);
}

TEST_F(Paginawissel, TheReturnTypeChangesOnlyThroughItsOpenList) {
  auto* biljet = w<TDBLookupComboBox>("DBLookupComboBox_Biljet");
  focus("DBLookupComboBox_Biljet");
  druk(Qt::Key_C);
  druk(Qt::Key_Down);  // closed: the focus moves on, the value stays
  EXPECT_EQ(focusNaam(), "DBEdit34");
  EXPECT_EQ(dm().Tbl_BelPlichtige->fieldByName("SOORT_BILJET").asString(), "O");

  focus("DBLookupComboBox_Biljet");
  druk(Qt::Key_F4);
  ASSERT_TRUE(biljet->listOpen());
  const int was = biljet->view()->currentIndex().row();
  QTest::keyClick(biljet->view(), Qt::Key_Down);
  settle();
  EXPECT_TRUE(biljet->listOpen());  // Down moved within the list
  EXPECT_EQ(biljet->view()->currentIndex().row(), was + 1);
  QTest::keyClick(biljet->view(), Qt::Key_Return);
  settle();
  EXPECT_FALSE(biljet->listOpen());
  EXPECT_EQ(dm().Tbl_BelPlichtige->fieldByName("SOORT_BILJET").asString(), biljet->itemText(was + 1));
  EXPECT_EQ(QApplication::focusWidget(), biljet);
  // Closed again, typing changes nothing.
  const QString gekozen = biljet->currentText();
  druk(Qt::Key_G);
  EXPECT_EQ(biljet->currentText(), gekozen);
}

TEST_F(Paginawissel, TheReturnTypeListShowsTheFieldAgainOnEveryRecord) {
  auto* biljet = w<TDBLookupComboBox>("DBLookupComboBox_Biljet");
  ASSERT_EQ(biljet->currentText(), "O");
  ASSERT_GT(biljet->count(), 1);
  {
    const QSignalBlocker stil(biljet);
    biljet->setCurrentIndex((biljet->currentIndex() + 1) % biljet->count());
  }
  dm().Tbl_BelPlichtige->next();  // the next client's return is an O as well
  settle();
  EXPECT_EQ(biljet->currentText(), "O");
}

TEST_F(Paginawissel, AnArrowLeavingAClosedListBoxKeepsItsChoice) {
  db::Session::instance().database(AliasHuidigJaar).execute("INSERT INTO Consulenten (Naam) VALUES ('Anna Adviseur')");
  db::Session::instance().database(AliasHuidigJaar).execute(
      "UPDATE Belplichtige SET BEHANDELD_DOOR = 'Anna Adviseur' WHERE ID = 1");
  dm().TableConsulenten->refresh();
  dm().Tbl_BelPlichtige->refresh();
  settle();
  auto* door = w<TDBLookupComboBox>("DBLookupComboBoxBehandeldDoor");
  ASSERT_EQ(door->count(), 2);
  ASSERT_EQ(door->currentText(), "Anna Adviseur");
  focus("DBLookupComboBoxBehandeldDoor");
  druk(Qt::Key_Down);
  EXPECT_NE(focusNaam(), "DBLookupComboBoxBehandeldDoor");
  focus("DBLookupComboBoxBehandeldDoor");
  druk(Qt::Key_Up);
  EXPECT_EQ(door->currentText(), "Anna Adviseur");
  EXPECT_EQ(dm().Tbl_BelPlichtige->fieldByName("BEHANDELD_DOOR").asString(), "Anna Adviseur");
}

TEST_F(Paginawissel, OnTheOverviewTheArrowsGoBetweenTheButtons) {
  beantwoord();
  kies(5);
  EXPECT_EQ(focusNaam(), "Edit_Arbeid");
  druk(Qt::Key_Right);
  EXPECT_EQ(focusNaam(), "Edit_10");
  druk(Qt::Key_Left);
  EXPECT_EQ(focusNaam(), "Edit_Arbeid");
  druk(Qt::Key_Down);
  EXPECT_EQ(focusNaam(), "Edit_Winst");
  druk(Qt::Key_Up);
  EXPECT_EQ(focusNaam(), "Edit_Arbeid");
}

TEST_F(Paginawissel, KeysRunTheirCommandsByName) {
  beantwoord();
  QStringList gedaan;
  for (const char* naam : {"KlantVolgendeToets", "KlantVorigeToets", "KlantEersteToets", "KlantLaatsteToets",
                           "Zelvo1Click", "Extratelefoonnummers1Click", "InspectieCodesBplClick"})
    venster->commandos().zet(QLatin1String(naam), [&gedaan, naam] { gedaan << QLatin1String(naam); });
  druk(Qt::Key_F8);
  druk(Qt::Key_F8, Qt::ControlModifier);
  druk(Qt::Key_F7);
  druk(Qt::Key_F7, Qt::ControlModifier);
  druk(Qt::Key_F1);
  focus("DBEdit_Tel_Prive");
  druk(Qt::Key_Right);
  focus("DBEdit_InspCode");
  druk(Qt::Key_F4);
  EXPECT_EQ(gedaan, QStringList({"KlantVolgendeToets", "KlantLaatsteToets", "KlantVorigeToets", "KlantEersteToets",
                                 "Zelvo1Click", "Extratelefoonnummers1Click", "InspectieCodesBplClick"}));
  // F8 moves the client only on the two person pages; keys typed in another
  // window are that window's.
  gedaan.clear();
  kies(2);
  druk(Qt::Key_F8);
  QDialog ander;
  auto* edit = new QLineEdit(&ander);
  ander.show();
  QApplication::setActiveWindow(&ander);
  edit->setFocus();
  settle();
  druk(Qt::Key_F8, Qt::ControlModifier);
  druk(Qt::Key_F12);
  EXPECT_TRUE(gedaan.isEmpty()) << gedaan.join(",").toStdString();
  EXPECT_EQ(pagina(), 2);
}

TEST_F(Paginawissel, ClientKeysMoveTheRecordAndStopAtTheEnds) {
  auto id = [this] { return dm().Tbl_BelPlichtige->fieldByName("ID").asInteger(); };
  druk(Qt::Key_F8, Qt::ControlModifier);
  EXPECT_EQ(id(), 2);
  druk(Qt::Key_F8, Qt::ControlModifier);
  druk(Qt::Key_F8);
  EXPECT_EQ(id(), 2);
  druk(Qt::Key_F7);
  EXPECT_EQ(id(), 1);
  druk(Qt::Key_F7);
  EXPECT_EQ(id(), 1);
  EXPECT_EQ(pagina(), 0);
  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(" | ").toStdString();
}

TEST_F(Paginawissel, LeavingTheChildrenGridPostsTheChild) {
  beantwoord();
  kies(2);
  auto* grid = w<TDBGrid>("DBGrid_Kinderen");
  grid->setSelectedIndex(0);
  druk(Qt::Key_Q);
  ASSERT_EQ(dm().Tbl_Kinderen->state(), db::DataSetState::Edit);
  focus("DBEditVerzamelinkomenPartner_KK");
  EXPECT_EQ(dm().Tbl_Kinderen->state(), db::DataSetState::Browse);
  EXPECT_EQ(dm().Tbl_Kinderen->fieldByName("VOORLETTERS").asString(), "q");
}

TEST_F(Paginawissel, LeavingThePartnersSheetStoresTheClient) {
  toonPagina(1);
  focus("DBEdit_Naam");
  QTest::keyClicks(w("DBEdit_Naam"), "X");
  ASSERT_EQ(dm().Tbl_BelPlichtige->state(), db::DataSetState::Edit);
  venster->setFocus();  // out of the sheet, still in the window
  settle();
  EXPECT_EQ(dm().Tbl_BelPlichtige->state(), db::DataSetState::Browse);
  EXPECT_EQ(dm().Tbl_BelPlichtige->fieldByName("P_NAAM").asString(), "A. BakkerX");
}

TEST_F(Paginawissel, F2BringsARunningCalculatorToTheFront) {
  QWidget rekenmachine;
  rekenmachine.setWindowTitle("Calculator");
  ASSERT_FALSE(rekenmachine.isVisible());
  druk(Qt::Key_F2);
  EXPECT_TRUE(rekenmachine.isVisible());
}

TEST_F(Paginawissel, ThePremiumPageFollowsReturnTypesAndPartner) {
  beantwoord();
  kies(3);
  EXPECT_EQ(focusNaam(), "DBEdit_Div2");
  EXPECT_FALSE(w("Blok_Par")->isHidden());
  EXPECT_EQ(tekst("LabelAOW_Bpl"), "AOW / ANW -premieplichtig    ");
  EXPECT_FALSE(w("LabelNulDgBpl")->isHidden());

  db::Session::instance().database(AliasHuidigJaar).execute("UPDATE Belplichtige SET SOORT_BILJET = 'C' WHERE ID = 1");
  dm().Tbl_BelPlichtige->refresh();
  kies(4);
  dialogs.clear();
  kies(3);
  EXPECT_EQ(tekst("LabelAOW_Bpl"), "Premieplichtig    ");
  EXPECT_EQ(tekst("LabelAWBZ_Bpl"), "Belastingplichtig   ");
  EXPECT_TRUE(w("LabelNulDgBpl")->isHidden());
  EXPECT_TRUE(w("DBCheckBoxNulDgAWBZ_Bpl")->isHidden());
  EXPECT_FALSE(w("DBCheckBoxNulDgAWBZ_Par")->isHidden());

  kies(4);
  dm().Tbl_BelPlichtige->next();  // no fiscal partner
  settle();
  kies(3);
  EXPECT_TRUE(w("Blok_Par")->isHidden());
}

TEST_F(Paginawissel, TheQuestionsPageShowsThePartnersQuestionsOnlyWithAFiscalPartner) {
  beantwoord();
  auto* vragen = w<QTabWidget>("PageControlVragen");
  kies(4);
  EXPECT_TRUE(vragen->isTabVisible(1));
  EXPECT_EQ(focusNaam(), "DBEdit_Kinderkorting");
  kies(5);
  EXPECT_EQ(programmaStaat().laatstePagina, 5);
  dm().Tbl_BelPlichtige->next();
  settle();
  kies(4);
  EXPECT_FALSE(vragen->isTabVisible(1));
}

// A data module stand-in whose posting fails from a given call on.
class FaaltBijPosten : public Gegevensmodule {
public:
  void PostTabellen() override {
    if (++posten >= faalVanaf) throw std::runtime_error("schijf vol");
  }
  void PostAndCloseTables() override {}
  int posten = 0;
  int faalVanaf = 1000;
};

class PaginawisselZonderModule : public hoofdtest::HoofdFixture {};

TEST_F(PaginawisselZonderModule, AFailingPreparationIsReportedAndStops) {
  TFrm_Hoofd venster(diensten);
  FaaltBijPosten gegevens;
  venster.setGegevensmodule(&gegevens);
  venster.show();
  // Leaving posts (call 1), the preparation posts again (call 2) and fails
  // before the page's own steps.
  gegevens.faalVanaf = 2;
  EXPECT_TRUE(venster.kiesPagina(4));
  EXPECT_EQ(venster.ActivePage(), 4);
  EXPECT_EQ(dialogs.texts(), QStringList{"Fout: Pagecontroll change\nschijf vol"});
  EXPECT_EQ(programmaStaat().laatstePagina, 4);
  // A failing post while leaving refuses the change.
  dialogs.clear();
  EXPECT_FALSE(venster.kiesPagina(3));
  EXPECT_EQ(venster.ActivePage(), 4);
  EXPECT_EQ(dialogs.shown().size(), 1);
  venster.setGegevensmodule(nullptr);
}

}  // namespace

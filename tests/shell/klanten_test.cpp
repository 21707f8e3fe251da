// Choosing, adding and deleting clients in the main window over a real data
// module, with the finder test library loaded by name for the search.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QToolButton>
#include <cstdlib>

#include "mainprogram/shell/modules/modulelader.h"
#include "mainprogram/shell/common/dbgrid.h"
#include "mainprogram/shell/common/statuspanelbar.h"
#include "platform/db/query.h"
#include "tests/shell/paginas_fixture.h"

using namespace zelvo;
using namespace zelvo::shell;
using ui::Button;
using ui::DialogKind;

namespace {

const QString Proeven = QStringLiteral(ZELVO_PROEF_MODULES);
const QString GaNaar = QStringLiteral("Ga naar het tabblad \"Belastingplichtige\"");
const QString NieuwVraag = QStringLiteral("Wilt u een nieuwe klant ingeven ?");
const QString VerwijderVraag = QStringLiteral("Aangifte geheel verwijderen ?\nDit is inclusief N.A.W. gegevens");

// The finder's answer ("id page"); none: it returns -1 and leaves the page.
void kiesInFinder(const char* keuze) {
  // The choice is put in the environment of the whole process, so it holds for each later search
  // until the next call replaces or removes it.
  if (keuze)
    qputenv("ZELVO_PROEF_FINDER", keuze);
  else
    qunsetenv("ZELVO_PROEF_FINDER");
}

// Drives the main window by command name or button and reads the outcome from the dialogs, the
// tables and herlezen. The first show, with its first search, takes place inside SetUp. A derived
// fixture must therefore set moduleMap and the finder's choice before it calls Klanten::SetUp.
class Klanten : public paginatest::PaginaFixture {
protected:
  void SetUp() override {
    // Must be set before the base SetUp, which already needs the finder. The lambda reads
    // moduleMap when it is called, so the value a derived fixture assigned earlier is the one
    // used.
    diensten.moduleLader = [this] { return std::make_shared<ModuleLader>(moduleMap); };
    PaginaFixture::SetUp();
    // Which totals tables were re-read, in order.
    dm().Tbl_P_EindTotalen->afterRefresh = [this](db::DataSet&) { herlezen << "P"; };
    // Both hooks are attached after the base SetUp, so herlezen records re-reads from here on and
    // not those of the first show.
    dm().Tbl_B_EindTotalen->afterRefresh = [this](db::DataSet&) { herlezen << "B"; };
    // The messages of the first show are set aside before the clear, so that dialogs.texts() in a
    // test holds only what the test itself caused.
    bijTonen = dialogs.texts();
    dialogs.clear();
  }
  void TearDown() override {
    PaginaFixture::TearDown();
    // Otherwise the choice would carry over into the next test run in the same process.
    kiesInFinder(nullptr);
  }

  int klantId() { return dm().Tbl_BelPlichtige->fieldByName("ID").asInteger(); }
  // Settles before it returns, so a test can check the effects at once. Tests put the result
  // through ASSERT_TRUE; a command that was not found then ends the test, where later checks might
  // pass on an unchanged window.
  bool voerUit(const char* naam) {
    const bool gevonden = venster->commandos().voerUit(QLatin1String(naam));
    settle();
    return gevonden;
  }
  // Counts in the database itself, past the dataset, so a record that is still being inserted is
  // not included until it is posted. No result row gives -1, which cannot be mistaken for a count
  // of 0.
  qint64 aantal(const QString& sql) {
    db::Statement q = dm().Tbl_BelPlichtige->database()->prepare(sql);
    q.exec();
    return q.next() ? q.value(0).toLongLong() : -1;
  }
  void klik(const char* knop) {
    // QAbstractButton is the common base of tool buttons and push buttons, so one helper serves
    // both. Qt ignores click() on a disabled button.
    w<QAbstractButton>(knop)->click();
    settle();
  }

  QString moduleMap = Proeven;
  QStringList herlezen, bijTonen;
};

// Chooses client 2 and page 1 before the window is shown. Both differ from client 1 and page 0,
// where the window stands when no finder answers.
class KlantenEersteKeer : public Klanten {
protected:
  void SetUp() override {
    kiesInFinder("2 1");
    Klanten::SetUp();
  }
};

// Points the loader at a fresh folder without the finder library. The choice of client 2 is set
// all the same, so staying on client 1 shows that no answer came through.
class KlantenZonderFinder : public Klanten {
protected:
  void SetUp() override {
    moduleMap = zelvo::test::freshDir("zonderfinder");
    kiesInFinder("2 1");
    Klanten::SetUp();
  }
};

}  // namespace

TEST_F(KlantenEersteKeer, TheFirstShowStartsWithTheClientChosenInTheFinder) {
  EXPECT_TRUE(bijTonen.isEmpty()) << bijTonen.join(" | ").toStdString();
  EXPECT_EQ(klantId(), 2);
  EXPECT_EQ(venster->ActivePage(), 1);
  EXPECT_TRUE(venster->getoond());
  EXPECT_EQ(tekst("lblLeeftijd"), "30 jr ('11)");
  EXPECT_TRUE(herlezen.isEmpty());
}

TEST_F(KlantenZonderFinder, AMissingFinderIsReportedAndTheSearchChangesNothing) {
  // At the first show the window still comes up, on the first client.
  EXPECT_EQ(bijTonen, QStringList{"DLL kan niet geladen worden (Finder.dll)."});
  EXPECT_TRUE(venster->getoond());
  // SetUp has cleared the message of the first show, so the text expected next is a second report:
  // the failure is told again at each attempt.
  ASSERT_TRUE(voerUit("SpdBttn_ZoekenClick"));
  EXPECT_EQ(dialogs.texts(), QStringList{"DLL kan niet geladen worden (Finder.dll)."});
  EXPECT_EQ(klantId(), 1);
  EXPECT_EQ(venster->ActivePage(), 0);
  EXPECT_TRUE(herlezen.isEmpty());
}

TEST_F(Klanten, SearchFromTheMenuAndTheToolbar) {
  struct Geval {
    const char* naam;
    const char* keuze;
    const char* commando;
    int klant;
    int pagina;
    QString melding;
    QStringList herlezen;
  };
  // With "2 3" the toolbar goes to client 2 on page 3 and re-reads both totals; the menu finds
  // client 2 with "2 4" and re-reads nothing. With "99 5" the client stays 1 and an error appears,
  // yet the page still becomes 5.
  const Geval gevallen[] = {
      {"menu vindt", "2 4", "Zoekenopklant1Click", 2, 4, {}, {}},
      {"werkbalk vindt en herleest", "2 3", "SpdBttn_ZoekenClick", 2, 3, {}, {"P", "B"}},
      {"geannuleerd", "-1 2", "SpdBttn_ZoekenClick", 1, 2, {}, {}},
      {"klant bestaat niet meer", "99 5", "SpdBttn_ZoekenClick", 1, 5, "Fout: zoeken", {}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // Each case starts from client 1 on page 2, whatever the previous one found. The lists are
    // cleared after these moves, so only the search itself is counted.
    dm().Tbl_BelPlichtige->first();
    toonPagina(2);
    kiesInFinder(g.keuze);
    herlezen.clear();
    dialogs.clear();
    ASSERT_TRUE(voerUit(g.commando));
    EXPECT_EQ(klantId(), g.klant);
    EXPECT_EQ(venster->ActivePage(), g.pagina);
    // An empty melding stands for no dialog at all, not for a dialog with an empty text.
    EXPECT_EQ(dialogs.texts(), g.melding.isEmpty() ? QStringList() : QStringList{g.melding});
    EXPECT_EQ(herlezen, g.herlezen);
  }
}

TEST_F(Klanten, ToolbarStepsHaveSideEffectsAndAlwaysReReadTheTotals) {
  // Previous on the first client: no move, still both totals.
  klik("SpeedButton11");
  EXPECT_EQ(klantId(), 1);
  EXPECT_EQ(herlezen, (QStringList{"P", "B"}));
  // Next: the second client with its child counts.
  herlezen.clear();
  klik("SpeedButton12");
  EXPECT_EQ(klantId(), 2);
  EXPECT_EQ(tekst("Lbl_kind6"), "6 jaar op 01/01:  0 ");
  EXPECT_EQ(herlezen, (QStringList{"P", "B"}));
  // Next on the last client: stays, re-reads.
  herlezen.clear();
  klik("SpeedButton12");
  EXPECT_EQ(klantId(), 2);
  EXPECT_EQ(herlezen, (QStringList{"P", "B"}));
  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(" | ").toStdString();
}

TEST_F(Klanten, KeyCommandsOnlyMoveTheRecord) {
  struct Stap {
    const char* commando;
    int klant;
  };
  // The steps build on each other, starting at client 1. Previous there stays on 1, and the
  // repeated next and last stay on 2, so both ends are covered.
  const Stap stappen[] = {{"KlantVorigeToets", 1},  {"KlantVolgendeToets", 2}, {"KlantVolgendeToets", 2},
                          {"KlantEersteToets", 1},  {"KlantLaatsteToets", 2},  {"KlantLaatsteToets", 2},
                          {"KlantVorigeToets", 1}};
  for (const Stap& s : stappen) {
    SCOPED_TRACE(s.commando);
    ASSERT_TRUE(voerUit(s.commando));
    EXPECT_EQ(klantId(), s.klant);
  }
  // The list is not cleared between steps, so this covers the whole series. The toolbar buttons,
  // by contrast, re-read both totals at each click.
  EXPECT_TRUE(herlezen.isEmpty());
  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(" | ").toStdString();
}

TEST_F(Klanten, NewClientOnlyFromTheTaxpayerPageAfterYes) {
  struct Geval {
    const char* naam;
    const char* commando;
    int pagina;
    Button antwoord;
    QStringList meldingen;
  };
  const Geval gevallen[] = {
      {"kinderen", "Nieuw1Click", 2, Button::No, {GaNaar}},
      {"partner, alternatief", "Nieuw21Click", 1, Button::No, {GaNaar}},
      {"nee", "Nieuw1Click", 0, Button::No, {NieuwVraag}},
      {"nee, alternatief", "Nieuw21Click", 0, Button::No, {NieuwVraag}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    toonPagina(g.pagina);
    dialogs.clear();
    dialogs.answer(g.antwoord);
    ASSERT_TRUE(voerUit(g.commando));
    EXPECT_EQ(dialogs.texts(), g.meldingen);
    // The count alone would miss an append that is still pending, because such a record is not in
    // the database yet. The Browse state rules that out.
    EXPECT_EQ(dm().Tbl_BelPlichtige->state(), db::DataSetState::Browse);
    EXPECT_EQ(aantal("SELECT COUNT(*) FROM Belplichtige"), 2);
  }
  // The pointer to the taxpayer page offers Yes and No; the answer changes nothing.
  toonPagina(3);
  dialogs.clear();
  dialogs.answer(Button::Yes);
  ASSERT_TRUE(voerUit("Nieuw1Click"));
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_EQ(dialogs.shown()[0].kind, DialogKind::Information);
  EXPECT_EQ(dialogs.shown()[0].buttons, Button::Yes | Button::No);
  EXPECT_EQ(dm().Tbl_BelPlichtige->state(), db::DataSetState::Browse);
}

TEST_F(Klanten, NewClientIsAppendedForTheUserToFillIn) {
  // Standing on client 1 gives the check on LastIDBeforeAppend its meaning: the 2 is the ID of the
  // last client, not of the current one.
  dm().Tbl_BelPlichtige->first();
  dialogs.answer(Button::Yes);
  ASSERT_TRUE(voerUit("Nieuw1Click"));
  ASSERT_EQ(dialogs.texts(), QStringList{NieuwVraag});
  EXPECT_EQ(dialogs.shown()[0].kind, DialogKind::Confirmation);
  EXPECT_EQ(dm().LastIDBeforeAppend(), 2);
  db::Table& c = *dm().Tbl_BelPlichtige;
  // The record is left open in Insert and reaches the database only with PostTabellen below.
  EXPECT_EQ(c.state(), db::DataSetState::Insert);
  EXPECT_EQ(c.fieldByName("Statuscode").asInteger(), 0);
  EXPECT_EQ(w<StatusPanelBar>("StatusBar_Belpl")->panelText(0), "Invoegen");
  c.fieldByName("ZOEKNAAM").setAsString("Nieuwe");
  dm().PostTabellen();
  EXPECT_EQ(aantal("SELECT COUNT(*) FROM Belplichtige WHERE ZOEKNAAM = 'Nieuwe' AND ID > 2"), 1);
}

TEST_F(Klanten, TheFirstClientOfAnEmptyDatabaseCanBeAdded) {
  // No last client to tell the new record from: the append itself decides.
  dm().Tbl_BelPlichtige->database()->execute("DELETE FROM Belplichtige");
  // The rows were deleted by direct SQL, outside the dataset, which has to be refreshed before it
  // shows the empty table.
  dm().Tbl_BelPlichtige->refresh();
  ASSERT_TRUE(dm().Tbl_BelPlichtige->isEmpty());
  dialogs.answer(Button::Yes);
  ASSERT_TRUE(voerUit("Nieuw1Click"));
  EXPECT_EQ(dialogs.texts(), QStringList{NieuwVraag});
  EXPECT_EQ(dm().Tbl_BelPlichtige->state(), db::DataSetState::Insert);
}

// Unlike Nieuw1Click, this command writes the row at once: the count is already 3, and the new
// record is then opened in Edit instead of Insert.
TEST_F(Klanten, NewClientTheAlternativeWayIsInsertedAndOpenedForEditing) {
  dm().Tbl_BelPlichtige->first();
  dialogs.answer(Button::Yes);
  ASSERT_TRUE(voerUit("Nieuw21Click"));
  EXPECT_EQ(dialogs.texts(), QStringList{NieuwVraag});
  EXPECT_EQ(aantal("SELECT COUNT(*) FROM Belplichtige"), 3);
  db::Table& c = *dm().Tbl_BelPlichtige;
  EXPECT_EQ(c.recNo(), 3);
  // The new ID is only required to lie above the existing ones; its position as third record is
  // checked separately.
  EXPECT_GT(klantId(), 2);
  EXPECT_EQ(c.fieldByName("ZOEKNAAM").asString(), "");
  EXPECT_EQ(c.state(), db::DataSetState::Edit);
  EXPECT_EQ(c.fieldByName("Statuscode").asInteger(), 0);
  EXPECT_EQ(c.fieldByName("P_Statuscode").asInteger(), 0);
  EXPECT_EQ(QApplication::focusWidget(), w<QWidget>("DBEdit_Zoeknaam"));
}

TEST_F(Klanten, ARefusedInsertTheAlternativeWayWarnsAndAddsNothing) {
  // The trigger lets the database refuse the insert while the dataset stays writable, so the
  // command gets past the question and fails at the insert itself.
  dm().Tbl_BelPlichtige->database()->execute(
      "CREATE TRIGGER weiger BEFORE INSERT ON Belplichtige BEGIN SELECT RAISE(ABORT, 'geweigerd'); END");
  dm().Tbl_BelPlichtige->first();
  dialogs.answer(Button::Yes);
  ASSERT_TRUE(voerUit("Nieuw21Click"));
  EXPECT_EQ(dialogs.texts(), (QStringList{NieuwVraag, "Fout bij aanvraag nieuwe aangifte"}));
  EXPECT_EQ(dialogs.shown().last().kind, DialogKind::Warning);
  EXPECT_EQ(aantal("SELECT COUNT(*) FROM Belplichtige"), 2);
  EXPECT_EQ(dm().Tbl_BelPlichtige->state(), db::DataSetState::Browse);
  // After the failure the window is still on the client it started from.
  EXPECT_EQ(klantId(), 1);
}

TEST_F(Klanten, DeleteOnlyFromTheTaxpayerPage) {
  toonPagina(1);
  ASSERT_TRUE(voerUit("Verwijderen1Click"));
  EXPECT_EQ(dialogs.texts(), QStringList{"U dient eerst naar het tabblad Belastingplichtige gaan.\n"
                                         "Vervolgens kunt u via deze keuze de klant verwijderen."});
  EXPECT_EQ(aantal("SELECT COUNT(*) FROM Belplichtige"), 2);
  // The children are counted as well, since a delete of the client would take them along.
  EXPECT_EQ(aantal("SELECT COUNT(*) FROM Kinderen WHERE ID = 1"), 2);
  // Cancelled on the taxpayer page: nothing either.
  toonPagina(0);
  dialogs.clear();
  dialogs.answer(Button::Cancel);
  ASSERT_TRUE(voerUit("Verwijderen1Click"));
  EXPECT_EQ(dialogs.texts(), QStringList{VerwijderVraag});
  EXPECT_EQ(aantal("SELECT COUNT(*) FROM Belplichtige"), 2);
}

TEST_F(Klanten, DeletingClientsShowsTheNeighbourAndFinallyEmptyLabels) {
  dialogs.answer(Button::Ok);
  ASSERT_TRUE(voerUit("Verwijderen1Click"));
  EXPECT_EQ(dialogs.texts(), (QStringList{VerwijderVraag, "Aangifte verwijderd "}));
  EXPECT_EQ(aantal("SELECT COUNT(*) FROM Belplichtige WHERE ID = 1"), 0);
  EXPECT_EQ(aantal("SELECT COUNT(*) FROM Kinderen WHERE ID = 1"), 0);
  // The row of client 2 must survive, which shows that the delete is limited to the ID of the
  // current client.
  EXPECT_EQ(aantal("SELECT COUNT(*) FROM Hoofd_Diversen WHERE ID = 2"), 1);
  EXPECT_EQ(klantId(), 2);
  EXPECT_EQ(tekst("lblLeeftijd"), "30 jr ('11)");
  EXPECT_EQ(tekst("lblLeeftijdPar"), "");
  // Qt keeps override cursors on a stack for the whole application. Null means that each one set
  // during the delete was restored.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  // The only client left: afterwards the table is empty and so are both age labels.
  dialogs.clear();
  dialogs.answer(Button::Ok);
  ASSERT_TRUE(voerUit("Verwijderen1Click"));
  EXPECT_EQ(dialogs.texts(), (QStringList{VerwijderVraag, "Aangifte verwijderd "}));
  EXPECT_TRUE(dm().Tbl_BelPlichtige->isEmpty());
  EXPECT_EQ(aantal("SELECT COUNT(*) FROM Belplichtige"), 0);
  EXPECT_EQ(tekst("lblLeeftijd"), "");
  EXPECT_EQ(tekst("lblLeeftijdPar"), "");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Klanten, APendingChildIsDeletedWithTheReturnNotWrittenAfterIt) {
  // The new child is left unposted on purpose, so it is still pending when the client is deleted.
  db::Table& kinderen = *dm().Tbl_Kinderen;
  kinderen.append();
  kinderen.fieldByName("VOORLETTERS").setAsString("Q");
  dialogs.answer(Button::Ok);
  ASSERT_TRUE(voerUit("Verwijderen1Click"));
  EXPECT_EQ(dialogs.texts(), (QStringList{VerwijderVraag, "Aangifte verwijderd "}));
  // Posts whatever is still pending. A child that had survived the delete would be written now,
  // under a client that no longer exists, and the count would be 1.
  dm().PostTabellen();
  EXPECT_EQ(aantal("SELECT COUNT(*) FROM Kinderen"), 0);
}

TEST_F(Klanten, DeletingAChildAsksFirst) {
  toonPagina(2);
  auto* grid = w<TDBGrid>("DBGrid_Kinderen");
  // Row 1 is the second child. The check on 'P' further down then tells a delete of the selected
  // row from a delete of the other one.
  grid->setCurrentIndex(grid->model()->index(1, 0));
  settle();
  dialogs.answer(Button::Cancel);
  klik("ButtonKindDelete");
  ASSERT_EQ(dialogs.texts(), QStringList{"Weet u zeker dat u het geselecteerde kind wilt verwijderen ?"});
  EXPECT_EQ(dialogs.shown()[0].kind, DialogKind::Confirmation);
  EXPECT_EQ(dialogs.shown()[0].buttons, Button::Ok | Button::Cancel);
  EXPECT_EQ(aantal("SELECT COUNT(*) FROM Kinderen WHERE ID = 1"), 2);

  dialogs.clear();
  dialogs.answer(Button::Ok);
  klik("ButtonKindDelete");
  EXPECT_EQ(aantal("SELECT COUNT(*) FROM Kinderen WHERE ID = 1"), 1);
  EXPECT_EQ(aantal("SELECT COUNT(*) FROM Kinderen WHERE VOORLETTERS = 'P'"), 1);  // the other child stays

  // A client without children is not asked.
  dm().Tbl_BelPlichtige->last();
  settle();
  dialogs.clear();
  klik("ButtonKindDelete");
  EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(Klanten, TheClientCount) {
  ASSERT_TRUE(voerUit("Informatie1Click"));
  EXPECT_EQ(dialogs.texts(), QStringList{"Er zijn 2 klanten in het systeem aanwezig."});
}

TEST_F(Klanten, ARefusedAppendGivesTheRequestWarningAndAddsNothing) {
  // Read-only makes the dataset refuse the append, before anything is sent to the database. The
  // question still comes first and the warning follows the Yes.
  dm().Tbl_BelPlichtige->setReadOnly(true);
  dialogs.answer(Button::Yes);
  ASSERT_TRUE(voerUit("Nieuw1Click"));
  EXPECT_EQ(dialogs.texts(), (QStringList{NieuwVraag, "Fout bij aanvraag nieuwe aangifte"}));
  EXPECT_EQ(dialogs.shown().last().kind, DialogKind::Warning);
  EXPECT_EQ(dm().Tbl_BelPlichtige->state(), db::DataSetState::Browse);
  EXPECT_EQ(aantal("SELECT COUNT(*) FROM Belplichtige"), 2);
}

// The client list window over the model: what Init shows, the sort marker and
// widths kept in the user's registry, adding a client, Enter opening the
// return, and closing when the lock cannot be given back.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <QTreeView>

#include "klantenomgeving.h"
#include "platform/ui/exceptions.h"
#include "plugin/clients/instellingen/instellingen.h"
#include "plugin/clients/klanten/klantenbestand.h"
#include "plugin/clients/klantenlijst/aangifteopenen.h"
#include "plugin/clients/klantenlijst/widgets/frmklanten.h"
#include "plugin/questions/bestanden/bestandsslot.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

// Gives each test its own copy of the sample list with seven clients, so adding and deleting never
// touch the test data.
class FrmKlantenTest : public zelvo::test::KlantenOmgeving {
protected:
  void SetUp() override {
    KlantenOmgeving::SetUp();
    schrijf(map + "Klanten11.xml", lees(QStringLiteral(ZELVO_CLIENTS_TESTDATA "/Klanten11.xml")));
    instellingen.Laad();
  }
  void TearDown() override {
    // A test may have registered a form that lives in its own body and is gone by now, so the
    // pointer must not stay behind.
    SetAangifteFormulier(nullptr);
    KlantenOmgeving::TearDown();
  }
  // Delivers the key press straight to the widget. It needs neither focus nor an active window, so
  // the window need not be shown.
  static void enter(QWidget* w) {
    QKeyEvent druk(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &druk);
  }
  TInstellingen instellingen;
};

}  // namespace

TEST_F(FrmKlantenTest, InitShowsTheGroupsTheColumnsAndTheModesActions) {
  TfrmKlanten venster(instellingen);
  venster.Init();
  EXPECT_EQ(venster.windowTitle(),
            "HARVELIN - OLTRA Aangifte vennootschapsbelasting - belastingjaar 2011  (versie: 15 november 2012)");
  // The tree has three top nodes, the groups, while the list shows all seven clients at once.
  EXPECT_EQ(venster.trvKlanten->model()->rowCount(), 3);
  EXPECT_EQ(venster.lstKlanten->model()->rowCount(), 7);
  EXPECT_EQ(venster.lstKlanten->model()->columnCount(), 20);
  EXPECT_EQ(venster.lstKlanten->model()->headerData(16, Qt::Horizontal).toString(), "Aangifte naar BD");
  EXPECT_EQ(venster.lstKlanten->columnWidth(2), 135);
  // Width 0 keeps the column in the model but out of sight, so the column numbers stay the same.
  EXPECT_EQ(venster.lstKlanten->columnWidth(3), 0);
  EXPECT_TRUE(venster.Actie(TActie::Lock)->isVisible());  // multi-user is the default
  EXPECT_FALSE(venster.Actie(TActie::KlantToevoegen)->isEnabled());
  EXPECT_EQ(venster.Actie(TActie::MultiUserToggle)->text(), "MultiUser-modus uitschakelen");

  // In multi-user mode changes wait for the lock: adding is disabled before this call and enabled
  // after it.
  venster.actLockExecute();
  EXPECT_TRUE(venster.FLocked());
  EXPECT_TRUE(venster.Actie(TActie::KlantToevoegen)->isEnabled());
  EXPECT_FALSE(venster.Actie(TActie::KlantWijzigen)->isEnabled());  // nothing selected
  venster.SelecteerKlant(333444555, 2);
  EXPECT_TRUE(venster.Actie(TActie::KlantWijzigen)->isEnabled());
  EXPECT_FALSE(venster.Actie(TActie::KlantVerwijderen)->isEnabled());  // it has subsidiaries
  // Selecting by fiscal number and sequence number also moves the tree's current node.
  EXPECT_EQ(venster.trvKlanten->currentIndex().data().toString(), "Moeder B.V.");
  venster.actUnlockExecute();
  EXPECT_FALSE(venster.FLocked());
  // Giving the lock back must remove its file, or the list would still look taken to others.
  EXPECT_TRUE(QDir(map).entryList({"*.lock"}, QDir::Files).isEmpty());
}

TEST_F(FrmKlantenTest, TheSortMarkerAndTheWidthsAreKeptForTheNextWindow) {
  {
    // This window is closed and destroyed before the next one is made, so the second can know the
    // sort order and widths only from what was stored.
    TfrmKlanten venster(instellingen);
    venster.Init();
    // The first click sorts on name ascending and the second turns it round, which is stored below
    // as column 2 with direction 0.
    venster.lstKlanten->horizontalHeader()->sectionClicked(2);
    venster.lstKlanten->horizontalHeader()->sectionClicked(2);  // descending by name
    EXPECT_EQ(venster.lstKlanten->model()->index(0, 2).data().toString(), "Moeder B.V.");
    venster.lstKlanten->setColumnWidth(6, 55);
    venster.SelecteerKlant(111222333, 1);
    venster.close();
  }
  EXPECT_EQ(LeesRegistryCU("\\Software\\Zelvo\\O2011\\KlantenlijstSortering", "Kol"), "2");
  EXPECT_EQ(LeesRegistryCU("\\Software\\Zelvo\\O2011\\KlantenlijstSortering", "Richting"), "0");
  EXPECT_EQ(LeesRegistryCU("\\Software\\Zelvo\\O2011\\KlantanlijstSelectie", "FiscNr"), "111222333");
  TfrmKlanten venster(instellingen);
  venster.Init();
  EXPECT_EQ(venster.lstKlanten->columnWidth(6), 55);
  EXPECT_EQ(venster.lstKlanten->model()->index(0, 2).data().toString(), "Moeder B.V.");
  EXPECT_EQ(venster.lstKlanten->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
  // The stored selection is fetched by this separate call, after Init has filled the list.
  venster.OphalenGeselecteerdeKlant();
  EXPECT_EQ(venster.Lijst().GeselecteerdFiscNr(), 111222333);
}

TEST_F(FrmKlantenTest, AddingUnderSeparateIBReturnsWritesTheList) {
  // Without multi-user mode the list can be changed with no lock taken first.
  instellingen.MultiUserMode = false;
  TfrmKlanten venster(instellingen);
  venster.Init();
  // The selected node decides where the new client goes: here under the IB top node, which then
  // has three children.
  venster.Lijst().SelecteerKnoop(venster.Lijst().IBTopNode());
  dialogs.answerChoice("Opslaan");
  venster.actKlantToevoegenExecute();
  EXPECT_EQ(venster.Lijst().AantalRijen(), 8);
  EXPECT_EQ(venster.Lijst().IBTopNode()->kinderen.size(), 3u);
  EXPECT_EQ(venster.lstKlanten->model()->rowCount(), 8);
  // Reading the file into a fresh list proves that adding saved it at once, without waiting for
  // the window to close.
  TKlantenLijst opSchijf;
  LoadListviewFromFile(opSchijf, map, 2011);
  EXPECT_EQ(opSchijf.AantalRijen(), 8);

  // A subsidiary cannot go under a separate return.
  venster.SelecteerKlant(123456782, 1);
  venster.actKlantToevoegenExecute();
  EXPECT_TRUE(dialogs.texts().last().endsWith("kunt u geen dochter toevoegen.\r\nMaak hiervoor eerst een fiscale eenheid aan."));
}

TEST_F(FrmKlantenTest, EnterInTheListOpensTheReturnAfterTheClientDialog) {
  // Stands in for the return form and only notes which variant it was asked to show, so an empty
  // list means that no return was opened.
  struct Nep : IAangifteFormulier {
    bool Toon(const AangifteOpdracht& o, qint64&) override {
      varianten << o.variant;
      return true;
    }
    QStringList varianten;
  } form;
  SetAangifteFormulier(&form);
  instellingen.MultiUserMode = false;
  TfrmKlanten venster(instellingen);
  venster.Init();
  enter(venster.lstKlanten);  // nothing selected: nothing opens
  EXPECT_TRUE(form.varianten.isEmpty());
  venster.SelecteerKlant(222333444, 1);
  // The client dialog comes before the return: cancelling it stops there, saving it goes on to the
  // return.
  dialogs.answerChoice("Annuleren");
  enter(venster.lstKlanten);
  EXPECT_TRUE(form.varianten.isEmpty());
  dialogs.answerChoice("Opslaan");
  // Enter in the tree takes the same road as Enter in the list.
  enter(venster.trvKlanten);
  EXPECT_EQ(form.varianten, QStringList{"TfrmAangifte2VPB_1Balans"});
}

TEST_F(FrmKlantenTest, AFailedReleaseIsReportedAndTheWindowClosesAllTheSame) {
  TfrmKlanten venster(instellingen);
  venster.Init();
  venster.show();
  // The lock is really taken first, so the window still believes it holds the list when the file
  // below names another holder.
  venster.actLockExecute();
  ASSERT_TRUE(venster.FLocked());
  // A reset elsewhere handed the lock to a colleague.
  schrijf(SlotBestandsnaam(map + "Klanten11.xml"), "gebruiker=collega\nhost=werkplek-elders\npid=4242\nstart=1\n");
  // Closing must succeed although the release fails; otherwise the user could not leave the
  // window.
  EXPECT_TRUE(venster.close());
  EXPECT_FALSE(venster.isVisible());
  ASSERT_EQ(dialogs.texts().size(), 1);
  EXPECT_TRUE(dialogs.texts()[0].startsWith("Kon de klantenlijst (" + map + "Klanten11.xml) niet beschermen"));
  // The column widths are stored even when the lock could not be given back.
  EXPECT_FALSE(LeesRegistryCU("\\Software\\Zelvo\\O2011\\KlantenlijstKolombreedtes", "Kol2").isEmpty());
}

TEST_F(FrmKlantenTest, AMessageAfterADeleteFindsTheViewsWithoutTheFreedRow) {
  // What the views show while a message is open: they may paint then.
  struct Kijker : ui::ScriptedDialogs {
    // Looks at the views before passing the request on, at the moment a message opens. Painting
    // them here would touch a freed row if the model still pointed to it.
    ui::Button show(const ui::DialogRequest& r) override {
      if (venster) {
        regels = venster->lstKlanten->model()->rowCount();
        venster->grab();  // paints both views
      }
      return ScriptedDialogs::show(r);
    }
    TfrmKlanten* venster = nullptr;
    // Stays -1 when no message came by while the window was being watched, which differs from a
    // list seen empty.
    int regels = -1;
  } kijker;
  // From here on messages go to the watcher, so the checks below read its texts and not the
  // fixture's.
  ui::DialogsScope scope2{kijker};
  TfrmKlanten venster(instellingen);
  venster.Init();
  venster.show();
  venster.actLockExecute();
  venster.SetOnderdrukVragen(true);
  // A reset elsewhere handed the list to a colleague: the save after the delete is refused.
  schrijf(SlotBestandsnaam(map + "Klanten11.xml"), "gebruiker=collega\nhost=werkplek-elders\npid=4242\nstart=1\n");
  venster.SelecteerKlant(111222333, 1);
  // Set only now, so that messages from the preparation are not counted.
  kijker.venster = &venster;
  venster.VerwijderKlantOfAangifte(true);
  // While the message is open the list view has no rows at all, so nothing can reach the deleted
  // one.
  EXPECT_EQ(kijker.regels, 0);
  ASSERT_FALSE(kijker.texts().isEmpty());
  EXPECT_TRUE(kijker.texts().last().contains("werkplek-elders"));
  // The window is destroyed before the watcher, so the pointer is cleared while both still exist.
  kijker.venster = nullptr;
  // Seven clients less one: the views are filled again, and the delete holds in memory although
  // the save was refused.
  EXPECT_EQ(venster.lstKlanten->model()->rowCount(), 6);
  EXPECT_EQ(venster.trvKlanten->model()->rowCount(), 3);
  QFile::remove(SlotBestandsnaam(map + "Klanten11.xml"));
}

TEST_F(FrmKlantenTest, TheTakeOverRunsUnderTheListsLockAndGivesItBackAlsoAfterAnError) {
  TfrmKlanten venster(instellingen);
  venster.Init();
  QAction* overnemen = venster.Actie(TActie::Importeren1);
  EXPECT_TRUE(overnemen->isVisible());
  EXPECT_EQ(overnemen->text(), "Overnemen gegevens van vorig jaar");

  // Cancelling the first question must leave no lock behind.
  dialogs.answerChoice("Annuleren");
  overnemen->trigger();
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_EQ(dialogs.shown()[0].caption, "Overnemen van de NAW-gegevens uit Oltra10");
  EXPECT_FALSE(venster.FLocked());

  bool locked = false;
  // Replaces the take-over itself: it notes whether the lock is held while it runs, then throws to
  // test the way back.
  TfrmKlanten::SetOvername([&locked](TfrmKlanten& v) {
    locked = v.FLocked();
    throw Fout("Kapot");
  });
  // Drops the earlier question and its answer, so that the texts below come from this run alone.
  dialogs.clear();
  overnemen->trigger();
  EXPECT_TRUE(locked);
  // The lock is given back on the error path too, and the error ends up as a message instead of
  // leaving the action.
  EXPECT_FALSE(venster.FLocked());
  EXPECT_TRUE(dialogs.texts().join("|").contains("Kapot"));
  EXPECT_EQ(venster.lstKlanten->model()->rowCount(), 7);
  EXPECT_FALSE(QFileInfo::exists(SlotBestandsnaam(map + "Klanten11.xml")));
}

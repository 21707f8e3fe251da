// The main window's small dialogs over a real data module: the tax-office
// codes, the quick client entry, the extra contact data, the mailbox data, the
// identity documents and the key overview, opened through the window's
// commands and buttons as the user opens them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <sys/stat.h>

#include "mainprogram/shell/common/colours.h"
#include "mainprogram/shell/common/dbedit.h"
#include "mainprogram/shell/common/dbgrid.h"
#include "mainprogram/shell/common/dblookupcombo.h"
#include "mainprogram/shell/dialogen/formextranaw.h"
#include "mainprogram/shell/dialogen/forminspcodes.h"
#include "mainprogram/shell/dialogen/formkorteinvoer.h"
#include "mainprogram/shell/dialogen/formmailbox.h"
#include "mainprogram/shell/dialogen/formtoetsen.h"
#include "platform/db/dberror.h"
#include "tests/shell/paginas_fixture.h"

namespace zelvo::shell {
namespace {

// Runs the small dialogs against the database that PaginaFixture opens, with three tax offices
// added. A modal dialog holds up the command that opens it, so a test first hands its step to
// opModaal, then issues the command, and checks the outcome once that returns; other tests build
// the dialog themselves and use show(). Results are compared both in the shared tables of dm()
// and, through opgeslagen, in what the database really holds.
class DialoogFixture : public paginatest::PaginaFixture {
protected:
  void SetUp() override {
    PaginaFixture::SetUp();
    db::Database& d = database();
    // Neither the codes nor the places are inserted in order, and the places differ in case, so
    // that each sort order puts a different row first.
    d.execute("INSERT INTO Inspecties (CODE, NAAM, VESTIGING, WOONPLAATS) VALUES "
              "('456', 'Belastingdienst', 'Kantoor Zuid', 'arnhem'), ('123', 'Belastingdienst', 'Kantoor Noord', "
              "'ZWOLLE'), ('789', 'Belastingdienst', 'Kantoor Oost', 'Breda')");
    // The rows went in by SQL, past the table object, which has to reread before it can show them.
    dm().Tbl_Inspecties->refresh();
  }

  static db::Database& database() { return db::Session::instance().database(AliasHuidigJaar); }

  // One stored value, read past every buffer.
  static QVariant opgeslagen(const QString& sql) {
    db::Statement q = database().prepare(sql);
    q.exec();
    // No row gives an invalid QVariant, which reads as "" or 0. A missing row therefore looks the
    // same as an empty field.
    return q.next() ? q.value(0) : QVariant();
  }

  // Runs `stap` on the modal dialog that the next command opens, once it is
  // up; a dialog the step leaves open is closed without its own close rules,
  // so a failing step never hangs the test.
  void opModaal(std::function<void(QDialog*)> stap) {
    // The window owns the timer, so one whose dialog never comes up goes away with the window.
    auto* timer = new QTimer(venster.get());
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, stap, this] {
      auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      // Ticks that come before the dialog is up are ignored; the timer just tries again 5 ms
      // later.
      if (!d) return;
      // Stopped before the step runs, because a further tick while the step handles events would
      // run it a second time. The timer is still emitting its signal here, hence deleteLater() and
      // not delete.
      timer->stop();
      timer->deleteLater();
      ++modaalGetoond;
      // Kept now, since the dialog may no longer exist when the test compares the name.
      modaalNaam = d->objectName();
      QApplication::setActiveWindow(d);
      settle();
      stap(d);
      // An ASSERT in the step only leaves the step, so the dialog can still be open here. The
      // qualified call skips any override of done(). The step must not delete the dialog, because
      // d is still used.
      if (d->isVisible()) d->QDialog::done(QDialog::Rejected);
    });
    timer->start();
  }

  int modaalGetoond = 0;
  // Stays empty when no dialog came up. Comparing it after the command is what proves that the
  // step, and the checks inside it, ran at all.
  QString modaalNaam;
};

// ---- tax-office codes ---------------------------------------------------------------

struct CodeGeval {
  // Page 1 uses the command for P_INSPECTIECODE; the other pages use the one for INSPECTIECODE.
  int pagina;
  // True chooses the row by double-click, false by the Return key.
  bool dubbelklik;
  const char* bpl;  // INSPECTIECODE afterwards
  const char* par;  // P_INSPECTIECODE afterwards
};

class InspectieCodes : public DialoogFixture, public ::testing::WithParamInterface<CodeGeval> {};

TEST_P(InspectieCodes, TheChosenCodeGoesToThePersonOfThePageShown) {
  const CodeGeval g = GetParam();
  // Both fields start with a recognisable old value, so a code written to the wrong field shows up
  // as clearly as one not written.
  database().execute("UPDATE Belplichtige SET INSPECTIECODE = 'OUD', P_INSPECTIECODE = 'OUD' WHERE ID = 1");
  dm().Tbl_BelPlichtige->refresh();
  toonPagina(g.pagina);
  opModaal([&](QDialog* d) {
    auto* grid = d->findChild<TDBGrid*>("DBGrid1");
    ASSERT_NE(grid, nullptr);
    // The grid follows the current record of this table, so moving the table selects the row that
    // is then chosen.
    ASSERT_TRUE(dm().Tbl_Inspecties->locate("CODE", "789"));
    settle();
    if (g.dubbelklik) {
      // visualRect gives viewport coordinates, which is why the double-click goes to the viewport
      // and not to the grid itself.
      const QModelIndex cel = grid->model()->index(grid->currentIndex().row(), 1);
      QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cel).center());
    } else {
      QTest::keyClick(grid, Qt::Key_Return);
    }
    EXPECT_FALSE(d->isVisible());
  });
  // Returns only after the dialog has closed, so the checks below see the final state.
  venster->commandos().voerUit(g.pagina == 1 ? "InspectieCodesParClick" : "InspectieCodesBplClick");
  EXPECT_EQ(modaalNaam, "Frm_InspCodes");
  // Browse means that the change was posted and not left waiting in an open edit.
  EXPECT_EQ(dm().Tbl_BelPlichtige->state(), db::DataSetState::Browse);
  EXPECT_EQ(opgeslagen("SELECT INSPECTIECODE FROM Belplichtige WHERE ID = 1").toString(), g.bpl);
  EXPECT_EQ(opgeslagen("SELECT P_INSPECTIECODE FROM Belplichtige WHERE ID = 1").toString(), g.par);
  EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();
}

// Page 0 changes only the first field and page 1 only the second. Page 2 issues the same command
// as page 0, yet both fields must keep OUD.
INSTANTIATE_TEST_SUITE_P(Paginas, InspectieCodes,
                         ::testing::Values(CodeGeval{0, false, "789", "OUD"}, CodeGeval{1, true, "OUD", "789"},
                                           CodeGeval{2, false, "OUD", "OUD"}));

TEST_F(DialoogFixture, TheCodeAndPlaceTitlesOrderTheListOthersDoNothing) {
  TFrm_InspCodes lijst(dm(), venster.get());
  lijst.show();
  settle();
  // Moves the table to the first record of the index now in use, so the code it returns tells
  // which order is active.
  auto eerste = [&] {
    dm().Tbl_Inspecties->first();
    return dm().Tbl_Inspecties->fieldByName("CODE").asString();
  };
  auto klik = [&](int kolom) {
    QHeaderView* kop = lijst.DBGrid1->horizontalHeader();
    // Aims 5 pixels inside the left edge of the section, at half height; sectionViewportPosition
    // already allows for horizontal scrolling.
    QTest::mouseClick(kop->viewport(), Qt::LeftButton, {},
                      QPoint(kop->sectionViewportPosition(kolom) + 5, kop->height() / 2));
    settle();
  };
  klik(3);  // WOONPLAATS, alphabetically whatever the case
  // Ignoring case the order is arnhem, Breda, ZWOLLE, so 456 comes first. Ordering capitals before
  // small letters would put Breda, code 789, first.
  EXPECT_EQ(eerste(), "456");
  EXPECT_EQ(dm().Tbl_Inspecties->indexName(), "Index_Woonplaats");
  klik(0);  // CODE
  EXPECT_EQ(eerste(), "123");
  klik(1);  // NAAM: nothing
  EXPECT_EQ(dm().Tbl_Inspecties->indexName(), "Index_Code");
  EXPECT_EQ(lijst.DBGrid1->model()->index(0, 0).data().toString(), "123");
}

// ---- quick client entry -------------------------------------------------------------

TEST_F(DialoogFixture, QuickEntryTakesOnlyTheSixReturnTypes) {
  TFormKorteInvoer invoer;
  invoer.show();
  QApplication::setActiveWindow(&invoer);
  settle();
  // The rows run in sequence on one record, so each expected value builds on the row before. The
  // first field starts at O, x is refused, c makes it C, and it stays C through Backspace, v and g
  // until T replaces it.
  struct Toets {
    TDBLookupComboBox* lijst;
    const char* veld;
    int toets;
    QString tekst;
    const char* daarna;
  };
  const Toets toetsen[] = {
      {invoer.DBLookupComboBox_Biljet, "SOORT_BILJET", Qt::Key_X, "x", "O"},
      {invoer.DBLookupComboBox_Biljet, "SOORT_BILJET", Qt::Key_C, "c", "C"},
      {invoer.DBLookupComboBox_Biljet, "SOORT_BILJET", Qt::Key_Backspace, "\b", "C"},
      {invoer.DBLookupComboBox_Biljet, "SOORT_BILJET", Qt::Key_V, "v", "C"},
      {invoer.DBLookupComboBox_Biljet, "SOORT_BILJET", Qt::Key_G, "g", "C"},
      {invoer.DBLookupComboBox_Biljet, "SOORT_BILJET", Qt::Key_T, "T", "T"},
      {invoer.DBLookupComboBox_P_Biljet, "P_SOORT_BILJET", Qt::Key_1, "1", "O"},
      {invoer.DBLookupComboBox_P_Biljet, "P_SOORT_BILJET", Qt::Key_F, "f", "F"},
  };
  for (const Toets& t : toetsen) {
    t.lijst->setFocus();
    // Built by hand so that the key code and its text can be set separately, as Backspace with the
    // text "\b" needs.
    QKeyEvent druk(QEvent::KeyPress, t.toets, Qt::NoModifier, t.tekst);
    QApplication::sendEvent(t.lijst, &druk);
    settle();
    EXPECT_EQ(dm().Tbl_BelPlichtige->fieldByName(t.veld).asString(), t.daarna) << t.tekst.toStdString();
  }
  // Focused, the lookup shows the edit colour.
  EXPECT_EQ(controlColour(invoer.DBLookupComboBox_P_Biljet), windowsColour(kKleurInvoer));
}

TEST_F(DialoogFixture, QuickEntryOnlyFromTheTaxpayerPageAndAfterYes) {
  toonPagina(2);
  dialogs.answer(ui::Button::Yes);  // the answer is not used
  venster->commandos().voerUit("Korteinvoer1Click");
  EXPECT_EQ(dialogs.texts(), QStringList{"Ga naar het tabblad \"Belastingplichtige\""});
  EXPECT_EQ(modaalGetoond, 0);

  toonPagina(0);
  // Drops the message of the first part, so that texts() holds only the question asked next.
  dialogs.clear();
  dialogs.answer(ui::Button::No);
  venster->commandos().voerUit("Korteinvoer1Click");
  EXPECT_EQ(dialogs.texts(), QStringList{"Wilt u nieuwe klanten ingeven via snelinvoer ?"});
  // After No, no new record may have been begun.
  EXPECT_EQ(dm().Tbl_BelPlichtige->state(), db::DataSetState::Browse);

  dialogs.answer(ui::Button::Yes);
  opModaal([&](QDialog* d) {
    // The new record is already begun when the dialog appears, not at the first key typed.
    EXPECT_EQ(dm().Tbl_BelPlichtige->state(), db::DataSetState::Insert);
    auto* f = static_cast<TFormKorteInvoer*>(d);
    EXPECT_EQ(d->geometry(), venster->geometry());
    f->DBEdit_Zoeknaam->setFocus();
    QTest::keyClicks(f->DBEdit_Zoeknaam, "de boer");
    QTest::mouseClick(f->ButtonOpslaanEnNieuw, Qt::LeftButton);
    settle();
    // The first new client is stored, the next one is begun.
    EXPECT_EQ(dm().Tbl_BelPlichtige->state(), db::DataSetState::Insert);
    f->Afsluiten1->trigger();
  });
  venster->commandos().voerUit("Korteinvoer1Click");
  EXPECT_EQ(modaalNaam, "FormKorteInvoer");
  EXPECT_EQ(opgeslagen("SELECT COUNT(*) FROM Belplichtige WHERE ZOEKNAAM = 'De boer'").toInt(), 1);
  // Drops the record that may still be begun after the last save, so that no insert is left
  // pending when the test ends.
  dm().Tbl_BelPlichtige->cancel();
}

TEST_F(DialoogFixture, DeletingInQuickEntryTakesTheWholeReturn) {
  // Makes sure there are children to delete; without them the count of 0 further on would prove
  // nothing.
  ASSERT_EQ(opgeslagen("SELECT COUNT(*) FROM Kinderen WHERE ID = 1").toInt(), 2);
  TFormKorteInvoer invoer;
  invoer.show();
  settle();
  // The button deletes the current record, so client 1 has to be the current one before the click.
  dm().Tbl_BelPlichtige->first();
  ASSERT_EQ(dm().Tbl_BelPlichtige->fieldByName("ID").asInteger(), 1);

  // The answer must be ready before the click, because the question is asked while the click is
  // being handled.
  dialogs.answer(ui::Button::Ok);
  QTest::mouseClick(invoer.ToolButtonDelete, Qt::LeftButton);
  settle();
  for (const char* tabel : {"Belplichtige", "Kinderen", "Vragen", "Hoofd_Diversen"})
    EXPECT_EQ(opgeslagen(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID = 1").arg(tabel)).toInt(), 0) << tabel;
  EXPECT_EQ(opgeslagen("SELECT COUNT(*) FROM Belplichtige").toInt(), 1);
  // The table must have moved on to the remaining client, and the children of the deleted one must
  // be gone from their table as well.
  EXPECT_EQ(dm().Tbl_BelPlichtige->fieldByName("ID").asInteger(), 2);
  EXPECT_EQ(dm().Tbl_Kinderen->recordCount(), 0);

  // A new client never stored is only dropped: nothing asked, nothing deleted.
  dialogs.clear();
  // An appended record that was never posted sends the same button down its other path.
  dm().Tbl_BelPlichtige->append();
  QTest::mouseClick(invoer.ToolButtonDelete, Qt::LeftButton);
  settle();
  EXPECT_TRUE(dialogs.texts().isEmpty());
  EXPECT_EQ(dm().Tbl_BelPlichtige->state(), db::DataSetState::Browse);
  EXPECT_EQ(opgeslagen("SELECT COUNT(*) FROM Belplichtige").toInt(), 1);
}

// ---- extra contact data -------------------------------------------------------------

TEST_F(DialoogFixture, ExtraDataStaysOpenWhileTheDatabaseRefusesThePost) {
  bool weigeren = true;
  auto vorige = dm().Tbl_BelPlichtige->beforePost;
  // The handler refers to local variables of this test, so the previous handler must be put back
  // before the test returns. While refusing it throws before calling that handler, so nothing of
  // the post goes ahead.
  dm().Tbl_BelPlichtige->beforePost = [&](db::DataSet& ds) {
    if (weigeren) throw db::DbError(QStringLiteral("geweigerd"));
    if (vorige) vorige(ds);
  };
  opModaal([&](QDialog* d) {
    auto* extra = static_cast<TFrm_ExtraNAW*>(d);
    EXPECT_EQ(QApplication::focusWidget(), extra->DBEdit_Tel_Mobiel);
    QTest::keyClicks(extra->DBEdit_Tel_Mobiel, "06-11223344");
    QTest::keyClick(extra->DBEdit_Tel_Mobiel, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), extra->DBEdit_Tel_Werk);
    QTest::keyClick(extra->DBEdit_Tel_Werk, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), extra->DBEdit_Tel_Mobiel);
    // Escape tries to store first. The refused post must give the message, leave the database
    // untouched and keep the dialog open, so that the typed number is not lost.
    QTest::keyClick(extra->DBEdit_Tel_Mobiel, Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(dialogs.texts(), QStringList{"Fout: opslaan extra telefoonnummers"});
    EXPECT_TRUE(opgeslagen("SELECT TEL_MOBIEL FROM Belplichtige WHERE ID = 1").toString().isEmpty());
    // With the refusal lifted, F12 stores the same input without retyping and closes the dialog.
    weigeren = false;
    QTest::keyClick(extra->DBEdit_Tel_Mobiel, Qt::Key_F12);
    EXPECT_FALSE(d->isVisible());
  });
  QTest::mouseClick(w<QToolButton>("SpeedButton4"), Qt::LeftButton);
  EXPECT_EQ(modaalNaam, "Frm_ExtraNAW");
  EXPECT_EQ(opgeslagen("SELECT TEL_MOBIEL FROM Belplichtige WHERE ID = 1").toString(), "06-11223344");
  dm().Tbl_BelPlichtige->beforePost = vorige;
}

// ---- mailbox and identity documents ---------------------------------------------------

TEST_F(DialoogFixture, TheMailboxPasswordIsMaskedAndStoredForTheFilingLibrary) {
  opModaal([&](QDialog* d) {
    auto* mailbox = static_cast<TFormMailbox*>(d);
    EXPECT_EQ(mailbox->DBEditMailboxpassword->echoMode(), QLineEdit::Password);
    mailbox->DBEditMailboxnaam->setFocus();
    QTest::keyClicks(mailbox->DBEditMailboxnaam, "kantoor");
    mailbox->DBEditMailboxpassword->setFocus();
    QTest::keyClicks(mailbox->DBEditMailboxpassword, "Geheim#1");
    // displayText() is what the field shows on screen, whereas text() would return the typed
    // password even when masked.
    EXPECT_NE(mailbox->DBEditMailboxpassword->displayText(), "Geheim#1");
    QTest::mouseClick(d->findChild<QPushButton*>("PanelSluiten"), Qt::LeftButton);
  });
  venster->commandos().voerUit("Mailboxgegevens1Click");
  EXPECT_EQ(modaalNaam, "FormMailbox");
  // The conditions also check the type and name in the row: if either was stored differently, no
  // row matches and the result is empty.
  EXPECT_EQ(opgeslagen("SELECT Mailboxpassword FROM Mailbox WHERE MailboxType = 'IB' AND Mailboxnaam = 'kantoor'")
                .toString(),
            "Geheim#1");
}

TEST_F(DialoogFixture, TheDatabaseFileIsReadableOnlyByOwnerAndGroup) {
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(db::Database::fileInFolder(databaseMap)).constData(), &st), 0);
  // The mask removes the file type bits: 0100660 & 0777 leaves 0660, read and write for owner and
  // group and nothing for others.
  EXPECT_EQ(st.st_mode & 0777, 0660u);
}

TEST_F(DialoogFixture, TheIdentityDocumentIsStoredOnClosingAndItsStatusShown) {
  opModaal([&](QDialog* d) {
    for (auto [naam, tekst] : {std::pair{"DBEditIDDocType", "Paspoort"}, std::pair{"DBEditIDDocNummer", "NX12345"},
                               std::pair{"DBEditIDDocGeldig", "01-01-2099"}}) {
      auto* e = d->findChild<TDBEdit*>(naam);
      ASSERT_NE(e, nullptr) << naam;
      e->setFocus();
      QTest::keyClicks(e, tekst);
    }
    // Sent to the dialog itself, with the last field typed in but not left, so closing has to
    // store that input too.
    QTest::keyClick(d, Qt::Key_Escape);
  });
  venster->commandos().voerUit("ImageIDDocClick");
  EXPECT_EQ(modaalNaam, "FormIDDoc");
  EXPECT_EQ(opgeslagen("SELECT IDDOC_NUMMER FROM Belplichtige WHERE ID = 1").toString(), "NX12345");
  // The comparison is exact; the three trailing spaces belong to the label's text.
  EXPECT_EQ(tekst("LabelIDDocStatus"), "OK   ");
}

// ---- key overview -------------------------------------------------------------------

TEST_F(DialoogFixture, TheKeyOverviewListsTheKeysAndClosesOnF12) {
  opModaal([&](QDialog* d) {
    auto* toetsen = static_cast<TFrm_Toetsen*>(d);
    EXPECT_EQ(d->windowTitle(), "Toetsen overzicht");
    EXPECT_EQ(toetsen->PageControl1->currentIndex(), 0);
    EXPECT_EQ(toetsen->PageControl1->tabText(1), "Extra");
    EXPECT_EQ(toetsen->Memo1->toPlainText().split('\n'), TFrm_Toetsen::Regels());
    EXPECT_TRUE(toetsen->Memo2->toPlainText().isEmpty());
    toetsen->Memo1->setFocus();
    // The memo must refuse the focus, so F12 is sent to whichever widget does hold it.
    EXPECT_FALSE(toetsen->Memo1->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
    EXPECT_FALSE(d->isVisible());
  });
  QTest::mouseClick(w<QToolButton>("SpeedButton7"), Qt::LeftButton);
  EXPECT_EQ(modaalNaam, "Frm_Toetsen");
  // The memo was compared with this same list, so a line dropped from the list would go unnoticed
  // there. The fixed count, and the text at index 4, the fifth line, catch that.
  EXPECT_EQ(TFrm_Toetsen::Regels().size(), 20);
  EXPECT_EQ(TFrm_Toetsen::Regels().at(4), " F5          =  ");
}

}  // namespace
}  // namespace zelvo::shell

// The income-provision expenses screen with real widgets over a real
// database: closing writes UIV, the category column refuses the categories
// no longer in use, and GetUiv reached by name from a loaded library.
#include <dlfcn.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>

#include <QPlainTextEdit>

#include "mainprogram/shell/common/dbedit.h"
#include "mainprogram/shell/common/dbgrid.h"
#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/settings/regsettings.h"
#include "mainprogram/shell/schermen/uivhoofdform.h"

#include <QScreen>
#include "tests/engine/datamodule/dm_fixture.h"

namespace zelvo::test {
namespace {

using shell::TUivHoofdForm;

class UivScherm : public DataModuleTest {
protected:
  // Opens the database before adding the client, so a test calls this first. Both import marks
  // start at 'J', so a mark found empty later was cleared by the screen.
  int klant(const QString& partner) {
    open();
    const int id = addClient(QStringLiteral("Jansen"), partner);
    exec(QStringLiteral("UPDATE Belplichtige SET ImportedUivBpl = 'J', ImportedUivPar = 'J' WHERE ID = %1").arg(id));
    return id;
  }
  void exec(const QString& sql) {
    db::Statement q = database().prepare(sql);
    database().exec(q);
  }
  // Types as the user does: the first key opens the cell's editor, the rest go into it.
  static void typ(TUivHoofdForm& f, const QString& tekst) {
    // The target is looked up again for every character: the first key goes to the grid and may
    // open the editor, and a target chosen once would keep sending the rest to the grid.
    for (QChar c : tekst) {
      QWidget* doel = f.DBGrid_Uiv->inplaceEditor() ? static_cast<QWidget*>(f.DBGrid_Uiv->inplaceEditor()) : f.DBGrid_Uiv;
      QTest::keyClicks(doel, QString(c));
    }
  }
  static void enter(TUivHoofdForm& f) {
    QTest::keyClick(f.DBGrid_Uiv->inplaceEditor() ? static_cast<QWidget*>(f.DBGrid_Uiv->inplaceEditor()) : f.DBGrid_Uiv,
                    Qt::Key_Return);
  }
  // Runs `stap` on the modal screen once it shows, then closes it.
  static void opHetScherm(std::function<void(TUivHoofdForm&)> stap) {
    // Must be armed before the call that shows the modal screen, because that call returns only
    // after the screen has closed. The timer then fires inside the screen's own event loop. It
    // lives on the heap since this function has returned by then, and it keeps polling every 20 ms
    // until a TUivHoofdForm is the active modal widget.
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, stap] {
      auto* form = qobject_cast<TUivHoofdForm*>(QApplication::activeModalWidget());
      if (!form) return;
      // Stopped before the step runs, so a step that processes events cannot start itself a second
      // time. The timer is deleted later because this code still runs inside its signal.
      timer->stop();
      timer->deleteLater();
      stap(*form);
      form->Act_Afsluiten->trigger();
    });
    timer->start();
  }
};

TEST_F(UivScherm, ClosingWithoutEditsWritesUivAndTheMainWindowReadsIt) {
  const int id = klant(QStringLiteral("J"));
  // Amounts are stored in ten-thousandths: 1230000 is 123.00 and 100000 is 10.00, so closing has
  // to write 1330000 as the UIV total.
  exec(QStringLiteral("INSERT INTO TotUiv (ID, ZIEKTEKOSTEN, AFNEMING) VALUES (%1, 1230000, 100000)").arg(id));
  ASSERT_TRUE(dm->Tbl_BelPlichtige->locate("ID", id));
  QStringList tijdens;
  opHetScherm([&](TUivHoofdForm& f) {
    tijdens << f.windowTitle() << f.Memo_Uitgaven->toPlainText().section('\n', 0, 0)
            << QString::number(f.Act_Partner->isEnabled());
  });
  EXPECT_EQ(shell::ToonUivScherm(nullptr, id, 1), 1);
  EXPECT_EQ(tijdens, (QStringList{"Uitgaven Inkomensvoorziening ( UIV )",
                                  "Cat 1 = Vervallen (voorheen: Lijfrentepremies basisruimte)", "1"}));
  EXPECT_EQ(valueOf("B_Totalen", "UIV", id).toLongLong(), 1330000);
  EXPECT_EQ(valueOf("Belplichtige", "ImportedUivBpl", id).toString(), QString());
  // These two read through the data module's own tables, with no refresh by the test in between,
  // so they fail if the screen writes the database but leaves the main window's records stale.
  EXPECT_EQ(dm->Tbl_B_EindTotalen->fieldByName("UIV").asCurrency(), Currency::fromRaw(1330000));
  EXPECT_EQ(dm->Tbl_BelPlichtige->fieldByName("ImportedUivBpl").asString(), QString());
  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join("|").toStdString();
}

TEST_F(UivScherm, TheCategoryColumnTakesOnlyTheCategoriesInUse) {
  const int id = klant(QStringLiteral("N"));
  TUivHoofdForm form;
  form.SetClientId(id);
  form.show();
  // The second value is the text the editor must hold after typing. With "41" both keys are
  // refused and nothing remains; with "26" the 2 is taken and the 6 is not added, which leaves
  // "2".
  const struct {
    const char* getypt;
    const char* categorie;
  } gevallen[] = {{"1", ""}, {"4", ""}, {"9", ""}, {"-", ""}, {"3", "3"}, {"8", "8"}, {"41", ""}, {"26", "2"}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.getypt);
    form.NieuweRegel();
    ASSERT_EQ(form.DBGrid_Uiv->selectedIndex(), 0);
    typ(form, QString::fromLatin1(g.getypt));
    // A refused key may leave an empty editor or no editor at all, and both pass. The else branch
    // fails a case that expects text, so an editor that never opened cannot pass for "3" or "8".
    if (QLineEdit* e = form.DBGrid_Uiv->inplaceEditor()) {
      EXPECT_EQ(e->text(), QString::fromLatin1(g.categorie));
    } else {
      EXPECT_STREQ(g.categorie, "");
    }
    // The line is dropped without being posted, so the next case starts on a fresh line and no
    // case leaves a record behind.
    form.DBGrid_Uiv->setEditorMode(false);
    form.DataModule().Tbl_Uiv->cancel();
  }
  form.close();
}

TEST_F(UivScherm, LinesTypedOnTheScreenReachTheTotalsAndTheOverview) {
  const int id = klant(QStringLiteral("J"));
  TUivHoofdForm form;
  form.SetClientId(id);
  form.show();
  form.NieuweRegel();
  typ(form, QStringLiteral("3"));
  enter(form);
  typ(form, QStringLiteral("premie"));
  enter(form);
  typ(form, QStringLiteral("250"));
  // Return steps from category to description to amount; on the amount it posts nothing visible
  // yet but opens the next line, which is why the state is Insert and the selection is back at
  // column 0.
  enter(form);  // the last column: a new line
  EXPECT_EQ(form.DataModule().Tbl_Uiv->state(), db::DataSetState::Insert);
  EXPECT_EQ(form.DBGrid_Uiv->selectedIndex(), 0);
  form.PageControl->setCurrentIndex(1);  // leaving the lines: the empty new line goes, the totals are recomputed
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Overzicht"));
  EXPECT_EQ(form.DataModule().Tbl_Uiv->recordCount(), 1);
  EXPECT_EQ(form.DBEdit_Ziektekosten->text(), QStringLiteral("250"));
  EXPECT_EQ(form.DBEdit_Waz->text(), QStringLiteral("0"));
  EXPECT_EQ(form.DBEdit_Totaal->text(), QStringLiteral("250"));
  // Typed as "premie" and stored with a capital. AANGEVER was not typed at all: the screen fills
  // in '1' for the person it is showing.
  EXPECT_EQ(valueOf("Uiv", "OMSCHRIJVING", id).toString(), QStringLiteral("Premie"));
  EXPECT_EQ(valueOf("Uiv", "AANGEVER", id).toString(), QStringLiteral("1"));
  form.close();
  EXPECT_EQ(valueOf("B_Totalen", "UIV", id).toLongLong(), 2500000);
  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join("|").toStdString();
}

TEST_F(UivScherm, TheScreenWithItsFrameStaysInsideTheAvailableArea) {
  const int id = klant(QStringLiteral("N"));
  // A remembered size far larger than the display forces the screen to shrink. The start point
  // (10, 20) used below would also push a full-size frame over the edge, so it has to be moved as
  // well.
  WriteRegInteger(RegKeyGebruiker + "WindowInfo", "Width", 5000);
  WriteRegInteger(RegKeyGebruiker + "WindowInfo", "Height", 4000);
  QRect buiten, werk;
  opHetScherm([&](TUivHoofdForm& f) {
    // Measured while the screen is open and including the window frame, since the frame has to fit
    // too, not just the contents.
    buiten = f.frameGeometry();
    werk = f.screen()->availableGeometry();
  });
  shell::ToonUivScherm(nullptr, id, 1, nullptr, QPoint(10, 20));
  EXPECT_TRUE(werk.contains(buiten)) << buiten.x() << "," << buiten.y() << " " << buiten.width() << "x"
                                     << buiten.height();
  EXPECT_EQ(buiten.size(), werk.size());
}

TEST_F(UivScherm, GetUivFromALoadedLibraryGivesThePersonAfterTheSwitch) {
  const int id = klant(QStringLiteral("N"));
  // The line belongs to person '2' only. That is why the partner shows one record and the
  // taxpayer, after the switch, none.
  exec(QStringLiteral("INSERT INTO Uiv (ID, CAT, BEDRAG, AANGEVER) VALUES (%1, '2', 70000, '2')").arg(id));
  exec(QStringLiteral("INSERT INTO P_TotUiv (ID, INVALIDE) VALUES (%1, 70000)").arg(id));
  // RTLD_LOCAL keeps the library's symbols out of the global scope, so its entry point is fetched
  // through the handle. The library itself looks up GetUiv with RTLD_DEFAULT, which works only if
  // the running program exports that name.
  void* lib = dlopen(ZELVO_UIV_AANROEPER, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(lib, nullptr) << dlerror();
  using Aanroep = int (*)(int, int, int*);
  auto roep = reinterpret_cast<Aanroep>(dlsym(lib, "RoepGetUivAan"));
  ASSERT_NE(roep, nullptr);

  // The main window's last size, which the screen takes, leaves room at the caller's left.
  WriteRegInteger(RegKeyGebruiker + "WindowInfo", "Width", 600);
  WriteRegInteger(RegKeyGebruiker + "WindowInfo", "Height", 400);
  QStringList gezien;
  opHetScherm([&](TUivHoofdForm& f) {
    gezien << QString::number(f.DataModule().Persoon) << QString::number(f.DataModule().Tbl_Uiv->recordCount())
           << QString::number(f.Act_Partner->isEnabled()) << QString::number(f.pos().x());
    f.Act_Belastingplichtige->trigger();
    gezien << QString::number(f.DataModule().Persoon) << QString::number(f.DataModule().Tbl_Uiv->recordCount());
  });
  // Starts at a value no answer uses, so a result that GetUiv never wrote shows up as -5.
  int resultaat = -5;
  EXPECT_EQ(roep(2, id, &resultaat), 1);
  EXPECT_EQ(resultaat, 1);
  // In order: person 2, one line, partner action disabled, left edge 10 as in the caller's bounds,
  // then person 1 with no lines after the switch.
  EXPECT_EQ(gezien, (QStringList{"2", "1", "0", "10", "1", "0"}));
  EXPECT_EQ(valueOf("P_Totalen", "UIV", id).toLongLong(), 70000);

  // A person other than 1 or 2, or a client that does not exist: nothing is
  // shown and both the answer and the result say 0.
  for (const auto& [persoon, klantId] : {std::pair{7, id}, std::pair{0, id}, std::pair{1, id + 1000}}) {
    SCOPED_TRACE(persoon);
    bool getoond = false;
    // The screen should stay away here, but if it did appear the modal call would block the test;
    // this timer closes it and records that it was seen. As a local it ends with each round.
    QTimer sluiter;
    sluiter.setInterval(20);
    QObject::connect(&sluiter, &QTimer::timeout, [&getoond] {
      if (auto* f = qobject_cast<TUivHoofdForm*>(QApplication::activeModalWidget())) {
        getoond = true;
        f->Act_Afsluiten->trigger();
      }
    });
    sluiter.start();
    resultaat = -5;
    EXPECT_EQ(roep(persoon, klantId, &resultaat), 0);
    EXPECT_EQ(resultaat, 0);
    EXPECT_FALSE(getoond);
  }

  // Without an open database nothing is shown.
  dm.reset();
  // The person and client are valid here, so only the closed database can account for the 0.
  db::Session::instance().closeAll();
  resultaat = -5;
  EXPECT_EQ(roep(1, id, &resultaat), 0);
  EXPECT_EQ(resultaat, 0);
  dlclose(lib);
}

}  // namespace
}  // namespace zelvo::test

// The filled form in the program's own window: its pages with the values
// shown, zoom and page moves, printing through `lp` on the chosen printer,
// saving a copy where the user picks, and the desktop's viewer when the
// window cannot read the file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "mainprogram/pdfforms/formulierpdf.h"
#include "mainprogram/pdfforms/formuliervuller.h"
#include "mainprogram/pdfforms/venster/formuliervenster.h"
#include "platform/os/desktopshell.h"
#include "platform/ui/scripteddialogs.h"
#include "tests/pdfforms/pdfforms_support.h"
#include "tests/support/recording_opener.h"
#include "tests/support/temp_env.h"

namespace zelvo::pdfforms {
namespace {

// Each test gets its own two-page form in a fresh folder, filled before the test body starts;
// gevuld is the path of the result. Only the two fields of page 1 receive a value. Bedrag on page
// 2 stays empty, and the page comparison relies on that.
class FormulierVensterTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Whatever the scripted dialogs report through this callback fails the test, with its text in
    // the output.
    dialogs.onUnexpected = [](const QString& what) { ADD_FAILURE() << what.toStdString(); };
    folder = test::freshDir("venster");
    // The names naam, sofi and bedrag return in the second column of the description rows below.
    // That shared name ties a value to its place in the PDF.
    MaakFormulierPdf(folder + "/Proef.pdf", "Proefformulier", 2,
                     {{1, "naam", "Naam"}, {1, "sofi", "Burgerservicenummer"}, {2, "bedrag", "Bedrag"}});
    test::writeCp1252(folder + "/Proef.txt",
                      {"Formulierbeschrijver,1.1", "ColCount=13", "Proef,2,C:\\Zelvo\\Pdf\\Proef.pdf,.\\Pdf\\Proef.fdf,0",
                       "Pagina1", "#,naam,Naam,Naam,0,T", "#,sofi,Sofinummer,Sofinummer,0,T", "Pagina2",
                       "#,bedrag,Bedrag,Bedrag,0,T"});
    vuller.SetBeschrijving(folder + "/Proef.txt");
    vuller.SetWaarde(vuller.ZoekVeld("Naam"), QStringLiteral("JANSEN JANSEN JANSEN"));
    vuller.SetWaarde(vuller.ZoekVeld("Sofinummer"), QStringLiteral("123456782"));
    // Values first, then the FDF, then the path of the filled PDF: a value set after this call
    // would not be in the FDF just written.
    vuller.SchrijfFdf();
    gevuld = vuller.GevuldePdf();
  }
  // A script that writes each argument on a line of "args.txt" beside it.
  QString opnameProgramma() {
    const QString script = folder + "/lp";
    QFile f(script);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // The script appends, so two runs without removing args.txt in between leave both argument
    // lists in it. The quoted "$@" keeps an argument with spaces on one line, and with the format
    // given first, printf prints an argument such as -d as plain text.
    f.write(("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + folder + "/args.txt'; done\n").toUtf8());
    // Closed before use: this flushes the text, and Linux can refuse to run a file that is still
    // open for writing.
    f.close();
    QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return script;
  }
  // A file that cannot be opened reads as an empty string, so a missing args.txt shows up as a
  // failed comparison in the test itself.
  QString gelezen(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }

  ui::ScriptedDialogs dialogs;
  // Declared after dialogs because it refers to it: members are destroyed in reverse order, so the
  // scope ends while dialogs still exists.
  ui::DialogsScope scope{dialogs};
  QString folder, gevuld;
  TFormulierVuller vuller;
};

TEST_F(FormulierVensterTest, ShowsEveryPageWithTheFilledValues) {
  TFormulierVenster venster;
  ASSERT_TRUE(venster.Laad(gevuld));
  EXPECT_EQ(venster.PaginaAantal(), 2);
  ASSERT_EQ(venster.Paginas().size(), 2u);
  EXPECT_EQ(venster.Bestand(), QFileInfo(gevuld).absoluteFilePath());

  // The same page of the empty form looks different: the values are drawn.
  TFormulierVenster leeg;
  ASSERT_TRUE(leeg.Laad(folder + "/Proef.pdf"));
  const QImage metWaarden = venster.Paginas()[0]->pixmap().toImage();
  const QImage zonder = leeg.Paginas()[0]->pixmap().toImage();
  // Set ZELVO_VENSTER_BEELD to an existing folder to keep both renderings for a look; without it
  // nothing is written.
  if (qEnvironmentVariableIsSet("ZELVO_VENSTER_BEELD")) {
    metWaarden.save(qEnvironmentVariable("ZELVO_VENSTER_BEELD") + "/met.png");
    zonder.save(qEnvironmentVariable("ZELVO_VENSTER_BEELD") + "/zonder.png");
  }
  // Images of different sizes also compare as unequal, so without this check the next one could
  // pass with no value drawn.
  ASSERT_EQ(metWaarden.size(), zonder.size());
  EXPECT_NE(metWaarden, zonder);
  // Page 2 holds no value: alike.
  EXPECT_EQ(venster.Paginas()[1]->pixmap().toImage(), leeg.Paginas()[1]->pixmap().toImage());

  // What is no PDF is not shown.
  QFile tekst(folder + "/geen.pdf");
  ASSERT_TRUE(tekst.open(QIODevice::WriteOnly));
  tekst.write("geen pdf");
  tekst.close();
  TFormulierVenster fout;
  EXPECT_FALSE(fout.Laad(folder + "/geen.pdf"));
  EXPECT_FALSE(fout.Laad(folder + "/bestaat-niet.pdf"));
}

TEST_F(FormulierVensterTest, ZoomAndPagesMoveWithinTheirBounds) {
  TFormulierVenster venster;
  ASSERT_TRUE(venster.Laad(gevuld));
  venster.resize(700, 500);
  venster.show();
  const int breedte = venster.Paginas()[0]->width();
  EXPECT_EQ(venster.LabelZoom->text(), "100 %");
  venster.Inzoomen();
  EXPECT_DOUBLE_EQ(venster.Zoom(), 1.25);
  // A width is a whole number of pixels, hence the margin of 1.
  EXPECT_NEAR(venster.Paginas()[0]->width(), breedte * 1.25, 1);
  EXPECT_EQ(venster.LabelZoom->text(), "125 %");
  // More steps than the range holds, in both directions: the zoom has to stop at 4.0 and at 0.25.
  for (int i = 0; i < 20; ++i) venster.Inzoomen();
  EXPECT_DOUBLE_EQ(venster.Zoom(), 4.0);
  for (int i = 0; i < 40; ++i) venster.Uitzoomen();
  EXPECT_DOUBLE_EQ(venster.Zoom(), 0.25);
  // Back to 100 %, so that the Plus key further down gives exactly 1.25.
  venster.ZetZoom(1.0);

  // Pages count from 0 in the code and from 1 in the label.
  EXPECT_EQ(venster.HuidigePagina(), 0);
  EXPECT_EQ(venster.LabelPagina->text(), "Pagina 1 van 2");
  QTest::keyClick(&venster, Qt::Key_PageDown);
  EXPECT_EQ(venster.HuidigePagina(), 1);
  EXPECT_EQ(venster.LabelPagina->text(), "Pagina 2 van 2");
  // A page outside the form goes to the nearest one: 7 becomes the last page, index 1, and -3
  // becomes 0.
  venster.GaNaarPagina(7);
  EXPECT_EQ(venster.HuidigePagina(), 1);
  venster.GaNaarPagina(-3);
  EXPECT_EQ(venster.HuidigePagina(), 0);
  QTest::keyClick(&venster, Qt::Key_Plus);
  EXPECT_DOUBLE_EQ(venster.Zoom(), 1.25);
  QTest::keyClick(&venster, Qt::Key_Escape);
  EXPECT_FALSE(venster.isVisible());
}

TEST_F(FormulierVensterTest, PrintsThroughLpOnTheChosenPrinterWithAnArgumentList) {
  qputenv("LPDEST", "Kantoor-Biljetten");
  TFormulierVenster venster;
  // Removed before the check, which shows that the window took the printer when it was constructed
  // and does not need the variable afterwards.
  qunsetenv("LPDEST");
  EXPECT_EQ(venster.printBestemming, "Kantoor-Biljetten");
  ASSERT_TRUE(venster.Laad(gevuld));
  venster.printProgramma = opnameProgramma();
  EXPECT_TRUE(venster.Afdrukken());
  // Option and printer are two separate arguments, and -- ends the options, so a path that starts
  // with a dash is still read as a file.
  EXPECT_EQ(gelezen(folder + "/args.txt"), "-d\nKantoor-Biljetten\n--\n" + venster.Bestand() + "\n");

  QFile::remove(folder + "/args.txt");
  // With no printer chosen, -d has to go as well; left alone it would take the next argument as
  // its value.
  venster.printBestemming.clear();  // the default printer
  EXPECT_TRUE(venster.Afdrukken());
  EXPECT_EQ(gelezen(folder + "/args.txt"), "--\n" + venster.Bestand() + "\n");

  venster.printProgramma = folder + "/geen-programma";
  venster.ButtonAfdrukken->click();
  // Exactly one text: the two successful prints above gave no message.
  ASSERT_EQ(dialogs.texts().size(), 1);
  EXPECT_EQ(dialogs.texts()[0], "Het formulier kan niet worden afgedrukt.\nHet formulier staat in: " + venster.Bestand());
}

TEST_F(FormulierVensterTest, SavesACopyWhereTheUserPicksAndReplacesOnlyWhenAsked) {
  TFormulierVenster venster;
  ASSERT_TRUE(venster.Laad(gevuld));
  const QString doelMap = test::freshDir("bewaard");
  const QString doel = doelMap + "/Aangifte 2011.pdf";

  // No folder chosen: saving reports false and writes nothing. The file name is not asked for, the
  // window supplies it.
  dialogs.answerFolder(std::nullopt);
  EXPECT_FALSE(venster.OpslaanAls());
  EXPECT_FALSE(QFile::exists(doel));

  dialogs.answerFolder(doelMap);
  EXPECT_TRUE(venster.OpslaanAls());
  QFile kopie(doel);
  ASSERT_TRUE(kopie.open(QIODevice::ReadOnly));
  QFile bron(gevuld);
  ASSERT_TRUE(bron.open(QIODevice::ReadOnly));
  EXPECT_EQ(kopie.readAll(), bron.readAll());
  // The mask leaves only the read rights of group and others, which must be empty. Mode 0600
  // passes, 0644 would not.
  EXPECT_EQ(QFile::permissions(doel) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
  EXPECT_EQ(dialogs.texts().last(), "Het formulier is opgeslagen als " + doel);

  // Already there: kept unless the user says to replace it.
  QFile::setPermissions(doel, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  {
    // The inner block closes the file, so "oud" is on disk before the window looks at it.
    QFile f(doel);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("oud");
  }
  // Two answers in the order in which they are asked for: the folder, then whether to replace.
  dialogs.answerFolder(doelMap).answer(ui::Button::No);
  EXPECT_FALSE(venster.OpslaanAls());
  EXPECT_EQ(gelezen(doel), "oud");
  dialogs.answerFolder(doelMap).answer(ui::Button::Yes);
  EXPECT_TRUE(venster.OpslaanAls());
  EXPECT_NE(gelezen(doel), "oud");
}

TEST_F(FormulierVensterTest, TheOutputShowsItsWindowOrHandsWhatItCannotReadToTheDesktop) {
  VensterFormulierUitvoer uitvoer;
  EXPECT_TRUE(uitvoer.Toon(gevuld));
  TFormulierVenster* venster = nullptr;
  // Toon returns only a bool, so the window has to be found among the top-level widgets of the
  // application.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* v = qobject_cast<TFormulierVenster*>(w); v && v->isVisible()) venster = v;
  ASSERT_NE(venster, nullptr);
  EXPECT_EQ(venster->Bestand(), QFileInfo(gevuld).absoluteFilePath());
  venster->close();  // deletes itself
  // No event loop runs here, so the pending deletion is carried out by hand and the window is gone
  // before the test goes on.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  QFile tekst(folder + "/geen.pdf");
  ASSERT_TRUE(tekst.open(QIODevice::WriteOnly));
  tekst.write("geen pdf");
  tekst.close();
  const QString opener = test::recordingLauncher("pdflezer");
  os::setShellLauncher(opener);
  EXPECT_TRUE(uitvoer.Toon(folder + "/geen.pdf"));
  EXPECT_EQ(test::recordedArguments(opener), QStringList{folder + "/geen.pdf"});
  // The launcher outlives this test, so it is put back for the tests that follow.
  os::setShellLauncher(QString());
  EXPECT_FALSE(uitvoer.Toon(folder + "/bestaat-niet.pdf"));
}

}  // namespace
}  // namespace zelvo::pdfforms

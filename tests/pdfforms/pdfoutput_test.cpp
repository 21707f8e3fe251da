/*
 * Fills small forms through TFormulierVuller and checks the results from outside: pdftk reads the
 * values, qpdf and pdftotext read the drawn text, and file checks cover names, permissions and
 * removal. The fixture sets a description and four values before a test runs; SchrijfFdf must then
 * come before the written files can be shown, printed or read. Showing and printing go to a
 * FormulierUitvoer, which is a recording fake in the filler's tests and the desktop one, with a
 * script as its print program, in the last test.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "mainprogram/pdfforms/formulierbestanden.h"
#include "mainprogram/pdfforms/formulierpdf.h"
#include "mainprogram/pdfforms/formuliervuller.h"
#include "mainprogram/pdfforms/formulieruitvoer.h"
#include "platform/ui/exceptions.h"
#include "tests/pdfforms/pdfforms_support.h"
#include "tests/support/temp_env.h"

namespace zelvo::pdfforms {
namespace {

// A two-page form made here, its description beside it, and values that a
// reader must see back exactly.
class FilledPdfTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder = test::freshDir("filledpdf");
    MaakFormulierPdf(folder + "/Proef.pdf", "Proefformulier", 2,
                     {{1, "aangifte.persoon.naam", "Naam"},
                      {1, "sofi", "Burgerservicenummer"},
                      {2, "bedrag", "Bedrag"},
                      {2, "kruis", "Kruisje"},
                      {2, "leeg", "Blijft leeg"}});
    // The header gives a Windows path, yet the form is found beside the description, as the error
    // test below relies on. The last letter of a field line is its type: here T takes a string, B
    // a number and K a bool.
    test::writeCp1252(folder + "/Proef.txt", {"Formulierbeschrijver,1.1", "ColCount=13",
                                              "Proef,2,C:\\Zelvo\\Pdf\\Proef.pdf,.\\Pdf\\Proef.fdf,0", "Pagina1",
                                              "#,aangifte.persoon.naam,Naam,Naam,0,T",
                                              "#,sofi,Sofinummer,Sofinummer,0,T", "Pagina2",
                                              "#,bedrag,Bedrag,Bedrag,0,B", "#,kruis,Kruisje,Kruis,0,K",
                                              "#,leeg,Leeg,Leeg,0,T"});
    filler.SetBeschrijving(folder + "/Proef.txt");
    // Parentheses delimit strings in PDF syntax and the euro sign lies outside Latin-1, so this
    // value comes back whole only if escaping and encoding are both right.
    filler.SetWaarde(filler.ZoekVeld("Naam"), QString::fromUtf8("Jansen (Jan) € 5"));
    filler.SetWaarde(filler.ZoekVeld("Sofinummer"), QString("123456782"));
    filler.SetWaarde(filler.ZoekVeld("Bedrag"), -300);
    filler.SetWaarde(filler.ZoekVeld("Kruis"), true);
  }
  QString folder;
  TFormulierVuller filler;
};

TEST_F(FilledPdfTest, AnOutsideReaderReadsEveryValueBack) {
  ZELVO_REQUIRE_TOOL("pdftk");
  filler.SchrijfFdf();
  const QMap<QString, QString> fields = test::pdftkFields(filler.GevuldePdf());
  EXPECT_EQ(fields.value("aangifte.persoon.naam"), QString::fromUtf8("Jansen (Jan) € 5"));
  EXPECT_EQ(fields.value("sofi"), "123456782");
  EXPECT_EQ(fields.value("bedrag"), "-300");
  EXPECT_EQ(fields.value("kruis"), "X");
  // This field was never set. pdftkFields leaves out a field without a FieldValue line, and
  // value() then gives an empty string as well.
  EXPECT_EQ(fields.value("leeg"), "");
}

// A PDF stores a field's value apart from the appearance a viewer draws, so right values do not
// prove that the page shows them.
TEST_F(FilledPdfTest, TheFieldsAppearancesShowTheValues) {
  ZELVO_REQUIRE_TOOL("qpdf");
  ZELVO_REQUIRE_TOOL("pdftotext");
  filler.SchrijfFdf();
  const QString shown = test::shownText(filler.GevuldePdf(), folder + "/flat.pdf");
  EXPECT_TRUE(shown.contains(QString::fromUtf8("Jansen (Jan) € 5"))) << shown.toStdString();
  EXPECT_TRUE(shown.contains("123456782"));
  EXPECT_TRUE(shown.contains("-300"));
}

TEST_F(FilledPdfTest, FilesArePrivateUniqueAndTheFdfIsTheFillersBytes) {
  filler.SchrijfFdf();
  // The getters give the latest pair, so the first names are kept before the second write replaces
  // them.
  const QString fdf1 = filler.GeschrevenFdf(), pdf1 = filler.GevuldePdf();
  filler.SchrijfFdf();
  EXPECT_NE(filler.GeschrevenFdf(), fdf1);
  EXPECT_NE(filler.GevuldePdf(), pdf1);
  for (const QString& f : {fdf1, pdf1}) {
    const QFileInfo info(f);
    EXPECT_TRUE(info.isFile()) << f.toStdString();
    EXPECT_EQ(info.absolutePath(), FormulierMap());
    EXPECT_TRUE(info.fileName().startsWith("Proef-"));
    // Taking away the owner's read and write bits must leave nothing: mode 0600 passes, 0640
    // leaves ReadGroup and 0700 leaves ExeOwner.
    EXPECT_EQ(info.permissions() & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                     QFileDevice::WriteUser),
              QFileDevice::Permissions());
  }
  // A folder needs its owner's execute bit to be entered, so just the group and other bits are
  // tested here.
  EXPECT_EQ(QFileInfo(FormulierMap()).permissions() &
                (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                 QFileDevice::WriteOther | QFileDevice::ExeOther),
            QFileDevice::Permissions());
  // No value changed between the two writes, so the first file must still equal the current
  // FdfTekst().
  QFile f(fdf1);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), filler.FdfTekst());

  const QString map = FormulierMap();
  RuimFormulierMapOp();
  EXPECT_FALSE(QFileInfo::exists(map));
}

TEST_F(FilledPdfTest, ShowAndPrintGoThroughTheOutputAndReportFailureAsTrue) {
  test::FakeUitvoer fake;
  // Declared after the fake, the scope is destroyed first and does not outlive the object it
  // refers to.
  FormulierUitvoerScope scope(fake);
  EXPECT_TRUE(filler.ToonFdf());  // nothing written yet
  filler.SchrijfFdf();
  EXPECT_FALSE(filler.ToonFdf());
  EXPECT_FALSE(filler.PrintFdf());
  // One path in the list also shows that the call made before the first write did not reach the
  // output.
  EXPECT_EQ(fake.getoond, QStringList{filler.GevuldePdf()});
  EXPECT_EQ(fake.gedrukt, QStringList{filler.GevuldePdf()});
  fake.slaagt = false;
  EXPECT_TRUE(filler.ToonFdf());
  EXPECT_TRUE(filler.PrintFdf());
}

TEST_F(FilledPdfTest, AMissingFormPdfIsAClearError) {
  QFile::remove(folder + "/Proef.pdf");
  try {
    filler.SchrijfFdf();
    FAIL() << "no error";
  } catch (const Fout& e) {
    EXPECT_EQ(e.message(), "Kan bestand niet vinden: " + folder + "/Proef.pdf");
  }
}

TEST(DesktopOutput, PrintsThroughLpWithAnArgumentList) {
  const QString folder = test::freshDir("lp");
  const QString log = folder + "/args.txt";
  const QString script = folder + "/lp";
  {
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The script logs one argument per line, which makes the argument boundaries visible, and
    // exits with 0 unless LP_EXIT is set. The block closes the file before it is run, since Linux
    // refuses to execute a file still open for writing.
    f.write(("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + log + "'; done\nexit ${LP_EXIT:-0}\n")
                .toUtf8());
  }
  QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  const QString pdf = folder + "/-n 2 $(touch gevaar) ;x.pdf";
  {
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4\n");
  }
  DesktopFormulierUitvoer desktop;
  desktop.printProgramma = script;
  EXPECT_TRUE(desktop.Druk(pdf));
  QFile f(log);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The path, spaces and shell signs included, must arrive as one argument after "--", which ends
  // the options. The log is read at once, so Druk may return only when the script has finished.
  EXPECT_EQ(QString::fromUtf8(f.readAll()), "--\n" + QFileInfo(pdf).absoluteFilePath() + "\n");
  EXPECT_FALSE(QFileInfo::exists(folder + "/gevaar"));
  EXPECT_FALSE(desktop.Druk(folder + "/bestaat-niet.pdf"));
  desktop.printProgramma = folder + "/geen-programma";
  EXPECT_FALSE(desktop.Druk(pdf));
}

}  // namespace
}  // namespace zelvo::pdfforms

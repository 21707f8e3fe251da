/*
 * Runs PrintReturnForm for clients of different return kinds and compares its outcome, the dialogs
 * and the forms shown or printed. SetUp writes small descriptions under the names the program
 * looks up: a whole form for Preview, and single pages plus a cover sheet for Print. The output
 * fake, the dialogs and the recorded field values gather results across calls within one test, so
 * a test that calls more than once clears what it compares.
 */
#include <gtest/gtest.h>

#include "platform/core/appservices.h"
#include "platform/ui/exceptions.h"
#include "tests/pdfforms/returnform_fixture.h"

namespace zelvo::pdfforms {
namespace {

using test::ReturnFormTest;

// Straat is what gets a page printed: the name and number alone do not lift a page above its
// threshold, and klant() supplies an address.
const QStringList personal{"Naam", "Sofinummer", "Straat"};

class PrintTest : public ReturnFormTest {
protected:
  // The base SetUp must run first, because description() writes into the folder it creates.
  void SetUp() override {
    ReturnFormTest::SetUp();
    description("F-Biljet.txt", {personal, personal});
    description("C-Biljet.txt", {personal});
    for (int p = 1; p <= 13; ++p) description(QStringLiteral("F-%1.txt").arg(p), {p == 2 ? QStringList{"Naam", "Sofinummer"} : personal});
    QStringList cover{"Naam"};
    // The cover sheet has a box A1 to A23 for each of the page flags 1 to 23.
    for (int n = 1; n <= 23; ++n) cover << QStringLiteral("A%1").arg(n);
    description("F-voor1.txt", {cover});
  }
  // Each call makes a new client, so a Winst record of an earlier case does not count for a later
  // one. Category 2 lies within the 1 to 3 that a C form asks for.
  int klant(const QString& soort, bool winst) {
    const int id = client({{"SOORT_BILJET", soort}, {"CORRESP_NAAM", "Jansen"}, {"ADRES", "Dorpsstraat"},
                           {"HUISNUMMER", "1"}, {"SOFINUMMER", "123456782"}});
    if (winst) insert("Winst", {{"ID", id}, {"AANGEVER", "1"}, {"CAT", 2}});
    return id;
  }
};

// The texts are compared exactly, down to the space after "Let op:" and the period after
// "invullen", where the F text has a colon.
const char* LetOpC =
    "Let op: \nControleer het geprinte biljet altijd volledig op juistheid !\nIndien van toepassing moet u ook de "
    "volgende vragen handmatig invullen.\nVraag 5 t/m 14 (winst), 23g (adres eigen woning), 58 t/m 60 (premie "
    "inkomen).\n\nHint:\nU kunt velden invullen in Adobe Reader door het veld aan te klikken en vervolgens in te "
    "typen.";
const char* LetOpF =
    "Let op: \nControleer het geprinte biljet altijd volledig op juistheid !\nIndien van toepassing moet u ook de "
    "volgende vragen handmatig invullen:\nVraag 4 t/m 13 ivm Winst\n\nHint:\nU kunt velden invullen in Adobe Reader "
    "door het veld aan te klikken en vervolgens in te typen.";

TEST_F(PrintTest, RefusalsAndModes) {
  struct Case {
    const char* soort;
    bool winst;
    int persoon;
    const char* actie;
    PrintUitkomst uitkomst;
    QStringList teksten;
    int getoond, gedrukt;
  };
  const QString geenC = "Er zijn geen ondernemingen Cat 1 t/m 3 aangetroffen in de module Winst.\n"
                        "Het C-biljet voor particulieren dient u elektronisch in te dienen.";
  const QString alleenPreview =
      "U kunt het C-biljet alleen printen door in het hoofdmenu te kiezen voor\n\"Printen - Preview gehele biljet\"";
  const QString pet = "Geprinte P-, E- en T-biljetten worden niet meer ondersteund door de Belastingdienst.";
  // The rows also fix the order of the checks: C without Winst gets the Winst refusal even for
  // Print, so that check comes before the one on the action. The action is case-sensitive: "print"
  // is reported as unknown and yields no form, though the outcome is still Gemaakt. F with Print
  // gives 13 documents, twelve pages and the cover sheet, and no reminder about Winst.
  const Case cases[] = {
      {"F", false, 3, "Preview", PrintUitkomst::Afgebroken, {"Onbekende aangever"}, 0, 0},
      {"", false, 1, "Preview", PrintUitkomst::Afgebroken, {"U heeft geen biljet geselecteerd."}, 0, 0},
      {"GEEN", false, 1, "Print", PrintUitkomst::Afgebroken, {"U heeft geen biljet geselecteerd."}, 0, 0},
      {"P", false, 1, "Preview", PrintUitkomst::Geweigerd, {pet}, 0, 0},
      {"E", true, 1, "Print", PrintUitkomst::Geweigerd, {pet}, 0, 0},
      {"T", false, 1, "Preview", PrintUitkomst::Geweigerd, {pet}, 0, 0},
      {"O", false, 1, "Preview", PrintUitkomst::Geweigerd,
       {"Het O-biljet wordt niet meer ondersteund door de Belastingdienst."}, 0, 0},
      {"C", false, 1, "Preview", PrintUitkomst::Geweigerd, {geenC}, 0, 0},
      {"C", false, 1, "Print", PrintUitkomst::Geweigerd, {geenC}, 0, 0},
      {"C", true, 1, "Print", PrintUitkomst::Geweigerd, {alleenPreview}, 0, 0},
      {"C", true, 1, "Preview", PrintUitkomst::Gemaakt, {LetOpC}, 1, 0},
      {"F", false, 1, "Preview", PrintUitkomst::Gemaakt, {}, 1, 0},
      {"F", true, 1, "Preview", PrintUitkomst::Gemaakt, {LetOpF}, 1, 0},
      {"F", true, 1, "Print", PrintUitkomst::Gemaakt, {}, 0, 13},
      {"F", false, 1, "print", PrintUitkomst::Gemaakt, {"Onbekende actie: print"}, 0, 0},
  };
  for (const Case& c : cases) {
    dialogs.clear();
    uitvoer.getoond.clear();
    uitvoer.gedrukt.clear();
    const int id = klant(c.soort, c.winst);
    // The label names the failing row, for example "F+winst Print".
    const std::string row = std::string(c.soort) + (c.winst ? "+winst " : " ") + c.actie;
    EXPECT_EQ(PrintReturnForm(*dm, id, c.persoon, c.actie), c.uitkomst) << row;
    EXPECT_EQ(dialogs.texts(), c.teksten) << row;
    EXPECT_EQ(uitvoer.getoond.size(), c.getoond) << row;
    EXPECT_EQ(uitvoer.gedrukt.size(), c.gedrukt) << row;
  }
  // An unknown kind throws to the caller, while the kinds in the table end in a dialog and an
  // outcome.
  const int id = klant("X", false);
  try {
    PrintReturnForm(*dm, id, 1, "Preview");
    ADD_FAILURE() << "no error";
  } catch (const Fout& e) {
    EXPECT_EQ(e.message(), "onverwachte soort");
  }
}

TEST_F(PrintTest, PrintFillsThePagesThenTheCoverSheetFromThePageFlags) {
  const int id = klant("F", false);
  // If these flags were left standing, A14 to A23 would be crossed on the cover sheet for pages
  // that were not printed.
  for (int n = 14; n <= 23; ++n) dm->Alles().setPaginaVlag(n, true);  // cleared first
  ASSERT_EQ(PrintReturnForm(*dm, id, 1, "Print"), PrintUitkomst::Gemaakt);
  // Page 2 holds only the name and the citizen number: never above its threshold.
  EXPECT_EQ(uitvoer.gedrukt.size(), 12 + 1);
  // Expected true for 1 and 3 to 13, and false for 2 and 14 to 23.
  for (int n = 1; n <= 23; ++n) EXPECT_EQ(dm->Alles().paginaVlag(n), n <= 13 && n != 2) << n;
  // The cover sheet is filled last.
  EXPECT_TRUE(QFileInfo(uitvoer.gedrukt.last()).fileName().startsWith("F-voor1-"));
  EXPECT_EQ(waarden.value("A1"), "X");
  EXPECT_EQ(waarden.value("A2"), "");
  EXPECT_EQ(waarden.value("A13"), "X");
  EXPECT_EQ(waarden.value("A14"), "");
  // The search pattern has a dash after the stem, so "F-1" does not count the files of F-10 to
  // F-13.
  EXPECT_EQ(fdfs("F-voor1").size(), 1);
  EXPECT_EQ(fdfs("F-1").size(), 1);
  EXPECT_TRUE(fdfs("F-Biljet").isEmpty());  // Preview only
}

TEST_F(PrintTest, ErrorsWhileFillingEndTheActionAndAViewerFailureIsReported) {
  const int id = klant("F", false);
  // Type B makes the text value for Naam fail, which ends the action before anything is shown.
  description("F-Biljet.txt", {{"Naam", "Straat"}}, 0, "B");
  EXPECT_EQ(PrintReturnForm(*dm, id, 1, "Preview"), PrintUitkomst::Afgebroken);
  EXPECT_EQ(dialogs.texts(),
            QStringList{"Fout in schrijftekst\nWaarde van de verkeerde soort (QString) voor veld naam van type B"});
  EXPECT_TRUE(uitvoer.getoond.isEmpty());

  dialogs.clear();
  // Written again with type T, so that filling succeeds and the viewer is the one thing that
  // fails.
  description("F-Biljet.txt", {personal});
  uitvoer.slaagt = false;
  // The outcome stays Gemaakt because the form itself was made; the dialog tells the user where it
  // is.
  EXPECT_EQ(PrintReturnForm(*dm, id, 1, "Preview"), PrintUitkomst::Gemaakt);
  ASSERT_EQ(dialogs.texts().size(), 1);
  EXPECT_TRUE(dialogs.texts()[0].startsWith("Geen PDF-lezer beschikbaar: het ingevulde formulier kan niet worden getoond.\n"
                                            "Het formulier staat in: /"))
      << dialogs.texts()[0].toStdString();
  EXPECT_TRUE(dialogs.texts()[0].endsWith(".pdf"));
  // The text after the last ": " is the path, and the file must still be there for the user to
  // open.
  EXPECT_TRUE(QFile::exists(dialogs.texts()[0].section(": ", -1)));

  // A missing description passes to the caller.
  QFile::remove(QDir(pdfMap).filePath("F-Biljet.txt"));
  EXPECT_THROW(PrintReturnForm(*dm, id, 1, "Preview"), Fout);
}

}  // namespace
}  // namespace zelvo::pdfforms

/*
 * Tests the office settings: reading and writing the XML file, fetching last year's file, checking
 * the becon number and noting the program folder once. The tests put files in the fixture's folder
 * or values in the registry, run the call and compare fields, bytes on disk or recorded dialogs. A
 * load expects the tags in a fixed order, so a wrong tag stops it with an error that names the
 * tag, the line and the file.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "../questions/foutvan.h"
#include "klantenomgeving.h"
#include "plugin/clients/instellingen/instellingen.h"
#include "platform/registry/registrystore.h"
#include "plugin/questions/bestanden/oltramappen.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

class Instellingen : public zelvo::test::KlantenOmgeving {};

// Compared byte for byte, so tag order, the two-space indent, CRLF and the character references
// all belong to the format. The letters of the town outside ASCII are written as decimal
// references, such as 321 for Ł. The error tests also count its lines: OLTRA10DIR is the eighth
// and ADMKTRTEL the ninth.
const QByteArray kGolden =
    "<INSTELLINGEN>\r\n"
    "  <ADMKTRNAAM>Kantoor &lt;Noord&gt; &amp; Zn</ADMKTRNAAM>\r\n"
    "  <ADMKTRADRES>Markt &quot;1&quot;</ADMKTRADRES>\r\n"
    "  <ADMKTRPC>1234 AB</ADMKTRPC>\r\n"
    "  <ADMKTRWPL>&#321;&#243;d&#378;</ADMKTRWPL>\r\n"
    "  <MULTIUSER>Nee</MULTIUSER>\r\n"
    "  <BECONNR>123456</BECONNR>\r\n"
    "  <OLTRA10DIR>/data/oltra10/</OLTRA10DIR>\r\n"
    "  <ADMKTRTEL>010-1234567</ADMKTRTEL>\r\n"
    "  <CONTACTNAAM>J. de Vries</CONTACTNAAM>\r\n"
    "  <CONTACTTEL>06-12345678</CONTACTTEL>\r\n"
    "</INSTELLINGEN>\r\n";

}  // namespace

TEST_F(Instellingen, GoldenFileIsReadAndWrittenAgainByteForByte) {
  schrijf(map + "VPBCFG11.XML", kGolden);
  TInstellingen i;
  i.Laad();
  EXPECT_EQ(i.AdmKtrNaam, "Kantoor <Noord> & Zn");
  EXPECT_EQ(i.AdmKtrAdres, "Markt \"1\"");
  EXPECT_EQ(i.AdmKtrWpl, QString::fromUtf8("Łódź"));
  EXPECT_FALSE(i.MultiUserMode);
  EXPECT_EQ(i.BeconNr, "123456");
  // Kavo01DataDir is filled from the OLTRA10DIR tag, and the 2010 file name below is built on it:
  // number 1 is padded to nine digits, 2 and the year to two, giving F000000001V02J10.
  EXPECT_EQ(i.Kavo01DataDir, "/data/oltra10/");
  EXPECT_EQ(i.ContactTel, "06-12345678");
  // The file names of last year's returns lie in that folder.
  EXPECT_EQ(AangifteBestandsnaam(1, 2, 2010, "AangifteEnOpgaaf", "XML"),
            "/data/oltra10/F000000001V02J10AangifteEnOpgaaf.XML");
  // The program's folder is noted once, for the automatic update.
  EXPECT_EQ(LeesRegistryLM(OltraRegistryKey, "Programma"), ProgrammaMap());

  // The file is removed first, so the comparison can only succeed on bytes that the save wrote
  // anew.
  QFile::remove(map + "VPBCFG11.XML");
  ASSERT_TRUE(i.InstellingenBewaren());
  EXPECT_EQ(lees(map + "VPBCFG11.XML"), kGolden);
  EXPECT_EQ(i.ReplaceMacros("@ADM.KTR.NAAM@, @ADM.KTR.ADRES@, @ADM.KTR.PC@ @ADM.KTR.WPL@"),
            QString::fromUtf8("Kantoor <Noord> & Zn, Markt \"1\", 1234 AB Łódź"));
}

TEST_F(Instellingen, LowerCaseAndIndentedTagsAreReadAndAMissingFileKeepsTheDefaults) {
  TInstellingen leeg;
  leeg.Laad();
  EXPECT_TRUE(leeg.MultiUserMode);
  EXPECT_EQ(leeg.AdmKtrNaam, "");

  // Lower-casing changes the values too, hence the expected "kantoor <noord> & zn"; the entities
  // are lower case already and keep their meaning.
  QByteArray klein = kGolden.toLower();
  klein.replace("  <", "\t<").replace("<multiuser>nee", "<multiuser>Ja");
  schrijf(map + "VPBCFG11.XML", klein);
  TInstellingen i;
  i.Laad();
  EXPECT_EQ(i.AdmKtrNaam, "kantoor <noord> & zn");
  EXPECT_EQ(i.ContactNaam, "j. de vries");
  EXPECT_TRUE(i.MultiUserMode);
}

TEST_F(Instellingen, AReadErrorNamesTheFileThatWasRead) {
  const QString vorig = zelvo::test::freshDir("oltra10") + "/";
  // The folder tag carries the year before that of the file: VPBCFG10.XML has OLTRA09DIR, and its
  // value lands in the same Kavo01DataDir.
  QByteArray oud = kGolden;
  oud.replace("OLTRA10DIR", "OLTRA09DIR");
  schrijf(vorig + "VPBCFG10.XML", oud);
  TInstellingen i;
  i.InstellingenOphalen(vorig, 2010);
  EXPECT_EQ(i.Kavo01DataDir, "/data/oltra10/");

  QByteArray kapot = kGolden;
  kapot.replace("<ADMKTRTEL>", "<TELEFOON>");
  schrijf(vorig + "VPBCFG10.XML", kapot.replace("OLTRA10DIR", "OLTRA09DIR"));
  TInstellingen j;
  EXPECT_EQ(foutVan([&] { j.InstellingenOphalen(vorig, 2010); }),
            "<ADMKTRTEL> verwacht op regel 9 van " + vorig + "VPBCFG10.XML");
  // What came before the faulty line stays.
  EXPECT_EQ(j.Kavo01DataDir, "/data/oltra10/");
  // The contact name stands below the faulty ninth line, so it was not reached.
  EXPECT_EQ(j.ContactNaam, "");

  // This year's file whose old-year tag is wrong names this year's file.
  schrijf(map + "VPBCFG11.XML", oud);
  TInstellingen k;
  EXPECT_EQ(foutVan([&] { k.Laad(); }), "<OLTRA10DIR> verwacht op regel 8 van " + map + "VPBCFG11.XML");
}

TEST_F(Instellingen, SavingCreatesTheDataFolderOrSaysItCannot) {
  // Two levels are missing below the fresh folder, and the save has to make both. VergeetMappen
  // follows each change of the Database value so that the new path is used.
  const QString diep = zelvo::test::freshDir("nieuw") + "/een/twee/";
  ASSERT_TRUE(SchrijfRegistryLM(OltraRegistryKey, "Database", diep));
  VergeetMappen();
  TInstellingen i;
  i.AdmKtrNaam = "Nieuw";
  ASSERT_TRUE(i.InstellingenBewaren());
  EXPECT_TRUE(lees(diep + "VPBCFG11.XML").contains("<ADMKTRNAAM>Nieuw</ADMKTRNAAM>"));

  // A folder below a file cannot be made: the user is told, nothing is
  // written, and the host goes on.
  const QString bestand = zelvo::test::freshDir("blok") + "/bestand";
  schrijf(bestand, "x");
  ASSERT_TRUE(SchrijfRegistryLM(OltraRegistryKey, "Database", bestand + "/data/"));
  VergeetMappen();
  EXPECT_FALSE(i.InstellingenBewaren());
  EXPECT_EQ(dialogs.texts(), QStringList{"Kon data-map niet aanmaken (" + bestand + "/data/)"});
}

TEST_F(Instellingen, BeconNumbers) {
  // The three numbers refused for punctuation are six characters long, so a length check alone
  // would let them through, and "-12345" would even convert to a number. 123456 and 123454 differ
  // in the last digit only.
  const struct {
    const char* tekst;
    const char* melding;  // empty: accepted
  } gevallen[] = {
      {"", ""},
      {"123456", ""},
      {"12 453", "Geen geldig beconnummer.\r\nSpaties, punten of andere leestekens zijn niet toegestaan."},
      {"12.453", "Geen geldig beconnummer.\r\nSpaties, punten of andere leestekens zijn niet toegestaan."},
      {"-12345", "Geen geldig beconnummer.\r\nSpaties, punten of andere leestekens zijn niet toegestaan."},
      {"12345", "Het opgegeven becon nummer is niet precies 6 cijfers lang."},
      {"123454", "Het opgegeven becon nummer is niet geldig."},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.tekst);
    dialogs.clear();
    EXPECT_EQ(BeconNummerAanvaard(g.tekst), *g.melding == 0);
    EXPECT_EQ(dialogs.texts(), *g.melding ? QStringList{g.melding} : QStringList{});
  }
}

TEST_F(Instellingen, TheProgramFolderIsNotedOnlyOnce) {
  ASSERT_TRUE(SchrijfRegistryLM(OltraRegistryKey, "Programma", "/opt/elders"));
  NoteerProgrammaMap();
  EXPECT_EQ(LeesRegistryLM(OltraRegistryKey, "Programma"), "/opt/elders");
  EXPECT_TRUE(dialogs.shown().isEmpty());

  // The new store holds no Programma value, so the note is tried again; it fails because the store
  // refuses writes, and that is reported in a single dialog.
  auto alleenLezen = std::make_shared<registry::MemoryRegistryStore>();
  alleenLezen->setReadOnly(true);
  registry::setRegistryStore(registry::Root::LocalMachine, alleenLezen);
  NoteerProgrammaMap();
  ASSERT_EQ(dialogs.texts().size(), 1);
  EXPECT_TRUE(dialogs.texts()[0].startsWith("Het eenmalig noteren van de installatie-directory in de registry"));
}

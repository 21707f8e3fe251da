// The take-over of last year's module: last year's clients appended to this
// year's list with the three take-over switches, the consultant's data only
// when this year has none, the folder stored, settings-only mode, last year's
// files in any case, and failures that leave what is stored as it was; the
// dialog over it.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <csignal>

#include "../questions/foutvan.h"
#include "klantenomgeving.h"
#include "plugin/clients/instellingen/instellingen.h"
#include "plugin/clients/klanten/klantenbestand.h"
#include "plugin/clients/overname/overname.h"
#include "plugin/clients/overname/widgets/frmimport2001.h"

using namespace zelvo;
using namespace zelvo::oltra;
using zelvo::test::KlantBlok;

namespace {

// The expected text when the consultant's data came along. It must be defined before
// kGereedZonder, which is built from it when the program starts.
const QString kGereedMet = QStringLiteral(
    "Het overnemen van de adresgegevens en consulentgegevens is gereed.\r\n"
    "Let op: de aangiftegegevens zijn nog niet overgenomen, verwijder de oude bestanden dus nog niet.\r\n\r\n"
    "Het overnemen van de aangiftegegevens kunt u per klant doen vlak voordat u aan de nieuwe aangifte begint. "
    "Door deze aanpak heeft u nog wat langer de tijd om aangiftes van vorig jaar aan te passen en te completeren "
    "met het programma van vorig jaar.");
// Cutting these words leaves "Het overnemen van de adresgegevens is gereed.", the text for a
// take-over of clients only.
const QString kGereedZonder = QString(kGereedMet).remove(QStringLiteral("en consulentgegevens "));

// Last year's settings: another office, multi-user off, the folder of the
// year before.
QByteArray VorigeInstellingen() {
  // The values are chosen to be told apart from this year's: "&amp;" has to come out as "&",
  // MULTIUSER is the opposite of what the take-over test sets, and the 09 folder must not end up
  // as the stored folder.
  return zelvo::test::KlantenOmgeving::regels(
      {"<INSTELLINGEN>", "  <ADMKTRNAAM>Kantoor &amp; Co</ADMKTRNAAM>", "  <ADMKTRADRES>Markt 1</ADMKTRADRES>",
       "  <ADMKTRPC>1234 AB</ADMKTRPC>", "  <ADMKTRWPL>Ede</ADMKTRWPL>", "  <MULTIUSER>Nee</MULTIUSER>",
       "  <BECONNR>123456</BECONNR>", "  <OLTRA09DIR>/oud/oltra09</OLTRA09DIR>", "  <ADMKTRTEL>0318</ADMKTRTEL>",
       "  <CONTACTNAAM>Jan</CONTACTNAAM>", "  <CONTACTTEL>06</CONTACTTEL>", "</INSTELLINGEN>"});
}

// Files may not grow past a few bytes while it lives: nothing can be written.
class SchrijvenFaalt {
public:
  SchrijvenFaalt() {
    ::getrlimit(RLIMIT_FSIZE, &m_oud);
    // By default SIGXFSZ ends the process. Once it is ignored, a write past the limit fails with
    // an error that the code under test can report, so this has to come before the limit is
    // lowered.
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit klein = m_oud;
    // Only the soft limit goes down; the hard limit stays, so the destructor can raise it again
    // without special rights. The limit holds for the whole process, so keep the object's life to
    // the call being tested.
    klein.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &klein);
  }
  // The limit goes back first. In the other order a large write in between could still end the
  // process.
  ~SchrijvenFaalt() {
    ::setrlimit(RLIMIT_FSIZE, &m_oud);
    std::signal(SIGXFSZ, m_handler);
  }

private:
  rlimit m_oud{};
  void (*m_handler)(int) = nullptr;
};

class Overname : public zelvo::test::KlantenOmgeving {
protected:
  // The table tests call this again for each case, so it must put back everything a take-over can
  // change: both folders, the stored list, the settings object and the list in memory.
  void SetUp() override {
    KlantenOmgeving::SetUp();
    vorig = zelvo::test::freshDir("oltra10") + "/";
    schrijf(map + "Klanten11.xml",
            regels(QStringList{"<KLANTEN>"} +
                   KlantBlok({"NAAM=Al hier", "FISCAALNR=100000001", "VOLGNR=1", "AANSLAGTYPE=IB"}) +
                   QStringList{"</KLANTEN>"}));
    // The settings object outlives a case of a table test. Without this, the office name taken
    // over in one case would block the take-over in the next.
    for (QString* veld : {&instellingen.AdmKtrNaam, &instellingen.BeconNr, &instellingen.AdmKtrAdres,
                          &instellingen.AdmKtrPc, &instellingen.AdmKtrWpl, &instellingen.AdmKtrTel,
                          &instellingen.ContactNaam, &instellingen.ContactTel, &instellingen.Kavo01DataDir})
      veld->clear();
    instellingen.MultiUserMode = false;
    LoadListviewFromFile(lijst, map, 2011);
  }
  // Last year's list: the client already here (under another name), a VPB
  // client with last year's filing data and old captions.
  void SchrijfVorigeLijst(const QString& naam = "Klanten10.xml") {
    // The first block shares number 100000001 and sequence number 1 with the client in this year's
    // list but has another name, so a match can only come from the numbers.
    schrijf(vorig + naam,
            regels(QStringList{"<KLANTEN>"} +
                   KlantBlok({"NAAM=Vorig jaar", "FISCAALNR=100000001", "VOLGNR=1", "AANSLAGTYPE=IB"}) +
                   KlantBlok({"NAAM=Nieuw B.V.", "FISCAALNR=200000002", "VOLGNR=1", "AANSLAGTYPE=VPB",
                              "RECHTSVORM=Samenwerkingsverband",
                              "SPECIFICATIE_RECHTSVORM=Buitenvennootschappelijk ondernemingsvermogen jaarstukk.",
                              "NAAR_BELASTINGDIENST=01-03-2011 10:00:00", "STATUS=Verzonden",
                              "VA_VOLGEND_JAAR_NAAR_BD=02-03-2011 10:00:00", "VA_VOLGEND_JAAR_STATUS=Ontvangen"}) +
                   QStringList{"</KLANTEN>"}));
  }
  // The constructor fills the folder from the registry, so it is replaced here, between
  // construction and the click.
  bool Start(TImport2001& model) {
    model.Kavo01DataDir = vorig;
    return model.btnStartClick();
  }

  QString vorig;
  TInstellingen instellingen;
  TKlantenLijst lijst;
};

}  // namespace

// Of the two clients in last year's list only the second is new, so one row becomes two, and row 0
// must still read "Al hier" and not "Vorig jaar".
TEST_F(Overname, ClientsAreAppendedOnceWithoutLastYearsFilingDataAndWithThisYearsCaptions) {
  SchrijfVorigeLijst();
  instellingen.AdmKtrNaam = "Eigen kantoor";
  TImport2001 model(instellingen, &lijst);
  ASSERT_TRUE(Start(model));

  // The client already here is not doubled and keeps this year's data.
  ASSERT_EQ(lijst.AantalRijen(), 2);
  EXPECT_EQ((*lijst.Rij(0))[KV_NAAM], "Al hier");
  struct Veld {
    KlantVeld veld;
    const char* waarde;
  };
  // The two captions are last year's wording turned into this year's: the short
  // "Samenwerkingsverband" gets its longer form and the cut-off "jaarstukk." is written out. The
  // four filing fields had values in the old file and must arrive empty.
  const Veld verwacht[] = {
      {KV_NAAM, "Nieuw B.V."},
      {KV_RECHTSVORM, "Samenwerkingsverband: winst uit ondernemerschap"},
      {KV_SPECIFICATIE_RECHTSVORM, "Buitenvennootschappelijk ondernemingsvermogen jaarstukken"},
      {KV_NAAR_BELASTINGDIENST, ""},
      {KV_STATUS, ""},
      {KV_VA_VOLGEND_JAAR_NAAR_BD, ""},
      {KV_VA_VOLGEND_JAAR_STATUS, ""},
  };
  for (const Veld& v : verwacht) EXPECT_EQ((*lijst.Rij(1))[v.veld], v.waarde) << v.veld;
  // The new client hangs under the VPB node because of its AANSLAGTYPE.
  EXPECT_EQ(lijst.Rij(1)->knoop->ouder, lijst.VPBTopNode());
  // The file must equal the list in memory, which shows that the appended client was also saved.
  EXPECT_EQ(lees(map + "Klanten11.xml"), KlantenlijstInhoud(lijst));
}

TEST_F(Overname, ConsultantDataOnlyWhenNameAndPostalCodeAreEmptyAndLastYearsFilesInAnyCase) {
  // consulent tells whether the consultant's data is expected to come along; it decides the
  // message, the office name and the contact name checked below.
  struct Geval {
    const char* naam;
    const char* lijstBestand;
    const char* instellingenBestand;  // empty: none
    const char* eigenNaam;
    const char* eigenPc;
    bool consulent;
  };
  // The data comes along only if name and postal code are both empty and last year's settings
  // exist. In "postal code only" the name is empty but "9999 ZZ" is enough to keep last year's
  // office out.
  const Geval gevallen[] = {
      {"empty office", "Klanten10.xml", "VPBCFG10.XML", "", "", true},
      {"files in other cases", "KLANTEN10.XML", "vpbcfg10.xml", "", "", true},
      {"office named", "klanten10.xml", "VPBCFG10.XML", "Eigen kantoor", "", false},
      {"postal code only", "Klanten10.xml", "VPBCFG10.XML", "", "9999 ZZ", false},
      {"no settings last year", "Klanten10.xml", "", "", "", false},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // Starts each case afresh; otherwise the client appended and the settings stored by the case
    // before would still be there.
    SetUp();
    SchrijfVorigeLijst(g.lijstBestand);
    if (*g.instellingenBestand) schrijf(vorig + g.instellingenBestand, VorigeInstellingen());
    instellingen.AdmKtrNaam = g.eigenNaam;
    instellingen.AdmKtrPc = g.eigenPc;
    // Last year's file says Nee, so a value still true afterwards shows that this setting is not
    // taken over with the office data.
    instellingen.MultiUserMode = true;
    dialogs.clear();

    TImport2001 model(instellingen, &lijst);
    ASSERT_TRUE(Start(model));
    EXPECT_EQ(lijst.AantalRijen(), 2);
    EXPECT_EQ(dialogs.texts(), QStringList{g.consulent ? kGereedMet : kGereedZonder});
    EXPECT_EQ(instellingen.AdmKtrNaam, g.consulent ? "Kantoor & Co" : g.eigenNaam);
    EXPECT_EQ(instellingen.ContactNaam, g.consulent ? "Jan" : "");
    EXPECT_TRUE(instellingen.MultiUserMode);
    // The folder is stored in all five cases, also when the consultant's data stays behind.
    EXPECT_EQ(instellingen.Kavo01DataDir, vorig);
    EXPECT_EQ(lees(map + "VPBCFG11.XML"), instellingen.InstellingenInhoud());
    EXPECT_TRUE(lees(map + "VPBCFG11.XML").contains("<OLTRA10DIR>" + vorig.toUtf8() + "</OLTRA10DIR>"));
  }
}

TEST_F(Overname, SettingsOnlyModeStoresTheFolderAndAppendsNothing) {
  SchrijfVorigeLijst();
  schrijf(vorig + "VPBCFG10.XML", VorigeInstellingen());
  const QByteArray lijstVoor = lees(map + "Klanten11.xml");
  // No list is handed over, which this mode allows because it appends no clients. The mode does
  // not follow from the missing list: it is off until it is set.
  TImport2001 model(instellingen, nullptr);
  EXPECT_FALSE(model.DLL_Gebruikers_Vragen_Om_DataDir_VJ());
  model.SetDLL_Gebruikers_Vragen_Om_DataDir_VJ(true);
  EXPECT_EQ(model.Teksten().caption, "Overnemen van de gegevens uit Oltra10");
  EXPECT_EQ(model.Teksten().knop, "Instelling bewaren");

  ASSERT_TRUE(Start(model));
  EXPECT_TRUE(model.ImporteerButtonGeklikt());
  // Unlike a full take-over, this mode ends without a message.
  EXPECT_TRUE(dialogs.texts().isEmpty());
  EXPECT_EQ(lees(map + "Klanten11.xml"), lijstVoor);
  EXPECT_EQ(lijst.AantalRijen(), 1);
  EXPECT_EQ(instellingen.Kavo01DataDir, vorig);
  // The consultant's data does come along here, as this year's office name is empty and last
  // year's settings file is present.
  EXPECT_EQ(instellingen.AdmKtrNaam, "Kantoor & Co");
  EXPECT_EQ(lees(map + "VPBCFG11.XML"), instellingen.InstellingenInhoud());
}

TEST_F(Overname, AFolderWithoutLastYearsListIsRefusedAndChangesNothing) {
  // Last year's own registry value provides the folder first proposed. It has to be written before
  // the model is made, since the constructor reads it.
  ASSERT_TRUE(SchrijfRegistryLM("\\SOFTWARE\\Zelvo\\O2010", "Database", "/oud/oltra10"));
  TImport2001 model(instellingen, &lijst);
  EXPECT_EQ(model.Kavo01DataDir, "/oud/oltra10");
  EXPECT_FALSE(model.ImporteerButtonGeklikt());
  EXPECT_EQ(model.Teksten().caption, "Overnemen van de NAW-gegevens uit Oltra10");

  // SchrijfVorigeLijst was not called, so the folder exists but is empty.
  EXPECT_FALSE(Start(model));
  // Tells that the button was pressed, not that the take-over worked: it is true here although the
  // start returned false.
  EXPECT_TRUE(model.ImporteerButtonGeklikt());
  EXPECT_EQ(dialogs.texts(), QStringList{"Kan het bestand " + vorig +
                                         "Klanten10.xml niet vinden.\r\n"
                                         "Controleer of u de juiste directory heeft ingevuld."});
  EXPECT_EQ(lijst.AantalRijen(), 1);
  EXPECT_EQ(instellingen.Kavo01DataDir, "");
  EXPECT_FALSE(QFileInfo::exists(map + "VPBCFG11.XML"));
}

TEST_F(Overname, AFailureLeavesTheStoredListAndSettingsAsTheyWere) {
  const QByteArray lijstVoor = lees(map + "Klanten11.xml");
  struct Geval {
    const char* naam;
    QByteArray vorigeLijst;     // empty: the good one
    QByteArray vorigeInstellingen;
    bool schrijvenFaalt;
    const char* melding;  // the start of the message
  };
  // The first client is complete and the second stops after KLANTCODE. Code that appended while
  // reading would leave client 300000003 behind, which the count of one row below would show.
  const QByteArray breektAf = regels(QStringList{"<KLANTEN>"} + KlantBlok({"NAAM=Een", "FISCAALNR=300000003",
                                                                            "VOLGNR=1", "AANSLAGTYPE=VPB"}) +
                                     QStringList{" <KLANT>", "  <KLANTCODE></KLANTCODE>"});
  // Last year's list is good in this case and only the settings break off, after the first field.
  // Even so, no client may be left in the list or its file, so both sources have to be read before
  // anything is stored.
  const QByteArray halveInstellingen = regels({"<INSTELLINGEN>", "  <ADMKTRNAAM>Half</ADMKTRNAAM>"});
  // Two ways of failing: a write that fails is shown in a dialog and makes the start return false,
  // while a file that breaks off throws, with no dialog.
  const Geval gevallen[] = {
      {"list cannot be written", {}, VorigeInstellingen(), true,
       "Er is iets fout gegaan bij het opslaan van de gewijzigde klantgegevens:\r\nSchrijven van "},
      {"last year's list breaks off", breektAf, VorigeInstellingen(), false, "<NAAM> verwacht op regel "},
      {"last year's settings break off", {}, halveInstellingen, false, "<ADMKTRADRES> verwacht op regel "},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    SetUp();
    if (g.vorigeLijst.isEmpty())
      SchrijfVorigeLijst();
    else
      schrijf(vorig + "Klanten10.xml", g.vorigeLijst);
    schrijf(vorig + "VPBCFG10.XML", g.vorigeInstellingen);
    dialogs.clear();

    TImport2001 model(instellingen, &lijst);
    model.Kavo01DataDir = vorig;
    QString fout;
    if (g.schrijvenFaalt) {
      // Lives only in this block, so that the limit is gone again before the checks that follow.
      SchrijvenFaalt faalt;
      EXPECT_FALSE(model.btnStartClick());
      fout = dialogs.texts().value(0);
      EXPECT_EQ(dialogs.texts().size(), 1);
    } else {
      fout = foutVan([&] { model.btnStartClick(); });
      EXPECT_TRUE(dialogs.texts().isEmpty());
    }
    EXPECT_TRUE(fout.startsWith(g.melding)) << fout.toStdString();
    // The message has to name the place of the trouble: this year's list when writing fails, last
    // year's folder when reading fails.
    EXPECT_TRUE(fout.contains(g.schrijvenFaalt ? map + "Klanten11.xml" : vorig)) << fout.toStdString();
    EXPECT_EQ(lees(map + "Klanten11.xml"), lijstVoor);
    ASSERT_EQ(lijst.AantalRijen(), 1);
    EXPECT_EQ((*lijst.Rij(0))[KV_NAAM], "Al hier");
    // A failed read of last year's file must not mark this year's list as incompletely loaded.
    EXPECT_FALSE(lijst.OnvolledigGeladen());
    EXPECT_FALSE(QFileInfo::exists(map + "VPBCFG11.XML"));
    EXPECT_EQ(instellingen.AdmKtrNaam, "");
    EXPECT_EQ(instellingen.Kavo01DataDir, "");
  }
}

TEST_F(Overname, TheDialogShowsTheModesTextsAndClosesOnlyAfterATakeOver) {
  TfrmImport2001 form(instellingen, &lijst);
  EXPECT_EQ(form.windowTitle(), "Overnemen van de NAW-gegevens uit Oltra10");
  EXPECT_EQ(form.lblKavo01DataDir->text(), "Directory waarin de database van Oltra10 was geinstalleerd:");
  EXPECT_EQ(form.btnStart->text(), "&Start overnemen NAW-gegevens");
  EXPECT_TRUE(form.btnStart->isDefault());
  EXPECT_EQ(form.font().family(), "Verdana");
  // The size is compared with that of a plain QDialog, so the check does not depend on the default
  // font of the machine.
  EXPECT_EQ(form.font().pointSizeF(), QDialog().font().pointSizeF() + 2);
  form.show();

  // Sets the folder that the next folder dialog returns; the click then has to put it in the edit
  // field.
  dialogs.answerFolder(vorig);
  QTest::mouseClick(form.btnKavo01DataDir, Qt::LeftButton);
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_EQ(dialogs.shown()[0].caption, "Waar staat Oltra10 ?");
  EXPECT_EQ(form.edtKavo01DataDir->text(), vorig);

  // No list there yet: the message, and the dialog stays open.
  QTest::mouseClick(form.btnStart, Qt::LeftButton);
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(form.ImporteerButtonGeklikt());
  EXPECT_TRUE(dialogs.texts().last().startsWith("Kan het bestand "));

  // The same dialog is used again after the refusal. The name in lower case also shows that the
  // button finds the list whatever its case.
  SchrijfVorigeLijst("klanten10.xml");
  // Changing the mode while the dialog is open has to renew the title and the button text at once.
  form.SetDLL_Gebruikers_Vragen_Om_DataDir_VJ(true);
  EXPECT_EQ(form.windowTitle(), "Overnemen van de gegevens uit Oltra10");
  EXPECT_EQ(form.btnStart->text(), "Instelling bewaren");
  QTest::mouseClick(form.btnStart, Qt::LeftButton);
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(instellingen.Kavo01DataDir, vorig);
  // No override cursor may be left on the stack, or the whole application would keep showing it.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  // Closed without pressing the button.
  TfrmImport2001 dicht(instellingen, nullptr);
  dicht.show();
  dicht.reject();
  EXPECT_FALSE(dicht.ImporteerButtonGeklikt());
}

// Needs a file system that tells upper and lower case apart: the first check finds only the
// capitals, and after the second file is written both exist side by side and the exact name wins.
TEST(BestandOngeachtHoofdletters, TheExactNameFirstThenAnyCaseElseThePathItself) {
  const QString d = zelvo::test::freshDir("hoofdletters") + "/";
  zelvo::test::KlantenOmgeving::schrijf(d + "KLANTEN10.XML", "a");
  EXPECT_EQ(BestandOngeachtHoofdletters(d + "Klanten10.xml"), d + "KLANTEN10.XML");
  zelvo::test::KlantenOmgeving::schrijf(d + "Klanten10.xml", "b");
  EXPECT_EQ(BestandOngeachtHoofdletters(d + "Klanten10.xml"), d + "Klanten10.xml");
  // Nothing matches, so the path comes back unchanged and a message can name the file that was
  // asked for. The same goes for a folder that does not exist.
  EXPECT_EQ(BestandOngeachtHoofdletters(d + "VPBCFG10.XML"), d + "VPBCFG10.XML");
  EXPECT_EQ(BestandOngeachtHoofdletters(d + "geen/Klanten10.xml"), d + "geen/Klanten10.xml");
}

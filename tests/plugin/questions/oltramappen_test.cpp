/*
 * Registry values are turned into the program's folders, and those folders into file names; the
 * results are remembered for the process. The fixture therefore puts an in-memory registry in
 * place and clears the remembered values before and after each test, and counted reads show
 * whether an answer came from memory. The remaining tests cover a debug log switched on by a file,
 * starting an outside program for a document, and the check digits of two kinds of number.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "foutvan.h"
#include "platform/core/appservices.h"
#include "platform/os/desktopshell.h"
#include "platform/registry/registrystore.h"
#include "platform/ui/scripteddialogs.h"
#include "plugin/questions/bestanden/fiscaalnummer.h"
#include "plugin/questions/bestanden/oltramappen.h"
#include "tests/support/recording_opener.h"
#include "tests/support/temp_env.h"

using namespace zelvo;
using namespace zelvo::oltra;
using registry::Root;

namespace {

// A local-machine root in memory that counts how often it is read.
class TellendeStore : public registry::MemoryRegistryStore {
public:
  // Counting here makes caching visible: a folder answered from memory leaves the counter alone.
  // Writing a value loads the tree as well, so a test that writes has to allow for that.
  registry::RegistryTree load() override {
    ++loads;
    return MemoryRegistryStore::load();
  }
  int loads = 0;
};

class OltraMappen : public ::testing::Test {
protected:
  // The new store goes in before the folders are forgotten, so the first lookup in a test reads
  // this store and not a value left by an earlier one. Only the local-machine root is replaced.
  void SetUp() override {
    store = std::make_shared<TellendeStore>();
    registry::setRegistryStore(Root::LocalMachine, store);
    VergeetMappen();
  }
  // The registry root, the source for last year's folder and the remembered folders all outlive
  // the fixture object. Left in place, they would leak into the next test.
  void TearDown() override {
    registry::setRegistryStore(Root::LocalMachine, nullptr);
    SetVorigJaarDataMapBron(nullptr);
    VergeetMappen();
  }
  std::shared_ptr<TellendeStore> store;
  ui::ScriptedDialogs dialogs;
};

}  // namespace

TEST_F(OltraMappen, RegistryValuesReadBackAndFailuresAreFalse) {
  EXPECT_EQ(LeesRegistryLM(OltraRegistryKey, "Programma"), "");
  EXPECT_TRUE(SchrijfRegistryLM(OltraRegistryKey, "Programma", "/opt/zelvo"));
  // The key is spelled in lower case with a closing backslash, and still finds what was stored
  // through the constant.
  EXPECT_EQ(LeesRegistryLM("\\software\\zelvo\\o2011\\", "Programma"), "/opt/zelvo");
  // A failed write is reported by the return value, not by an exception, and the old value stays
  // readable.
  store->setReadOnly(true);
  EXPECT_FALSE(SchrijfRegistryLM(OltraRegistryKey, "Programma", "/elders"));
  EXPECT_EQ(LeesRegistryLM(OltraRegistryKey, "Programma"), "/opt/zelvo");

  EXPECT_TRUE(SchrijfRegistryCU("\\Software\\Zelvo\\O2011\\", "Sortering", "2"));
  EXPECT_EQ(LeesRegistryCU("\\Software\\Zelvo\\O2011\\", "Sortering"), "2");
  EXPECT_EQ(LeesRegistryCU("\\Software\\Zelvo\\Geen", "Sortering"), "");
}

TEST_F(OltraMappen, DataFolderIsCachedAndAMissingOneIsReportedWithoutEndingTheHost) {
  ui::DialogsScope scope(dialogs);
  EXPECT_EQ(DatabaseMap(), "");
  EXPECT_TRUE(InstallatieOnvolledig());
  EXPECT_FALSE(Application::terminateRequested());
  // Exactly one message is expected, although the state was asked for after the failing lookup.
  // The assert also guards the index on the next line.
  ASSERT_EQ(dialogs.texts().size(), 1);
  EXPECT_EQ(dialogs.texts()[0],
            "Dit programma is onvolledig of onjuist geinstalleerd:\r\n"
            "De map voor de data-bestanden kan niet worden opgehaald uit het register\r\n"
            "(\\LOCAL_MACHINE\\SOFTWARE\\Zelvo\\O2011\\Database)\r\n\r\n"
            "Neem contact op met Harvelin voor instructies.");

  ASSERT_TRUE(SchrijfRegistryLM(OltraRegistryKey, "Database", "/srv/oltra"));
  EXPECT_EQ(DatabaseMap(), "/srv/oltra/");  // a later call tries again
  EXPECT_FALSE(InstallatieOnvolledig());
  // The count is taken after the first successful lookup, so an equal count afterwards proves that
  // the folder came from memory.
  const int loads = store->loads;
  EXPECT_EQ(DatabaseMap(), "/srv/oltra/");
  EXPECT_EQ(store->loads, loads);
}

TEST_F(OltraMappen, ImportFolderIsReadOnceEvenWhenEmpty) {
  EXPECT_EQ(ImportMap(), "");
  const int loads = store->loads;
  // Unlike the data folder, an empty import folder is remembered too. The value written here stays
  // unseen until the folders are forgotten.
  ASSERT_TRUE(SchrijfRegistryLM(OltraRegistryKey, "Import", "/srv/import"));
  EXPECT_EQ(ImportMap(), "");
  EXPECT_EQ(store->loads, loads + 2);  // only the write and its read-back
  VergeetMappen();
  EXPECT_EQ(ImportMap(), "/srv/import/");
}

TEST_F(OltraMappen, FileNames) {
  ASSERT_TRUE(SchrijfRegistryLM(OltraRegistryKey, "Database", "/srv/oltra"));
  // Files of 2010 go to the folder this callback supplies, those of 2011 to the folder from the
  // registry.
  SetVorigJaarDataMapBron([] { return QString("/srv/oltra2010/"); });
  // A name is built from F with the number padded to nine digits, V with two digits, J with the
  // last two digits of the year, then the kind and the extension. So 12345, 3 and 2011 give
  // F000012345V03J11.
  struct Case {
    int fiscaal, volg, jaar;
    const char *soort, *ext, *name;
  } cases[] = {
      {12345, 3, 2011, "AangifteEnOpgaaf", "XML", "/srv/oltra/F000012345V03J11AangifteEnOpgaaf.XML"},
      {123456789, 12, 2011, "Specificaties", "TXT", "/srv/oltra/F123456789V12J11Specificaties.TXT"},
      {1, 0, 2011, "Schatting", "XML", "/srv/oltra/F000000001V00J11Schatting.XML"},
      {12345, 1, 2010, "AangifteEnOpgaaf", "XML", "/srv/oltra2010/F000012345V01J10AangifteEnOpgaaf.XML"},
  };
  for (const auto& c : cases) EXPECT_EQ(AangifteBestandsnaam(c.fiscaal, c.volg, c.jaar, c.soort, c.ext), c.name);
  EXPECT_EQ(ConfigBestandsnaam("/srv/oltra/", 2011), "/srv/oltra/VPBCFG11.XML");

  EXPECT_EQ(MetBackslash("/srv/oltra"), "/srv/oltra/");
  EXPECT_EQ(MetBackslash("/srv/oltra/"), "/srv/oltra/");
  // Either kind of slash at the end counts as closed; only when both are absent is a forward slash
  // added. An empty folder thus becomes "/".
  EXPECT_EQ(MetBackslash("C:\\Oltra\\"), "C:\\Oltra\\");
  EXPECT_EQ(MetBackslash(""), "/");
  EXPECT_EQ(BestandsnaamZonderPad("/srv/oltra/VPBCFG11.XML"), "VPBCFG11.XML");
  EXPECT_EQ(BestandsnaamZonderPad("C:\\Oltra\\VPBCFG11.XML"), "VPBCFG11.XML");
  EXPECT_EQ(BestandsnaamZonderPad("VPBCFG11.XML"), "VPBCFG11.XML");
  // The program folder comes without a closing slash, unlike the data and import folders.
  EXPECT_FALSE(ProgrammaMap().endsWith('/'));
  EXPECT_TRUE(QDir(ProgrammaMap()).exists());
}

TEST_F(OltraMappen, DebugLogOnlyWithDebugFile) {
  QTemporaryDir dir;
  const QString before = QDir::currentPath();
  // Both the switch file and the log are looked up relative to the current folder, so the test
  // moves to an empty one first.
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  DebugLog("stil");
  EXPECT_FALSE(QFile::exists("DebugLog.txt"));
  // An empty file is enough; its presence alone switches the log on. The temporary object closes
  // it at the end of the statement.
  QFile("Debug.txt").open(QIODevice::WriteOnly);
  EXPECT_FALSE(DebugModus());  // tested once per process
  // This also drops the remembered answer about the debug file, so the next call looks again.
  VergeetMappen();
  Clock::setFixed(QDateTime(QDate(2011, 4, 1), QTime(9, 5, 7, 42)));
  DebugLog("eerste");
  DebugLog("tweede");
  Clock::setFixed(QDateTime());
  QFile log("DebugLog.txt");
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  // The second message is appended to the first, and each line ends in CR LF. The log is opened
  // without text mode, so these bytes are compared as they are.
  EXPECT_EQ(log.readAll(), "2011-04-01 09:05:042 : eerste\r\n2011-04-01 09:05:042 : tweede\r\n");
  // The later tests need the old folder back, and it must be left before the temporary one is
  // deleted.
  QDir::setCurrent(before);
}

TEST(OltraDocument, OpenAndPrintAreTrueOnlyWhenNothingCouldBeStarted) {
  // The launcher is a process-wide setting; the destructor puts it back however the test ends.
  struct Herstel {
    ~Herstel() { os::setShellLauncher(QString()); }
  } herstel;
  const QString brief = test::freshDir("brief") + "/BRIEF.RTF";
  int n = 0;
  for (auto* doe : {&OpenDocument, &PrintDocument}) {
    // The counter gives each of the two functions its own launcher, so the recorded arguments of
    // one cannot pass for those of the other.
    const QString launcher = test::recordingLauncher(QString("opener%1").arg(n++));
    os::setShellLauncher(launcher);
    // False means that the program was started; true reports failure.
    EXPECT_FALSE(doe(brief));
    EXPECT_EQ(test::recordedArguments(launcher), QStringList{brief});
    os::setShellLauncher(test::freshDir("geen") + "/geen-opener");
    EXPECT_TRUE(doe(brief));
    EXPECT_TRUE(doe(""));
  }
}

TEST(Nummercontrole, FiscalAndBeconNumbers) {
  // The last digit must equal the weighted sum of the first eight (weights 9 down to 2) modulo 11.
  // For 123456782 the sum is 156, which leaves 2. Nine zeros would satisfy this too, which is why
  // a start of 000 is refused separately, with its own message.
  struct Case {
    const char* text;
    bool ok;
    const char* message;
  } fiscaal[] = {
      {"111222333", true, ""},
      {"123456782", true, ""},
      {"123456789", false, "Het opgegeven fiscaal nummer is niet geldig."},
      {"12345678", false, "Het opgegeven fiscaal nummer is niet geldig (lengte verkeerd)."},
      {"", false, "Het opgegeven fiscaal nummer is niet geldig (lengte verkeerd)."},
      {"000000000", false, "Het opgegeven fiscaal nummer is niet geldig (begint met 000)."},
      {"000012345", false, "Het opgegeven fiscaal nummer is niet geldig (begint met 000)."},
      {"100000060", false, "Het opgegeven fiscaal nummer is niet geldig."},  // remainder 10 never fits
  };
  for (const auto& c : fiscaal) {
    // The old text shows that a valid number clears the message instead of leaving it alone.
    QString msg = "oud";
    EXPECT_EQ(ControleerFiscaalNummer(c.text, msg), c.ok) << c.text;
    EXPECT_EQ(msg, c.message) << c.text;
  }
  QString msg;
  // A character that is no digit raises an error rather than returning false, even though the
  // length is right here.
  EXPECT_EQ(foutVan([&] { ControleerFiscaalNummer("12345678a", msg); }),
            "Het opgegeven fiscaal nummer bevat andere tekens dan cijfers: 12345678a");

  Case becon[] = {
      {"123456", true, ""},
      {"123453", false, "Het opgegeven becon nummer is niet geldig."},
      {"12345", false, "Het opgegeven becon nummer is niet precies 6 cijfers lang."},
      {"1234567", false, "Het opgegeven becon nummer is niet precies 6 cijfers lang."},
  };
  for (const auto& c : becon) {
    QString m = "oud";
    EXPECT_EQ(ControleerBeconNummer(c.text, m), c.ok) << c.text;
    EXPECT_EQ(m, c.message) << c.text;
  }
  EXPECT_EQ(foutVan([&] { ControleerBeconNummer("12-453", msg); }),
            "Het opgegeven becon nummer bevat andere tekens dan cijfers: 12-453");
}

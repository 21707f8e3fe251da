// The module loader against real shared libraries built for the tests.
#include "mainprogram/shell/modules/modulelader.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <utility>
#include <vector>

#include "mainprogram/engine/base/constants.h"
#include "platform/os/folders.h"
#include "platform/registry/registry.h"
#include "platform/ui/scripteddialogs.h"

using namespace zelvo;
using namespace zelvo::shell;
using ui::DialogKind;

namespace {

// The folder with the test libraries, passed in by the build as a string literal.
const QString Proeven = QStringLiteral(ZELVO_PROEF_MODULES);

// One loader call with everything it should leave behind: the result, the dialogs in order, the
// callbacks in order and the line written by the library itself.
struct Geval {
  const char* naam;
  int persoon;
  bool legeMap;  // the loader reads an empty module folder
  // Passed to the finder library as "id page" through the environment; null leaves the variable
  // unset.
  const char* finderKeuze;
  // Picks the loader method and its arguments, so that one loop can run methods with different
  // signatures.
  std::function<ModuleUitkomst(ModuleLader&, const ModuleAanroep&, TAlles&)> roep;
  ModuleUitkomst uitkomst;
  std::vector<std::pair<DialogKind, QString>> meldingen;
  QStringList gebeurtenissen;  // re-read and post, with the stored bounds at posting
  // Fields in order: procedure, person, ID, four position values, slot 5, print flag, and the
  // window mark or report kind.
  QString regel;               // what the library recorded; empty: not called
};

// The numbers are Left, Top, Width, Height and TabHeight as read from the registry at the moment
// of posting. These are the bounds the test puts in the call, so the loader stored them before it
// posted.
const QString Bewaard = QStringLiteral("post 10 20 300 400 25");
// The loop sets the five values to 0 before each case, so zeros here mean the loader posted
// without storing the bounds.
const QString NietBewaard = QStringLiteral("post 0 0 0 0 0");

// Checks the ID and page on the spot and returns only the result, which lets finder calls fit the
// common signature in Geval.
ModuleUitkomst finder(ModuleLader& l, const ModuleAanroep& a, const char* proc, qint32 id, qint32 pagina) {
  const FinderUitkomst u = l.LoadFinder(QString::fromLatin1(proc), a);
  EXPECT_EQ(u.id, id);
  EXPECT_EQ(u.pagina, pagina);
  return u.uitkomst;
}

const std::vector<Geval>& gevallen() {
  using U = ModuleUitkomst;
  static const std::vector<Geval> g = {
      {"module", 2, false, nullptr,
       [](ModuleLader& l, const ModuleAanroep& a, TAlles&) { return l.Loadmodule("Proef.DLL", "GetModule", a); },
       U::Uitgevoerd, {}, {Bewaard}, "GetModule 2 7 10 20 0 0 0 -1 w"},
      {"module met alles", 1, false, nullptr,
       [](ModuleLader& l, const ModuleAanroep& a, TAlles& t) {
         // The 123456 in the expected line is the raw value of slot 5, which shows that the
         // library got the caller's totals.
         return l.LoadmoduleMetAlles("Proef.dll", "GetModuleMetAlles", a, t);
       },
       U::Uitgevoerd, {}, {Bewaard}, "GetModuleMetAlles 1 7 10 20 0 0 123456 -1 w"},
      {"uitstel herleest de klant", 2, false, nullptr,
       [](ModuleLader& l, const ModuleAanroep& a, TAlles&) {
         // This procedure gets edges instead of sizes: right is 10 + 300 = 310 and bottom is 20 +
         // 400 = 420. The client is re-read before the tables are posted.
         return l.LoadmoduleUitstel("Proef.dll", "GetExtensions", a);
       },
       U::Uitgevoerd, {}, {"herlees", Bewaard}, "GetExtensions 2 7 10 20 310 420 0 -1 w"},
      {"kalender", 2, false, nullptr,
       [](ModuleLader& l, const ModuleAanroep& a, TAlles&) { return l.LoadCalendar("GetCalendar", a); },
       U::Uitgevoerd, {}, {NietBewaard}, "GetCalendar 0 0 10 20 310 420 0 -1 -"},
      {"zoeker vindt", 2, false, "42 3",
       [](ModuleLader& l, const ModuleAanroep& a, TAlles&) { return finder(l, a, "FindClient", 42, 3); },
       U::Uitgevoerd, {}, {NietBewaard}, "FindClient 1 0 0 0 0 0 0 -1 w"},
      {"zoeker vindt niets", 2, false, "-1 0",
       [](ModuleLader& l, const ModuleAanroep& a, TAlles&) { return finder(l, a, "FindClient", -1, 0); },
       U::Uitgevoerd, {}, {NietBewaard}, "FindClient 1 0 0 0 0 0 0 -1 w"},
      {"rapport direct printen", 1, false, nullptr,
       [](ModuleLader& l, const ModuleAanroep& a, TAlles& t) {
         // The last argument, true, reaches the library as print flag 1; the other report cases
         // pass false and expect 0.
         return l.Loadrapport("Proef.dll", "GetReport", a, t, true);
       },
       U::Uitgevoerd, {}, {NietBewaard}, "GetReport 1 7 0 0 0 0 123456 1 w"},
      {"rapport zonder alles", 2, false, nullptr,
       [](ModuleLader& l, const ModuleAanroep& a, TAlles&) {
         // Without totals to pass on, the slot field in the expected line is 0.
         return l.LoadrapportZonderAlles("Proef.dll", "GetReportZonderAlles", a, false);
       },
       U::Uitgevoerd, {}, {NietBewaard}, "GetReportZonderAlles 2 7 0 0 0 0 0 0 w"},
      {"brief", 2, false, nullptr,
       [](ModuleLader& l, const ModuleAanroep& a, TAlles& t) {
         // The kind text is the last field of the line, in the place where other procedures write
         // the window mark.
         return l.LoadrapportDiv("Proef.dll", "GetReportDiv", a, t, false, "Aanslagbrief");
       },
       U::Uitgevoerd, {}, {NietBewaard}, "GetReportDiv 2 7 0 0 0 0 123456 0 Aanslagbrief"},

      // A wrong person: module loaders warn and go on, report loaders end.
      {"module, verkeerde aangever", 3, false, nullptr,
       [](ModuleLader& l, const ModuleAanroep& a, TAlles&) { return l.Loadmodule("Proef.DLL", "GetModule", a); },
       U::Uitgevoerd, {{DialogKind::Warning, "Fout in Loadmodule"}}, {Bewaard}, "GetModule 3 7 10 20 0 0 0 -1 w"},
      {"uitstel, verkeerde aangever", 0, false, nullptr,
       [](ModuleLader& l, const ModuleAanroep& a, TAlles&) {
         // Person 0 is warned about but still handed to the library unchanged, as the expected
         // line shows.
         return l.LoadmoduleUitstel("Proef.dll", "GetExtensions", a);
       },
       U::Uitgevoerd, {{DialogKind::Warning, "Fout in LoadmoduleUitstel"}}, {"herlees", Bewaard},
       "GetExtensions 0 7 10 20 310 420 0 -1 w"},
      {"rapport, verkeerde aangever", 3, false, nullptr,
       [](ModuleLader& l, const ModuleAanroep& a, TAlles& t) {
         // Two dialogs here, the warning and then the error that ends the report. Nothing is
         // posted and the library is not called.
         return l.Loadrapport("Proef.dll", "GetReport", a, t, false);
       },
       U::Afgebroken,
       {{DialogKind::Warning, "Fout aangever in aanroep Loadrapport"},
        {DialogKind::Error, "Fout: Bij rapport starten\nBewerking afgebroken"}},
       {}, ""},
      {"brief, verkeerde aangever", 0, false, nullptr,
       [](ModuleLader& l, const ModuleAanroep& a, TAlles& t) {
         // Unlike Loadrapport, this loader ends after the warning alone.
         return l.LoadrapportDiv("Proef.dll", "GetReportDiv", a, t, false, "X");
       },
       U::Afgebroken, {{DialogKind::Warning, "Fout aangever in aanroep LoadrapportDiv"}}, {}, ""},

      // Missing libraries and procedures: the message, no call, the command goes on.
      {"bibliotheek ontbreekt", 1, false, nullptr,
       [](ModuleLader& l, const ModuleAanroep& a, TAlles&) { return l.Loadmodule("Labour.DLL", "GetLabour", a); },
       U::NietGeladen, {{DialogKind::Error, "DLL kan niet geladen worden (Labour.DLL)."}}, {}, ""},
      {"kalender ontbreekt", 1, true, nullptr,
       [](ModuleLader& l, const ModuleAanroep& a, TAlles&) { return l.LoadCalendar("GetCalendar", a); },
       U::NietGeladen, {{DialogKind::Error, "DLL kan niet geladen worden (Calendar.dll)."}}, {}, ""},
      {"zoeker ontbreekt", 1, true, nullptr,
       [](ModuleLader& l, const ModuleAanroep& a, TAlles&) { return finder(l, a, "FindClient", -1, 0); },
       U::NietGeladen, {{DialogKind::Error, "DLL kan niet geladen worden (Finder.dll)."}}, {}, ""},
      {"procedure ontbreekt", 1, false, nullptr,
       [](ModuleLader& l, const ModuleAanroep& a, TAlles&) { return l.Loadmodule("Proef.DLL", "GetLabour", a); },
       U::GeenProcedure, {{DialogKind::Error, "Kan procedure niet starten (Proef.DLL)."}}, {}, ""},
      {"zoekprocedure ontbreekt", 1, false, nullptr,
       [](ModuleLader& l, const ModuleAanroep& a, TAlles&) { return finder(l, a, "FindNothing", -1, 0); },
       U::GeenProcedure, {{DialogKind::Error, "Kan procedure niet starten (Finder.dll)."}}, {}, ""},
      {"rapportprocedure ontbreekt", 1, false, nullptr,
       [](ModuleLader& l, const ModuleAanroep& a, TAlles& t) {
         // No post event is expected, so the procedure has to be found before the tables are
         // posted.
         return l.Loadrapport("Proef.dll", "GetNothing", a, t, false);
       },
       U::GeenProcedure, {{DialogKind::Error, "Kan procedure niet starten (Proef.dll)."}}, {}, ""},
  };
  return g;
}

// Reads the stored bounds back as one line. The default of -1 makes a missing value visible, as
// the test itself writes 0.
QString venstergrenzen() {
  const QString key = RegKeyGebruiker + RegWindowInfo;
  QStringList v;
  for (const char* naam : {"Left", "Top", "Width", "Height", "TabHeight"})
    v << QString::number(ReadRegInteger(key, QString::fromLatin1(naam), -1));
  return v.join(' ');
}

bool nogGeladen(const QString& pad) {
  // With RTLD_NOLOAD, dlopen loads nothing and gives a handle only if the library is already in
  // the process. That handle adds a reference, so it must be closed again or the check itself
  // would keep the library loaded.
  void* h = dlopen(QFile::encodeName(pad).constData(), RTLD_NOW | RTLD_NOLOAD);
  if (h) dlclose(h);
  return h != nullptr;
}

}  // namespace

TEST(ModuleLader, LogicalNamesMapToAbsoluteSharedObjects) {
  // A relative folder with a trailing slash: the loader has to make it absolute and drop the
  // slash, or the joined paths below would differ.
  const ModuleLader lader(QStringLiteral("rel/modules/"));
  EXPECT_TRUE(QDir::isAbsolutePath(lader.moduleMap()));
  // The extension is replaced whether it is written .DLL or .dll, while the case of the name
  // itself is kept, as file names on Linux are case-sensitive.
  EXPECT_EQ(lader.bestand("Labour.DLL"), lader.moduleMap() + "/Labour.so");
  EXPECT_EQ(lader.bestand("Finder.dll"), lader.moduleMap() + "/Finder.so");
  EXPECT_EQ(lader.bestand("ZelvoDepos.dll"), lader.moduleMap() + "/ZelvoDepos.so");
  EXPECT_EQ(ModuleLader::standaardModuleMap(), QDir(os::programFolder()).filePath("modules"));
  // The setting: an absolute folder as it stands, a relative one under the
  // program's folder, never under the folder the program was started from.
  registry::Registry reg(registry::Root::LocalMachine);
  ASSERT_TRUE(reg.openKey("\\Software\\Zelvo\\Z2011\\", true));
  reg.writeString("Modules", "/srv/zelvo/modules");
  EXPECT_EQ(ModuleLader::standaardModuleMap(), "/srv/zelvo/modules");
  reg.writeString("Modules", "eigen");
  EXPECT_EQ(ModuleLader::standaardModuleMap(), QDir(os::programFolder()).filePath("eigen"));
  // Takes "eigen" out of the setting again, so that it does not carry over to other tests using
  // the same registry.
  reg.writeString("Modules", "");
}

// Runs each case from the table against the built libraries, then compares the result, dialogs,
// callbacks and library log, and checks that no library stays loaded.
TEST(ModuleLader, CallsRealLibrariesAndReleasesThem) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QString log = tmp.filePath("aanroepen.log");
  // The libraries run inside this process, so their getenv sees the value set here.
  setenv("ZELVO_PROEF_LOG", QFile::encodeName(log).constData(), 1);
  const QStringList bibliotheken = QDir(Proeven).entryList({"*.so"}, QDir::Files);
  // Stops early if the build folder is incomplete, since an empty list would make the release
  // check at the end of each case pass without testing anything.
  ASSERT_EQ(bibliotheken.size(), 3) << Proeven.toStdString();

  for (const Geval& c : gevallen()) {
    SCOPED_TRACE(c.naam);
    // The library appends, so a line left from the previous case would spoil the comparison and
    // make a call seem to have happened where none should.
    QFile::remove(log);
    // Clears the bounds of the previous case, which would otherwise look as if they were stored by
    // this one.
    for (const char* naam : {"Left", "Top", "Width", "Height", "TabHeight"})
      WriteRegInteger(RegKeyGebruiker + RegWindowInfo, QString::fromLatin1(naam), 0);
    if (c.finderKeuze)
      setenv("ZELVO_PROEF_FINDER", c.finderKeuze, 1);
    else
      unsetenv("ZELVO_PROEF_FINDER");

    ui::ScriptedDialogs dialogs;
    ui::DialogsScope scope(dialogs);
    // One Ok for each expected message.
    for (std::size_t i = 0; i < c.meldingen.size(); ++i) dialogs.answer(ui::Button::Ok);

    QStringList gebeurtenissen;
    // Any non-null address will do as window handle: the test library only tests it against null
    // and logs "w" or "-".
    int venster = 0;
    ModuleAanroep a;
    a.persoon = c.persoon;
    a.id = 7;
    a.venster = &venster;
    a.grenzen = {10, 20, 300, 400, 25};
    // Runs during the loader call and notes the registry as it is at that moment, which fixes the
    // order: store bounds, post, call the library.
    a.postTabellen = [&] {
      // Posted before the library runs: it has recorded nothing yet.
      EXPECT_FALSE(QFile::exists(log));
      gebeurtenissen << "post " + venstergrenzen();
    };
    a.herleesBelplichtige = [&] { gebeurtenissen << "herlees"; };
    TAlles alles;
    // Slot 5 is the one the test library logs; the raw value is used so that no scaling enters the
    // comparison.
    alles.setSlot(5, Currency::fromRaw(123456));

    // The temporary folder holds no libraries, so even the names that exist in the build folder
    // fail to load from it.
    ModuleLader lader(c.legeMap ? tmp.path() : Proeven);
    EXPECT_EQ(c.roep(lader, a, alles), c.uitkomst);

    // ASSERT, because the loop below indexes the shown dialogs by the expected count.
    ASSERT_EQ(dialogs.shown().size(), c.meldingen.size()) << dialogs.texts().join(" | ").toStdString();
    for (std::size_t i = 0; i < c.meldingen.size(); ++i) {
      EXPECT_EQ(dialogs.shown()[int(i)].kind, c.meldingen[i].first);
      EXPECT_EQ(dialogs.shown()[int(i)].text, c.meldingen[i].second);
    }
    EXPECT_EQ(gebeurtenissen, c.gebeurtenissen);

    QFile f(log);
    if (c.regel.isEmpty()) {
      EXPECT_FALSE(f.exists());
    } else {
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      // Compares the whole file, so a second call to the library would fail as well.
      EXPECT_EQ(QString::fromUtf8(f.readAll()), c.regel + "\n");
    }
    // The loader is still alive here, so this shows that the library is released by the call
    // itself and not by the loader's destructor.
    for (const QString& b : bibliotheken) EXPECT_FALSE(nogGeladen(Proeven + "/" + b)) << b.toStdString();
  }
  unsetenv("ZELVO_PROEF_LOG");
  unsetenv("ZELVO_PROEF_FINDER");
}

// A library that another user could have put in place is never run: a file
// writable by others, one of another user, a folder others may write, and a
// link to any of these are refused with the reason; a sound file, also
// through a link, is loaded.
TEST(ModuleLader, LoadsOnlyFilesNobodyElseCouldHavePlaced) {
  // Each case places Proef.so in its own way, then makes the same call and expects either a logged
  // run or an error with the reason.
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QString log = tmp.filePath("aanroepen.log");
  setenv("ZELVO_PROEF_LOG", QFile::encodeName(log).constData(), 1);
  const QString bron = Proeven + "/Proef.so";
  // map is the module folder, elders a separate folder for link targets, and open one that others
  // may write to.
  const QString map = tmp.filePath("modules"), elders = tmp.filePath("elders"), open = tmp.filePath("open");
  for (const QString& m : {map, elders, open}) ASSERT_TRUE(QDir().mkpath(m));
  // Set explicitly, because the umask may take write rights away from a newly made folder.
  ASSERT_EQ(chmod(QFile::encodeName(open).constData(), 0777), 0);
  // Giving a file to another user takes root rights, so that case is added only then.
  const bool root = geteuid() == 0;

  struct Geval {
    const char* naam;
    std::function<void()> maak;  // puts "Proef.so" into the module folder
    QString bezwaar;             // empty: loaded and called
  };
  const QString doel = map + "/Proef.so";
  // The old file goes first because QFile::copy does not overwrite. The mode is set afterwards, as
  // the copy and the umask would otherwise decide it. An ASSERT in here leaves only this lambda,
  // not the test.
  auto kopie = [&](const QString& naar, mode_t mode) {
    QFile::remove(naar);
    ASSERT_TRUE(QFile::copy(bron, naar));
    ASSERT_EQ(chmod(QFile::encodeName(naar).constData(), mode), 0);
  };
  // Makes doel the link and naar its target.
  auto link = [&](const QString& naar) { ASSERT_TRUE(QFile::link(naar, doel)); };
  // Each refused case has one thing wrong, so the message shows which check refused it. 0757 gives
  // write rights to others and 0775 to the group. For links the message names the target's file or
  // folder, except for the dangling link, where it names the link itself.
  const std::vector<Geval> gevallen = {
      {"sound file", [&] { kopie(doel, 0755); }, ""},
      {"world-writable file", [&] { kopie(doel, 0757); },
       "Het bestand " + doel + " kan door andere gebruikers gewijzigd worden."},
      {"group-writable file", [&] { kopie(doel, 0775); },
       "Het bestand " + doel + " kan door andere gebruikers gewijzigd worden."},
      {"link to a sound file", [&] { kopie(elders + "/echt.so", 0755); link(elders + "/echt.so"); }, ""},
      {"link into a world-writable folder", [&] { kopie(open + "/echt.so", 0755); link(open + "/echt.so"); },
       "De map " + open + " kan door andere gebruikers gewijzigd worden."},
      {"link to a writable file", [&] { kopie(elders + "/echt.so", 0777); link(elders + "/echt.so"); },
       "Het bestand " + elders + "/echt.so kan door andere gebruikers gewijzigd worden."},
      {"a folder by the name", [&] { QDir().mkpath(doel); }, "Het bestand " + doel + " is geen gewoon bestand."},
      {"dangling link", [&] { link(elders + "/weg.so"); },
       "Het bestand " + doel + " verwijst naar een bestand dat er niet is."},
  };
  // The cases share these paths, so each one starts from an empty module folder. Removing doel as
  // a file also removes a link without touching its target; what can then still be there is the
  // folder case. The mode is put back after the world-writable folder case.
  auto opruimen = [&] {
    QFile::remove(doel);
    QDir(doel).removeRecursively();
    QFile::remove(elders + "/echt.so");
    QFile::remove(open + "/echt.so");
    chmod(QFile::encodeName(map).constData(), 0700);
  };
  std::vector<Geval> alle = gevallen;
  alle.push_back({"world-writable module folder",
                  [&] {
                    // The file itself is sound, so the objection can only come from the folder.
                    kopie(doel, 0755);
                    chmod(QFile::encodeName(map).constData(), 0777);
                  },
                  "De map " + map + " kan door andere gebruikers gewijzigd worden."});
  if (root)
    alle.push_back({"another user's file",
                    [&] {
                      kopie(doel, 0755);
                      // The mode stays 0755, so the owner is the only difference.
                      ASSERT_EQ(chown(QFile::encodeName(doel).constData(), 65534, 65534), 0);
                    },
                    "Het bestand " + doel + " is van een andere gebruiker."});
  for (const Geval& g : alle) {
    SCOPED_TRACE(g.naam);
    opruimen();
    QFile::remove(log);
    g.maak();
    ui::ScriptedDialogs dialogs;
    ui::DialogsScope scope(dialogs);
    ModuleLader lader(map);
    ModuleAanroep a;
    const ModuleUitkomst u = lader.Loadmodule("Proef.dll", "GetModule", a);
    if (g.bezwaar.isEmpty()) {
      EXPECT_EQ(u, ModuleUitkomst::Uitgevoerd);
      EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(" | ").toStdString();
      // The log file exists only if the library ran, which proves the call independently of the
      // returned result.
      EXPECT_TRUE(QFile::exists(log));
    } else {
      EXPECT_EQ(u, ModuleUitkomst::NietGeladen);
      ASSERT_EQ(dialogs.shown().size(), 1);
      EXPECT_EQ(dialogs.shown()[0].kind, DialogKind::Error);
      // The usual load error comes first and the reason follows on a second line.
      EXPECT_EQ(dialogs.shown()[0].text, "DLL kan niet geladen worden (Proef.dll).\n" + g.bezwaar);
      EXPECT_FALSE(QFile::exists(log));  // never run
    }
  }
  opruimen();
  unsetenv("ZELVO_PROEF_LOG");
}

// The print run: which documents a return kind offers, the order and the
// bundles, the files in use, the letter's amounts from the return, and the
// outputs through LibreOffice against a stand-in that records its arguments.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <map>
#include <memory>

#include "../klantenomgeving.h"
#include "afdrukhulp.h"
#include "plugin/clients/aangifte/aangiftemodel.h"
#include "plugin/clients/aangifte/aangiftertf.h"
#include "plugin/clients/afdrukken/brief.h"
#include "plugin/clients/afdrukken/libreoffice.h"
#include "plugin/clients/afdrukken/printrun.h"
#include "plugin/questions/bestanden/bestandsslot.h"
#include "plugin/questions/model/vraag.h"

using namespace zelvo;
using namespace zelvo::oltra;
using namespace zelvo::test;
using V = TAangifteVariant;
using D = TPrintDeel;

namespace {

// Gives one model per variant, built at first use and kept for the whole program. Each call
// empties it and fills the client again, so run() resets the very model that a test got from here
// earlier. Answers have to be set after the last call.
TAangifteModel& gebouwd(V variant) {
  static std::map<V, std::unique_ptr<TAangifteModel>> modellen;
  auto& m = modellen[variant];
  if (!m) {
    m = std::make_unique<TAangifteModel>(variant);
    m->InitialiseerVragen();
  }
  m->Leegmaken();
  VulKlant(m->Klant());
  return *m;
}

// Runs VoerPrintUit with two callbacks in place of the letter maker and the output, so that a test
// sees only names and orientations.
class PrintRun : public KlantenOmgeving {
protected:
  // The files handed to the output, as "<suffix> <orientation>".
  QStringList run(V variant, std::set<D> gekozen, bool bundelen, bool briefLukt = true) {
    // Takes the chosen documents and returns what reached the output, in order. With briefLukt
    // false the letter callback writes no file and reports failure.
    TAangifteModel& m = gebouwd(variant);
    TAangifteRtf rtf(m, {});
    QStringList uit;
    // With an empty suffix this is the part that the run's file names have in common. Cutting it
    // off leaves, for instance, "VOORBLAD.rtf", to which the orientation is added: "VOORBLAD.rtf
    // 0".
    const QString prefix = PrintBestandsnaam(m.Klant(), QString());
    VoerPrintUit(rtf, m.Klant(), {std::move(gekozen), bundelen, true},
                 [&](const QString& f) {
                   if (briefLukt) schrijf(f, "brief");
                   return briefLukt;
                 },
                 [&](const QString& f, int o) {
                   // A file has to be on disk by the time it is handed over, not just at the end
                   // of the run.
                   EXPECT_TRUE(QFileInfo::exists(f)) << f.toStdString();
                   uit << f.mid(prefix.size()) + " " + QString::number(o);
                   return true;
                 });
    return uit;
  }
};

}  // namespace

TEST(PrintDelen, WhichDocumentsEachReturnKindOffers) {
  struct Geval {
    TAanslagtype soort;
    bool fe;
    std::set<D> kiesbaar;
  };
  // Offered for each kind below, also for a fiscal unity.
  const std::set<D> altijd{D::Algemeen, D::Opgaaf, D::SpecificatiesBijAntwoorden};
  auto met = [&](std::set<D> extra) {
    extra.insert(altijd.begin(), altijd.end());
    return extra;
  };
  // An income return misses the letter and lists 2 and 3. A fiscal unity keeps only the letter
  // beside the fixed three, although it is a company return too.
  const Geval gevallen[] = {
      {atIB, false, met({D::Voorblad, D::BerekeningBelastbaarBedrag, D::Spec1})},
      {atVPB, false, met({D::Brief, D::Voorblad, D::BerekeningBelastbaarBedrag, D::Spec1, D::Spec2, D::Spec3})},
      {atVPB, true, met({D::Brief})},
  };
  // Crosses each row with the whole of PrintDelen, so a document offered by mistake fails just as
  // one that is missing.
  for (const Geval& g : gevallen)
    for (const TPrintDeelInfo& i : PrintDelen())
      EXPECT_EQ(DeelKiesbaar(i.deel, g.soort, g.fe), g.kiesbaar.count(i.deel) == 1)
          << i.checkbox.toStdString() << " " << g.soort << g.fe;
}

TEST_F(PrintRun, OrderAndBundles) {
  // A std::set keeps no order of choosing, so the order in the results comes from the run.
  const std::set<D> alles{D::Brief,  D::Voorblad, D::Algemeen, D::Opgaaf, D::BerekeningBelastbaarBedrag,
                          D::SpecificatiesBijAntwoorden, D::Spec1, D::Spec2, D::Spec3};
  struct Geval {
    const char* naam;
    std::set<D> gekozen;
    bool bundelen;
    QStringList verwacht;
  };
  // The letter stays outside the bundles, even when bundling is on. The last row shows how the
  // rest is divided: names with 0 are portrait and those with 1, being SPEC, S1 and S3, landscape.
  // In the first row only list 1 is left to bundle, so the portrait bundle has nothing in it and
  // is not handed over.
  const Geval gevallen[] = {
      {"letter and list 1 bundled: no portrait bundle", {D::Spec1, D::Brief}, true,
       {"Brief.rtf 0", "MultiLandscape.rtf 1"}},
      {"everything bundled", alles, true, {"Brief.rtf 0", "MultiPortrait.rtf 0", "MultiLandscape.rtf 1"}},
      {"everything one by one, in the run's order", alles, false,
       {"Brief.rtf 0", "VOORBLAD.rtf 0", "ALG.rtf 0", "OPG.rtf 0", "VPB.rtf 0", "SPEC.rtf 1", "S1.rtf 1", "S2.rtf 0",
        "S3.rtf 1"}},
  };
  for (const Geval& g : gevallen) EXPECT_EQ(run(V::VPB_1Balans, g.gekozen, g.bundelen), g.verwacht) << g.naam;
  // A letter that could not be made is not output; an empty bundle neither.
  EXPECT_EQ(run(V::IB_SamenwBalRes_1Balans, {D::Brief, D::BerekeningBelastbaarBedrag}, true, false), QStringList());
}

TEST_F(PrintRun, AFileInUseStopsTheRunOnlyWhenItReallyIs) {
  TAangifteModel& m = gebouwd(V::VPB_1Balans);
  const QString voorblad = PrintBestandsnaam(m.Klant(), "VOORBLAD.rtf");
  // Old contents under the target name, so that a run which stops too late would be seen to have
  // overwritten them.
  schrijf(voorblad, "oud");
  // The word processor's lock beside it.
  const QString slot = map + ".~lock." + QFileInfo(voorblad).fileName() + "#";
  schrijf(slot, "iemand");
  // The file in use stops the whole run: the general part is not handed over either, though
  // nothing holds its file.
  EXPECT_EQ(run(V::VPB_1Balans, {D::Voorblad, D::Algemeen}, false), QStringList());
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_EQ(dialogs.shown()[0].text, "Bestand " + voorblad + " is in gebruik.");
  EXPECT_EQ(lees(voorblad), "oud");
  QFile::remove(slot);
  dialogs.clear();
  // The same choice with the lock gone. An existing file is no obstacle by itself and is replaced.
  EXPECT_EQ(run(V::VPB_1Balans, {D::Voorblad, D::Algemeen}, false), (QStringList{"VOORBLAD.rtf 0", "ALG.rtf 0"}));
  EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(PrintRun, AnotherWorkstationsLockMakesTheFileInUseOurOwnDoesNot) {
  TAangifteModel& m = gebouwd(V::VPB_1Balans);
  const QString voorblad = PrintBestandsnaam(m.Klant(), "VOORBLAD.rtf");
  // A lock this process holds does not count as use by someone else.
  ASSERT_TRUE(NeemSlot(voorblad));
  EXPECT_FALSE(BestandInGebruik(voorblad));
  // Given back first, as the other process has to be able to take the same lock.
  ASSERT_TRUE(GeefSlot(voorblad));
  QProcess ander;
  // Only a second process can play the other workstation, because our own lock is disregarded.
  ander.start(QStringLiteral(ZELVO_SLOTHOUDER), {voorblad});
  ASSERT_TRUE(ander.waitForStarted(30000));
  while (!ander.canReadLine() && ander.state() == QProcess::Running) ander.waitForReadyRead(1000);
  // The helper prints 1 once it has the lock. Reading that line first keeps the run below from
  // starting too early.
  ASSERT_EQ(ander.readLine().trimmed(), "1");
  EXPECT_EQ(run(V::VPB_1Balans, {D::Voorblad}, false), QStringList());
  EXPECT_EQ(dialogs.texts(), QStringList{"Bestand " + voorblad + " is in gebruik."});
  // The end of its input tells the helper to stop, and with that the lock is free again.
  ander.closeWriteChannel();
  ASSERT_TRUE(ander.waitForFinished(30000));
  EXPECT_FALSE(BestandInGebruik(voorblad));
}

TEST_F(PrintRun, TheLetterGetsTheCompanyReturnsAmounts) {
  // One row: the answers to fill in, where an empty optional leaves the question unanswered, and
  // the texts that the letter should then show.
  struct Geval {
    V variant;
    std::optional<std::int64_t> belastbaar, afdragen, voorlopig;  // answers of slots 106, 126, 329
    const char *belastbaarTekst, *afdrachtTekst, *voorlopigTekst;
  };
  // The income return has answers 1, 2 and 3 and still reports all three as unknown, as the
  // amounts come from company returns only. In the second row the provisional amount is missing
  // and the text names the question. In the third an explicit 0 counts as an answer and gives "0",
  // while the missing taxable amount gives "onbekend".
  const Geval gevallen[] = {
      {V::IB_ZZP_1Balans, 1, 2, 3, "onbekend", "onbekend", "onbekend"},
      {V::VPB_1Balans, 50000, 10000, {}, "50000", "10000", "(vraag %1 nog niet ingevuld; ook 0 expliciet invullen)"},
      {V::VPB_1Balans, {}, 0, 100, "onbekend", "0", "100"},
  };
  for (const Geval& g : gevallen) {
    TAangifteModel& m = gebouwd(g.variant);
    const std::pair<int, std::optional<std::int64_t>> antwoorden[] = {
        {106, g.belastbaar}, {126, g.afdragen}, {329, g.voorlopig}};
    // A variant need not have all three slots, so a missing question is passed over like a missing
    // answer.
    for (const auto& [slot, bedrag] : antwoorden)
      if (TVraag* v = m.Vraag(slot); v && bedrag) v->SetBedragAntwoord(0, *bedrag);
    TBriefBedragen b;
    GeefBriefBedragenDoor(m, b);
    // A reason for not knowing the amount goes before the amount: only when that text is empty
    // does the number count.
    auto tekst = [](bool onbekend, const QString& t, std::int64_t x) { return onbekend ? t : QString::number(x); };
    // The letter names the question by its external id and not by slot number 329, so the expected
    // text takes the id from the model.
    const QString id329 = m.Vraag(329) ? m.Vraag(329)->ExternVraagID() : QString();
    EXPECT_EQ(b.BelastbaarBedragOnbekend() ? QString("onbekend") : QString::number(b.BelastbaarBedrag()),
              g.belastbaarTekst);
    EXPECT_EQ(tekst(!b.AfdrachtOnbekend().isEmpty(), b.AfdrachtOnbekend(), b.Afdragen()), g.afdrachtTekst);
    EXPECT_EQ(tekst(!b.VoorlopigOnbekend().isEmpty(), b.VoorlopigOnbekend(), b.Voorlopig()),
              QString(g.voorlopigTekst).replace("%1", id329));
  }
  // A member of a fiscal unity without slot 126 says "n.v.t.".
  TAangifteModel& lid = gebouwd(V::VPBbeperkt_1Balans);
  // The text is expected only if this variant really lacks the slot.
  if (!lid.Vraag(126)) {
    TBriefBedragen b;
    GeefBriefBedragenDoor(lid, b);
    EXPECT_EQ(b.AfdrachtOnbekend(), "n.v.t.");
  }
}

// No value means that the width is left alone, up to and including 1055. One pixel more gives 905
// at once and not 806, so the result does not follow the window pixel by pixel.
TEST(PaneelBreedte, TheSpecialPanelsWidenOnlyBeyond1055) {
  EXPECT_EQ(SpeciaalPaneelBreedte(1055), std::nullopt);
  EXPECT_EQ(SpeciaalPaneelBreedte(985), std::nullopt);
  EXPECT_EQ(SpeciaalPaneelBreedte(1255), 1005);
  EXPECT_EQ(SpeciaalPaneelBreedte(1056), 905);
}

namespace {

// A stand-in for LibreOffice: each call appends its arguments, one per line,
// and the contents of the last argument's file to the record.
class LibreOfficeProef : public KlantenOmgeving {
protected:
  void SetUp() override {
    // The base comes first: the paths below are built on its folder.
    KlantenOmgeving::SetUp();
    programma = map + "soffice";
    verslag = map + "verslag.txt";
    // The first loop records the arguments, the second leaves the last one in $last, whose file is
    // copied to a record of its own. That copy is needed because a landscape print removes its
    // document afterwards. "einde" is written last, so whoever sees it can read both records in
    // full.
    maak("for a in \"$@\"; do echo \"$a\" >> '" + verslag + "'; done\n"
         "for a in \"$@\"; do last=\"$a\"; done\n"
         "cat \"$last\" >> '" + verslag + ".inhoud'\n"
         "echo einde >> '" + verslag + "'\n");
    // The program is found through this setting, so pointing it here is all it takes to run the
    // script instead.
    ASSERT_TRUE(SchrijfRegistryLM(OltraRegistryKey, "LibreOffice", programma));
    document = map + "U012345678V01J11S1.rtf";
    // The second line is an ordinary page setting. It lets the test see that the landscape codes
    // come between the opening line and the rest.
    schrijf(document, "{\\rtf1\\ansi\r\n\\margt1134 tekst\r\n}\r\n");
  }
  // Also replaces an earlier script, which the time-out test uses to get a program that hangs.
  void maak(const QString& script) {
    schrijf(programma, ("#!/bin/sh\n" + script).toUtf8());
    QFile(programma).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  // The recorded arguments once the stand-in has ended.
  QStringList argumenten() {
    QElapsedTimer t;
    t.start();
    while (!lees(verslag).contains("einde") && t.elapsed() < 30000) QThread::msleep(20);
    // Empty parts are dropped, so an empty argument would not be seen here.
    QStringList r = QString::fromUtf8(lees(verslag)).split('\n', Qt::SkipEmptyParts);
    r.removeAll("einde");
    return r;
  }
  QString programma, verslag, document;
};

}  // namespace

TEST_F(LibreOfficeProef, PrintingRunsHeadlessInAProfileOfItsOwnOnALandscapeCopy) {
  std::vector<bool> bezig;
  // The callback is told true at the start and false at the end.
  ASSERT_TRUE(PrintViaLibreOffice(document, Liggend, [&](bool b) { bezig.push_back(b); }));
  const QStringList a = argumenten();
  ASSERT_EQ(a.size(), 6) << a.join(" ").toStdString();
  EXPECT_TRUE(a[0].startsWith("-env:UserInstallation=file:///")) << a[0].toStdString();
  EXPECT_FALSE(a[0].contains(map)) << "the profile lives in a temporary folder of its own";
  EXPECT_EQ(a.mid(1, 4), (QStringList{"--headless", "--norestore", "--nologo", "-p"}));
  EXPECT_NE(a[5], document);
  EXPECT_TRUE(a[5].endsWith("/U012345678V01J11S1.rtf"));
  // The sizes are A4 in twips with width and height exchanged: 16838 wide and 11906 high. They
  // come as a new line after the first, and the other bytes stay as they were.
  EXPECT_EQ(lees(verslag + ".inhoud"),
            "{\\rtf1\\ansi\r\n\\paperw16838\\paperh11906\\landscape \r\n\\margt1134 tekst\r\n}\r\n");
  EXPECT_EQ(bezig, (std::vector<bool>{true, false}));
  // The call itself clears up, so it has to outlast the program that reads the copy.
  EXPECT_FALSE(QFileInfo::exists(a[5])) << "the copy goes with its folder";
}

TEST_F(LibreOfficeProef, ShowingOpensThePortraitDocumentItselfInWriter) {
  // Showing uses neither a profile of its own nor a copy: the last argument is the given path.
  ASSERT_TRUE(ToonInLibreOffice(document, Staand));
  EXPECT_EQ(argumenten(), (QStringList{"--writer", "--nologo", document}));
}

TEST_F(LibreOfficeProef, WithoutLibreOfficeTheMessageNamesItAndNothingRuns) {
  // Two ways to be missing: a bare name without a folder, and a full path where nothing exists.
  // Both calls refuse both, each with its own message, hence two texts per round.
  for (const QString& instelling : {QString("soffice"), map + "ontbreekt/soffice"}) {
    ASSERT_TRUE(SchrijfRegistryLM(OltraRegistryKey, "LibreOffice", instelling));
    dialogs.clear();
    EXPECT_FALSE(PrintViaLibreOffice(document, Staand)) << instelling.toStdString();
    EXPECT_FALSE(ToonInLibreOffice(document, Staand));
    EXPECT_EQ(dialogs.texts(), QStringList(2, "LibreOffice is waarschijnlijk niet geinstalleerd."));
  }
  EXPECT_FALSE(QFileInfo::exists(verslag));
}

TEST_F(LibreOfficeProef, APrintThatHangsIsStoppedAfterTheTimeOut) {
  // With exec the sleep takes the place of the shell, so stopping the started process stops the
  // sleep as well and leaves no child behind.
  maak("exec sleep 60\n");
  // The limit of 300 has to run out long before the 60 seconds of sleep do.
  EXPECT_FALSE(PrintViaLibreOffice(document, Staand, {}, 300));
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_TRUE(dialogs.shown()[0].text.contains("het printen is afgebroken")) << dialogs.shown()[0].text.toStdString();
}

/*
 * Checks how a selected client is filed electronically, as a return or as an estimate, through a
 * library that is loaded for the call and unloaded after it. SetUp builds a small client tree and
 * points ZELVO_VERZEND_PROEF at a text file. A test writes the library's answers there with
 * antwoorden, which has to happen before the action runs, then selects a node and runs the action
 * with the folder Proef. Afterwards it compares the request read back by verzoek, the rows, the
 * dialogs or the saved list with what is expected.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QFile>
#include <cstring>

#include "klantenomgeving.h"
#include "platform/ui/exceptions.h"
#include "plugin/clients/klanten/klantenbestand.h"
#include "plugin/clients/klanten/klantenslot.h"
#include "plugin/clients/verzenden/verzenden.h"
#include "plugin/questions/bestanden/bestandsslot.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

const QString Proef = QStringLiteral(ZELVO_VERZENDPROEF);

// Whether the library at this path is still loaded in the process.
bool geladen(const QString& pad) {
  // RTLD_NOLOAD gives a handle only when the library is already in the process and does not load
  // it. Such a handle counts as one more reference, so it has to be closed again or the check
  // itself would keep the library loaded.
  void* h = dlopen(QFile::encodeName(pad).constData(), RTLD_NOW | RTLD_NOLOAD);
  if (h) dlclose(h);
  return h != nullptr;
}

class Verzenden : public zelvo::test::KlantenOmgeving {
protected:
  void SetUp() override {
    KlantenOmgeving::SetUp();
    resultaten = map + "resultaten.txt";
    qputenv("ZELVO_VERZEND_PROEF", QFile::encodeName(resultaten));
    // The tree covers the cases the actions tell apart: a fiscal unity at the top with its parent
    // below it and two subsidiaries below that, a client on its own, and an IB client. The unity
    // and the parent share number 1000001 and differ in sequence number, 1 against 2.
    eenheid = voeg(nullptr, "Eenheid", "1000001", "1", "VPB", "Ja");
    (*eenheid)[KV_STATUS] = "Verstuurd";
    (*eenheid)[KV_VAN_BELASTINGDIENST] = "3-1-2012 9:00";
    moeder = voeg(eenheid->knoop, "Moeder", "1000001", "2");
    voeg(moeder->knoop, "Dochter A", "2000002", "3");
    voeg(moeder->knoop, "Dochter B", "3000003", "3");
    los = voeg(nullptr, "Los B.V.", "4000004", "1", "VPB", "Nee");
    (*los)[KV_STATUS] = "---";
    ib = voeg(nullptr, "Jansen", "5000005", "1", "IB", "Nee");
  }
  void TearDown() override {
    // The variable belongs to the whole process, so it would otherwise still be set for later
    // tests.
    qunsetenv("ZELVO_VERZEND_PROEF");
    KlantenOmgeving::TearDown();
  }

  KlantRij* voeg(KlantKnoop* ouder, const QString& naam, const QString& fiscaal, const QString& volg,
                 const QString& type = "VPB", const QString& fe = "Nee") {
    KlantRij* r = lijst.NieuweRij();
    (*r)[KV_NAAM] = naam;
    (*r)[KV_FISCAALNR] = fiscaal;
    (*r)[KV_VOLGNR] = volg;
    (*r)[KV_AANSLAGTYPE] = type;
    (*r)[KV_FISCALE_EENHEID] = fe;
    if (ouder) lijst.VoegToeOnder(ouder, r);
    else lijst.VoegToeAanGroep(r);
    return r;
  }
  // Each line is one result: status, year, fiscal number, and the dates for the NAAR and VAN
  // columns, separated by semicolons. Either date may be empty.
  void antwoorden(const QStringList& regels) { schrijf(resultaten, (regels.join("\n") + "\n").toLatin1()); }
  QString verzoek() { return QString::fromLatin1(lees(resultaten + ".verzoek")); }

  TKlantenLijst lijst;
  KlantenlijstSlot slot;
  QString resultaten;
  KlantRij *eenheid = nullptr, *moeder = nullptr, *los = nullptr, *ib = nullptr;
};

}  // namespace

TEST(VerzendStatus, TekstenEnCodes) {
  const std::pair<int, const char*> tabel[] = {{0, "Nieuw"},      {2, "Bewerkt"},         {10, "Verstuurd"},
                                               {20, "Bevestigd"}, {90, "Fout versturen"}, {91, "Fout inhoud"},
                                               {5, "Status = 5"}, {-1, "Status = -1"}};
  for (const auto& [code, tekst] : tabel) EXPECT_EQ(DeposStatusTekst(code), tekst);
  for (const char* t : {"Nieuw", "Bewerkt", "Verstuurd", "Bevestigd", "Fout versturen", "Fout inhoud"})
    EXPECT_EQ(DeposStatusTekst(DeposStatusCode(t)), t);
  // A text that is not one of the six gives 0, the same code as Nieuw, so the fallback text
  // "Status = 5" does not lead back to 5.
  for (const char* t : {"---", "", "Status = 5", "nieuw"}) EXPECT_EQ(DeposStatusCode(t), 0) << t;
}

TEST(VerzendStatus, ShortStringsEnArrays) {
  ZelvoShortString s{};
  ZetShortString(s, "Café");
  EXPECT_EQ(s.Lengte, 4);
  EXPECT_EQ(std::uint8_t(s.Tekens[3]), 0xE9);  // Windows-1252
  EXPECT_EQ(LeesShortString(s), "Café");
  EXPECT_TRUE(PastInShortString(QString(255, 'x')));
  EXPECT_FALSE(PastInShortString(QString(256, 'x')));
  EXPECT_FALSE(PastInShortString(QString(128, QChar(0x20AC)) + QString(128, 'x')));  // the euro sign is one byte
  EXPECT_TRUE(PastInShortString(QString(255, QChar(0x20AC))));

  DeposInfo info;
  EXPECT_EQ(info.Info().FiscNummers, nullptr);
  EXPECT_EQ(ZelvoDeposAantal(info.Info().VolgNummers), 0);
  info.VoegToe(1234567, 1);
  info.VoegToe(7654321, 2);
  EXPECT_EQ(ZelvoDeposAantal(info.Info().FiscNummers), 2);
  EXPECT_EQ(ZelvoDeposAantal(info.Info().VolgNummers), 2);
  std::int32_t referenties = 0;
  // The array pointer points at the first element, with a header in front of it; the reference
  // count is the four bytes that start 8 bytes back. The value 1 means a single reference.
  std::memcpy(&referenties, reinterpret_cast<const char*>(info.Info().VolgNummers) - 8, 4);
  EXPECT_EQ(referenties, 1);
  EXPECT_EQ(LeesShortString(info.Info().FiscNummers[1]), "007654321");
  EXPECT_EQ(info.Info().VolgNummers[1], 2);
  info.Wis();
  EXPECT_EQ(info.Info().VolgNummers, nullptr);
}

// A fiscal unity sends itself, its parent and both subsidiaries in
// pre-order; only rows with sequence number 1 take results.
TEST_F(Verzenden, AangifteVanEenFiscaleEenheid) {
  // Only the first answer finds a row with sequence number 1. Client 2000002 is in the tree, but
  // with number 3, and 9999999 is not in it at all; both are passed over without a dialog.
  antwoorden({"20;2011;1000001;1-2-2012 10:00;", "91;2011;2000002;x;y", "-", "0;2011;9999999;a;b"});
  lijst.SelecteerKnoop(eenheid->knoop);
  AangifteElektronischInleveren(lijst, slot, false, Proef);
  EXPECT_EQ(verzoek(),
            "status=10 jaar=2011 naam=Eenheid aantal=4/4\n001000001:1\n001000001:2\n002000002:3\n003000003:3\nfree\n");
  EXPECT_EQ((*eenheid)[KV_STATUS], "Bevestigd");
  EXPECT_EQ((*eenheid)[KV_NAAR_BELASTINGDIENST], "1-2-2012 10:00");
  EXPECT_EQ((*eenheid)[KV_VAN_BELASTINGDIENST], "3-1-2012 9:00");  // an empty date keeps the old one
  // The parent has the same fiscal number as the unity, so matching on that number alone would
  // have changed it too.
  EXPECT_EQ((*moeder)[KV_STATUS], "");
  EXPECT_TRUE(dialogs.shown().isEmpty());
  EXPECT_TRUE(lees(KlantenlijstBestandsnaam(map, 2011)).contains("<STATUS>Bevestigd</STATUS>"));
  EXPECT_FALSE(geladen(Proef + "/ZelvoDepos.so"));

  // "---" sends status 0; the status is replaced even without dates.
  antwoorden({"2;2011;4000004;;"});
  lijst.SelecteerKnoop(los->knoop);
  AangifteElektronischInleveren(lijst, slot, false, Proef);
  EXPECT_TRUE(verzoek().startsWith("status=0 jaar=2011 naam=Los B.V. aantal=1/1\n004000004:1\n"));
  EXPECT_EQ((*los)[KV_STATUS], "Bewerkt");
  EXPECT_EQ((*los)[KV_NAAR_BELASTINGDIENST], "");
}

TEST_F(Verzenden, AangifteWeigeringen) {
  lijst.SelecteerKnoop(moeder->knoop);
  AangifteElektronischInleveren(lijst, slot, false, Proef);
  lijst.SelecteerKnoop(ib->knoop);
  AangifteElektronischInleveren(lijst, slot, false, Proef);
  (*los)[KV_NAAM] = QString(256, 'n');
  lijst.SelecteerKnoop(los->knoop);
  // A name of 256 characters is one more than a short string holds, and this refusal comes as an
  // exception. The other three are dialogs, which is why four attempts leave three texts.
  EXPECT_THROW(AangifteElektronischInleveren(lijst, slot, false, Proef), Fout);
  (*los)[KV_NAAM] = "Los";
  (*los)[KV_VOLGNR] = "een";
  AangifteElektronischInleveren(lijst, slot, false, Proef);
  EXPECT_EQ(dialogs.texts(), (QStringList{"Kies een knooppunt op het een-na-hoogste niveau.",
                                          "Voor IB-klanten dient u DEPOS te starten vanuit Zelvo IB.",
                                          "Ongeldig of geen volgnummer ingevoerd."}));
  EXPECT_EQ(lees(resultaten + ".verzoek"), "<ontbreekt>");  // nothing was sent
}

// A result of 2011 on the request road: told, nothing applied, the library
// freed and unloaded, the lock the action took given back.
TEST_F(Verzenden, SchattingMetVerkeerdJaar) {
  ASSERT_TRUE(SaveListviewToFile(lijst));
  // The first answer is right for this client and only the second has a wrong year. Since nothing
  // may be applied, all answers have to be checked before the first one changes a row.
  antwoorden({"10;2012;4000004;1-3-2012 11:00;", "10;2011;1000001;;"});
  lijst.SelecteerKnoop(los->knoop);
  try {
    SchattingElektronischInleveren(lijst, slot, true, Proef);
    ADD_FAILURE() << "geen fout";
  } catch (const Fout& e) {
    EXPECT_EQ(e.message(), "Onverwacht belastingjaar: 2011");
  }
  EXPECT_TRUE(verzoek().startsWith("status=0 jaar=2012 naam=Los B.V. aantal=1/1\n004000004:1\nfree\n"));
  EXPECT_FALSE(geladen(Proef + "/Schatting.so"));
  EXPECT_FALSE(slot.Locked());
  EXPECT_FALSE(SlotHouderVan(KlantenlijstBestandsnaam(map, 2011)).has_value());  // free again
  // The row is looked up by its numbers and not through los, so the check does not depend on the
  // old pointer still being valid.
  const KlantRij* r = lijst.Rij(lijst.ZoekRij(4000004, 1));
  EXPECT_EQ((*r)[KV_VA_VOLGEND_JAAR_STATUS], "");
  EXPECT_EQ((*r)[KV_VA_VOLGEND_JAAR_NAAR_BD], "");

  // A number that is no number applies nothing either.
  antwoorden({"10;2012;4000004;1-3-2012 11:00;", "10;2012;40x;;"});
  lijst.SelecteerKnoop(lijst.Rij(lijst.ZoekRij(4000004, 1))->knoop);
  EXPECT_THROW(SchattingElektronischInleveren(lijst, slot, false, Proef), Fout);
  EXPECT_EQ((*lijst.Rij(lijst.ZoekRij(4000004, 1)))[KV_VA_VOLGEND_JAAR_STATUS], "");

  antwoorden({"20;2012;4000004;1-3-2012 11:00;2-3-2012 8:00"});
  // The selection made before the failed call is still in force here.
  SchattingElektronischInleveren(lijst, slot, false, Proef);
  r = lijst.Rij(lijst.ZoekRij(4000004, 1));
  EXPECT_EQ((*r)[KV_VA_VOLGEND_JAAR_STATUS], "Bevestigd");
  EXPECT_EQ((*r)[KV_VA_VOLGEND_JAAR_NAAR_BD], "1-3-2012 11:00");
  EXPECT_EQ((*r)[KV_VA_VOLGEND_JAAR_VAN_BD], "2-3-2012 8:00");
  // An estimate fills its own three columns and leaves the status of the return alone.
  EXPECT_EQ((*r)[KV_STATUS], "---");
}

TEST_F(Verzenden, SchattingWeigeringen) {
  lijst.SelecteerKnoop(ib->knoop);
  SchattingElektronischInleveren(lijst, slot, false, Proef);
  lijst.SelecteerKnoop(moeder->knoop);
  SchattingElektronischInleveren(lijst, slot, false, Proef);
  EXPECT_EQ(dialogs.texts(), (QStringList{"Voor IB-klanten moet voor de schatting het IB-pakket gebruikt worden.",
                                          "Voor moeders en dochters kan geen schatting worden ingestuurd;\r\n"
                                          "alleen voor de fiscale eenheid."}));
}

// A library that is not there, or lacks its Get procedure, is told once and
// nothing of it is called.
TEST_F(Verzenden, OntbrekendeBibliotheekOfProcedure) {
  lijst.SelecteerKnoop(los->knoop);
  AangifteElektronischInleveren(lijst, slot, false, zelvo::test::freshDir("leeg"));
  AangifteElektronischInleveren(lijst, slot, false, QStringLiteral(ZELVO_VERZENDPROEF_ZONDER_GET));
  EXPECT_EQ(dialogs.texts(),
            (QStringList{"ZelvoDepos.dll kan niet geladen worden", "Kan Zelvo Depos Communicatie Centrum niet starten"}));
  EXPECT_EQ(lees(resultaten + ".verzoek"), "<ontbreekt>");
  EXPECT_EQ((*los)[KV_STATUS], "---");
}

// A lock the user took with "Muteren" before filing is still held after it.
TEST_F(Verzenden, MuterenBlijftGehouden) {
  ASSERT_TRUE(SaveListviewToFile(lijst));
  ASSERT_TRUE(slot.Neem(lijst));
  antwoorden({"10;2011;4000004;;"});
  lijst.SelecteerKnoop(lijst.Rij(lijst.ZoekRij(4000004, 1))->knoop);
  AangifteElektronischInleveren(lijst, slot, true, Proef);
  EXPECT_TRUE(slot.Locked());
  // The lock is checked twice, on the slot object and by file name, where the holder must still be
  // this process. The test gives it back itself at the end, because the action returns only a lock
  // that it took.
  EXPECT_EQ(SlotHouderVan(KlantenlijstBestandsnaam(map, 2011)), std::optional<SlotHouder>(DitProces()));
  EXPECT_TRUE(lees(KlantenlijstBestandsnaam(map, 2011)).contains("<STATUS>Verstuurd</STATUS>"));
  EXPECT_TRUE(slot.GeefTerug());
}

/*
 * Calls the plug-in's two entry functions the way a host would and checks what comes back: the
 * flag byte, the out record, the dialogs and the client list on disk. The fixture keeps the in
 * record, the out record and the flag as members, so a test changes them, sets the answer a dialog
 * will get, calls roep() and then compares. In these tests flag 0 goes with a return that was
 * opened, and 1 with the cancels, refusals and failures. List checks go through lijstOpSchijf(),
 * which reads the stored file anew. The last test stands apart and covers the objects made once
 * per return variant.
 */
#include <gtest/gtest.h>

#include <QDir>

#include <QFileInfo>
#include <cstring>
#include <thread>

#include "klantenomgeving.h"
#include "plugin/clients/aangifte/aangiftevarianten.h"
#include "plugin/clients/ingang/opstartroute.h"
#include "plugin/clients/klanten/klantenbestand.h"
#include "plugin/clients/klanten/opstartparameters.h"
#include "plugin/questions/bestanden/bestandsslot.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

// The return form as far as the road sees it.
class ProefOpener : public IAangifteOpener {
public:
  // Fills in the amount only when the opening succeeds, so that a test can tell a written out
  // record from one that was left alone. The client number is noted during the call, because the
  // list is the caller's.
  bool OpenAangifte(TKlantenLijst& lijst, TOltraNaarZelvoInfo& uit, bool voorheen) override {
    ++keer;
    geopend = lijst.GeselecteerdFiscNr();
    EXPECT_FALSE(voorheen);
    if (gelukt) uit.Eindbedrag = 12345;
    return gelukt;
  }
  bool gelukt = true;
  int keer = 0;
  int geopend = -1;
};

// The opener is registered as a plain pointer to a member of the fixture, so TearDown has to
// withdraw it before the fixture is destroyed.
class Opstartroute : public zelvo::test::KlantenOmgeving {
protected:
  void SetUp() override {
    KlantenOmgeving::SetUp();
    SetAangifteOpener(&opener);
    ZetShortString(in.Klantnaam, "Nieuwe Zaak");
    ZetShortString(in.FirmantNaam, "Firmant");
    in.FiscaalNummer = 123456782;
    in.OndernemingVolgnummer = 1;
    // This -77 and the 7 in vlag are marker values that no test expects a call to produce: a flag
    // still at 7 was never set, and an amount other than -77 means the out record was written.
    uit.Eindbedrag = -77;
  }
  void TearDown() override {
    SetAangifteOpener(nullptr);
    KlantenOmgeving::TearDown();
  }
  void roep() { WinstAangifte11Aanroep(&in, &vlag, &uit); }
  // Year 2011 goes with the 11 in Klanten11.xml. The rows belong to the returned list, so a test
  // that keeps a reference to a row must also keep this pointer.
  std::unique_ptr<TKlantenLijst> lijstOpSchijf() {
    auto l = std::make_unique<TKlantenLijst>();
    LoadListviewFromFile(*l, map, 2011);
    return l;
  }
  QString lijstBestand() const { return map + "Klanten11.xml"; }

  ProefOpener opener;
  TZelvoNaarOltraInfo in{};
  TOltraNaarZelvoInfo uit{};
  std::uint8_t vlag = 7;
};

}  // namespace

// The new client is stored before the dialog is answered: after "Annuleren" the row is still in
// the file, though the flag is 1 and the opener was never reached.
TEST_F(Opstartroute, ANewClientIsKeptUnderSeparateIBReturnsAfterACancel) {
  dialogs.answerChoice("Annuleren");
  roep();
  EXPECT_EQ(vlag, 1);
  EXPECT_EQ(uit.Eindbedrag, -77);
  EXPECT_EQ(opener.keer, 0);
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_EQ(dialogs.shown()[0].caption, "Klantgegevens");
  EXPECT_TRUE(dialogs.shown()[0].text.startsWith("Naam: Nieuwe Zaak\r\nFirmant: Firmant\r\nFiscaal nr: 123456782"));

  const auto lp = lijstOpSchijf();
  TKlantenLijst& l = *lp;
  ASSERT_EQ(l.AantalRijen(), 1);
  ASSERT_EQ(l.IBTopNode()->kinderen.size(), 1u);
  const KlantRij& rij = *l.Rij(0);
  EXPECT_EQ(rij[KV_NAAM], "Nieuwe Zaak");
  EXPECT_EQ(rij[KV_AANSLAGTYPE], "IB");
  EXPECT_EQ(rij[KV_RECHTSVORM], "Onbekend");
  EXPECT_EQ(rij[KV_FISCAALNR], "123456782");
  EXPECT_EQ(rij[KV_VOLGNR], "1");
  EXPECT_EQ(rij[KV_FISCALE_EENHEID], "Nee");
  EXPECT_EQ(rij[KV_AGRARISCHE_ONDERNEMING], "Nee");
  // Multi-user work was on (no settings yet): the lock is given back.
  EXPECT_TRUE(QDir(map).entryList({"*.lock"}, QDir::Files).isEmpty());
}

TEST_F(Opstartroute, AKnownClientIsOnlyRenamedAndA255CharacterNameArrivesWhole) {
  schrijf(lijstBestand(), lees(QStringLiteral(ZELVO_CLIENTS_TESTDATA "/Klanten11.xml")));
  // 250 plus the 5 characters of "Café!" makes 255, the most a length byte can hold. In UTF-8 the
  // é would take two bytes and the name 256, so it arrives whole only with one byte a character.
  const QString lang = QString(250, QChar('x')) + QString::fromUtf8("Café!");
  ZetShortString(in.Klantnaam, lang);
  // The length byte governs, not a terminating zero.
  ZetShortString(in.FirmantNaam, "Jan");
  // With length 3, index 3 is the first byte after "Jan". A reader that ran on to a zero would
  // show "JanX" in the dialog.
  in.FirmantNaam.Tekens[3] = 'X';
  in.FiscaalNummer = 111222333;
  dialogs.answerChoice("Opslaan");
  roep();
  EXPECT_EQ(vlag, 0);
  EXPECT_EQ(uit.Eindbedrag, 12345);
  EXPECT_EQ(opener.geopend, 111222333);
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_TRUE(dialogs.shown()[0].text.contains("\r\nFirmant: Jan\r\n"));

  const auto lp = lijstOpSchijf();
  TKlantenLijst& l = *lp;
  // Still 7 rows: the client was found by its number and not appended. Only the name changes, in
  // the row as well as in its tree node, while the other columns keep what the file held.
  ASSERT_EQ(l.AantalRijen(), 7);
  const KlantRij& rij = *l.Rij(1);
  EXPECT_EQ(rij[KV_NAAM], lang);
  EXPECT_EQ(rij[KV_NAAM].size(), 255);
  EXPECT_EQ(rij[KV_RECHTSVORM], "Samenwerkingsverband: winst uit ondernemerschap");
  EXPECT_EQ(rij[KV_SPECIFICATIE_RECHTSVORM], "Jaarstukken op persoonlijk niveau");
  EXPECT_EQ(rij[KV_KLANTCODE], "K2");
  EXPECT_EQ(rij.knoop->tekst, lang);
}

TEST_F(Opstartroute, AReturnThatIsNotOpenedLeavesTheOutRecordAlone) {
  // The opener is reached this time but reports failure, which has to end in the same flag as a
  // cancel.
  opener.gelukt = false;
  dialogs.answerChoice("Opslaan");
  roep();
  EXPECT_EQ(vlag, 1);
  EXPECT_EQ(uit.Eindbedrag, -77);
  EXPECT_EQ(opener.keer, 1);
}

TEST_F(Opstartroute, NumbersOutsideTheirRangeAreRefused) {
  // The upper cases lie just past the limit: 1000000000 is one more than 999999999, and 100 is one
  // more than 99.
  const struct {
    int fiscaal, volg;
    const char* melding;
  } gevallen[] = {
      {0, 1, "Ongeldig fiscaal nummer ontvangen: 0\r\nToegestaan is 1 tot en met 999999999."},
      {-5, 1, "Ongeldig fiscaal nummer ontvangen: -5\r\nToegestaan is 1 tot en met 999999999."},
      {1000000000, 1, "Ongeldig fiscaal nummer ontvangen: 1000000000\r\nToegestaan is 1 tot en met 999999999."},
      {123456782, 0, "Ongeldig volgnummer van de onderneming ontvangen: 0\r\nToegestaan is 1 tot en met 99."},
      {123456782, 100, "Ongeldig volgnummer van de onderneming ontvangen: 100\r\nToegestaan is 1 tot en met 99."},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.melding);
    dialogs.clear();
    in.FiscaalNummer = g.fiscaal;
    in.OndernemingVolgnummer = g.volg;
    // Reset for each case, since the case before left a 1 that would hide a call that does not set
    // the flag.
    vlag = 0;
    roep();
    EXPECT_EQ(vlag, 1);
    EXPECT_EQ(uit.Eindbedrag, -77);
    EXPECT_EQ(dialogs.texts(), QStringList{g.melding});
    // The refusal comes before anything is stored, so not even an empty list file may appear.
    EXPECT_FALSE(QFileInfo::exists(lijstBestand()));
  }
}

TEST_F(Opstartroute, AListAnotherUserHoldsEndsTheCallCancelled) {
  schrijf(lijstBestand(), lees(QStringLiteral(ZELVO_CLIENTS_TESTDATA "/Klanten11.xml")));
  // The test takes hold of the list itself, so the attempt inside the call fails. It lets go
  // before the file is read back.
  ASSERT_TRUE(MaakSchrijfbaar(lijstBestand()));
  dialogs.answerChoice("&OK, ik wacht");
  roep();
  MaakAlleenLezen(lijstBestand());
  EXPECT_EQ(vlag, 1);
  // One message only: after the answer the call gives up and does not try again.
  ASSERT_EQ(dialogs.texts().size(), 1);
  EXPECT_TRUE(dialogs.texts()[0].startsWith("Kon de klantenlijst niet exclusief openen.\r\n(" + lijstBestand() + ")"));
  EXPECT_EQ(lijstOpSchijf()->AantalRijen(), 7);
}

TEST_F(Opstartroute, FailuresAreShownAndEndTheCallCancelled) {
  // The root tag is wrong on purpose. The last check of this part shows that a list that cannot be
  // read is not overwritten either.
  schrijf(lijstBestand(), "<KLANT>\r\n");
  roep();
  EXPECT_EQ(vlag, 1);
  EXPECT_EQ(dialogs.texts(),
            QStringList{"Fout: WinstAangifte11\n<KLANTEN> verwacht op regel 1 van " + lijstBestand()});
  EXPECT_EQ(lees(lijstBestand()), "<KLANT>\r\n");

  // Without a data folder the installation is incomplete: cancelled, the
  // host goes on.
  ASSERT_TRUE(SchrijfRegistryLM(OltraRegistryKey, "Database", ""));
  // Makes the next call look its folders up again, so that the registry value just emptied counts.
  VergeetMappen();
  dialogs.clear();
  roep();
  EXPECT_EQ(vlag, 1);
  ASSERT_EQ(dialogs.texts().size(), 1);
  EXPECT_TRUE(dialogs.texts()[0].startsWith("Dit programma is onvolledig of onjuist geinstalleerd:"));
}

TEST_F(Opstartroute, CallsFromAnotherThreadOrInsideACallAreCancelled) {
  // Starts at 0 so that a 1 proves the refused call still set its flag. The join comes before the
  // check, as the thread writes this variable.
  std::uint8_t andereVlag = 0;
  std::thread t([&] { WinstAangifte11Aanroep(&in, &andereVlag, &uit); });
  t.join();
  EXPECT_EQ(andereVlag, 1);

  // The client dialog calls the plug-in again.
  class Nestend : public IKlantDialoog {
  public:
    explicit Nestend(TZelvoNaarOltraInfo* in) : m_in(in) {}
    // Runs while the outer call is still busy and tries both entries. Returning false then cancels
    // the outer call, which explains its flag of 1.
    bool WijzigKlant(TKlantenLijst&, KlantRij&) override {
      TOltraNaarZelvoInfo uit{};
      WinstAangifte11Aanroep(m_in, &binnen, &uit);
      VerwijderKlantInOltraAanroep(m_in->FiscaalNummer, m_in->OndernemingVolgnummer);
      return false;
    }
    std::uint8_t binnen = 0;

  private:
    TZelvoNaarOltraInfo* m_in;
  } nestend(&in);
  // nestend is a local object, so the pointer is withdrawn right after the call.
  SetKlantDialoog(&nestend);
  roep();
  SetKlantDialoog(nullptr);
  EXPECT_EQ(nestend.binnen, 1);
  EXPECT_EQ(vlag, 1);
  // The one row is the new client stored by the outer call. It carries the same numbers as the
  // nested delete, so its presence shows that the delete did nothing.
  EXPECT_EQ(lijstOpSchijf()->AantalRijen(), 1);
  EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(Opstartroute, DeletingThroughTheEntryTakesTheFilesAlong) {
  schrijf(lijstBestand(), lees(QStringLiteral(ZELVO_CLIENTS_TESTDATA "/Klanten11.xml")));
  const QString aangifte = map + "F222333444V01J11AangifteEnOpgaaf.XML";
  schrijf(aangifte, "x");
  VerwijderKlantInOltraAanroep(222333444, 1);
  EXPECT_FALSE(QFileInfo::exists(aangifte));
  const auto lp = lijstOpSchijf();
  TKlantenLijst& l = *lp;
  EXPECT_EQ(l.AantalRijen(), 6);
  EXPECT_TRUE(l.VPBTopNode()->kinderen.empty());
  // No client has these numbers: the list stays at 6 rows and no message appears.
  VerwijderKlantInOltraAanroep(1, 1);
  EXPECT_EQ(lijstOpSchijf()->AantalRijen(), 6);
  EXPECT_TRUE(dialogs.shown().isEmpty());
  // The list's lock is taken for the delete and given back after it.
  EXPECT_TRUE(QDir(map).entryList({"*.lock"}, QDir::Files).isEmpty());
}

TEST_F(Opstartroute, DeletingThroughTheEntryWaitsForTheListsLock) {
  schrijf(lijstBestand(), lees(QStringLiteral(ZELVO_CLIENTS_TESTDATA "/Klanten11.xml")));
  // A lock file in another user's name stands in for a colleague at work. The delete then leaves
  // all 7 rows in place after one message.
  schrijf(SlotBestandsnaam(lijstBestand()), "gebruiker=collega\nhost=werkplek-elders\npid=4242\nstart=1\n");
  dialogs.answerChoice("&OK, ik wacht");
  VerwijderKlantInOltraAanroep(222333444, 1);
  EXPECT_EQ(lijstOpSchijf()->AantalRijen(), 7);
  ASSERT_EQ(dialogs.texts().size(), 1);
  EXPECT_TRUE(dialogs.texts()[0].startsWith("Kon de klantenlijst niet exclusief openen."));
}

TEST(AangifteVariantenTest, EachVariantIsMadeOnceWhenFirstNeeded) {
  AangifteVarianten& v = AangifteVarianten::instance();
  int gemaakt = 0;
  // The maker counts through a reference to a local variable, so it must be removed before the
  // test ends. Wis goes first, or the object already made could still be handed out instead of the
  // nullptr expected without a maker.
  v.SetMaker([&](TAangifteVariant) {
    ++gemaakt;
    return std::make_unique<QObject>();
  });
  EXPECT_FALSE(v.IsGemaakt(TAangifteVariant::VPB_Agri));
  QObject* eerste = v.Variant(TAangifteVariant::VPB_Agri);
  EXPECT_EQ(v.Variant(TAangifteVariant::VPB_Agri), eerste);
  EXPECT_EQ(gemaakt, 1);
  EXPECT_FALSE(v.IsGemaakt(TAangifteVariant::IB_1Balans));
  v.Wis();
  v.SetMaker(nullptr);
  EXPECT_EQ(v.Variant(TAangifteVariant::VPB_Agri), nullptr);
}

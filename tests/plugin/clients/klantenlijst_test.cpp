// The client list window's logic without the window: the variant table, the
// actions' enable rules, search and sort, opening a return with its lock, the
// estimate's refusals, the multi-user switch and the reset of all locks.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "klantenomgeving.h"
#include "plugin/clients/instellingen/instellingen.h"
#include "plugin/clients/klanten/klantenbestand.h"
#include "plugin/clients/klanten/klantenslot.h"
#include "plugin/clients/klantenlijst/acties.h"
#include "plugin/clients/klantenlijst/aangifteopenen.h"
#include "plugin/clients/klantenlijst/kolommen.h"
#include "plugin/clients/klantenlijst/multiuser.h"
#include "plugin/questions/bestanden/bestandsslot.h"
#include "plugin/questions/catalogus/vragencatalogus.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

KlantRij rijMet(const QString& type, const QString& vorm, const QString& spec, const QString& volgnr,
                const QString& agrarisch) {
  KlantRij rij;
  rij[KV_AANSLAGTYPE] = type;
  rij[KV_RECHTSVORM] = vorm;
  rij[KV_SPECIFICATIE_RECHTSVORM] = spec;
  rij[KV_VOLGNR] = volgnr;
  rij[KV_AGRARISCHE_ONDERNEMING] = agrarisch;
  return rij;
}

const QString kOndernemerschap = QStringLiteral("Samenwerkingsverband: winst uit ondernemerschap");
const QString kHeleSv = QStringLiteral(
    "Jaarstukken van het hele samenwerkings- verb. met herleiding van kapitaal en winstaandeel op persoonlijk niveau");
const QString kBalRes = QStringLiteral("Samenwerkingsverband balans/resultaat");
const QString kVerdicht = QStringLiteral("Persoonlijke balans/resultaat verdicht");

}  // namespace

TEST(AangifteVariant, TheTableChoosesEachOfTheNineAndRefusesAnAgriculturalSubsidiary) {
  struct Geval {
    KlantRij rij;
    const char* variant;
  };
  // Ten rows for nine classes: the condensed personal balance shares the ZZP class with
  // "Eenmanszaak". The specification counts only with the partnership form, so "Eenmanszaak" with
  // the whole-partnership text still gives ZZP. For VPB the sequence number matters: without the
  // agricultural flag, 1 gives the full return and 3 the limited one; with the flag, 1 is accepted
  // and 2 is refused.
  const std::vector<Geval> gevallen{
      {rijMet("VPB", "n.v.t.", "", "1", "Ja"), "TfrmAangifte2VPB_Agri"},
      {rijMet("IB", kOndernemerschap, kHeleSv, "1", "Ja"), "TfrmAangifte2IB_Agri"},
      {rijMet("IB", kOndernemerschap, kBalRes, "1", "Ja"), "TfrmAangifte2IB_SamenwBalRes_Agri"},
      {rijMet("IB", "Eenmanszaak", "", "1", "Ja"), "TfrmAangifte2IB_ZZP_Agri"},
      {rijMet("IB", kOndernemerschap, kVerdicht, "1", "Ja"), "TfrmAangifte2IB_ZZP_Agri"},
      {rijMet("VPB", "n.v.t.", "", "1", "Nee"), "TfrmAangifte2VPB_1Balans"},
      {rijMet("VPB", "n.v.t.", "", "3", "Nee"), "TfrmAangifte2VPBbeperkt_1Balans"},
      {rijMet("IB", kOndernemerschap, kHeleSv, "1", "Nee"), "TfrmAangifte2IB_1Balans"},
      {rijMet("IB", kOndernemerschap, kBalRes, "1", "Nee"), "TfrmAangifte2IB_SamenwBalRes_1Balans"},
      {rijMet("IB", "Eenmanszaak", kHeleSv, "1", "Nee"), "TfrmAangifte2IB_ZZP_1Balans"},
  };
  QStringList klassen;
  // The chosen class is a plain string, so it is also checked against the variants that the
  // catalogue has.
  for (const AangifteVariant& v : VragenCatalogus::Instance().Varianten()) klassen << v.klasse;
  QStringList gekozen;
  for (const Geval& g : gevallen) {
    const VariantKeuze keuze = KiesAangifteVariant(g.rij);
    EXPECT_EQ(keuze.klasse, g.variant) << g.rij[KV_RECHTSVORM].toStdString();
    EXPECT_TRUE(keuze.fout.isEmpty());
    EXPECT_TRUE(klassen.contains(keuze.klasse)) << g.variant;
    gekozen << keuze.klasse;
  }
  gekozen.removeDuplicates();
  EXPECT_EQ(gekozen.size(), 9);

  // A refusal gives an empty class and the reason in fout, so a caller has to look at one of them
  // before using the class.
  const VariantKeuze geweigerd = KiesAangifteVariant(rijMet("VPB", "n.v.t.", "", "2", "Ja"));
  EXPECT_TRUE(geweigerd.klasse.isEmpty());
  EXPECT_EQ(geweigerd.fout, "Agrarische vragen horen allen op het niveau van de FE");
}

TEST(KlantenActies, EnableRulesFollowModeLockAndNodeLevel) {
  // The tree offers nodes of levels 0 to 2: the group, then the unity and the separate VPB return,
  // then the parent company under the unity.
  TKlantenLijst lijst;
  KlantRij* fe = lijst.NieuweRij();
  (*fe)[KV_FISCALE_EENHEID] = "Ja";
  KlantKnoop* feKnoop = lijst.VoegToeAanGroep(fe);
  KlantKnoop* moeder = lijst.VoegToeOnder(feKnoop, lijst.NieuweRij());
  KlantRij* vpb = lijst.NieuweRij();
  (*vpb)[KV_AANSLAGTYPE] = "VPB";
  KlantKnoop* vpbKnoop = lijst.VoegToeAanGroep(vpb);

  struct Geval {
    TActie actie;
    bool m, l;
    const KlantKnoop* s;
    bool aan;
  };
  const KlantKnoop* groep = lijst.IBTopNode();
  // Changing the list is allowed in single-user mode or once the lock is held: a client can be
  // added with false/false and true/true, but not with true/false. Opening a return needs no list
  // lock, as the return has its own. A group node is no client, so changing and opening are off
  // there. The unity cannot be deleted while a company hangs under it, but its return data can.
  const std::vector<Geval> gevallen{
      {TActie::KlantToevoegen, false, false, nullptr, true},
      {TActie::KlantToevoegen, true, false, groep, false},
      {TActie::KlantToevoegen, true, true, groep, true},
      {TActie::KlantWijzigen, false, false, groep, false},
      {TActie::KlantWijzigen, false, false, moeder, true},
      {TActie::KlantWijzigen, true, false, moeder, false},
      {TActie::KlantVerwijderen, false, false, feKnoop, false},  // it has a parent company under it
      {TActie::KlantVerwijderen, false, false, moeder, true},
      {TActie::KlantVerwijderen, true, true, moeder, true},
      {TActie::AangiftegegevensVerwijderen, false, false, feKnoop, true},
      {TActie::Aangifte, true, false, moeder, true},
      {TActie::Aangifte, false, false, groep, false},
      {TActie::Schatting, false, false, nullptr, false},
      {TActie::AangifteElektronischInleveren, false, false, feKnoop, true},
      {TActie::AangifteElektronischInleveren, false, false, moeder, false},
      {TActie::LosseAangifteWordtFiscaleEenheid, false, false, vpbKnoop, true},
      {TActie::LosseAangifteWordtFiscaleEenheid, false, false, feKnoop, false},
      {TActie::FiscaleEenheidWordtLosseAangifte, false, false, feKnoop, true},
      {TActie::FiscaleEenheidWordtLosseAangifte, true, false, feKnoop, false},
      {TActie::Lock, true, false, nullptr, true},
      {TActie::Lock, true, true, nullptr, false},
      {TActie::Unlock, true, true, nullptr, true},
      {TActie::KlantZoeken, true, false, nullptr, true},
  };
  for (const Geval& g : gevallen)
    EXPECT_EQ(ActieToestand(g.actie, {g.m, g.l, g.s}).ingeschakeld, g.aan)
        << ActieVan(g.actie).naam.toStdString() << " M=" << g.m << " L=" << g.l
        << " niveau=" << (g.s ? g.s->Niveau() : -1);

  // The three lock actions are shown only in multi-user mode; whether they can be used is a
  // separate answer.
  for (TActie a : {TActie::Lock, TActie::Unlock, TActie::ResetLocks}) {
    EXPECT_FALSE(ActieToestand(a, {false, false, nullptr}).zichtbaar);
    EXPECT_TRUE(ActieToestand(a, {true, false, nullptr}).zichtbaar);
  }
  EXPECT_FALSE(ActieToestand(TActie::ImpactAnalyse, {}).zichtbaar);
  EXPECT_EQ(ToolbarActies().size(), 10u);
  EXPECT_EQ(ActieVan(TActie::Unlock).toolbarCaption, "Stop\r\nmuteren");
  EXPECT_EQ(ActieVan(TActie::KlantToevoegen).toolbarCaption, "&Toevoegen\r\n");
}

TEST(KlantenKolommen, ColumnsSortMarkerAndDateSort) {
  ASSERT_EQ(Kolommen().size(), 20u);
  EXPECT_EQ(Kolommen()[9].caption, "Fiscaal nr");
  EXPECT_EQ(Kolommen()[19].breedte, 104);
  KlantRij rij;
  rij[KV_FISCAALNR] = "123";
  EXPECT_EQ(KolomTekst(rij, 9), "123");
  EXPECT_EQ(KolomTekst(rij, 0), "");

  // The first click on a column gives direction 1, a second on the same column turns it to 0, and
  // another column starts at 1 again.
  SorteerStand stand;
  stand.Klik(16);
  EXPECT_EQ(stand.richting, 1);
  stand.Klik(16);
  EXPECT_EQ(stand.richting, 0);
  stand.Klik(2);
  EXPECT_EQ(stand.kolom, 2);
  EXPECT_EQ(stand.richting, 1);

  // Date texts with and without time; what is no date sorts after every date.
  const qint64 geen = DatumSorteerWaarde("");
  // The value counts seconds, so 09:05 lies 9 * 3600 + 5 * 60 = 32700 above midnight of the same
  // day. Single-digit days, months and hours are read as well.
  EXPECT_EQ(DatumSorteerWaarde("1-3-2012 9:05"), DatumSorteerWaarde("01-03-2012 09:05:00"));
  EXPECT_EQ(DatumSorteerWaarde("01-03-2012") + 9 * 3600 + 5 * 60, DatumSorteerWaarde("01-03-2012 09:05"));
  EXPECT_LT(DatumSorteerWaarde("31-12-2011 23:59:59"), DatumSorteerWaarde("01-01-2012"));
  // A day or month that does not exist, a two-digit year, hour 24, slashes or a stray letter at
  // the end make the whole text no date, with the same value as an empty one.
  for (const char* fout : {"31-02-2012", "01-13-2012", "01-03-12", "01-03-2012 24:00", "01/03/2012", "abc", "1-3-2012x"})
    EXPECT_EQ(DatumSorteerWaarde(fout), geen) << fout;
  EXPECT_GT(geen, DatumSorteerWaarde("31-12-9999 23:59:59"));

  // Dates sort as dates, not as text (the text order would put March 2011 first).
  std::vector<KlantRij> rijen(4);
  rijen[0][KV_NAAR_BELASTINGDIENST] = "01-03-2012 10:15:00";
  rijen[1][KV_NAAR_BELASTINGDIENST] = "02-01-2011 08:00:00";
  rijen[2][KV_NAAR_BELASTINGDIENST] = "";
  rijen[3][KV_NAAR_BELASTINGDIENST] = "01-03-2012 09:00:00";
  // The sort moves the pointers and leaves the rows in place, so the expected order can be given
  // as addresses into rijen, which must not grow after this.
  std::vector<KlantRij*> p{&rijen[0], &rijen[1], &rijen[2], &rijen[3]};
  SorteerRijen(p, 16, true);
  EXPECT_EQ(p, (std::vector<KlantRij*>{&rijen[1], &rijen[3], &rijen[0], &rijen[2]}));
  // Descending is the exact reverse, so the row without a date comes first here.
  SorteerRijen(p, 16, false);
  EXPECT_EQ(p, (std::vector<KlantRij*>{&rijen[2], &rijen[0], &rijen[3], &rijen[1]}));
}

namespace {

class KlantenlijstLogica : public zelvo::test::KlantenOmgeving {
protected:
  void SetUp() override {
    KlantenOmgeving::SetUp();
    schrijf(map + "Klanten11.xml", lees(QStringLiteral(ZELVO_CLIENTS_TESTDATA "/Klanten11.xml")));
    LoadListviewFromFile(lijst, map, 2011);
  }
  // The fake forms are locals of a test body and are gone by now; the registered pointers are
  // cleared so that a later test cannot call them. The base class cleans up last.
  void TearDown() override {
    SetAangifteFormulier(nullptr);
    SetSchattingFormulier(nullptr);
    KlantenOmgeving::TearDown();
  }
  // A lock of a workstation elsewhere, which no take on this one may break.
  void anderNeemt(const QString& bestand) {
    // A lock file is plain text with one key=value on a line; user and host come back in the
    // conflict message.
    schrijf(SlotBestandsnaam(bestand), "gebruiker=collega\nhost=werkplek-elders\npid=4242\nstart=1\n");
  }
  QStringList sloten() const { return QDir(map).entryList({"*.lock"}, QDir::Files); }

  TKlantenLijst lijst;
};

// Stands in for the return form. It keeps the order it was given and notes whether the lock is
// held at that moment, which can no longer be seen once OpenAangifte has returned. It fills in
// 1234 even when ok is false, so a test can see that the amount of a cancelled form is dropped.
struct NepAangifte : IAangifteFormulier {
  bool Toon(const AangifteOpdracht& o, qint64& eindbedrag) override {
    opdracht = o;
    slotTijdensTonen = HoudtSlot(o.aangifteBestandsnaam);
    eindbedrag = 1234;
    return ok;
  }
  AangifteOpdracht opdracht;
  bool slotTijdensTonen = false;
  bool ok = true;
};

}  // namespace

TEST_F(KlantenlijstLogica, SearchFindsAnySubItemIgnoringCaseAndRowsWithoutNumbersDoNotBreakIt) {
  // Not numbers on purpose: the search passes over this row, and even selects it below, and must
  // cope with a client that has no usable numbers.
  lijst.Rij(0)->velden[KV_FISCAALNR] = "geen nummer";
  lijst.Rij(0)->velden[KV_VOLGNR] = "x";
  EXPECT_GT(ZoekKlant(lijst, "dochter twee"), 0);
  EXPECT_EQ((*lijst.GeselecteerdeRij())[KV_NAAM], "Dochter Twee B.V.");
  EXPECT_EQ(ZoekKlant(lijst, "NUMMER"), 0);
  EXPECT_EQ(lijst.GeselecteerdFiscNr(), -1);
  EXPECT_EQ(ZoekKlant(lijst, "dorpsstraat"), lijst.IndexVan(lijst.Rij(0)));
  // No match returns -1 and also clears the selection that the previous search made.
  EXPECT_EQ(ZoekKlant(lijst, "bestaat nergens"), -1);
  EXPECT_EQ(lijst.GeselecteerdeKnoop(), nullptr);
}

TEST_F(KlantenlijstLogica, OpeningAReturnHoldsItsLockOnlyWhileTheFormIsOpen) {
  NepAangifte form;
  SetAangifteFormulier(&form);
  lijst.SelecteerKlant(123456782, 1);
  const QString aangifte = map + "F123456782V01J11AangifteEnOpgaaf.XML";
  TOltraNaarZelvoInfo uit{};
  // The first return of a client has no file yet; its lock is taken all the same.
  ASSERT_TRUE(OpenAangifte(lijst, true, uit, false));
  // The lock must be there while the form is shown and gone once the call has returned; a lock
  // left behind would keep colleagues out of this return.
  EXPECT_TRUE(form.slotTijdensTonen);
  EXPECT_EQ(uit.Eindbedrag, 1234);
  EXPECT_TRUE(sloten().isEmpty());
  EXPECT_EQ(form.opdracht.variant, "TfrmAangifte2IB_ZZP_1Balans");
  EXPECT_EQ(form.opdracht.aangifteBestandsnaam, aangifte);
  EXPECT_EQ(form.opdracht.klant.FiscaalNr, 123456782);
  EXPECT_EQ(form.opdracht.feOnderdelen.size(), 1u);

  // Another user's lock: the conflict dialog names him, nothing opens.
  anderNeemt(aangifte);
  form.slotTijdensTonen = false;
  // 7 marks the caller's own value: a refused or cancelled return must leave it alone. The answer
  // to the dialog is set before the call that shows it.
  uit.Eindbedrag = 7;
  dialogs.answerChoice("&OK, ik wacht");
  EXPECT_FALSE(OpenAangifte(lijst, true, uit, false));
  EXPECT_EQ(uit.Eindbedrag, 7);
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_TRUE(dialogs.shown()[0].text.contains("Kon het aangiftebestand niet exclusief openen."));
  EXPECT_TRUE(dialogs.shown()[0].text.contains("In gebruik bij collega op werkplek-elders sinds "));

  // Single-user work ignores locks; a cancelled form gives no amount.
  form.ok = false;
  // The colleague's lock file is still there, but multi-user mode is off. The fake fills in 1234,
  // yet 7 remains because the form was cancelled.
  EXPECT_FALSE(OpenAangifte(lijst, false, uit, false));
  EXPECT_EQ(uit.Eindbedrag, 7);
}

TEST_F(KlantenlijstLogica, TheConflictsResetClearsEveryLock) {
  const QString lijstBestand = map + "Klanten11.xml";
  anderNeemt(lijstBestand);
  anderNeemt(map + "F123456782V01J11AangifteEnOpgaaf.XML");
  anderNeemt(map + "F555666777V04J11Schatting.XML");
  KlantenlijstSlot slot;
  dialogs.answerChoice("&Reset multi-user beschermingen");
  // Neem reports failure even though the chosen reset has cleared the three locks, the one on the
  // list among them. The user has to start the action again, and the second call then succeeds.
  EXPECT_FALSE(slot.Neem(lijst));
  EXPECT_TRUE(sloten().isEmpty());
  EXPECT_EQ(dialogs.texts().last(), "Gereed. Probeer het nu opnieuw.");
  EXPECT_TRUE(slot.Neem(lijst));
  EXPECT_TRUE(HoudtSlot(lijstBestand));
  EXPECT_TRUE(slot.GeefTerug());
}

TEST_F(KlantenlijstLogica, TheEstimateIsRefusedForIBClientsAndSubsidiaries) {
  struct Nep : ISchattingFormulier {
    void Toon(const SchattingOpdracht& o) override { getoond << o.schattingBestandsnaam; }
    QStringList getoond;
  } form;
  SetSchattingFormulier(&form);
  lijst.SelecteerKlant(123456782, 1);  // IB
  EXPECT_FALSE(OpenSchatting(lijst, false));
  lijst.SelecteerKlant(444555666, 3);  // a subsidiary
  EXPECT_FALSE(OpenSchatting(lijst, false));
  EXPECT_EQ(dialogs.texts(),
            (QStringList{"Voor IB-klanten moet voor de schatting het IB-pakket gebruikt worden.",
                         "Voor moeders en dochters hoeft geen schatting te worden ingevuld;\r\nalleen voor de fiscale eenheid."}));
  lijst.SelecteerKlant(222333444, 1);
  EXPECT_TRUE(OpenSchatting(lijst, true));
  EXPECT_EQ(form.getoond, QStringList{map + "F222333444V01J11Schatting.XML"});
  EXPECT_TRUE(sloten().isEmpty());
  // An older list file may hold the sequence number as "01": it is the number 1.
  (*lijst.GeselecteerdeRij())[KV_VOLGNR] = QStringLiteral("01");
  // Compared as text, "01" would differ from "1" and the client could be taken for a member
  // company, which gets no estimate.
  EXPECT_TRUE(OpenSchatting(lijst, false));
  EXPECT_EQ(form.getoond.size(), 2);
}

TEST_F(KlantenlijstLogica, TheMultiUserSwitchIsSavedAtOnceAndRefusedWhileOthersHoldLocks) {
  TInstellingen instellingen;
  instellingen.Laad();
  ASSERT_TRUE(instellingen.MultiUserMode);
  KlantenlijstSlot slot;
  ASSERT_TRUE(slot.Neem(lijst));
  anderNeemt(map + "F111222333V01J11AangifteEnOpgaaf.XML");
  // Our own lock on the list does not stand in the way, but the colleague's lock on a return does.
  // The mode stays as it was and the message names the other workstation.
  EXPECT_FALSE(WisselMultiUserModus(lijst, instellingen, slot));
  EXPECT_TRUE(instellingen.MultiUserMode);
  EXPECT_TRUE(dialogs.texts().last().contains("werkplek-elders"));

  QFile::remove(SlotBestandsnaam(map + "F111222333V01J11AangifteEnOpgaaf.XML"));
  EXPECT_TRUE(WisselMultiUserModus(lijst, instellingen, slot));
  // Going to single-user work gives up our own lock, and the new mode is in the file at once: a
  // fresh object reads it back below.
  EXPECT_FALSE(slot.Locked());
  EXPECT_TRUE(sloten().isEmpty());
  {
    TInstellingen opnieuw;
    opnieuw.Laad();
    EXPECT_FALSE(opnieuw.MultiUserMode);
  }
  anderNeemt(map + "Klanten11.xml");
  EXPECT_TRUE(WisselMultiUserModus(lijst, instellingen, slot));  // switching on clears every lock
  EXPECT_TRUE(sloten().isEmpty());
  TInstellingen opnieuw;
  opnieuw.Laad();
  EXPECT_TRUE(opnieuw.MultiUserMode);
}

TEST_F(KlantenlijstLogica, AListSavedAfterItsLockWasTakenAwayIsRefused) {
  lijst.SetSlotVereist(true);
  KlantenlijstSlot slot;
  ASSERT_TRUE(slot.Neem(lijst));
  // Read before the first save but still valid after it, since saving an unchanged list gives the
  // same bytes.
  const QByteArray voor = lees(map + "Klanten11.xml");
  EXPECT_TRUE(SaveListviewToFile(lijst));
  // The reset removes our lock file while slot still exists, and a colleague then takes the list.
  // The save must therefore go by the lock as it is now and not by the earlier success of Neem;
  // otherwise it would write over a list that someone else is changing.
  ResetMultiUserBeschermingen(lijst);
  anderNeemt(map + "Klanten11.xml");
  lijst.Rij(0)->velden[KV_NAAM] = "Gewijzigd";
  EXPECT_FALSE(SaveListviewToFile(lijst));
  EXPECT_EQ(lees(map + "Klanten11.xml"), voor);
  EXPECT_TRUE(dialogs.texts().last().contains("In gebruik bij collega op werkplek-elders"));
}

TEST_F(KlantenlijstLogica, TheStandardLetterIsCopiedIntoTheDataFolderAndLockedWhileEdited) {
  KlantenlijstSlot slot;
  // Taking the letter puts a copy in the data folder and holds its lock until
  // GeefStandaardBriefTerug.
  ASSERT_TRUE(NeemStandaardBrief(lijst));
  EXPECT_TRUE(QFileInfo(map + "BRIEF.RTF").isFile());
  EXPECT_TRUE(HoudtSlot(map + "BRIEF.RTF"));
  GeefStandaardBriefTerug();
  EXPECT_TRUE(sloten().isEmpty());
  anderNeemt(map + "BRIEF.RTF");
  dialogs.answerChoice("&OK, ik wacht");
  EXPECT_FALSE(NeemStandaardBrief(lijst));
  EXPECT_TRUE(dialogs.texts().last().contains("de standaardbrief"));
}

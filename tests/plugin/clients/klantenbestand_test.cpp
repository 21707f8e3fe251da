/*
 * Tests the client list on disk: loading the XML file into rows and a tree, saving it again and
 * appending an earlier year's list, with a last test for the texts that TKlant makes. Rows hold
 * the fields as text by column, and their nodes hang under three groups: IB, VPB and fiscal
 * unities. A load stops with an error at the first line it did not expect and marks the list as
 * incomplete, after which a save is refused.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QDir>
#include <csignal>

#include "../questions/foutvan.h"
#include "klantenomgeving.h"
#include "plugin/clients/klanten/klantenbestand.h"
#include "plugin/clients/klanten/tklant.h"

using namespace zelvo;
using namespace zelvo::oltra;
using zelvo::test::KlantBlok;

namespace {

QByteArray golden() { return zelvo::test::KlantenOmgeving::lees(QStringLiteral(ZELVO_CLIENTS_TESTDATA "/Klanten11.xml")); }

class KlantenBestand : public zelvo::test::KlantenOmgeving {
protected:
  QString lijstBestand() const { return map + "Klanten11.xml"; }
  TKlantenLijst lijst;
};

// Lists direct children only, in tree order; members deeper down need a call on their own parent
// node.
QStringList namen(const KlantKnoop* knoop) {
  QStringList out;
  for (const auto& k : knoop->kinderen) out << k->tekst;
  return out;
}

}  // namespace

TEST_F(KlantenBestand, GoldenListReadsIntoItsTreeAndIsSavedAgainByteForByte) {
  schrijf(lijstBestand(), golden());
  LoadListviewFromFile(lijst, map, 2011);
  // Seven rows are two IB clients, one VPB client and a fiscal unity with its parent company and
  // two subsidiaries. The group nodes are not rows.
  ASSERT_EQ(lijst.AantalRijen(), 7);
  EXPECT_EQ(namen(lijst.IBTopNode()),
            (QStringList{"Bakkerij <De Korf> & Zn", QString::fromUtf8("Café één")}));
  EXPECT_EQ(namen(lijst.VPBTopNode()), QStringList{"Holding \"Noord\" B.V."});
  ASSERT_EQ(namen(lijst.FETopNode()), QStringList{"Fiscale eenheid Moeder"});
  const KlantKnoop* moeder = lijst.FETopNode()->kinderen[0]->kinderen[0].get();
  EXPECT_EQ(moeder->tekst, "Moeder B.V.");
  EXPECT_EQ(namen(moeder), (QStringList{"Dochter Een B.V.", "Dochter Twee B.V."}));
  // The level counts from the group at 0: unity 1, parent company 2, subsidiary 3.
  EXPECT_EQ(moeder->kinderen[1]->Niveau(), 3);

  const KlantRij& bakker = *lijst.Rij(0);
  EXPECT_EQ(bakker[KV_WOONPLAATS], QString::fromUtf8("Łódź"));
  EXPECT_EQ(bakker[KV_NAAR_BELASTINGDIENST], "01-03-2012 10:15:00");
  EXPECT_EQ(bakker[KV_STATUS], "Verzonden");
  EXPECT_EQ((*lijst.Rij(1))[KV_WOONPLAATS], QString::fromUtf8("€ Zwolle"));
  const KlantRij& holding = *lijst.Rij(2);
  EXPECT_EQ(holding[KV_VA_VOLGEND_JAAR_NAAR_BD], "02-04-2012 09:00:00");
  EXPECT_EQ(holding[KV_VA_VOLGEND_JAAR_VAN_BD], "03-04-2012 11:30:00");
  EXPECT_EQ(holding[KV_VA_VOLGEND_JAAR_STATUS], "Ontvangen");

  // Overwritten first, so that the equal bytes below come from the save and not from the copy made
  // at the start.
  schrijf(lijstBestand(), "oud");
  ASSERT_TRUE(SaveListviewToFile(lijst));
  EXPECT_EQ(lees(lijstBestand()), golden());
}

TEST_F(KlantenBestand, PartnerNameLivesOnlyInMemoryAndMembersOfSeparateReturnsAreKept) {
  // A take-over can put members under a separate return; they used to vanish
  // at the next save.
  schrijf(lijstBestand(),
          regels(QStringList{"<KLANTEN>"} +
                 KlantBlok({"NAAM=Losse IB", "FISCAALNR=100000001", "VOLGNR=1", "AANSLAGTYPE=IB"},
                           KlantBlok({"NAAM=Lid", "FISCAALNR=100000002", "VOLGNR=2", "AANSLAGTYPE=IB"})) +
                 QStringList{"", "</KLANTEN>"}));
  // The blank line before the closing tag is accepted at this outer level; among the members of a
  // client it is a fault.
  LoadListviewFromFile(lijst, map, 2011);
  ASSERT_EQ(lijst.AantalRijen(), 2);
  (*lijst.Rij(0))[KV_FIRMANT] = "Partner";
  ASSERT_TRUE(SaveListviewToFile(lijst));

  TKlantenLijst opnieuw;
  LoadListviewFromFile(opnieuw, map, 2011);
  ASSERT_EQ(opnieuw.AantalRijen(), 2);
  EXPECT_EQ((*opnieuw.Rij(0))[KV_FIRMANT], "");
  ASSERT_EQ(namen(opnieuw.IBTopNode()), QStringList{"Losse IB"});
  EXPECT_EQ(namen(opnieuw.IBTopNode()->kinderen[0].get()), QStringList{"Lid"});
}

TEST_F(KlantenBestand, MissingFileIsAnEmptyListAndTheSelectionSurvivesAReload) {
  LoadListviewFromFile(lijst, map, 2011);
  EXPECT_EQ(lijst.AantalRijen(), 0);
  EXPECT_EQ(lijst.FETopNode()->tekst, "Fiscale eenheden");

  schrijf(lijstBestand(), golden());
  LoadListviewFromFile(lijst, map, 2011);
  // Row 6 is the last of the seven. The second load reads the file into the same list, and the
  // selection must still give the same client afterwards.
  ASSERT_EQ(lijst.SelecteerKlant(555666777, 4), 6);
  LoadListviewFromFile(lijst, map, 2011);
  EXPECT_EQ(lijst.GeselecteerdFiscNr(), 555666777);
  EXPECT_EQ(lijst.GeselecteerdeKnoop()->tekst, "Dochter Twee B.V.");
}

TEST_F(KlantenBestand, MalformedFilesNameWhatWasExpectedAndNothingSavesAfterwards) {
  const QStringList goed = KlantBlok({"NAAM=Eerste", "FISCAALNR=1", "VOLGNR=1", "AANSLAGTYPE=IB"});
  QStringList zonderAdres = KlantBlok({"NAAM=Tweede", "AANSLAGTYPE=IB"});
  zonderAdres.removeAt(3);
  QStringList schatting = KlantBlok({"NAAM=Oud", "AANSLAGTYPE=IB"});
  // An estimate tag where this year's file has the provisional assessment gets a message of its
  // own, without line or file name.
  schatting.insert(17, "  <SCHATTING_VAN_BD></SCHATTING_VAN_BD>");
  QStringList slotFout = KlantBlok({"NAAM=Tweede", "AANSLAGTYPE=IB"});
  slotFout.last() = " <KLANT>";
  const QStringList dochter = KlantBlok({"NAAM=D", "AANSLAGTYPE=VPB"}, KlantBlok({"NAAM=Te diep", "AANSLAGTYPE=VPB"}));
  const QStringList teDiep =
      KlantBlok({"NAAM=FE", "FISCALE_EENHEID=Ja", "AANSLAGTYPE=VPB"}, KlantBlok({"NAAM=M", "AANSLAGTYPE=VPB"}, dochter));
  QStringList legeRegel = KlantBlok({"NAAM=FE", "FISCALE_EENHEID=Ja", "AANSLAGTYPE=VPB"},
                                    KlantBlok({"NAAM=M", "AANSLAGTYPE=VPB"}));
  legeRegel.insert(21, "");
  const QString f = map + "Klanten11.xml";
  // A client counts as a row before its closing tag is reached: the too deep case leaves the
  // unity, M and D, so 3. The unknown type and the block cut off after ten lines leave none.
  const struct {
    const char* wat;
    QStringList regels;
    QString melding;
    int rijen;  // rows read before the fault
  } gevallen[] = {
      {"kop", QStringList{"<KLANT>"} + goed, "<KLANTEN> verwacht op regel 1 van " + f, 0},
      {"tag", QStringList{"<KLANTEN>"} + goed + zonderAdres, "<ADRES> verwacht op regel 26 van " + f, 1},
      {"einde", QStringList{"<KLANTEN>"} + goed + slotFout, "<KLANT> of <KLANTEN> verwacht op regel 43", 1},
      {"schatting", QStringList{"<KLANTEN>"} + goed + schatting, "Onverwacht: inlezen schattingstatus", 1},
      {"type", QStringList{"<KLANTEN>"} + KlantBlok({"NAAM=X", "AANSLAGTYPE=XYZ"}),
       "Onverwachte invoer bij KlantToevoegen: [XYZ]", 0},
      {"te diep", QStringList{"<KLANTEN>"} + teDiep, "</KLANT> verwacht op regel 64 van " + f, 3},
      {"lege regel in leden", QStringList{"<KLANTEN>"} + legeRegel, "<KLANTCODE> verwacht op regel 24 van " + f, 1},
      {"afgebroken", QStringList{"<KLANTEN>"} + goed.mid(0, 10), "<SPECIFICATIE_RECHTSVORM> verwacht op regel 12 van " + f, 0},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.wat);
    const QByteArray inhoud = regels(g.regels);
    schrijf(lijstBestand(), inhoud);
    TKlantenLijst l;
    EXPECT_EQ(foutVan([&] { LoadListviewFromFile(l, map, 2011); }), g.melding);
    EXPECT_EQ(l.AantalRijen(), g.rijen);
    // Rows read before the fault must have their node, so that code walking over them can follow
    // the pointer.
    for (int i = 0; i < l.AantalRijen(); ++i) EXPECT_NE(l.Rij(i)->knoop, nullptr);
    EXPECT_TRUE(l.OnvolledigGeladen());
    dialogs.clear();
    // Saving now would drop the clients behind the fault, so the file has to stay as it was.
    EXPECT_FALSE(SaveListviewToFile(l));
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts()[0].contains("kon niet volledig worden ingelezen"));
    EXPECT_EQ(lees(lijstBestand()), inhoud);
  }
}

TEST_F(KlantenBestand, LastYearsListIsAppendedWithoutDoublesOrFilingData) {
  schrijf(lijstBestand(), golden());
  LoadListviewFromFile(lijst, map, 2011);
  const QString vorigJaar = zelvo::test::freshDir("vorigjaar") + "/";
  // STATUS and NAAR_BELASTINGDIENST are filled so that their emptying shows. The legal form and
  // its specification have older wordings, which the append turns into this year's.
  QStringList oud = KlantBlok({"NAAM=Nieuw", "FISCAALNR=777777777", "VOLGNR=1", "AANSLAGTYPE=IB",
                               "RECHTSVORM=Samenwerkingsverband",
                               "SPECIFICATIE_RECHTSVORM=Buitenvennootschappelijk ondernemingsvermogen jaarstukk.",
                               "STATUS=Verzonden", "NAAR_BELASTINGDIENST=01-01-2011"});
  // Last year's file has the estimate's filing where this year's has the
  // provisional assessment's.
  oud.replace(17, "  <SCHATTING_NAAR_BD>w</SCHATTING_NAAR_BD>");
  oud.replace(18, "  <SCHATTING_VAN_BD>x</SCHATTING_VAN_BD>");
  oud.replace(19, "  <SCHATTING_STATUS>y</SCHATTING_STATUS>");
  // The unity is there already: its new subsidiary goes under the parent there.
  const QStringList fe = KlantBlok(
      {"NAAM=FE oud", "FISCAALNR=333444555", "VOLGNR=1", "FISCALE_EENHEID=Ja", "AANSLAGTYPE=VPB"},
      KlantBlok({"NAAM=Moeder oud", "FISCAALNR=333444555", "VOLGNR=2", "AANSLAGTYPE=VPB"},
                KlantBlok({"NAAM=Dochter Drie", "FISCAALNR=888888888", "VOLGNR=5", "AANSLAGTYPE=VPB"})));
  schrijf(vorigJaar + "Klanten10.xml", regels(QStringList{"<KLANTEN>"} + oud + fe + QStringList{"</KLANTEN>"}));

  AppendListviewFromFile(lijst, vorigJaar, 2010, {true, true, true});
  // Seven plus Nieuw and Dochter Drie. The unity and its parent are recognised by fiscal and
  // sequence number, 333444555 with 1 and 2, although their names differ; the names already in the
  // list remain.
  ASSERT_EQ(lijst.AantalRijen(), 9);
  const KlantRij& nieuw = *lijst.Rij(7);
  EXPECT_EQ(nieuw[KV_NAAM], "Nieuw");
  EXPECT_EQ(nieuw[KV_RECHTSVORM], "Samenwerkingsverband: winst uit ondernemerschap");
  EXPECT_EQ(nieuw[KV_SPECIFICATIE_RECHTSVORM], "Buitenvennootschappelijk ondernemingsvermogen jaarstukken");
  EXPECT_EQ(nieuw[KV_STATUS], "");
  EXPECT_EQ(nieuw[KV_NAAR_BELASTINGDIENST], "");
  const KlantKnoop* moeder = lijst.FETopNode()->kinderen[0]->kinderen[0].get();
  EXPECT_EQ(moeder->tekst, "Moeder B.V.");
  EXPECT_EQ(namen(moeder), (QStringList{"Dochter Een B.V.", "Dochter Twee B.V.", "Dochter Drie"}));
  EXPECT_EQ(namen(lijst.FETopNode()), QStringList{"Fiscale eenheid Moeder"});
}

TEST_F(KlantenBestand, ListOf2009HasNoAgriculturalFlag) {
  QStringList oud = KlantBlok({"NAAM=Oud", "FISCAALNR=1", "VOLGNR=1", "AANSLAGTYPE=IB", "AGRARISCHE_ONDERNEMING=Ja"});
  // The line in the flag's place carries another tag, also with Ja. Taking it by position would
  // make the client agricultural, but the row must say Nee.
  oud[12] = "  <ALLEEN_FISCALE_BALANS>Ja</ALLEEN_FISCALE_BALANS>";
  const QString vorig = zelvo::test::freshDir("2009") + "/";
  schrijf(vorig + "Klanten09.xml", regels(QStringList{"<KLANTEN>"} + oud + QStringList{"</KLANTEN>"}));
  AppendListviewFromFile(lijst, vorig, 2009);
  ASSERT_EQ(lijst.AantalRijen(), 1);
  EXPECT_EQ((*lijst.Rij(0))[KV_AGRARISCHE_ONDERNEMING], "Nee");
}

TEST_F(KlantenBestand, AFailedWriteKeepsTheOldList) {
  schrijf(lijstBestand(), golden());
  LoadListviewFromFile(lijst, map, 2011);
  (*lijst.Rij(0))[KV_NAAM] = "Gewijzigd";
  // Files may not grow past a few bytes: the new list cannot be written.
  rlimit oud{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &oud), 0);
  // Past the limit the kernel sends SIGXFSZ, which ends the process by default; with the signal
  // ignored, the write fails with an error instead.
  const auto vorigeHandler = std::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit is lowered, so the process may raise it again. Limit and handler hold for
  // the whole process, test output included, and are put back before the result is checked.
  rlimit klein = oud;
  klein.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &klein), 0);
  const bool gelukt = SaveListviewToFile(lijst);
  ::setrlimit(RLIMIT_FSIZE, &oud);
  std::signal(SIGXFSZ, vorigeHandler);

  EXPECT_FALSE(gelukt);
  EXPECT_EQ(lees(lijstBestand()), golden());
  // No half-written temporary file may be left beside the list.
  EXPECT_EQ(QDir(map).entryList(QDir::Files), QStringList{"Klanten11.xml"});
  ASSERT_EQ(dialogs.texts().size(), 1);
  EXPECT_TRUE(dialogs.texts()[0].startsWith("Er is iets fout gegaan bij het opslaan van de gewijzigde klantgegevens:\r\n"
                                            "Schrijven van " +
                                            lijstBestand()));
  EXPECT_EQ((*lijst.Rij(0))[KV_NAAM], "Gewijzigd");
}

TEST(TKlantTest, DescriptionFullNameAndLetterMacros) {
  TKlant k;
  EXPECT_EQ(k.Aanslagtype, atOnbekend);
  EXPECT_EQ(k.Rechtsvorm, rvOnbekend);
  EXPECT_EQ(k.FiscaalNr, 0);
  k.Klantcode = "K1";
  k.Naam = "  Bakkerij ";
  k.Woonplaats = "Ede";
  k.Adres = "Dorpsstraat 1";
  k.Postcode = "1234 AB";
  k.FiscaalNr = 12345678;
  // The description takes the name with its spaces, while the full name is trimmed and gets the
  // partner after a comma.
  EXPECT_EQ(k.Omschrijving(), "K1 -   Bakkerij  - Ede");
  EXPECT_EQ(k.VolledigeNaam(), "Bakkerij");
  k.FirmantNaam = "Jansen";
  EXPECT_EQ(k.VolledigeNaam(), "Bakkerij, Jansen");
  // The name macro stands in the text twice to show that both occurrences are replaced. The fiscal
  // number keeps its eight digits, without the padding used in file names.
  EXPECT_EQ(k.ReplaceMacros("@K.NAAM@|@K.ADRES@|@K.PC@ @K.WPL@|@K.FISCNR@|@K.NAAM@"),
            "Bakkerij, Jansen|Dorpsstraat 1|1234 AB Ede|12345678|Bakkerij, Jansen");
}

/*
 * Deletes clients, or only their return files, from a data folder and checks both the list in
 * memory and what is left on disk. SetUp puts a copy of the sample list in the fresh folder and
 * loads it; a test adds the client's files itself where it needs them. The calls are made directly
 * by number or through the selected client, with questions answered by a lambda and locks of other
 * users imitated by writing lock files. Row counts start from 7, the size of the sample list.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include "klantenomgeving.h"
#include "plugin/clients/klanten/klantenbestand.h"
#include "plugin/clients/klanten/klantverwijderen.h"
#include "plugin/questions/bestanden/bestandsslot.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

class KlantVerwijderen : public zelvo::test::KlantenOmgeving {
protected:
  // The base SetUp must run first, since it makes the folder that map points to. The tests then
  // change a copy and leave the sample list as it is.
  void SetUp() override {
    KlantenOmgeving::SetUp();
    schrijf(map + "Klanten11.xml", lees(QStringLiteral(ZELVO_CLIENTS_TESTDATA "/Klanten11.xml")));
    LoadListviewFromFile(lijst, map, 2011);
    // The names carry the client's key: 123456782, V01 for sequence number 1 and J11 for 2011.
    // They must match the client that the tests delete.
    aangifte = map + "F123456782V01J11AangifteEnOpgaaf.XML";
    schatting = map + "F123456782V01J11Schatting.XML";
    brief = map + "U123456782V01J11Brief.rtf";
  }
  void schrijfKlantbestanden() {
    for (const QString& f : {aangifte, schatting, brief}) schrijf(f, "x");
  }
  bool bestaat(const QString& f) const { return QFileInfo::exists(f); }
  // Reads the file again instead of asking lijst, so it shows that a deletion was also saved.
  bool inBestand(const char* naam) const { return lees(map + "Klanten11.xml").contains(naam); }

  TKlantenLijst lijst;
  QString aangifte, schatting, brief;
};

}  // namespace

TEST_F(KlantVerwijderen, WithoutQuestionsTheClientAndItsFilesGo) {
  schrijfKlantbestanden();
  // Numbers that belong to nobody give false and leave the 7 rows alone.
  EXPECT_FALSE(VerwijderKlant(lijst, 999999999, 1, true));
  EXPECT_EQ(lijst.AantalRijen(), 7);

  EXPECT_TRUE(VerwijderKlant(lijst, 123456782, 1, true));
  EXPECT_EQ(lijst.AantalRijen(), 6);
  EXPECT_EQ(lijst.IBTopNode()->kinderen.size(), 1u);
  for (const QString& f : {aangifte, schatting, brief}) EXPECT_FALSE(bestaat(f)) << f.toStdString();
  EXPECT_TRUE(QDir(map).entryList({"*.lock"}, QDir::Files).isEmpty());
  EXPECT_FALSE(inBestand("Bakkerij"));
  EXPECT_TRUE(inBestand("Dochter Twee"));
  EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(KlantVerwijderen, QuestionsComeFirstAndReturnDataLeavesTheClient) {
  schrijfKlantbestanden();
  QStringList gevraagd;
  // One answer is used up per question, so there must be as many as questions expected; takeFirst
  // may not be called on an empty list.
  QList<bool> antwoorden{true, false};
  const JaNeeVraag vraag = [&](const QString& v) {
    gevraagd << v;
    return antwoorden.takeFirst();
  };
  lijst.SelecteerKlant(123456782, 1);
  // Yes to the first question and no to the second must leave everything in place.
  EXPECT_FALSE(VerwijderKlantOfAangifte(lijst, true, false, vraag));
  EXPECT_EQ(gevraagd, (QStringList{"Wij verwijderen alle NAW-gegevens van Bakkerij <De Korf> & Zn\r\n"
                                   "Aangiftegegevens worden ook verwijderd!\r\nNu verwijderen?",
                                   "Weet u het zeker?"}));
  EXPECT_TRUE(bestaat(aangifte));

  gevraagd.clear();
  antwoorden = {true, true};
  // Now only the return data goes. The result is false even though the files were deleted, because
  // the client itself stays in the list.
  EXPECT_FALSE(VerwijderKlantOfAangifte(lijst, false, false, vraag));
  EXPECT_EQ(gevraagd.first(), "Aangiftegegevens verwijderen van Bakkerij <De Korf> & Zn");
  EXPECT_FALSE(bestaat(aangifte));
  EXPECT_FALSE(bestaat(schatting));
  EXPECT_EQ(lijst.AantalRijen(), 7);
}

TEST_F(KlantVerwijderen, InMultiUserWorkBothLocksAreCheckedBeforeAnyFileGoes) {
  // Writes the lock file as a colleague on another computer would, so the program finds the file
  // taken.
  const auto anderNeemt = [&](const QString& f) {
    schrijf(SlotBestandsnaam(f), "gebruiker=collega\nhost=werkplek-elders\npid=4242\nstart=1\n");
  };
  const auto sloten = [&] { return QDir(map).entryList({"*.lock"}, QDir::Files); };
  schrijfKlantbestanden();
  lijst.SelecteerKlant(123456782, 1);

  // The estimate is open elsewhere: the return stays too, and the client.
  anderNeemt(schatting);
  EXPECT_FALSE(VerwijderKlantOfAangifte(lijst, true, true, {}));
  EXPECT_EQ(dialogs.texts(), QStringList{"Schattingbestand van klant Bakkerij <De Korf> & Zn is nog in gebruik!"});
  for (const QString& f : {aangifte, schatting, brief}) EXPECT_TRUE(bestaat(f)) << f.toStdString();
  // Only the colleague's lock may remain: a lock taken on the return while checking has to be
  // given back when the estimate turns out to be in use.
  EXPECT_EQ(sloten(), QStringList{QFileInfo(SlotBestandsnaam(schatting)).fileName()});
  QFile::remove(SlotBestandsnaam(schatting));

  // The return is open elsewhere.
  anderNeemt(aangifte);
  dialogs.clear();
  EXPECT_FALSE(VerwijderKlantOfAangifte(lijst, true, true, {}));
  EXPECT_EQ(dialogs.texts(), QStringList{"Aangiftebestand van klant Bakkerij <De Korf> & Zn is nog in gebruik!"});
  EXPECT_TRUE(bestaat(aangifte));
  EXPECT_TRUE(bestaat(schatting));
  EXPECT_EQ(lijst.AantalRijen(), 7);
  QFile::remove(SlotBestandsnaam(aangifte));

  // Both free: both go, with their locks, and the client.
  EXPECT_TRUE(VerwijderKlantOfAangifte(lijst, true, true, {}));
  for (const QString& f : {aangifte, schatting, brief}) EXPECT_FALSE(bestaat(f)) << f.toStdString();
  EXPECT_TRUE(sloten().isEmpty());
  EXPECT_EQ(lijst.AantalRijen(), 6);
}

TEST_F(KlantVerwijderen, WithoutFilesTheClientGoesAndAStaleLockWithIt) {
  // A lock a crashed program left on a return that was never saved.
  schrijf(SlotBestandsnaam(aangifte), "");
  EXPECT_TRUE(VerwijderKlant(lijst, 123456782, 1, false));
  EXPECT_TRUE(QDir(map).entryList({"*.lock"}, QDir::Files).isEmpty());
  EXPECT_FALSE(inBestand("Bakkerij"));
}

TEST_F(KlantVerwijderen, AClientWithMembersStays) {
  EXPECT_FALSE(VerwijderKlant(lijst, 333444555, 2, false));
  EXPECT_EQ(lijst.AantalRijen(), 7);
  // Stops the test here if the count is wrong, as the next line reads element 0.
  ASSERT_EQ(dialogs.texts().size(), 1);
  // The message names the members that keep it.
  EXPECT_EQ(dialogs.texts()[0], "Klant Moeder B.V. wordt niet verwijderd: er staan nog klanten onder (Dochter Een "
                                "B.V., Dochter Twee B.V.).\r\nVerwijder of verplaats die eerst.");
  // Dochter Twee has no members of its own, so this deletion goes through and 7 rows become 6.
  EXPECT_TRUE(VerwijderKlant(lijst, 555666777, 4, false));
  EXPECT_EQ(lijst.AantalRijen(), 6);
}

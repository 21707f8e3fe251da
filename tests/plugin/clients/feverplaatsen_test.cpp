// The fiscal-unity moves without a window: dissolving a unity whose parent
// takes over the unity's number, the refusals before anything changes, a
// part moved on its own, a separate return made a unity, the checks of the
// dissolution dialog's model and the impact analysis.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <map>

#include "klantenomgeving.h"
#include "platform/ui/exceptions.h"
#include "plugin/clients/klanten/klantenbestand.h"
#include "plugin/clients/klanten/klantverwijderen.h"
#include "plugin/clients/klantenlijst/aangifteopenen.h"
#include "plugin/clients/klantenlijst/feverplaatsen.h"
#include "plugin/clients/klantenlijst/ontbindingfe.h"
#include "plugin/questions/bestanden/bestandsslot.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

// Puts a small fiscal unity on disk and in a client list, moves or dissolves it, and compares the
// folder, the rows and the questions asked with what is expected. The unity and its parent share
// number A and differ by sequence number, 1 and 2; the subsidiary is C with 3, and B with 1 is a
// separate return. The dissolution tests go through TOntbindingFE or straight to TFEVerplaatser.
// The fixture's begin() restores the same start state, and a recording form stands in for the
// return window.
constexpr int A = 123456782;
constexpr int C = 111222333;
constexpr int B = 100000009;

// The return form's hook as the silent re-save sees it: which return was
// opened, and with which flag.
class OpnameFormulier : public IAangifteFormulier {
public:
  // Answers false and leaves the second argument alone, yet the moves below still succeed, so they
  // do not hang on this result. A return opened with the flag is noted as its file name plus "
  // stil".
  bool Toon(const AangifteOpdracht& o, qint64&) override {
    geopend << QFileInfo(o.aangifteBestandsnaam).fileName() + (o.voorheenOnderdeelVanFE ? " stil" : " getoond");
    return false;
  }
  QStringList geopend;
};

class FEVerplaatsen : public zelvo::test::KlantenOmgeving {
protected:
  void SetUp() override {
    KlantenOmgeving::SetUp();
    SetAangifteFormulier(&formulier);
    begin();
  }
  void TearDown() override {
    // The hook was given a pointer to a member of this fixture, so it is cleared before that
    // member is destroyed.
    SetAangifteFormulier(nullptr);
    KlantenOmgeving::TearDown();
  }
  // The unity's files as a user left them: each part's return, the unity's
  // estimate and the two letters, every file holding whose it is.
  void begin() {
    // Table tests call this again for each case. Without the clean-up, a file planted by one case,
    // such as the "vreemd" return under C, would be a collision in the next.
    for (const QString& f : QDir(map).entryList(QDir::Files)) QFile::remove(map + f);
    schrijf(map + "Klanten11.xml", zelvo::test::FEKlantenlijst());
    // The list is read back from the file just written, so rows moved by an earlier case return to
    // their old numbers. Row pointers should be fetched after this call.
    LoadListviewFromFile(lijst, map, 2011);
    schrijf(AangifteBestandVan(A, 1), "eenheid");
    schrijf(SchattingBestandVan(A, 1), "eenheid-schatting");
    schrijf(BriefBestandVan(A, 1), "eenheid-brief");
    schrijf(AangifteBestandVan(A, 2), "moeder");
    schrijf(BriefBestandVan(A, 2), "moeder-brief");
    schrijf(AangifteBestandVan(C, 3), "dochter");
    formulier.geopend.clear();
  }
  // Gives null when no row has these numbers, so a caller that is not sure of the row must check
  // first.
  KlantRij* rij(int f, int v) const {
    const int i = lijst.ZoekRij(f, v);
    return i < 0 ? nullptr : lijst.Rij(i);
  }
  // Every file of the folder with its bytes, the locks included.
  std::map<QString, QByteArray> map_() const {
    // Being sorted by name, the map compares equal for equal folders whatever order the directory
    // listing had.
    std::map<QString, QByteArray> m;
    for (const QString& f : QDir(map).entryList(QDir::Files | QDir::Hidden)) m[f] = lees(map + f);
    return m;
  }
  // Keeps the order of the tree, so comparing the result also checks where a moved part was
  // placed.
  QStringList namenOnder(const KlantKnoop* groep) const {
    QStringList namen;
    for (const auto& k : groep->kinderen) namen << k->tekst;
    return namen;
  }
  static QString naam(const QString& pad) { return QFileInfo(pad).fileName(); }

  OpnameFormulier formulier;
  TKlantenLijst lijst;
};

NLVraag antwoorden(QStringList& gevraagd, int antwoord) {
  return [&gevraagd, antwoord](const QString& vraag, const QString&, const QStringList& knoppen) {
    gevraagd << vraag;
    return knoppen.size() > 1 ? antwoord : 0;
  };
}

}  // namespace

TEST_F(FEVerplaatsen, DroppingTheUnityKeepsTheParentsReturnUnderTheUnitysNumbers) {
  TFEVerplaatser verplaatser(lijst, false);
  TOntbindingFE ontbinding(lijst, verplaatser);
  // The order of adding fixes the indexes used later: 0 is the unity, 1 the parent, 2 the
  // subsidiary.
  for (auto [f, v] : {std::pair{A, 1}, {A, 2}, {C, 3}}) {
    KlantRij* r = rij(f, v);
    ontbinding.OnderdeelToevoegen((*r)[KV_NAAM], (*r)[KV_WOONPLAATS], (*r)[KV_FISCAALNR], (*r)[KV_VOLGNR], r);
  }
  // An empty target number means the part is dropped. The other two are left at what they were
  // given on adding, and end up under their own number with sequence number 1.
  ontbinding.SetNaarFiscNr(0, "");
  QStringList gevraagd;
  ASSERT_TRUE(ontbinding.Ontbinden(antwoorden(gevraagd, 0)));
  EXPECT_TRUE(ontbinding.OntbindingGeslaagd());
  EXPECT_EQ(gevraagd, QStringList{"De gegevens van deze onderdelen worden gewist:\r\n\r\nEenheid A\r\n"});

  // The parent's return and letter are under the unity's numbers now, whole;
  // the unity's own files are gone, its estimate too.
  EXPECT_EQ(lees(AangifteBestandVan(A, 1)), "moeder");
  EXPECT_EQ(lees(BriefBestandVan(A, 1)), "moeder-brief");
  EXPECT_FALSE(QFileInfo::exists(SchattingBestandVan(A, 1)));
  // The subsidiary goes from sequence number 3 to 1 under its own number, as a separate return.
  EXPECT_EQ(lees(AangifteBestandVan(C, 1)), "dochter");
  std::vector<QString> bestanden;
  for (const auto& [f, inhoud] : map_()) bestanden.push_back(f);
  // This is the whole folder in name order, so a leftover of the unity or a forgotten lock file
  // fails the test too. C's return sorts before A's because 111222333 comes before 123456782.
  EXPECT_EQ(bestanden, (std::vector<QString>{naam(AangifteBestandVan(C, 1)), naam(AangifteBestandVan(A, 1)),
                                             "Klanten11.xml", naam(BriefBestandVan(A, 1))}));
  EXPECT_TRUE(dialogs.shown().isEmpty());
  // The subsidiary is re-saved before the parent, though the parent was added first; the rows
  // under the VPB node follow that same order.
  EXPECT_EQ(formulier.geopend, (QStringList{naam(AangifteBestandVan(C, 1)) + " stil",
                                            naam(AangifteBestandVan(A, 1)) + " stil"}));

  // The rows, in memory and in the file.
  TKlantenLijst gelezen;
  LoadListviewFromFile(gelezen, map, 2011);
  // Running the same checks on the list in memory and on one freshly loaded shows that the change
  // was also written to the client file.
  for (const TKlantenLijst* l : {&lijst, &gelezen}) {
    ASSERT_EQ(l->AantalRijen(), 3);
    EXPECT_TRUE(l->FETopNode()->kinderen.empty());
    EXPECT_EQ(namenOnder(l->VPBTopNode()), (QStringList{"Los B", "Dochter C", "Moeder A"}));
    const KlantRij& moeder = *l->Rij(l->ZoekRij(A, 1));
    EXPECT_EQ(moeder[KV_NAAM], "Moeder A");
    EXPECT_EQ(moeder[KV_FISCALE_EENHEID], "Nee");
    EXPECT_EQ((*l->Rij(l->ZoekRij(C, 1)))[KV_NAAM], "Dochter C");
  }
}

TEST_F(FEVerplaatsen, ACollisionIsRefusedBeforeAnythingChanges) {
  const auto anderNeemt = [&](const QString& f) {
    // Writes a lock file by hand that names another user on another host, so the return looks held
    // by someone else.
    schrijf(SlotBestandsnaam(f), "gebruiker=collega\nhost=werkplek-elders\npid=4242\nstart=1\n");
  };
  const struct {
    const char* wat;
    std::function<void()> voorbereiding;
    // Without a value the unity is dropped; with one it moves to that number. With 200000007 the
    // unity's return would leave A with sequence number 1, but the file is still there when the
    // parent's target is checked, so the parent is refused.
    std::optional<int> naarEenheid;
    bool multiUser;
    QString weigering;
  } gevallen[] = {
      {"a file nobody in the unity owns under the subsidiary's number",
       [&] { schrijf(AangifteBestandVan(C, 1), "vreemd"); }, std::nullopt, false,
       "Het fiscale nr 111222333 met volgnr 1 heeft al een bestand:\r\n" + AangifteBestandVan(C, 1)},
      {"the parent onto the return of the unity, which moves on", [] {}, 200000007, false,
       "Het fiscale nr 123456782 met volgnr 1 heeft al een bestand:\r\n" + AangifteBestandVan(A, 1)},
      {"a return another user holds", [&] { anderNeemt(AangifteBestandVan(A, 2)); }, std::nullopt, true,
       "Een bestand van het onderdeel Moeder A is in gebruik bij een andere gebruiker:\r\n" + AangifteBestandVan(A, 2)},
      {"a dropped part's estimate another user holds", [&] { anderNeemt(SchattingBestandVan(A, 1)); }, std::nullopt,
       true, "Een bestand van het onderdeel Eenheid A is in gebruik"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.wat);
    begin();
    g.voorbereiding();
    // Taken after the preparation, so a planted file or lock counts as part of the state that must
    // survive.
    const auto voor = map_();
    const QByteArray rijenVoor = KlantenlijstInhoud(lijst);
    TFEVerplaatser verplaatser(lijst, g.multiUser);
    const QString weigering =
        verplaatser.Ontbind({{rij(A, 1), g.naarEenheid}, {rij(A, 2), A}, {rij(C, 3), C}});
    // The expected text is a prefix; the last case stops before the file path.
    EXPECT_TRUE(weigering.startsWith(g.weigering)) << weigering.toStdString();
    // The comparison covers lock files as well: a refusal must leave none of its own behind and
    // must not remove the colleague's.
    EXPECT_EQ(map_(), voor);
    EXPECT_EQ(KlantenlijstInhoud(lijst), rijenVoor);
    EXPECT_TRUE(formulier.geopend.isEmpty());
  }
}

TEST_F(FEVerplaatsen, APartMovesAsOneTable) {
  const struct {
    const char* wat;
    int vanF, vanV, naarF, naarV;
    // A path paired with "<ontbreekt>" must no longer exist after the move; the other pairs give
    // the bytes that must be there.
    std::vector<std::pair<QString, QByteArray>> bestanden;  // afterwards
    QStringList geopend;
    // Empty when the move must succeed, otherwise the start of the expected exception's message.
    QString fout;
  } gevallen[] = {
      {"a member to its own number", C, 3, C, 1,
       {{AangifteBestandVan(C, 1), "dochter"}, {AangifteBestandVan(C, 3), "<ontbreekt>"}},
       {naam(AangifteBestandVan(C, 1)) + " stil"}, {}},
      {"the unity itself, with its estimate and letter", A, 1, 200000007, 1,
       {{AangifteBestandVan(200000007, 1), "eenheid"},
        {SchattingBestandVan(200000007, 1), "eenheid-schatting"},
        {BriefBestandVan(200000007, 1), "eenheid-brief"},
        {AangifteBestandVan(A, 1), "<ontbreekt>"},
        {AangifteBestandVan(A, 2), "moeder"}},
       {}, {}},
      {"a member under the numbers it has", A, 2, A, 2,
       {{AangifteBestandVan(A, 2), "moeder"}, {BriefBestandVan(A, 2), "moeder-brief"}},
       {naam(AangifteBestandVan(A, 2)) + " stil"}, {}},
      {"numbers of no client", 999999999, 1, C, 1, {}, {}, "Onverwachte situatie bij verplaatsing van FE-onderdeel."},
      {"onto a file that exists", A, 2, A, 1, {{AangifteBestandVan(A, 1), "eenheid"}, {AangifteBestandVan(A, 2), "moeder"}},
       {}, "Het fiscale nr 123456782 met volgnr 1 heeft al een bestand:"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.wat);
    begin();
    const auto voor = map_();
    QStringList status;
    TFEVerplaatser verplaatser(lijst, true);
    // The dots are added here to make the waiting flag visible: the first status is sent with it
    // set, "Gereed" without.
    verplaatser.SetStatus([&](const QString& s, bool wachten) { status << s + (wachten ? "..." : ""); });
    try {
      verplaatser.VerplaatsFEOnderdeelNaarVPB(g.vanF, g.vanV, g.naarF, g.naarV);
      // Getting this far means nothing was thrown, so a case that expects an error fails here; the
      // catch block holds the reverse check.
      EXPECT_TRUE(g.fout.isEmpty());
      const KlantRij* r = rij(g.naarF, g.naarV);
      ASSERT_TRUE(r);
      EXPECT_EQ((*r)[KV_FISCALE_EENHEID], "Nee");
      EXPECT_EQ((*r)[KV_FISCAALNR].size(), 9);
      EXPECT_EQ(r->knoop->ouder, lijst.VPBTopNode());
      // A moved part is appended as the last child, even when it keeps its numbers, as with A and
      // 2 to A and 2. Its own file is then no collision, and the return is still re-saved.
      EXPECT_EQ(lijst.VPBTopNode()->kinderen.back().get(), r->knoop);
      // The move itself must save the list: the bytes on disk equal what the rows in memory would
      // be written as.
      EXPECT_EQ(lees(map + "Klanten11.xml"), KlantenlijstInhoud(lijst));
      EXPECT_EQ(status, (QStringList{"Bezig met ontleden FE...", "Gereed"}));
    } catch (const Fout& e) {
      EXPECT_TRUE(e.message().startsWith(g.fout)) << e.message().toStdString();
      EXPECT_FALSE(g.fout.isEmpty());
      // A failed move leaves each file as it was, both for an unknown client and for a target that
      // is taken.
      EXPECT_EQ(map_(), voor);
    }
    for (const auto& [f, inhoud] : g.bestanden) EXPECT_EQ(lees(f), inhoud) << f.toStdString();
    EXPECT_EQ(formulier.geopend, g.geopend);
    // Checked after success and failure alike, since the mover runs in multi-user mode here.
    EXPECT_TRUE(QDir(map).entryList({"*.lock"}, QDir::Files).isEmpty());
  }
}

TEST_F(FEVerplaatsen, ASeparateReturnBecomesAUnityWithItsNumbersAndFiles) {
  schrijf(AangifteBestandVan(B, 1), "los");
  lijst.SelecteerKlant(A, 1);
  // The function works on the selected client. A with 1 is a unity already, so it is refused.
  EXPECT_FALSE(LosseAangifteWordtFiscaleEenheid(lijst));
  lijst.SelecteerKlant(B, 1);
  ASSERT_TRUE(LosseAangifteWordtFiscaleEenheid(lijst));
  TKlantenLijst gelezen;
  LoadListviewFromFile(gelezen, map, 2011);
  EXPECT_EQ(namenOnder(gelezen.FETopNode()), (QStringList{"Eenheid A", "Los B"}));
  // B was the one separate return, so nothing remains under this node. Its numbers stay the same,
  // and so its file keeps its name and content.
  EXPECT_TRUE(gelezen.VPBTopNode()->kinderen.empty());
  EXPECT_EQ((*gelezen.Rij(gelezen.ZoekRij(B, 1)))[KV_FISCALE_EENHEID], "Ja");
  EXPECT_EQ(lees(AangifteBestandVan(B, 1)), "los");
}

TEST_F(FEVerplaatsen, TheDissolutionChecksAsOneTable) {
  const struct {
    const char* wat;
    // An empty text drops that part. The unity and the parent both have A as their number, so
    // filling it in for both is refused as a duplicate; one of them has to be dropped or get
    // another number.
    QStringList doelen;  // unity, parent, subsidiary
    // 0 goes on and 1 goes back. Cases stopped by an invalid number see a message with one button,
    // where this has no effect.
    int antwoord;        // of the question about dropped parts
    bool goed;
    QString vraag;  // the last one asked
  } gevallen[] = {
      {"the parent keeps the unity's number", {"", "123456782", " 111222333 "}, 0, true,
       "De gegevens van deze onderdelen worden gewist:\r\n\r\nEenheid A\r\n"},
      {"back from the question", {"", "123456782", "111222333"}, 1, false,
       "De gegevens van deze onderdelen worden gewist:\r\n\r\nEenheid A\r\n"},
      {"a number too short", {"", "1234", "111222333"}, 0, false,
       "Het opgegeven fiscaal nummer is niet geldig (lengte verkeerd)."},
      {"a letter in a number", {"", "12345678x", "111222333"}, 0, false,
       "Het opgegeven fiscaal nummer bevat andere tekens dan cijfers: 12345678x"},
      {"every part its own number", {"123456782", "123456782", "111222333"}, 0, false,
       "Het fiscale nr 123456782 komt op meerdere regels voor."},
      {"another client's number", {"", "123456782", "100000009"}, 0, false,
       "Het fiscale nr 100000009 met volgnr 1 komt al voor."},
      {"everything dropped", {"", "", ""}, 0, true,
       "De gegevens van deze onderdelen worden gewist:\r\n\r\nEenheid A\r\nMoeder A\r\nDochter C\r\n"},
  };
  // The cases share one list without a reset, because they run the check and not the dissolution
  // itself.
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.wat);
    TFEVerplaatser verplaatser(lijst, false);
    TOntbindingFE ontbinding(lijst, verplaatser);
    for (auto [f, v] : {std::pair{A, 1}, {A, 2}, {C, 3}}) {
      KlantRij* r = rij(f, v);
      ontbinding.OnderdeelToevoegen((*r)[KV_NAAM], (*r)[KV_WOONPLAATS], (*r)[KV_FISCAALNR], (*r)[KV_VOLGNR], r);
    }
    for (int i = 0; i < 3; ++i) ontbinding.SetNaarFiscNr(i, g.doelen[i]);
    QStringList gevraagd;
    EXPECT_EQ(ontbinding.Controleer(antwoorden(gevraagd, g.antwoord)), g.goed);
    // Stops here on an empty list, since last() may not be called on one.
    ASSERT_FALSE(gevraagd.isEmpty());
    EXPECT_EQ(gevraagd.last(), g.vraag);
    // The number is stored without surrounding spaces, also when the check fails: " 111222333 " in
    // the first case becomes "111222333".
    EXPECT_EQ(ontbinding.Onderdelen()[2].naarFiscNr, g.doelen[2].trimmed());
  }
}

TEST_F(FEVerplaatsen, TheImpactAnalysisCountsTheIBReturnsThatMentionWOZ) {
  using zelvo::test::KlantBlok;
  schrijf(map + "Klanten11.xml",
          regels(QStringList{"<KLANTEN>"} +
                 KlantBlok({"NAAM=Zonder", "FISCAALNR=100000001", "VOLGNR=1", "AANSLAGTYPE=IB"}) +
                 KlantBlok({"NAAM=Ingevuld", "FISCAALNR=100000002", "VOLGNR=1", "AANSLAGTYPE=IB"}) +
                 KlantBlok({"NAAM=Woning", "FISCAALNR=100000003", "VOLGNR=2", "AANSLAGTYPE=IB"}) +
                 KlantBlok({"NAAM=VPB", "FISCAALNR=100000004", "VOLGNR=1", "AANSLAGTYPE=VPB"}) +
                 QStringList{"</KLANTEN>"}));
  LoadListviewFromFile(lijst, map, 2011);
  // An empty WOZ element makes this return count as filled in, but not as a hit.
  schrijf(AangifteBestandVan(100000002, 1), "<HARVELIN_OLTRA><WOZ/></HARVELIN_OLTRA>");
  schrijf(AangifteBestandVan(100000003, 2), "<A>\r\n<WOZ>100</WOZ>\r\n</A>");
  // This one does hold a WOZ amount, but its client is of type VPB and must stay out of all three
  // counts.
  schrijf(AangifteBestandVan(100000004, 1), "<WOZ>1</WOZ>");
  const ImpactAnalyse a = TelImpactAnalyse(lijst);
  // Three clients are of type IB. Two of them have a return file, 100000002 and 100000003, and
  // just the latter has a value in WOZ, which gives 3, 2 and 1.
  EXPECT_EQ(a.klanten, 3);
  EXPECT_EQ(a.ingevuld, 2);
  EXPECT_EQ(a.treffers, 1);
  EXPECT_EQ(ImpactAnalyseMelding(a),
            "3 IB-ondernemers aangetroffen, waarvan bij 2 de aangifte is ingevuld.\r\n"
            "Er zijn daarbij 1 aangifte(n) aangetroffen waarbij prive-gebruik van een ondernemerswoning betrokken was.\r\n"
            "Dat waren: \r\n\r\nBSN: 100000003   Volgnr: 2   Naam: Woning\r\n\r\n"
            "Open van deze ondernemer(s) de OLTRA-module en ga naar vraag 32f.\r\n"
            "Kijk in de specificatie wat het onttrekking-totaal had moeten zijn en pas het aan.\r\n"
            "Stuur de aangifte(n) daarna opnieuw in naar de belastingdienst.\r\n"
            "(Dit bericht kunt u open laten staan terwijl u het IB-pakket gebruikt)");
  // With no hits the message takes its other form: no list of clients and no instructions to
  // correct a return.
  EXPECT_EQ(ImpactAnalyseMelding({3, 2, 0, {}}),
            "3 IB-ondernemers aangetroffen, waarvan bij 2 de aangifte is ingevuld.\r\n"
            "Er zijn daarbij geen aangiften aangetroffen waarbij prive-gebruik van een ondernemerswoning betrokken was.\r\n"
            "U hoeft geen verdere actie te ondernemen.");
}

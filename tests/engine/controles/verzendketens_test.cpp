// The chains before filing and optimisation: which check ends which chain,
// and that a chain that passes calls its library's procedure for the current
// person and client, through a recording stand-in for the loader.
#include "mainprogram/engine/controles/verzendketens.h"

#include <functional>

#include "mainprogram/engine/base/constants.h"
#include "mainprogram/engine/settings/regsettings.h"
#include "platform/registry/registrystore.h"
#include "tests/engine/controles/controles_fixture.h"

namespace zelvo::test {
namespace {

// Loads no library: a call is kept as one line of text, so a test can compare library, procedure,
// person and client in one go. The list grows until a test clears it.
class RecordingAanroep : public ModuleAanroep {
public:
  void RoepAan(const QString& bibliotheek, const QString& procedure, int persoon, int klantId) override {
    // The two-text form of arg fills %1 and %2 together, and the numbers then take the lowest
    // marker left. Person 1 of client 7 gives "ZelvoDepos.dll GetZelvoDeposIB 1 7".
    calls << QStringLiteral("%1 %2 %3 %4").arg(bibliotheek, procedure).arg(persoon).arg(klantId);
    // Runs after the call is noted, so a doe that throws still leaves its entry in the list.
    // Without the test an empty doe would itself throw.
    if (doe) doe();
  }
  QStringList calls;
  // What the library does to the database meanwhile.
  std::function<void()> doe;
};

// Notes the screens a chain asks for, in order, and answers through magVerlaten whether the
// taxpayer's page may be left.
class RecordingVenster : public VerzendVenster {
public:
  bool ToonBelastingplichtigeEnMagVerlaten() override {
    calls << "Belastingplichtige";
    return magVerlaten;
  }
  void ToonHoofdmenu() override { calls << "Hoofdmenu"; }
  bool magVerlaten = true;
  QStringList calls;
};

const QString KiesBiljet = QStringLiteral("Kies eerst een biljet.");
const QString VpB = QStringLiteral(
    "VpB aangiften kunnen niet verzonden worden via Zelvo IB.\nStart het VpB aangifteprogramma via het icoon Zelvo "
    "OLTRA 2011 op uw bureaublad.");
const QString GeenConsulent = QStringLiteral(
    "Er is nog geen consulent geselecteerd voor deze gebruiker.\nGa naar menu \"Beheer - Consulent gegevens\".");
const QString VAWaarschuwing = QStringLiteral(
    "Let op !\n\nU gaat nu naar het scherm om een Voorlopige Aanslag te versturen.\nWeet u zeker dat u niet de "
    "Definitieve Aangifte wilt versturen ?\n\nAls u echt een Voorlopige Aanslag wilt versturen, kies dan Ok\nAls u "
    "eigenlijk een Definitieve Aangifte wilt versturen, kies dan Cancel");

// Starts every test from a client for whom the chains pass: both persons have an O-biljet, living
// together is answered, there is no fiscal partner and consultant 1 exists. A test then changes
// just the fact it is about.
class VerzendTest : public ControlesTest {
protected:
  void SetUp() override {
    ControlesTest::SetUp();
    // A new store in memory for each test, so an ActieveConsulent written by one test cannot reach
    // the next.
    registry::setRegistryStore(registry::Root::CurrentUser, std::make_shared<registry::MemoryRegistryStore>());
    // Number 2 is left out on purpose: ActiveConsultantOfTheUser selects it as a consultant
    // without a record.
    database().execute("INSERT INTO Consulenten (ID, Naam) VALUES (1, 'Eerste'), (3, 'Derde')");
    // Every yes/no question of a C-return answered, so only the biljet decides.
    QStringList alle{"NL_PREMIEPLICHTIG", "NL_BELPLICHTIG", "NL_BELPLBESCHOUWD", "BE_SU_NEDANTILLE", "DUITSLAND",
                     "BEIDE_BINBELPL"};
    cBiljet("1", alle);
    cBiljet("2", alle);
    klant({{"SOORT_BILJET", "O"}, {"P_SOORT_BILJET", "O"}, {"FISCAAL_PARTNER", "N"}, {"EchtgenootHuisgenoot", "N"}});
    // The tests compare the complete list of dialogs, so nothing shown during the set-up may stay
    // in it.
    dialogs.clear();
  }
  void TearDown() override {
    registry::setRegistryStore(registry::Root::CurrentUser, nullptr);
    ControlesTest::TearDown();
  }
  // Must build the same text as RecordingAanroep::RoepAan; a change of format in one needs the
  // same change in the other.
  QString call(const QString& lib, const QString& proc, int persoon) const {
    return QStringLiteral("%1 %2 %3 %4").arg(lib, proc).arg(persoon).arg(id);
  }
  RecordingAanroep aanroep;
  RecordingVenster venster;
};

TEST_F(VerzendTest, DefinitiveReturnByBiljetOfTheCurrentPerson) {
  struct Case { int persoon; const char* biljet; const char* pBiljet; QStringList meldingen; bool aangeroepen; };
  // Person 1 is judged by SOORT_BILJET and person 2 by P_SOORT_BILJET. So {1, "O", "V"} passes
  // although the partner has a V, and {2, "O", "GEEN"} is refused although the taxpayer's own
  // biljet is fine.
  const Case cases[] = {
      {1, "GEEN", "O", {KiesBiljet}, false}, {1, "V", "O", {VpB}, false}, {1, "C", "GEEN", {}, true},
      {1, "O", "V", {}, true},               {2, "O", "GEEN", {KiesBiljet}, false}, {2, "GEEN", "C", {}, true},
      {0, "O", "O", {}, false},  // no current person: ends silently
  };
  for (const Case& c : cases) {
    klant({{"SOORT_BILJET", c.biljet}, {"P_SOORT_BILJET", c.pBiljet}});
    dialogs.clear();
    aanroep.calls.clear();
    venster.calls.clear();
    EXPECT_EQ(AangifteViaDepos(*dm, c.persoon, venster, aanroep), c.aangeroepen) << c.biljet << c.persoon;
    EXPECT_EQ(dialogs.texts(), c.meldingen) << c.biljet << c.persoon;
    EXPECT_EQ(aanroep.calls, c.aangeroepen ? QStringList{call("ZelvoDepos.dll", "GetZelvoDeposIB", c.persoon)}
                                           : QStringList());
    // The main menu is expected only when the library is called; a refusal on the biljet must come
    // before the screen changes.
    EXPECT_EQ(venster.calls, c.aangeroepen ? QStringList{"Hoofdmenu"} : QStringList());
  }
}

TEST_F(VerzendTest, TheTotalsAreReadAgainAfterTheCallAlsoWhenItFails) {
  // These records must exist before the call, because doe uses UPDATE, which changes nothing when
  // there is no row with this ID.
  zet(dm->Tbl_B_EindTotalen, {{"WINST", 100}});
  zet(dm->Tbl_P_EindTotalen, {{"WINST", 100}});
  int euros = 100;
  aanroep.doe = [&] {
    euros += 100;
    // Writes straight to the database, past the open tables, so they show the new amount only if
    // the chain reads them again. Amounts are stored in ten-thousandths: 200 euros is written as
    // 2000000.
    for (const char* t : {"B_Totalen", "P_Totalen"})
      database().execute(QStringLiteral("UPDATE %1 SET WINST = ? WHERE ID = ?").arg(t), {euros * 10000, id});
  };
  auto winst = [&](db::Table* t) { return t->fieldByName("WINST").asCurrency(); };
  EXPECT_TRUE(AangifteViaDepos(*dm, 1, venster, aanroep));
  EXPECT_EQ(winst(dm->Tbl_B_EindTotalen), Currency::fromEuros(200));
  EXPECT_EQ(winst(dm->Tbl_P_EindTotalen), Currency::fromEuros(200));
  // A copy is needed: the new function replaces aanroep.doe, so calling aanroep.doe from inside it
  // would call itself without end.
  const auto eerst = aanroep.doe;
  aanroep.doe = [&] {
    eerst();
    throw Fout("ZelvoDepos.dll niet gevonden");
  };
  // Answers the warning of the provisional chain, which would otherwise stand between the test and
  // the failing call.
  dialogs.answer(B::Ok);
  // The exception has to reach the caller, yet the totals must be read again on the way out. The
  // library wrote 300 before it failed, and the tables must not go on showing 200.
  EXPECT_THROW(VoorlopigeAanslagViaDepos(*dm, 1, venster, aanroep), Fout);
  EXPECT_EQ(winst(dm->Tbl_B_EindTotalen), Currency::fromEuros(300));
  EXPECT_EQ(winst(dm->Tbl_P_EindTotalen), Currency::fromEuros(300));
}

TEST_F(VerzendTest, ActiveConsultantOfTheUser) {
  // No value: consultant 1, who exists.
  EXPECT_TRUE(ActieveConsulentBestaat(*dm));
  WriteRegInteger(RegKeyGebruiker, "ActieveConsulent", 3);
  EXPECT_TRUE(ActieveConsulentBestaat(*dm));
  EXPECT_TRUE(dialogs.shown().isEmpty());
  WriteRegInteger(RegKeyGebruiker, "ActieveConsulent", 2);
  EXPECT_FALSE(AangifteViaDepos(*dm, 1, venster, aanroep));
  EXPECT_EQ(dialogs.texts(), QStringList{GeenConsulent});
  EXPECT_EQ(dialogs.shown()[0].kind, ui::DialogKind::Error);
  EXPECT_TRUE(aanroep.calls.isEmpty());
  // The data module's shared query must not be left open when the chain ends in a refusal.
  EXPECT_FALSE(dm->QueryUpdate->active());
  // Without any consultant the default 1 is looked up and missing.
  WriteRegInteger(RegKeyGebruiker, "ActieveConsulent", 1);
  // Consultant 3 is still there, so the check looks for the selected number and is not satisfied
  // by just any consultant.
  database().execute("DELETE FROM Consulenten WHERE ID = 1");
  dialogs.clear();
  EXPECT_FALSE(VoorlopigeAanslagViaDepos(*dm, 1, venster, aanroep));
  // The warning about a provisional assessment is absent from the list, which fixes the order: the
  // consultant is checked before that question is asked.
  EXPECT_EQ(dialogs.texts(), QStringList{GeenConsulent});
}

TEST_F(VerzendTest, PageLeaveAndPgaChecksBeforeTheCall) {
  const QString pga = QStringLiteral(
      "Er is nog een bedrag ingevuld bij reeds verrekende PGA's door derden/buitenland.\nU moet dat bedrag eerst "
      "weghalen voordat u aangifte kunt doen.\n(U kunt dit vinden onder module 8 PGA.)");
  // Living together not yet answered: the taxpayer's page must let go.
  klant({{"EchtgenootHuisgenoot", static_cast<const char*>(nullptr)}});
  venster.magVerlaten = false;
  EXPECT_FALSE(AangifteViaDepos(*dm, 1, venster, aanroep));
  // No "Hoofdmenu" here: a page that will not let go ends the chain before the main menu is shown.
  EXPECT_EQ(venster.calls, QStringList{"Belastingplichtige"});
  venster.magVerlaten = true;
  venster.calls.clear();
  // The amount is the partner's while the return is filed for person 1, so either person's filing
  // is held up by it.
  zet(dm->Tbl_TotPga, {{"PGABuitenland_Par", 10}});
  EXPECT_FALSE(AangifteViaDepos(*dm, 1, venster, aanroep));
  // The main menu is already on screen when the PGA check refuses, so this refusal does not bring
  // the user back to the page.
  EXPECT_EQ(venster.calls, (QStringList{"Belastingplichtige", "Hoofdmenu"}));
  EXPECT_EQ(dialogs.texts(), QStringList{pga});
  EXPECT_TRUE(aanroep.calls.isEmpty());
  // A stored 0 counts as no amount; the record need not be removed. Living together is still
  // unanswered, so the call below also shows that leaving the page is enough.
  zet(dm->Tbl_TotPga, {{"PGABuitenland_Par", 0}});
  dialogs.clear();
  EXPECT_TRUE(AangifteViaDepos(*dm, 1, venster, aanroep));
  EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(VerzendTest, AChecksRefusalEndsTheChain) {
  // Category 4 ends the definitive return only; an error of the in-progress
  // flag ends both.
  moduleTabel("NedLoon", {{id, "4"}});
  EXPECT_FALSE(AangifteViaDepos(*dm, 1, venster, aanroep));
  EXPECT_EQ(dialogs.shown().size(), 1);
  dialogs.clear();
  dialogs.answer(B::Ok);
  EXPECT_TRUE(VoorlopigeAanslagViaDepos(*dm, 1, venster, aanroep));
  EXPECT_EQ(dialogs.texts(), QStringList{VAWaarschuwing});
  // Holds one entry although two chains were run, so the refused definitive return made no call.
  EXPECT_EQ(aanroep.calls, QStringList{call("ZelvoVADepos.dll", "GetZelvoVADeposIB", 1)});
  klant({{"InBewerking_Par", "J"}});
  dialogs.clear();
  EXPECT_FALSE(VoorlopigeAanslagViaDepos(*dm, 2, venster, aanroep));
  EXPECT_EQ(dialogs.shown().size(), 1);
  // Still the one call from the earlier chain, as the list was not cleared in between.
  EXPECT_EQ(aanroep.calls.size(), 1);
}

TEST_F(VerzendTest, ProvisionalAssessmentAsksTwice) {
  const QString hoger = QStringLiteral(
      "De Partner heeft een hoger verzamelinkomen dan de Belastingplichtige.\nDit wordt niet ondersteund, zie Help - "
      "Noodzaak.\n\nAangezien het voor de aangifte naar de fiscus niet uitmaakt,\nkunt u wel doorgaan. Het kan dan "
      "wel gebeuren dat het bedrag\ndat verrekend dient te worden met de fiscus afwijkt.\nDe rapporten voor de klant "
      "wijken in dat geval ook af !\nDit komt met name voor bij partners die niet/weinig werken\nen niet zelf hun "
      "eigen Algemene HK geheel kunnen verrekenen.\nWilt u toch doorgaan ?");
  struct Case {
    const char* name; const char* biljet; const char* fp; int bpl; int par; QList<B> antwoorden;
    QStringList meldingen; bool aangeroepen;
  };
  // The first two rows fix the order: Cancel with biljet GEEN shows only the warning, while Ok
  // goes on to the message about the biljet. With a partnership, 29,999 against 30,000 asks the
  // second question and equal totals do not.
  const Case cases[] = {
      {"Cancel ends before the biljet test", "GEEN", "N", 0, 0, {B::Cancel}, {VAWaarschuwing}, false},
      {"OK reaches the biljet test", "GEEN", "N", 0, 0, {B::Ok}, {VAWaarschuwing, KiesBiljet}, false},
      {"equal totals ask nothing", "O", "J", 30000, 30000, {B::Ok}, {VAWaarschuwing}, true},
      {"a higher partner, Cancel", "O", "J", 29999, 30000, {B::Ok, B::Cancel}, {VAWaarschuwing, hoger}, false},
      {"a higher partner, OK", "O", "J", 29999, 30000, {B::Ok, B::Ok}, {VAWaarschuwing, hoger}, true},
      {"without a partnership totals do not count", "O", "N", 0, 30000, {B::Ok}, {VAWaarschuwing}, true},
  };
  for (const Case& c : cases) {
    klant({{"SOORT_BILJET", c.biljet}, {"FISCAAL_PARTNER", c.fp}});
    // Empties the slots first, so no total of the previous case takes part in the comparison.
    dm->Alles().wis();
    // Box 1, 2 and 3 totals of the last calculation, split over the three slots.
    slot(277, c.bpl - 2000);
    // The three slots add up to c.bpl: for 30,000 they hold 28,000, 1,500 and 500. A check that
    // read slot 277 alone would find the partner higher in the case of equal totals and ask a
    // question too many.
    slot(278, 1500);
    slot(279, 500);
    slot(282, c.par);
    aanroep.calls.clear();
    dialogs.clear();
    for (B b : c.antwoorden) dialogs.answer(b);
    EXPECT_EQ(VoorlopigeAanslagViaDepos(*dm, 1, venster, aanroep), c.aangeroepen) << c.name;
    EXPECT_EQ(dialogs.texts(), c.meldingen) << c.name;
    EXPECT_EQ(aanroep.calls.size(), c.aangeroepen ? 1 : 0) << c.name;
  }
}

TEST_F(VerzendTest, PartnerOptimisationRefusals) {
  const QString geenPartner = QStringLiteral("Belastingplichtige heeft geen fiscaal partner.\nOptimalisatie is niet mogelijk.");
  const QString geenInkomen = QStringLiteral(
      "Partner heeft geen Persoonlijk inkomen Box 1.\nTevens is er geen inkomen in Box2 en Box3.\nOptimalisatie is "
      "niet mogelijk.");
  const QString hoger = QStringLiteral(
      "Persoonlijk inkomen Box 1 Partner is hoger dan Persoonlijk inkomen Box 1 Belastingplichtige.\nOptimalisatie is "
      "niet mogelijk.");
  const QString cBiljet = QStringLiteral("Belastingplichtige of fiscaal partner heeft een C-biljet.\nOptimalisatie is nog niet mogelijk.");
  const QString fBiljet = QStringLiteral("Belastingplichtige of fiscaal partner heeft een F-biljet.\nBox 3 mag/zal niet worden geoptimaliseerd.");
  const QString buitenland = QStringLiteral("Belastingplichtige of fiscaal partner heeft buitenlands inkomen.\nOptimalisatie is nog niet mogelijk.");
  const QString box3 = QStringLiteral(
      "Bij optimalisatie in Box3 dient het Heffingsvrij vermogen overgedragen\nte worden aan de Belastingplichtige, "
      "dit is nu niet het geval.\nOok dient het aandeel partner voor alle categorieën op 0% te staan.\nZie Helpfile "
      "onder hoofdstuk Optimalisatie.\nKlik op Ok en ga vervolgens naar Box3.\nZet daar het heffingsvrij vermogen bij "
      "de belastingplichtige.\nEn zet ook eventueel het aandeel partner op 0%.\nDaarna kunt u weer naar de "
      "Optimalisatie.");
  // A heffingsvrij of nullptr means that the client gets no row in B3Vragen. Messages and a call
  // can go together: the F-biljet is reported and the optimisation still starts.
  struct Case {
    const char* name; const char* fp; int bpl; int par; int box2; const char* biljet; int buitenlands;
    const char* heffingsvrij; QStringList meldingen; bool aangeroepen;
  };
  const Case cases[] = {
      {"no fiscal partner", "N", 50000, 20000, 0, "O", 0, "Belastingpl", {geenPartner}, false},
      {"nothing to divide", "J", 50000, 0, 0, "O", 0, "Belastingpl", {geenInkomen}, false},
      {"only box 2 to divide", "J", 50000, 0, 4000, "O", 0, "Belastingpl", {}, true},
      {"the partner earns more", "J", 20000, 20001, 0, "O", 0, "Belastingpl", {hoger}, false},
      {"equal incomes pass", "J", 20000, 20000, 0, "O", 0, "Belastingpl", {}, true},
      {"a C-return", "J", 50000, 20000, 0, "C", 0, "Belastingpl", {cBiljet}, false},
      {"an F-return is told and goes on", "J", 50000, 20000, 0, "F", 0, "Belastingpl", {fBiljet}, true},
      {"foreign income", "J", 50000, 20000, 0, "O", 1, "Belastingpl", {buitenland}, false},
      {"the free allowance still with the partner", "J", 50000, 20000, 0, "O", 0, "Partner", {box3}, false},
      {"no box-3 answers at all", "J", 50000, 20000, 0, "O", 0, nullptr, {box3}, false},
  };
  for (const Case& c : cases) {
    // Clears the rows of both clients, as each round inserts them again.
    database().execute("DELETE FROM B3Vragen");
    if (c.heffingsvrij)
      database().execute("INSERT INTO B3Vragen (ID, HEFFINGSVRIJVERMOGEN) VALUES (?, ?)",
                         {id, QString::fromLatin1(c.heffingsvrij)});
    // Another client's row with the passing answer. It must not count, which matters most in the
    // last case, where this client has no row of its own.
    database().execute("INSERT INTO B3Vragen (ID, HEFFINGSVRIJVERMOGEN) VALUES (?, 'Belastingpl')", {id + 1});
    // The taxpayer keeps an O-biljet throughout, so the C and F messages come from the partner's
    // biljet alone.
    klant({{"FISCAAL_PARTNER", c.fp}, {"SOORT_BILJET", "O"}, {"P_SOORT_BILJET", c.biljet}});
    // One euro of foreign income, in the partner's totals only, is enough to refuse.
    zet(dm->Tbl_P_EindTotalen, {{"BUIT_GEM_BOX3", c.buitenlands}});
    dm->Alles().wis();
    slot(99, c.bpl);
    slot(100, c.par);
    // Income in box 2 alone is enough to go on: with 0 in slot 100 and 4,000 here the library is
    // called, with 0 in both it is not.
    slot(43, c.box2);
    aanroep.calls.clear();
    dialogs.clear();
    EXPECT_EQ(PartnerOptimalisatie(*dm, 2, aanroep), c.aangeroepen) << c.name;
    EXPECT_EQ(dialogs.texts(), c.meldingen) << c.name;
    // These messages offer nothing but Ok, so no answer is queued and the user cannot choose to go
    // on after a refusal.
    for (const ui::DialogRequest& r : dialogs.shown()) EXPECT_EQ(r.buttons, ui::Buttons(B::Ok)) << c.name;
    EXPECT_EQ(aanroep.calls, c.aangeroepen ? QStringList{call("PartnerSplit.dll", "GetPartnerSplit", 2)} : QStringList())
        << c.name;
  }
}

}  // namespace
}  // namespace zelvo::test

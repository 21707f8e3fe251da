// The checks before printing and filing, each as a small table of facts over a
// real data module: what the client's tables and the calculation hold, which
// messages appear with which buttons, and whether the command may go on.
#include "mainprogram/engine/controles/aangiftecontroles.h"

#include "tests/engine/controles/controles_fixture.h"

namespace zelvo::test {
namespace {

// These five answers are needed whether or not BEIDE_BINBELPL is asked for as well.
// NL_PREMIEPLICHTIG stands first, and mid(1) below drops exactly that one to build the cases with
// an open question, so a new order changes which question those cases leave unanswered.
const QStringList VijfVragen{"NL_PREMIEPLICHTIG", "NL_BELPLICHTIG", "NL_BELPLBESCHOUWD", "BE_SU_NEDANTILLE",
                             "DUITSLAND"};
// The tests compare complete dialog texts, line breaks included, so a change of wording in a check
// must be made here too.
const QString CBiljetBpl = QStringLiteral(
    "Belastingplichtige heeft een C-biljet, maar nog niet alle Ja/Nee vragen\nzijn beantwoord in de module "
    "'C-biljet + buitenland'.");
const QString CBiljetPar = QStringLiteral(
    "Partner heeft een C-biljet, maar nog niet alle Ja/Nee vragen\nzijn beantwoord in de module "
    "'C-biljet + buitenland'.");

// Unlike most checks here, this one reports failure by throwing Abort instead of returning false.
// Each failing case blanks one field, which shows that address, postcode and town are each
// required on their own.
TEST_F(ControlesTest, ConsulentAdresMustBeComplete) {
  struct Case { const char* adres; const char* postcode; const char* plaats; bool stopt; };
  for (const Case& c : {Case{"Dorpsstraat 1", "1234 AB", "Ede", false}, Case{"", "1234 AB", "Ede", true},
                        Case{"Dorpsstraat 1", "", "Ede", true}, Case{"Dorpsstraat 1", "1234 AB", "", true}}) {
    db::Table* t = dm->Tbl_Consulent;
    // The first pass adds a row if there is none; later passes edit that row, so the check finds
    // one adviser record holding the case's values.
    if (t->isEmpty()) t->append(); else t->edit();
    t->fieldByName("ADRES").setAsString(c.adres);
    t->fieldByName("POSTCODE").setAsString(c.postcode);
    t->fieldByName("WOONPLAATS").setAsString(c.plaats);
    t->post();
    // The expectations compare the whole list of dialogs, so messages of an earlier case must be
    // gone first.
    dialogs.clear();
    if (c.stopt) {
      EXPECT_THROW(ControleerConsulentAdres(*dm), Abort) << c.adres << c.postcode << c.plaats;
      EXPECT_EQ(dialogs.texts(), QStringList{"U dient eerst uw consulent gegevens in te vullen.\n"
                                             "dit kan via 'Beheer - Consulent gegevens.'"});
    } else {
      EXPECT_NO_THROW(ControleerConsulentAdres(*dm));
      EXPECT_TRUE(dialogs.shown().isEmpty());
    }
  }
}

// Only the return of the person asked about counts: in the first case the partner has a C-return
// without a single answer, yet the check for person 1 passes because the taxpayer files an
// O-return.
TEST_F(ControlesTest, CBiljetQuestionsOfTheCurrentPerson) {
  // The lists bpl and par hold the questions that are answered for each person; what is left out
  // stays open. meldingen gives the expected warnings in order, duplicates included.
  struct Case {
    const char* name; int persoon; const char* biljet; const char* pBiljet; const char* echtgenoot;
    QStringList bpl; QStringList par; bool verder; QStringList meldingen;
  };
  // For the taxpayer the sixth question counts only when EchtgenootHuisgenoot is J. For the
  // partner it counts even with N, as the case with five answers shows.
  const QStringList zes = VijfVragen + QStringList{"BEIDE_BINBELPL"};
  // The five questions and the sixth are judged separately, each with its own warning. With both
  // parts incomplete the same text therefore appears twice, and leaving out one of the two would
  // fail the fourth case.
  const Case cases[] = {
      {"not a C-return", 1, "O", "C", "J", {}, {}, true, {}},
      {"all five answered", 1, "C", "", "N", VijfVragen, {}, true, {}},
      {"one missing", 1, "C", "", "N", VijfVragen.mid(1), {}, false, {CBiljetBpl}},
      {"both living in, both missing", 1, "C", "", "J", VijfVragen.mid(1), {}, false, {CBiljetBpl, CBiljetBpl}},
      {"both living in, only that missing", 1, "C", "", "J", VijfVragen, {}, false, {CBiljetBpl}},
      {"both living in, all six", 1, "C", "", "J", zes, {}, true, {}},
      {"partner's five are not enough", 2, "C", "C", "N", {}, VijfVragen, false, {CBiljetPar}},
      {"partner's six", 2, "O", "C", "N", {}, zes, true, {}},
      {"partner without a C-return", 2, "C", "O", "N", {}, {}, true, {}},
  };
  for (const Case& c : cases) {
    // Answers of the previous case would otherwise remain and could complete a return that this
    // case needs incomplete.
    database().execute("DELETE FROM Vr_CBiljet");
    klant({{"SOORT_BILJET", c.biljet}, {"P_SOORT_BILJET", c.pBiljet}, {"EchtgenootHuisgenoot", c.echtgenoot}});
    cBiljet("1", c.bpl);
    cBiljet("2", c.par);
    dialogs.clear();
    EXPECT_EQ(ControleerCBiljetVragen(*dm, c.persoon), c.verder) << c.name;
    EXPECT_EQ(dialogs.texts(), c.meldingen) << c.name;
    for (const ui::DialogRequest& r : dialogs.shown()) EXPECT_EQ(r.kind, ui::DialogKind::Warning) << c.name;
  }
}

// The same flag has two outcomes: for a report the user may decide to go on, for filing the check
// refuses outright. The flag of the other person has no influence, which the first two cases show
// by setting only that one.
TEST_F(ControlesTest, InBewerkingAsksForReportsAndRefusesFiling) {
  const QString rapport = QStringLiteral(
      "Deze aangifte is momenteel in bewerking, mogelijk is het rapport/brief niet volledig.\n"
      "U kunt dit uitschakelen bij de NAW gegevens van deze klant.\n\nWilt u toch doorgaan ?");
  const QString versturen = QStringLiteral(
      "Deze aangifte is momenteel in bewerking, u kunt de aangifte niet versturen.\n"
      "U kunt dit uitschakelen bij de NAW gegevens van deze klant.");
  // versturen selects filing instead of reporting. An antwoord of None means that no answer is
  // queued: either no dialog is expected, or it is the refusal, whose outcome is false without a
  // choice by the user.
  struct Case { int persoon; const char* bpl; const char* par; bool versturen; B antwoord; bool verder; QString melding; };
  const Case cases[] = {
      {1, "N", "J", false, B::None, true, {}},      {2, "J", "N", true, B::None, true, {}},
      {1, "J", "N", false, B::Ok, true, rapport},   {1, "J", "N", false, B::Cancel, false, rapport},
      {2, "N", "J", true, B::None, false, versturen},
  };
  for (const Case& c : cases) {
    klant({{"InBewerking_Bpl", c.bpl}, {"InBewerking_Par", c.par}});
    dialogs.clear();
    if (c.antwoord != B::None) dialogs.answer(c.antwoord);
    EXPECT_EQ(ControleerInBewerking(*dm, c.persoon, c.versturen), c.verder) << c.persoon << c.versturen;
    EXPECT_EQ(dialogs.texts(), c.melding.isEmpty() ? QStringList() : QStringList{c.melding});
    if (!c.melding.isEmpty()) {
      EXPECT_EQ(dialogs.shown()[0].kind, ui::DialogKind::Error);
      // The refusal offers Ok alone, so there is no button that suggests filing could continue;
      // the question about a report needs Cancel as well.
      EXPECT_EQ(dialogs.shown()[0].buttons, c.versturen ? ui::Buttons(B::Ok) : (B::Ok | B::Cancel));
    }
  }
}

// The tax year is 2011, so the 65th birthday falls in it for births from 1 January to 31 December
// 1946. The check returns nothing and stops nothing; its message is the only result to test.
TEST_F(ControlesTest, FBiljetTurning65InTheTaxYear) {
  const QString rest = QStringLiteral(
      " betreft een F-biljet.\nDaarbij werd tevens in dit belastingjaar de 65-jarige leeftijd bereikt.\n"
      "Deze combinatie kunnen wij in dit pakket helaas niet uitrekenen.\n"
      "U kunt wel gewoon elektronisch of via het geprinte biljet aangifte doen.\n"
      "Echter de Aanbiedingsbrief en de Belastingprognose in het Fiscaal rapport\n"
      "zullen afwijken van hetgeen de Belastingdienst berekent.");
  struct Case { const char* biljet; DateTime geboren; bool melding; };
  const Case cases[] = {
      {"F", DateTime::fromYmd(1946, 1, 1), true},    // 65 on 1 January itself
      {"F", DateTime::fromYmd(1946, 12, 31), true},
      {"F", DateTime::fromYmd(1945, 12, 31), false},  // 65 already
      {"F", DateTime::fromYmd(1947, 1, 1), false},    // 64 in the year
      {"O", DateTime::fromYmd(1946, 6, 1), false},
  };
  for (const Case& c : cases) {
    // Each case runs once for the taxpayer and once for the partner. The other person gets an
    // O-return and a birth year of 1970, so a message can come only from the person under test,
    // and the text must name that person.
    for (int persoon : {1, 2}) {
      klant({{"SOORT_BILJET", persoon == 1 ? c.biljet : "O"}, {"P_SOORT_BILJET", persoon == 2 ? c.biljet : "O"},
             {"GEB_DATUM", persoon == 1 ? c.geboren : DateTime::fromYmd(1970, 1, 1)},
             {"P_GEBOORTEDATUM", persoon == 2 ? c.geboren : DateTime::fromYmd(1970, 1, 1)}});
      dialogs.clear();
      MeldFBiljet65(*dm);
      const QString wie = persoon == 1 ? QStringLiteral("Belastingplichtige") : QStringLiteral("Partner");
      EXPECT_EQ(dialogs.texts(), c.melding ? QStringList{"De aangifte van de " + wie + rest} : QStringList())
          << c.geboren.value() << " " << persoon;
    }
  }
}

// The advice needs three facts together: a fiscal partnership, an F-return of at least one of the
// two, and fewer than 7 months. Six months gives the message and 7 does not; the last two cases
// each take away one of the other facts.
TEST_F(ControlesTest, FBiljetWithPartnerAndFewMonths) {
  const QString melding = QStringLiteral(
      "Er is gekozen voor Fiscaal partnerschap in combinatie met een F-biljet.\n"
      "Het is aan te raden om het aantal maanden gezamenlijke huishouding op 7 te zetten.\n"
      "Dit in verband met het vervallen van de 6-maanden-eis bij overlijden.\n"
      "Het aantal maanden gaat niet naar de Belastingdienst.");
  struct Case { const char* fp; const char* biljet; const char* pBiljet; int maanden; bool melding; };
  for (const Case& c : {Case{"J", "F", "O", 6, true}, Case{"J", "O", "F", 0, true}, Case{"J", "F", "F", 7, false},
                        Case{"N", "F", "O", 6, false}, Case{"J", "O", "O", 3, false}}) {
    klant({{"FISCAAL_PARTNER", c.fp}, {"SOORT_BILJET", c.biljet}, {"P_SOORT_BILJET", c.pBiljet},
           {"AANT_MND_GEZ_HH", c.maanden}});
    dialogs.clear();
    MeldFBiljetPartnerMaanden(*dm);
    EXPECT_EQ(dialogs.texts(), c.melding ? QStringList{melding} : QStringList()) << c.fp << c.biljet << c.maanden;
  }
}

// The totals tell whether a person has a home, and the module's tables must then hold a matching
// row for this client. A positive total needs a row in Woning, a negative one also a row in
// Woningaftr.
TEST_F(ControlesTest, WoninggegevensLookUpTheHomeModulesRows) {
  // Each pair is a client ID and a category, with 0 standing for the test's own client. antwoorden
  // also sets the number of expected dialogs, one for each row found missing, so an extra answer
  // means an extra expected message.
  struct Case {
    const char* name; const char* fp; int bpl; int par; QList<std::pair<int, QString>> woning;
    QList<std::pair<int, QString>> aftrek; QList<B> antwoorden; bool verder;
  };
  // Rows under this ID belong to another client and must not satisfy the check. In the third case
  // the client's own row has category 3, which does not count either, so the question still
  // appears.
  const int ander = id + 1;
  const Case cases[] = {
      {"no home at all, no tables looked at", "J", 0, 0, {}, {}, {}, true},
      {"a home with its row", "N", 5000, 0, {{0, "2"}}, {}, {}, true},
      {"a home without a row, checked", "N", 5000, 0, {{0, "3"}, {ander, "1"}}, {}, {B::Ok}, true},
      {"a home without a row, not checked", "N", 5000, 0, {}, {}, {B::Cancel}, false},
      {"the partner's home counts only with a partnership", "N", 0, 4000, {}, {}, {}, true},
      {"the partner's home", "J", 0, 4000, {}, {}, {B::Cancel}, false},
      {"a negative home needs its deduction row", "N", -3000, 0, {{0, "1"}}, {}, {B::Cancel}, false},
      {"both rows missing, both checked", "J", 0, -3000, {}, {{ander, "1"}}, {B::Ok, B::Ok}, true},
      {"a negative home with both rows", "N", -3000, 0, {{0, "1"}}, {{0, "1"}}, {}, true},
  };
  const QString W = QStringLiteral(
      "Het lijkt er op dat niet alle Woninggegevens ingevuld zijn.\nGa eerst naar de module Woning en controleer de "
      "gegevens.\nLet er met name op dat u de juiste categorie gebruikt.\nCheck ook de totalen op het tabblad Overzicht "
      "voor u de module Woning verlaat.\n\nKlik op Ok als u de gegevens al gecontroleerd heeft en door wilt gaan.\n"
      "Klik op Cancel als u de gegevens nog niet gecontroleerd heeft.");
  for (const Case& c : cases) {
    // Both tables are emptied for each case; a row left from an earlier one would hide a missing
    // row here.
    database().execute("DELETE FROM Woning");
    database().execute("DELETE FROM Woningaftr");
    // The rows are taken by value, so replacing 0 by the client's ID leaves the case table
    // unchanged.
    auto ids = [&](QList<std::pair<int, QString>> rows) {
      for (auto& r : rows) if (r.first == 0) r.first = id;
      return rows;
    };
    if (!c.woning.isEmpty()) moduleTabel("Woning", ids(c.woning));
    if (!c.aftrek.isEmpty()) moduleTabel("Woningaftr", ids(c.aftrek));
    klant({{"FISCAAL_PARTNER", c.fp}});
    zet(dm->Tbl_B_EindTotalen, {{"WONING", c.bpl}});
    zet(dm->Tbl_P_EindTotalen, {{"WONING", c.par}});
    dialogs.clear();
    for (B b : c.antwoorden) dialogs.answer(b);
    EXPECT_EQ(ControleerWoninggegevens(*dm), c.verder) << c.name;
    // The list repeats the same text once per queued answer: two answers expect two dialogs, none
    // expects silence.
    EXPECT_EQ(dialogs.texts(), QStringList(c.antwoorden.size(), W)) << c.name;
    for (const ui::DialogRequest& r : dialogs.shown()) EXPECT_EQ(r.buttons, B::Ok | B::Cancel);
    // The check must leave this query of the data module closed on every route, including the one
    // where the user cancels.
    EXPECT_FALSE(dm->QueryUpdate->active()) << c.name;
  }
}

// The buttons work the other way round from the other questions: Ok means the user will go back
// and look, so it returns false, and only Ignore lets the command continue.
TEST_F(ControlesTest, VerdelingBox3OkStopsAndOnlyIgnoreGoesOn) {
  const QString melding = QStringLiteral(
      "Het lijkt er op dat de verdeling in Box 3 niet optimaal is.\nGa eerst naar de module Box 3 en controleer de "
      "gegevens.\nLet er met name op dat als u vermogen overdraagt,\ndat het heffingsvrij vermogen, toeslagen en "
      "vrijstellingen\nook aan de juiste persoon overgedragen worden.\n\nKlik op Ok als u de gegevens nog niet "
      "gecontroleerd heeft.\nKlik op Ignore als u de gegevens al gecontroleerd heeft en door wilt gaan.");
  // Assets 80,000 + 20,000 - 5,000 (exempt) = 95,000; debts 10,000 - 12,000
  // green debt stays 0; free allowance 21,139 each.
  struct Case { const char* name; const char* fp; int grondslagBpl; int ouderenBpl; int grondslagPar; B antwoord; bool verder; };
  // The message appears when the bases in the slots together exceed assets less allowances: 73,862
  // > 73,861 asks, 73,861 does not. Without a partnership the partner's base is left out; counting
  // the 50,000 of the first case would give 123,861 and a warning. With a partner, 30,000 + 30,000
  // = 60,000 exceeds 52,722. In the elderly case, lowering only one side by 1,000 would compare
  // 73,861 with 72,861 and warn.
  const Case cases[] = {
      // base 95,000 - 21,139 = 73,861 reaches 73,861
      {"base reaches the target", "N", 73861, 0, 50000, B::None, true},
      {"base one euro short, OK stops", "N", 73862, 0, 0, B::Ok, false},
      {"base one euro short, Ignore goes on", "N", 73862, 0, 0, B::Ignore, true},
      // the elderly allowance (1,000) is taken off the target and the base
      {"elderly allowance on both sides", "N", 73861, 1000, 0, B::None, true},
      {"the partner's part of the target, with a partner", "J", 30000, 0, 30000, B::Ok, false},
  };
  for (const Case& c : cases) {
    klant({{"FISCAAL_PARTNER", c.fp}});
    zet(dm->Tbl_TotBox3, {{"BANKBEGIN_CAT1", 80000}, {"BELEGBEGIN_CAT6", 15000}, {"KAPBEGIN_CAT3", 5000},
                          {"SCHULDBEGIN_CAT2", 10000}});
    // The green debt of 12,000 is deliberately larger than the debts of 10,000. If the difference
    // of -2,000 were not held at 0, the target would rise to 95,000 + 2,000 - 21,139 = 75,861 and
    // the base of 73,862 would pass unnoticed.
    zet(dm->Tbl_B_EindTotalen, {{"DRDURF_BEGIN", 5000}, {"DRSCHULD_BEGIN", 12000}, {"HEFFINGSVRIJVERM", 21139}});
    // With a partner: assets 95,000 - 21,139 - 21,139 = 52,722 against 60,000.
    zet(dm->Tbl_P_EindTotalen, {{"HEFFINGSVRIJVERM", 21139}});
    // The slots are cleared and filled after the table writes; a calculation run by those writes
    // would otherwise replace the figures of the case. Slot 123 holds the taxpayer's box-3 base,
    // 95 the elderly allowance and 124 the partner's base.
    dm->Alles().wis();
    slot(123, c.grondslagBpl);
    slot(95, c.ouderenBpl);
    slot(124, c.grondslagPar);
    dialogs.clear();
    if (c.antwoord != B::None) dialogs.answer(c.antwoord);
    EXPECT_EQ(ControleerVerdelingBox3(*dm), c.verder) << c.name;
    EXPECT_EQ(dialogs.texts(), c.antwoord == B::None ? QStringList() : QStringList{melding}) << c.name;
    for (const ui::DialogRequest& r : dialogs.shown()) {
      EXPECT_EQ(r.kind, ui::DialogKind::Warning);
      EXPECT_EQ(r.buttons, B::Ok | B::Ignore);
    }
  }
}

// There is no button to go on here: a single category 4 row of this client is enough to return
// false.
TEST_F(ControlesTest, Categorie4OfDutchWagesStops) {
  const QString melding = QStringLiteral(
      "In de Voorlopige Aanslag 2011 was het mogelijk om bij Arbeid - Nederlands loon\n"
      "een categorie 4 in te vullen: Afkoopsom pensioen\nIn de Definitieve Aangifte 2011 is deze categorie vervallen."
      "\n\nBij deze klant komt echter nog wel een categorie 4 voor.\n"
      "U dient deze te wijzigen voordat u kunt printen en/of versturen.");
  EXPECT_TRUE(ControleerCategorie4(*dm));  // no wages at all
  // The category 4 row belongs to another client, so it must not stop this one; categories 1 and 3
  // are accepted.
  moduleTabel("NedLoon", {{id, "1"}, {id, "3"}, {id + 1, "4"}});
  EXPECT_TRUE(ControleerCategorie4(*dm));
  EXPECT_TRUE(dialogs.shown().isEmpty());
  moduleTabel("NedLoon", {{id, "4"}});
  EXPECT_FALSE(ControleerCategorie4(*dm));
  EXPECT_EQ(dialogs.texts(), QStringList{melding});
  EXPECT_EQ(dialogs.shown()[0].kind, ui::DialogKind::Error);
  EXPECT_FALSE(dm->QueryUpdate->active());
}

// The comparison is strict and uses corrected incomes, not the bare slots. A first question
// follows when the partner earns more; a second comes only after Ok, with fewer than 7 months and
// a negative balance of the taxpayer.
TEST_F(ControlesTest, MeestverdienerAsksWhenThePartnerEarnsMore) {
  const QString eerste = QStringLiteral(
      "Persoonlijk inkomen Box 1 Partner is hoger dan Persoonlijk inkomen Box 1 Belastingplichtige.\n\n"
      "In Zelvo IB is het (in principe) noodzakelijk om de meestverdiener als belastingplichtige in te voeren.\n"
      "Voordat u deze aangifte verder verwerkt dient u te controleren of\nbij beiden de heffingskortingen volledig "
      "berekend én verrekend worden.\n\nWorden niet alle heffingskortingen berekend of verrekend,\ndan zult u de "
      "aangifte om moeten wisselen.\nBijv. als in het hoofdscherm bij Saldo bij de Belastingplichtige een bedrag < 0 "
      "staat.\n\nVoor meer informatie over omwisselen, zie Help - Noodzaak.\n\nWeet u zeker dat u door wilt gaan ?");
  const QString tweede = QStringLiteral(
      "Persoonlijk inkomen Box 1 Partner is hoger dan Persoonlijk inkomen Box 1 Belastingplichtige.\n\n"
      "In Zelvo IB is het (in principe) noodzakelijk om de meestverdiener als belastingplichtige in te voeren.\n\n"
      "Let op:\nAantal maanden gezamenlijke huishouding is kleiner dan 7.\nBij minder dan 7 maanden mogen geen "
      "heffingskortingen overgedragen worden.\nDeze aangifte wordt daardoor momenteel niet goed berekend.\n\nU zult "
      "deze aangifte om moeten wisselen (belastingplichtige <-> partner),\nvoordat u deze aangifte verder verwerkt !"
      "\n\nVoor meer informatie, zie Help - Noodzaak.\n\nWeet u heel zeker dat u toch door wilt gaan ?");
  // The taxpayer has no income and the partner a wage, so the taxpayer's
  // balance is the general credit paid out: below zero.
  klant({{"FISCAAL_PARTNER", "J"}, {"AANT_MND_GEZ_HH", 6}});
  zet(dm->Tbl_P_EindTotalen, {{"ARBEID", 30000}, {"SUBARBEID", 30000}});
  // The second question depends on this negative balance. Stopping here when it does not hold
  // keeps the six-month cases below from failing for a reason that has nothing to do with the
  // check.
  ASSERT_LT(dm->Tbl_B_EindTotalen->fieldByName("CALC_SALDOEIND_BPL").asCurrency(), Currency());
  // bplWoning is the taxpayer's home income and parEw the partner's deduction of home debts, the
  // two corrections to the incomes. vragen is the number of questions expected.
  struct Case {
    const char* name; const char* fp; int maanden; int bpl; int par; int bplWoning; int parEw;
    QList<B> antwoorden; bool verder; int vragen;
  };
  // The home income is taken off the taxpayer: 40,000 - 15,000 = 25,000, below the partner's
  // 30,000, so the question appears although the slots alone say otherwise. The deduction counts
  // for the partner: 29,000 + 2,000 = 31,000, above 30,000. Equal incomes ask nothing.
  const Case cases[] = {
      {"without a partnership nothing is asked", "N", 0, 0, 90000, 0, 0, {}, true, 0},
      {"the taxpayer earns more", "J", 12, 40000, 30000, 0, 0, {}, true, 0},
      {"equal incomes", "J", 12, 30000, 30000, 0, 0, {}, true, 0},
      {"the taxpayer's home income brings the taxpayer down", "J", 12, 40000, 30000, 15000, 0, {B::Cancel}, false, 1},
      {"the partner's deduction of home debts counts", "J", 12, 30000, 29000, 0, 2000, {B::Ok}, true, 1},
      {"seven months ask once", "J", 7, 0, 30000, 0, 0, {B::Ok}, true, 1},
      {"six months with a negative balance ask again", "J", 6, 0, 30000, 0, 0, {B::Ok, B::Cancel}, false, 2},
      {"six months, both answered OK", "J", 6, 0, 30000, 0, 0, {B::Ok, B::Ok}, true, 2},
  };
  for (const Case& c : cases) {
    klant({{"FISCAAL_PARTNER", c.fp}, {"AANT_MND_GEZ_HH", c.maanden}});
    // Both corrections are written in each case, zeros included, so that those of the fourth and
    // fifth cases do not carry over into the later ones.
    zet(dm->Tbl_B_EindTotalen, {{"WONING", c.bplWoning}});
    zet(dm->Tbl_P_EindTotalen, {{"Aftrek_EWschuld", c.parEw}});
    // The box-1 incomes go into the slots last, after the table writes, for the same reason as in
    // the box-3 test.
    slot(99, c.bpl);
    slot(100, c.par);
    dialogs.clear();
    for (B b : c.antwoorden) dialogs.answer(b);
    EXPECT_EQ(ControleerMeestverdiener(*dm), c.verder) << c.name;
    // Taking the first vragen texts also fixes the order: 0 gives an empty list, 1 the first
    // question, 2 the first followed by the stricter one.
    const QStringList verwacht = QStringList{eerste, tweede}.mid(0, c.vragen);
    EXPECT_EQ(dialogs.texts(), verwacht) << c.name;
    for (const ui::DialogRequest& r : dialogs.shown()) {
      EXPECT_EQ(r.kind, ui::DialogKind::Information);
      EXPECT_EQ(r.buttons, B::Ok | B::Cancel);
    }
  }
}

// The check rebuilds the income from the totals and compares it with the figure the module stored
// earlier. Any difference means that an income changed afterwards, and the user is sent back to
// the module.
TEST_F(ControlesTest, ZvwInkomenMustMatchWhatTheModuleComputed) {
  const QString melding = QStringLiteral(
      "Als ergens een inkomen gewijzigd wordt, dan dient u daarna even in de module Zvw te gaan.\n"
      "Dit zorgt er voor dat de indicatie voor de inkomensafhankelijke bijdrage Zvw\n"
      "opnieuw doorgerekend wordt met het gewijzigde inkomen.");
  // Amounts are stored as whole numbers of 1/10,000 euro, so 1,500 euros is written as 15,000,000.
  // This amount is the alimony that the third case takes off.
  database().execute("INSERT INTO TotPU (ID, PU_CAT1_SALDO) VALUES (?, ?)", {id, 1500 * 10000});
  // A row of another client: if it were read or added in, the expected 12,200 of the alimony case
  // would not come out.
  database().execute("INSERT INTO TotPU (ID, PU_CAT1_SALDO) VALUES (?, ?)", {id + 1, 9999 * 10000});
  // Profit 12,000 of which 2,000 in TotWinst, periodic benefits 3,000, other
  // work 400 + 600, foreign wage (cat. 2) 700; wage in profit 1,000,
  // share 500, foreign wage 800, requested corrections 100 + 200:
  // 10,000 + 3,000 + 1,000 - 1,000 - 500 + 800 - 100 - 200 + 700 = 13,700.
  zet(dm->Tbl_B_EindTotalen, {{"WINST", 12000}, {"PU", 3000}});
  // This part of the profit is taken off the total: 12,000 - 2,000 leaves the 10,000 that opens
  // the sum above.
  zet(dm->TableTotWinst, {{"WINST", 2000}});
  zet(dm->Tbl_B_TotArbeid, {{"ROW_CAT1_SALDO", 400}, {"ROW_CAT3_SALDO", 600}, {"BUITLOON_CAT2", 700}});
  // The partner: a wage in profit larger than every income.
  for (const char* aangever : {"1", "2"})
    database().execute("INSERT INTO Winst_Vragen (ID, AANGEVER) VALUES (?, ?)", {id, QString::fromLatin1(aangever)});
  // The rows were inserted directly in the database, so the table components must read them again
  // before the check can see them.
  dm->Tbl_WinstVragen_Bpl->refresh();
  dm->Tbl_WinstVragen_Par->refresh();
  // The partner's sum is 1,000 - 5,000 = -4,000, which the check raises to 0 before comparing.
  zet(dm->Tbl_P_EindTotalen, {{"PU", 1000}});
  struct Case { const char* name; int persoon; const char* alimentatie; int opgeslagen; bool verder; };
  // With alimony the expected figure is 13,700 - 1,500 = 12,200. For the partner a stored 0
  // matches and a stored -4,000 does not, which proves that the computed side is held at 0 while
  // the stored side is compared as it stands.
  const Case cases[] = {
      {"the income as computed", 1, "N", 13700, true},
      {"an income changed since", 1, "N", 13000, false},
      {"alimony of this and last year taken off", 1, "J", 12200, true},
      {"a partner's negative income counts as 0", 2, "N", 0, true},
      {"a partner's stored figure of the negative income", 2, "N", -4000, false},
  };
  for (const Case& c : cases) {
    // The health-insurance module's answers (its components here only read them).
    const QList<std::pair<const char*, int>> bedragen =
        c.persoon == 1 ? QList<std::pair<const char*, int>>{{"ZvwInWinstBegrepenLoon", 1000}, {"ZvwWinstDeelvisser", 500},
                                                            {"ZvwBuitenlandsLoon", 800}, {"ZvwInkomenVerzoekVerm", 100},
                                                            {"ZvwInkomenVerzoekCorr", 200}}
                       : QList<std::pair<const char*, int>>{{"ZvwInWinstBegrepenLoon", 5000}};
    // A column name cannot be a bound parameter, so it is put into the statement text from the
    // fixed list above; the values are bound.
    for (const auto& [veld, euros] : bedragen)
      database().execute(QStringLiteral("UPDATE Winst_Vragen SET %1 = ? WHERE ID = ? AND AANGEVER = ?").arg(veld),
                         {qint64(euros) * 10000, id, QString::number(c.persoon)});
    // This sets the stored side of the comparison and the alimony answer, only in the row of the
    // person under test.
    database().execute("UPDATE Winst_Vragen SET ZvwOVerzamelinkomen = ?, ZvwAlimentatieHuidigVorig = ? "
                       "WHERE ID = ? AND AANGEVER = ?",
                       {qint64(c.opgeslagen) * 10000, QString::fromLatin1(c.alimentatie), id, QString::number(c.persoon)});
    // As above, the updates bypass the table components; without a refresh the check would compare
    // the figures of the previous case.
    dm->Tbl_WinstVragen_Bpl->refresh();
    dm->Tbl_WinstVragen_Par->refresh();
    dialogs.clear();
    EXPECT_EQ(ControleerZvwInkomen(*dm, c.persoon), c.verder) << c.name;
    EXPECT_EQ(dialogs.texts(), c.verder ? QStringList() : QStringList{melding}) << c.name;
  }
}

}  // namespace
}  // namespace zelvo::test

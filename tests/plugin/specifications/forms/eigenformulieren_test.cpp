// The dedicated forms without a window: what they compute from what is
// entered, their stored texts and print, and, through the question's
// dispatch on a small question list, the answers and statuses they set.
#include <gtest/gtest.h>

#include <functional>

#include "eigengebruiker.h"
#include "foutvan.h"
#include "plugin/questions/model/specificatiedienst.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/questions/uitvoer/rtfbuilder.h"
#include "plugin/specifications/forms/specificatiebtw.h"
#include "plugin/specifications/forms/specificatiefor.h"
#include "plugin/specifications/forms/specificatieformulieren.h"
#include "plugin/specifications/forms/specificatiemaxverlies.h"
#include "plugin/specifications/forms/specificatiestakingsresultaat.h"
#include "plugin/specifications/forms/specificatietemplate.h"
#include "vraagboom.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

using FOR = TSpecificatieFOR;

}  // namespace

// ---- the old-age reserve aid ---------------------------------------------------

TEST(OudedagsreserveHulp, ProposesTwelvePercentUpToTheCeilingAndFlagsALargerChange) {
  // The first four amounts are typed into the form, the other three and the text are what it must
  // show. The proposal is 12% of the profit in whole euros, held between 0 and 11882: a profit of
  // 120000 would give 14400 and is cut to 11882, a loss of 1 gives 0.
  struct Case {
    std::int64_t winst, begin, jaardotatie, extra;
    std::int64_t voorstel, eind, mutatie;
    QString fout;
  } cases[] = {
      {50000, 0, 0, 0, 6000, 0, 0, ""},
      {120000, 0, 0, 0, 11882, 0, 0, ""},
      {-1, 0, 0, 0, 0, 0, 0, ""},
      {50004, 0, 0, 0, 6000, 0, 0, ""},  // 6000,48 rounds down
      {50005, 0, 0, 0, 6001, 0, 0, ""},  // 6000,6 rounds up
      {50000, 20000, 7000, 0, 6000, 27000, 7000, "De maximale mutatie dit jaar is 6000  (excl. inhaaldotaties)"},
      {50000, 20000, 6000, 1000, 6000, 27000, 7000, ""},
      {50000, 20000, 6001, 0, 6000, 26001, 6001, "De maximale mutatie dit jaar is 6000  (excl. inhaaldotaties)"},
  };
  for (const Case& c : cases) {
    // A new form for each row, so no amount or error text carries over from the row before.
    FOR f(nullptr);
    f.Typ(FOR::edtBeginstand, c.begin);
    f.Typ(FOR::edtJaardotatie, c.jaardotatie);
    f.Typ(FOR::edtExtraToevoegingen, c.extra);
    // The profit goes in last on purpose. The proposal and the error must then follow from the
    // final state, whatever the form concluded while the contribution was already filled and the
    // profit was not.
    f.Typ(FOR::edtFORwinst, c.winst);
    const std::string wat = std::to_string(c.winst) + "/" + std::to_string(c.jaardotatie);
    // The proposal is checked twice, as a number and inside the label, because the label carries
    // its own copy that has to be refreshed after an entry.
    EXPECT_EQ(f.MaximaleJaardotatie(), c.voorstel) << wat;
    EXPECT_EQ(f.LabelTekst("lblJaardotatie"), QStringLiteral("Jaardotatie (voorstel: %1 euro)").arg(c.voorstel)) << wat;
    // Without releases the end is the opening balance plus both additions: 20000 + 6000 + 1000 =
    // 27000, a change of 7000.
    EXPECT_EQ(f.Bedrag(FOR::edtEindstand), c.eind) << wat;
    EXPECT_EQ(f.Bedrag(FOR::edtMutatie), c.mutatie) << wat;
    // Only the yearly contribution is held against the proposal. 6000 with 1000 extra passes
    // although the change is 7000, while 6001 without extra is already one euro too much.
    EXPECT_EQ(f.Invoerfout(), c.fout) << wat;
    EXPECT_EQ(f.IsFout(), !c.fout.isEmpty()) << wat;
  }
}

// Covers the side of the sum that lowers the reserve. The releases are entered as positive amounts
// and subtracted, so the change can become negative.
TEST(OudedagsreserveHulp, ReleasesCountAgainstTheEndAndOnlyTheProfitLeavesItEmpty) {
  FOR f(nullptr);
  EXPECT_EQ(f.LabelTekst("lblJaardotatie"), "Jaardotatie (voorstel: 6000 euro)");  // until the first entry
  EXPECT_EQ(f.LabelTekst("lblBeginstand"), "Stand oudedagsreserve per 1 januari 2011");
  EXPECT_EQ(f.LabelTekst("lblEindstand"), "Eindstand oudedagsreserve per 31 december 2011");
  f.Typ(FOR::edtFORwinst, 50000);
  // The profit only feeds the proposal and is no part of the reserve itself, so entering it does
  // not make the form count as filled in.
  EXPECT_TRUE(f.IsLeeg());
  f.Typ(FOR::edtBeginstand, 10000);
  f.Typ(FOR::edtOmzettingLijfrente, 3000);
  f.Typ(FOR::edtVerplichteAfname, 500);
  f.Typ(FOR::edtSaldoAfname, 99);  // switched off: takes nothing
  EXPECT_FALSE(f.IsLeeg());
  // The edit shows the derived sum 3000 + 500, not the 99 typed into it; the end is then 10000 -
  // 3500 = 6500.
  EXPECT_EQ(f.Bedrag(FOR::edtSaldoAfname), 3500);
  EXPECT_EQ(f.Bedrag(FOR::edtEindstand), 6500);
  EXPECT_EQ(f.Bedrag(FOR::edtMutatie), -3500);
  EXPECT_FALSE(f.IsFout());  // a decrease is never above the maximum
}

TEST(OudedagsreserveHulp, StoredTextRoundTripsAndOlderTextsLackTheProfit) {
  // The compulsory release is negative here to show that a sign survives loading and saving.
  // Subtracting -5 adds 5, hence the end of 20000 + 6000 + 1000 + 5 = 27005 further on.
  const QString tekst =
      "<BEGINSTAND>20000</BEGINSTAND><JAARDOTATIE>6000</JAARDOTATIE><EXTRA_TOEVOEGINGEN>1000</EXTRA_TOEVOEGINGEN>"
      "<OMZETTING_LIJFRENTE>0</OMZETTING_LIJFRENTE><VERPLICHTE_AFNAME>-5</VERPLICHTE_AFNAME>"
      "<FOR_WINST>50000</FOR_WINST>";
  FOR f(nullptr);
  f.LoadFromXml(tekst);
  EXPECT_EQ(f.FOR_Winst(), 50000);
  EXPECT_EQ(f.Bedrag(FOR::edtEindstand), 27005);
  EXPECT_EQ(f.SaveToXml(), tekst);

  FOR oud(nullptr);
  // Taking the section before the profit tag gives a text that simply stops after the compulsory
  // release. It loads with a profit of 0, which makes the proposal 0 as well, and saving writes
  // the profit tag again.
  oud.LoadFromXml(tekst.section("<FOR_WINST>", 0, 0));
  EXPECT_EQ(oud.FOR_Winst(), 0);
  EXPECT_EQ(oud.LabelTekst("lblJaardotatie"), "Jaardotatie (voorstel: 0 euro)");
  EXPECT_TRUE(oud.SaveToXml().endsWith("<FOR_WINST>0</FOR_WINST>"));

  FOR leeg(nullptr);
  leeg.LoadFromXml("");
  EXPECT_EQ(leeg.SaveToXml(),
            "<BEGINSTAND>0</BEGINSTAND><JAARDOTATIE>0</JAARDOTATIE><EXTRA_TOEVOEGINGEN>0</EXTRA_TOEVOEGINGEN>"
            "<OMZETTING_LIJFRENTE>0</OMZETTING_LIJFRENTE><VERPLICHTE_AFNAME>0</VERPLICHTE_AFNAME>"
            "<FOR_WINST>0</FOR_WINST>");

  // Texts that must be refused, with the exact message. An unreadable amount is reported under the
  // name of its edit, a missing tag under the name of the tag. Decimals, an amount too large for
  // 64 bits and a tag pair with nothing in it count as unreadable.
  struct Fout {
    QString tekst, melding;
  } fouten[] = {
      {"<BEGINSTAND>1,5</BEGINSTAND>", "Geen geldig bedrag tussen 2 xml-tags edtBeginstand"},
      {"<BEGINSTAND>99999999999999999999</BEGINSTAND>", "Geen geldig bedrag tussen 2 xml-tags edtBeginstand"},
      {"<BEGINSTAND>1</BEGINSTAND><JAARDOTATIE></JAARDOTATIE>", "Geen geldig bedrag tussen 2 xml-tags edtJaardotatie"},
      {"<BEGINSTAND>1</BEGINSTAND><EXTRA_TOEVOEGINGEN>", "Ongeldigde xml-tekenreeks: geen <JAARDOTATIE> tag"},
      {tekst.section("<FOR_WINST>", 0, 0) + "x", "Ongeldigde xml-tekenreeks: geen <FOR_WINST> tag"},
  };
  // The last two rows pin the order and the ending. The tags are expected in a fixed order, so an
  // extra addition straight after the opening balance is reported as a missing JAARDOTATIE. The
  // profit tag may be absent only when nothing follows the last release: a single trailing "x"
  // turns it into an error.
  for (const Fout& c : fouten) {
    // The load throws partway through a text, so a form that failed is not used again for the next
    // row.
    FOR g(nullptr);
    EXPECT_EQ(foutVan([&] { g.LoadFromXml(c.tekst); }), c.melding) << c.tekst.toStdString();
  }
}

TEST(OudedagsreserveHulp, PrintsItsElevenLines) {
  FOR f(nullptr);
  f.LoadFromXml(
      "<BEGINSTAND>20000</BEGINSTAND><JAARDOTATIE>6000</JAARDOTATIE><EXTRA_TOEVOEGINGEN>1000</EXTRA_TOEVOEGINGEN>"
      "<OMZETTING_LIJFRENTE>200</OMZETTING_LIJFRENTE><VERPLICHTE_AFNAME>300</VERPLICHTE_AFNAME>"
      "<FOR_WINST>50000</FOR_WINST>");
  // The explanation is handed in from outside and is not part of the stored text, so it has to be
  // set separately from loading. It is printed on a line of its own under the profit.
  f.SetGrondslagToelichting("8a + saldo 9a; nog niet allebei ingevuld.");
  // The expected text is compared to the character, including the tab stops and the padding that
  // lines up the amounts. The last amount of a sum is underlined. The sums are 6000 + 1000 = 7000
  // added, 200 + 300 = 500 released, 20000 + 7000 - 500 = 26500 at the end.
  EXPECT_EQ(rtfVan(f),
            "\\pard\\tx500\\tx1000\\tx6100\\tx7700\\tx9400 \\tab Stand oudedagsreserve per 1 januari 2011"
            "\\tab \\tab \\tab     20.000\\par\n"
            "\\tab Winst t.b.v. dotatiegrondslag\\tab     50.000\\par\n"
            "\\tab \\tab In deze aangifte: 8a + saldo 9a; nog niet allebei ingevuld.\\par\n"
            "\\tab Jaardotatie (voorstel: 6000 euro)\\tab \\tab      6.000\\par\n"
            "\\tab Extra toevoegingen\\tab \\tab \\ul      1.000\\ulnone  +\\par\n"
            "\\tab Toevoegingen aan FOR\\tab \\tab \\tab      7.000 +\\par\n"
            "\\tab Omzetting in lijfrente\\tab \\tab        200\\par\n"
            "\\tab Verplichte afname\\tab \\tab \\ul        300\\ulnone  +\\par\n"
            "\\tab Afname van FOR in 2011\\tab \\tab \\tab \\ul        500\\ulnone  -\\par\n"
            "\\tab Eindstand oudedagsreserve per 31 december 2011\\tab \\tab \\tab     26.500\\par\n"
            "\\par\n"
            "\\tab Mutatie van FOR in 2011\\tab \\tab \\tab      6.500");
}

// ---- the maximum-loss computation -------------------------------------------------

TEST(MaximumVerlies, ComputesTheAddBackAndTheProfitRowByRow) {
  using M = TSpecificatieMaxVerliesBijMedegerechtigdheid;
  // The letters are the rows of the printed computation; a, b, d, e, f and j go in, the rest comes
  // out. The rules are c = a + b, g = d + e - f, h = c + g, i = -h when h is negative and
  // otherwise 0, k = b + i - j. First row: c = -15000, g = 7000, h = -8000, i = 8000, k = -5000 +
  // 8000 = 3000.
  struct Case {
    std::int64_t a, b, d, e, f, j;
    std::int64_t c, g, h, i, k;
    bool vermogenZichtbaar;
  } cases[] = {
      {-10000, -5000, 8000, 1000, 2000, 0, -15000, 7000, -8000, 8000, 3000, true},
      {2000, -1000, 0, 0, 0, 0, 1000, 0, 1000, 0, -1000, false},
      {2000, -1000, 0, 0, 0, 400, 1000, 0, 1000, 0, -1400, false},
      {-3000, 0, 1000, 2500, 500, 0, -3000, 3000, 0, 0, 0, true},          // h exactly 0
      {2000, 0, 5000, 0, 9000, 0, 2000, -4000, -2000, 2000, 2000, false},  // hidden rows still count
  };
  for (const Case& c : cases) {
    M m(nullptr);
    // Last year's add-back comes through a setter and is not typed. It lowers k only: with j = 400
    // the third row ends at -1400 where the second ends at -1000, and h and i stay the same.
    m.SetBijtellingVorigBoekjaar(c.j);
    m.Typ(M::edtToetssaldoVorigeJaren, c.a);
    m.Typ(M::edtToetssaldoDitJaar, c.b);
    m.Typ(M::edtToetsvermogenVorigJaar, c.d);
    m.Typ(M::edtStortingen, c.e);
    m.Typ(M::edtOnttrekkingen, c.f);
    const std::string wat = std::to_string(c.a) + "/" + std::to_string(c.b);
    EXPECT_EQ(m.Bedrag(M::edtSaldoToetssaldi), c.c) << wat;
    EXPECT_EQ(m.Bedrag(M::edtToetsvermogenDitJaar), c.g) << wat;
    EXPECT_EQ(m.Bedrag(M::edtSom), c.h) << wat;
    EXPECT_EQ(m.BijtellingMaximumverliesbepalingDitBoekjaar(), c.i) << wat;
    // The form's total is the add-back i and not the profit k. That matters for the dispatch,
    // which sets the total against the answer of the question.
    EXPECT_EQ(m.Totaal(), c.i) << wat;
    EXPECT_EQ(m.Bedrag(M::edtBijtellingVorigJaar), c.j) << wat;
    EXPECT_EQ(m.WinstUitMedegerechtigdheid(), c.k) << wat;
    // The four capital rows are visible only while c is below 0. Hiding is a matter of display: in
    // the last row they are hidden, yet g = 5000 - 9000 = -4000 still brings h to -2000 and i to
    // 2000.
    for (int v : {M::edtToetsvermogenVorigJaar, M::edtStortingen, M::edtOnttrekkingen, M::edtToetsvermogenDitJaar})
      EXPECT_EQ(m.Veld(v).zichtbaar, c.vermogenZichtbaar) << wat << " " << v;
    EXPECT_TRUE(m.Veld(M::edtSaldoToetssaldi).zichtbaar);
  }
}

TEST(MaximumVerlies, LastYearsAddBackAloneIsEmptyAndANineTagTextLoadsItsFirstFive) {
  using M = TSpecificatieMaxVerliesBijMedegerechtigdheid;
  M m(nullptr);
  m.SetBijtellingVorigBoekjaar(750);
  // Last year's add-back does not count as an entry, so the form stays empty although k is already
  // 0 + 0 - 750.
  EXPECT_TRUE(m.IsLeeg());
  EXPECT_EQ(m.WinstUitMedegerechtigdheid(), -750);

  // The computed values in the text are stale on purpose: they are recomputed.
  const QString oud =
      "<TOETSSALDO_VORIGE_JAREN>-10000</TOETSSALDO_VORIGE_JAREN><TOETSSALDO_DIT_JAAR>-5000</TOETSSALDO_DIT_JAAR>"
      "<TOETSVERMOGEN_VORIG_JAAR>8000</TOETSVERMOGEN_VORIG_JAAR><STORTINGEN>1000</STORTINGEN>"
      "<ONTTREKKINGEN>2000</ONTTREKKINGEN><SALDO_TOETSSALDI>1</SALDO_TOETSSALDI>"
      "<TOETSVERMOGEN_DIT_JAAR>2</TOETSVERMOGEN_DIT_JAAR><TOETSSALDO_PLUS_VERMOGEN>3</TOETSSALDO_PLUS_VERMOGEN>"
      "<BIJTELLING_MAXVERLIESBEPALING>4</BIJTELLING_MAXVERLIESBEPALING>";
  M n(nullptr);
  n.LoadFromXml(oud);
  EXPECT_FALSE(n.IsLeeg());
  EXPECT_EQ(n.Totaal(), 8000);
  // Saving writes nine tags, the five entered amounts followed by c, g, h and i as computed now.
  // The 1 to 4 of the loaded text are gone. Neither j nor k is stored, so j has to be set again
  // after a load.
  EXPECT_EQ(n.SaveToXml(),
            "<TOETSSALDO_VORIGE_JAREN>-10000</TOETSSALDO_VORIGE_JAREN><TOETSSALDO_DIT_JAAR>-5000</TOETSSALDO_DIT_JAAR>"
            "<TOETSVERMOGEN_VORIG_JAAR>8000</TOETSVERMOGEN_VORIG_JAAR><STORTINGEN>1000</STORTINGEN>"
            "<ONTTREKKINGEN>2000</ONTTREKKINGEN><SALDO_TOETSSALDI>-15000</SALDO_TOETSSALDI>"
            "<TOETSVERMOGEN_DIT_JAAR>7000</TOETSVERMOGEN_DIT_JAAR><TOETSSALDO_PLUS_VERMOGEN>-8000"
            "</TOETSSALDO_PLUS_VERMOGEN><BIJTELLING_MAXVERLIESBEPALING>8000</BIJTELLING_MAXVERLIESBEPALING>");
  // Five tags are enough to load.
  M vijf(nullptr);
  // The text is cut off before the first computed tag; since those values are derived again, the
  // saved text must equal that of the nine-tag form.
  vijf.LoadFromXml(oud.section("<SALDO_TOETSSALDI>", 0, 0));
  EXPECT_EQ(vijf.SaveToXml(), n.SaveToXml());
  // Exponent notation is refused, so 1e3 is not read as 1000.
  M kapot(nullptr);
  EXPECT_EQ(foutVan([&] { kapot.LoadFromXml(QString(oud).replace("<STORTINGEN>1000", "<STORTINGEN>1e3")); }),
            "Geen geldig bedrag tussen 2 xml-tags edtStortingen");

  // The setter for j was not called on this form, which is why row j prints 0 and k is the full
  // 3000. The capital rows are printed here because c is negative.
  EXPECT_EQ(
      rtfVan(n),
      "\\pard\\tx500\\tx8200 \\tab a. Toetssaldo voorgaande jaren  (winst\\tab    -10.000\\par\n"
      "\\tab    voor maximumverliesbepaling, vanaf 2001)\\par\n"
      "\\tab b. Toetssaldo dit boekjaar (winst voor maximumverliesbepaling)\\tab \\ul     -5.000\\ulnone  +\\par\n"
      "\\tab c. Saldo toetssaldi voorgaande jaren en dit boekjaar\\tab    -15.000\\par\n"
      "\\tab d. Toetsvermogen eind vorig boekjaar\\tab      8.000\\par\n"
      "\\tab e. Privé-stortingen dit boekjaar voor maximumverliesbepaling\\tab      1.000\\par\n"
      "\\tab f. Privé-onttrekkingen dit boekjaar voor maximumverliesbepaling\\tab      2.000\\par\n"
      "\\tab g. Toetsvermogen eind dit boekjaar\\tab      7.000\\par\n"
      "\\tab h. Som toetssaldo dit jaar en toetsvermogen dit jaar\\tab     -8.000\\par\n"
      "\\tab i. Bijtelling maximumverliesbepaling dit jaar\\tab      8.000\\par\n"
      "\\tab j. Bijtelling maximumverliesbepaling vorig boekjaar\\tab          0\\par\n"
      "\\tab k. Winst uit medegerechtigdheid\\tab      3.000");
}

// ---- the cessation result and the VAT split, on their own -------------------------

TEST(Stakingsresultaat, SumsTheThreePartsAndRequiresTheStoredTotal) {
  using S = TSpecificatieStakingsresultaat;
  // The total is 10000 - 2500 + 0 = 7500. It is stored as a fourth tag, but the print has only the
  // three parts.
  S s(nullptr);
  EXPECT_TRUE(s.IsLeeg());
  s.Typ(S::edtPosNegBoekwinst, 10000);
  s.Typ(S::edtGoodwillStakingsres, -2500);
  EXPECT_EQ(s.Stakingsresultaat(), 7500);
  EXPECT_EQ(s.Bedrag(S::edtTotaal), 7500);
  const QString tekst =
      "<PosNegBoekwinst>10000</PosNegBoekwinst><GoodwillStakingsres>-2500</GoodwillStakingsres>"
      "<OvStakingsres>0</OvStakingsres><TOTAAL>7500</TOTAAL>";
  EXPECT_EQ(s.SaveToXml(), tekst);
  EXPECT_EQ(rtfVan(s),
            "\\pard\\tx500\\tx1000\\tx9300 \\tab Positieve of negatieve boekwinst materiële vaste activa"
            "\\tab     10.000\\par\n"
            "\\tab Positieve of negatieve goodwill\\tab     -2.500\\par\n"
            "\\tab Positieve of negatieve boekwinst overige activa:\\tab          0");

  S t(nullptr);
  t.LoadFromXml(QString(tekst).replace("<TOTAAL>7500", "<TOTAAL>1"));  // the stored total is not used
  EXPECT_EQ(t.Totaal(), 7500);
  // The value in the total tag is ignored, but the tag itself must be there: a text that ends
  // before it is refused.
  S u(nullptr);
  EXPECT_EQ(foutVan([&] { u.LoadFromXml(tekst.section("<TOTAAL>", 0, 0)); }),
            "Ongeldigde xml-tekenreeks: geen <TOTAAL> tag");
  // The replacement hits one place only, since of the amounts in the text just the third is a lone
  // 0 between its tags.
  EXPECT_EQ(foutVan([&] { u.LoadFromXml(QString(tekst).replace(">0<", ">x<")); }),
            "Geen geldig bedrag tussen 2 xml-tags edtOvStakingsres");
}

TEST(BtwSpecificatie, ItsTextIsTheOneTheConsolidationWritesAndItPrintsTheSplit) {
  // The arguments run from this book year through the previous one to the older years, and the
  // tags come out in the same order.
  EXPECT_EQ(BtwSpecificatieTekst(-300, 0, 1200),
            "<OBBoekjaar>-300</OBBoekjaar><OBBoekjaarMinus1>0</OBBoekjaarMinus1>"
            "<OBOudereBoekjaren>1200</OBOudereBoekjaren>");
  TSpecificatieBTW2 f(nullptr);
  // The balance at the end of the year is set from outside and is not in the stored text. The
  // split of -300 + 0 + 1200 adds up to the 900 given here.
  f.SetBtwEindeBoekjaar(0, 900);
  f.LoadFromXml(BtwSpecificatieTekst(-300, 0, 1200));
  EXPECT_EQ(f.SaveToXml(), BtwSpecificatieTekst(-300, 0, 1200));
  EXPECT_EQ(
      rtfVan(f),
      "\\pard\\tx500\\tx1000\\tx9300 \\tab Schuld/vordering einde dit boekjaar over dit boekjaar\\tab       -300\\par\n"
      "\\tab Schuld/vordering einde dit boekjaar over het vorige boekjaar\\tab          0\\par\n"
      "\\tab Schuld/vordering einde dit boekjaar over oudere boekjaren\\tab      1.200");
  TSpecificatieBTW2 g(nullptr);
  // A space between the sign and the digits makes the amount invalid; the message names the edit
  // and not the tag.
  EXPECT_EQ(foutVan([&] { g.LoadFromXml("<OBBoekjaar>5</OBBoekjaar><OBBoekjaarMinus1>- 1</OBBoekjaarMinus1>"); }),
            "Geen geldig bedrag tussen 2 xml-tags edtOBBoekjaarMinus1");
  EXPECT_EQ(foutVan([&] { g.LoadFromXml("<OBBoekjaar>5</OBBoekjaar>"); }),
            "Ongeldigde xml-tekenreeks: geen <OBBoekjaarMinus1> tag");
}

// ---- through the dispatch --------------------------------------------------------

TEST_F(EigenSpecificeren, TheVatSplitMustMatchTheBalanceOnBothQuestions) {
  using B = TSpecificatieBTW2;
  // The balance of the second total is the debt minus the receivable: a receivable of 300 against
  // no debt gives -300. The split must add up to that same signed amount. If it does not, the
  // status is wrong, and if both are zero, it is empty.
  struct Case {
    QString vorderingAntwoord, schuldAntwoord;  // this year in column 1
    bool splitsen;
    std::int64_t split;  // over this book year
    std::int64_t totaal1, totaal2;
    bool fout;
    TSpecStatus status;
  } cases[] = {
      {";0", ";0", false, 0, 0, 0, false, SPECSTS_LEEG},
      {";0", ";1000", false, 0, 0, 1000, true, SPECSTS_FOUT},
      {";300", ";0", true, -300, -300, -300, false, SPECSTS_VOL},
      {";0", ";0", true, 0, 0, 0, false, SPECSTS_LEEG},           // a matching split of zeros is empty
      {";0", ";1000", true, 400, 400, 1000, true, SPECSTS_FOUT},  // closed by the window: stored anyway
  };
  for (const Case& c : cases) {
    // Each row builds its own small question list, so answers, statuses and stored texts start
    // afresh.
    TVraagLijst eigen(&host);
    eigen.SetSpecificatieFormulieren(&formulieren);
    TVraag* h = TVraag::CreateHoofdGroep(eigen, "Balans", true);
    int n = 0;
    TVraag* g = TVraag::CreateGroep(h, "Activa", n);
    // Makes one of the two VAT questions under the given number. The numbers 184 and 226 matter,
    // because opening one question has to find the other. Old answers are wiped before the new one
    // is set.
    auto maak = [&](int s, const QString& antwoord) {
      TVraag* v = TVraag::Create(g);
      v->SetTypeVraag(NIVO_TOTAAL, AT_DUO_GETALLEN);
      eigen.ZetVraag(s, v);
      v->WisAntwoorden(true);
      v->SetSpecificatie(SPEC_BTW);
      v->SetAntwAsString(antwoord);
      return v;
    };
    TVraag* vordering = maak(184, c.vorderingAntwoord);
    TVraag* schuld = maak(226, c.schuldAntwoord);
    // Starting at -1, a value that no row expects, shows it when the form was never opened.
    std::int64_t totaal1 = -1, totaal2 = -1;
    bool fout = false;
    // Runs while the form is open. The totals are copied out here because the form is not
    // available to the test once Specificeren returns.
    gebruiker.doet = [&](TSpecificatieBasis& f) {
      if (c.splitsen) f.Typ(B::edtOBBoekjaar, c.split);
      totaal1 = f.Bedrag(B::edtTotaal1);
      totaal2 = f.Bedrag(B::edtTotaal2);
      fout = f.IsFout();
      EXPECT_EQ(f.Invoerfout(), fout ? "Totalen moeten gelijk zijn" : "");
    };
    // Only the receivable question is opened, yet the checks below expect the same status on both
    // questions and the split with the debt question. The pair shares one specification.
    eigen.Specificaties()->Specificeren(*vordering);
    const std::string wat =
        c.vorderingAntwoord.toStdString() + c.schuldAntwoord.toStdString() + " " + std::to_string(c.split);
    EXPECT_EQ(totaal1, c.totaal1) << wat;
    EXPECT_EQ(totaal2, c.totaal2) << wat;
    EXPECT_EQ(fout, c.fout) << wat;
    EXPECT_EQ(vordering->SpecificatieStatus(), c.status) << wat;
    EXPECT_EQ(schuld->SpecificatieStatus(), c.status) << wat;
    EXPECT_EQ(vordering->SpecificatieAsXmlString(), "") << wat;
    // Without an entry the form still stores its text, with three zeros; a split that does not
    // match is stored as well.
    EXPECT_EQ(schuld->SpecificatieAsXmlString(), BtwSpecificatieTekst(c.splitsen ? c.split : 0, 0, 0)) << wat;
  }
}

TEST_F(EigenSpecificeren, AConsolidatedVatTextShowsTheSummedSplit) {
  // Receivable 0 and debt 1500 make a balance of 1500 that the split has to reach.
  TVraag* vordering = vraag(AT_DUO_GETALLEN, SPEC_BTW, ";0", 184);
  TVraag* schuld = vraag(AT_DUO_GETALLEN, SPEC_BTW, ";1500", 226);
  // Two members' splits added up, as the consolidation writes them.
  schuld->SetSpecificatieAsXmlString(BtwSpecificatieTekst(700 + 300, 100 + 0, 0 + 100));
  // A refresh without opening the form is enough to judge the stored text: 1000 + 100 + 100 = 1200
  // falls short of the balance. The refresh runs on the receivable question although the text is
  // with the debt question.
  status(vordering);
  EXPECT_EQ(vordering->SpecificatieStatus(), SPECSTS_FOUT);  // 1.200 against 1.500
  std::int64_t gezien[3] = {};
  gebruiker.doet = [&](TSpecificatieBasis& f) {
    // The loop relies on the three split edits having the numbers 0 to 2, in the order of the
    // text.
    for (int i = 0; i < 3; ++i) gezien[i] = f.Bedrag(i);
    f.Typ(TSpecificatieBTW2::edtOBOudereBoekjaren, 400);
  };
  // This time the form is opened from the debt question. Raising the older years from 100 to 400
  // gives 1500, so both questions turn to full.
  bewerk(schuld);
  EXPECT_EQ(gezien[0], 1000);
  EXPECT_EQ(gezien[1], 100);
  EXPECT_EQ(gezien[2], 100);
  EXPECT_EQ(schuld->SpecificatieAsXmlString(), BtwSpecificatieTekst(1000, 100, 400));
  EXPECT_EQ(vordering->SpecificatieStatus(), SPECSTS_VOL);
  EXPECT_EQ(schuld->SpecificatieStatus(), SPECSTS_VOL);
}

TEST_F(EigenSpecificeren, TheCessationResultFillsAZeroAnswerEvenWhenCancelled) {
  using S = TSpecificatieStakingsresultaat;
  auto invullen = [](TSpecificatieBasis& f) {
    f.Typ(S::edtPosNegBoekwinst, 10000);
    f.Typ(S::edtGoodwillStakingsres, -2500);
  };
  TVraag* leeg = vraag(AT_DUO_GETALLEN, SPEC_STAKINGSRESULTAAT, ";0");
  gebruiker.doet = invullen;
  bewerk(leeg);
  // The total goes to the second amount, because the answer there was 0.
  EXPECT_EQ(leeg->GetAntwAsString(), "0;7500");  // the empty first amount loaded as 0
  EXPECT_EQ(leeg->SpecificatieStatus(), SPECSTS_VOL);

  TVraag* getypt = vraag(AT_DUO_GETALLEN, SPEC_STAKINGSRESULTAAT, ";5000");
  // The same entries again, but now 5000 was already typed. An answer other than 0 is not
  // overwritten; it differs from the total of 7500, so the status is wrong while the text is still
  // stored.
  bewerk(getypt);
  EXPECT_EQ(getypt->GetAntwAsString(), "0;5000");
  EXPECT_EQ(getypt->SpecificatieStatus(), SPECSTS_FOUT);
  EXPECT_FALSE(getypt->SpecificatieAsXmlString().isEmpty());

  const QString bewaard =
      "<PosNegBoekwinst>100</PosNegBoekwinst><GoodwillStakingsres>0</GoodwillStakingsres>"
      "<OvStakingsres>0</OvStakingsres><TOTAAL>100</TOTAAL>";
  TVraag* geannuleerd = vraag(AT_DUO_GETALLEN, SPEC_STAKINGSRESULTAAT, ";0");
  geannuleerd->SetSpecificatieAsXmlString(bewaard);
  gebruiker.doet = [&](TSpecificatieBasis& f) {
    f.Typ(S::edtOvStakingsres, 50);
    f.Annuleren();
  };
  // Cancelling leaves the stored text at 100, but the answer, which was 0, takes the total shown
  // on the form: 100 from the text plus 50 typed.
  bewerk(geannuleerd);
  EXPECT_EQ(geannuleerd->SpecificatieAsXmlString(), bewaard);
  EXPECT_EQ(geannuleerd->GetAntwAsString(), "0;150");  // the total the form showed
  EXPECT_EQ(geannuleerd->SpecificatieStatus(), SPECSTS_VOL);

  TVraag* kapot = vraag(AT_DUO_GETALLEN, SPEC_STAKINGSRESULTAAT, ";0");
  kapot->SetSpecificatieAsXmlString(bewaard.section("<TOTAAL>", 0, 0));
  // The counter is kept to prove that an unreadable text throws before the form is shown. The
  // second amount then stays 0, since there is no total to fill it with.
  const int getoond = gebruiker.getoond;
  EXPECT_EQ(foutVan([&] { bewerk(kapot); }), "Ongeldigde xml-tekenreeks: geen <TOTAAL> tag");
  EXPECT_EQ(gebruiker.getoond, getoond);
  EXPECT_EQ(kapot->GetAntwAsString(), "0;0");
}

TEST_F(EigenSpecificeren, TheMaximumLossFillsItsAnswerAndHandsTheProfitToTheReturn) {
  using M = TSpecificatieMaxVerliesBijMedegerechtigdheid;
  TVraag* v = vraag(AT_GETAL, SPEC_MAX_VERLIES_BIJ_MEDEGERECHTIGDHEID);
  gebruiker.doet = [](TSpecificatieBasis& f) {
    f.Typ(M::edtToetssaldoVorigeJaren, -10000);
    f.Typ(M::edtToetssaldoDitJaar, -5000);
    f.Typ(M::edtToetsvermogenVorigJaar, 8000);
    f.Typ(M::edtStortingen, 1000);
    f.Typ(M::edtOnttrekkingen, 2000);
  };
  bewerk(v);
  // The answer receives the add-back, the profit goes to the host. With c = -15000 and g = 7000
  // the add-back is 8000, and the profit is -5000 + 8000 = 3000.
  EXPECT_EQ(v->GetAntwAsString(), "8000");
  EXPECT_EQ(v->SpecificatieStatus(), SPECSTS_VOL);
  EXPECT_EQ(host.winstUitMedegerechtigdheid, 3000);

  // A refresh hands it over too, printing does not.
  host.winstUitMedegerechtigdheid = 0;
  status(v);
  EXPECT_EQ(host.winstUitMedegerechtigdheid, 3000);
  // Set back to 0 once more, as otherwise the 3000 of the refresh would hide whether printing
  // handed anything over.
  host.winstUitMedegerechtigdheid = 0;
  TRtfBuilder rtf;
  lijst.Specificaties()->PrintToRtf(*v, rtf);
  EXPECT_EQ(host.winstUitMedegerechtigdheid, 0);
  EXPECT_TRUE(rtf.CurrentLine().contains("k. Winst uit medegerechtigdheid"));

  // A typed answer that differs from the add-back of 8000 is kept and judged wrong at the next
  // refresh.
  v->SetAntwAsString("100");
  status(v);
  EXPECT_EQ(v->SpecificatieStatus(), SPECSTS_FOUT);
}

TEST_F(EigenSpecificeren, TheOldAgeReserveAidOnlyStoresItsTextAndExplainsTheProfit) {
  TVraag* v = vraag(AT_RESERVE_RISK, SPEC_FOR);
  QString toelichting;
  gebruiker.doet = [&](TSpecificatieBasis& f) {
    // The label is read while the form is open; its text is put together outside the form from
    // what the return holds at that moment.
    toelichting = f.LabelTekst("lblWinstUitAangifte");
    f.Typ(FOR::edtBeginstand, 20000);
    f.Typ(FOR::edtFORwinst, 50000);
    f.Typ(FOR::edtJaardotatie, 7000);  // above the proposal: Opslaan is refused, the window saves
  };
  bewerk(v);
  EXPECT_EQ(toelichting, "In deze aangifte: 8a + saldo 9a; nog niet allebei ingevuld.");
  EXPECT_TRUE(v->SpecificatieAsXmlString().startsWith("<BEGINSTAND>20000</BEGINSTAND><JAARDOTATIE>7000"));
  EXPECT_EQ(v->SpecificatieStatus(), SPECSTS_VOL);  // its error is no status
  EXPECT_EQ(v->GetAntwAsString(), "");              // nothing passes to the return

  // The second session starts from the stored text, so the profit of 50000 is still there. With
  // the opening balance and the contribution back at 0, only the profit is left and the status
  // becomes empty.
  gebruiker.doet = [](TSpecificatieBasis& f) {
    f.Typ(FOR::edtBeginstand, 0);
    f.Typ(FOR::edtJaardotatie, 0);
  };
  bewerk(v);
  EXPECT_EQ(v->SpecificatieStatus(), SPECSTS_LEEG);  // the profit alone
}

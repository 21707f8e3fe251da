// The dedicated forms of the business ceased, the buildings, the holding
// activities and the loss set-off in the transfer year, without a window:
// what they store, load, compute and print, and through the dispatch the
// statuses and answers they set.
#include <gtest/gtest.h>

#include "eigengebruiker.h"
#include "foutvan.h"
#include "plugin/specifications/forms/specificatiebepverliesverroverdrachtsjaar.h"
#include "plugin/specifications/forms/specificatiegebouwen.h"
#include "plugin/specifications/forms/specificatiehoudsteractiviteiten.h"
#include "plugin/specifications/forms/specificatieonderneminggestaakt.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

using G = TSpecificatieOndernemingGestaakt;
using Geb = TSpecificatieGebouwen;
using H = TSpecificatieHoudsteractiviteiten;
using V = TSpecificatieBepVerliesverrOverdrachtsjaar;

// The six answers in the order the form writes them. The tests compare whole strings, so this
// order and the spelling of each tag are part of what is checked. Tests that need another answer
// replace one element in a copy.
const QString ZesNee =
    "<IS_OVERGEDRAGEN>Nee</IS_OVERGEDRAGEN><NAAR_PRIVE>Nee</NAAR_PRIVE><NAAR_BV_OF_NV>Nee</NAAR_BV_OF_NV>"
    "<GERUISLOOS_NAAR_BV_OF_NV>Nee</GERUISLOOS_NAAR_BV_OF_NV><GERUISLOOS_NAAR_WERKNEMER>Nee"
    "</GERUISLOOS_NAAR_WERKNEMER><NA_OVERLIJDEN_OF_SCHEIDING>Nee</NA_OVERLIJDEN_OF_SCHEIDING>";

// The complete stored text: the date element first, then the answers. The date goes in as given,
// so a caller can also build a text with an impossible date or with none.
QString gestaaktTekst(const QString& datum, const QString& paren = ZesNee) {
  return "<STAKINGSDATUM>" + datum + "</STAKINGSDATUM>" + paren;
}

// Types the amounts through the form's own look-up of a post. VeldVan gives -1 for a post that the
// form's mode lacks, so a caller passes just the posts of the mode it made the form with.
void zetGebouwen(Geb& g, std::initializer_list<std::pair<Geb::Post, std::int64_t>> bedragen) {
  for (auto [b, v] : bedragen) g.Typ(g.VeldVan(b), v);
}

}  // namespace

// ---- business ceased or passed on ------------------------------------------------

TEST(OndernemingGestaakt, ANewFormIsEmptyWithSixNeeAndTheDateOnlyCountsAboveTen) {
  G g(nullptr);
  g.LoadFromXml("");
  EXPECT_TRUE(g.IsLeeg());
  EXPECT_EQ(g.SaveToXml(), gestaaktTekst(""));

  // The values are day numbers: 11 is 10 January 1900, so 2 is 1 January 1900. Two bounds meet
  // here. IsLeeg sees a date from 10 on, while SaveToXml writes one from 11 on, so 10 makes the
  // form filled and still leaves the element blank.
  struct Case {
    double waarde;
    bool leeg;
    QString opgeslagen;
  } cases[] = {
      {2, true, ""},              // no date
      {9, true, ""},              // 8 January 1900
      {10, false, ""},            // not empty, yet not stored
      {11, false, "10-01-1900"},  // the first date stored
  };
  for (const Case& c : cases) {
    G f(nullptr);
    f.KiesDatum(G::edtStakingsdatum, DateTime(c.waarde));
    EXPECT_EQ(f.IsLeeg(), c.leeg) << c.waarde;
    EXPECT_EQ(f.SaveToXml(), gestaaktTekst(c.opgeslagen)) << c.waarde;
  }
}

TEST(OndernemingGestaakt, ItsTextRoundTripsA1900DateAndRefusesWhatItDidNotWrite) {
  // "15-03-99" types as 15 March 1900, which must open again.
  for (const QString& datum : {QString("15-03-1900"), QString("31-12-2011"), QString()}) {
    // One answer differs from the default, so a load that ignored the text and kept six times Nee
    // would fail. The replacement works on a copy because replace changes the string it is called
    // on.
    const QString tekst = gestaaktTekst(datum, QString(ZesNee).replace("<NAAR_PRIVE>Nee", "<NAAR_PRIVE>Ja"));
    G g(nullptr);
    g.LoadFromXml(tekst);
    EXPECT_EQ(g.SaveToXml(), tekst) << datum.toStdString();
    EXPECT_EQ(g.JaNee(G::NaarPrive), TJaNee::Ja);
    EXPECT_EQ(g.JaNee(G::IsOvergedragen), TJaNee::Nee);
  }
  // Each text breaks one rule. Month 13 is no date, "ja" in lower case is not accepted for Ja, and
  // the last text is cut off just before its sixth answer. The pattern starting with
  // ">Nee</NAAR_BV" hits one element, since the closing tag of the GERUISLOOS variant has another
  // name after the slash.
  struct Fout {
    QString tekst, melding;
  } fouten[] = {
      {gestaaktTekst("31-13-2011"), "Geen geldige datum tussen <STAKINGSDATUM>-tag"},
      {gestaaktTekst("", QString(ZesNee).replace(">Nee</NAAR_BV_OF_NV>", ">ja</NAAR_BV_OF_NV>")),
       "Ongeldige invoer : [ja]  Ja of Nee verwacht."},
      {gestaaktTekst("").section("<NA_OVERLIJDEN", 0, 0),
       "Ongeldigde xml-tekenreeks: geen <NA_OVERLIJDEN_OF_SCHEIDING> tag"},
  };
  for (const Fout& c : fouten) {
    // A new form for each text, so nothing that a refused load may have set can influence the next
    // case.
    G g(nullptr);
    EXPECT_EQ(foutVan([&] { g.LoadFromXml(c.tekst); }), c.melding) << c.tekst.toStdString();
  }
}

// Questions that take two lines carry their answer on the first, after the tab to the last stop.
// The second line then holds text alone. One answer is Ja, so a printout that put the same answer
// everywhere would be noticed.
TEST(OndernemingGestaakt, PrintsTheDateAndEachAnswerBesideItsFirstLine) {
  G g(nullptr);
  g.LoadFromXml(gestaaktTekst("01-07-2011", QString(ZesNee).replace("<IS_OVERGEDRAGEN>Nee", "<IS_OVERGEDRAGEN>Ja")));
  EXPECT_EQ(
      rtfVan(g),
      "\\pard\\tx500\\tx1000\\tx9300 \\tab Datum waarop de belastingplichtige de onderneming\\tab 01-07-2011\\par\n"
      "\\tab geheel of gedeeltelijk heeft gestaakt of doorgeschoven:\\par\n"
      "\\tab Is in dit boekjaar (een gedeelte van) de onderneming overgedragen?\\tab Ja\\par\n"
      "\\tab Zijn er bestanddelen van het ondernemingsvermogen overgebracht\\tab Nee\\par\n"
      "\\tab naar privévermogen?\\par\n"
      "\\tab Is in dit boekjaar (een deel van) de onderneming ingebracht in een bv of nv?\\tab Nee\\par\n"
      "\\tab Is in dit boekjaar de onderneming geruisloos ingebracht in een bv of nv?\\tab Nee\\par\n"
      "\\tab Is in dit boekjaar (een deel van) de onderneming geruisloos overgedragen\\tab Nee\\par\n"
      "\\tab aan een mede-ondernemer of werknemer?\\par\n"
      "\\tab Is in dit boekjaar (een deel van) de onderneming doorgeschoven in verband\\tab Nee\\par\n"
      "\\tab met overlijden of echtscheiding?");
  // Without a date the tab before it disappears too, and the line ends right after its label.
  // Checking the start is enough here, since the answers are covered above.
  G leeg(nullptr);
  EXPECT_TRUE(
      rtfVan(leeg).startsWith("\\pard\\tx500\\tx1000\\tx9300 \\tab Datum waarop de belastingplichtige de "
                              "onderneming\\par\n"));
}

// Ja requires a date and Nee requires that there is none. Agreement gives filled for Ja and empty
// for Nee, and either contradiction gives wrong.
TEST_F(EigenSpecificeren, TheCeasedBusinessIsWrongWhenTheAnswerAndTheDateDisagree) {
  struct Case {
    QString antwoord;
    bool datum;
    TSpecStatus status;
  } cases[] = {
      {"Ja", false, SPECSTS_FOUT},
      {"Nee", true, SPECSTS_FOUT},
      {"Ja", true, SPECSTS_VOL},
      {"Nee", false, SPECSTS_LEEG},
  };
  for (const Case& c : cases) {
    TVraag* v = vraag(AT_JANEE, SPEC_ONDERNEMING_GESTAAKT, c.antwoord);
    // The function refers to the case of this pass, so it has to be set again before each edit. It
    // leaves the six answers at Nee, which makes the date the one thing that fills the form.
    gebruiker.doet = [&](TSpecificatieBasis& f) {
      if (c.datum) f.KiesDatum(G::edtStakingsdatum, DateTime::fromYmd(2011, 7, 1));
    };
    bewerk(v);
    const std::string wat = c.antwoord.toStdString() + (c.datum ? " met datum" : " zonder datum");
    EXPECT_EQ(v->SpecificatieStatus(), c.status) << wat;
    EXPECT_EQ(v->GetAntwAsString(), c.antwoord) << wat;  // the form never changes the answer
    EXPECT_EQ(v->SpecificatieAsXmlString(), gestaaktTekst(c.datum ? "01-07-2011" : "")) << wat;
    // Determines the status once more after the edit, now from the question's answer and stored
    // text. It must agree with the status that the edit left behind.
    status(v);
    EXPECT_EQ(v->SpecificatieStatus(), c.status) << wat;
  }
}

// ---- buildings ---------------------------------------------------------------------

TEST(Gebouwen, EachModeStoresItsOwnEditsByName) {
  // The total adds up the second column alone: A2 2 + C2 100000 + E2 7 = 100009. A1, C4 and F3 are
  // filled to show that they stay out of it, and the negative F3 that a sign survives storing.
  Geb b(nullptr, GEB_BOEKWAARDE);
  zetGebouwen(b, {{Geb::A1, 1}, {Geb::A2, 2}, {Geb::C2, 100000}, {Geb::C4, 40000}, {Geb::E2, 7}, {Geb::F3, -3}});
  EXPECT_EQ(b.Totaal(), 100009);
  EXPECT_EQ(b.SaveToXml(),
            "<A1>1</A1><A2>2</A2><A3>0</A3><C1>0</C1><C2>100000</C2><C3>0</C3><C4>40000</C4><D1>0</D1><D2>0</D2>"
            "<D3>0</D3><D4>0</D4><E1>0</E1><E2>7</E2><F1>0</F1><F2>0</F2><F3>-3</F3><edtTotaal>100009</edtTotaal>"
            "<TOTAAL>100009</TOTAAL>");

  // The depreciation mode has four amounts, and a post outside them has no field, hence the -1.
  // All four count in the total: 100 + 2000 + 300 + 4 = 2404.
  Geb a(nullptr, GEB_AFSCHRIJVING);
  EXPECT_EQ(a.VeldVan(Geb::A1), -1);
  EXPECT_EQ(a.VeldVan(Geb::E2), -1);
  zetGebouwen(a, {{Geb::A2, 100}, {Geb::C2, 2000}, {Geb::D2, 300}, {Geb::F2, 4}});
  EXPECT_EQ(a.Totaal(), 2404);
  EXPECT_EQ(a.SaveToXml(),
            "<A2>100</A2><C2>2000</C2><D2>300</D2><F2>4</F2><edtTotaal>2404</edtTotaal><TOTAAL>2404</TOTAAL>");
  // The mode also changes the heading of the second column: its lower line becomes the word for
  // depreciation and its upper line is cleared.
  EXPECT_EQ(a.LabelTekst("lblKolom2Kop2"), "Afschrijving");
  EXPECT_EQ(a.LabelTekst("lblKolom2Kop1"), "");

  // A depreciation text lacks A1; a book-value text holds every depreciation element.
  Geb kruis(nullptr, GEB_BOEKWAARDE);
  // A1 is the first element a book-value form stores and the one that the refusal names. The
  // amounts that both modes share do not make the text acceptable.
  EXPECT_EQ(foutVan([&] { kruis.LoadFromXml(a.SaveToXml()); }), "Geen geldig bedrag tussen 2 xml-tags A1");
  Geb terug(nullptr, GEB_AFSCHRIJVING);
  // Loading the wider text takes the four amounts this mode knows and computes the total again.
  // The stored 100009 contained 7 for E2, which has no field here, so 2 + 100000 leaves 100002.
  terug.LoadFromXml(b.SaveToXml());
  EXPECT_EQ(terug.SaveToXml(),
            "<A2>2</A2><C2>100000</C2><D2>0</D2><F2>0</F2><edtTotaal>100002</edtTotaal>"
            "<TOTAAL>100002</TOTAAL>");
  Geb eigen(nullptr, GEB_BOEKWAARDE);
  eigen.LoadFromXml(b.SaveToXml());
  EXPECT_EQ(eigen.SaveToXml(), b.SaveToXml());
  // The stored total must still be a valid amount, even though the form computes its own. A text
  // with a broken total is refused as a whole.
  Geb kapot(nullptr, GEB_AFSCHRIJVING);
  EXPECT_EQ(foutVan([&] { kapot.LoadFromXml(QString(a.SaveToXml()).replace("<edtTotaal>2404", "<edtTotaal>x")); }),
            "Geen geldig bedrag tussen 2 xml-tags edtTotaal");

  // The mode is made once; the question's kind must match it.
  EXPECT_EQ(foutVan([&] { a.SetGebouwenSoort(SPEC_AFSCHRIJVING_GEBOUWEN); }), "<geen fout>");
  EXPECT_EQ(foutVan([&] { a.SetGebouwenSoort(SPEC_GEBOUWEN); }), "Onverwacht specificatie-type");
}

TEST(Gebouwen, OnlyBookValuesAskForTheFloorValueOwnUseFirst) {
  // A positive C2 needs an amount in C4, and a positive D2 one in D4. With both missing, C is
  // reported first. A negative amount such as -5 asks for nothing, and neither does the
  // depreciation mode, which has no fields for the floor value.
  struct Case {
    TGebouwen modus;
    std::int64_t c2, c4, d2, d4;
    QString fout;
  } cases[] = {
      {GEB_BOEKWAARDE, 100000, 0, 0, 0, "Bodemwaarde nog niet ingevuld van gebouwen in eigen gebruik."},
      {GEB_BOEKWAARDE, 100000, 30000, 0, 0, ""},
      {GEB_BOEKWAARDE, 0, 0, 50000, 0, "Bodemwaarde nog niet ingevuld van gebouwen die ter beschikking zijn gesteld."},
      {GEB_BOEKWAARDE, 100000, 0, 50000, 0, "Bodemwaarde nog niet ingevuld van gebouwen in eigen gebruik."},
      {GEB_BOEKWAARDE, -5, 0, 0, 0, ""},
      {GEB_AFSCHRIJVING, 100000, 0, 50000, 0, ""},
  };
  for (const Case& c : cases) {
    Geb g(nullptr, c.modus);
    zetGebouwen(g, {{Geb::C2, c.c2}, {Geb::D2, c.d2}});
    // C4 and D4 exist in the book-value mode alone, so they are typed just there.
    if (c.modus == GEB_BOEKWAARDE) zetGebouwen(g, {{Geb::C4, c.c4}, {Geb::D4, c.d4}});
    EXPECT_EQ(g.Invoerfout(), c.fout) << c.c2 << "/" << c.d2;
    // Saving closes the form only when there is no input error. A refused save leaves it open for
    // the user to correct.
    g.Opslaan();
    EXPECT_EQ(g.Gesloten(), c.fout.isEmpty()) << c.c2 << "/" << c.d2;
  }
}

// A zero and a missing field print differently: C2 and D2 are present and show a right-aligned 0,
// while posts without a field give a single space. The columns therefore keep their place in both
// modes. The total is 1000 + 250 = 1.250.
TEST(Gebouwen, PrintsABlankForAnEditItsModeLacks) {
  Geb a(nullptr, GEB_AFSCHRIJVING);
  zetGebouwen(a, {{Geb::A2, 1000}, {Geb::F2, 250}});
  EXPECT_EQ(rtfVan(a),
            "\\pard\\tx500\\tx1000\\tx7200\\tx8800\\tx10400\\tx12000 \\tab \\b Bedrijfsgebouwen inclusief ondergrond "
            "waarvoor in het boekjaar géén bodemwaarde geldt\\b0\\par\n"
            "\\f2\\fs16 \\tab \\tab \\tab \\tab \\tab  \\tab \\par\n"
            "\\tab \\tab \\tab \\tab Afschrijving\\tab \\tab \\f1\\fs18 \\par\n"
            "\\tab \\tab Willekeurig af te schrijven milieubedrijfsmiddelen\\tab  \\tab     1.000\\tab  \\par\n"
            "\\par\n"
            "\\tab \\b Bedrijfsgebouwen inclusief ondergrond waarvoor in het boekjaar de bodemwaarde geldt\\b0\\par\n"
            "\\tab \\tab Bedrijfsgebouwen in eigen gebruik \\tab  \\tab         0\\tab  \\tab  \\par\n"
            "\\tab \\tab waarop wordt afgeschreven\\par\n"
            "\\tab \\tab Bedrijfsgebouwen die ter beschikking zijn gesteld \\tab  \\tab         0\\tab  \\tab  \\par\n"
            "\\tab \\tab en waarop wordt afgeschreven\\par\n"
            "\\tab \\tab Bedrijfsgebouwen waarop niet wordt afgeschreven\\tab  \\tab  \\par\n"
            "\\tab \\tab Bedrijfsterreinen\\tab  \\tab       250\\tab  \\par\n"
            "\\par\n"
            "\\tab Totaal:\\tab \\tab     1.250");
}

// The answer is a pair of numbers, and the form's total, 1000 + 500 = 1500, belongs to the second.
// A zero there is filled in on saving. An existing 900 is kept and the status turns wrong because
// it differs from the total.
TEST_F(EigenSpecificeren, TheBuildingsFillAZeroAmountOnSavingAndAllZerosAreEmpty) {
  struct Case {
    TSpecificatie soort;
    QString antwoord;
    bool invullen, annuleren;
    QString antwoordNa;
    TSpecStatus status;
  } cases[] = {
      {SPEC_GEBOUWEN, ";0", false, false, "0;0", SPECSTS_LEEG},
      {SPEC_GEBOUWEN, ";0", true, false, "0;1500", SPECSTS_VOL},
      {SPEC_AFSCHRIJVING_GEBOUWEN, ";0", true, false, "0;1500", SPECSTS_VOL},
      {SPEC_AFSCHRIJVING_GEBOUWEN, ";900", true, false, "0;900", SPECSTS_FOUT},
      // Cancelled: nothing taken, and the status is of the form as the user left it.
      {SPEC_GEBOUWEN, ";0", true, true, "0;0", SPECSTS_FOUT},
  };
  for (const Case& c : cases) {
    TVraag* v = vraag(AT_DUO_GETALLEN, c.soort, c.antwoord);
    gebruiker.doet = [&](TSpecificatieBasis& f) {
      // The cast to a reference throws when the dispatch opened another form, so a wrong choice of
      // form cannot pass unnoticed. The mode check after it covers the two kinds of question that
      // share this form.
      auto& g = dynamic_cast<Geb&>(f);
      EXPECT_EQ(g.Gebouwen(), c.soort == SPEC_GEBOUWEN ? GEB_BOEKWAARDE : GEB_AFSCHRIJVING);
      if (c.invullen) zetGebouwen(g, {{Geb::A2, 1000}, {Geb::F2, 500}});
      if (c.annuleren) g.Annuleren();
    };
    bewerk(v);
    const std::string wat = std::to_string(c.soort) + " " + c.antwoord.toStdString();
    EXPECT_EQ(v->GetAntwAsString(), c.antwoordNa) << wat;
    EXPECT_EQ(v->SpecificatieStatus(), c.status) << wat;
  }
}

// ---- holding activities -------------------------------------------------------------

TEST(Houdsteractiviteiten, ANewFormAsksForBothAnswersAndTheBalancesFollow) {
  // Both questions start without an answer, and saving is refused until both have one. Each
  // balance is revenue less costs per column: 1000 - 1500 = -500 in the second and 800 - 0 in the
  // fourth, together 300. The 5 typed into a balance does not count.
  H h(nullptr);
  h.LoadFromXml("");
  EXPECT_EQ(h.Invoerfout(), "Kies Ja of Nee");
  h.Opslaan();
  EXPECT_FALSE(h.Gesloten());
  h.Typ(H::edtOpbrKol(2), 1000);
  h.Typ(H::edtKostKol(2), 1500);
  h.Typ(H::edtOpbrKol(4), 800);
  h.Typ(H::edtAftrKol(1), 5);  // switched off
  EXPECT_EQ(h.Bedrag(H::edtAftrKol(2)), -500);
  EXPECT_EQ(h.Bedrag(H::edtAftrKol(4)), 800);
  EXPECT_EQ(h.Totaal(), 300);
  h.KiesJaNee(H::FinDienstenZonderAanwezigheidInNL, TJaNee::Nee);
  EXPECT_EQ(h.Invoerfout(), "Kies Ja of Nee");
  h.KiesJaNee(H::FinDienstenZonderRisico, TJaNee::Ja);
  EXPECT_EQ(h.Invoerfout(), "");
  h.Opslaan();
  EXPECT_TRUE(h.Gesloten());
}

// The third state, not answered, is stored as an empty element. It must come back as such, because
// a change to Nee would hide that the user still has to choose.
TEST(Houdsteractiviteiten, EachAnswerRoundTripsInItsThreeStatesAndTheBalancesAreRecomputed) {
  const QString bedragen =
      "<OPBRENGST_HOUDSTER>10</OPBRENGST_HOUDSTER><OPBRENGST_LICENTIE>1000</OPBRENGST_LICENTIE>"
      "<OPBRENGST_FINANCIERING>0</OPBRENGST_FINANCIERING><OPBRENGST_OVERIGE>0</OPBRENGST_OVERIGE>"
      "<KOSTEN_HOUDSTER>0</KOSTEN_HOUDSTER><KOSTEN_LICENTIE>1500</KOSTEN_LICENTIE>"
      "<KOSTEN_FINANCIERING>0</KOSTEN_FINANCIERING><KOSTEN_OVERIGE>20</KOSTEN_OVERIGE>";
  // Builds the text in storing order: both answers, the eight amounts, then the balances. The
  // balances are a parameter so that a test can load others than it expects back.
  auto tekst = [&](const QString& a, const QString& b, const QString& saldi) {
    return "<FIN_DIENSTEN_ZONDER_AANWEZIGHEID_IN_NL>" + a + "</FIN_DIENSTEN_ZONDER_AANWEZIGHEID_IN_NL>" +
           "<FIN_DIENSTEN_ZONDER_RISICO>" + b + "</FIN_DIENSTEN_ZONDER_RISICO>" + bedragen + saldi;
  };
  // The balances that follow from the amounts above: 10 - 0, 1000 - 1500, 0 - 0 and 0 - 20, which
  // add up to -510.
  const QString saldi =
      "<SALDO_HOUDSTER>10</SALDO_HOUDSTER><SALDO_LICENTIE>-500</SALDO_LICENTIE>"
      "<SALDO_FINANCIERING>0</SALDO_FINANCIERING><SALDO_OVERIGE>-20</SALDO_OVERIGE><SALDO_TOTAAL>-510</SALDO_TOTAAL>";
  // The first pair spells out its type because the compiler cannot deduce one from the bare braces
  // after it.
  for (auto [a, b] : {std::pair<QString, QString>{"", ""}, {"Ja", "Nee"}, {"Nee", ""}, {"", "Ja"}}) {
    H h(nullptr);
    // Besides the wrong 99, the other balances and the total are absent, and the load still
    // succeeds.
    h.LoadFromXml(tekst(a, b, "<SALDO_HOUDSTER>99</SALDO_HOUDSTER>"));  // stale balances are not read
    EXPECT_EQ(h.SaveToXml(), tekst(a, b, saldi)) << a.toStdString() << "/" << b.toStdString();
    EXPECT_EQ(h.IsFout(), a.isEmpty() || b.isEmpty());
  }
  // An invalid amount is reported by the name of the edit and not by its tag. An empty element is
  // no zero, and 2,5 is refused because amounts are whole numbers.
  H kapot(nullptr);
  EXPECT_EQ(foutVan([&] {
              kapot.LoadFromXml(tekst("Ja", "Ja", "").replace("<OPBRENGST_HOUDSTER>10", "<OPBRENGST_HOUDSTER>"));
            }),
            "Geen geldig bedrag tussen 2 xml-tags edtOpbrKol1");
  EXPECT_EQ(foutVan([&] { kapot.LoadFromXml(tekst("Ja", "Ja", "").replace(">20<", ">2,5<")); }),
            "Geen geldig bedrag tussen 2 xml-tags edtKostKol4");
  // With the first answer alone, the missing second answer is reported, although the amounts are
  // missing as well.
  EXPECT_EQ(foutVan([&] {
              kapot.LoadFromXml("<FIN_DIENSTEN_ZONDER_AANWEZIGHEID_IN_NL>Ja</FIN_DIENSTEN_ZONDER_AANWEZIGHEID_IN_NL>");
            }),
            "Ongeldigde xml-tekenreeks: geen <FIN_DIENSTEN_ZONDER_RISICO> tag");
}

// Nee weighs the same as no answer, so a form with two times Nee is still empty. One Ja fills it,
// and so does an amount other than zero, including a negative one.
TEST(Houdsteractiviteiten, OnlyAnAmountOrAJaFillsIt) {
  struct Case {
    TJaNee a, b;
    std::int64_t kosten;
    bool leeg;
  } cases[] = {
      {TJaNee::Geen, TJaNee::Geen, 0, true}, {TJaNee::Nee, TJaNee::Nee, 0, true},
      {TJaNee::Ja, TJaNee::Nee, 0, false},   {TJaNee::Nee, TJaNee::Ja, 0, false},
      {TJaNee::Nee, TJaNee::Nee, 1, false},  {TJaNee::Geen, TJaNee::Geen, -1, false},
  };
  for (const Case& c : cases) {
    H h(nullptr);
    h.KiesJaNee(H::FinDienstenZonderAanwezigheidInNL, c.a);
    h.KiesJaNee(H::FinDienstenZonderRisico, c.b);
    h.Typ(H::edtKostKol(3), c.kosten);
    EXPECT_EQ(h.IsLeeg(), c.leeg) << int(c.a) << int(c.b) << " " << c.kosten;
  }
}

// The first question is left open and prints an empty pair of bold marks, the second prints its
// Nee in bold. Both stand on the first line of their question, before the text runs on.
TEST(Houdsteractiviteiten, PrintsTheColumnsAndTheChosenAnswersInBold) {
  H h(nullptr);
  h.Typ(H::edtOpbrKol(2), 1000);
  h.Typ(H::edtKostKol(2), 1500);
  h.KiesJaNee(H::FinDienstenZonderRisico, TJaNee::Nee);
  EXPECT_EQ(
      rtfVan(h),
      "\\pard\\tx500\\tx4000\\tx5500\\tx7000\\tx8500 \\b \\tab \\tab Houdster\\tab Licentie\\tab Financiering"
      "\\tab Overige\\b0\\par\n"
      "\\tab Opbrengsten activiteiten\\tab         0\\tab     1.000\\tab         0\\tab         0\\par\n"
      "\\tab Kosten activiteiten\\tab         0 -\\tab     1.500 -\\tab         0 -\\tab         0 -\\par\n"
      "\\tab \\tab ---------\\tab ---------\\tab ---------\\tab ---------\\par\n"
      "\\tab Aftrekken\\tab         0\\tab      -500\\tab         0\\tab         0\\par\n"
      "\\par\n"
      "\\tab Saldo fiscale winstberekening: \\tab      -500\\par\n"
      "\\par\n"
      "\\tab Verrichtte u in dit boekjaar financiële diensten binnen concernverband zonder dat u beschikte   "
      "\\b \\b0\\par\n"
      "\\tab over reële aanwezigheid in Nederland als bedoeld in het Besluit IFZ 2004/126M (aangevuld met\\par\n"
      "\\tab het vraag- en antwoordbesluit IFZ 2004/127M)?\\par\n"
      "\\par\n"
      "\\tab Verrichtte u in dit boekjaar financiële diensten binnen concernverband zonder dat u reële risico's   "
      "\\b Nee\\b0\\par\n"
      "\\tab liep als bedoeld in het Besluit IFZ 2004/126M (aangevuld met het vraag- en antwoordbesluit\\par\n"
      "\\tab IFZ 2004/127M)?");
}

// As with the ceased business, Ja belongs to a filled form and Nee to an empty one. The answer
// itself stays as it was in all four cases.
TEST_F(EigenSpecificeren, HoldingActivitiesAreWrongWhenTheAnswerSaysOtherwise) {
  struct Case {
    QString antwoord;
    bool invullen;
    TSpecStatus status;
  } cases[] = {
      {"Ja", false, SPECSTS_FOUT},
      {"Nee", true, SPECSTS_FOUT},
      {"Ja", true, SPECSTS_VOL},
      {"Nee", false, SPECSTS_LEEG},
  };
  for (const Case& c : cases) {
    TVraag* v = vraag(AT_JANEE, SPEC_HOUDSTERACTIVITEITEN, c.antwoord);
    gebruiker.doet = [&](TSpecificatieBasis& f) {
      // Both questions get Nee because the form cannot be saved with one open. Nee does not fill
      // the form, so the amount below alone decides whether it is empty.
      f.KiesJaNee(H::FinDienstenZonderAanwezigheidInNL, TJaNee::Nee);
      f.KiesJaNee(H::FinDienstenZonderRisico, TJaNee::Nee);
      if (c.invullen) f.Typ(H::edtOpbrKol(1), 2500);
    };
    bewerk(v);
    EXPECT_EQ(v->SpecificatieStatus(), c.status) << c.antwoord.toStdString() << c.invullen;
    EXPECT_EQ(v->GetAntwAsString(), c.antwoord);
  }
}

// ---- loss set-off in the transfer year ----------------------------------------------

namespace {

// One calculation: whether the box is ticked, the subtotal of the return, the profit before the
// change that is typed, and then the expected profit after it and the loss to eliminate.
struct VerliesCase {
  bool aangevinkt;
  std::int64_t tussentelling, voor;
  std::int64_t na, eliminatie;
};

// The profit after is the subtotal less the profit before, and the elimination is the sum of the
// losses in both parts. So 10000 with -4000 gives 14000 and 4000, and -3000 with -1000 gives -2000
// and 1000 + 2000 = 3000. Two profits give 0. Without the tick both results are 0, whatever is
// typed.
constexpr VerliesCase VerliesCases[] = {
    {false, 10000, -4000, 0, 0},       {true, 10000, -4000, 14000, 4000}, {true, -3000, 2000, -5000, 5000},
    {true, -3000, -1000, -2000, 3000}, {true, 5000, 2000, 3000, 0},
};

// The stored text of this form, with the amounts as plain digits without thousands separators. The
// caller supplies the profit after, so it can be one that does not fit the other numbers.
QString verliesTekst(bool ja, std::int64_t voor, std::int64_t na) {
  return QStringLiteral(
             "<BeperkVerliesverrOverdrachtsjaar>%1</BeperkVerliesverrOverdrachtsjaar>"
             "<WinstVoorTijdstipBelangenwijz>%2</WinstVoorTijdstipBelangenwijz>"
             "<WinstNaTijdstipBelangenwijz>%3</WinstNaTijdstipBelangenwijz>")
      .arg(ja ? "Ja" : "Nee")
      .arg(voor)
      .arg(na);
}

}  // namespace

TEST(VerliesverrekeningOverdrachtsjaar, SplitsTheProfitAndEliminatesTheLossOfEitherPart) {
  for (const VerliesCase& c : VerliesCases) {
    V v(nullptr);
    // The subtotal comes from outside the form and is not in the stored text, so it has to be set
    // for the split to have something to work on.
    v.SetTussentelling(c.tussentelling);
    v.LoadFromXml("");
    EXPECT_FALSE(v.Veld(V::edtWinstVoorTijdstipBelangenwijz).invoer);
    if (c.aangevinkt) v.KlikVink(V::cbxBeperkVerliesverrOverdrachtsjaar, true);
    EXPECT_EQ(v.Veld(V::edtWinstVoorTijdstipBelangenwijz).invoer, c.aangevinkt);
    // Typed in the unticked case as well, where the field accepts no input. The saved 0 further
    // down shows that the amount was not taken.
    v.Typ(V::edtWinstVoorTijdstipBelangenwijz, c.voor);
    const std::string wat = std::to_string(c.tussentelling) + "/" + std::to_string(c.voor);
    EXPECT_EQ(v.Bedrag(V::edtWinstNaTijdstipBelangenwijz), c.na) << wat;
    EXPECT_EQ(v.EliminatieVerliesBoekjaar(), c.eliminatie) << wat;
    EXPECT_EQ(v.IsLeeg(), !c.aangevinkt) << wat;
    EXPECT_EQ(v.SaveToXml(), verliesTekst(c.aangevinkt, c.aangevinkt ? c.voor : 0, c.na)) << wat;
  }
  // Unticking resets the profit before.
  V v(nullptr);
  v.SetTussentelling(10000);
  v.KlikVink(V::cbxBeperkVerliesverrOverdrachtsjaar, true);
  v.Typ(V::edtWinstVoorTijdstipBelangenwijz, -4000);
  // The typed -4000 must not survive behind the switched-off field, otherwise it would still be
  // stored and produce an elimination of 4000.
  v.KlikVink(V::cbxBeperkVerliesverrOverdrachtsjaar, false);
  EXPECT_EQ(v.SaveToXml(), verliesTekst(false, 0, 0));
  EXPECT_EQ(v.EliminatieVerliesBoekjaar(), 0);
  EXPECT_FALSE(v.IsFout());
}

TEST(VerliesverrekeningOverdrachtsjaar, ItsTickedTextIsTheOneTheCheckLooksFor) {
  V v(nullptr);
  v.SetTussentelling(-3000);
  // With subtotal -3000 and 2000 before, the profit after becomes -5000, and the stored 123 has no
  // influence.
  v.LoadFromXml(verliesTekst(true, 2000, 123));  // the profit after is recomputed
  EXPECT_TRUE(v.SaveToXml().startsWith("<BeperkVerliesverrOverdrachtsjaar>Ja</BeperkVerliesverrOverdrachtsjaar>"));
  EXPECT_EQ(v.SaveToXml(), verliesTekst(true, 2000, -5000));
  V nee(nullptr);
  // Without the tick the stored 2000 is dropped on loading, just as unticking drops a typed
  // amount.
  nee.LoadFromXml(verliesTekst(false, 2000, 0));
  EXPECT_EQ(nee.SaveToXml(), verliesTekst(false, 0, 0));
  V kapot(nullptr);
  EXPECT_EQ(foutVan([&] { kapot.LoadFromXml(verliesTekst(true, 0, 0).replace(">Ja<", ">JA<")); }),
            "Ongeldige invoer : [JA]  Ja of Nee verwacht.");
  // The replacement empties both amounts, and the first of them is the one reported.
  EXPECT_EQ(foutVan([&] { kapot.LoadFromXml(verliesTekst(true, 0, 0).replace(">0<", "><")); }),
            "Geen geldig bedrag tussen 2 xml-tags edtWinstVoorTijdstipBelangenwijz");

  // The two parts add up to the subtotal, 2.000 - 5.000 = -3.000, and the loss of 5.000 in the
  // second part is printed as the elimination.
  EXPECT_EQ(rtfVan(v),
            "\\pard\\tx500\\tx1000\\tx7200\\tx8800 \\tab Is in dit boekjaar, of was in het vorige boekjaar, de "
            "afzonderlijke berekening   \\b Ja\\b0\\par\n"
            "\\tab van de winst vóór en na het moment van wijziging in het uiteindelijk belang\\par\n"
            "\\tab in de vennootschap (art. 20a Vpb) van toepassing?\\par\n"
            "\\par\n"
            "\\tab \\tab Winst vóór tijdstip belangenwijziging\\tab     2.000\\par\n"
            "\\tab \\tab Winst na tijdstip belangenwijziging\\tab    -5.000 +\\par\n"
            "\\tab \\tab \\tab ---------\\par\n"
            "\\tab \\tab Tussentelling om splitsing van de winst\\tab \\tab    -3.000\\par\n"
            "\\par\n"
            "\\par\n"
            "\\pard\\tx500\\tx1000\\tx8800 \\par\n"
            "\\tab \\tab Eliminatie verlies boekjaar\\tab     5.000\\par\n"
            "\\tab \\tab    Het verlies wordt toegerekend aan de belastbare winst\\par\n"
            "\\tab \\tab    van het voorgaande en/of het volgende jaar.");
}

TEST_F(EigenSpecificeren, TheLossSetOffComputesWithTheReturnsSubtotalAndFillsAZeroAnswerEvenWhenCancelled) {
  // A refresh: the stored text is computed with the subtotal the return has now.
  for (const VerliesCase& c : VerliesCases) {
    host.tussentelling = c.tussentelling;
    TVraag* v = vraag(AT_GETAL, SPEC_BEP_VERLIESVERR_OVERDRACHTSJAAR, QString::number(c.eliminatie));
    // The profit after is stored as 0, which does not fit the ticked cases. The status can only
    // come out as filled when the form computes with the host's subtotal first.
    v->SetSpecificatieAsXmlString(verliesTekst(c.aangevinkt, c.voor, 0));
    status(v);
    const std::string wat = std::to_string(c.tussentelling) + "/" + std::to_string(c.voor);
    EXPECT_EQ(v->SpecificatieStatus(), c.aangevinkt ? SPECSTS_VOL : SPECSTS_LEEG) << wat;
    // One more than the elimination is enough to make the status wrong, also without a tick, where
    // the elimination is 0 and the answer becomes 1.
    v->SetAntwAsString(QString::number(c.eliminatie + 1));
    status(v);
    EXPECT_EQ(v->SpecificatieStatus(), SPECSTS_FOUT) << wat;
  }

  // The form gives -3000 - 2000 = -5000 after the change and so an elimination of 5000. Cancelling
  // leaves the stored text empty but still fills the answer, unlike the buildings, where a
  // cancelled form leaves the zero in place.
  host.tussentelling = -3000;
  TVraag* geannuleerd = vraag(AT_GETAL, SPEC_BEP_VERLIESVERR_OVERDRACHTSJAAR);
  gebruiker.doet = [](TSpecificatieBasis& f) {
    f.KlikVink(V::cbxBeperkVerliesverrOverdrachtsjaar, true);
    f.Typ(V::edtWinstVoorTijdstipBelangenwijz, 2000);
    f.Annuleren();
  };
  bewerk(geannuleerd);
  EXPECT_EQ(geannuleerd->SpecificatieAsXmlString(), "");
  EXPECT_EQ(geannuleerd->GetAntwAsString(), "5000");          // what the form showed
  EXPECT_EQ(geannuleerd->SpecificatieStatus(), SPECSTS_VOL);  // of the form as the user left it

  // The same entries without cancelling. Answer and status are equal to those above, and the
  // difference is that the text is now stored.
  TVraag* opgeslagen = vraag(AT_GETAL, SPEC_BEP_VERLIESVERR_OVERDRACHTSJAAR);
  gebruiker.doet = [](TSpecificatieBasis& f) {
    f.KlikVink(V::cbxBeperkVerliesverrOverdrachtsjaar, true);
    f.Typ(V::edtWinstVoorTijdstipBelangenwijz, 2000);
  };
  bewerk(opgeslagen);
  EXPECT_EQ(opgeslagen->SpecificatieAsXmlString(), verliesTekst(true, 2000, -5000));
  EXPECT_EQ(opgeslagen->GetAntwAsString(), "5000");
  EXPECT_EQ(opgeslagen->SpecificatieStatus(), SPECSTS_VOL);
}

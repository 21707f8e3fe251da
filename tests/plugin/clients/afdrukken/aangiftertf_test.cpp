// The printed return: the front sheets of both return kinds, specifications
// 1 and 3 against reviewed documents, the walks split at slots 1 and 5, the
// bundling of parts and the grid tables.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <map>
#include <memory>

#include "afdrukhulp.h"
#include "plugin/clients/aangifte/aangiftemodel.h"
#include "plugin/clients/aangifte/aangiftertf.h"
#include "plugin/questions/model/vraag.h"
#include "plugin/questions/uitvoer/rtfbuilder.h"

using namespace zelvo;
using namespace zelvo::oltra;
using namespace zelvo::test;
using V = TAangifteVariant;

namespace {

const TConsulentGegevens kConsulent{"Adviesbureau Punt", "Markt 3", "3511 AA", "Utrecht", "123456"};

// Keeps one model per variant for the whole run, because building the question list is needed just
// once. A second call with the same variant returns the same object, emptied and refilled, so a
// reference from an earlier call sees its data disappear.
TAangifteModel& gebouwd(V variant) {
  static std::map<V, std::unique_ptr<TAangifteModel>> modellen;
  // Looking up a new variant inserts a null pointer. Since this is a reference to that entry, the
  // model made below lands in the map itself.
  auto& m = modellen[variant];
  if (!m) {
    m = std::make_unique<TAangifteModel>(variant);
    m->InitialiseerVragen();
  }
  // The order matters: clearing also empties the client, so the client is filled in afterwards.
  m->Leegmaken();
  VulKlant(m->Klant());
  return *m;
}

// Feeds the cells through the model's edit handler, from column 0 to the right. A list shorter
// than the grid leaves the remaining cells as they were.
void rij(TAangifteModel& m, const QString& grid, int r, const QStringList& cellen) {
  for (int c = 0; c < cellen.size(); ++c) m.GridCelBewerkt(grid, c, r, cellen[c]);
}

// Every line of the builder, the one under construction last.
QString alles(const TRtfBuilder& rtf) { return (rtf.Lines() << rtf.CurrentLine()).join("\n"); }

}  // namespace

TEST(AangifteRtf, TheFrontSheetOfAnIncomeReturnHasNoSignatureAndEscapesTheClient) {
  TAangifteModel& m = gebouwd(V::IB_ZZP_1Balans);
  m.WijzigVoorblad([](TVoorblad& v) {
    v.boekjaarVan = EersteDagVan(2011);
    v.boekjaarTot = LaatsteDagVan(2011);
  });
  TAangifteRtf rtf(m, kConsulent);
  VergelijkMetGolden([&](const QString& f) { return rtf.VoorbladRtf(f); }, "voorblad_ib.rtf");
  TRtfBuilder b;
  rtf.VoorbladRtfHulp(b);
  EXPECT_FALSE(alles(b).contains("Ondertekening"));
  // The client's name is A{B}\C. Braces and backslashes are RTF syntax, so the document has to
  // contain A\{B\}\\C, which the string literal doubles once more.
  EXPECT_TRUE(alles(b).contains("A\\{B\\}\\\\C"));
}

TEST(AangifteRtf, TheFrontSheetOfACompanyAddsTheSignatureAndTheCurrency) {
  TAangifteModel& m = gebouwd(V::VPB_1Balans);
  m.WijzigVoorblad([](TVoorblad& v) {
    v.boekjaarVan = EersteDagVan(2011);
    v.boekjaarTot = LaatsteDagVan(2011);
    v.reglFuncValuta = true;
    v.ingangsdatum = EersteDagVan(2011);
    v.valutacode = "USD";
    // The braces put the signer's name through the same escaping as the client's name.
    v.naam = "J. {de} Vries";
    v.functie = "Directeur";
  });
  TAangifteRtf rtf(m, kConsulent);
  VergelijkMetGolden([&](const QString& f) { return rtf.VoorbladRtf(f); }, "voorblad_vpb.rtf");
}

TEST(AangifteRtf, SpecificationOneWithTwoRowsAndLastYearsInvestments) {
  TAangifteModel& m = gebouwd(V::IB_ZZP_1Balans);
  rij(m, "grdS1D", 1, {"Bus", "15-03-2011", "20000", "J", "20000"});
  // The date lies in 2010, a year before the book year, which brings last year's investments into
  // the document. The next test leaves this row out and expects no mention of 2010.
  rij(m, "grdS1D", 2, {"Pers {oud}", "1-10-2010", "3000", "J", "3000"});
  rij(m, "grdS1C", 1, {"Zon", "1000", "1-1-2011", "", "M", "32,2"});
  rij(m, "grdS1E", 1, {"Auto", "10000", "2009", "1", "10", "", "2500"});
  TAangifteRtf rtf(m, kConsulent);
  VergelijkMetGolden([&](const QString& f) { return rtf.Spec1Rtf(f); }, "spec1.rtf");
}

TEST(AangifteRtf, SpecificationOneWithoutLastYearGivesOnlyThisYearsPercentage) {
  TAangifteModel& m = gebouwd(V::IB_ZZP_1Balans);
  rij(m, "grdS1D", 1, {"Bus", "15-03-2011", "20000", "J", "20000"});
  TRtfBuilder b;
  // The temporary writer lives until the end of this statement, which is enough because the output
  // stays in the builder.
  TAangifteRtf(m, kConsulent).Spec1RtfHulp(b);
  EXPECT_TRUE(alles(b).contains("Effectief percentage voor 2011: "));
  EXPECT_FALSE(alles(b).contains("2010"));
}

TEST(AangifteRtf, SpecificationThreeWithItsTwoShareholderTables) {
  TAangifteModel& m = gebouwd(V::VPB_1Balans);
  rij(m, "grdAandeelhouders", 1,
      {"", "Holding {A}", "Dorpsweg", "12", "a", "Zeist", "NL", "18000", "0", "0", "100,00", "0", "0", "5000", "250"});
  // Row 2 is skipped on purpose, so an empty row lies between the two shareholders. This row also
  // stops after eight cells, leaving the amounts behind them blank.
  rij(m, "grdAandeelhouders", 3, {"", "B. Jansen", "Laan", "4", "", "Ede", "NL", "2000"});
  TAangifteRtf rtf(m, kConsulent);
  VergelijkMetGolden([&](const QString& f) { return rtf.Spec3Rtf(f); }, "spec3.rtf");
}

TEST(AangifteRtf, TheWalksSplitAtSlotsOneAndFive) {
  struct Geval {
    V variant;
    bool aangifteLeeg;
  };
  for (const Geval g : {Geval{V::VPB_1Balans, false}, Geval{V::IB_SamenwBalRes_1Balans, true}}) {
    TAangifteModel& m = gebouwd(g.variant);
    TAangifteRtf rtf(m, kConsulent);
    // A builder per part, so that a question printed in the wrong part shows up. The general part
    // ends before slot 1, the statement runs from slot 1 up to slot 5, and the return proper
    // starts at slot 5.
    TRtfBuilder alg, opg, aang, leeg;
    rtf.AlgemeenRtfHulp(alg);
    rtf.OpgaafRtfHulp(opg, true);
    rtf.AangifteRtfHulp(aang, true);
    const QString slot1 = m.Vraag(1)->GetVraagStr(0);
    // The builder holds escaped text, so the question's wording is escaped in the same way before
    // it is looked for.
    EXPECT_FALSE(alles(alg).contains(TRtfBuilder::EscapeUserText(slot1)));
    EXPECT_TRUE(alles(opg).contains(TRtfBuilder::EscapeUserText(slot1)));
    if (g.aangifteLeeg) {
      // No profit group: the statement runs to the end, the return proper is empty.
      EXPECT_EQ(m.Vraag(5), nullptr);
      // An empty part still sets its page margins, so the expected output is a builder with just
      // those margins and not an untouched one.
      leeg.PaginaMarges(1020, 1020, 1134, 1134);
      EXPECT_EQ(alles(aang), alles(leeg));
      const auto boom = m.Lijst().BoomVolgorde();
      EXPECT_TRUE(alles(opg).contains(TRtfBuilder::EscapeUserText(boom.back()->GetVraagStr(0))));
    } else {
      const QString slot5 = TRtfBuilder::EscapeUserText(m.Vraag(5)->GetVraagStr(0));
      EXPECT_FALSE(alles(opg).contains(slot5));
      EXPECT_TRUE(alles(aang).contains(slot5));
    }
  }
}

TEST(AangifteRtf, ABundledPartStartsANewPageButAFreshBuilderNoEmptyOne) {
  TAangifteModel& m = gebouwd(V::VPB_1Balans);
  TAangifteRtf rtf(m, kConsulent);
  TRtfBuilder b;
  rtf.VoorbladRtfHulp(b);
  EXPECT_FALSE(alles(b).contains("\\page"));
  rtf.AlgemeenRtfHulp(b);
  rtf.VoorbladRtfHulp(b);
  // Three parts in one builder give two page breaks: the second and the third part start with one,
  // the first does not.
  EXPECT_EQ(alles(b).count("\\page"), 2);
}

TEST(AangifteRtf, GridTables) {
  // Three columns by four rows: row 0 takes the headings set below and rows 1 to 3 the data.
  GridModel g(3, 4, 0, 1);
  g.SetCell(0, 0, "Omschrijving van het ding");
  g.SetCell(1, 0, "Bedrag");
  g.SetCell(2, 0, "Perc");
  struct Geval {
    const char* naam;
    std::vector<std::vector<QString>> rijen;  // data rows 1..3
    bool rijnummers;
    QString verwacht;
  };
  // With widths 60 and 24 the headings get 10 and 4 characters a line: "Omschrijving van het ding"
  // becomes "Omschrijvi", "ng van het" and "ding", and "Bedrag" becomes "Bedr" and "ag", while
  // "Perc" just fits. In the second case row 2 is empty and left out, yet the next row still gets
  // number 3.
  const Geval gevallen[] = {
      // The heading wraps at width / 6 characters, as stored memo lines do.
      {"no filled row: title and heading only", {}, false,
       "\\par|\\par|\\f0\\fs18 \\b \\cf2 Titel\\b0\\cf0 \\par|Omschrijvi\\tab Bedr\\tab Perc\\tab \\par|"
       "ng van het\\tab ag\\tab \\tab \\par|ding\\tab \\tab \\tab \\cf0 \\f1\\fs18 \\par|"},
      {"figures padded in white, empty rows left out but counted",
       {{"a", "12", "5,5"}, {}, {"b{", "x", "100"}},
       true,
       "\\par|\\par|\\f0\\fs18 \\b \\cf2 Titel\\b0\\cf0 \\par|Volgnr\\tab Omschrijvi\\tab Bedr\\tab Perc\\tab "
       "\\par|\\tab ng van het\\tab ag\\tab \\tab \\par|\\tab ding\\tab \\tab \\tab \\cf0 \\f1\\fs18 \\par| \\cf0 "
       "1\\cf0 \\tab a\\tab \\cf4   \\cf0 12\\tab 5,5\\par| \\cf0 3\\cf0 \\tab b\\{\\tab x\\tab 100\\par|"},
  };
  for (const Geval& c : gevallen) {
    // The grid is shared by the cases, so the data rows are emptied first. Row 0 is passed over to
    // keep its headings.
    for (int r = 1; r < 4; ++r)
      for (int k = 0; k < 3; ++k) g.SetCell(k, r, QString());
    for (std::size_t r = 0; r < c.rijen.size(); ++r)
      for (std::size_t k = 0; k < c.rijen[r].size(); ++k) g.SetCell(int(k), int(r) + 1, c.rijen[r][k]);
    TRtfBuilder b;
    // Remembers how many lines a new builder already has, so that its own opening lines can be cut
    // from the comparison.
    const auto kop = b.Lines().size();
    // The second list gives the figure widths: "12" in a width of 4 gets two blanks in colour 4,
    // and "5,5" already fills its 3. The "x" in the same column is no figure and gets no padding.
    GridNaarRtf(b, g, {60, 24, 24}, {0, 4, 3}, false, c.rijnummers, 2, 0, clPurple, "Titel");
    QStringList eigen = (b.Lines() << b.CurrentLine()).mid(kop);
    EXPECT_EQ(eigen.join("|").toStdString(), c.verwacht.toStdString()) << c.naam;
  }
}

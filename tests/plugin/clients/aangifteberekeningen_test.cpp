// The deductions from the S1 grids in exact arithmetic, and rows that are no
// longer computed losing their figures.
#include <gtest/gtest.h>

#include "plugin/clients/aangifte/aangifteberekeningen.h"
#include "plugin/clients/aangifte/aangiftegrids.h"
#include "plugin/clients/aangifte/aangiftemodel.h"
#include "plugin/questions/model/vraag.h"

using namespace zelvo::oltra;

namespace {

GridModel grid(const char* naam) {
  const TGridIndeling& i = *GridIndelingVan(naam);
  return GridModel(int(i.kolommen.size()), i.rijen, 0, i.vasteRijen);
}

// Fills a row from column 0 on. A nullptr leaves its cell as it was, while "" writes an empty
// text; cells past the end of the list stay untouched.
void rij(GridModel& g, int r, const std::vector<const char*>& cellen) {
  for (std::size_t c = 0; c < cellen.size(); ++c)
    if (cellen[c]) g.SetCell(int(c), r, QString::fromUtf8(cellen[c]));
}

}  // namespace

TEST(AangifteBerekening, EnergyDeductionTakesTheCeilingOfTheExactProduct) {
  struct Geval {
    const char *investering, *datum, *betaald, *percentage;
    const char *berekend, *ditJaar, *later;
    std::int64_t totaal;
  };
  // 10001 x 41,5 % = 4150,415, so the ceiling is 4151. Dated 2012 with 3000 paid, this year
  // (column 7) gets 3000 and later (column 8) the other 1151; with 9000 paid this year's part
  // stops at 4151. Dated 2011 the payment does not limit it, so 3000 paid still gives 4151 at
  // once.
  const std::vector<Geval> gevallen{
      {"10001", "1-3-2012", "3000", "41,5", "4151", "3000", "1151", 3000},
      {"10001", "1-3-2011", "3000", "41,5", "4151", "4151", "0", 4151},
      {"10001", "01-03-2012", "9000", "041,50%", "4151", "4151", "0", 4151},
      {"1000", "1-1-2011", "", "32,2", "322", "322", "0", 322},  // 323 in doubles
      {"10001", "", "3000", "41,5", "4151", "", "", 0},          // no date: not in the total
      {"10001", "1-3-2011", "", "", "", "", "", 0},              // no percentage
      {"", "1-3-2011", "", "41,5", "", "", "", 0},
      {"10001", "1-3-2011", "", "abc", "", "", "", 0},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::string(g.investering) + " " + g.datum + " " + g.percentage);
    GridModel s1c = grid("grdS1C");
    // Old figures in the computed columns must not survive a row that no
    // longer computes them.
    rij(s1c, 1, {"Zonnepanelen", g.investering, g.datum, g.betaald, "M1", g.percentage, "77", "77", "77"});
    // The call both fills columns 6 to 8 and returns the sum of this year's parts, so the two can
    // differ: without a date column 6 holds 4151 while the total is 0.
    EXPECT_EQ(HerberekenEnergieMilieu(s1c), g.totaal);
    EXPECT_EQ(s1c.Cell(6, 1), g.berekend);
    EXPECT_EQ(s1c.Cell(7, 1), g.ditJaar);
    EXPECT_EQ(s1c.Cell(8, 1), g.later);
  }
}

TEST(AangifteBerekening, DisinvestmentAdditionAndItsThreshold) {
  struct Geval {
    std::vector<std::vector<const char*>> rijen;
    std::vector<const char*> bijtelling;
    std::int64_t totaal, prijzen, antwoord;
    bool hoger;
  };
  // A row's addition is its percentage of the lower of investment and transfer price: 10 % of 1100
  // = 110, and 5 % of 1099 = 54,95, rounded to 55. Those prices add up to 2199, below 2200, so the
  // answer is 0 while the total keeps 165; at exactly 2200 the addition counts. In the last film
  // row 20 % of 4000 = 800, less the earlier 300, gives 500.
  const std::vector<Geval> gevallen{
      {{{"A", "10000", "2009", "1", "10", nullptr, "1100"}, {"B", "5000", "2010", "1", "5", nullptr, "1099"}},
       {"110", "55"}, 165, 2199, 0, false},
      {{{"A", "10000", "2009", "1", "10", nullptr, "1100"}, {"B", "5000", "2010", "1", "5", nullptr, "1100"}},
       {"110", "55"}, 165, 2200, 165, true},
      // min(1001 x 15 %, 3000 x 15 %) = 150,15 rounds to 150; 2,5 halves to 2.
      {{{"A", "1001", "2008", "1", "15", nullptr, "3000"}, {"B", "25", "2008", "1", "10", nullptr, "3000"}},
       {"150", "2"}, 152, 6000, 152, true},
      // Film: min(20 % of 10000, 20 % of 4000) - 1000 earlier = -200: "0".
      {{{"F", "10000", "2009", "1", "10", "20", "4000", "1000"}}, {"0"}, 0, 4000, 0, true},
      {{{"F", "10000", "2009", "1", "10", "20", "4000", "300"}}, {"500"}, 500, 4000, 500, true},
  };
  for (std::size_t i = 0; i < gevallen.size(); ++i) {
    SCOPED_TRACE(i);
    const Geval& g = gevallen[i];
    GridModel s1e = grid("grdS1E");
    for (std::size_t r = 0; r < g.rijen.size(); ++r) rij(s1e, int(r) + 1, g.rijen[r]);
    const TDesinvesteringUitkomst u = HerberekenDesinvestering(s1e);
    for (std::size_t r = 0; r < g.bijtelling.size(); ++r) EXPECT_EQ(s1e.Cell(8, int(r) + 1), g.bijtelling[r]);
    EXPECT_EQ(u.totaalBijtelling, g.totaal);
    EXPECT_EQ(u.totaalOverdrachtsprijzen, g.prijzen);
    EXPECT_EQ(u.antwoord, g.antwoord);
    EXPECT_EQ(u.label, g.hoger ? "Het totaal aan overdrachtsprijzen is hoger dan de drempel van 2200."
                               : "Het totaal aan overdrachtsprijzen is lager dan de drempel van 2200. De "
                                 "bijtelling vervalt.");
  }
}

// With the own share or the total missing the deduction stays whole, and a total of 0 gives 0
// without a division. Otherwise it is deduction x share / total: 1000 x 1 / 3 = 333,33 becomes
// 333.
TEST(AangifteBerekening, PartnershipShareIsAnExactFractionHalvesToEven) {
  EXPECT_EQ(AftrekNaSamenwerkingsverband(1000, std::nullopt, 500), 1000);
  EXPECT_EQ(AftrekNaSamenwerkingsverband(1000, 300, std::nullopt), 1000);
  EXPECT_EQ(AftrekNaSamenwerkingsverband(1000, 300, 0), 0);
  EXPECT_EQ(AftrekNaSamenwerkingsverband(1000, 1, 3), 333);
  EXPECT_EQ(AftrekNaSamenwerkingsverband(5, 1, 2), 2);  // 2,5
  EXPECT_EQ(AftrekNaSamenwerkingsverband(7, 1, 2), 4);  // 3,5
}

TEST(AangifteBerekening, SmallScaleRowsFeedTheKiaAndAClearedDateEmptiesTheRow) {
  GridModel s1d = grid("grdS1D");
  TKIA kia(2011);
  rij(s1d, 1, {"Bus", "15-03-2011", "20000", "J", "20000"});
  rij(s1d, 2, {"Pers", "1-6-2011", "449", "J", "449"});
  rij(s1d, 3, {"Kast", "1-6-2011", "-5", "J", "abc"});
  // KIAVullen brings the rows into kia, which the recalculation then takes together with the grid.
  // After a change in the grid both run again, in this order.
  KIAVullen(s1d, kia);
  TKiaUitkomst u = HerberekenKleinschaligheid(s1d, kia);
  // Three rows were filled yet there are 5 investments: blank rows take a place too, so index 0 is
  // grid row 1 and index 2 is row 3, where "abc" became 0.
  EXPECT_EQ(kia.AantalInvesteringen(), 5);
  EXPECT_EQ(kia.GetInvestering(0)->InvesteringsBedrag(), 20000u);
  EXPECT_EQ(kia.GetInvestering(2)->InvesteringsBedrag(), 0u);
  EXPECT_EQ(u.totaalDitJaar, 20000);
  EXPECT_EQ(u.aftrekDitJaar, TKIA::KIABedrag(20000, 2011));
  EXPECT_EQ(s1d.Cell(5, 1), QString::number(u.aftrekDitJaar));
  EXPECT_EQ(s1d.Cell(5, 2), "");

  // Column 1 is the date. Without it the row loses the figures in columns 5 and 6, and the
  // percentage becomes an empty text, not "0".
  s1d.SetCell(1, 1, "");
  KIAVullen(s1d, kia);
  u = HerberekenKleinschaligheid(s1d, kia);
  EXPECT_EQ(s1d.Cell(5, 1), "");
  EXPECT_EQ(s1d.Cell(6, 1), "");
  EXPECT_EQ(u.aftrekDitJaar, 0);
  EXPECT_EQ(u.percentageDitJaar, "");
}

TEST(AangifteBerekening, TypingAndCtrlDelRecomputeTheirGrid) {
  TAangifteModel m(TAangifteVariant::IB_1Balans);
  EXPECT_EQ(m.DesinvesteringUitkomst().label, "Het totaal aan overdrachtsprijzen is nog niet berekend.");
  const std::vector<const char*> cellen{"Zon", "1000", "1-1-2011", "", "M", "32,2"};
  for (int c = 0; c < int(cellen.size()); ++c) m.GridCelBewerkt("grdS1C", c, 1, cellen[std::size_t(c)]);
  EXPECT_EQ(m.TotaalEnergieOfMilieuInvestAftrek(), 322);
  EXPECT_EQ(m.Grid("grdS1C")->Cell(7, 1), "322");
  m.GridRegelVerwijderen("grdS1C", 1);
  EXPECT_EQ(m.TotaalEnergieOfMilieuInvestAftrek(), 0);
  EXPECT_EQ(m.Grid("grdS1C")->Cell(6, 1), "");
}

TEST(AangifteBerekening, TheDeductionsBecomeTheAnswersOfTheQuestionList) {
  TAangifteModel m(TAangifteVariant::IB_1Balans);
  m.InitialiseerVragen();
  const std::vector<const char*> s1c{"Zon", "1000", "1-1-2011", "", "M", "32,2"};
  for (int c = 0; c < int(s1c.size()); ++c) m.GridCelBewerkt("grdS1C", c, 1, s1c[std::size_t(c)]);
  const std::vector<const char*> s1e{"A", "10000", "2009", "1", "10", "", "2500"};
  // The price of 2500 is over the threshold of 2200, so 10 % of 2500 = 250 stands as the answer of
  // slot 73. With 322 in slot 536, slot 77 comes to 72.
  for (int c = 0; c < int(s1e.size()); ++c) m.GridCelBewerkt("grdS1E", c, 1, s1e[std::size_t(c)]);
  // Slot 77 is the sum over the deductions and follows through its parts.
  for (auto [slot, bedrag] : {std::pair{536, 322}, std::pair{73, 250}, std::pair{77, 322 - 250}}) {
    TVraag* v = m.Vraag(slot);
    ASSERT_NE(v, nullptr) << slot;
    EXPECT_EQ(v->GetAntwoord(0).toLongLong(), bedrag) << slot;
  }
}


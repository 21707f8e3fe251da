/*
 * The expectations pin down an investment deduction at two levels: a table that turns a yearly
 * total into one amount, and an object that splits this amount over single investments. Dates and
 * amounts go in per investment; the object adds them up per year, looks up the deduction for the
 * combined total and hands each investment its part. A part can then be held back to later years
 * when the investment is not yet in use. Years without a table give an error instead of 0.
 */
#include <gtest/gtest.h>

#include "foutvan.h"
#include "plugin/questions/model/kia.h"

using namespace zelvo;
using namespace zelvo::oltra;

TEST(Investeringsaftrek, TableAtItsBounds) {
  // Amounts sit on both sides of the bracket edges, and parts of a euro round up: 2201 in 2011
  // gives 28% = 616,28, so 617. In the falling bracket the reduction is taken from the maximum:
  // 200600 lies 100000 above 100600, 7,56% of that is 7560, and 15211 - 7560 = 7651. In 2009 a
  // bracket's rate covers the whole amount, so one euro more lowers the result: 37000 x 25% =
  // 9250, but 37001 x 21% = 7771.
  struct Case {
    std::int64_t amount;
    int year;
    std::int64_t deduction;
  } cases[] = {
      {2200, 2011, 0},      {2201, 2011, 617},     {54324, 2011, 15211}, {54325, 2011, 15211},
      {100600, 2011, 15211}, {100601, 2011, 15211 - 1}, {200600, 2011, 7651}, {301800, 2011, 0},
      {301801, 2011, 0},    {2300, 2012, 0},       {2301, 2012, 645},    {55248, 2012, 15470},
      {102311, 2012, 15470}, {306931, 2012, 15470 - 15470}, {306932, 2012, 0}, {2200, 2010, 0},
      {54000, 2010, 15120}, {100000, 2010, 15120}, {300000, 2010, 0},   {37000, 2009, 9250},
      {37001, 2009, 7771},  {2200, 2009, 0},       {2201, 2009, 551},   {240000, 2009, 2400},
      {240001, 2009, 0},    {50000, 2008, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(TKIA::KIABedrag(c.amount, c.year), c.deduction) << c.amount << " " << c.year;
  EXPECT_EQ(foutVan([] { TKIA::KIABedrag(1000, 2013); }), "Nieuwe investeringsaftrektabel is nog niet ingevoerd.");
}

TEST(Investeringsaftrek, SplitOverYearsAndInvestments) {
  TKIA kia(2011);
  // Asking for index 3 first makes the object fill up to that index, hence the count of four. The
  // entries 0 to 2 used below exist from here on.
  EXPECT_EQ(kia.GetInvestering(3)->OnderdeelVan(), &kia);
  EXPECT_EQ(kia.AantalInvesteringen(), 4);

  // 30.000 this year in two parts, 20.000 last year: total 50.000, 28% = 14.000.
  auto* a = kia.GetInvestering(0);
  a->SetDatum(DateTime::fromYmd(2011, 3, 1));
  a->SetInvesteringsBedrag(10001);
  auto* b = kia.GetInvestering(1);
  b->SetDatum(DateTime::fromYmd(2011, 9, 1));
  b->SetInvesteringsBedrag(19999);
  auto* c = kia.GetInvestering(2);
  // Here the amount comes before the date, for the first two investments after it. The totals must
  // come out the same in either order.
  c->SetInvesteringsBedrag(20000);
  c->SetDatum(DateTime::fromYmd(2010, 12, 31));
  auto* d = kia.GetInvestering(3);
  d->SetInvesteringsBedrag(449);  // below 450: stored as 0, no core data
  d->SetDatum(DateTime::fromYmd(2011, 1, 1));
  EXPECT_EQ(d->InvesteringsBedrag(), 0u);
  EXPECT_FALSE(d->KerngegevensZijnIngevuld());

  EXPECT_EQ(kia.TotaalInvesteringen(), 50000);
  EXPECT_EQ(kia.TotaalInvesteringenDitJaar(), 30000);
  EXPECT_EQ(kia.TotaalInvesteringenVorigJaar(), 20000);
  // C1 = ceil(30000/50000 x 14000) = 8400; fraction 0,28 exactly.
  EXPECT_EQ(a->AftrekDitJaar(), 2800u);  // 10001 x 0,28 = 2800,28
  // An investment's own part is rounded to the nearest euro, unlike the year's share, which is
  // rounded up. That lets 2800 + 5600 + 5600 meet the total of 14000.
  EXPECT_EQ(b->AftrekDitJaar(), 5600u);  // 19999 x 0,28 = 5599,72
  EXPECT_EQ(c->AftrekDitJaar(), 5600u);
  EXPECT_EQ(kia.TotaalInvesteringsaftrekDitJaar(), 14000);
  EXPECT_DOUBLE_EQ(double(kia.ToegepastPercentageDitJaar()), 0.28);

  // Not yet taken into use: only what is paid counts now.
  b->SetInGebruikGenomenInDitBoekjaar(false);
  // The full part stays 5600. With 1000 paid, 1000 counts now and 5600 - 1000 = 4600 moves to
  // later years.
  b->SetBetaaldInDitBoekjaar(1000);
  EXPECT_EQ(b->AftrekDitJaar(), 1000u);
  EXPECT_EQ(b->AftrekKomendeJaren(), 4600u);
  EXPECT_EQ(kia.TotaalInvesteringsaftrekKomendeJaren(), 4600);
  // Paying more than the deduction does not raise it: min(6000, 5600) = 5600, and nothing is left
  // to carry over.
  b->SetBetaaldInDitBoekjaar(6000);
  EXPECT_EQ(b->AftrekDitJaar(), 5600u);
  EXPECT_EQ(b->AftrekKomendeJaren(), 0u);

  EXPECT_EQ(foutVan([&] { a->SetInvesteringsBedrag(-5); }), "Een negatief bedrag is hier niet toegestaan: -5");
  // The refused amount must not have touched the stored one.
  EXPECT_EQ(a->InvesteringsBedrag(), 10001u);
  EXPECT_EQ(foutVan([&] { a->SetBetaaldInDitBoekjaar(-1); }), "Een negatief bedrag is hier niet toegestaan: -1");

  kia.AlleInvesteringenWissen();
  EXPECT_EQ(kia.AantalInvesteringen(), 0);
  EXPECT_EQ(kia.TotaalInvesteringen(), 0);
  // With the investments gone the total is 0, and the percentage must read 0 rather than come from
  // a division by that total.
  EXPECT_EQ(kia.ToegepastPercentageDitJaar(), 0);
}

TEST(Investeringsaftrek, RoundingOfTheSplitIsExact) {
  // Three equal investments of 1.000 in 2011 and one of 1.000 in 2010: total
  // 4.000, deduction 1.120 for both years. C1 = ceil(3/4 x 1120) = 840, a
  // fraction of 0,28 each; C0 = 280. Halves go to even.
  TKIA kia(2011);
  for (int i = 0; i < 3; ++i) {
    kia.GetInvestering(i)->SetDatum(DateTime::fromYmd(2011, 6, 1));
    kia.GetInvestering(i)->SetInvesteringsBedrag(1000);
  }
  kia.GetInvestering(3)->SetDatum(DateTime::fromYmd(2010, 6, 1));
  kia.GetInvestering(3)->SetInvesteringsBedrag(1000);
  EXPECT_EQ(kia.TotaalInvesteringsaftrekDitJaar(), 1120);
  EXPECT_EQ(kia.GetInvestering(3)->AftrekDitJaar(), 280u);

  // 2.201 in total: D = ceil(616,28) = 617; a 2011 part of 1.100,5 is not
  // possible, so take 1.101 + 1.100: C1 = ceil(1101/2201 x 617) = ceil(308,640...) = 309.
  TKIA two(2011);
  two.GetInvestering(0)->SetDatum(DateTime::fromYmd(2011, 1, 1));
  two.GetInvestering(0)->SetInvesteringsBedrag(1101);
  two.GetInvestering(1)->SetDatum(DateTime::fromYmd(2010, 1, 1));
  two.GetInvestering(1)->SetInvesteringsBedrag(1100);
  // Each year's share is rounded up by itself and is not the remainder of the other, so the two
  // shares add up to 618 while the table gives 617.
  EXPECT_EQ(two.GetInvestering(0)->AftrekDitJaar(), 309u);
  // ceil(1100/2201 x 617) = ceil(308,359...) = 309
  EXPECT_EQ(two.GetInvestering(1)->AftrekDitJaar(), 309u);

  // Making the object for 2013 is accepted; the error appears only once an investment is given an
  // amount.
  TKIA later(2013);
  EXPECT_EQ(foutVan([&] { later.GetInvestering(0)->SetInvesteringsBedrag(1000); }),
            "Nieuwe investeringsaftrektabel is nog niet ingevoerd.");
}

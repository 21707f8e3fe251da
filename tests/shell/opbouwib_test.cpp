// The tax build-up screen's bracket table and captions, worked by hand.
#include <gtest/gtest.h>

#include "mainprogram/shell/schermen/opbouwib.h"

using namespace zelvo;
using namespace zelvo::shell;

// Incomes on and just past each bracket bound go through the table, and the texts for income and
// tax per bracket are compared with hand-worked ones. Tax is cut down to whole euros per bracket,
// never rounded up: 18,628 gives 344,618 and shows 344. The birth date only moves the bound
// between the second and third bracket, so at 60,000 the older group has 49 more in the second and
// 49 less in the third. The second test covers the captions.
TEST(OpbouwIB, BracketTableAtItsBoundsForBothBirthDateGroups) {
  const DateTime jong = DateTime::fromYmd(1946, 1, 1);   // the 2011 bounds
  const DateTime ouder = DateTime::fromYmd(1945, 12, 31);  // born before 1946: 33,485
  struct Case {
    int inkomen;
    DateTime geboren;
    // Unused brackets must still read "0", so each case spells out all four rows.
    const char* rijen[4][2];  // income and tax text per bracket
  } cases[] = {
      // 2,000 x 1,85 % = 37 exactly (a binary product lies just below it).
      {2000, jong, {{"2.000", "37"}, {"0", "0"}, {"0", "0"}, {"0", "0"}}},
      // 18,628 x 1,85 % = 344,618.
      {18628, jong, {{"18.628", "344"}, {"0", "0"}, {"0", "0"}, {"0", "0"}}},
      {18629, jong, {{"18.628", "344"}, {"1", "0"}, {"0", "0"}, {"0", "0"}}},
      // 14,808 x 10,8 % = 1.599,264.
      {33436, jong, {{"18.628", "344"}, {"14.808", "1.599"}, {"0", "0"}, {"0", "0"}}},
      {33437, jong, {{"18.628", "344"}, {"14.808", "1.599"}, {"1", "0"}, {"0", "0"}}},
      {33436, ouder, {{"18.628", "344"}, {"14.808", "1.599"}, {"0", "0"}, {"0", "0"}}},
      // 14,857 x 10,8 % = 1.604,556.
      {33485, ouder, {{"18.628", "344"}, {"14.857", "1.604"}, {"0", "0"}, {"0", "0"}}},
      {33486, ouder, {{"18.628", "344"}, {"14.857", "1.604"}, {"1", "0"}, {"0", "0"}}},
      // 22,258 x 42 % = 9.348,36.
      {55694, jong, {{"18.628", "344"}, {"14.808", "1.599"}, {"22.258", "9.348"}, {"0", "0"}}},
      {55695, jong, {{"18.628", "344"}, {"14.808", "1.599"}, {"22.258", "9.348"}, {"1", "0"}}},
      // 4,306 x 52 % = 2.239,12.
      {60000, jong, {{"18.628", "344"}, {"14.808", "1.599"}, {"22.258", "9.348"}, {"4.306", "2.239"}}},
      {60000, ouder, {{"18.628", "344"}, {"14.857", "1.604"}, {"22.209", "9.327"}, {"4.306", "2.239"}}},
      {0, jong, {{"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}}},
  };
  for (const Case& c : cases) {
    const auto tabel = Schijventabel(Currency(c.inkomen), c.geboren);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(SchijfInkomenTekst(tabel[i]).toStdString(), c.rijen[i][0]) << c.inkomen << " bracket " << i + 1;
      EXPECT_EQ(SchijfBelastingTekst(tabel[i]).toStdString(), c.rijen[i][1]) << c.inkomen << " bracket " << i + 1;
    }
  }
}

TEST(OpbouwIB, CaptionsInTheDutchFormat) {
  // The rate is shown with two decimals and a comma, also when it is a whole percentage.
  EXPECT_EQ(SchijfTariefTekst(1), "1,85 %");
  EXPECT_EQ(SchijfTariefTekst(2), "10,80 %");
  EXPECT_EQ(SchijfTariefTekst(3), "42,00 %");
  EXPECT_EQ(SchijfTariefTekst(4), "52,00 %");
  // A zero amount selects the plain caption and an amount of 1 the longer one. The trailing spaces
  // are part of the text.
  EXPECT_EQ(SubtotaalBox1Tekst(Currency()), "Subtotaal box I    ");
  EXPECT_EQ(SubtotaalBox1Tekst(Currency(1)), "Subtotaal box I, min. Tax Credit Box 2   ");
  EXPECT_EQ(BronbelastingTekst(Currency(12345)), "af: Te verrekenen buitenlandse bronbelasting Box III, max 12.345");
  // The raw value counts ten-thousandths, so 12345000 is 1234,5. This text has no thousands dot,
  // unlike the caption above.
  EXPECT_EQ(CompensatieTekst(Currency::fromRaw(12345000)), "1234,5");
  EXPECT_EQ(CompensatieTekst(Currency(20000)), "20000");
}

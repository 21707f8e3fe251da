/*
 * Checks the conversion between typed text and dates, month arithmetic, and the reading of yes and
 * no. Text that is not a date becomes a special "no date" value instead of an error, and that
 * value is written back as empty text.
 */
#include <gtest/gtest.h>

#include "foutvan.h"
#include "plugin/questions/bestanden/datums.h"

using namespace zelvo;
using namespace zelvo::oltra;

TEST(Datums, ValidatorAndReaderAgree) {
  struct Case {
    const char* text;
    bool valid;
    const char* written;  // DatumNaarTekst(TekstNaarDatum(text))
  } cases[] = {
      {"01-01-2011", true, "01-01-2011"}, {"1-1-2011", true, "01-01-2011"},  {"31-12-2199", true, "31-12-2199"},
      {"1-1-1901", true, "01-01-1901"},   {"31-12-1900", false, "31-12-1900"}, {"01-01-2200", false, "01-01-2200"},
      {"31-02-2011", false, ""},          {"29-02-2012", true, "29-02-2012"}, {"aa-01-2011", false, ""},
      {"01/01/2011", false, ""},          {"", false, ""},                    {"01-01", false, ""},
      {"1--2011", false, ""},             {"+1-1-2011", false, ""},           {"01-01-2011-1", false, ""},
  };
  // The validator is stricter than the reader: 31-12-1900 is refused for its year, yet it is read
  // and written back unchanged. An impossible day such as 31-02-2011 comes back empty.
  for (const auto& c : cases) {
    EXPECT_EQ(IsGeldigeDatumTekst(c.text), c.valid) << c.text;
    EXPECT_EQ(DatumNaarTekst(TekstNaarDatum(c.text)), c.written) << c.text;
    // A text the validator accepts is never read as "no date".
    if (c.valid) {
      EXPECT_FALSE(IsGeenDatum(TekstNaarDatum(c.text))) << c.text;
    }
  }
  EXPECT_EQ(TekstNaarDatum("xx").value(), 2.0);
}

TEST(Datums, WritingAndArithmetic) {
  EXPECT_EQ(DatumNaarTekst(DateTime(2.0)), "");
  // Values below 10 are written as empty; day 10 is the first written, as 9 January 1900.
  EXPECT_EQ(DatumNaarTekst(DateTime(9.99)), "");
  EXPECT_EQ(DatumNaarTekst(DateTime(10.0)), "09-01-1900");
  EXPECT_EQ(DatumNaarTekst(DateTime::fromYmd(2011, 3, 7)), "07-03-2011");

  // 29 February has no counterpart in 2013, so the day drops to 28.
  EXPECT_EQ(JaarPlusEen(DateTime::fromYmd(2012, 2, 29)).value(), DateTime::fromYmd(2013, 2, 28).value());
  EXPECT_EQ(JaarPlusEen(DateTime::fromYmd(2011, 5, 31)).value(), DateTime::fromYmd(2012, 5, 31).value());
  EXPECT_EQ(JaarVanDatum(DateTime::fromYmd(2011, 12, 31)), 2011);

  EXPECT_EQ(MaandAfkorting(1), "jan");
  EXPECT_EQ(MaandAfkorting(3), "mrt");
  EXPECT_EQ(MaandAfkorting(9), "sept");
  EXPECT_EQ(MaandAfkorting(12), "dec");
  EXPECT_EQ(MaandAfkorting(0), "???");
  EXPECT_EQ(MaandAfkorting(13), "???");

  EXPECT_EQ(AantalMaanden(2011, 3, 2011, 3), 1);
  // Both end months count: November, December, January and February make 4.
  EXPECT_EQ(AantalMaanden(2010, 11, 2011, 2), 4);
  EXPECT_EQ(AantalMaanden(2011, 1, 2011, 12), 12);
  EXPECT_EQ(foutVan([] { AantalMaanden(2011, 3, 2011, 2); }), "Ongeldig interval");
}

TEST(JaNee, TextsAndChecks) {
  EXPECT_EQ(JaNeeTekst(true), "Ja");
  EXPECT_EQ(JaNeeTekst(false), "Nee");
  EXPECT_TRUE(JaNeeNaarBoolean("Ja"));
  EXPECT_FALSE(JaNeeNaarBoolean("Nee"));
  EXPECT_TRUE(JaNeeNaarBoolean2("Ja"));
  // Case and trailing blanks matter, and the message repeats the input in brackets.
  for (const char* t : {"ja", "JA", "", "Nee "})
    EXPECT_EQ(foutVan([&] { JaNeeNaarBoolean(t); }), QString("Ongeldige invoer : [") + t + "]  Ja of Nee verwacht.");
  // Accepts the single letter in either case, and refuses the full word that JaNeeNaarBoolean
  // requires.
  for (const char* t : {"J", "n", "N", "j"}) EXPECT_TRUE(IsJaOfNee(t)) << t;
  for (const char* t : {"", "Ja", "x"}) EXPECT_FALSE(IsJaOfNee(t)) << t;
}

/*
 * Checks the conversion between numbers and texts with a decimal comma, and the tests for ranges,
 * whole numbers and empty values built around it. Most tests run a table of cases through a loop
 * and stream the input into the message, so that a failing row can be recognised. Written numbers
 * are compared as exact texts, which makes rounding, padding and the switch to an exponent part of
 * what is fixed here.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <limits>

#include "foutvan.h"
#include "plugin/questions/bestanden/getallen.h"

using namespace zelvo::oltra;

// A dot is refused both as decimal sign and as thousands separator, and 1e999 is refused instead
// of becoming infinity. The TekstNaar functions give 0 for a text that does not parse, so
// LeesFloat's result is what tells "abc" from "0".
TEST(Getallen, ReadingTexts) {
  struct Case {
    const char* text;
    bool parses;
    double value;
  } cases[] = {
      {"12,5%", true, 12.5},  {" 12,5 ", true, 12.5}, {"-3", true, -3},     {",5", true, 0.5},
      {"1e3", true, 1000},    {"abc", false, 0},      {"", false, 0},       {"12.5", false, 0},
      {"1.234,5", false, 0},  {"1,2,3", false, 0},    {"%", false, 0},      {"12,5 %", true, 12.5},
      {"1e", false, 0},       {"1e999", false, 0},
  };
  for (const auto& c : cases) {
    double v = -1;
    EXPECT_EQ(LeesFloat(c.text, v), c.parses) << c.text;
    EXPECT_DOUBLE_EQ(TekstNaarFloat(c.text), c.value) << c.text;
    EXPECT_DOUBLE_EQ(TekstNaarDouble(c.text), c.value) << c.text;
  }

  EXPECT_TRUE(IsGeldigPercentage("100"));
  EXPECT_TRUE(IsGeldigPercentage("0%"));
  EXPECT_FALSE(IsGeldigPercentage("100,01"));
  EXPECT_FALSE(IsGeldigPercentage("-1"));
  EXPECT_FALSE(IsGeldigPercentage("abc"));  // not read as 0
  EXPECT_TRUE(IsGeldigGetal("50,5%"));

  EXPECT_TRUE(GetalBinnenBereik("2,5", 1, 3));
  // The upper bound itself lies inside the range.
  EXPECT_TRUE(GetalBinnenBereik("3", 1, 3));
  EXPECT_FALSE(GetalBinnenBereik("3,01", 1, 3));
  EXPECT_FALSE(GetalBinnenBereik("2%", 1, 3));  // no "%" here
  EXPECT_FALSE(GetalBinnenBereik("x", -10, 10));
}

// Stricter than LeesFloat, which takes spaces around the number and "1e3". The long cases sit at
// the limits of a signed 64-bit integer: one above the maximum must fail, so checking for digits
// alone is not enough.
TEST(Getallen, WholeNumbers) {
  struct Case {
    const char* text;
    bool whole;
  } cases[] = {
      {"0", true},    {"-12", true},  {"+7", true},  {"9223372036854775807", true}, {"9223372036854775808", false},
      {"-9223372036854775808", true}, {"", false},   {"-", false},                  {"1,0", false},
      {" 1", false},  {"1e3", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsGeheelGetal(c.text), c.whole) << c.text;

  EXPECT_EQ(GetalNaarTekst(-1234567890123), "-1234567890123");
  EXPECT_EQ(GetalNaarTekst(0), "0");
  // Padded with zeros on the left to nine digits.
  EXPECT_EQ(FiscaalNrTekst(12345), "000012345");
  EXPECT_EQ(FiscaalNrTekst(123456789), "123456789");
}

// 2.5 becomes 3 and -2.5 becomes -3, where rounding to even would give 2 and -2. Seven significant
// digits survive: 1234567.89 is written as 1234568,00, and 12345678.9 goes over to an exponent. A
// negative value that rounds to zero loses its sign.
TEST(Getallen, FixedNotationRoundsTiesAwayFromZero) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {1.25, 3, "1,250"},          {0.125, 2, "0,13"},          {2.5, 0, "3"},           {-2.5, 0, "-3"},
      {-1.25, 1, "-1,3"},          {12.55, 1, "12,6"},          {5, 1, "5,0"},           {1234.56, 1, "1234,6"},
      {0.06, 1, "0,1"},            {9.96, 1, "10,0"},           {-0.04, 1, "0,0"},       {0, 2, "0,00"},
      {1234567.89, 2, "1234568,00"}, {0.1234567891, 9, "0,123456800"}, {12345678.9, 1, "1,234568E7"},
      {1.005, 2, "1,00"},  // the double lies below the tie
  };
  for (const auto& c : cases) EXPECT_EQ(FloatNaarTekst(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
  EXPECT_EQ(FloatNaarTekst(-std::numeric_limits<double>::infinity(), 2), "-INF");
  EXPECT_EQ(FloatNaarTekst(std::numeric_limits<double>::quiet_NaN(), 2), "NAN");
  EXPECT_EQ(FloatNaarTekst1(12.55), "12,6");
  EXPECT_EQ(FloatNaarTekst1(1234.56), "1234,6");
}

// The digits are a minimum for the whole part: 123.4 at width 2 keeps its 123, and a minus sign
// comes on top of the width. The limit of seven significant digits does not hold here, as the case
// with ten decimals shows.
TEST(Getallen, FixedWidth) {
  struct Case {
    double value;
    int digits, decimals;
    const char* text;
  } cases[] = {
      {1.5, 2, 8, "01,50000000"}, {-1.5, 2, 8, "-01,50000000"}, {3.7, 3, 0, "004"},
      {0.125, 1, 2, "0,13"},      {123.4, 2, 1, "123,4"},       {1.23456789012, 1, 10, "1,2345678901"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FloatNaarTekstBreedte(c.value, c.digits, c.decimals), c.text) << c.value;
  // Two digits, the comma and eight decimals.
  EXPECT_EQ(FloatNaarTekstBreedte(1.5, 2, 8).size(), 11);
}

TEST(Getallen, DebtOrClaimAndEmptyValues) {
  for (const char* t : {"s", "V", "Schuld", "vordering"}) EXPECT_TRUE(IsSchuldOfVordering(t)) << t;
  for (const char* t : {"", "SV", "schulden"}) EXPECT_FALSE(IsSchuldOfVordering(t)) << t;

  // A number counts as empty when it is zero or as close to it as 0.0000001, but the text "0" is a
  // filled value.
  struct Case {
    QVariant v;
    bool leeg;
  } cases[] = {
      {QVariant(), true},          {QVariant(QString()), true},   {QVariant(QString("0")), false},
      {QVariant(0), true},         {QVariant(5), false},          {QVariant(qlonglong(0)), true},
      {QVariant(qlonglong(-3)), false}, {QVariant(uint(0)), true}, {QVariant::fromValue<uchar>(0), true},
      {QVariant(false), true},     {QVariant(true), false},       {QVariant(0.0), true},
      {QVariant(0.0000001), true}, {QVariant(5000.0), false},     {QVariant(-2.0), false},
      {QVariant(12.5), false},
  };
  for (const auto& c : cases) EXPECT_EQ(VariantWaardeLeeg(c.v), c.leeg) << c.v.toString().toStdString();
  // An unsupported type must throw instead of passing for empty or filled.
  const QString msg = foutVan([] { VariantWaardeLeeg(QVariant(QDate(2011, 1, 1))); });
  EXPECT_EQ(msg, "VariantWaardeLeeg nog niet voorbereid voor variant-type " + QString::number(QMetaType::QDate));
}

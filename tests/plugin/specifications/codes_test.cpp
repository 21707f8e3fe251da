// The country and currency tables and the checks of a typed code.
#include <gtest/gtest.h>

#include "plugin/specifications/core/landcodes.h"
#include "plugin/specifications/core/valutacodes.h"

namespace zelvo::specifications {
namespace {

TEST(Landcodes, TableAsStored) {
  const QList<TLandcode>& table = Landcodes();
  // Stops the test on a wrong size, since first(), last() and the fixed indexes below rely on the
  // rows being there.
  ASSERT_EQ(table.size(), 80);
  EXPECT_EQ(table.first().Code, "ARG");
  EXPECT_EQ(table.last().Voluit, "Land niet in deze lijst");
  int yug = 0;
  for (const TLandcode& c : table) {
    yug += c.Code == "YUG";
    EXPECT_EQ(c.Code.size(), 3);
    EXPECT_EQ(c.Code, c.Code.toUpper());
  }
  // Codes are not unique: five rows share YUG, so a code alone does not identify a row.
  EXPECT_EQ(yug, 5);
  // An item is the name, two blanks and the code; the name's own blank makes three here.
  EXPECT_EQ(landcodeItems()[18], "Frankrijk   FRA");  // the name ends in a blank
  EXPECT_EQ(landcodeItems()[0], QString::fromUtf8("Argentinië  ARG"));
}

TEST(Landcodes, CheckOfATypedCode) {
  for (const char* valid : {"nld", "Nld", "NLD", "xxx", "yug"}) EXPECT_TRUE(IsGeldigeLandcode(valid)) << valid;
  // Case is ignored but blanks are not trimmed, so a code with a blank before or after it is
  // refused.
  for (const char* invalid : {" NLD", "NL", "NLD ", "", "EUR"}) EXPECT_FALSE(IsGeldigeLandcode(invalid)) << invalid;

  QStringList asked;
  // Builds a function used in place of the picker window: it notes the refused code and returns
  // the given answer, where no value means closed without a choice. The answer is captured by
  // value because the inner function outlives this call.
  const auto picker = [&asked](std::optional<QString> answer) {
    return [&asked, answer](const QString& refused) {
      asked.append(refused);
      return answer;
    };
  };
  // A valid code comes back as typed, not in capitals; BEL would appear if the picker had been
  // asked.
  EXPECT_EQ(ControleerLandcode("nld", picker(QString("BEL"))).text, "nld");
  EXPECT_TRUE(asked.isEmpty());
  const CodeCheck chosen = ControleerLandcode("NL", picker(QString("NLD")));
  EXPECT_TRUE(chosen.ok);
  EXPECT_EQ(chosen.text, "NLD");
  const CodeCheck closed = ControleerLandcode(" NLD", picker(std::nullopt));
  EXPECT_FALSE(closed.ok);
  EXPECT_EQ(closed.text, "");
  EXPECT_EQ(asked, (QStringList{"NL", " NLD"}));
  EXPECT_EQ(landcodeBestaatNietTekst("NL"), "Landcode \"NL\" bestaat niet. Kies een land uit onderstaande lijst.");
}

TEST(Valutacodes, TableAndFactors) {
  ASSERT_EQ(Valutacodes().size(), 26);
  struct Case {
    const char* code;
    int factor;
  };
  // -1 means the code is not in the table, so it can't be mistaken for a factor.
  const Case cases[] = {{"USD", 1}, {"usd", 1}, {"jpy", 100}, {"IDR", 10000}, {"KRW", 1000},
                        {"DKK", 10}, {"CHF", 1}, {"EUR", -1}, {" USD", -1}, {"", -1}};
  for (const Case& c : cases) EXPECT_EQ(ValutaFactor(c.code), c.factor) << c.code;
  EXPECT_FALSE(IsBestaandeValutacode("EUR"));
  EXPECT_EQ(valutacodeItems()[18], "Nwe Roemeense Leu  RON");
}

TEST(Valutacodes, CheckFillsAnEmptyFactorOnly) {
  int opened = 0;
  const auto pick = [&opened](std::optional<QString> answer) {
    return [&opened, answer](const QString&) {
      ++opened;
      return answer;
    };
  };
  // No value for factor means there is no factor to fill, which differs from an empty one: only
  // the empty one receives the table's factor.
  struct Case {
    const char* code;
    std::optional<QString> factor;
    std::optional<QString> picked;
    bool ok;
    const char* codeAfter;
    std::optional<QString> factorAfter;
    int opened;
  };
  const Case cases[] = {
      {"usd", QString(""), std::nullopt, true, "usd", QString("1"), 0},
      {"jpy", QString(""), std::nullopt, true, "jpy", QString("100"), 0},
      {"jpy", QString("7"), std::nullopt, true, "jpy", QString("7"), 0},  // never overwritten
      {"jpy", std::nullopt, std::nullopt, true, "jpy", std::nullopt, 0},
      {"   ", QString(""), std::nullopt, true, "   ", QString(""), 0},  // blanks only: empty
      {"EUR", QString(""), QString("DKK"), true, "DKK", QString("10"), 1},
      {"?", QString("3"), QString("USD"), true, "USD", QString("3"), 1},
      {"EUR", QString(""), std::nullopt, false, "", QString(""), 1},  // closed
  };
  for (const Case& c : cases) {
    // The counter is shared by all rows through the captured reference, so each row has to start
    // from zero.
    opened = 0;
    // For EUR with an empty factor, the picker opens once, returns DKK, and the factor becomes 10.
    // For "?" with factor 3, USD is chosen but the 3 stays, though the table gives 1.
    const ValutaCheck check = ControleerValutacode(c.code, c.factor, pick(c.picked));
    EXPECT_EQ(check.ok, c.ok) << c.code;
    EXPECT_EQ(check.code, c.codeAfter) << c.code;
    EXPECT_EQ(check.factor, c.factorAfter) << c.code;
    EXPECT_EQ(opened, c.opened) << c.code;
  }
  EXPECT_EQ(valutacodeBestaatNietTekst("EUR"),
            "Valutacode \"EUR\" bestaat niet. Kies een valuta uit onderstaande lijst.");
}

}  // namespace
}  // namespace zelvo::specifications

#include <gtest/gtest.h>

#include "mainprogram/pdfforms/waarderegels.h"
#include "tests/pdfforms/pdfforms_support.h"

namespace zelvo::pdfforms {
namespace {

TEST(ValueRules, AmountsAndDates) {
  EXPECT_EQ(BedragTekst(Currency()), "0");
  EXPECT_EQ(BedragTekst(Currency::fromRaw(12345000)), "1234,5");
  EXPECT_EQ(BedragTekst(Currency(-300)), "-300");
  EXPECT_EQ(BedragTekst(Currency::fromRaw(10009900)), "1000,99");
  EXPECT_EQ(BedragTekst(Currency(1234567)), "1234567");  // no thousands separator

  const DateTime d = DateTime::fromYmd(2011, 3, 7);
  struct Case {
    const char* pattern;
    const char* text;
  };
  for (const Case& c : {Case{"DDMMYYYY", "07032011"}, Case{"ddmmyyyy", "07032011"}, Case{"DD", "07"},
                        Case{"MM", "03"}, Case{"YYYY", "2011"}, Case{"DDMM", "0703"}})
    EXPECT_EQ(DatumTekst(d, c.pattern), c.text) << c.pattern;
  // An empty database date is never printed as a date.
  for (const char* p : {"DDMMYYYY", "DD", "MM", "YYYY", "DDMM"}) EXPECT_EQ(DatumTekst(DateTime(), p), "") << p;
  EXPECT_TRUE(IsJa("J"));
  for (const char* no : {"j", "N", "", "JA", " J"}) EXPECT_FALSE(IsJa(no)) << no;
}

// The partner questions: which boxes are crossed for the answers G (married),
// H (all year), V (meets the conditions), M (months in one household), P
// (fiscal partner) and the return type, and whether the other person is
// written as fiscal partner.
TEST(PartnerQuestions, Table) {
  struct Case {
    const char* eh;
    const char* G;
    const char* H;
    const char* V;
    int M;
    const char* P;
    const char* soort;
    const char* beschouwd;  // C: NL_BELPLBESCHOUWD
    const char* beide;      // C: BEIDE_BINBELPL
    QStringList kruisjes;
    bool fiscaal;
  };
  const Case cases[] = {
      {"N", "J", "J", "", 12, "J", "F", "", "", {"if_echtgenoot_partner_n"}, false},
      {"N", "J", "J", "", 11, "N", "F", "", "", {"if_echtgenoot_partner_n"}, true},
      {"", "", "", "", 0, "", "F", "", "", {"if_echtgenoot_partner_n"}, false},
      {"J", "J", "J", "", 12, "J", "F", "", "", {"if_echtgenoot_partner_j", "Beiden_Ja", "if_1a_j", "if_1a_j_5"}, false},
      {"J", "J", "N", "", 5, "J", "F", "", "",
       {"if_echtgenoot_partner_j", "Beiden_Ja", "if_1a_j", "if_1a_j_4", "if_1a_j_5", "if_1a_j_5"}, true},
      // The Part's case: type F, G "N", V "J", M 0.
      {"J", "N", "", "J", 0, "N", "F", "", "",
       {"if_echtgenoot_partner_j", "Beiden_Ja", "if_1a_n", "if_1a_n_1", "if_voorwaarden_j", "if_basisadm_n",
        "if_1a_n_2"},
       false},
      {"J", "N", "", "J", 8, "J", "F", "", "",
       {"if_echtgenoot_partner_j", "Beiden_Ja", "if_1a_n", "if_1a_n_1", "if_voorwaarden_j", "if_basisadm_j",
        "if_1a_j_5", "if_1a_j_1", "if_1a_n_4", "if_1a_j_5"},
       true},
      // G empty instead of "N": the same boxes, but no fiscal-partner details.
      {"J", "", "", "J", 8, "J", "F", "", "",
       {"if_echtgenoot_partner_j", "Beiden_Ja", "if_1a_n", "if_1a_n_1", "if_voorwaarden_j", "if_basisadm_j",
        "if_1a_j_5", "if_1a_j_1", "if_1a_n_4", "if_1a_j_5"},
       false},
      {"J", "N", "", "N", 3, "N", "P", "", "",
       {"if_echtgenoot_partner_j", "Beiden_Ja", "if_1a_n", "if_1a_n_1", "if_voorwaarden_n", "if_1a_n_2"}, false},
      {"J", "N", "", "J", 12, "J", "P", "", "",
       {"if_echtgenoot_partner_j", "Beiden_Ja", "if_1a_n", "if_1a_n_1", "if_voorwaarden_j", "if_basisadm_heel_j",
        "if_1a_j_1", "if_1a_j_3"},
       true},
      {"J", "N", "", "J", 9, "N", "P", "", "",
       {"if_echtgenoot_partner_j", "Beiden_Ja", "if_1a_n", "if_1a_n_1", "if_voorwaarden_j", "if_basisadm_heel_n",
        "if_basisadm_deel_j", "if_1a_j_1", "if_1a_n_3"},
       false},
      {"J", "J", "N", "", 12, "J", "P", "", "",
       {"if_echtgenoot_partner_j", "Beiden_Ja", "if_1a_n", "if_1a_j_4", "if_1a_j_5"}, false},
      {"J", "J", "N", "", 4, "N", "C", "J", "J",
       {"if_echtgenoot_partner_j", "Beiden_Ja", "if_1a_n", "if_1a_j_4", "if_1a_n_5", "if_1a_n_3"}, true},
      {"J", "J", "J", "", 12, "J", "C", "J", "N", {"if_echtgenoot_partner_j", "Beiden_Nee"}, false},
  };
  for (const Case& c : cases) {
    PartnerAntwoorden a;
    a.echtgenootHuisgenoot = c.eh;
    a.G = c.G;
    a.H = c.H;
    a.V = c.V;
    a.M = c.M;
    a.P = c.P;
    a.soortBiljet = c.soort;
    a.nlBelplBeschouwd = c.beschouwd;
    a.beideBinBelpl = c.beide;
    const PartnerUitkomst u = PartnerVragen(a);
    const std::string row = std::string(c.soort) + " G=" + c.G + " H=" + c.H + " V=" + c.V +
                            " M=" + std::to_string(c.M) + " P=" + c.P;
    EXPECT_EQ(u.kruisjes, c.kruisjes) << row;
    EXPECT_EQ(u.fiscalePartnerGegevens, c.fiscaal) << row;
  }
}

}  // namespace
}  // namespace zelvo::pdfforms

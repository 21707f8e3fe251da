// The rules a grid cell must pass when it is left, as one table.
#include <gtest/gtest.h>

#include "plugin/clients/aangifte/aangiftemodel.h"

using namespace zelvo::oltra;

// The grid name and the column pick the rule together: column 2 is a date in grdS1C but an amount
// of at least 450 in grdS1D. ControleerCel must return true exactly for the rows without a
// message, and a refusal must give its text to the letter.
TEST(AangifteCelregels, EachColumnAcceptsWhatItsRuleAccepts) {
  struct Geval {
    const char* grid;
    int kolom;
    const char* tekst;
    const char* melding;  // nullptr: passes
  };
  const char* pct = "Getal tussen 0 en 100.";
  const char* geheel = "Geheel getal verplicht";
  // Exactly the longest name that passes; 71 characters are refused further down. The table keeps
  // only the c_str pointer, so this string has to live as long as the table does.
  const std::string zeventig(70, 'a');
  // The limits themselves are allowed: 450, 2006 and 2011 pass, while 449, 2005 and 2012 do not.
  // 4294967296 is 2 to the power 32, one more than an unsigned 32-bit number holds, and is refused
  // with the same text as 449. The street name counts 25 characters against a limit of 24.
  const std::vector<Geval> gevallen{
      {"grdS1C", 5, "", nullptr},  // an empty cell always passes
      {"grdS1D", 2, "", nullptr},
      {"grdS1C", 5, "45%", nullptr},
      {"grdS1C", 5, "45,5", nullptr},
      {"grdS1C", 5, "101", pct},
      {"grdS1C", 5, "-1", pct},
      {"grdS1C", 5, "abc", pct},
      {"grdS1C", 1, "12,5", geheel},
      {"grdS1C", 2, "31-2-2011", "Gebruik de Nederlandse datumnotatie: d-m-jjjj"},
      {"grdS1C", 2, "1-3-2011", nullptr},
      {"grdS1C", 4, "M-123/x", nullptr},  // not checked
      {"grdS1D", 1, "2011-03-01", "Gebruik de Nederlandse datumnotatie: dd-mm-jjjj"},
      {"grdS1D", 2, "450", nullptr},
      {"grdS1D", 2, "449", "Geheel getal, minimaal 450"},
      {"grdS1D", 2, "450,5", "Geheel getal, minimaal 450"},
      {"grdS1D", 2, "4294967296", "Geheel getal, minimaal 450"},
      {"grdS1D", 3, "n", nullptr},
      {"grdS1D", 3, "X", "Gebruik J of N"},
      {"grdS1D", 4, "-1", "Geheel getal, minimaal 0"},
      {"grdS1E", 2, "2005", "Geheel getal, tussen 2006 en 2011"},
      {"grdS1E", 2, "2006", nullptr},
      {"grdS1E", 2, "2011", nullptr},
      {"grdS1E", 2, "2012", "Geheel getal, tussen 2006 en 2011"},
      {"grdS1E", 5, "100%", nullptr},
      {"grdAandeelhouders", 0, "0", nullptr},
      {"grdAandeelhouders", 0, "123456782", nullptr},
      {"grdAandeelhouders", 1, zeventig.c_str(), nullptr},
      {"grdAandeelhouders", 2, "Een straatnaam van 25 tek", "De straatnaam mag niet langer zijn dan 24 tekens"},
      {"grdAandeelhouders", 5, "Woonplaats met 24 tekens", nullptr},
      {"grdAandeelhouders", 10, "100,01", pct},
      {"grdAandeelhouders", 7, "1,5", geheel},
      {"grdAandeelhouders", 4, "bis", nullptr},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::string(g.grid) + " " + std::to_string(g.kolom) + " '" + g.tekst + "'");
    // The message starts out filled, so a cell that passes must also wipe what an earlier check
    // left behind.
    QString tekst = QString::fromUtf8(g.tekst), melding = "oud";
    EXPECT_EQ(ControleerCel(g.grid, g.kolom, tekst, melding, {}), g.melding == nullptr);
    EXPECT_EQ(melding, g.melding ? g.melding : "");
  }
  // Differs from the accepted 123456782 in its last digit only, so length and characters cannot be
  // what refuses it.
  QString tekst = "123456789", melding;
  EXPECT_FALSE(ControleerCel("grdAandeelhouders", 0, tekst, melding, {}));
  EXPECT_FALSE(melding.isEmpty()) << "the fiscal number check gives its own message";
  tekst = QString(71, QLatin1Char('a'));
  EXPECT_FALSE(ControleerCel("grdAandeelhouders", 1, tekst, melding, {}));
  EXPECT_EQ(melding, "De naam mag niet langer zijn dan 70 tekens");
}

// Blanks in front become zeros, so " 41,50%" keeps its seven characters as "041,50%". Text in
// another form comes back unchanged, even a number such as "41,5", so a refused entry is not
// altered here.
TEST(AangifteCelregels, PercentageExitPadsThreeDigitsAndLeavesOtherTextAlone) {
  EXPECT_EQ(PercentageBijVerlaten(" 41,50%"), "041,50%");
  EXPECT_EQ(PercentageBijVerlaten("  5,00%"), "005,00%");
  EXPECT_EQ(PercentageBijVerlaten("100,00%"), "100,00%");
  EXPECT_EQ(PercentageBijVerlaten("abc"), "abc");
  EXPECT_EQ(PercentageBijVerlaten("41,5"), "41,5");
  EXPECT_EQ(PercentageBijVerlaten(""), "");
}

TEST(AangifteCelregels, LeavingACellInTheModel) {
  TAangifteModel m(TAangifteVariant::VPB_1Balans);
  QStringList gevraagd;
  // The code comes in by reference. Returning true accepts whatever it holds by then, which is how
  // a typed QQQ ends up as BE in the cell; returning false refuses the cell.
  m.LandcodeControle = [&](QString& code) {
    // Noted before the code can be replaced, so the list holds what was typed.
    gevraagd << code;
    if (code == "NL") return true;
    if (code == "QQQ") {
      code = "BE";  // the picker's choice
      return true;
    }
    return false;  // closed
  };
  QString melding;
  // The column comes before the row here, as it does in VerlaatCel and Cell.
  m.GridCelBewerkt("grdAandeelhouders", 6, 1, "QQQ");
  EXPECT_TRUE(m.VerlaatCel("grdAandeelhouders", 6, 1, melding));
  EXPECT_EQ(m.Grid("grdAandeelhouders")->Cell(6, 1), "BE");
  m.GridCelBewerkt("grdAandeelhouders", 6, 2, "XX");
  EXPECT_FALSE(m.VerlaatCel("grdAandeelhouders", 6, 2, melding));
  EXPECT_EQ(melding, "Ongeldige landcode");
  // One question per cell left, and the BE that was put in its place is not asked about again.
  EXPECT_EQ(gevraagd, QStringList({"QQQ", "XX"}));

  m.GridCelBewerkt("grdS1C", 5, 1, "abc");
  EXPECT_FALSE(m.VerlaatCel("grdS1C", 5, 1, melding));
  // A refused text stays in the cell, so the user can correct it.
  EXPECT_EQ(m.Grid("grdS1C")->Cell(5, 1), "abc");
  m.GridCelBewerkt("grdS1C", 5, 1, " 32,20%");
  EXPECT_TRUE(m.VerlaatCel("grdS1C", 5, 1, melding));
  EXPECT_EQ(m.Grid("grdS1C")->Cell(5, 1), "032,20%");

  // Leaving an investment amount completes its row and its investment.
  m.GridCelBewerkt("grdS1D", 1, 1, "01-03-2011");
  // The date of the same row is already there, and the deduction expected below is the one for
  // 2011. Leaving the amount then puts J in column 3 and the full 20000 in column 4.
  m.GridCelBewerkt("grdS1D", 2, 1, "20000");
  EXPECT_TRUE(m.VerlaatCel("grdS1D", 2, 1, melding));
  EXPECT_EQ(m.Grid("grdS1D")->Cell(3, 1), "J");
  EXPECT_EQ(m.Grid("grdS1D")->Cell(4, 1), "20000");
  // Row 1 of the grid is investment 0 of the KIA.
  EXPECT_EQ(m.KIA().GetInvestering(0)->BetaaldInDitBoekjaar(), 20000u);
  EXPECT_EQ(m.KiaUitkomst().aftrekDitJaar, TKIA::KIABedrag(20000, 2011));
  m.GridCelBewerkt("grdS1D", 2, 2, "449");
  EXPECT_FALSE(m.VerlaatCel("grdS1D", 2, 2, melding));
  // A refused amount completes nothing: column 3 of row 2 stays empty.
  EXPECT_EQ(m.Grid("grdS1D")->Cell(3, 2), "");
}

TEST(AangifteCelregels, HintsFollowTheColumnAndTheCitizenNumber) {
  TAangifteModel m(TAangifteVariant::VPB_1Balans);
  const GridModel& s1c = *m.Grid("grdS1C");
  EXPECT_TRUE(CelHint(s1c, "grdS1C", 1, 1).startsWith("Totaalbedrag waarvoor, al dan niet"));
  EXPECT_EQ(CelHint(s1c, "grdS1C", 8, 1), "(geen toelichting beschikbaar)");
  EXPECT_EQ(CelHint(s1c, "grdS1C", 0, 1), "(geen toelichting beschikbaar)");
  EXPECT_EQ(CelHint(s1c, "grdS1D", 0, 1), "");
  GridModel& ah = *m.Grid("grdAandeelhouders");
  EXPECT_TRUE(CelHint(ah, "grdAandeelhouders", 0, 1).contains("\r\nLeeglaten als de persoon geen sofinr heeft."));
  EXPECT_EQ(CelHint(ah, "grdAandeelhouders", 2, 1), "De straatnaam van het woonadres van de aandeelhouder.");
  // A zero does not count as a citizen number, so the address is still asked for.
  ah.SetCell(0, 1, "0");
  EXPECT_EQ(CelHint(ah, "grdAandeelhouders", 2, 1), "De straatnaam van het woonadres van de aandeelhouder.");
  // CelHint reads column 0 of the same row. With a real number there the address column gets
  // another hint, but column 7, about the shares, keeps its own.
  ah.SetCell(0, 1, "123456782");
  EXPECT_EQ(CelHint(ah, "grdAandeelhouders", 2, 1), "Hoeft niet te worden ingevuld als het BSN is ingevuld");
  EXPECT_TRUE(CelHint(ah, "grdAandeelhouders", 7, 1).startsWith("De nominale waarde van de gewone aandelen"));
}

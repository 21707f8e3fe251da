// The main window's rules without a window: age and date labels, premium
// days with the C-return warnings, the children page's layout.
#include <gtest/gtest.h>

#include "mainprogram/shell/hoofdvenster/paginaregels.h"

using namespace zelvo;
using namespace zelvo::shell;

namespace {

// Plain functions are given ages, dates, premium periods and page measures, and their texts, day
// counts, warnings and rectangles are checked without a window. An age of -1 stands for an unknown
// birth date and gives an empty label, and an empty date does the same for the return date. The
// message about high age starts at 101, not at 100.
TEST(PaginaRegels, AgeAndReturnDateTexts) {
  EXPECT_EQ(leeftijdTekst(-1), "");
  EXPECT_EQ(leeftijdTekst(0), "0 jr ('11)");
  EXPECT_EQ(leeftijdTekst(100), "100 jr ('11)");
  EXPECT_FALSE(meldOuderDan100(100));
  EXPECT_TRUE(meldOuderDan100(101));
  EXPECT_EQ(leeftijdVanDatum(DateTime()), -1);
  EXPECT_EQ(leeftijdVanDatum(DateTime::fromYmd(1911, 1, 1)), 99);
  EXPECT_EQ(aangifteDatumTekst(DateTime::fromYmd(2012, 4, 2)), "2-4-2012");
  EXPECT_EQ(aangifteDatumTekst(DateTime()), "");
}

TEST(PaginaRegels, PremiumDaysAndTheCReturnWarnings) {
  const QString minder = "Aantal dagen Belastingplicht kan nooit minder zijn dan aantal dagen Premieplicht.";
  const QString gelijk =
      "Indien aantal dagen Belastingplicht gelijk is aantal dagen Premieplicht,\n"
      "dan mag Vermindering premie-inkomen niet ingevuld worden.";
  // With months of 30 days this period is 5 x 30 + 29 = 179 days, the end day not counted.
  const DateTime jan = DateTime::fromYmd(2011, 1, 1), jun = DateTime::fromYmd(2011, 6, 30);
  struct Geval {
    const char* naam;
    PremieInvoer in;
    int aow, awbz;
    QStringList waarschuwingen;
  };
  // The second period is left empty, which is why its count is 360 unless a C-return says N for
  // tax liability.
  auto invoer = [&](const char* biljet, bool nulAow, const char* premie, const char* bel, Currency vrij = {}) {
    PremieInvoer in;
    in.biljet = QLatin1String(biljet);
    in.vanAow = jan;
    in.tmAow = jun;
    in.nulAow = nulAow;
    in.nlPremieplichtig = QLatin1String(premie);
    in.nlBelplichtig = QLatin1String(bel);
    in.vrijstelling = vrij;
    return in;
  };
  // On a C-return the J and N answers decide whether days count and the zero-days mark has no
  // effect; on an O-return the mark does work. Fewer tax days than premium days, 0 against 179,
  // gives the first warning. Equal days give the second only with a reduction above zero.
  const Geval gevallen[] = {
      {"no C-return: the periods, empty dates the whole year", invoer("O", false, "", ""), 179, 360, {}},
      {"the zero-days mark counts nothing", invoer("O", true, "", ""), 0, 360, {}},
      {"C, liable for tax, not for premiums", invoer("C", false, "N", "J"), 0, 360, {}},
      {"C, premiums but no tax liability: fewer tax days", invoer("C", false, "J", "N"), 179, 0, {minder}},
      {"C, the mark is not looked at", invoer("C", true, "J", "J"), 179, 360, {}},
      {"C, equal days without a reduction", invoer("C", false, "N", "N"), 0, 0, {}},
      {"C, equal days with a reduction", invoer("C", false, "N", "N", Currency::fromEuros(100)), 0, 0, {gelijk}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const PremieUitkomst uit = premieDagen(g.in);
    EXPECT_EQ(uit.aowDagen, g.aow);
    EXPECT_EQ(uit.awbzDagen, g.awbz);
    EXPECT_EQ(uit.aowLabel, "( " + QString::number(g.aow) + " dagen )");
    EXPECT_EQ(uit.waarschuwingen, g.waarschuwingen);
  }
}

TEST(PaginaRegels, ChildrenPageLayout) {
  // 640 wide: s = 1; the grid 5 from the top, the foot panel 30 shorter than the space left.
  KinderMaten m{.s = 1, .paginaHoogte = 400, .gridBreedte = 450, .gridHoogte = 180, .telPanelBreedte = 150,
                .overdrachtHoogte = 50, .infoLinks = 0};
  KinderIndeling k = kinderIndeling(m);
  EXPECT_EQ(k.gridTop, 5);
  // The top is 5 + 180 + 2 = 187 and the width 450 + 150 = 600. The next panel starts directly
  // below, at 187 + 50 = 237.
  EXPECT_EQ(k.overdracht, QRect(0, 187, 600, 50));
  EXPECT_EQ(k.info, QRect(0, 237, 600, 400 - 180 - 50 - 30));
  // Only the scale changes. The margins double, from 5 to 10 and from 30 to 60, while the measures
  // passed in are used as they are.
  m.s = 2;
  k = kinderIndeling(m);
  EXPECT_EQ(k.gridTop, 10);
  EXPECT_EQ(k.info.height(), 400 - 180 - 50 - 60);

}

}  // namespace

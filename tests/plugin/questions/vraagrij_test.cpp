/*
 * Checks the computed layout of question rows: BouwRijIndeling turns a question from a small tree
 * into controls, labels, sum strokes and an optional icon, and the tests compare pixel positions
 * and the row height. The amount column stands at x 675 for a total, 590 for a subtotal and 505
 * for a sub-subtotal, and many other positions count from it. The layout points at the question's
 * own controls, so visibility, read-only state and text are read through those pointers. Controls
 * are listed in child order, which can differ from slot order, so a list index is not a slot
 * number.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "rijboom.h"
#include "foutvan.h"
#include "plugin/questions/rijen/vraagrij.h"
#include "plugin/questions/model/vragenlijst.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

// Height of one text line as handed to the layout. The expected y values are written in terms of
// it, with 2 as the top margin: a row without headings has its controls at y 2.
constexpr int H = 16;

struct Boom : RijBoom {
  TVraag* vraag(TVraagNiveau niveau, TAntwType type, TKolomKoppen kk = kkZONDER) {
    return RijBoom::vraag(type, "Vraag", niveau, kk);
  }
};

// slot -> x of the row's controls, in child order.
std::vector<std::pair<int, int>> posities(const RijIndeling& r) {
  std::vector<std::pair<int, int>> p;
  for (const RijControl& c : r.controls) p.emplace_back(c.slot, c.x);
  return p;
}

// Finds the first label with exactly this text, or null. The pointer refers into r.labels, so the
// layout must outlive it; a temporary layout will do only within a single expression.
const RijLabel* label(const RijIndeling& r, const QString& tekst) {
  for (const RijLabel& l : r.labels)
    if (l.tekst == tekst) return &l;
  return nullptr;
}

}  // namespace

TEST(VraagRij, ControlsPerTypeAndLevel) {
  using P = std::vector<std::pair<int, int>>;
  // The pairs are slot and x in child order. In AT_DUO_GETALLEN slot 1 comes first, at 675 - 84 =
  // 591, and slot 0 follows at 675. In AT_MUT_CO_FI slots 3, 2 and 1 share x 591, so visibility
  // has to decide which of them is seen there.
  struct Geval {
    TVraagNiveau niveau;
    TAntwType type;
    P verwacht;
  } gevallen[] = {
      {NIVO_TOTAAL, AT_GETAL, {{0, 675}}},
      {NIVO_SUBTOTAAL, AT_GETAL, {{0, 590}}},
      {NIVO_SUBSUBTOTAAL, AT_GETAL, {{0, 505}}},
      {NIVO_TOTAAL, AT_JANEE, {{0, 671}, {1, 719}}},
      {NIVO_TOTAAL, AT_DUO_GETALLEN, {{1, 591}, {0, 675}}},
      {NIVO_SUBTOTAAL, AT_PERCENTAGE, {{0, 389}, {1, 509}, {2, 590}}},
      {NIVO_TOTAAL, AT_VERLIESVERREK, {{0, 507}, {1, 591}, {2, 675}}},
      {NIVO_SUBTOTAAL, AT_WINSTUITDELING, {{0, 311}, {1, 414}, {2, 506}, {3, 590}}},
      {NIVO_TOTAAL, AT_MUT_CO_FI, {{3, 591}, {2, 591}, {1, 591}, {0, 675}}},
      {NIVO_TOTAAL, AT_RESERVE_HERW, {{1, 423}, {0, 507}}},
      {NIVO_TOTAAL, AT_CO_AFSCHRIJVING, {{3, 423}, {2, 507}, {1, 591}, {0, 675}}},
      {NIVO_TOTAAL, AT_CO_FIN_ACTIVA, {{2, 507}, {1, 591}, {0, 675}}},
      {NIVO_TOTAAL, AT_CO_VOORRAAD, {{3, 459}, {2, 543}, {1, 591}, {0, 675}}},
      {NIVO_TOTAAL, AT_CO_OPEN, {{2, 30}, {1, 591}, {0, 675}}},
      {NIVO_TOTAAL, AT_VINK, {{0, 30}}},
      {NIVO_TOTAAL, AT_DATUM, {{0, 675}}},
      {NIVO_TOTAAL, AT_GEEN, {}},
  };
  for (const Geval& g : gevallen) {
    // A fresh tree for each case keeps the rows of earlier cases out of the result.
    Boom b;
    TVraag* v = b.vraag(g.niveau, g.type);
    const RijIndeling r = BouwRijIndeling(*v, {H});
    EXPECT_EQ(posities(r), g.verwacht) << "type " << g.type << " level " << g.niveau;
    // Compares pointers: the layout must refer to the model's control for that slot, not to a
    // copy, or later changes in the model would not be seen through it.
    for (const RijControl& c : r.controls) EXPECT_EQ(c.control, v->AntwCtrl(c.slot));
  }
}

TEST(VraagRij, HeadingsTextLinesAndGrowth) {
  Boom b;
  TVraag* v = b.vraag(NIVO_TOTAAL, AT_DUO_GETALLEN, kkJAAR);
  v->SetVraagStr(2, "Toelichting");
  v->SetVraagStr(3, "Gelijk aan #GELIJKAAN#");
  v->CursiefVanaf = 3;
  v->CursiefPlus = true;
  const RijIndeling r = BouwRijIndeling(*v, {H});
  const RijLabel* huidig = label(r, "Huidig boekjaar");
  const RijLabel* vorig = label(r, "Vorig boekjaar");
  ASSERT_TRUE(huidig && vorig);
  // Slot 1 is the left column, so the current year stands at 591 and the previous year at 675.
  EXPECT_EQ(huidig->x, 675 - 84);  // above column 1
  EXPECT_EQ(vorig->x, 675);        // above column 0
  EXPECT_EQ(huidig->y, 2);
  EXPECT_EQ(huidig->lettertype, "Arial Narrow");
  // One heading line moves the question line down by h.
  const RijLabel* nummer = label(r, "1a");
  ASSERT_TRUE(nummer);
  EXPECT_EQ(nummer->x, 2);
  // Labels stand 3 pixels below the top of their line: 2 + 16 for the heading line + 3 = 21. The
  // controls checked at the end of this block lack those 3 pixels and stand at 18.
  EXPECT_EQ(nummer->y, 2 + H + 3);
  const RijLabel* regel2 = label(r, "Toelichting");
  ASSERT_TRUE(regel2);
  EXPECT_EQ(regel2->y, 2 + H + 2 * H + 3);
  EXPECT_FALSE(regel2->cursief);
  // gelijkAanLabel is an index into r.labels. It has to be checked before the cast below, because
  // a negative value would become a huge size_t.
  ASSERT_GE(r.gelijkAanLabel, 0);
  const RijLabel& gelijk = r.labels[size_t(r.gelijkAanLabel)];
  EXPECT_EQ(gelijk.regel, 3);
  EXPECT_TRUE(gelijk.cursief && gelijk.rood && gelijk.vet);
  // Empty row, one heading line, three text lines.
  EXPECT_EQ(r.hoogte, LegeRijHoogte + H + 3 * H);
  for (const RijControl& c : r.controls) EXPECT_EQ(c.y, 2 + H);

  // Groups: one label with number and text, no answer column.
  const RijIndeling g = BouwRijIndeling(*b.groep, {H});
  EXPECT_EQ(g.x, -1);
  ASSERT_TRUE(label(g, "1 Activa"));
  EXPECT_EQ(label(g, "1 Activa")->x, 2);
  EXPECT_TRUE(label(BouwRijIndeling(*b.hoofd, {H}), "Balans"));
}

TEST(VraagRij, HeadingTables) {
  // Output parameter shared by all the calls below; each call overwrites it with the number of
  // heading lines of its own table.
  int regels = 0;
  auto koppen = KolomKopLabels(kkCO_VOORRAAD, 675, H, regels);
  EXPECT_EQ(regels, 5);
  ASSERT_EQ(koppen.size(), 7u);
  EXPECT_EQ(koppen[2].tekst, "Systeem van");
  EXPECT_EQ(koppen[2].x, 675 - 147);
  // Heading line n starts at 2 + n * H, so 2 + 48 = 50 is the fourth of the five lines.
  EXPECT_EQ(koppen[2].y, 2 + 3 * H);
  koppen = KolomKopLabels(kkCO_AFSCHRIJVING, 675, H, regels);
  QStringList tweede;
  // Collects the labels of the second heading line and writes each as its text with its distance
  // left of the amount column, so 252 means x 675 - 252 = 423. Text, order and position are then
  // compared in one go.
  for (const RijLabel& l : koppen)
    if (l.y == 2 + H) tweede << l.tekst + "@" + QString::number(675 - l.x);
  EXPECT_EQ(tweede, QStringList({"/voortbrenging@252", "Restwaarde@168", "einde boekjaar@84", "begin boekjaar@0"}));
  koppen = KolomKopLabels(kkTOEVOEGING_CALC, 590, H, regels);
  // This heading starts at the fixed left position 30 and does not follow the column at 590.
  EXPECT_EQ(koppen[0].x, 30);
  EXPECT_EQ(koppen[0].tekst,
            "Onderstaande bedragen zijn berekend vanuit de reserves bij \"Passiva, Fiscaal ondernemingsvermogen\"");
  koppen = KolomKopLabels(kkVERREKENING, 675, H, regels);
  EXPECT_EQ(koppen[0].tekst, QString::fromUtf8("Vóór verrekening"));
  EXPECT_TRUE(KolomKopLabels(kkZONDER, 675, H, regels).empty());
  // No headings must also mean a count of 0. A count left over from an earlier call would make the
  // caller reserve empty lines.
  EXPECT_EQ(regels, 0);
}

TEST(VraagRij, ComputedHiddenAndFixedStatesComeFromTheModel) {
  Boom b;
  TVraag* mut = b.vraag(NIVO_TOTAAL, AT_MUT_CO_FI);
  mut->SetIsBerekendAntwoord(true);
  const RijIndeling r = BouwRijIndeling(*mut, {H});
  // Slot 1 takes slot 3's place at x - 84.
  EXPECT_TRUE(r.controls[2].control->Visible());
  // The index here is the child order 3, 2, 1, 0, so controls[2] is slot 1, controls[0] is slot 3
  // and controls[3] is slot 0.
  EXPECT_EQ(r.controls[2].slot, 1);
  EXPECT_EQ(r.controls[2].x, 591);
  EXPECT_FALSE(r.controls[0].control->Visible());
  EXPECT_TRUE(r.controls[3].control->ReadOnly());

  TVraag* pct = b.vraag(NIVO_TOTAAL, AT_PERCENTAGE);
  pct->SetVastPercentage(25);
  const RijIndeling p = BouwRijIndeling(*pct, {H});
  // A fixed percentage fills slot 0 with its text and locks it, and the amount in slot 2 is locked
  // as well.
  EXPECT_EQ(p.controls[0].control->Tekst(), "25");
  EXPECT_TRUE(p.controls[0].control->ReadOnly());
  EXPECT_TRUE(p.controls[2].control->ReadOnly());
  ASSERT_TRUE(label(p, "% van"));
  EXPECT_EQ(label(p, "% van")->x, 675 - 126);
}

TEST(VraagRij, ControlsBelowTheTextAndTheirGrowth) {
  struct Geval {
    TAntwType type;
    // With two text lines b is 2 + 32 = 34, so the AT_TEKST control stands at y 34 + 6 = 40. groei
    // is what the row height gains on top of the two text lines.
    int slot, x, dy, groei;  // dy from b, the line below the text
  } gevallen[] = {
      {AT_TEKST, 0, 60, 6, 215},
      {AT_JANEE_SPEC, 2, 60, 4, 74},
      {AT_JANEE_SPEC1REGEL, 2, 60, 4, 21 + 4},
      {AT_JANEE_BUITENLANDSE_VERGOEDINGEN, 3, 60, 27, 104},
  };
  for (const Geval& g : gevallen) {
    Boom b;
    TVraag* v = b.vraag(NIVO_TOTAAL, g.type);
    v->SetVraagStr(1, "Tweede regel");
    const RijIndeling r = BouwRijIndeling(*v, {H, 21, 21});
    const int bb = 2 + 2 * H;
    auto c = std::find_if(r.controls.begin(), r.controls.end(), [&](const RijControl& rc) { return rc.slot == g.slot; });
    ASSERT_NE(c, r.controls.end());
    EXPECT_EQ(c->x, g.x) << g.type;
    EXPECT_EQ(c->y, bb + g.dy) << g.type;
    EXPECT_EQ(r.hoogte, LegeRijHoogte + 2 * H + g.groei) << g.type;
  }
}

TEST(VraagRij, SumStrokesOnlyAtTheirColumns) {
  Boom b;
  TVraag* duo = b.vraag(NIVO_TOTAAL, AT_DUO_GETALLEN);
  duo->Strepen.Standaard(AT_DUO_GETALLEN);
  RijIndeling r = BouwRijIndeling(*duo, {H});
  // Sum strokes make the row 4 pixels higher, and the strokes lie 5 pixels above its new bottom
  // edge.
  EXPECT_EQ(r.hoogte, LegeRijHoogte + H + 4);
  ASSERT_EQ(r.strepen.size(), 2u);
  // A stroke starts 2 pixels right of its column position and is 80 wide: position 590 gives 592
  // to 672, and 675 gives a start at 677.
  EXPECT_EQ(r.strepen[0].x1, 592);
  EXPECT_EQ(r.strepen[0].x2, 672);
  EXPECT_EQ(r.strepen[1].x1, 677);
  EXPECT_EQ(r.strepen[0].y1, r.hoogte - 5);
  EXPECT_TRUE(r.strepen[1].plus);

  TVraag* v = b.vraag(NIVO_TOTAAL, AT_GETAL);
  v->SetVraagStr(0, "Totaal activa");
  // Position 500 is no known column, so Zet throws with the question text in its message, and the
  // question is left without a stroke.
  EXPECT_EQ(foutVan([&] { v->Strepen.Zet(1, 500, false, v->GetVraagStr(0)); }),
            "Onverwachte streep bij vraag Totaal activa");
  EXPECT_TRUE(BouwRijIndeling(*v, {H}).strepen.empty());
  // Position 420 is accepted although the amount of this row stands at 675: the check looks at
  // known column positions, not at the row's own controls.
  v->Strepen.Zet(1, 420, false, v->GetVraagStr(0));
  r = BouwRijIndeling(*v, {H});
  ASSERT_EQ(r.strepen.size(), 1u);
  EXPECT_FALSE(r.strepen[0].plus);
  EXPECT_EQ(r.strepen[0].x1, 422);
}

TEST(VraagRij, FactorSignAndTaxLines) {
  Boom b;
  TVraag* v = b.vraag(NIVO_SUBTOTAAL, AT_GETAL);
  v->ToonFactor = true;
  v->SetFactor(-1);
  v->BelastingTonen = true;
  const RijIndeling r = BouwRijIndeling(*v, {H});
  const RijLabel* min = label(r, "-");
  ASSERT_TRUE(min);
  // The minus sign of factor -1 stands 2 pixels to the right of the amount field.
  EXPECT_EQ(min->x, 590 + BedragBreedte + 2);
  EXPECT_TRUE(min->vet && min->grijs);
  EXPECT_EQ(min->groter, 2);
  ASSERT_EQ(r.belastingLabels.size(), 4u);
  // belastingLabels holds indexes into r.labels. The fourth tax label stands on the fifth line
  // below the question, at 2 + 80 + 3 = 85, which agrees with the five extra line heights in the
  // row height.
  EXPECT_EQ(r.labels[size_t(r.belastingLabels[3])].y, 2 + 5 * H + 3);
  EXPECT_EQ(r.hoogte, LegeRijHoogte + H + 5 * H);
}

TEST(VraagRij, TheSpecificationIconStandsLeftOfTheSpecifiedAmount) {
  struct Geval {
    TAntwType type;
    int slot;  // the control it stands beside
  } gevallen[] = {
      {AT_GETAL, 0}, {AT_JANEE, 0}, {AT_DUO_GETALLEN, 1}, {AT_RESERVE_RISK, 1}, {AT_CO_OPEN, 1},
      {AT_MUT_CO_FI, 3}, {AT_CO_AFSCHRIJVING, 3}, {AT_CO_FIN_ACTIVA, 2},
  };
  for (const Geval& g : gevallen) {
    Boom b;
    TVraag* v = b.vraag(NIVO_SUBTOTAAL, g.type);
    // Without a specification there is no icon at all, even for types that can have one.
    EXPECT_FALSE(BouwRijIndeling(*v, {H}).specificatieIcoon.aanwezig());
    v->SetSpecificatie(SPEC_SIMPEL);
    const RijIndeling r = BouwRijIndeling(*v, {H});
    const RijIcoon& ic = r.specificatieIcoon;
    ASSERT_EQ(ic.slot, g.slot) << "type " << g.type;
    const auto c = std::find_if(r.controls.begin(), r.controls.end(), [&](const RijControl& rc) { return rc.slot == g.slot; });
    ASSERT_NE(c, r.controls.end());
    EXPECT_EQ(ic.x, c->x - 24) << "type " << g.type;
    // Compares the vertical centres with integer halves, so the icon must move along when a
    // control has another height.
    EXPECT_EQ(ic.y + IcoonMaat / 2, c->y + c->hoogte / 2) << "type " << g.type;  // centred on the control
  }
}

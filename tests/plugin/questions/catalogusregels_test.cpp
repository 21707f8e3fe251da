/*
 * Reads the catalogue's small text languages and checks the resulting conditions, texts and
 * settings, then the plan built from them for nine variants. A condition is parsed once and
 * evaluated against a set of variant flags; text alternatives and settings carry such conditions
 * too. The variant test compares the built plan with the catalogue's own group table in both
 * directions. Malformed input must raise an error, which foutVan turns into text for comparison.
 */
#include <gtest/gtest.h>

#include "foutvan.h"
#include "plugin/questions/catalogus/catalogusregels.h"
#include "plugin/questions/model/somstrepen.h"
#include "plugin/questions/catalogus/vragencatalogus.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

// Four booleans in a row are easily swapped: the order is EZ, AGR, FE, WT, after the type.
VariantVlaggen vlaggen(TAanslagtype t, bool ez, bool agr, bool fe, bool wt) { return {t, ez, agr, fe, wt}; }

}  // namespace

TEST(CatalogusRegels, ConditionLanguage) {
  const auto ib = vlaggen(atIB, false, false, false, true);
  const auto ibEz = vlaggen(atIB, true, false, false, true);
  const auto ibEzZonderWinst = vlaggen(atIB, true, true, false, false);
  const auto vpb = vlaggen(atVPB, false, false, false, true);
  const auto vpbFe = vlaggen(atVPB, false, false, true, true);
  struct Geval {
    const char* tekst;
    bool ib, ibEz, ibEzZonderWinst, vpb, vpbFe;
  } gevallen[] = {
      {"", true, true, true, true, true},
      {"always", true, true, true, true, true},
      {"IB", true, true, true, false, false},
      {"VPB, not FE", false, false, false, true, false},
      {"IB, not EZ", true, false, false, false, false},
      {"AGR, not FE", false, false, true, false, false},
      {"not FE, WT", true, true, false, true, false},
      {"IB, not EZ, not FE, WT", true, false, false, false, false},
      {"(VPB, not FE, WT) or (EZ, not FE, WT)", false, true, false, true, false},
  };
  // A comma means "and", and "or" joins bracketed groups. The last row holds for ibEz through its
  // second group, but fails for ibEzZonderWinst because WT is off, and for vpbFe because FE is on.
  for (const auto& g : gevallen) {
    const Voorwaarde v = Voorwaarde::Lees(g.tekst);
    EXPECT_EQ(v.Geldt(ib), g.ib) << g.tekst;
    EXPECT_EQ(v.Geldt(ibEz), g.ibEz) << g.tekst;
    EXPECT_EQ(v.Geldt(ibEzZonderWinst), g.ibEzZonderWinst) << g.tekst;
    EXPECT_EQ(v.Geldt(vpb), g.vpb) << g.tekst;
    EXPECT_EQ(v.Geldt(vpbFe), g.vpbFe) << g.tekst;
  }
  EXPECT_EQ(foutVan([] { Voorwaarde::Lees("VPB, not XY"); }), "Voorwaardewoord onbekend: XY");
  // A bracketed group cannot be joined to a bare word. Only the presence of an error is checked,
  // not its wording.
  EXPECT_NE(foutVan([] { Voorwaarde::Lees("(VPB) or VPB"); }), "<geen fout>");
}

TEST(CatalogusRegels, TextsKeepEveryBlankAndPickTheirVariant) {
  // A slash outside quotes starts the next text, and "or" separates alternatives for the same
  // text. The slash and escaped quotes inside the second text belong to it, so the cell has four
  // texts, not five.
  const TekstCel cel = LeesTekstCel(
      R"("Totaal" (VPB, not FE, WT) or "Totaal  beginvermogen " (IB, not FE, WT) / "Moet \"gelijk\" / zijn" / (empty) / "x" (VPB))");
  const auto ib = TekstenVoor(cel, vlaggen(atIB, true, false, false, true));
  EXPECT_EQ(ib[0], "Totaal  beginvermogen ");
  EXPECT_EQ(ib[1], "Moet \"gelijk\" / zijn");
  EXPECT_EQ(ib[2], "");
  EXPECT_EQ(ib[3], "");  // its only alternative is for VPB
  const auto vpb = TekstenVoor(cel, vlaggen(atVPB, false, false, false, true));
  EXPECT_EQ(vpb[0], "Totaal");
  EXPECT_EQ(vpb[3], "x");
  // A text that is nothing but blanks stays the blanks it is.
  EXPECT_EQ(TekstenVoor(LeesTekstCel(R"("   ")"), {})[0], "   ");
  // The quote is opened but not closed.
  EXPECT_NE(foutVan([] { LeesTekstCel(R"("open)"); }), "<geen fout>");
}

// Semicolons separate the settings, and the result keeps their order, so the indexes below follow
// the text from left to right.
TEST(CatalogusRegels, SettingsVocabulary) {
  const auto in = LeesInstellingen(
      "italic from text 1 ((VPB, not FE, WT) or (EZ, not FE, WT)); factor −1; shows factor; T DUO_GETALLEN kkJAAR; "
      "sum of 285, 287, 332, ['slot', 355]; `BW_Investeringsaftrek` of 559, 560; spec `SPEC_GEBOUWEN` (not FE); "
      "SS float, 8 decimals, maximum 99.99999; stroke 2 at 675 with plus; stroke 1 at 590; "
      "VPB: text + \" (niet zijnde\" (VPB); codes 0 \"netto_omzet_vj\", 3 \"x_aanschaf\"; CopyEindNaar 56; "
      "RESERVE_RISK kkZONDER alleen afwaarderen; S GETAL; zonder antwoord kkZONDER; no number");
  ASSERT_EQ(in.size(), 17u);
  using S = InstSoort;
  EXPECT_EQ(in[0].soort, S::CursiefVanaf);
  EXPECT_EQ(in[0].getal, 1);
  EXPECT_FALSE(in[0].voorwaarde.Geldt(vlaggen(atIB, false, false, false, true)));
  EXPECT_TRUE(in[0].voorwaarde.Geldt(vlaggen(atIB, true, false, false, true)));
  EXPECT_EQ(in[1].soort, S::Factor);
  // The text uses a typographic minus sign, not a hyphen, and must still give a negative number.
  EXPECT_EQ(in[1].getal, -1);
  EXPECT_EQ(in[2].soort, S::ToonFactor);
  EXPECT_EQ(in[3].soort, S::DuoGetallen);
  // The prefix sets the level: T is total, S subtotal and SS sub-subtotal.
  EXPECT_EQ(in[3].niveau, NIVO_TOTAAL);
  EXPECT_EQ(in[3].kk, kkJAAR);
  // The bracketed form ['slot', 355] adds its number to the list like a plain one.
  EXPECT_EQ(in[4].delen, (std::vector<int>{285, 287, 332, 355}));
  EXPECT_EQ(in[5].bw, BW_Investeringsaftrek);
  EXPECT_EQ(in[5].delen, (std::vector<int>{559, 560}));
  EXPECT_EQ(in[6].spec, SPEC_GEBOUWEN);
  EXPECT_FALSE(in[6].voorwaarde.Geldt(vlaggen(atVPB, false, false, true, true)));
  EXPECT_EQ(in[7].soort, S::FloatVraag);
  EXPECT_EQ(in[7].niveau, NIVO_SUBSUBTOTAAL);
  // For a float question the number of decimals goes into getal and the maximum into reeel.
  EXPECT_EQ(in[7].getal, 8);
  EXPECT_DOUBLE_EQ(in[7].reeel, 99.99999);
  EXPECT_EQ(in[8].soort, S::SomStreep);
  // The stroke's number goes into getal, its position into links, and vlag tells whether a plus
  // was asked for.
  EXPECT_EQ(in[8].getal, 2);
  EXPECT_EQ(in[8].links, 675);
  EXPECT_TRUE(in[8].vlag);
  EXPECT_FALSE(in[9].vlag);
  EXPECT_EQ(in[10].soort, S::VpbTekstErbij);
  EXPECT_EQ(in[10].tekst, " (niet zijnde");
  EXPECT_FALSE(in[10].voorwaarde.Altijd());
  EXPECT_EQ(in[11].codes, (std::vector<std::pair<int, QString>>{{0, "netto_omzet_vj"}, {3, "x_aanschaf"}}));
  EXPECT_EQ(in[12].soort, S::CopyEind);
  EXPECT_EQ(in[12].getal, 56);
  EXPECT_EQ(in[13].soort, S::RisicoReserve);
  EXPECT_TRUE(in[13].vlag);
  EXPECT_EQ(in[14].type, AT_GETAL);
  EXPECT_EQ(in[14].niveau, NIVO_SUBTOTAAL);
  EXPECT_EQ(in[15].soort, S::ZonderAntwoord);
  EXPECT_EQ(in[16].soort, S::GeenNummer);
  // Having no number can be applied while the question is created; a copy link names another slot,
  // so it is not.
  EXPECT_TRUE(in[16].BijAanmaak());
  EXPECT_FALSE(in[12].BijAanmaak());
  // The valid setting in front does not help: one unknown setting fails the whole cell.
  EXPECT_EQ(foutVan([] { LeesInstellingen("T JANEE; turns blue"); }), "Onbekende instelling: turns blue");
  EXPECT_EQ(foutVan([] { LeesInstellingen("T NOTYPE"); }), "Antwoordtype onbekend: NOTYPE");
}

TEST(CatalogusRegels, DuplicateTextsArePairsInSlotOrder) {
  // Texts are compared with their blanks, so "Activa " at slot 7 matches nothing. The other three
  // slots give three pairs, ordered by first slot and then by second.
  const std::vector<std::pair<int, QString>> gevuld = {{3, "Activa"}, {7, "Activa "}, {9, "Activa"}, {12, "Activa"}};
  EXPECT_EQ(DubbeleTeksten(gevuld), (QStringList{"Dubbele vraagstr[0] 3=9  Activa", "Dubbele vraagstr[0] 3=12  Activa",
                                                 "Dubbele vraagstr[0] 9=12  Activa"}));
}

// The nine variants as the catalogue's own variant table gives them, and
// what each builds: entries (main groups, groups and questions) and groups.
TEST(VragenCatalogus, NineVariantsBuildTheirEntriesAndGroupNumbers) {
  const VragenCatalogus& cat = VragenCatalogus::Instance();
  struct Verwacht {
    const char* label;
    TAanslagtype type;
    bool ez, agr, fe, wt;
    int entries, groepen;
  } verwacht[] = {
      {"IB_1Balans", atIB, false, false, false, true, 198, 41},
      {"IB_Agri", atIB, false, true, false, true, 227, 47},
      {"IB_ZZP_1Balans", atIB, true, false, false, true, 183, 38},
      {"IB_ZZP_Agri", atIB, true, true, false, true, 212, 44},
      {"IB_SamenwBalRes_1Balans", atIB, true, false, false, false, 131, 29},
      {"IB_SamenwBalRes_Agri", atIB, true, true, false, false, 159, 35},
      {"VPB_1Balans", atVPB, false, false, false, true, 322, 52},
      {"VPB_Agri", atVPB, false, true, false, true, 350, 58},
      {"VPBbeperkt_1Balans", atVPB, false, false, true, true, 145, 28},
  };
  // The loop pairs the rows by index, so a different count must stop the test here; the order of
  // the table above matters as well.
  ASSERT_EQ(cat.Varianten().size(), 9u);
  for (size_t i = 0; i < 9; ++i) {
    const auto& e = verwacht[i];
    const AangifteVariant& v = cat.Varianten()[i];
    SCOPED_TRACE(e.label);
    EXPECT_EQ(v.label, e.label);
    EXPECT_EQ(v.klasse, QString("TfrmAangifte2") + e.label);
    EXPECT_EQ(v.vlaggen.bits(), vlaggen(e.type, e.ez, e.agr, e.fe, e.wt).bits());
    const auto plan = Bouwplan(v.vlaggen);
    EXPECT_EQ(int(plan.size()), e.entries);
    // Every group's number as the group table gives it for this variant, and
    // the groups it leaves out are exactly those the table marks with a dash.
    int groepen = 0;
    for (const auto& g : cat.Groepen()) {
      const QString nummer = g.nummers[i];
      // Both slot and text must match, so a group built under another text counts as not built.
      // The pointer refers into plan, which outlives it.
      const PlanKnoop* gebouwd = nullptr;
      for (const auto& k : plan)
        if (k.soort == PlanKnoop::Groep && k.slot == g.slot && k.teksten[0] == g.tekst) gebouwd = &k;
      if (nummer == "–") {
        EXPECT_EQ(gebouwd, nullptr) << g.tekst.toStdString();
      } else {
        ++groepen;
        ASSERT_NE(gebouwd, nullptr) << g.tekst.toStdString();
        EXPECT_EQ(QString::number(gebouwd->groepNr), nummer) << g.tekst.toStdString();
      }
    }
    EXPECT_EQ(groepen, e.groepen);
    // Counting from the plan's side as well exposes a built group that no table row accounts for.
    int gebouwdeGroepen = 0;
    for (const auto& k : plan) gebouwdeGroepen += k.soort == PlanKnoop::Groep;
    EXPECT_EQ(gebouwdeGroepen, e.groepen);
  }
  EXPECT_EQ(foutVan([] { Bouwplan({}); }), "Nog geen aanslagtype bekend.");
}

TEST(CatalogusRegels, SumStrokes) {
  // The first argument indexes the arrays, so entries 0 and 3 stay false. The third argument works
  // against the plus: true at stroke 1 leaves plus[1] false, false at stroke 2 sets plus[2].
  SomStrepen s;
  s.Zet(1, 590, true, "Totaal");
  s.Zet(2, 505, false, "Totaal");
  EXPECT_EQ(s.streep, (std::array<bool, 4>{false, true, true, false}));
  EXPECT_EQ(s.plus, (std::array<bool, 4>{false, false, true, false}));
  EXPECT_EQ(foutVan([&] { s.Zet(3, 600, true, "Totaal"); }), "Onverwachte streep bij vraag Totaal");
  // A fresh object is used, so this refusal does not depend on strokes set earlier.
  EXPECT_NE(foutVan([] { SomStrepen().Zet(2, 675, true, "Totaal"); }), "<geen fout>");
  struct Geval {
    TAntwType type;
    std::vector<std::pair<int, bool>> strepen;
  } gevallen[] = {
      {AT_GETAL, {{675, true}}},
      {AT_DUO_GETALLEN, {{590, true}, {675, true}}},
      {AT_VERLIESVERREK, {{590, true}, {675, true}}},
      {AT_CO_FIN_ACTIVA, {{590, true}, {675, true}}},
      {AT_CO_OPEN, {{590, true}, {675, true}}},
  };
  for (const auto& g : gevallen) {
    SomStrepen t;
    // A single amount gets one stroke at 675; the four other types listed get a second one at 590.
    t.Standaard(g.type);
    EXPECT_EQ(t.strepen, g.strepen) << g.type;
  }
  EXPECT_EQ(foutVan([] { SomStrepen().Standaard(AT_JANEE); }), "onverwacht vraagtype bij SetSomStrepen");
}

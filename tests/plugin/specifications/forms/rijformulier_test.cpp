// The row template without a window: the spare row, the keyboard's way
// through the cells and out of the form, the input error, closing, the
// consolidated total and the print of both forms.
#include <gtest/gtest.h>

#include "foutvan.h"
#include "plugin/questions/uitvoer/rtfbuilder.h"
#include "plugin/specifications/forms/specificatiealleentekst.h"
#include "plugin/specifications/forms/specificatiesimpel.h"
#include "vraagboom.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

class Rijformulier : public ::testing::Test {
protected:
  Rijformulier() { f.Init2("", "Titel"); }
  TSpecificatieSimpel f{nullptr};
};

// A form with a check of its own, to see the input error at work.
class MetControle : public TSpecificatieSimpel {
public:
  MetControle() : TSpecificatieSimpel(nullptr) {}

protected:
  void BerekenTotalen() override {
    TSpecificatieSimpel::BerekenTotalen();
    SetInvoerfout(Totaal() < 0 ? "Het totaal mag niet negatief zijn." : "");
  }
};

// What the form added after the document's header.
QString regels(const TRtfBuilder& rtf, qsizetype kop) {
  return (rtf.Lines().mid(kop) + QStringList{rtf.CurrentLine()}).join("|");
}

}  // namespace

TEST_F(Rijformulier, TheLastRowInUseAlwaysHasAnEmptyRowBelowIt) {
  EXPECT_EQ(f.AantalRegels(), 1);
  f.TypTekst(1, 0, "a");
  EXPECT_EQ(f.AantalRegels(), 2);
  f.TypBedrag(1, 1, 5);  // row 1 is no longer the last
  EXPECT_EQ(f.AantalRegels(), 2);
  f.TypBedrag(2, 1, 7);
  EXPECT_EQ(f.AantalRegels(), 3);
  EXPECT_EQ(f.Totaal(), 12);
  f.TypBedrag(3, 1, 0);  // no change, no row
  EXPECT_EQ(f.AantalRegels(), 3);

  // Wis regel empties the current row, recomputes and keeps the count.
  f.ControlEnter({2, 0});
  f.WisHuidigeRegel();
  EXPECT_EQ(f.AantalRegels(), 3);
  EXPECT_EQ(f.Cel(2, 1).bedrag, 0);
  EXPECT_EQ(f.Totaal(), 5);
  f.ControlEnter({3, 1});
  f.WisHuidigeRegel();  // the last row cleared: still no new row
  EXPECT_EQ(f.AantalRegels(), 3);
  EXPECT_EQ(foutVan([&] { f.SetAantalRegels(2); }), "Het aantal regels mag niet verminderen.");

  // Typing is limited to the column's length.
  f.TypTekst(1, 0, QString(61, 'x'));
  EXPECT_EQ(f.Cel(1, 0).tekst.size(), 60);
  TSpecificatieAlleenTekst t(nullptr);
  t.Init2("", "x");
  t.TypTekst(1, 0, QString(71, 'y'));
  EXPECT_EQ(t.Cel(1, 0).tekst, QString(70, 'y'));
}

TEST_F(Rijformulier, CellsAreNamedAsTheDialogsComponents) {
  f.TypTekst(1, 0, "a");
  EXPECT_EQ(f.CelNaam(1, 0), "Omschr1");
  EXPECT_EQ(f.CelNaam(2, 1), "Bedrag2");
  EXPECT_EQ(f.ZoekCel("Bedrag2"), (TCelPositie{2, 1}));
  EXPECT_FALSE(f.ZoekCel("Bedrag3"));
  EXPECT_FALSE(f.ZoekCel("Bedrag02"));
  EXPECT_EQ(RegelTop(3), 54);
  EXPECT_EQ(RegelVanTop(54), 3);
  EXPECT_EQ(AanwijzerTop(3), 52);
}

TEST_F(Rijformulier, EnterAndTheArrowsWalkTheCellsAndLeaveAtBothEnds) {
  f.TypTekst(1, 0, "a");  // two rows now
  EXPECT_EQ(f.ActiefControl(), (TCelPositie{1, 0}));
  EXPECT_EQ(f.NaarVolgendeControl({1, 0}, true), (TCelPositie{1, 1}));
  EXPECT_EQ(f.NaarVolgendeControl({1, 1}, true), (TCelPositie{2, 0}));
  EXPECT_EQ(f.NaarVolgendeControl({2, 0}, false), (TCelPositie{1, 1}));
  EXPECT_FALSE(f.Gesloten());

  int gesloten = 0;
  f.OpSluiten = [&] { ++gesloten; };
  EXPECT_FALSE(f.NaarVolgendeControl({2, 1}, true));  // the last cell of the newest row
  EXPECT_EQ(gesloten, 1);
  EXPECT_FALSE(f.Geannuleerd());
  EXPECT_FALSE(f.GebruikerBladertAchteruitBijVerlatenScherm());
  EXPECT_FALSE(f.NaarVolgendeControl({1, 0}, false));
  EXPECT_EQ(gesloten, 2);
  EXPECT_TRUE(f.GebruikerBladertAchteruitBijVerlatenScherm());

  // Arriving backward starts at the last cell.
  TSpecificatieSimpel terug(nullptr);
  terug.SetGebruikerBladertAchteruitBijBinnenkomstScherm(true);
  terug.Init2("<SREGEL><SNR>1</SNR><OMSCHRIJVING>a</OMSCHRIJVING><BEDRAG>1</BEDRAG></SREGEL><TOTAAL>1</TOTAAL>", "t");
  EXPECT_EQ(terug.ActiefControl(), (TCelPositie{2, 1}));

  // The key help follows the kind of cell.
  f.ControlEnter({1, 1});
  EXPECT_TRUE(f.StatusTekst().endsWith("<ALT-OMLAAG> rekenmachine"));
  f.ControlEnter({2, 0});
  EXPECT_EQ(f.VorigControl(), (TCelPositie{1, 1}));
  EXPECT_EQ(f.HuidigeRegel(), 2);
  EXPECT_EQ(f.StatusTekst(), "<TAB>,<ENTER> of <OMLAAG> volgende vraag | <SHIFT-TAB> of <OMHOOG> vorige vraag");
}

TEST(RijformulierSluiten, OpslaanWaitsForAValidFormWhileClosingTheWindowSaves) {
  MetControle f;
  f.Init2("", "t");
  int gesloten = 0;
  f.OpSluiten = [&] { ++gesloten; };
  f.TypBedrag(1, 1, -5);
  EXPECT_TRUE(f.IsFout());
  f.Opslaan();
  EXPECT_EQ(gesloten, 0);
  f.TypBedrag(1, 1, 5);
  EXPECT_FALSE(f.IsFout());
  f.Opslaan();
  EXPECT_EQ(gesloten, 1);
  EXPECT_FALSE(f.Geannuleerd());
  f.Annuleren();
  EXPECT_TRUE(f.Geannuleerd());

  MetControle venster;
  venster.Init2("", "t");
  venster.TypBedrag(1, 1, -5);
  venster.VensterGesloten();  // the error does not keep the window open; the text is kept
  EXPECT_FALSE(venster.Geannuleerd());
  EXPECT_TRUE(venster.Gesloten());
}

class RijformulierConsolidatie : public VraagBoom {};

TEST_F(RijformulierConsolidatie, RowOneTakesTheTotalOnceAndOnlyForAMutation) {
  TVraag* mutatie = nieuweVraag(AT_MUT_CO_FI);
  mutatie->SetVraagStr(0, "Overige voorzieningen");
  TSpecificatieSimpel f(nullptr);
  f.SetVraag(mutatie);
  f.Init();
  f.SetConsolidatieTotaal(900);
  EXPECT_EQ(f.Cel(1, 0).tekst, TSpecificatieSimpel::ConsolidatieTekst);
  EXPECT_EQ(f.Totaal(), 900);
  EXPECT_EQ(f.AantalRegels(), 2);
  f.SetConsolidatieTotaal(1200);  // already consolidated
  EXPECT_EQ(f.Totaal(), 900);

  TVraag* getal = nieuweVraag(AT_GETAL);
  TSpecificatieSimpel g(nullptr);
  g.SetVraag(getal);
  g.Init();
  EXPECT_EQ(foutVan([&] { g.SetConsolidatieTotaal(1); }),
            "Onverwacht antwoordtype bij SetConsolidatieTotaal - SPEC_SIMPEL");
  getal->SetVraagStr(0, "Saldo investeringsregelingen");
  TSpecificatieAlleenTekst t(nullptr);
  t.SetVraag(getal);
  t.Init();
  EXPECT_EQ(foutVan([&] { t.SetConsolidatieTotaal(1); }),
            "SpecificatieTemplate: Nog niet geimplementeerd voor dit specificatie-type. \r\n"
            "Saldo investeringsregelingen");
}

TEST(RijformulierPrint, BothFormsPrintTheirRowsAndTheSimpleOneItsTotal) {
  TSpecificatieSimpel s(nullptr);
  s.Init2("", "t");
  s.TypTekst(1, 0, "Boete {verkeer}");
  s.TypBedrag(1, 1, 1250);
  s.TypBedrag(2, 1, -50);
  TRtfBuilder rtf;
  const qsizetype kop = rtf.Lines().size();
  s.PrintToRtf(rtf);
  EXPECT_EQ(regels(rtf, kop),
            "\\pard\\tx500\\tx7800 \\f2\\fs16 \\tab Omschrijving\\tab Bedrag\\f1\\fs18 \\par|"
            "\\tab Boete \\{verkeer\\}\\tab     1.250\\par|"
            "\\tab \\tab       -50\\par|"
            "\\tab \\tab ---------\\par|"
            "\\tab \\tab     1.200");

  TSpecificatieAlleenTekst t(nullptr);
  t.Init2("", "t");
  t.TypTekst(1, 0, "eerste");
  t.TypTekst(2, 0, "tweede");
  t.TypTekst(3, 0, "derde");
  t.TypTekst(1, 0, "");
  TRtfBuilder rtf2;
  t.PrintToRtf(rtf2);
  EXPECT_EQ(regels(rtf2, kop), "\\pard\\tx500 \\par|\\tab tweede\\par|\\tab derde");
}

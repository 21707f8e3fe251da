// The participations frame without a window: its column text, the reading
// of stored texts, the running totals, and the data condition and
// improbability notes that the return's consistency check reads.
#include <gtest/gtest.h>

#include "foutvan.h"
#include "plugin/questions/uitvoer/rtfbuilder.h"
#include "plugin/specifications/frames/fraspecdeeln.h"

using namespace zelvo;
using namespace zelvo::oltra;
using F = TfraSpecDeeln;

namespace {

// A control is addressed by its stem, an underscore and the column number, counted from 1.
// Control() takes the column and the stem separately, so this helper is for the calls that type or
// choose.
QString naam(F::Veld v, int kolom = 1) { return F::Stam(v) + "_" + QString::number(kolom); }

// A column is stored in full or not at all: zero for amounts, 0,0 for shares, Nee for choices and
// nothing for dates. The space inside tags such as "BrutVoordeel " is part of the stored format; a
// reader looking for the name without it fails. Later tests swap single elements of this text.
const QString NaamAlleen =
    "<SKOLOM><SNR>1</SNR><NaamDeeln>A &amp; B</NaamDeeln><FiNrDeeln></FiNrDeeln><VestPlaatsDeeln></VestPlaatsDeeln>"
    "<VestLandDeeln></VestLandDeeln><PercAandDeeln>0,0</PercAandDeeln><NomWaardeAandDeeln>0</NomWaardeAandDeeln>"
    "<OpgBedragAandDeeln>0</OpgBedragAandDeeln><FiscBalanswDeeln>0</FiscBalanswDeeln>"
    "<NettoVoordelenDeeln>0</NettoVoordelenDeeln><VordDeeln>0</VordDeeln><OntvRenteDeeln>0</OntvRenteDeeln>"
    "<SchuldDeeln>0</SchuldDeeln><BetRenteDeeln>0</BetRenteDeeln><VoegOntvFE>Nee</VoegOntvFE>"
    "<VerwUitbrBelang>Nee</VerwUitbrBelang><VervreemdVerklBelang>Nee</VervreemdVerklBelang>"
    "<LiquidatieDeeln>Nee</LiquidatieDeeln><ToepWaardVoorschr>Nee</ToepWaardVoorschr>"
    "<KwalLaagbBelDeeln>Nee</KwalLaagbBelDeeln><DatumVoeg></DatumVoeg><DatumOntv></DatumOntv>"
    "<PercAandVerwUitbr>0,0</PercAandVerwUitbr><NomWaardeAandVerwUitbr>0</NomWaardeAandVerwUitbr>"
    "<OpgBedragAandUitbr>0</OpgBedragAandUitbr><VerwNatRechtspers>Nee</VerwNatRechtspers>"
    "<PercAandVervreemdVerkl>0,0</PercAandVervreemdVerkl><NomWaardeAandVervreemdVerkl>0</NomWaardeAandVervreemdVerkl>"
    "<OpbrVervreemdVerkl>0</OpbrVervreemdVerkl><VervreemdNatRechtpers>Nee</VervreemdNatRechtpers>"
    "<DatumVereff></DatumVereff><LiquidatieVerlies>0</LiquidatieVerlies><WaardeEconVerkDeeln>0</WaardeEconVerkDeeln>"
    "<PercGedaald>Nee</PercGedaald><Waarde25Prc>0</Waarde25Prc><BrutVoordeel >0</BrutVoordeel >"
    "<EUDeelnWinstuitk >Nee</EUDeelnWinstuitk ><BrutVerrEffBel>Nee</BrutVerrEffBel>"
    "<AfwVerrWinstuitk>Nee</AfwVerrWinstuitk></SKOLOM>";

TEST(Deelnemingen, AColumnWithOnlyANameStoresEveryElementInItsOrder) {
  F f;
  // An untouched frame stores nothing, so the one typed name is what makes the whole column appear
  // below.
  EXPECT_EQ(f.SaveToXml(), "");
  f.TypTekst(naam(F::Naam), "A & B");
  EXPECT_EQ(f.SaveToXml(), NaamAlleen);
  EXPECT_EQ(f.Kolom(1).controls.size(), 38u);
  EXPECT_EQ(f.Titel2(), "Deelnemingen");
  ASSERT_TRUE(f.Aanwijzing());
  EXPECT_EQ(f.Aanwijzing()->regels.at(0), "Bij een fiscale eenheid hier niet de dochtermaatschappijen vermelden.");
}

TEST(Deelnemingen, AFullColumnReadsBackAsItWasWritten) {
  F f;
  const QString n = "_1";
  f.TypTekst(naam(F::Naam), "Bouw <BV> & Zn \"Oost\"");
  f.TypTekst(naam(F::FiNr), "123456782");
  f.TypTekst(naam(F::VestPlaats), QStringLiteral("Düsseldorf"));
  f.TypTekst(naam(F::VestLand), "DEU");
  // Two decimals typed, one stored.
  EXPECT_TRUE(f.TypPercentage(naam(F::PercAand), *TDecimaal::Lees(u"12,55", 2)));
  // The three shares cover a value that rounds up (12,55 to 12,6), a whole number, and one that
  // rounds away to zero (0,04 to 0,0).
  EXPECT_TRUE(f.TypPercentage(naam(F::PercAandVerwUitbr), *TDecimaal::Lees(u"100", 2)));
  EXPECT_TRUE(f.TypPercentage(naam(F::PercAandVervreemdVerkl), *TDecimaal::Lees(u"0,04", 2)));
  // The amounts run from 1000 to 1014, different for each field, so an amount that is read into
  // another field changes the text of the second save.
  std::int64_t bedrag = 1000;
  for (F::Veld v : {F::NomWaardeAand, F::OpgBedragAand, F::FiscBalansw, F::NettoVoordelen, F::Vord, F::OntvRente,
                    F::Schuld, F::BetRente, F::NomWaardeAandVerwUitbr, F::OpgBedragAandUitbr,
                    F::NomWaardeAandVervreemdVerkl, F::OpbrVervreemdVerkl, F::WaardeEconVerkDeeln, F::Waarde25Prc,
                    F::BrutVoordeel})
    f.TypBedrag(naam(v), bedrag++);
  // The largest negative amount whose positive counterpart still fits in 64 bits; it must survive
  // the text and also the running total checked at the end.
  f.TypBedrag(naam(F::LiquidatieVerlies), -std::numeric_limits<std::int64_t>::max());
  // Item 0 is Ja. The choices start at Nee, so setting all of them shows that each one is really
  // written and read.
  for (F::Veld v : {F::VoegOntvFE, F::VerwUitbrBelang, F::VerwNatRechtspers, F::VervreemdVerklBelang,
                    F::VervreemdNatRechtpers, F::LiquidatieDeeln, F::ToepWaardVoorschr, F::PercGedaald,
                    F::KwalLaagbBelDeeln, F::EUDeelnWinstuitk, F::BrutVerrEffBel, F::AfwVerrWinstuitk})
    f.KiesItem(naam(v), 0);
  f.KiesDatum(naam(F::DatumVoeg), DateTime::fromYmd(2011, 2, 28));
  // An early date that must be kept as a real one; 1-1-1900 itself stands for an empty date.
  f.KiesDatum(naam(F::DatumOntv), DateTime::fromYmd(1900, 6, 15));
  f.KiesDatum(naam(F::DatumVereff), DateTime::fromYmd(2011, 12, 31));
  const QString tekst = f.SaveToXml();
  EXPECT_TRUE(tekst.contains("<NaamDeeln>Bouw &lt;BV&gt; &amp; Zn &quot;Oost&quot;</NaamDeeln>"));
  // Characters outside ASCII are stored as numeric references; 252 is the code point of ü.
  EXPECT_TRUE(tekst.contains("<VestPlaatsDeeln>D&#252;sseldorf</VestPlaatsDeeln>"));
  EXPECT_TRUE(tekst.contains("<PercAandDeeln>12,6</PercAandDeeln>"));
  EXPECT_TRUE(tekst.contains("<PercAandVervreemdVerkl>0,0</PercAandVervreemdVerkl>"));
  EXPECT_TRUE(tekst.contains("<DatumOntv>15-06-1900</DatumOntv>"));
  EXPECT_TRUE(tekst.contains("<EUDeelnWinstuitk >Ja</EUDeelnWinstuitk >"));

  F terug;
  terug.LoadFromXml(tekst);
  // One stored column and the spare one that follows the last filled column.
  EXPECT_EQ(terug.AantalKolommen(), 2);
  // The shares were rounded in the first save, so loading and saving again has nothing left to
  // round and the texts are identical.
  EXPECT_EQ(terug.SaveToXml(), tekst);
  EXPECT_EQ(terug.Control(1, F::Stam(F::Naam)).tekst, "Bouw <BV> & Zn \"Oost\"");
  EXPECT_EQ(terug.Control(1, F::Stam(F::PercAand)).percentage, *TDecimaal::Lees(u"12,6", 1));
  EXPECT_EQ(terug.Control(1, F::Stam(F::DatumOntv)).datum.value(), DateTime::fromYmd(1900, 6, 15).value());
  EXPECT_EQ(terug.Control(1, F::Stam(F::VerwNatRechtspers)).itemIndex, 0);
  // Nothing was typed in this frame, so the total must have been worked out while loading.
  EXPECT_EQ(terug.LiquidatieverliesCum(), -std::numeric_limits<std::int64_t>::max());
}

TEST(Deelnemingen, ACountryCodeBeingTypedIsEscapedSoTheColumnStillOpens) {
  F f;
  // While a country code is being typed the field can hold any text. Stored without escaping, this
  // one would end the column early and make the rest unreadable.
  f.TypTekst(naam(F::VestLand), "</SKOLOM>");
  // The second column exists because the text in the first one brought a spare column with it.
  f.TypTekst(naam(F::VestLand, 2), "A<&");
  const QString tekst = f.SaveToXml();
  EXPECT_TRUE(tekst.contains("<VestLandDeeln>&lt;/SKOLOM&gt;</VestLandDeeln>"));
  F terug;
  terug.LoadFromXml(tekst);
  EXPECT_EQ(terug.Control(1, F::Stam(F::VestLand)).tekst, "</SKOLOM>");
  EXPECT_EQ(terug.Control(2, F::Stam(F::VestLand)).tekst, "A<&");
  EXPECT_EQ(terug.AantalKolommen(), 3);
}

TEST(Deelnemingen, AStoredTextThatCannotBeReadLeavesTheColumnEmpty) {
  // In each case van is swapped for naar in an otherwise readable text. Were van absent, the text
  // would load without an error and the check on melding would fail.
  struct Geval {
    QString van, naar, melding;
  };
  const Geval gevallen[] = {
      {"<DatumVoeg></DatumVoeg>", "<DatumVoeg>31-02-2011</DatumVoeg>", "Geen geldige datum tussen <DatumVoeg>-tag"},
      {"<DatumVereff></DatumVereff>", "<DatumVereff>1-13-2011</DatumVereff>",
       "Geen geldige datum tussen <DatumVereff>-tag"},
      {"<VoegOntvFE>Nee</VoegOntvFE>", "<VoegOntvFE>ja</VoegOntvFE>", "Ongeldige invoer : [ja]  Ja of Nee verwacht."},
      {"<NettoVoordelenDeeln>0</NettoVoordelenDeeln>", "<NettoVoordelenDeeln>99999999999999999999</NettoVoordelenDeeln>",
       "Geen geldige tekenreeks tussen <NettoVoordelenDeeln>-tag"},
      {"<BrutVoordeel >0</BrutVoordeel >", "<BrutVoordeel>0</BrutVoordeel>",
       "Ongeldigde xml-tekenreeks: geen <BrutVoordeel > tag"},
  };
  for (const Geval& g : gevallen) {
    QString tekst = NaamAlleen;
    tekst.replace(g.van, g.naar);
    F f;
    EXPECT_EQ(foutVan([&] { f.LoadFromXml(tekst); }), g.melding);
    // The name stands before every damaged element, so it was read before the error came. Finding
    // it empty shows that a failed load leaves no half-filled column behind.
    EXPECT_EQ(f.Control(1, F::Stam(F::Naam)).tekst, "") << g.melding.toStdString();
    EXPECT_EQ(f.SaveToXml(), "");
  }
}

TEST(Deelnemingen, StoredAmountsAndSharesAreReadLeniently) {
  QString tekst = NaamAlleen;
  // The search texts run up to the next "<", so they match the whole value and not the first digit
  // of a longer one.
  tekst.replace("<NettoVoordelenDeeln>0<", "<NettoVoordelenDeeln>125abc<")
      .replace("<VordDeeln>0<", "<VordDeeln>-40<")
      .replace("<SchuldDeeln>0<", "<SchuldDeeln><")
      .replace("<PercAandDeeln>0,0<", "<PercAandDeeln>33,3%<")
      .replace("<PercAandVerwUitbr>0,0<", "<PercAandVerwUitbr>geen<");
  F f;
  f.LoadFromXml(tekst);
  // Reading stops at the first character that does not belong to a number and keeps what came
  // before: 125abc gives 125 and 33,3% gives 33,3. Without any leading digits the result is zero.
  // An amount too large for 64 bits is still refused, as the previous test shows.
  EXPECT_EQ(f.Control(1, F::Stam(F::NettoVoordelen)).bedrag, 125);
  EXPECT_EQ(f.Control(1, F::Stam(F::Vord)).bedrag, -40);
  EXPECT_EQ(f.Control(1, F::Stam(F::Schuld)).bedrag, 0);
  EXPECT_EQ(f.Control(1, F::Stam(F::PercAand)).percentage, *TDecimaal::Lees(u"33,3", 1));
  EXPECT_TRUE(f.Control(1, F::Stam(F::PercAandVerwUitbr)).percentage.IsNul());
  EXPECT_EQ(f.NettoVoordelenDeelnCum(), 125);
}

TEST(Deelnemingen, TheTotalsFollowEveryAmountOfEveryColumn) {
  F f;
  f.TypBedrag(naam(F::NettoVoordelen, 1), 100);
  f.TypBedrag(naam(F::NettoVoordelen, 2), 200);
  f.TypBedrag(naam(F::LiquidatieVerlies, 2), 50);
  EXPECT_EQ(f.NettoVoordelenDeelnCum(), 300);
  EXPECT_EQ(f.LiquidatieverliesCum(), 50);
  // Replacing an amount takes the old one out of the total, so 300 goes back to 100 and the 200
  // does not linger.
  f.TypBedrag(naam(F::NettoVoordelen, 2), 0);
  EXPECT_EQ(f.NettoVoordelenDeelnCum(), 100);
  F terug;
  // Column 2 is saved although its net benefit is now 0, because it still holds the liquidation
  // loss of 50.
  terug.LoadFromXml(f.SaveToXml());
  EXPECT_EQ(terug.NettoVoordelenDeelnCum(), 100);
  EXPECT_EQ(terug.LiquidatieverliesCum(), 50);
  terug.Leegmaken();
  EXPECT_EQ(terug.NettoVoordelenDeelnCum(), 0);
  EXPECT_EQ(terug.LiquidatieverliesCum(), 0);
  // f was not cleared and still has 100 in column 1. Adding the largest 64-bit number would
  // overflow the total, so the amount is refused with an error.
  EXPECT_EQ(foutVan([&] { f.TypBedrag(naam(F::NettoVoordelen, 2), std::numeric_limits<std::int64_t>::max()); }),
            "Het bedrag is te groot om mee te rekenen.");
}

// A column for the consistency check's hooks: the texts 1a to 1d.
struct Kolom {
  QString naam, fiNr, plaats, land;
};

// Fills the columns from left to right, because typing in one column is what makes the next one
// available.
void vul(F& f, const std::vector<Kolom>& kolommen) {
  for (size_t i = 0; i < kolommen.size(); ++i) {
    const int k = int(i) + 1;
    f.TypTekst(naam(F::Naam, k), kolommen[i].naam);
    f.TypTekst(naam(F::FiNr, k), kolommen[i].fiNr);
    f.TypTekst(naam(F::VestPlaats, k), kolommen[i].plaats);
    f.TypTekst(naam(F::VestLand, k), kolommen[i].land);
  }
}

TEST(Deelnemingen, TheDataConditionNamesTheLastColumnWithoutFiscalNumberOrPlaceAndCountry) {
  // The condition holds one message. When columns 1 and 3 both fail, the later one is reported, as
  // the last case shows.
  const QString fout1 = "Deelnemingen: in kolom 1 moet gevuld zijn: Ofwel identificatienummer, ofwel plaats en land";
  const QString fout3 = "Deelnemingen: in kolom 3 moet gevuld zijn: Ofwel identificatienummer, ofwel plaats en land";
  struct Geval {
    std::vector<Kolom> kolommen;
    QString conditie;
  };
  // A named column needs a fiscal number, or else both place and country: Utrecht alone and NLD
  // alone each fail, and together they pass.
  const Geval gevallen[] = {
      {{}, ""},
      {{{"A", "", "Utrecht", ""}}, fout1},
      {{{"A", "", "", "NLD"}}, fout1},
      {{{"A", "", "Utrecht", "NLD"}}, ""},
      {{{"A", "123456782", "", ""}}, ""},
      // Only a name makes a column count; a blank fills a text.
      {{{"", "", "Utrecht", ""}}, ""},
      {{{"A", "", " ", "NLD"}}, ""},
      {{{" ", "", "", ""}}, fout1},
      {{{"A", "", "", ""}, {"B", "123456782", "", ""}, {"C", "", "Gent", ""}}, fout3},
  };
  for (const Geval& g : gevallen) {
    F f;
    vul(f, g.kolommen);
    // Starts with an old text to show that the call replaces it, and clears it when every column
    // is in order.
    QString conditie = "oud";
    EXPECT_EQ(f.VoldoetAanGegevenscondities(conditie), g.conditie.isEmpty());
    EXPECT_EQ(conditie, g.conditie);
  }
}

TEST(Deelnemingen, TheNotesListTheUnlikelyZerosOfNamedColumns) {
  // The heading is written once above the notes of all columns and stays away when there is
  // nothing to note.
  const QString kop = "S2: Dochtermaatschappijen - Deelnemingen:";
  const QString p1 = " - in kolom 1 staat een 0 bij : ";
  // The four amounts checked in any named column, in the order in which the notes appear.
  const QStringList nullen1 = {p1 + "Percentage aandelenbezit in deelneming",
                               p1 + "Opgeoffend bedrag aandelenbezit in de deelneming",
                               p1 + "Fiscale balanswaardering van de deelneming",
                               p1 + "Netto voordelen uit de deelneming"};
  struct Geval {
    const char* wat;
    std::function<void(F&)> vul;
    QStringList noten;
  };
  // Fills exactly the four fields whose zero would be noted, so a case can add one change and see
  // its effect alone. The net benefit of -1 shows that a negative amount there is not remarked on.
  const auto gevuld = [](F& f, int k) {
    f.TypTekst(naam(F::Naam, k), "D");
    f.TypPercentage(naam(F::PercAand, k), TDecimaal::VanGeheel(50, 2));
    f.TypBedrag(naam(F::OpgBedragAand, k), 1);
    f.TypBedrag(naam(F::FiscBalansw, k), 1);
    f.TypBedrag(naam(F::NettoVoordelen, k), -1);
  };
  const Geval gevallen[] = {
      {"leeg", [](F&) {}, {}},
      {"alleen een fiscaal nummer", [](F& f) { f.TypTekst(naam(F::FiNr), "123456782"); }, {}},
      {"alleen een naam", [](F& f) { f.TypTekst(naam(F::Naam), "D"); }, QStringList{kop} + nullen1 + QStringList{""}},
      {"5c negatief",
       [](F& f) {
         f.TypTekst(naam(F::Naam), "D");
         // A negative loss gets a note of its own after the zeros of the same column; a loss of
         // zero, as in the case with just a name, gets none.
         f.TypBedrag(naam(F::LiquidatieVerlies), -1);
       },
       QStringList{kop} + nullen1 + QStringList{" - in kolom 1 staat een negatief bedrag bij 5c, liquidatieverlies.", ""}},
      {"gevuld", [&](F& f) { gevuld(f, 1); }, {}},
      {"6a ja, 6c nee, 6b 0",
       [&](F& f) {
         gevuld(f, 1);
         // With 6a on Ja the frame expects a value, and 6c decides which one. It is still on its
         // starting Nee, so the zero at 6b is noted.
         f.KiesItem(naam(F::ToepWaardVoorschr), 0);
       },
       {kop, p1 + "Waarde in het economisch verkeer van de deelneming", ""}},
      {"6a ja, 6c ja, 6d 0",
       [&](F& f) {
         gevuld(f, 1);
         f.KiesItem(naam(F::ToepWaardVoorschr), 0);
         // Now 6c is Ja, so the note moves to 6d. The value at 6b is zero here too but is no
         // longer mentioned.
         f.KiesItem(naam(F::PercGedaald), 0);
       },
       {kop, p1 + "Waarde van 25 procent-belang op tijdstip mutatie", ""}},
      {"6a ja, 6c ja, 6d gevuld",
       [&](F& f) {
         gevuld(f, 1);
         f.KiesItem(naam(F::ToepWaardVoorschr), 0);
         f.KiesItem(naam(F::PercGedaald), 0);
         // With 6d filled nothing is left to note, even though 6b stays at zero.
         f.TypBedrag(naam(F::Waarde25Prc), 5);
       },
       {}},
      {"6a nee, 6c ja",
       [&](F& f) {
         gevuld(f, 1);
         // 6c has no effect without 6a: both values are zero and neither is noted.
         f.KiesItem(naam(F::PercGedaald), 0);
       },
       {}},
      {"twee kolommen",
       [&](F& f) {
         gevuld(f, 1);
         // Column 2 gets a name and nothing else, which yields all four notes and also brings up
         // column 3 for the next line.
         f.TypTekst(naam(F::Naam, 2), "E");
         gevuld(f, 3);
         // Sets one of the filled amounts back to zero, so column 3 adds a single note after those
         // of column 2.
         f.TypBedrag(naam(F::FiscBalansw, 3), 0);
       },
       {kop, " - in kolom 2 staat een 0 bij : Percentage aandelenbezit in deelneming",
        " - in kolom 2 staat een 0 bij : Opgeoffend bedrag aandelenbezit in de deelneming",
        " - in kolom 2 staat een 0 bij : Fiscale balanswaardering van de deelneming",
        " - in kolom 2 staat een 0 bij : Netto voordelen uit de deelneming",
        " - in kolom 3 staat een 0 bij : Fiscale balanswaardering van de deelneming", ""}},
  };
  for (const Geval& g : gevallen) {
    F f;
    g.vul(f);
    // The list arrives with an entry in it, because the notes are appended for a caller that
    // collects them from several places; the entry must stay in front.
    QStringList lijst{"eerder"};
    // The result says whether anything was added, so a frame without notes returns false and
    // leaves the list untouched.
    EXPECT_EQ(f.NoteerOnwaarschijnlijkheden(lijst), !g.noten.isEmpty()) << g.wat;
    EXPECT_EQ(lijst, QStringList{"eerder"} + g.noten) << g.wat;
  }
}

TEST(Deelnemingen, ThePrintShowsTheMultiLineCaptionsWithTheirValues) {
  F f;
  f.TypTekst(naam(F::Naam), "D");
  f.KiesItem(naam(F::VoegOntvFE), 0);
  TRtfBuilder rtf;
  f.PrintToRtf(rtf);
  // The line still being built is not among the finished ones, so it is joined on separately. The
  // "|" marks where a line starts, which the check on the continuation line uses.
  const QString tekst = (rtf.Lines() + QStringList{rtf.CurrentLine()}).join("|");
  EXPECT_TRUE(tekst.contains("\\b Deelnemingen 1\\b0"));
  // The value follows the first line of the caption. The rest of the caption comes on the next
  // line, indented and without a value.
  EXPECT_TRUE(tekst.contains("2a. Is de deelneming in het boekjaar gevoegd in en/of ontvoegd\\f1\\fs18 \\cf0 \\tab Ja"));
  EXPECT_TRUE(tekst.contains("|      uit een fiscale eenheid met de belastingplichtige?"));
  EXPECT_TRUE(tekst.indexOf("1. Algemene gegeves") < tekst.indexOf("1a. Naam van de deelneming"));
}

}  // namespace

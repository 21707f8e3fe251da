// The repeated-answer frames without a window: the column mechanics and the
// stored text on the dissolved-subsidiary frame, the joining frame's derived
// amounts and running total, both frames' column texts and the print.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "fakes.h"
#include "foutvan.h"
#include "plugin/questions/uitvoer/rtfbuilder.h"
#include "plugin/specifications/frames/frabeeindontbvereffdo.h"
#include "plugin/specifications/frames/fravoegdoma.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

// Builds the stored text of one column. The number goes in first and the three texts then go in
// together through one arg call, so a percent sign with a digit in a name is not taken for a place
// to fill. The name must be passed already escaped, as in "Oud &amp; Co". The defaults are what
// the frame writes for a date and a debt left untouched.
QString kolomOntb(int nr, const QString& naam, const QString& datum = "", const QString& schuld = "0") {
  return QStringLiteral("<SKOLOM><SNR>%1</SNR><NaamOntbDoMa>%2</NaamOntbDoMa><DatumVereffOntbDoMa>%3"
                        "</DatumVereffOntbDoMa><OnbSchuldVereffDoMa>%4</OnbSchuldVereffDoMa></SKOLOM>")
      .arg(nr)
      .arg(naam, datum, schuld);
}

QString naam(const TRepeterendeVragen& f, int kolom) { return f.Control(kolom, "edtNaamOntbDoMa").tekst; }
QString naamControl(int kolom) { return "edtNaamOntbDoMa_" + QString::number(kolom); }

// What the frame printed after the document's header.
QString geprint(TRepeterendeVragen& f) {
  TRtfBuilder rtf;
  // Counts the lines of the document header so that mid(kop) can drop them. The line still being
  // written is not among Lines and is added from CurrentLine; without it the end of the print
  // would be lost.
  const qsizetype kop = rtf.Lines().size();
  f.PrintToRtf(rtf);
  return (rtf.Lines().mid(kop) + QStringList{rtf.CurrentLine()}).join("|");
}

TEST(FrameKolommen, ANewFrameHasOneEmptyColumnThatStoresAndPrintsNothing) {
  TfraBeeindOntbVereffDo f;
  ASSERT_EQ(f.AantalKolommen(), 1);
  EXPECT_EQ(f.Kolom(1).PanelNaam(), "pnlAntwoorden_1");
  EXPECT_EQ(f.Kolom(1).NummerLabelNaam(), "lblKolomNr_1");
  EXPECT_EQ(f.Control(1, "edtNaamOntbDoMa").naam, "edtNaamOntbDoMa_1");
  EXPECT_EQ(f.SaveToXml(), "");
  // With no filled column the print still sets its tab stops and font, and nothing follows them.
  EXPECT_EQ(geprint(f), "\\pard\\tx500\\tx6200\\tx8200 \\f0\\fs18 \\cf0 ");
}

TEST(FrameKolommen, OnlyTheSpareColumnGrowsTheFrame) {
  TfraBeeindOntbVereffDo f;
  struct Stap {
    int kolom;
    int aantalNa;
  };
  // Typing in the last column adds one; typing in another adds none.
  for (const Stap s : {Stap{1, 2}, Stap{1, 2}, Stap{2, 3}, Stap{1, 3}, Stap{3, 4}}) {
    // The text carries the current count, so the second step really changes column 1, from x1 to
    // x2, and still adds no column.
    f.TypTekst(naamControl(s.kolom), "x" + QString::number(f.AantalKolommen()));
    EXPECT_EQ(f.AantalKolommen(), s.aantalNa) << "kolom " << s.kolom;
  }
  // Columns stand side by side, each as wide as the frame says.
  EXPECT_EQ(f.Kolom(3).left, 2 * 140);
  EXPECT_EQ(f.Kolom(3).breedte, 140);
}

TEST(FrameKolommen, EmptyColumnsAreLeftOutAndTheRestMoveLeftOnReload) {
  TfraBeeindOntbVereffDo f;
  f.TypTekst(naamControl(1), "Een");
  f.TypTekst(naamControl(2), "Twee");
  f.TypTekst(naamControl(3), "Drie");
  f.TypTekst(naamControl(2), "");
  // Saving skips the emptied column 2 and numbers the filled ones on without a gap, so "Drie" is
  // stored as 2.
  const QString tekst = f.SaveToXml();
  EXPECT_EQ(tekst, kolomOntb(1, "Een") + kolomOntb(2, "Drie"));
  f.LoadFromXml(tekst);
  // Two stored columns and a spare. Typing had brought the frame to four, so the load does not
  // keep the columns that stood there.
  ASSERT_EQ(f.AantalKolommen(), 3);
  EXPECT_EQ(naam(f, 1), "Een");
  EXPECT_EQ(naam(f, 2), "Drie");
  EXPECT_EQ(naam(f, 3), "");
}

TEST(FrameKolommen, LoadingStoredTexts) {
  struct Geval {
    const char* wat;
    QString tekst;
    QString fout;  // empty: loads
    int aantal;
    int gevuld;  // the column that holds the name "X"; 0: none
  };
  const QString geenKolomEinde = "Ongeldigde xml-tekenreeks: geen </SKOLOM> tag";
  const QString snr = "Geen geldige tekenreeks tussen <SNR>-tag";
  // A fault in the number leaves the single empty column. A missing closing tag is noticed later,
  // when the columns up to that number and a spare exist: chopped(9) cuts off exactly the nine
  // characters of the tag, and block 1 leaves two columns. A column read before the fault stays
  // filled, as X does when Y is cut short. Number 5 gives five columns and a spare, with 1 to 4
  // empty.
  const Geval gevallen[] = {
      {"empty text", "", "", 1, 0},
      {"one column", kolomOntb(1, "X"), "", 2, 1},
      {"a block numbered 5", kolomOntb(5, "X"), "", 6, 5},
      {"a part after the last column", kolomOntb(1, "X") + "<TOTAAL>5</TOTAAL>", "", 2, 1},
      {"no closing tag", kolomOntb(1, "X").chopped(9), geenKolomEinde, 2, 0},
      {"a second column cut short", kolomOntb(1, "X") + kolomOntb(2, "Y").chopped(9), geenKolomEinde, 3, 1},
      {"a number beyond 64 bits", kolomOntb(1, "X").replace("<SNR>1<", "<SNR>99999999999999999999<"), snr, 1, 0},
      {"a number above the bound", kolomOntb(1001, "X"), snr, 1, 0},
      {"column 0", kolomOntb(0, "X"), snr, 1, 0},
      {"not a number", kolomOntb(1, "X").replace("<SNR>1<", "<SNR>een<"), snr, 1, 0},
      {"text before any column", "TOTAAL", "Ongeldigde xml-tekenreeks: geen <SKOLOM> tag", 1, 0},
  };
  for (const Geval& g : gevallen) {
    TfraBeeindOntbVereffDo f;
    // foutVan returns the text of the fault, or "<geen fout>" when there was none, so loads that
    // succeed and loads that fail go through the same comparison.
    const QString fout = foutVan([&] { f.LoadFromXml(g.tekst); });
    EXPECT_EQ(fout, g.fout.isEmpty() ? "<geen fout>" : g.fout) << g.wat;
    // The loading state has to end on the fault path as well, or the frame would still report a
    // load in progress after a refused text.
    EXPECT_FALSE(f.BezigMetLoadFromXml()) << g.wat;
    EXPECT_EQ(f.AantalKolommen(), g.aantal) << g.wat;
    // Looks at every column, so a name that lands in the wrong one fails too.
    for (int k = 1; k <= f.AantalKolommen(); ++k) EXPECT_EQ(naam(f, k), k == g.gevuld ? "X" : "") << g.wat;
  }
}

TEST(FrameKolommen, EveryTypedNameLoadsBack) {
  // Capitals that spell a totals tag, entities and the escaped characters.
  for (const QString& getypt : {QStringLiteral("TOTAAL BOUW BV"), QStringLiteral("A & B"),
                                QStringLiteral("<SKOLOM> \"x\" </SKOLOM>"), QStringLiteral("Café Ærø &amp;")}) {
    TfraBeeindOntbVereffDo f;
    f.TypTekst(naamControl(1), getypt);
    // The second column shows that the reader finds the real end of the first, even when the first
    // name spells a closing tag.
    f.TypTekst(naamControl(2), "Tweede");
    TfraBeeindOntbVereffDo terug;
    terug.LoadFromXml(f.SaveToXml());
    // The typed "&amp;" must come back as those five characters and not as a bare ampersand, so
    // the ampersand itself has to be escaped on saving.
    EXPECT_EQ(naam(terug, 1), getypt);
    EXPECT_EQ(naam(terug, 2), "Tweede");
    EXPECT_EQ(terug.AantalKolommen(), 3);
  }
}

TEST(FrameKolommen, LoadingNeverMarksTheReturnChangedATypedChangeDoes) {
  // Declared before the frame, so that the host outlives the frame that was given its address.
  FakeAangifteHost host;
  TfraVoegDoMa f;
  f.SetHost(&host);
  f.LoadFromXml("<SKOLOM><SNR>1</SNR><NaamGevoegDoMa>Dochter</NaamGevoegDoMa><WaardSchuldDo>1500</WaardSchuldDo>"
                "<WaardVordMa>1000</WaardVordMa><VrijvalDo>500</VrijvalDo><WaardSchuldMa>0</WaardSchuldMa>"
                "<WaardVordDo>0</WaardVordDo><VrijvalMa>0</VrijvalMa><DeelnDo>0</DeelnDo><WaardDeelnDo>0"
                "</WaardDeelnDo><FiscVermDo>0</FiscVermDo><HerwDeelnMo>0</HerwDeelnMo><VermogenssprVoeg>0"
                "</VermogenssprVoeg></SKOLOM>");
  // Loading computes derived amounts as well, and writing those must not count as a change by the
  // user either.
  EXPECT_EQ(host.gewijzigdKeer, 0);
  f.Leegmaken();
  EXPECT_EQ(host.gewijzigdKeer, 0);
  f.TypBedrag("edtDeelnDo_1", 5);
  EXPECT_TRUE(host.gewijzigd);
}

// ---- the joining frame ----------------------------------------------------------

class Voeging : public ::testing::Test {
protected:
  TfraVoegDoMa f;
  // Joins stem and column into the control's name, such as edtDeelnDo_2. The tests fill columns
  // from left to right, because filling the last one is what makes the next.
  void typ(int kolom, const char* stam, std::int64_t bedrag) {
    f.TypBedrag(QString::fromLatin1(stam) + "_" + QString::number(kolom), bedrag);
  }
  std::int64_t waarde(int kolom, const char* stam) const { return f.Control(kolom, stam).bedrag; }
};

TEST_F(Voeging, DerivedAmounts) {
  struct Geval {
    const char* a;
    std::int64_t va;
    const char* b;
    std::int64_t vb;
    const char* afgeleid;
    std::int64_t verwacht;
  };
  // 2c and 3c are debt minus claim with a floor at 0: 1000 - 1500 gives 0 and 1500 - 1000 gives
  // 500. 4c and 4e have no floor and keep their sign: 100 - 300 = -200 and 100 - 250 = -150.
  const Geval gevallen[] = {
      {"edtWaardSchuldDo", 1000, "edtWaardVordMa", 1500, "edtVrijvalDo", 0},
      {"edtWaardSchuldDo", 1500, "edtWaardVordMa", 1000, "edtVrijvalDo", 500},
      {"edtWaardSchuldMa", 1000, "edtWaardVordDo", 1500, "edtVrijvalMa", 0},
      {"edtWaardSchuldMa", 1500, "edtWaardVordDo", 1000, "edtVrijvalMa", 500},
      {"edtDeelnDo", 100, "edtWaardDeelnDo", 300, "edtHerwDeelnMo", -200},
      {"edtDeelnDo", 100, "edtFiscVermDo", 250, "edtVermogenssprVoeg", -150},
  };
  for (const Geval& g : gevallen) {
    // Starts from zeros, so that the difference comes from the two typed amounts alone and not
    // from an earlier case.
    f.Leegmaken();
    typ(1, g.a, g.va);
    typ(1, g.b, g.vb);
    EXPECT_EQ(waarde(1, g.afgeleid), g.verwacht) << g.afgeleid;
  }
  // The derived amounts cannot be typed over.
  typ(1, "edtVermogenssprVoeg", 7);
  // -150 is still the outcome of the last case in the table; the typed 7 left no trace.
  EXPECT_EQ(waarde(1, "edtVermogenssprVoeg"), -150);
  // A difference beyond 64 bits is refused, never wrapped round.
  typ(1, "edtWaardSchuldDo", std::numeric_limits<std::int64_t>::max());
  // The largest amount minus -1 is one more than 64 bits hold. Typing the largest amount itself
  // went through, because 2b was still 0 after the last Leegmaken.
  EXPECT_EQ(foutVan([&] { typ(1, "edtWaardVordMa", -1); }), "Het bedrag is te groot om mee te rekenen.");
}

TEST_F(Voeging, TheRunningTotalOfTheCapitalJumpsStandsInEveryColumn) {
  typ(1, "edtDeelnDo", 10);
  typ(2, "edtDeelnDo", 20);
  typ(3, "edtDeelnDo", 30);
  ASSERT_EQ(f.AantalKolommen(), 4);
  // The total adds up from the left: 10, then 10 + 20, then 30 + 30. The spare fourth column adds
  // 0 and so repeats 60.
  const std::int64_t verwacht[] = {10, 30, 60, 60};
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(waarde(k, "edtVermogenssprVoegCum"), verwacht[k - 1]) << k;
  EXPECT_EQ(f.TotVermogenssprVoeg(), 60);
  // A change in an earlier column carries through to the later ones.
  typ(1, "edtFiscVermDo", 4);
  // The 4 in 4d brings the jump of column 1 to 10 - 4 = 6, so column 3 now shows 6 + 20 + 30 = 56.
  EXPECT_EQ(waarde(3, "edtVermogenssprVoegCum"), 56);
  EXPECT_EQ(f.TotVermogenssprVoeg(), 56);
  f.Leegmaken();
  EXPECT_EQ(f.TotVermogenssprVoeg(), 0);
  EXPECT_EQ(f.AantalKolommen(), 1);
}

// Counts the recomputations, to see that writing derived amounts ends.
class TelVoeging : public TfraVoegDoMa {
public:
  int keer = 0;

protected:
  // Being virtual, it also counts the runs that the base class sets off itself by writing a
  // derived amount.
  void HerberekenKolom(int kolom) override {
    ++keer;
    TfraVoegDoMa::HerberekenKolom(kolom);
  }
};

TEST(VoegingHerberekening, ADerivedAmountWrittenUnchangedStartsNoRecomputation) {
  TelVoeging f;
  // The typed amount, then once more for 2c, which changed with it; that
  // second run finds every amount in place.
  f.TypBedrag("edtWaardSchuldDo_1", 1500);
  // 1500 - 0 puts 1500 in 2c, and that change starts the second run. A third would mean that
  // writing an equal amount counts as a change too, and then the runs would not end.
  EXPECT_EQ(f.keer, 2);
  f.keer = 0;
  // A name changes no amount; an amount typed as it stands changes nothing.
  f.TypTekst("edtNaamGevoegDoMa_1", "Dochter");
  EXPECT_EQ(f.keer, 0);
  f.TypBedrag("edtWaardSchuldDo_1", 1500);
  EXPECT_EQ(f.keer, 0);
}

TEST_F(Voeging, ColumnText) {
  f.TypTekst("edtNaamGevoegDoMa_1", "Bouw & Zn");
  // One filled field is enough to store the whole column: amounts left alone are written as 0 and
  // not skipped, and the ampersand in the name is escaped.
  const QString alleenNaam =
      "<SKOLOM><SNR>1</SNR><NaamGevoegDoMa>Bouw &amp; Zn</NaamGevoegDoMa><WaardSchuldDo>0</WaardSchuldDo>"
      "<WaardVordMa>0</WaardVordMa><VrijvalDo>0</VrijvalDo><WaardSchuldMa>0</WaardSchuldMa><WaardVordDo>0"
      "</WaardVordDo><VrijvalMa>0</VrijvalMa><DeelnDo>0</DeelnDo><WaardDeelnDo>0</WaardDeelnDo><FiscVermDo>0"
      "</FiscVermDo><HerwDeelnMo>0</HerwDeelnMo><VermogenssprVoeg>0</VermogenssprVoeg></SKOLOM>";
  EXPECT_EQ(f.SaveToXml(), alleenNaam);
  // 4d is written before 4c; the running total is not stored.
  typ(2, "edtDeelnDo", 400);
  typ(2, "edtWaardDeelnDo", 100);
  typ(2, "edtFiscVermDo", 250);
  // 400 - 100 gives 300 for 4c and 400 - 250 gives 150 for 4e. The name is empty but keeps its
  // tag.
  const QString tweede =
      "<SKOLOM><SNR>2</SNR><NaamGevoegDoMa></NaamGevoegDoMa><WaardSchuldDo>0</WaardSchuldDo>"
      "<WaardVordMa>0</WaardVordMa><VrijvalDo>0</VrijvalDo><WaardSchuldMa>0</WaardSchuldMa><WaardVordDo>0"
      "</WaardVordDo><VrijvalMa>0</VrijvalMa><DeelnDo>400</DeelnDo><WaardDeelnDo>100</WaardDeelnDo><FiscVermDo>250"
      "</FiscVermDo><HerwDeelnMo>300</HerwDeelnMo><VermogenssprVoeg>150</VermogenssprVoeg></SKOLOM>";
  EXPECT_EQ(f.SaveToXml(), alleenNaam + tweede);
}

TEST_F(Voeging, LoadingRecomputesAndChecksEveryAmountFirst) {
  // Stored derived amounts that disagree are computed again.
  const QString tekst =
      "<SKOLOM><SNR>1</SNR><NaamGevoegDoMa>D</NaamGevoegDoMa><WaardSchuldDo>1500</WaardSchuldDo>"
      "<WaardVordMa>1000</WaardVordMa><VrijvalDo>999</VrijvalDo><WaardSchuldMa>0</WaardSchuldMa><WaardVordDo>0"
      "</WaardVordDo><VrijvalMa>0</VrijvalMa><DeelnDo>70</DeelnDo><WaardDeelnDo>0</WaardDeelnDo><FiscVermDo>0"
      "</FiscVermDo><HerwDeelnMo>0</HerwDeelnMo><VermogenssprVoeg>0</VermogenssprVoeg></SKOLOM>";
  f.LoadFromXml(tekst);
  // 1500 - 1000 replaces the stored 999 by 500, and below 70 - 0 replaces the stored zero of 4c by
  // 70. The stored results thus have no say in what the frame shows.
  EXPECT_EQ(waarde(1, "edtVrijvalDo"), 500);
  EXPECT_EQ(waarde(1, "edtHerwDeelnMo"), 70);
  EXPECT_EQ(f.TotVermogenssprVoeg(), 70);
  EXPECT_EQ(f.AantalKolommen(), 2);

  // The emptied amount stands after the name and the first debt in the text, and the load before
  // left "D" and 1500 in the frame. Finding "" and 0 afterwards therefore shows two things: the
  // old content was cleared, and the new column was read to its end before any of it was set.
  QString leeg = tekst;
  leeg.replace("<WaardVordMa>1000<", "<WaardVordMa><");
  EXPECT_EQ(foutVan([&] { f.LoadFromXml(leeg); }), "Geen geldige tekenreeks tussen <WaardVordMa>-tag");
  // Nothing of the column was set: not the name, not the amount before it.
  EXPECT_EQ(f.Control(1, "edtNaamGevoegDoMa").tekst, "");
  EXPECT_EQ(waarde(1, "edtWaardSchuldDo"), 0);
  // A missing tag gets a different message from an empty one, and in neither case is 0 assumed.
  QString zonderTag = tekst;
  zonderTag.remove("<FiscVermDo>0</FiscVermDo>");
  EXPECT_EQ(foutVan([&] { f.LoadFromXml(zonderTag); }), "Ongeldigde xml-tekenreeks: geen <FiscVermDo> tag");
}

TEST(VoegingPrint, TwoColumnsUnderTheirTitlesWithoutExplanationsOrTheSpareColumn) {
  TfraVoegDoMa f;
  f.TypTekst("edtNaamGevoegDoMa_1", "Bouw {BV}");
  f.TypBedrag("edtWaardSchuldDo_1", 1500);
  f.TypBedrag("edtWaardVordMa_1", 1000);
  f.TypBedrag("edtDeelnDo_1", 12000);
  f.TypBedrag("edtFiscVermDo_1", 2000);
  f.TypTekst("edtNaamGevoegDoMa_2", "Twee");
  f.TypBedrag("edtDeelnDo_2", 5000);
  ASSERT_EQ(f.AantalKolommen(), 3);
  const QString waarde = "\\f1\\fs18 \\cf0 \\tab ";
  // The second tab moves the derived amounts, 2c, 3c, 4c and 4e, one tab stop further right than
  // the typed ones.
  const QString rechts = "\\f1\\fs18 \\cf0 \\tab \\tab ";
  const QString terug = "\\cf0 \\f0\\fs18 ";
  // Each line of a column, printed after a new line ("\par" and "|" here).
  auto kolom = [&](int n, const QString& naam, const QStringList& b) {
    // b holds eight amounts: 2a, 2b, 2c, one zero shared by 3a, 3b, 3c and 4b, then 4a, 4d, 4e and
    // the running total. 4c is printed from b[4] as well, because with 4b at 0 it equals 4a.
    // Giving 3a, 3b or 4b another value in the test would need entries of its own here.
    const QStringList regels{
        "\\b Voeging dochtermaatschappij " + QString::number(n) + "\\b0",
        "1. Verhoudingen met in het boekjaar",
        "      gevoegde dochtermaatschappij, direct",
        "      voor het moment van voeging",
        "1a. Naam gevoegde dochtermaatschappij" + waarde + naam + terug,
        "2. Vordering van andere maatschappij(en)",
        "      op de dochtermaatschappij",
        "2a. Waardering van de schuld op de balans van de" + waarde + b[0] + terug,
        "      dochtermaatschappij (nominale waarde)",
        "2b. Waardering van de vordering op de balans van" + waarde + b[1] + terug,
        "      de andere maatschappij (bedrijfswaarde of",
        "      lagere nominale waarde)",
        "2c. Afwaardering van de schuld (=belaste vrijval)" + rechts + b[2] + terug,
        "      bij de dochtermaatschappij",
        "3. Vordering van de dochtermaatschappij",
        "      op andere dochtermaatschappij(en)",
        "3a. Waardering van de schuld op de balans van de" + waarde + b[3] + terug,
        "      andere maatschappij (nominale waarde)",
        "3b. Waardering van de vorderingen op de balans van" + waarde + b[3] + terug,
        "      de dochtermaatschappij (bedrijfswaarde of lagere",
        "      nominale waarde",
        "3c. Afwaardering van de schuld (=belaste vrijval)" + rechts + b[3] + terug,
        "      bij de andere maatschappij",
        "4. Fiscaal vermogen van de dochtermaatschappij",
        "      en de corresponderende herwaardering bij",
        "      de moedermaatschappij",
        "4a. Waarde in het economische verkeer van de" + waarde + b[4] + terug,
        "      deelneming in de dochtermaatschappij",
        "4b. Waardering van de deelneming in de" + waarde + b[3] + terug,
        "      dochtermaatschappij op de balans van de ",
        "      moedermaatschappij",
        "4c. Herwaardering van de deelneming door de" + rechts + b[4] + terug,
        "      moedermaatschappij",
        "4d. Fiscaal vermogen van de te voegen dochter-" + waarde + b[5] + terug,
        "      maatschappij, direct voor het moment van voeging",
        // The capital jump and, after it, the running total on the same line.
        "4e = 4a min 4d. Vermogenssprong van de" + rechts + b[6] + terug + rechts + b[7] + terug,
        "      moedermaatschappij bij voeging",
    };
    // The first \par closes the line before the column and the second leaves a blank one. The last
    // line of a column stays open, which is why a following column can begin in the same way.
    return "\\par|\\par|" + regels.join("\\par|");
  };
  // Amounts are padded to nine characters, with a point for the thousands. Column 1 has 12000 -
  // 2000 = 10000 in 4e; column 2 has 5000 - 0 = 5000, which makes its running total 15000. The
  // braces in the first name are escaped because RTF uses them to mark groups.
  const QString verwacht =
      "\\pard\\tx500\\tx6200\\tx8200 \\f0\\fs18 \\cf0 " +
      kolom(1, "Bouw \\{BV\\}",
            {"    1.500", "    1.000", "      500", "        0", "   12.000", "    2.000", "   10.000", "   10.000"}) +
      kolom(2, "Twee", {"        0", "        0", "        0", "        0", "    5.000", "        0", "    5.000", "   15.000"});
  EXPECT_EQ(geprint(f).toStdString(), verwacht.toStdString());
}

// ---- the dissolved-subsidiary frame ---------------------------------------------

TEST(Ontbinding, ColumnTextsOfANameOnlyAndADateOnly) {
  TfraBeeindOntbVereffDo f;
  f.TypTekst(naamControl(1), "Oud & Co");
  // Column 2 exists because the name filled column 1. A date alone is enough to have it stored,
  // with an empty name and a debt of 0.
  f.KiesDatum("dtpDatumVereffOntbDoMa_2", DateTime::fromYmd(2011, 3, 15));
  EXPECT_EQ(f.SaveToXml(), kolomOntb(1, "Oud &amp; Co") + kolomOntb(2, "", "15-03-2011"));
  // A date the date edit holds from 1900 on loads back as it was written.
  for (const DateTime d : {DateTime::fromYmd(1900, 1, 9), DateTime::fromYmd(2300, 12, 31)}) {
    TfraBeeindOntbVereffDo g;
    g.KiesDatum("dtpDatumVereffOntbDoMa_1", d);
    // A fresh frame, so the date it shows can come from the stored text alone.
    TfraBeeindOntbVereffDo terug;
    terug.LoadFromXml(g.SaveToXml());
    EXPECT_EQ(terug.Control(1, "dtpDatumVereffOntbDoMa").datum.value(), d.value());
  }
}

TEST(Ontbinding, StoredDatesAndDebts) {
  struct Geval {
    QString datum, schuld;
    QString fout;  // empty: loads
    double dag;
    std::int64_t bedrag;
  };
  const QString datumFout = "Geen geldige datum tussen <DatumVereffOntbDoMa>-tag";
  const QString getalFout = "Geen geldige tekenreeks tussen <OnbSchuldVereffDoMa>-tag";
  // An empty date leaves the edit at 2.0 and an empty debt gives 0. The debt is read from its
  // leading digits, so 12abc gives 12 and abc gives 0, but a value outside 64 bits is refused: the
  // lowest one still fits, while 9223372036854775808 is one above the highest. A date must exist
  // and be written day first, so 31 February and 2011-07-01 are both refused.
  const Geval gevallen[] = {
      {"", "", "", 2.0, 0},
      {"01-07-2011", "12abc", "", DateTime::fromYmd(2011, 7, 1).value(), 12},
      {"", "-7", "", 2.0, -7},
      {"", "abc", "", 2.0, 0},
      {"", "-9223372036854775808", "", 2.0, std::numeric_limits<std::int64_t>::min()},
      {"", "9223372036854775808", getalFout, 2.0, 0},
      {"", "99999999999999999999", getalFout, 2.0, 0},
      {"31-02-2011", "0", datumFout, 2.0, 0},
      {"2011-07-01", "0", datumFout, 2.0, 0},
  };
  for (const Geval& g : gevallen) {
    TfraBeeindOntbVereffDo f;
    const QString fout = foutVan([&] { f.LoadFromXml(kolomOntb(1, "N", g.datum, g.schuld)); });
    EXPECT_EQ(fout, g.fout.isEmpty() ? "<geen fout>" : g.fout) << g.datum.toStdString() << g.schuld.toStdString();
    // The refused rows expect 2.0 and 0, the values of a column that was not filled.
    EXPECT_EQ(f.Control(1, "dtpDatumVereffOntbDoMa").datum.value(), g.dag);
    EXPECT_EQ(f.Control(1, "edtOnbSchuldVereffDoMa").bedrag, g.bedrag);
    // A refused column sets nothing, not even its name.
    EXPECT_EQ(naam(f, 1), g.fout.isEmpty() ? "N" : "");
  }
}

TEST(Ontbinding, ANameWithoutADatePrintsNoDate) {
  TfraBeeindOntbVereffDo f;
  f.LoadFromXml(kolomOntb(1, "Oud"));
  // 2.0 is what the edit holds when the stored date is empty, and the print has to treat it as no
  // date: 1b gets its caption without a value, whereas the debt of 0 in 1c is printed as a figure.
  EXPECT_EQ(f.Control(1, "dtpDatumVereffOntbDoMa").datum.value(), 2.0);
  const QString waarde = "\\f1\\fs18 \\cf0 \\tab ";
  const QString terug = "\\cf0 \\f0\\fs18 ";
  EXPECT_EQ(geprint(f).toStdString(),
            QStringList({"\\pard\\tx500\\tx6200\\tx8200 \\f0\\fs18 \\cf0 \\par", "\\par",
                         QStringLiteral("\\b Beëindiging van de fiscale eenheid t.a.v. domij door ontbinding en "
                                        "vereffening 1\\b0\\par"),
                         QStringLiteral("1. Beëindiging van de fiscale eenheid ten aanzien\\par"),
                         "      van dochtermaatschappij door ontbinding en\\par", "      vereffening\\par",
                         "1a. Naam van de ontbonden dochtermaatschappij" + waarde + "Oud" + terug + "\\par",
                         "1b. Datum van vereffening" + waarde + terug + "\\par",
                         "1c. Onbetaald gebleven schulden van de ontbonden" + waarde + "        0" + terug + "\\par",
                         "      dochtermaatschappij"})
                .join("|")
                .toStdString());
}

}  // namespace

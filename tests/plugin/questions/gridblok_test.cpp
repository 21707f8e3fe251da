/*
 * Writes a GridModel as a block of tagged lines and reads it back, comparing the lines, the cells
 * or the message of the Fout that is thrown. A block holds its name, the column count and the row
 * count, then an optional totals row and the rows, up to the closing GRID tag. LijstSchrijver and
 * LijstLezer work on a list of lines, StroomSchrijver and StroomLezer on a text stream. After a
 * block the reader must stand on the line that follows it, because more of the same file may come
 * next.
 */
#include <gtest/gtest.h>

#include <QBuffer>

#include "foutvan.h"
#include "plugin/questions/bestanden/gridblok.h"

using namespace zelvo::oltra;

namespace {

// 3 data columns, 3 data rows below one fixed column and row.
GridModel gridMetRijen1En3() {
  // Columns come before rows, in the constructor as well as in SetCell. Data row 2 stays empty on
  // purpose of the tests below, which look at how a gap is written and read.
  GridModel g(4, 4, 1, 1);
  g.SetCell(0, 0, "kop");
  g.SetCell(1, 1, "a & b");
  g.SetCell(3, 1, "12");
  g.SetCell(2, 3, "regel 1\r\nregel 2");
  return g;
}

}  // namespace

// The empty row 2 is left out while the row count stays 3, so a row's place follows from the
// number in its tag and not from its position in the block. A line break inside a cell is written
// as one space, so it does not come back on reading.
TEST(GridBlok, WritesFilledRowsAtTheirNumbers) {
  LijstSchrijver out;
  GridNaarXml(gridMetRijen1En3(), out, "Investeringen", false, false);
  EXPECT_EQ(out.regels, QStringList({
                            "<GRID>",
                            "<CONTENTS>Investeringen</CONTENTS>",
                            "<COLCOUNT>3</COLCOUNT>",
                            "<ROWCOUNT>3</ROWCOUNT>",
                            "<ROW1><COL1>a &amp; b</COL1><COL2></COL2><COL3>12</COL3></ROW1>",
                            "<ROW3><COL1></COL1><COL2>regel 1 regel 2</COL2><COL3></COL3></ROW3>",
                            "</GRID>",
                        }));

  // Starts too long and with old text in row 2, which the block does not mention. Reading must cut
  // the grid to three data rows plus the fixed one and also clear that row.
  GridModel back(4, 9, 1, 1);
  back.SetCell(1, 2, "oud");
  LijstLezer in(out.regels);
  EXPECT_TRUE(XmlNaarGrid(back, in, "Investeringen", true, false, false));
  EXPECT_EQ(back.RowCount(), 4);
  EXPECT_EQ(back.Cell(1, 1), "a & b");
  EXPECT_EQ(back.Cell(3, 1), "12");
  EXPECT_TRUE(GridRijIsLeeg(back, 2));
  EXPECT_EQ(back.Cell(2, 3), "regel 1 regel 2");
}

TEST(GridBlok, WholeGridAndTotalsRowThroughAFile) {
  GridModel g = gridMetRijen1En3();
  QByteArray bytes;
  {
    // The inner scope matters: destroying the text stream flushes its buffer, and before that the
    // bytes could still be incomplete.
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    QTextStream ts(&buf);
    StroomSchrijver out(ts);
    // With both flags on, the counts go from 3 to 4 because the fixed column and row are included,
    // and the heading cell appears in the totals row.
    GridNaarXml(g, out, "X", true, true);
    out.SchrijfRegel("volgende");
  }
  EXPECT_TRUE(bytes.contains("<COLCOUNT>4</COLCOUNT>\r\n<ROWCOUNT>4</ROWCOUNT>\r\n<ROWTOTAL><COL1>kop</COL1>"));
  QBuffer buf(&bytes);
  buf.open(QIODevice::ReadOnly);
  QTextStream ts(&buf);
  StroomLezer in(ts);
  GridModel back(2, 2, 1, 1);
  // The first flag is off here, so the grid takes over the block's four columns instead of
  // demanding that its own two match.
  EXPECT_TRUE(XmlNaarGrid(back, in, "X", false, true, true));
  EXPECT_EQ(back.ColCount(), 4);
  EXPECT_EQ(back.Cell(0, 0), "kop");
  EXPECT_EQ(back.Cell(1, 1), "a & b");
  QString next;
  ASSERT_TRUE(in.LeesRegel(next));
  EXPECT_EQ(next, "volgende");  // positioned right after the block
}

// Row 2 is closed on the line after the one that opens it. Spaces around a cell's text are
// trimmed, and the numeric character reference is decoded to its letter.
TEST(GridBlok, ReadsRowsSpreadOverLinesAndSkipsOtherColumnCounts) {
  const QStringList lines{"<GRID>", "<CONTENTS>X</CONTENTS>", "<COLCOUNT>2</COLCOUNT>", "<ROWCOUNT>2</ROWCOUNT>",
                          "<ROW2><COL1> een </COL1>", "<COL2>tw&#233;e</COL2></ROW2>", "</GRID>", "na"};
  GridModel g(3, 2, 1, 1);
  LijstLezer in(lines);
  EXPECT_TRUE(XmlNaarGrid(g, in, "X", true, false, false));
  EXPECT_EQ(g.Cell(1, 2), "een");
  EXPECT_EQ(g.Cell(2, 2), QString::fromUtf8("tw\u00e9e"));

  GridModel other(5, 2, 1, 1);
  other.SetCell(1, 1, "blijft");
  LijstLezer in2(lines);
  // Four data columns against two in the block: with the first flag on, the result is false and
  // the grid stays as it was. The reader still moves past the block, to index 7, where "na"
  // stands.
  EXPECT_FALSE(XmlNaarGrid(other, in2, "X", true, false, false));
  EXPECT_EQ(other.ColCount(), 5);
  EXPECT_EQ(other.Cell(1, 1), "blijft");
  EXPECT_EQ(in2.Positie(), 7);

  LijstLezer in3(lines);
  SlaGridOver(in3, "X");
  EXPECT_EQ(in3.Positie(), 7);
}

// Each block breaks off at or just after its first error, so the table also fixes which check
// speaks first. Row numbers run from 1 to the row count, so 0 and 3 are both refused for a count
// of 2. A row count too large for a 32-bit integer is reported as invalid, not as too large.
TEST(GridBlok, MalformedBlocksGiveTheirMessages) {
  const QString h1 = "<GRID>", h2 = "<CONTENTS>X</CONTENTS>", cc = "<COLCOUNT>2</COLCOUNT>",
                rc = "<ROWCOUNT>2</ROWCOUNT>";
  struct Case {
    QStringList lines;
    QString message;
  } cases[] = {
      {{"<GRIT>"}, "<GRID> verwacht op de eerste regel"},
      {{h1, "<CONTENTS>Y</CONTENTS>"}, "Andere <CONTENTS> verwacht op de tweede regel: X ipv <CONTENTS>Y</CONTENTS>"},
      {{h1, h2, "<COLS>2</COLS>"}, "<ColCount> verwacht. Aangetroffen: <COLS>2</COLS>"},
      {{h1, h2, "<COLCOUNT>twee</COLCOUNT>"}, "Ongeldig aantal kolommen in het grid: <COLCOUNT>twee</COLCOUNT>"},
      {{h1, h2, "<COLCOUNT>-1</COLCOUNT>"}, "Ongeldig aantal kolommen in het grid: <COLCOUNT>-1</COLCOUNT>"},
      {{h1, h2, "<COLCOUNT>2"}, "Ongeldig aantal kolommen in het grid: <COLCOUNT>2"},
      {{h1, h2, cc, "<ROWCOUNT>9999999999</ROWCOUNT>"},
       "Ongeldig aantal rijen in het grid: <ROWCOUNT>9999999999</ROWCOUNT>"},
      {{h1, h2, cc, rc, "<RIJ1>"}, "ROW-tag verwacht"},
      {{h1, h2, cc, rc, "<ROW3><COL1></COL1><COL2></COL2></ROW3>"},
       "Ongeldig rijnummer in het grid: <ROW3><COL1></COL1><COL2></COL2></ROW3>"},
      {{h1, h2, cc, rc, "<ROW0><COL1></COL1><COL2></COL2></ROW0>"},
       "Ongeldig rijnummer in het grid: <ROW0><COL1></COL1><COL2></COL2></ROW0>"},
      {{h1, h2, cc, rc, "<ROWx><COL1></COL1></ROWx>"}, "Ongeldig rijnummer in het grid: <ROWx><COL1></COL1></ROWx>"},
      {{h1, h2, cc, rc, "<ROW1><COL2></COL2></ROW1>"}, "<COL1> verwacht"},
      {{h1, h2, cc, rc, "<ROW1><COL1>a<COL2></COL2></ROW1>"}, "</COL1> verwacht"},
      {{h1, h2, cc, rc, "<ROW1><COL1>a</COL1>"}, "Onverwacht einde van het bestand in een <GRID>-blok: </GRID> verwacht"},
      {{h1, h2, cc, rc}, "Onverwacht einde van het bestand in een <GRID>-blok: </GRID> verwacht"},
      {{h1, h2, cc, rc, "<ROW1><COL1>a</COL1>", "<COL2>b</COL2>", "</GRID>"}, "</ROW1> verwacht"},
  };
  for (const auto& c : cases) {
    GridModel g(3, 3, 1, 1);
    LijstLezer in(c.lines);
    EXPECT_EQ(foutVan([&] { XmlNaarGrid(g, in, "X", false, false, false); }), c.message) << c.lines.join("|").toStdString();
  }
  GridModel g(3, 3, 1, 1);
  LijstLezer in({h1, h2, cc, rc});
  // The second flag demands a totals row directly after the row count; an ordinary row in that
  // place is an error.
  EXPECT_EQ(foutVan([&] { XmlNaarGrid(g, in, "X", false, true, false); }),
            "Onverwacht einde van het bestand in een <GRID>-blok: </GRID> verwacht");
  LijstLezer in2({h1, h2, cc, rc, "<ROW1>"});
  EXPECT_EQ(foutVan([&] { XmlNaarGrid(g, in2, "X", false, true, false); }), "<RowTotal> verwacht. Aangetroffen: <ROW1>");
  LijstLezer in3({h1, h2, cc});
  EXPECT_EQ(foutVan([&] { SlaGridOver(in3, "X"); }),
            "Onverwacht einde van het bestand in een <GRID>-blok: </GRID> verwacht");
}

// Besides the limits on columns and rows there is one on their product: 100 by 10000 passes both
// separately but asks for 1000000 cells, ten times the maximum.
TEST(GridBlok, SizesBeyondTheLimitsAreRefusedBeforeTheGridGrows) {
  struct Case {
    QString cols, rows, message;
  } cases[] = {
      // 92 bytes that would ask for a hundred million cells
      {"1000", "100000", "Het grid is te groot: 1000 kolommen, ten hoogste 100"},
      {"2", "100000", "Het grid is te groot: 100000 rijen, ten hoogste 10000"},
      {"100", "10000", "Het grid is te groot: 100 kolommen bij 10000 rijen, ten hoogste 100000 cellen"},
  };
  for (const auto& c : cases) {
    GridModel g(3, 3, 1, 1);
    g.SetCell(1, 1, "blijft");
    LijstLezer in({"<GRID>", "<CONTENTS>X</CONTENTS>", "<COLCOUNT>" + c.cols + "</COLCOUNT>",
                   "<ROWCOUNT>" + c.rows + "</ROWCOUNT>", "</GRID>"});
    EXPECT_EQ(foutVan([&] { XmlNaarGrid(g, in, "X", false, false, false); }), c.message);
    // Size and content are both unchanged, so the refusal comes before the grid is touched.
    EXPECT_EQ(g.ColCount(), 3);
    EXPECT_EQ(g.RowCount(), 3);
    EXPECT_EQ(g.Cell(1, 1), "blijft");
  }
  // At the limits the block reads.
  GridModel g(1, 1, 1, 1);
  // 100 times 1000 is exactly the 100000 cells allowed. The limits count data cells: the grid ends
  // up with 101 columns and 1001 rows because the fixed ones are added. A block without a single
  // row is valid.
  LijstLezer in({"<GRID>", "<CONTENTS>X</CONTENTS>", "<COLCOUNT>100</COLCOUNT>", "<ROWCOUNT>1000</ROWCOUNT>",
                 "</GRID>"});
  EXPECT_TRUE(XmlNaarGrid(g, in, "X", false, false, false));
  EXPECT_EQ(g.ColCount(), 101);
  EXPECT_EQ(g.RowCount(), 1001);
}

TEST(GridBlok, ARowGoesOnOverLinesUntilItsEndTagAlsoWhereTheTagIsSplit) {
  QStringList lines{"<GRID>", "<CONTENTS>X</CONTENTS>", "<COLCOUNT>2</COLCOUNT>", "<ROWCOUNT>2</ROWCOUNT>",
                    "<ROW1><COL1>een</COL1>"};
  for (int i = 0; i < 2000; ++i) lines << "";  // lines with nothing of the row's end
  // The end tag of row 1 is cut in two by the line break, so it can be found only in the joined
  // text, not by looking at each line separately.
  lines << "<COL2>twee</COL2></RO"
        << "W1>"
        << "<ROW2><COL1>a</COL1><COL2>b</COL2></ROW2>"
        << "</GRID>"
        << "na";
  GridModel g(3, 3, 1, 1);
  LijstLezer in(lines);
  EXPECT_TRUE(XmlNaarGrid(g, in, "X", false, false, false));
  EXPECT_EQ(g.Cell(1, 1), "een");
  EXPECT_EQ(g.Cell(2, 1), "twee");
  EXPECT_EQ(g.Cell(2, 2), "b");
  // The index of "na", the line after the block.
  EXPECT_EQ(in.Positie(), lines.size() - 1);
}

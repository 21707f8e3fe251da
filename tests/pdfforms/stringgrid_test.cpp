/*
 * Checks how a line of comma text is cut into cells and how a form description on disk becomes a
 * grid. SplitCommaText gets single lines directly. FileToStringGrid reads Windows-1252 files
 * written to fresh folders: first a small well-formed one, then files that must be refused with an
 * exact message, and at the end one at the largest column count.
 */
#include <gtest/gtest.h>

#include "mainprogram/pdfforms/stringgrid.h"
#include "platform/ui/exceptions.h"
#include "tests/pdfforms/pdfforms_support.h"
#include "tests/support/temp_env.h"

namespace zelvo::pdfforms {
namespace {

// Outside quotes a space or tab ends a cell just as a comma does, and a closing quote does too:
// "ab"cd gives two cells. A doubled quote inside quotes stands for one. A blank line has no cells,
// but a comma promises a cell after it, so "a," gives two.
TEST(CommaText, SplitsAsTheStringListDoes) {
  struct Case {
    const char* line;
    QStringList cells;
  };
  const Case cases[] = {
      {"a,b,c", {"a", "b", "c"}},
      {"two words", {"two", "words"}},
      {"\"two words\",x", {"two words", "x"}},
      {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
      {"a,,b", {"a", "", "b"}},
      {"a,", {"a", ""}},
      {"  a , b  ", {"a", "b"}},
      {"a\tb", {"a", "b"}},
      {"\"ab\"cd", {"ab", "cd"}},
      {"\"open", {"open"}},
      {"", {}},
      {"   ", {}},
      {",a", {"", "a"}},
      {"#,Veld.x,\"Naam en voorletters\",Naam,1,T", {"#", "Veld.x", "Naam en voorletters", "Naam", "1", "T"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitCommaText(QString::fromLatin1(c.line)), c.cells) << c.line;
}

TEST(FileToStringGrid, ReadsRowsWithColumnCountAndTrims) {
  const QString file = test::freshDir("grid") + "/f.txt";
  test::writeCp1252(file, {"Formulierbeschrijver,1.1", "ColCount=3", "\" a \",b,c,d,e", "€uro,\"é \""});
  TStringGrid grid;
  FileToStringGrid(file, grid);
  EXPECT_EQ(grid.ColCount(), 3);
  // Four lines make three rows: "ColCount=3" sets the width and takes no row itself.
  ASSERT_EQ(grid.RowCount(), 3);
  // This line stands before "ColCount=3" and has two cells, yet its row is filled up to three.
  EXPECT_EQ(grid.Row(0), (QStringList{"Formulierbeschrijver", "1.1", ""}));
  // The line after "ColCount=" is the data of the row; cells past the columns go.
  EXPECT_EQ(grid.Row(1), (QStringList{"a", "b", "c"}));
  // Cell takes the column first, then the row.
  EXPECT_EQ(grid.Cell(0, 2), QString::fromUtf8("€uro"));
  EXPECT_EQ(grid.Cell(1, 2), QString::fromUtf8("é"));
}

TEST(FileToStringGrid, Errors) {
  TStringGrid grid;
  const QString folder = test::freshDir("griderr");
  // Gives an empty text when nothing is thrown, so a missing refusal shows up as a wrong message.
  const auto message = [&](const QString& name) {
    try {
      FileToStringGrid(name, grid);
    } catch (const Fout& e) {
      return e.message();
    }
    return QString();
  };
  EXPECT_EQ(message(QString()), "FileToStringGrid: No filename specified.");
  EXPECT_EQ(message(folder + "/nope.txt"), "Kan bestand niet vinden: " + folder + "/nope.txt");
  test::writeCp1252(folder + "/bad.txt", {"ColCount=x3"});
  EXPECT_EQ(message(folder + "/bad.txt"), "'x3' is not a valid integer value");

  // A column count or a number of rows no description has is refused before
  // anything is made of it (this one asked for more than 4 GB).
  test::writeCp1252(folder + "/wide.txt", {"Formulierbeschrijver,1.1", "ColCount=100000000", "a,b"});
  EXPECT_EQ(message(folder + "/wide.txt"),
            "Formulierbeschrijving " + folder + "/wide.txt: ColCount=100000000 is te groot (hoogstens 1000 kolommen).");
  {
    // The block closes the file, and so flushes it, before it is read.
    QFile f(folder + "/long.txt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(MaxGridRijen + 1, '\n'));
  }
  EXPECT_EQ(message(folder + "/long.txt"), "Formulierbeschrijving " + folder + "/long.txt heeft meer dan 100000 regels.");
  // The most columns there may be: a line of a million cells keeps that many.
  {
    QFile f(folder + "/cells.txt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A million commas separate 1,000,001 cells, of which 1000 stay.
    f.write("ColCount=1000\n" + QByteArray(1'000'000, ',') + "\n");
  }
  FileToStringGrid(folder + "/cells.txt", grid);
  EXPECT_EQ(grid.ColCount(), 1000);
  EXPECT_EQ(grid.RowCount(), 1);
  EXPECT_EQ(grid.Row(0).size(), 1000);
}

}  // namespace
}  // namespace zelvo::pdfforms

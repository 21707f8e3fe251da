#pragma once
// The grid a form description is read into: rows of text cells, as many
// columns as the grid has (five until a "ColCount=" line says otherwise), and
// the reader that fills it from a description file.
#include <QString>
#include <QStringList>
#include <QVector>
#include <limits>

namespace zelvo::pdfforms {

class TStringGrid {
public:
  int ColCount() const { return m_colCount; }
  void SetColCount(int count);
  int RowCount() const { return static_cast<int>(m_rows.size()); }
  void SetRowCount(int count);
  // Empty text outside the grid.
  QString Cell(int col, int row) const;
  void SetCell(int col, int row, const QString& text);
  // The row's cells, column 0 first, as many as the grid has columns.
  QStringList Row(int row) const;
  // Replaces the row's cells with `cells` (cells past the last column are dropped).
  void SetRow(int row, const QStringList& cells);

private:
  int m_colCount = 5;
  QVector<QStringList> m_rows;
};

// The string list's comma text: cells end at a comma, and outside double quotes
// also at any character up to the blank (control characters included); a cell
// may be enclosed in double quotes, with "" inside for one quote; a comma at the
// very end adds an empty cell.
// At most `maxCells` cells are split off; the rest of the line is left.
QStringList SplitCommaText(const QString& line, int maxCells = std::numeric_limits<int>::max());

// The bounds of a description: a form's page has a dozen columns and a whole
// form a few thousand rows; a file beyond these is no description.
constexpr int MaxGridKolommen = 1000;
constexpr int MaxGridRijen = 100000;

// Reads a description file (8-bit text, Windows-1252) into the grid: one row per
// line; a line beginning with "ColCount=" sets the column count and the line
// after it is read as the current row's data; each row's cells are trimmed.
// Throws Fout for an empty name ("FileToStringGrid: No filename specified."), a
// missing file ("Kan bestand niet vinden: " + name), a column count that is
// not a whole number, and a file beyond the bounds (columns, rows).
void FileToStringGrid(const QString& fileName, TStringGrid& grid);

// Delphi's StrToInt: a whole number (leading and trailing blanks allowed, "$"
// for hexadecimal), otherwise Fout "'<text>' is not a valid integer value".
int StrToInt(const QString& text);
// The same, with a default instead of the error.
int StrToIntDef(const QString& text, int fallback);

}  // namespace zelvo::pdfforms

#pragma once
// The tagged text form of a string grid inside the plug-in's line-based XML
// files: a <GRID> block of whole lines with the contents name, the column and
// row counts and one line per filled row.
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QVector>

namespace zelvo::oltra {

// What the grid routines need of a grid: its size, its fixed (heading) columns
// and rows, and its cells by column and row, counted from 0.
class GridTabel {
public:
  virtual ~GridTabel() = default;
  virtual int ColCount() const = 0;
  virtual int RowCount() const = 0;
  virtual int FixedCols() const = 0;
  virtual int FixedRows() const = 0;
  virtual void SetColCount(int count) = 0;
  virtual void SetRowCount(int count) = 0;
  virtual QString Cell(int col, int row) const = 0;
  virtual void SetCell(int col, int row, const QString& text) = 0;
};

// A grid held in memory; a widget grid mirrors one.
class GridModel : public GridTabel {
public:
  GridModel(int cols = 5, int rows = 5, int fixedCols = 1, int fixedRows = 1);
  int ColCount() const override { return m_cols; }
  int RowCount() const override { return int(m_cells.size()); }
  int FixedCols() const override { return m_fixedCols; }
  int FixedRows() const override { return m_fixedRows; }
  void SetColCount(int count) override;
  void SetRowCount(int count) override;
  QString Cell(int col, int row) const override;
  // A cell outside the grid is refused with Fout.
  void SetCell(int col, int row, const QString& text) override;

private:
  int m_cols;
  int m_fixedCols, m_fixedRows;
  QVector<QStringList> m_cells;  // by row
};

// Lines of an open text file.
class RegelLezer {
public:
  virtual ~RegelLezer() = default;
  // The next line without its line end; false at the end of the file.
  virtual bool LeesRegel(QString& line) = 0;
};
class RegelSchrijver {
public:
  virtual ~RegelSchrijver() = default;
  virtual void SchrijfRegel(const QString& line) = 0;
};

class StroomLezer : public RegelLezer {
public:
  explicit StroomLezer(QTextStream& in) : m_in(in) {}
  bool LeesRegel(QString& line) override;

private:
  QTextStream& m_in;
};
// Writes each line followed by CR LF.
class StroomSchrijver : public RegelSchrijver {
public:
  explicit StroomSchrijver(QTextStream& out) : m_out(out) {}
  void SchrijfRegel(const QString& line) override { m_out << line << "\r\n"; }

private:
  QTextStream& m_out;
};
class LijstLezer : public RegelLezer {
public:
  explicit LijstLezer(QStringList lines) : m_lines(std::move(lines)) {}
  bool LeesRegel(QString& line) override;
  int Positie() const { return m_next; }  // lines read so far

private:
  QStringList m_lines;
  int m_next = 0;
};
class LijstSchrijver : public RegelSchrijver {
public:
  void SchrijfRegel(const QString& line) override { regels << line; }
  QStringList regels;
};

// Every cell of the row, fixed columns included, is empty.
bool GridRijIsLeeg(const GridTabel& grid, int row);

// Writes the grid as one block. Without `metVasteCellen` the counts and cells
// leave out the fixed columns and rows. Empty rows are left out, but the row
// count and the row numbers count them. Line breaks in a cell are written as
// one blank each.
void GridNaarXml(const GridTabel& grid, RegelSchrijver& out, const QString& contents, bool metTotaalRij,
                 bool metVasteCellen);
// Reads a block into the grid. With `overslaanBijAnderAantalKolommen`, a block
// whose column count does not fit the grid is read past, the grid untouched,
// and the result is false. A malformed block raises Fout with a message that
// names what was expected; counts and row numbers that are not numbers or
// fall outside the grid are refused the same way, as are counts beyond the
// limits below and the end of the file inside the block. The block is read in
// one pass, also a row spread over many lines.
bool XmlNaarGrid(GridTabel& grid, RegelLezer& in, const QString& contents, bool overslaanBijAnderAantalKolommen,
                 bool metTotaalRij, bool metVasteCellen);
// Reads past one block after checking its first two lines.
void SlaGridOver(RegelLezer& in, const QString& contents);

// The largest counts a block may give; the return's grids hold at most 15
// columns and 99 rows. A larger block is refused before the grid grows.
constexpr int MaxGridKolommen = 100;
constexpr int MaxGridRijen = 10000;
constexpr int MaxGridCellen = 100000;

}  // namespace zelvo::oltra

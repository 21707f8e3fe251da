/*
 * Writes a grid as a block of tagged lines and reads such a block back into a grid. The reader
 * takes lines strictly in the order GridNaarXml writes them: contents name, column count, row
 * count, an optional total row, then the numbered rows. Both sides must therefore be given the
 * same contents name and the same choices for total row and fixed cells. After a block is read or
 * skipped, the line reader stands just past its end tag, ready for what follows. GridModel is a
 * table in memory that can serve as the grid.
 */
#include "plugin/questions/bestanden/gridblok.h"

#include <algorithm>

#include "platform/ui/exceptions.h"
#include "plugin/questions/bestanden/tekstroutines.h"

namespace zelvo::oltra {

GridModel::GridModel(int cols, int rows, int fixedCols, int fixedRows)
    : m_cols(cols), m_fixedCols(fixedCols), m_fixedRows(fixedRows) {
  SetRowCount(rows);
}

void GridModel::SetColCount(int count) {
  m_cols = count;
  // Rows already present are padded or cut to the new width, because Cell and SetCell check a
  // column against m_cols and then index the row directly.
  for (auto& row : m_cells) {
    while (row.size() < count) row << QString();
    while (row.size() > count) row.removeLast();
  }
}

void GridModel::SetRowCount(int count) {
  while (m_cells.size() < count) {
    QStringList row;
    for (int c = 0; c < m_cols; ++c) row << QString();
    m_cells << row;
  }
  // Only shortens: after the loop there are at least count rows, and the added ones already have
  // m_cols cells.
  m_cells.resize(count);
}

// A position outside the grid reads as empty, while SetCell raises for the same position.
QString GridModel::Cell(int col, int row) const {
  if (row < 0 || row >= m_cells.size() || col < 0 || col >= m_cols) return QString();
  return m_cells[row][col];
}

void GridModel::SetCell(int col, int row, const QString& text) {
  if (row < 0 || row >= m_cells.size() || col < 0 || col >= m_cols)
    throw Fout(QString("Cel (%1, %2) ligt buiten het grid").arg(col).arg(row));
  m_cells[row][col] = text;
}

bool StroomLezer::LeesRegel(QString& line) {
  if (m_in.atEnd()) return false;
  line = m_in.readLine();
  return true;
}

bool LijstLezer::LeesRegel(QString& line) {
  // m_next is the first line not yet handed out. At the end line is left as it was.
  if (m_next >= m_lines.size()) return false;
  line = m_lines[m_next++];
  return true;
}

bool GridRijIsLeeg(const GridTabel& grid, int row) {
  for (int c = 0; c < grid.ColCount(); ++c)
    if (!grid.Cell(c, row).isEmpty()) return false;
  return true;
}

namespace {

QString celTekst(const QString& text) {
  // The pair goes first so that it becomes one blank; the two replacements below would make two of
  // it.
  QString s = VervangTekst(text, "\r\n", " ");
  // A lone line end would split the block's line as well.
  s.replace(QChar('\r'), QChar(' '));
  s.replace(QChar('\n'), QChar(' '));
  return XmlEncode(s);
}

// Tags count from 1 whatever the first column is: with firstCol 2, COL1 holds grid column 2.
QString kolommen(const GridTabel& grid, int row, int firstCol, int count) {
  QString s;
  for (int c = 1; c <= count; ++c) {
    const QString n = QString::number(c);
    s += "<COL" + n + ">" + celTekst(grid.Cell(firstCol + c - 1, row)) + "</COL" + n + ">";
  }
  return s;
}

// Raising at the end of the input is what stops the loops below when a block has no end tag.
QString volgendeRegel(RegelLezer& in) {
  QString line;
  if (!in.LeesRegel(line)) throw Fout("Onverwacht einde van het bestand in een <GRID>-blok: </GRID> verwacht");
  return line;
}

void leesKoppen(RegelLezer& in, const QString& contents) {
  if (volgendeRegel(in).trimmed() != QLatin1String("<GRID>")) throw Fout("<GRID> verwacht op de eerste regel");
  const QString line = volgendeRegel(in);
  if (line.trimmed() != "<CONTENTS>" + contents + "</CONTENTS>")
    throw Fout("Andere <CONTENTS> verwacht op de tweede regel: " + contents + " ipv " + line);
}

void leesTotEinde(RegelLezer& in) {
  while (volgendeRegel(in).trimmed() != QLatin1String("</GRID>")) {
  }
}

// A whole number of digits only, 0..maximum; -1 when it is not.
int leesAantal(const QString& digits, int maximum) {
  // Nine digits always fit an int, so the conversion can't overflow before the maximum is tested.
  if (digits.isEmpty() || digits.size() > 9) return -1;
  for (const QChar c : digits)
    if (c < QChar('0') || c > QChar('9')) return -1;
  const int n = digits.toInt();
  return n <= maximum ? n : -1;
}

// The count after a ten-character tag, up to the next "<".
int leesTelling(const QString& line, const QString& tag, const QString& tagInMessage, const QString& what) {
  // The tag must open the line, without blanks before it. Of the closing tag only its "<" is
  // looked for.
  if (!line.startsWith(tag)) throw Fout(tagInMessage + " verwacht. Aangetroffen: " + line);
  const qsizetype end = line.indexOf(QChar('<'), tag.size());
  const int n = end < 0 ? -1 : leesAantal(line.mid(tag.size(), end - tag.size()), 999999999);
  if (n < 0) throw Fout("Ongeldig aantal " + what + " in het grid: " + line);
  return n;
}

}  // namespace

void GridNaarXml(const GridTabel& grid, RegelSchrijver& out, const QString& contents, bool metTotaalRij,
                 bool metVasteCellen) {
  // With the fixed cells included both offsets are 0 and the block covers the whole grid;
  // otherwise it starts after the fixed columns and rows.
  const int fc = metVasteCellen ? 0 : grid.FixedCols();
  const int fr = metVasteCellen ? 0 : grid.FixedRows();
  const int cols = grid.ColCount() - fc;
  const int rows = grid.RowCount() - fr;
  out.SchrijfRegel("<GRID>");
  out.SchrijfRegel("<CONTENTS>" + contents + "</CONTENTS>");
  out.SchrijfRegel("<COLCOUNT>" + QString::number(cols) + "</COLCOUNT>");
  out.SchrijfRegel("<ROWCOUNT>" + QString::number(rows) + "</ROWCOUNT>");
  // The total row is taken from grid row 0, whatever the number of fixed rows.
  if (metTotaalRij) out.SchrijfRegel("<ROWTOTAL>" + kolommen(grid, 0, fc, cols) + "</ROWTOTAL>");
  for (int r = 1; r <= rows; ++r) {
    const int row = fr + r - 1;
    // A skipped row keeps its number: with rows 1 and 3 filled out of 3, ROW1 and ROW3 are written
    // and ROWCOUNT stays 3. The reader needs that to put them back in place.
    if (GridRijIsLeeg(grid, row)) continue;
    const QString n = QString::number(r);
    out.SchrijfRegel("<ROW" + n + ">" + kolommen(grid, row, fc, cols) + "</ROW" + n + ">");
  }
  out.SchrijfRegel("</GRID>");
}

bool XmlNaarGrid(GridTabel& grid, RegelLezer& in, const QString& contents, bool overslaanBijAnderAantalKolommen,
                 bool metTotaalRij, bool metVasteCellen) {
  leesKoppen(in, contents);
  const int fc = metVasteCellen ? 0 : grid.FixedCols();
  const int fr = metVasteCellen ? 0 : grid.FixedRows();
  const int cols = leesTelling(volgendeRegel(in), "<COLCOUNT>", "<ColCount>", "kolommen");
  // Decided before anything in the grid changes. The rest of the block is still read, so the
  // caller can go on with the next one after false.
  if (overslaanBijAnderAantalKolommen && fc + cols != grid.ColCount()) {
    leesTotEinde(in);
    return false;
  }
  const int rows = leesTelling(volgendeRegel(in), "<ROWCOUNT>", "<RowCount>", "rijen");
  // The counts are checked before the grid takes them: a few bytes may not
  // ask for gigabytes.
  if (cols > MaxGridKolommen)
    throw Fout(QString("Het grid is te groot: %1 kolommen, ten hoogste %2").arg(cols).arg(MaxGridKolommen));
  if (rows > MaxGridRijen)
    throw Fout(QString("Het grid is te groot: %1 rijen, ten hoogste %2").arg(rows).arg(MaxGridRijen));
  // Widened to 64 bits before multiplying, so the product can't overflow. Two counts within their
  // own limits can still be too many cells together.
  if (qint64(cols) * rows > MaxGridCellen)
    throw Fout(QString("Het grid is te groot: %1 kolommen bij %2 rijen, ten hoogste %3 cellen")
                   .arg(cols)
                   .arg(rows)
                   .arg(MaxGridCellen));
  // The counts are accepted by now. From here on the old size and contents are given up, also when
  // a later line raises.
  grid.SetColCount(fc + cols);
  grid.SetRowCount(fr + rows);
  // Empty rows are not in the block: a row it leaves out must come back empty,
  // not with what the grid held before.
  for (int r = fr; r < fr + rows; ++r)
    for (int c = fc; c < fc + cols; ++c) grid.SetCell(c, r, QString());
  // Only the opening tag is checked; the totals themselves are not put in the grid.
  if (metTotaalRij) {
    const QString line = volgendeRegel(in);
    if (!line.startsWith(QLatin1String("<ROWTOTAL>"))) throw Fout("<RowTotal> verwacht. Aangetroffen: " + line);
  }
  for (;;) {
    const QString line = volgendeRegel(in);
    if (line.trimmed() == QLatin1String("</GRID>")) break;
    const qsizetype at = line.indexOf(QLatin1String("<ROW"));
    if (at < 0) throw Fout("ROW-tag verwacht");
    const qsizetype close = line.indexOf(QChar('>'), at);
    // The number is what stands between "<ROW" and ">", so "<ROW12>" gives 12. Above the row count
    // it gives -1, which keeps SetCell inside the grid.
    const int r = close < 0 ? -1 : leesAantal(line.mid(at + 4, close - at - 4), rows);
    if (r < 1) throw Fout("Ongeldig rijnummer in het grid: " + line);
    const QString endTag = "</ROW" + QString::number(r) + ">";
    // A row may go on over the following lines; each line is searched once
    // (with the few characters before it where the end tag may begin), so a
    // row without its end tag costs one pass, not one per line.
    QString text = line.mid(close + 1);
    qsizetype eind = text.indexOf(endTag);
    while (eind < 0) {
      const QString verder = volgendeRegel(in);
      if (verder.trimmed() == QLatin1String("</GRID>")) throw Fout(endTag + " verwacht");
      // An end tag may be split over two lines. With 20 characters so far and a tag of 7, the
      // search resumes at 14, so the last 6 are looked at again.
      const qsizetype from = std::max<qsizetype>(0, text.size() - endTag.size() + 1);
      text += verder;
      eind = text.indexOf(endTag, from);
    }
    // A view into text, without copying; text must not change while the columns are read.
    const QStringView rij = QStringView(text).left(eind);
    qsizetype pos = 0;
    // Columns must all be present and in order, with nothing but blanks between them; pos moves
    // past each closing tag.
    for (int c = 1; c <= cols; ++c) {
      const QString open = "<COL" + QString::number(c) + ">";
      const QString shut = "</COL" + QString::number(c) + ">";
      while (pos < rij.size() && rij[pos] == QChar(' ')) ++pos;
      if (!rij.mid(pos).startsWith(open)) throw Fout(open + " verwacht");
      const qsizetype begin = pos + open.size();
      const qsizetype end = rij.indexOf(shut, begin);
      if (end < 0) throw Fout(shut + " verwacht");
      // With one fixed column and one fixed row, COL3 of ROW2 lands in column 3, row 2. Blanks
      // around the text are dropped before decoding.
      grid.SetCell(fc + c - 1, fr + r - 1, XmlDecode(rij.mid(begin, end - begin).trimmed().toString()));
      pos = end + shut.size();
    }
  }
  return true;
}

// Passes over a block without a grid to put it in. The contents name must still match, but counts
// and rows are not examined.
void SlaGridOver(RegelLezer& in, const QString& contents) {
  leesKoppen(in, contents);
  leesTotEinde(in);
}

}  // namespace zelvo::oltra

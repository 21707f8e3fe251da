/*
 * Keeps a grid of text cells and fills it from a description file. FileToStringGrid cuts the bytes
 * into lines, decodes them, lets SplitCommaText make cells and stores these with SetRow. Rows may
 * hold fewer cells than the grid has columns; reading pads them with empty text. The column count
 * therefore steers both how much of a line is split and how much is kept.
 */
#include "mainprogram/pdfforms/stringgrid.h"

#include <QFile>
#include <QFileInfo>

#include "platform/core/cp1252.h"
#include "platform/ui/exceptions.h"

namespace zelvo::pdfforms {

// The count is at least 1. Narrowing cuts stored cells for good: from 5 to 3 and back to 5 leaves
// columns 3 and 4 empty.
void TStringGrid::SetColCount(int count) {
  m_colCount = count < 1 ? 1 : count;
  for (QStringList& row : m_rows)
    while (row.size() > m_colCount) row.removeLast();
}

void TStringGrid::SetRowCount(int count) { m_rows.resize(count < 0 ? 0 : count); }

QString TStringGrid::Cell(int col, int row) const {
  if (row < 0 || row >= m_rows.size() || col < 0 || col >= m_colCount) return {};
  const QStringList& cells = m_rows[row];
  return col < cells.size() ? cells[col] : QString();
}

// Adds rows up to the one asked for, but never columns: a cell past the column count is silently
// ignored.
void TStringGrid::SetCell(int col, int row, const QString& text) {
  if (col < 0 || col >= m_colCount || row < 0) return;
  if (row >= m_rows.size()) m_rows.resize(row + 1);
  QStringList& cells = m_rows[row];
  while (cells.size() <= col) cells.append(QString());
  cells[col] = text;
}

QStringList TStringGrid::Row(int row) const {
  QStringList out;
  for (int c = 0; c < m_colCount; ++c) out.append(Cell(c, row));
  return out;
}

void TStringGrid::SetRow(int row, const QStringList& cells) {
  if (row < 0) return;
  if (row >= m_rows.size()) m_rows.resize(row + 1);
  m_rows[row] = cells.mid(0, m_colCount);
}

namespace {
// Leaves out NUL, unlike trimBlanks; SplitCommaText has already cut the text there.
bool blank(QChar c) { return c.unicode() >= 1 && c.unicode() <= 0x20; }
// Trim: every character up to the blank goes at both ends.
QString trimBlanks(const QString& s) {
  qsizetype b = 0, e = s.size();
  while (b < e && s[b].unicode() <= 0x20) ++b;
  while (e > b && s[e - 1].unicode() <= 0x20) --e;
  return s.mid(b, e - b);
}
}  // namespace

// For example, a b,"c ""d""", gives four cells: a, b, c "d" and an empty one for the closing
// comma. A quote that is never closed takes the rest of the line.
QStringList SplitCommaText(const QString& line, int maxCells) {
  QStringList out;
  // A NUL ends the text, as it ended the character pointer the rule works on.
  const qsizetype nul = line.indexOf(QChar(0));
  // The loop below depends on this cut: a NUL is neither blank nor part of a cell, so it would
  // never be stepped over.
  const QString text = nul >= 0 ? line.left(nul) : line;
  const qsizetype n = text.size();
  qsizetype p = 0;
  while (p < n && blank(text[p])) ++p;
  while (p < n && out.size() < maxCells) {
    QString cell;
    if (text[p] == QLatin1Char('"')) {
      ++p;
      while (p < n) {
        if (text[p] == QLatin1Char('"')) {
          if (p + 1 < n && text[p + 1] == QLatin1Char('"')) {
            cell += QLatin1Char('"');
            p += 2;
            continue;
          }
          ++p;
          break;
        }
        cell += text[p++];
      }
    } else {
      const qsizetype start = p;
      while (p < n && text[p].unicode() > 0x20 && text[p] != QLatin1Char(',')) ++p;
      cell = text.mid(start, p - start);
    }
    out.append(cell);
    while (p < n && blank(text[p])) ++p;
    if (p < n && text[p] == QLatin1Char(',')) {
      // Applies only when the comma is the very last character; "a, " with a blank after it gives
      // just one cell. The limit is tested again because a cell was just added.
      if (p + 1 == n && out.size() < maxCells) out.append(QString());
      do {
        ++p;
      } while (p < n && blank(text[p]));
    }
  }
  return out;
}

// "$1F" gives 31 and "-$10" gives -16; text that is no number or does not fit an int gives the
// fallback.
int StrToIntDef(const QString& text, int fallback) {
  const QString t = text.trimmed();
  bool ok = false;
  int value = 0;
  if (t.startsWith(QLatin1Char('$')))
    value = t.mid(1).toInt(&ok, 16);
  else if (t.startsWith(QLatin1String("-$")))
    value = -t.mid(2).toInt(&ok, 16);
  else
    value = t.toInt(&ok, 10);
  return ok ? value : fallback;
}

// Tests the conversion first, so the 0 passed to StrToIntDef never stands in for bad input. The
// message quotes the text untrimmed.
int StrToInt(const QString& text) {
  const QString t = text.trimmed();
  bool ok = false;
  if (t.startsWith(QLatin1Char('$')) || t.startsWith(QLatin1String("-$"))) {
    (t.startsWith(QLatin1Char('$')) ? t.mid(1) : t.mid(2)).toInt(&ok, 16);
  } else {
    t.toInt(&ok, 10);
  }
  if (!ok) throw Fout(QStringLiteral("'%1' is not a valid integer value").arg(text));
  return StrToIntDef(t, 0);
}

void FileToStringGrid(const QString& fileName, TStringGrid& grid) {
  if (fileName.isEmpty()) throw Fout(QStringLiteral("FileToStringGrid: No filename specified."));
  QFile file(fileName);
  if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly))
    throw Fout(QStringLiteral("Kan bestand niet vinden: ") + fileName);
  const QByteArray bytes = file.readAll();
  file.close();

  // Lines end at CR LF, LF or a lone CR, as a text file's lines did.
  QList<QByteArray> lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' || bytes[i] == '\n') {
      lines.append(bytes.mid(start, i - start));
      // Takes CR LF as one line end; otherwise each such pair would add an empty row.
      if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  // Keeps a last line without a line end, while a file that does end in one gets no extra row.
  if (start < bytes.size()) lines.append(bytes.mid(start));

  // Only the rows are cleared: a reused grid keeps its column count until a "ColCount=" line
  // changes it. After an error the rows read so far remain.
  grid.SetRowCount(0);
  int row = 0;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    QString line = cp1252::decode(lines[i]);
    if (line.startsWith(QLatin1String("ColCount="))) {
      const int columns = StrToInt(line.mid(9));
      if (columns > MaxGridKolommen)
        throw Fout(QStringLiteral("Formulierbeschrijving %1: ColCount=%2 is te groot (hoogstens %3 kolommen).")
                       .arg(fileName)
                       .arg(columns)
                       .arg(MaxGridKolommen));
      grid.SetColCount(columns);
      // Moves on to the data line, which is not tested for "ColCount=" again. At the end of the
      // file there is no data, so no row is added.
      if (++i >= lines.size()) break;
      line = cp1252::decode(lines[i]);
    }
    if (row >= MaxGridRijen)
      throw Fout(QStringLiteral("Formulierbeschrijving %1 heeft meer dan %2 regels.").arg(fileName).arg(MaxGridRijen));
    // The cells past the last column are never kept: not even split off.
    QStringList cells = SplitCommaText(line, grid.ColCount());
    for (QString& cell : cells) cell = trimBlanks(cell);
    grid.SetRow(row, cells);
    ++row;
  }
  grid.SetRowCount(row);
}

}  // namespace zelvo::pdfforms

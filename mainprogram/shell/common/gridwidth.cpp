/*
 * Spreads the difference between a grid's room and its columns' total width evenly over the
 * columns. gridRoom works out the room from a described frame, fitColumns does the arithmetic on
 * plain numbers, and the table view overload measures a real view, calls fitColumns and resizes
 * the header's sections.
 */
#include "mainprogram/shell/common/gridwidth.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <numeric>

namespace zelvo::shell {

// For example, a width of 300 with a 17 pixel scroll bar, an indicator, column lines and a
// Single3D border leaves 300 - 17 - 12 - 4 = 267.
int gridRoom(const GridFrame& frame) {
  int room = frame.width - frame.scrollBarWidth;
  if (frame.indicator) room -= frame.columnLines ? 12 : 11;
  if (frame.border == GridBorder::Single3D) room -= 4;
  if (frame.border == GridBorder::SingleFlat) room -= 2;
  return room;
}

std::vector<int> fitColumns(std::vector<int> widths, int room, bool columnLines) {
  const int n = static_cast<int>(widths.size());
  if (n == 0) return widths;
  int used = std::accumulate(widths.begin(), widths.end(), 0);
  if (columnLines) used += n;
  if (used == room) return widths;
  if (used > room) {
    const int excess = used - room;
    // Rounding up when shrinking and down when growing keeps the total within the room. Widths
    // 100, 50, 50 in a room of 190 have an excess of 10, so each loses 4 and they total 188; in a
    // room of 210 each gains 3 and they total 209.
    const int step = (excess + n - 1) / n;  // rounded up
    for (int& w : widths) w -= step;
  } else {
    const int step = (room - used) / n;  // rounded down
    for (int& w : widths) w += step;
  }
  return widths;
}

std::vector<int> AvailableGridWidth(const std::vector<int>& widths, const GridFrame& frame) {
  return fitColumns(widths, gridRoom(frame), frame.columnLines);
}

void AvailableGridWidth(QTableView* grid) {
  if (!grid || !grid->model()) return;
  QHeaderView* header = grid->horizontalHeader();
  const int n = header->count();
  if (n == 0) return;
  std::vector<int> widths;
  widths.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) widths.push_back(header->sectionSize(i));
  grid->ensurePolished();
  int room = grid->width() - 2 * grid->frameWidth() -
             grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
  // The row header as wide as the view will make it, also before it is shown.
  const QHeaderView* rows = grid->verticalHeader();
  if (!rows->isHidden())
    room -= qMin(qMax(rows->minimumWidth(), rows->sizeHint().width()), rows->maximumWidth());
  const std::vector<int> fitted = fitColumns(std::move(widths), room, false);
  // fitColumns sets no lower bound, so a narrow column can come out negative when much has to go;
  // it becomes 0 here.
  for (int i = 0; i < n; ++i) header->resizeSection(i, qMax(0, fitted[static_cast<std::size_t>(i)]));
}

}  // namespace zelvo::shell

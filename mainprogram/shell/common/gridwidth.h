#pragma once
// Fitting a grid's columns to the room the grid has: every column grows or
// shrinks by the same amount so that together they fill the grid.
#include <vector>

class QTableView;

namespace zelvo::shell {

enum class GridBorder { None, Single3D, SingleFlat };

// What a grid's frame takes from its width.
struct GridFrame {
  int width = 0;           // the grid's outer width
  int scrollBarWidth = 0;  // a vertical scroll bar, taken off whether shown or not
  bool columnLines = false;
  bool indicator = false;  // the row-indicator column at the left
  GridBorder border = GridBorder::None;
};

// The width left for the columns inside `frame`.
int gridRoom(const GridFrame& frame);

// The columns fitted to `room`: with n columns, `used` is their sum (plus n when
// each column carries a line); an excess makes every column narrower by
// excess / n rounded up, free room makes every column wider by room / n
// rounded down. No columns: nothing changes.
std::vector<int> fitColumns(std::vector<int> widths, int room, bool columnLines);

// Both steps together.
std::vector<int> AvailableGridWidth(const std::vector<int>& widths, const GridFrame& frame);

// On a table view: the room is what the view really leaves for its columns
// (its width less the frame, the row header and a vertical scroll bar). Its
// grid lines lie inside the sections, so they take no extra pixel per column.
void AvailableGridWidth(QTableView* grid);

}  // namespace zelvo::shell

#pragma once
// The layouts of the return's grids as data (headings, widths, edit masks in
// the form's own mask letters, alignment, editable and computed columns) and
// the row handling every grid shares: one empty row kept at the end and a row
// deleted by moving the rows below it up.
#include <QString>
#include <vector>

#include "plugin/questions/bestanden/gridblok.h"

namespace zelvo::oltra {

enum class TUitlijning { Links, Midden, Rechts };

struct TGridKolom {
  QString kop;
  int breedte = 64;
  QString masker;  // empty: no edit mask
  TUitlijning uitlijning = TUitlijning::Links;
  bool bewerkbaar = true;
  bool berekend = false;  // drawn in the info colour, filled by a calculation
};

struct TGridIndeling {
  QString naam;       // component name, "grdS1C", ...
  int rijen;          // rows at the start, the fixed row included
  int vasteRijen;     // fixed (heading) rows
  int kopHoogte;      // height of the heading row
  int maxDataRijen;   // the grid grows up to this many data rows
  bool groeit;        // whether an empty row is added while the last is used
  std::vector<TGridKolom> kolommen;
};

// The S1 grids and the shareholder grid, in that order.
const std::vector<TGridIndeling>& GridIndelingen();
// nullptr for a name without a layout.
const TGridIndeling* GridIndelingVan(const QString& naam);

// Sets the grid's columns and fixed rows to the layout; without `rijenBehouden`
// the row count goes back to the layout's (texts of rows that stay are kept).
void InitialiseerGrid(GridModel& grid, const TGridIndeling& indeling, bool rijenBehouden);

// When the grid has fewer than `maximum` data rows and any cell of its last
// row holds text, one empty row is added; true when one was.
bool VoegLegeRegelToe(GridTabel& grid, int maximum);

// Every row below `rij` moves up by one (all columns) and the last row is
// emptied; on the last row only that row is emptied. A fixed row or one
// outside the grid changes nothing (false).
bool VerwijderRegel(GridTabel& grid, int rij);

}  // namespace zelvo::oltra

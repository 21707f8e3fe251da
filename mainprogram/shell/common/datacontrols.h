#pragma once
// Routines the windows run on their data-aware controls: dropping an empty
// grid row, clearing a grid cell, posting the dataset behind a control, and
// the folder of a database alias.
#include <QString>

class QWidget;

namespace zelvo::db {
class DataSet;
}

namespace zelvo::shell {

// The dataset a data-aware control is bound to; null for any
// other control.
db::DataSet* controlDataSet(const QWidget* control);

// For a data grid: writes what its editor holds, repaints it and, when the
// field of every column of the current row is null, cancels the dataset's
// pending edit or insert. Failure: the warning "Fout in NoEmptyRecord" + LF +
// the message, then a silent abort.
void NoEmptyRecord(QWidget* control);

// For a data grid: puts its dataset into edit (unless it is editing already),
// opens the editor on the current cell and clears the selected field when its
// text is not empty (a failure to clear is ignored). Failure: the warning
// "Fout DelGridCell" + LF + the message, then a silent abort.
void DelGridCell(QWidget* control);

// For a data grid, data-aware edit, memo, lookup box or check box: puts the
// dataset into edit when it is not editing; with `post` posts it and writes it
// to disk; refreshes it and returns its component name. Failure: the warning "Fout: " + LF + the
// message, and an empty name; the caller goes on.
QString PostControlDataSet(QWidget* control, bool post);

// The folder of an alias; empty when the alias is unknown or cannot be read.
QString GetAliasPath(const QString& alias);

}  // namespace zelvo::shell

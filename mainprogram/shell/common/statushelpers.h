#pragma once
// The status bars' panels: the state of the table being edited in panel 0,
// panel widths that follow the window, a progress bar inside panel 3.
#include <QString>
#include <array>

class QProgressBar;
class QRect;
class QWidget;

namespace zelvo::db {
class DataSet;
enum class DataSetState;
}

namespace zelvo::shell {

class StatusPanelBar;

// Writes the text of the table's state into panel 0: "Niet Actief",
// "Bladeren", "Wijzigen", "Invoegen", "Calc"; a table whose key is being set
// shows as inactive. A state without a text leaves the panel as it is.
void ShowTableState(StatusPanelBar* statusBar, const db::DataSet& table);
void ShowTableState(StatusPanelBar* statusBar, db::DataSetState state);

// Widths of panels 0, 1 and 2 for a window `formWidth` wide: div 8, div 3, div 7.
std::array<int, 3> statusPanelWidths(int formWidth);
// Applies them; a bar with fewer than three panels gives the warning
// "Fout: Statusbarvakjes".
void SizeStatusPanels(const QWidget* form, StatusPanelBar* statusBar);

// Only for panel 3: the panel becomes owner-drawn and the bar sits at the
// rectangle's left and top, as wide as the rectangle and as high as the status
// bar less 5.
void PlaceProgressBarInPanel(QProgressBar* bar, StatusPanelBar* statusBar, int panel, const QRect& rect);

}  // namespace zelvo::shell

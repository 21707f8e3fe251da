/*
 * Fills and sizes the panels of a StatusPanelBar and seats a progress bar in one of them. The
 * table overload of ShowTableState only fetches the state and passes it on.
 */
#include "mainprogram/shell/common/statushelpers.h"

#include <QProgressBar>
#include <QRect>
#include <QWidget>

#include "mainprogram/shell/common/statuspanelbar.h"
#include "platform/db/dataset.h"
#include "platform/ui/dialogs.h"

namespace zelvo::shell {

void ShowTableState(StatusPanelBar* statusBar, db::DataSetState state) {
  if (!statusBar) return;
  const QString text = db::stateText(state);
  if (!text.isEmpty()) statusBar->setPanelText(0, text);
}

void ShowTableState(StatusPanelBar* statusBar, const db::DataSet& table) { ShowTableState(statusBar, table.state()); }

std::array<int, 3> statusPanelWidths(int formWidth) {
  // Integer division rounds down: 800 gives 100, 266 and 114.
  return {formWidth / 8, formWidth / 3, formWidth / 7};
}

void SizeStatusPanels(const QWidget* form, StatusPanelBar* statusBar) {
  if (!form || !statusBar || statusBar->panelCount() < 3) {
    ui::dialogs().warning(QStringLiteral("Fout: Statusbarvakjes"));
    return;
  }
  const auto widths = statusPanelWidths(form->width());
  for (int i = 0; i < 3; ++i) statusBar->setPanelWidth(i, widths[static_cast<std::size_t>(i)]);
}

void PlaceProgressBarInPanel(QProgressBar* bar, StatusPanelBar* statusBar, int panel, const QRect& rect) {
  // Any panel other than 3 is silently ignored.
  if (!bar || !statusBar || panel != 3) return;
  statusBar->setPanelOwnerDrawn(3, true);
  // setParent hides a widget, so show is needed after it; a bar already seated keeps its
  // visibility.
  if (bar->parentWidget() != statusBar) {
    bar->setParent(statusBar);
    bar->show();
  }
  bar->setGeometry(rect.left(), rect.top(), rect.width(), statusBar->height() - 5);
}

}  // namespace zelvo::shell

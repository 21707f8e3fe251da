/*
 * Lays out the dialog by walking the captions once with a running left edge, then sizes the form
 * from where that edge ends.
 */
#include "plugin/specifications/core/messagedlglayout.h"

#include <algorithm>

namespace zelvo::specifications {

MessageDlgLayout layoutMessageDlg(int labelTop, QSize labelSize, const QStringList& captions,
                                  const QString& defaultCaption) {
  MessageDlgLayout layout;
  layout.buttonTop = labelTop + labelSize.height() + 18;
  int x = 12;
  for (int i = 0; i < captions.size(); ++i) {
    const int width = std::clamp(7 * int(captions[i].size()), 80, 200);
    layout.buttons.append({x, width});
    // With several equal captions the last one wins.
    if (captions[i] == defaultCaption) layout.activeButton = i;
    x += width + 7;
  }
  // x already includes the 7-pixel gap after the last button: a single 80-pixel button gives x =
  // 99 and a form at least 111 wide.
  layout.formSize = QSize(std::max(labelSize.width() + 40, x + 12), layout.buttonTop + 70);
  return layout;
}

}  // namespace zelvo::specifications

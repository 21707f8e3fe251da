#pragma once
// Label heights snapped to the few heights the windows are drawn for: one line
// (18), two lines (35) or a large caption (40).
class QWidget;

namespace zelvo::shell {

// Below 21 -> 18; then 21 to 35 -> 35; then 36 to 40 -> 40; others stay.
int normalisedLabelHeight(int height);

// Every label of `form` whose dynamic property "Tag" is 0 (or not set), from
// the last to the first, gets its normalised height.
void NormaliseLabelHeights(QWidget* form);

}  // namespace zelvo::shell

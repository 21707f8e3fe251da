#pragma once
// Small widget helpers of the plug-in's forms: Enter as Tab in a panel of
// fields, choosing a list item by its text, and a grey stroke with an
// optional plus sign made of plain rectangles.
#include <QChar>

class QWidget;
class QComboBox;
class QListWidget;
class QString;

namespace zelvo::oltra {

// With `key` Enter (13) and `sender` a widget of `container`: the next
// widget of the container in tab order that is visible, enabled and a tab
// stop gets the focus and `key` becomes 0. Nothing happens otherwise.
void VolgendeControlBijEnter(QWidget* container, QWidget* sender, QChar& key);

// Every item whose text equals `tekst` becomes the selected one in turn, so
// the last equal item stays selected; no equal item leaves the selection.
void SelecteerItemMetTekst(QComboBox* lijst, const QString& tekst);
void SelecteerItemMetTekst(QListWidget* lijst, const QString& tekst);

// Grey (128,128,128) bars without outline on `parent`: `width` by 3 at
// (left, top), 9 by 3 at (left + width + 3, top), and with `plus` 3 by 9 at
// (left + width + 6, top - 3), which crosses the short bar.
void TekenStreep(int top, int left, int width, QWidget* parent, bool plus);

}  // namespace zelvo::oltra

/*
 * Converts between packed $00BBGGRR values and QColor, and keeps widget colours in the widget's
 * palette. The highlight, person and panel routines all go through setControlColour and
 * setFontColour, which change a few roles in a copy of the palette and set it back. A null widget
 * is ignored when setting and gives an invalid colour when reading.
 */
#include "mainprogram/shell/common/colours.h"

#include <QPalette>
#include <QWidget>

namespace zelvo::shell {

QColor windowsColour(std::uint32_t bbggrr) {
  // 0xC08000 gives red 0x00, green 0x80 and blue 0xC0; the top byte is ignored.
  return QColor(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
                static_cast<int>((bbggrr >> 16) & 0xFF));
}

std::uint32_t toWindowsColour(const QColor& colour) {
  return static_cast<std::uint32_t>(colour.red()) | (static_cast<std::uint32_t>(colour.green()) << 8) |
         (static_cast<std::uint32_t>(colour.blue()) << 16);
}

// For other kinds *colour is left untouched, so callers must look at the result before using it.
bool personColour(int kind, QColor* colour) {
  if (kind == 1) {
    *colour = windowsColour(kKleurBelastingplichtige);
    return true;
  }
  if (kind == 2) {
    *colour = windowsColour(kKleurPartner);
    return true;
  }
  return false;
}

void setControlColour(QWidget* control, const QColor& colour) {
  if (!control) return;
  QPalette pal = control->palette();
  // Edits paint their face with Base, panels and labels with Window, buttons
  // with Button: one colour for the control means all three.
  pal.setColor(QPalette::Base, colour);
  pal.setColor(QPalette::Window, colour);
  pal.setColor(QPalette::Button, colour);
  control->setPalette(pal);
  // Labels and plain child widgets do not fill their own background by default; without this the
  // new Window colour would not show on them.
  control->setAutoFillBackground(true);
}

QColor controlColour(const QWidget* control) {
  if (!control) return QColor();
  // Window stands for all three roles once setControlColour has run; before that, an edit's
  // visible Base may differ.
  return control->palette().color(QPalette::Window);
}

void setFontColour(QWidget* control, const QColor& colour) {
  if (!control) return;
  QPalette pal = control->palette();
  pal.setColor(QPalette::Text, colour);
  pal.setColor(QPalette::WindowText, colour);
  pal.setColor(QPalette::ButtonText, colour);
  control->setPalette(pal);
}

QColor fontColour(const QWidget* control) {
  if (!control) return QColor();
  return control->palette().color(QPalette::Text);
}

void HighlightDBEdit(QWidget* edit) {
  setControlColour(edit, windowsColour(kKleurInvoer));
  setFontColour(edit, windowsColour(kKleurWit));
}

void UnhighlightDBEdit(QWidget* edit) {
  setControlColour(edit, windowsColour(kKleurWit));
  setFontColour(edit, windowsColour(kKleurZwart));
}

void SetEditColour(QWidget* edit, int kind) {
  QColor colour;
  if (personColour(kind, &colour)) setControlColour(edit, colour);
}

void CopyPanelColour(QWidget* edit, const QWidget* panel) {
  // Without a panel, controlColour would return an invalid colour and that would be written to the
  // edit.
  if (panel) setControlColour(edit, controlColour(panel));
}

}  // namespace zelvo::shell

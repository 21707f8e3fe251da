#pragma once
// Colours of the main program's windows. The stored colour values keep the
// layout $00BBGGRR (blue in the high byte, red in the low byte), so $0000FF is
// red and $C08000 a dark sky blue.
#include <QColor>
#include <cstdint>

class QWidget;

namespace zelvo::shell {

// $00BBGGRR -> QColor.
QColor windowsColour(std::uint32_t bbggrr);
std::uint32_t toWindowsColour(const QColor& colour);

inline constexpr std::uint32_t kKleurBelastingplichtige = 0x0000FF;  // red
inline constexpr std::uint32_t kKleurPartner = 0x00BF00;            // green
inline constexpr std::uint32_t kKleurInvoer = 0xC08000;             // field being edited
inline constexpr std::uint32_t kKleurPagina = 0x9D6A00;             // page background panels
inline constexpr std::uint32_t kKleurWit = 0xFFFFFF;
inline constexpr std::uint32_t kKleurZwart = 0x000000;

// Person kind 1 (the taxpayer) red, 2 (the partner) green; nothing for others.
bool personColour(int kind, QColor* colour);

// A control's own colour (the background of an edit, the face of a panel) and
// its font colour. Setting works on every widget; an edit shows it as its base.
void setControlColour(QWidget* control, const QColor& colour);
QColor controlColour(const QWidget* control);
void setFontColour(QWidget* control, const QColor& colour);
QColor fontColour(const QWidget* control);

// The field being edited: dark blue with white text; back to white with black
// text on leaving.
void HighlightDBEdit(QWidget* edit);
void UnhighlightDBEdit(QWidget* edit);
// Kind 1: the taxpayer's colour; kind 2: the partner's; other kinds change nothing.
void SetEditColour(QWidget* edit, int kind);
// The edit takes the panel's colour.
void CopyPanelColour(QWidget* edit, const QWidget* panel);

}  // namespace zelvo::shell

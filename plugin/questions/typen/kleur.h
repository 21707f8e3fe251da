#pragma once
// Colours as the plug-in's rows and documents name them: a 24-bit value with
// red in the low byte, green in the middle and blue in the high byte.
#include <cstdint>

namespace zelvo::oltra {

using TColor = std::uint32_t;

constexpr TColor RGB(int r, int g, int b) { return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16); }
constexpr int RoodVan(TColor c) { return int(c & 0xFF); }
constexpr int GroenVan(TColor c) { return int((c >> 8) & 0xFF); }
constexpr int BlauwVan(TColor c) { return int((c >> 16) & 0xFF); }

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clPurple = RGB(128, 0, 128);
constexpr TColor clGray = RGB(128, 128, 128);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clNavy = RGB(0, 0, 128);
constexpr TColor clBlue = RGB(0, 0, 255);
constexpr TColor clYellow = RGB(255, 255, 0);
constexpr TColor clFuchsia = RGB(255, 0, 255);
constexpr TColor clCream = RGB(255, 251, 240);

}  // namespace zelvo::oltra

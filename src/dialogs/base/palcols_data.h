// The window-free half of "Select Color": the colours it offers, their labels, and
// the colour a confirmed dialog gives back.
#pragma once

#include <string>

namespace vx {

inline constexpr int kPaletteEntries = 16;  // colours of the main palette the dialog offers

// Packed colour (R + 256 G + 65536 B) of entry k (1..16) of the main palette.
int palettecolor(int k);

// Radio-button label of a packed colour, "%3d %3d %3d" (red, green, blue).
std::string colorlabel(int color);

// The answer of a confirmed dialog: palette entry `selection` (1..16), or the custom
// colour when selection is 0.
int chosencolor(int selection, int custom);

}  // namespace vx

// Palette files (.pal): the 16 colours of the main palette as text, one row a line,
// red, green and blue each written "%4d" and kept apart by one blank. The reader takes
// the first 48 whole numbers of the file, separated by any white space, as red, green
// and blue of rows 0 to 15; whatever follows the 48th is ignored. Values are not
// range-tested either way: the palette dialog's fields refuse them on OK.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vx {

using PaletteRows = std::array<std::array<int, 3>, 16>;  // [row 0..15][r, g, b]

enum class PalStatus { Ok, OpenFailed, ReadFailed, WriteFailed };

// The 48 numbers of a palette text into rows. False, with rows unchanged, when the
// text ends before the 48th number, holds a token that is not a number before it, or
// a number outside the int range.
bool parsepalette(std::string_view text, PaletteRows& rows);

// The text of a palette file for rows: 16 lines "%4d %4d %4d\n".
std::string palettetext(const PaletteRows& rows);

// Reads the file at path into rows (unchanged unless Ok): OpenFailed when it cannot be
// opened, ReadFailed when parsepalette refuses it.
PalStatus readpalettefile(const char* path, PaletteRows& rows);

// Writes rows to path through a temporary file that replaces the old one only when
// complete: OpenFailed when the temporary file cannot be made, WriteFailed when a
// write fails; either way an old file at path is left as it was.
PalStatus writepalettefile(const char* path, const PaletteRows& rows);

}  // namespace vx

// The window-free half of the "Main Palette" dialog: the 16 colours of the main
// palette (the first set of cb.palette) as the dialog edits them, the built-in
// colours, and the palette files it reads and saves.
#pragma once

#include <array>

#include "core/packedcolour.h"
#include "files/palettefile.h"

namespace vx {

// The 16 colours as the dialog's colour rows hold them, and the conversions from and
// to the rows of the palette and its files.
using PaletColours = std::array<Rgb, 16>;
PaletColours paletcolours(const PaletteRows& rows);
PaletteRows paletrows(const PaletColours& colours);

// The main palette as the dialog starts with it.
PaletteRows palet_copyin();
// OK: the rows become the main palette.
void palet_ok(const PaletteRows& rows);

// Defaults: asks "Do you want to replace the current palette colors with defaults ?";
// on OK both sets of cb.palette take their built-in colours at once (a later Cancel
// does not undo it) and rows the main one. False, nothing changed, on Cancel.
bool palet_defaults(PaletteRows& rows);

// Read File with the chosen path: rows take the file's colours. False after the
// message "File open failed: PATH" or "File read failed: PATH" (box "Error"), rows
// unchanged.
bool palet_read(const char* path, PaletteRows& rows);
// Save File with the chosen path: writes rows as they stand, without a range test.
// False after "File open failed: PATH" or "File write failed: PATH" (box "Error");
// an old file at path is then left as it was.
bool palet_save(const char* path, const PaletteRows& rows);

}  // namespace vx

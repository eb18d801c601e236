/*
 * Moves the sixteen colours between cb.palette[0], the dialog's Rgb form and palette files. The
 * dialog works on copies, so its edits reach the palette only through palet_ok, while
 * palet_defaults changes the palette itself as soon as the question is accepted. The file calls
 * turn a PalStatus into a bool and show a message on failure.
 */
#include "dialogs/output/palet_data.h"

#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/messages.h"
#include "core/palette.h"
#include "core/ui.h"

namespace vx {

namespace {

// True for Ok; otherwise shows the message of the failed palette file operation,
// naming the file ("File read failed: /home/me/colours.pal").
bool succeeded(PalStatus s, const char* path)
{
  const char* what = nullptr;
  switch (s) {
    case PalStatus::Ok: return true;
    case PalStatus::OpenFailed: what = "File open failed"; break;
    case PalStatus::ReadFailed: what = "File read failed"; break;
    case PalStatus::WriteFailed: what = "File write failed"; break;
  }
  ui::message(kRefusalTitle, strformat("%s: %s", what, path));
  return false;
}

}  // namespace

PaletColours paletcolours(const PaletteRows& rows)
{
  PaletColours colours;
  // Index 0 is red, 1 green and 2 blue; paletrows must keep the same order.
  for (size_t r = 0; r < rows.size(); r++) colours[r] = {rows[r][0], rows[r][1], rows[r][2]};
  return colours;
}

PaletteRows paletrows(const PaletColours& colours)
{
  PaletteRows rows;
  for (size_t r = 0; r < colours.size(); r++) rows[r] = {colours[r].red, colours[r].green, colours[r].blue};
  return rows;
}

PaletteRows palet_copyin()
{
  return cb.palette[0];
}

void palet_ok(const PaletteRows& rows)
{
  cb.palette[0] = rows;
}

bool palet_defaults(PaletteRows& rows)
{
  if (ui::question(ui::Ask::OkCancel, "", "Do you want to replace the current palette colors with defaults ?") !=
      ui::Answer::Ok)
    return false;
  // Has to run before the copy below, or rows would receive the old colours.
  defpalette();
  rows = cb.palette[0];
  return true;
}

bool palet_read(const char* path, PaletteRows& rows) { return succeeded(readpalettefile(path, rows), path); }

bool palet_save(const char* path, const PaletteRows& rows) { return succeeded(writepalettefile(path, rows), path); }

}  // namespace vx

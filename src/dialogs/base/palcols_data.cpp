#include "dialogs/base/palcols_data.h"

#include "core/crystal_block.h"
#include "core/packedcolour.h"
#include "core/cstrings.h"

namespace vx {

int palettecolor(int k)
{
  const auto& e = cb.palette[0][k - 1];
  return rgbpack(e[0], e[1], e[2]);
}

std::string colorlabel(int color)
{
  return strformat("%3d %3d %3d", rgbcomp(color, 0), rgbcomp(color, 1), rgbcomp(color, 2));
}

int chosencolor(int selection, int custom)
{
  return selection >= 1 && selection <= kPaletteEntries ? palettecolor(selection) : custom;
}

}  // namespace vx

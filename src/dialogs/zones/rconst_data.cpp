/*
 * Builds the text lines of the forms list from the crystal block and keeps the list's selected row
 * in step with curitem.
 */
#include "dialogs/zones/rconst_data.h"

#include <algorithm>
#include <cstdio>

#include "core/crystal_block.h"
#include "dialogs/base/recnav_data.h"

namespace vx {

// Returns the first crystal whose form range holds k, or 0 when none does. A range whose last form
// lies below its first matches nothing.
int formcrystal(int k)
{
  int crystals = std::clamp(cb.nxtl, 0, cb.maxxtl);
  for (int n = 1; n <= crystals; n++)
    if (k >= cb.formfirst(n) && k <= cb.formlast(n)) return n;
  return 0;
}

std::string rconstline(int k)
{
  char line[128];
  if (cb.cartmode == 1)
    std::snprintf(line, sizeof line, " %3d  %7.4f %7.4f %7.4f  %3d", k, cb.formcart(k, 1), cb.formcart(k, 2),
                  cb.formcart(k, 3), formcrystal(k));
  else
    std::snprintf(line, sizeof line, " %3d    %5d %5d %5d     %3d", k, cb.formhkl(k, 1), cb.formhkl(k, 2),
                  cb.formhkl(k, 3), formcrystal(k));
  return line;
}

std::vector<std::string> rconstlines()
{
  std::vector<std::string> lines;
  int forms = std::clamp(cb.nform, 0, cb.maxform);
  for (int k = 1; k <= forms; k++) lines.push_back(rconstline(k));
  return lines;
}

int rconstselect(int rows)
{
  int sel = listline(cb.curitem, rows);
  // A negative row is returned unchanged, but curitem is kept at 0 or above.
  cb.curitem = std::max(sel, 0);
  return sel;
}

}  // namespace vx

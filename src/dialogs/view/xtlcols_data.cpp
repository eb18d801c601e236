#include "dialogs/view/xtlcols_data.h"

#include <cstdio>

#include "core/capacity.h"
#include "core/crystal_block.h"
#include "core/individual.h"
#include "dialogs/base/rgb_data.h"

namespace vx {

namespace {

// The crystal of the selected line, 1 .. kMaxXtl.
int selectedcrystal() { return cb.curitem >= 0 && cb.curitem < kMaxXtl ? cb.curitem + 1 : 1; }

XtlcolsFields colourof(int crystal) { return rgbof(cb.xtlcolor(crystal)); }

int crystals() { return lastxtl(); }

}  // namespace

XtlcolsFields xtlcols_copyin()
{
  cb.curitem = 0;
  return colourof(1);
}

std::vector<std::string> xtlcols_lines()
{
  std::vector<std::string> lines;
  for (int n = 1; n <= crystals(); n++) {
    const XtlcolsFields f = colourof(n);
    char line[64];
    std::snprintf(line, sizeof line, " %3d  %4d %4d %4d", n, f.red, f.green, f.blue);
    lines.emplace_back(line);
  }
  return lines;
}

int xtlcols_listselection()
{
  if (cb.curitem < 0 || cb.curitem >= crystals()) cb.curitem = 0;
  return crystals() > 0 ? cb.curitem : -1;
}

bool xtlcols_select(int line, XtlcolsFields& f)
{
  if (line < 0 || line >= crystals()) return false;
  cb.curitem = line;
  f = colourof(line + 1);
  return true;
}

void xtlcols_store(const XtlcolsFields& f) { cb.xtlcolor(selectedcrystal()) = rgbpack(f); }

Rgb xtlcols_maincolour() { return colourof(1); }

}  // namespace vx

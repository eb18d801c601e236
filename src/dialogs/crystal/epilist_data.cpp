#include "dialogs/crystal/epilist_data.h"

#include <algorithm>
#include <cstdio>

#include "core/cartvec.h"
#include "core/crystal_block.h"
#include "dialogs/base/recnav_data.h"

namespace vx {

const char* epiheading(bool cartesian)
{
  return cartesian ? "  No.           Host                   Guest          Title"
                   : "  No.           Host               Guest          Title";
}

std::vector<std::string> epilines(bool cartesian)
{
  std::vector<std::string> lines{"   1    Main crystal"};
  char line[160];
  for (int n = 2; n <= cb.nxtl; n++) {
    // Host face (kind 1, side 1) and guest face (kind 1, side 2); the vectors are not listed.
    if (cartesian) {
      auto c = [n](int k, int side) { return cartnumber("%7.4f", cb.epicart(k, 1, side, n)); };
      std::snprintf(line, sizeof line, " %3d   %s %s %s   %s %s %s   %s", n, c(1, 1).c_str(), c(2, 1).c_str(),
                    c(3, 1).c_str(), c(1, 2).c_str(), c(2, 2).c_str(), c(3, 2).c_str(), cb.xtltitle(n).c_str());
    } else {
      std::snprintf(line, sizeof line, " %3d   %5d %5d %5d   %5d %5d %5d   %s", n, cb.epirel(1, 1, 1, n),
                    cb.epirel(2, 1, 1, n), cb.epirel(3, 1, 1, n), cb.epirel(1, 1, 2, n), cb.epirel(2, 1, 2, n),
                    cb.epirel(3, 1, 2, n), cb.xtltitle(n).c_str());
    }
    lines.push_back(line);
  }
  return lines;
}

int episelection(int curitem, int lines, int nxtl)
{
  // A line beyond the list (the last one was deleted) falls back to the last line.
  int sel = listline(std::min(curitem, std::min(lines, nxtl) - 1), lines);
  if (sel < 0) return -1;
  if (sel == 0 && nxtl > 1 && lines > 1) sel = 1;
  return sel;
}

}  // namespace vx

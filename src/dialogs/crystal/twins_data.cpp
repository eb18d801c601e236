/*
 * Translates the twin settings between their stored form and the dialog's, and formats the
 * operator table as list text. The heading and the lines take the same mode flag and must be
 * changed together to stay aligned.
 */
#include "dialogs/crystal/twins_data.h"

#include <cstdio>

#include "core/cartvec.h"
#include "core/crystal_block.h"
#include "core/cstrings.h"

namespace vx {

namespace {

// Indexed by radio position, giving the twinmode; twinposition searches it for the way back.
constexpr int kModeAt[3] = {0, 2, 1};

}  // namespace

int twinposition(int twinmode)
{
  for (int p = 0; p < 3; p++)
    if (kModeAt[p] == twinmode) return p;
  return 0;
}

int twinmodeat(int position) { return position >= 0 && position < 3 ? kModeAt[position] : 0; }

TwinsEdit twinsedit(const TwinSettings& s)
{
  // Filled by position, so the order must follow the struct: showcpedges and edgesinfaces are both
  // bool, and swapping them would still compile.
  return {twinposition(s.mode), s.showcpedges, s.edgesinfaces, s.scaleon, s.x};
}

TwinSettings twinsettingsof(const TwinsEdit& e)
{
  return {twinmodeat(e.position), e.showcpedges, e.edgesinfaces, e.scaleon, e.x};
}

const char* twinsheading(bool cartesian)
{
  return cartesian ? "  No.    Type            Vector              Angle"
                   : "  No.    Type            Indices         Angle";
}

std::string twinline(int t, bool cartesian)
{
  const char* type = cb.twinkind(t) == 1 ? "Reflection" : "Rotation";
  if (cartesian)
    return strformat(" %3d  %-10s  %s %s %s  %8.2f", t, type, cartnumber("%7.4f", cb.twincart(1, t)).c_str(),
                     cartnumber("%7.4f", cb.twincart(2, t)).c_str(), cartnumber("%7.4f", cb.twincart(3, t)).c_str(),
                     cb.twinangle(t));
  return strformat(" %3d  %-10s  %5d %5d %5d   %8.2f", t, type, cb.twinhkl(1, t), cb.twinhkl(2, t), cb.twinhkl(3, t),
                   cb.twinangle(t));
}

std::vector<std::string> twinlines(bool cartesian)
{
  std::vector<std::string> lines;
  for (int t = 1; t <= cb.ntwin && t <= cb.maxcp; t++) lines.push_back(twinline(t, cartesian));
  return lines;
}

}  // namespace vx

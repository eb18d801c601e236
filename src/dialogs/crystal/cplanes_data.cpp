#include "dialogs/crystal/cplanes_data.h"

#include "core/crystal_block.h"
#include "core/cstrings.h"

namespace vx {

const char* planesheading() { return "  No.          Indices       "; }

std::string planeline(int p, bool cartesian)
{
  if (cb.cpkind(p) == 2) return strformat(" %4d     Rhombic section", p);
  if (cartesian) return strformat(" %4d   %7.4f %7.4f %7.4f", p, cb.cpcart(1, p), cb.cpcart(2, p), cb.cpcart(3, p));
  return strformat(" %4d   %5d %5d %5d", p, cb.cphkl(1, p), cb.cphkl(2, p), cb.cphkl(3, p));
}

std::vector<std::string> planelines(bool cartesian)
{
  std::vector<std::string> lines;
  for (int p = 1; p <= cb.ncp && p <= cb.maxcp; p++) lines.push_back(planeline(p, cartesian));
  return lines;
}

}  // namespace vx

/*
 * Formats the plane table of cb as fixed-width list lines, one for each plane, under a heading
 * that suits the mode.
 */
#include "dialogs/crystal/cplanes_data.h"

#include "core/cartvec.h"
#include "core/crystal_block.h"
#include "core/cstrings.h"

namespace vx {

const char* planesheading(bool cartesian)
{
  return cartesian ? "  No.        Plane normal    " : "  No.          Indices       ";
}

std::string planeline(int p, bool cartesian)
{
  // Tested before the mode, so a rhombic section shows neither indices nor normal in either mode.
  if (cb.cpkind(p) == 2) return strformat(" %4d     Rhombic section", p);
  if (cartesian)
    return strformat(" %4d   %s %s %s", p, cartnumber("%7.4f", cb.cpcart(1, p)).c_str(),
                     cartnumber("%7.4f", cb.cpcart(2, p)).c_str(), cartnumber("%7.4f", cb.cpcart(3, p)).c_str());
  return strformat(" %4d   %5d %5d %5d", p, cb.cphkl(1, p), cb.cphkl(2, p), cb.cphkl(3, p));
}

std::vector<std::string> planelines(bool cartesian)
{
  std::vector<std::string> lines;
  // The second bound keeps the loop inside the table should ncp exceed maxcp.
  for (int p = 1; p <= cb.ncp && p <= cb.maxcp; p++) lines.push_back(planeline(p, cartesian));
  return lines;
}

}  // namespace vx

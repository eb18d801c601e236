/*
 * Builds the heading and the lines of the fill list from the fill table in cb, one fillline text
 * for each fill from 1 to cb.nfill.
 */
#include "dialogs/crystal/fills_data.h"

#include "core/crystal_block.h"
#include "core/fills.h"

namespace vx {

const char* fillsheading(bool cartesian)
{
  return cartesian ? "  No.       Face normal         Face/form    Xtl."
                   : "  No.         Indices      Face/form   Crystal";
}

std::vector<std::string> filllines(bool cartesian)
{
  std::vector<std::string> lines;
  for (int n = 1; n <= cb.nfill; n++) lines.push_back(fillline(n, cartesian));
  return lines;
}

}  // namespace vx

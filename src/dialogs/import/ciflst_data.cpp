/*
 * Turns the data sets found in an import file into list text, and a list selection into a data-set
 * number.
 */
#include "dialogs/import/ciflst_data.h"

#include <algorithm>

#include "core/capacity.h"
#include "core/cstrings.h"
#include "core/state_block.h"

namespace vx {

std::string ciflstfile() { return strformat("File: %s", sb.imppath.c_str()); }

std::vector<std::string> ciflstitems()
{
  std::vector<std::string> items;
  // Names start at index 1, so the last usable index is kMaxDataSets - 1.
  int n = std::min(sb.nimpset, kMaxDataSets - 1);
  for (int k = 1; k <= n; k++) items.push_back(strformat(" %2d   %.31s", k, sb.impsets[static_cast<std::size_t>(k)].c_str()));
  return items;
}

int ciflstresult(int selection) { return selection >= 0 ? selection + 1 : 0; }

std::string ciflstrefusal(int selection, int count)
{
  return selection < 0 && count > 0 ? "Select a data set, phase or crystal in the list" : "";
}

}  // namespace vx

/*
 * Reads the import format labels and the remembered choice from the shared state block, and writes
 * a confirmed choice back.
 */
#include "dialogs/import/butimport_data.h"

#include <algorithm>

#include "core/capacity.h"
#include "core/state_block.h"
#include "import/import.h"

namespace vx {

namespace {

int labelcount() { return std::clamp(sb.nimplabel, 0, kImpLabels); }

}  // namespace

std::vector<std::string> importformatlabels()
{
  std::vector<std::string> labels;
  for (int k = 0; k < labelcount(); k++) labels.emplace_back(sb.implabel[static_cast<std::size_t>(k)].c_str());
  return labels;
}

// The inner max keeps the upper bound at 0 for an empty list; with 5 labels a stored 9 becomes 4.
int butimportin() { return std::clamp(sb.impchoice, 0, std::max(labelcount() - 1, 0)); }

int butimportapply(int position)
{
  int type = importtypeoflabel(position);
  if (type >= 0) sb.impchoice = position;
  return type;
}

}  // namespace vx

// The window-free half of "Import a File", the format chooser: the labels it lists,
// the position it opens on and the import type a confirmed choice gives.
#pragma once

#include <string>
#include <vector>

namespace vx {

// The labels of the import choice, in their order (nimplabel of them).
std::vector<std::string> importformatlabels();
// The position the chooser opens on: impchoice, kept inside the list.
int butimportin();
// Copy back of a confirmed chooser: impchoice takes the position and the import type
// behind it is returned; -1 (impchoice unchanged) for a position outside the list.
int butimportapply(int position);

}  // namespace vx

// A box twinned by reflection in (110), the contact twin the tests of the composition
// planes build their cases on.
#pragma once

#include <array>
#include <vector>

namespace vx::test {

// Clears the model and calculates a box of six pedions at 1 on cubic axes, (0-10) at
// 1 + off, twinned by reflection in (110), with the composition planes `planes` by
// indices (kind 1) or as rhombic sections of the law's direction [110] (kind 2).
void mirroredbox(double off, const std::vector<std::array<int, 3>>& planes, int kind = 1);

}  // namespace vx::test

// The numeric constants, tolerances and capacities of the model. The program's
// start-up and every test call initconstants(); no stored setting changes them.
#pragma once

namespace vx {

// Sets the tolerances, constants and capacities of CrystalBlock and StateBlock.
void initconstants();

// Clears both records to zero (as at program start) and then calls initconstants().
void clearmodel();

// The space group and the Donnay-Harker list's settings of a fresh model: no group
// ("P1", number 0), entered as a Hermann-Mauguin symbol, k 1 with 1/d, indices up to
// 6, at most 20 forms; no centring or operators of an import.
void resetspacegroup();

// Empties the crystal data as every road to a new data set (New, Open, Import) does
// first: one fresh main crystal (clearcrystal) without forms, faces, twins, epitaxy,
// space group (resetspacegroup) or fixed angles, the drawing neither displaced nor
// zoomed; nothing of the data set before is left. Display settings stay.
void resetnewmodel();

}  // namespace vx

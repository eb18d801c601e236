// The numeric constants, tolerances and capacities of the model. The program's
// start-up and every test call initconstants(); no stored setting changes them.
#pragma once

namespace vx {

// Sets the tolerances, constants and capacities of CrystalBlock and StateBlock.
void initconstants();

// Clears both records to zero (as at program start) and then calls initconstants().
void clearmodel();

}  // namespace vx

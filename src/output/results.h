// The text report RESULTS.VXO of the calculated crystal.
#pragma once

namespace vx {

// Writes RESULTS.VXO in the start-up directory.
void writeresults();

}  // namespace vx

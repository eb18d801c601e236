// The epitaxial crystals (guests) of the model: crystals 2 .. nxtl, each with its own
// run of forms at the end of the shared form table and its own per-crystal tables.
#pragma once

namespace vx {

// Removes every guest: their forms leave the form table, one crystal remains, epitaxy
// is off and the main crystal becomes the current one.
void dropguests();

}  // namespace vx

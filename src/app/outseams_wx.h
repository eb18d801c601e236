// The wx versions of the output writers' user seams (save chooser, clipboard,
// progress box), installed at start-up.
#pragma once

namespace vx {

void installoutseams();

}  // namespace vx

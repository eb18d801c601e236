// The window-free half of "Save/Recover Orientation": back to the orientation the
// calculation builds the crystal in, back to the initial orientation, or the current
// orientation kept as the initial one.
#pragma once

namespace vx {

// The entries of the "Action" group.
enum RemrotAction : int { kRemrotOriginal = 0, kRemrotInitial = 1, kRemrotSave = 2 };

struct RemrotFields {
  bool replot = true;
  int action = kRemrotOriginal;
};

// OK: does the action; true when the caller replots (a return with Replot ticked).
// Saving asks its own question and never replots: the crystal does not move.
bool remrot_ok(const RemrotFields& f);

}  // namespace vx

// Messages that may not open a box yet: a modal box inside the paint handler would
// let the toolkit paint the window again while the first paint is still drawing.
// Such messages wait here; the graphics window shows them after its paint.
#pragma once

#include <string>

namespace vx {

// Keeps a box (title, text) for later. A text already waiting is not added twice, so
// that a limit met in every frame of a drag gives one box; at most kMaxDeferred wait.
void defermessage(const char* title, const char* text);

// Shows the waiting boxes in their order and forgets them. Nothing while the window
// is being painted (they wait for the end of the paint).
void showdeferred();

// Boxes waiting to be shown.
int ndeferred();

inline constexpr int kMaxDeferred = 20;

}  // namespace vx

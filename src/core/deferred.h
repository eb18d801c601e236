// Boxes that may not open yet: a modal box inside the paint handler would let the
// toolkit paint the window again while the first paint is still drawing. Such boxes
// (the limit warnings, "No bitmap exists") wait here; the graphics window shows them
// after its paint, also while a rotation runs (boxnow with BoxKind::Always,
// core/messages.h).
//
// msgbox's texts from inside a paint wait in another list: the toolkit's error log,
// shown at the next idle time at which no paint, rotation or drag runs
// (app/messagelog.h). The two are not one queue because of the order the user sees:
// a limit warning is never held back (limitwarn always opens its box), so one met in
// a paint comes up as soon as the paint ends, ahead of the texts that paint logged
// before it, and during a rotation it comes up at once while those texts wait for the
// rotation's end. One queue shown in the order of arrival would put the warning
// behind them; one shown out of turn would be these two lists again, with the
// toolkit's own records and their log levels held in the core.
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

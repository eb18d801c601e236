// The plain functions through which the core reaches the user (message box, limit
// warning, busy cursor, beep) and small shared conversions (empty-text marker,
// draw-mode tests, palette, 16-bit drawing colours).
#pragma once

#include "platform/qd_types.h"

namespace vx {

// Message box titled "Message"; sent to the error log while the graphics window is
// painted; nothing at all while a rotation or a drag runs.
void msgbox(const char* text);

// "Limit reached for %s: %d" titled "Warning", always shown; beeps when sounds are on.
// It only warns: the caller clamps its counter and sets iabort. While the graphics
// window is painted (cb.inredraw) the box waits for showdeferred (core/deferred.h).
void limitwarn(int count, const char* what);

// Busy cursor on the graphics and start-up windows (nothing while spinning).
void busyon();
// Restores the windows' own cursors (nothing while spinning).
void busyoff();

// The system beep when sounds are on (start of an output, dialogs); beepdone at the end of an output.
void beep();
void beepdone();

bool IsOpenGLMode();
bool IsSideBySideStereo();

// Copies src into dest (of destsize bytes) unless it holds nothing but blanks and
// newlines (or is empty): then dest becomes "*", the empty-text marker of the files.
void starblank(char* dest, int destsize, const char* src);

// Packed colour to the 16-bit components of the drawing layer (byte x 257.001, truncated).
qd::RGBColor qdrgb(int color);

// Copies the two built-in 16-colour palettes into cb.palette.
void defpalette();

}  // namespace vx

// The plain functions through which the core reaches the user: message box, limit
// warning, busy cursor, beep.
#pragma once

namespace vx {

// While one lives, msgbox and limitwarn show a text once: the same text again (the same
// cause met again, as in the later zones of one growth-zone drawing) is passed over.
// Scopes nest; what was shown is forgotten when the outermost one ends.
class MessageOnce {
public:
  MessageOnce();
  ~MessageOnce();
  MessageOnce(const MessageOnce&) = delete;
  MessageOnce& operator=(const MessageOnce&) = delete;
};

// Title of the box msgbox shows.
inline constexpr const char* kMessageTitle = "Message";

// The refusal of a factor for central distances that is not greater than zero (the
// forms list's Multiply, the epitaxial relations' Rescale).
inline constexpr const char* kFactorNotPositive = "The factor must be greater than zero";

// Message box titled kMessageTitle; sent to the error log while the graphics window is
// painted; nothing at all while a rotation or a drag runs, nor for a text already shown
// inside the present MessageOnce.
// The road of what the core reports while it calculates and draws (a face it cannot
// fill, a corrected perspective, a file that does not open, a notice after a store):
// such a text may come up inside a paint, a rotation or a drag, or once for each zone
// of one drawing. A refusal of what the user asked for (OK, Next, Last, a button)
// takes the kit's road instead (ShowRefusal, ui::message): it answers the user's
// action and is always shown.
void msgbox(const char* text);

// "Limit reached for %s: %d" titled "Warning", always shown (once per text inside a
// MessageOnce); beeps when sounds are on.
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

}  // namespace vx

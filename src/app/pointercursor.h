// The cursor the display shows under the pointer, brought up to date at once.
#pragma once

#include <initializer_list>

class wxCursor;
class wxWindow;

namespace vx {

// Makes the display show the busy cursor at once anywhere over each of the windows
// given (the program's frames; null ones are passed over), also over their parts
// that have cursors of their own (the dialog bars), wherever the pointer is or goes
// while the work runs without the event loop. GTK sends a window's cursor to the
// display only while it knows the pointer to be in that window, which it learns from
// the event loop (right after a dialog has closed it still takes the pointer to be in
// the dialog), and a part's own cursor would stand in for the frame's. The cursor is
// on the display when this returns. Nothing happens off X11.
void showbusynow(std::initializer_list<wxWindow*> windows, const wxCursor& busy);

// Makes the display show at once the cursor set for the window the pointer is over: the
// window's own cursor when the work ends. The cursor is on the display when this
// returns. Nothing happens off X11, nor when the pointer is over no window of the
// program (GTK sets the cursor as the pointer comes in).
void showcursornow();

}  // namespace vx

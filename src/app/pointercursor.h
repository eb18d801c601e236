// The cursor the display shows under the pointer, brought up to date at once.
#pragma once

namespace vx {

// Makes the display show at once the cursor set for the window the pointer is over: the
// busy cursor as a long piece of work starts, the window's own cursor when it ends. GTK
// sends a window's cursor to the display only while it knows the pointer to be in that
// window, which it learns from the event loop: right after a dialog has closed it still
// takes the pointer to be in the dialog, and the busy cursor of the work its OK starts
// would show only once that work is done. Nothing happens off X11.
void showcursornow();

}  // namespace vx
